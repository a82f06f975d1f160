#pragma once
// cancellation.h: stopping a long table rewrite from another thread.
//
// The caller that may want to stop an operation puts a flag in place for its
// thread with CancelScope; rewrites look at it every few thousand records and,
// once it is set, fail with DbfError "interrupted". Since a rewrite goes to a new
// file beside the table, the table stays as it was.

#include <atomic>
#include <filesystem>

namespace dorvak::ops {

class CancelScope {
public:
    /// While the scope lives, operations on this thread stop once `*flag` is true.
    explicit CancelScope(const std::atomic<bool>* flag);
    ~CancelScope();
    CancelScope(const CancelScope&) = delete;
    CancelScope& operator=(const CancelScope&) = delete;

private:
    const std::atomic<bool>* m_previous;
};

/// Throws DbfError naming `file` when this thread's flag is set.
void throwIfCancelled(const std::filesystem::path& file);

} // namespace dorvak::ops
