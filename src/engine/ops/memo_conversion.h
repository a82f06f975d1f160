#pragma once
// memo_conversion.h: giving a dBase table with a .dbt memo file an .fpt one.
//
// The table is rewritten through TableRewrite under its own header with the file
// type 0xF5 (a FoxPro table with memo), field displacements filled in and, for a
// dBase IV table, its index flag cleared (it names an .mdx, not a .cdx). Records
// keep their bytes; the memos move into a new .fpt with 64-byte blocks, and the
// .dbt is removed once the new table is in place.

#include <filesystem>

namespace dorvak::ops {

/// Converts `table`'s .dbt memo file to an .fpt. Returns false, changing nothing,
/// when the table has no memo fields, already uses an .fpt, or its memo file is
/// missing. Throws DbfError, also for a dBase binary memo field, which a FoxPro
/// table cannot hold.
bool convertMemoToFpt(const std::filesystem::path& table);

} // namespace dorvak::ops
