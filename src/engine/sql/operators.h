#pragma once
// operators.h: operators of the dialect whose meaning depends on the values.
//
// '+' joins two texts, adds days to a date (seconds to a datetime) and adds
// numbers; the translator sends it to vfp_plus() unless it can tell the operands
// are numbers. '-' between two dates gives days, a date less a number a date;
// it goes to vfp_minus() on the same terms.

struct sqlite3;

namespace dorvak::sql {

/// Registers vfp_plus(a, b) and vfp_minus(a, b). Throws SqlError.
void registerOperators(sqlite3* db);

} // namespace dorvak::sql
