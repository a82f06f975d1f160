#pragma once
// functions_string.h: text functions of the dialect, as SQLite functions.

struct sqlite3;

namespace dorvak::sql {

/// Registers UPPER and LOWER for all of Unicode (SQLite's own know only ASCII),
/// vfp_like(pattern, text), the LIKE() function with '*' and '?', and the text
/// functions that count characters: LEN, SUBSTR, LEFT, RIGHT, PADL/PADR/PADC, AT,
/// OCCURS, STRTRAN, CHRTRAN, REPLICATE, SPACE, PROPER. Throws SqlError.
void registerStringFunctions(sqlite3* db);

} // namespace dorvak::sql
