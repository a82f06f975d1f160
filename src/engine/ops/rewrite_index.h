#pragma once
// rewrite_index.h: the structural index of a table a rewrite replaces.
//
// A rewrite (pack, zap, a structure change, a code page conversion...) of a table
// with a structural index builds the index of its new table from the old index's
// tags, under a temporary name beside it, before anything is put in place: a tag
// the new table cannot keep (a field it reads was dropped or renamed) stops the
// rewrite with the old files untouched, unless the old index is marked as
// needing a rebuild already: then the rewrite goes on, the old index stays and
// keeps its mark. place() renames the new index over the old one right after the
// table; a rebuild that succeeded removes the mark, as it made the index true.
//
//   RewriteIndex index(destination, newHeader, temporaryTable, oldTable);
//   ... rename the table and its memo ...
//   index.place();

#include "engine/dbf/header.h"

#include <filesystem>
#include <optional>
#include <string>

namespace dorvak::ops {

class RewriteIndex {
public:
    /// Builds the index when `newHeader` keeps the index flag and `destination` has
    /// a structural index; else does nothing. An index marked as needing a rebuild
    /// that cannot be built is left as it is. Field names a database container gives
    /// are taken from the table at `destination` by short name. Throws DbfError.
    RewriteIndex(const std::filesystem::path& destination, const dbf::Header& newHeader,
                 const std::filesystem::path& temporaryTable);
    ~RewriteIndex();
    RewriteIndex(const RewriteIndex&) = delete;
    RewriteIndex& operator=(const RewriteIndex&) = delete;

    /// Renames the new index over the old one. On failure the old index is marked
    /// as needing a rebuild, and DbfError thrown.
    void place();

private:
    std::optional<std::filesystem::path> m_index;     // the destination's index
    std::optional<std::filesystem::path> m_temporary; // the new one, until placed
    std::optional<std::string> m_staleReason;         // a marked index that could not be rebuilt: why
};

} // namespace dorvak::ops
