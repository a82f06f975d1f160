#pragma once
// pack.h: removing deleted records (pack) or all records (zap).
//
// Both rewrite the table through TableRewrite with the old header as it is: file
// type, code page mark, flags, field descriptors with their auto-increment next
// values, and the backlink area stay; only the record count and the date change.
// The memo file is written afresh with the same block size, holding the memos of
// the records kept, so the space of deleted and replaced memos is given back.
// A structural index (.cdx) is left alone and must be rebuilt by the caller.

#include <cstdint>
#include <filesystem>

namespace dorvak::ops {

/// Removes the records flagged deleted and compacts the memo file. Returns the
/// number of records removed. Throws DbfError, also when the table's memo file is
/// missing (its memos would be lost).
uint32_t pack(const std::filesystem::path& table);

/// Removes every record: the table keeps its header and end marker, the memo file
/// only its header. Throws DbfError.
void zap(const std::filesystem::path& table);

} // namespace dorvak::ops
