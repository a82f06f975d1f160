// cancellation.cpp: the per-thread flag of CancelScope.

#include "engine/ops/cancellation.h"

#include "engine/dbf/dbf_error.h"

namespace dorvak::ops {

namespace {

// There is one slot per thread, so a flag set on one thread never stops operations on another.
thread_local const std::atomic<bool>* currentFlag = nullptr;

} // namespace

// The previous flag is saved and restored by the destructor, so nested scopes unwind in order.
CancelScope::CancelScope(const std::atomic<bool>* flag) : m_previous(currentFlag)
{
    currentFlag = flag;
}

CancelScope::~CancelScope()
{
    currentFlag = m_previous;
}

void throwIfCancelled(const std::filesystem::path& file)
{
    // The only thing read here is the flag itself, so a relaxed load is enough.
    if (currentFlag && currentFlag->load(std::memory_order_relaxed))
        throw dbf::DbfError(dbf::ErrorKind::BadArgument, file, "interrupted");
}

} // namespace dorvak::ops
