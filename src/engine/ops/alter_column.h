#pragma once
// alter_column.h: changing the definition of one field by rewriting the table.
//
// The new table is written beside the old one under a "~" name and renamed into
// place only when complete, so an interrupted run leaves the old table or the new
// one, never a broken one. Values are carried over and converted to the new type;
// a memo that cannot be read (its memo file is gone) becomes NULL.

#include "engine/dbf/table.h"

#include <filesystem>
#include <string_view>

namespace dorvak::ops {

/// Rewrites `table` with the field `fieldName` changed to `newSpec` (its name may
/// differ); other fields, deletion flags and memos are kept. Throws DbfError.
void alterColumn(const std::filesystem::path& table, std::string_view fieldName, const dbf::FieldSpec& newSpec);

/// The fieldSpec that recreates an existing field as it is.
dbf::FieldSpec specOf(const dbf::Field& field);

} // namespace dorvak::ops
