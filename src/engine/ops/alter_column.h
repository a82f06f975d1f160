#pragma once
// alter_column.h: changing the definition of one field by rewriting the table.
//
// The table is rewritten through TableRewrite, so an interrupted or failed run
// leaves the old table as it was. The other fields are copied byte for byte; the
// changed field's values are converted to the new definition:
//
//   to C, V, M    text as it is (cut at a C or V field's width); a number as its
//                 text with the field's decimals ("12.50"), a date as YYYYMMDD, a
//                 datetime as YYYYMMDDhhmmss, a logical as T or F
//   to N, F, B, Y the number; text is read as a number (leading blanks, sign,
//                 digits, a point); text without one becomes blank
//   to I          the number rounded to a whole one
//   to D, T       a date or datetime (a datetime loses its time in D); text in
//                 the YYYYMMDD or YYYYMMDDhhmmss form is read, other text is blank
//   to L          a logical; text starting with T, Y, F or N is read, other is blank
//   to G, P, Q, W the bytes of text or binary data
// NULL stays NULL where the new field accepts it and becomes blank elsewhere. A
// memo whose memo file is missing counts as NULL. A value the new field cannot
// hold (a number too wide for it) raises DbfError naming the record and the field,
// and the table is left unchanged. An auto-increment field gets the next value and
// step of the new definition; the values it holds are kept.

#include "engine/dbf/table.h"
#include "engine/ops/table_rewrite.h"

#include <filesystem>
#include <string_view>

namespace dorvak::ops {

/// Rewrites `table` with the field `fieldName` changed to `newSpec` (its name may
/// differ); other fields, deletion flags and memos are kept. Throws DbfError.
void alterColumn(const std::filesystem::path& table, std::string_view fieldName, const dbf::FieldSpec& newSpec);

/// The value a field of `sourceField`'s definition takes when it becomes `target`.
dbf::Value convertValue(const dbf::Value& value, const dbf::Field& sourceField, const dbf::FieldSpec& target);

} // namespace dorvak::ops
