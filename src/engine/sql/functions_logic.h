#pragma once
// functions_logic.h: the tests and choices of the dialect: EMPTY, ISNULL, EVL,
// ICASE, BETWEEN() and INLIST().

struct sqlite3;

namespace dorvak::sql {

/// Registers vfp_empty, vfp_isnull, vfp_evl, vfp_icase, vfp_between and vfp_inlist.
/// Throws SqlError.
void registerLogicFunctions(sqlite3* db);

} // namespace dorvak::sql
