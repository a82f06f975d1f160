#pragma once
// functions_convert.h: functions that change a value's type or encoding: CHR, ASC,
// CPCONVERT, STRCONV, TRANSFORM, and vfp_cast, which runs CAST(x AS type).

struct sqlite3;

namespace dorvak::sql {

struct FunctionContext;

/// Registers vfp_chr, vfp_asc, vfp_cpconvert, vfp_strconv, vfp_transform and
/// vfp_cast(value, typeName, width, decimals). They read the working code page
/// from `context`, which must outlive the database. Throws SqlError.
void registerConvertFunctions(sqlite3* db, FunctionContext* context);

} // namespace dorvak::sql
