#pragma once
// functions_number.h: number functions of the dialect (STR, VAL, INT, ROUND, MOD),
// and the decimal rounding that CAST shares with them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace dorvak::sql {

/// Registers vfp_str, vfp_val, vfp_int, vfp_round and vfp_mod. Throws SqlError.
void registerNumberFunctions(sqlite3* db);

/// A number written with `decimals` places (0..18), rounded half away from zero
/// on its first 15 significant digits, so 1.005 gives "1.01" and 2.5 gives "3":
/// "-12.50". No blanks, no exponent.
std::string fixedDecimal(double value, int decimals);
std::string fixedDecimal(int64_t value, int decimals);

/// `value` rounded to `decimals` places (negative: tens, hundreds...) as fixedDecimal does.
double roundDecimal(double value, int decimals);

/// The number a whole text writes (blanks around it allowed), nullopt when it is not one.
std::optional<double> parseNumber(std::string_view text);

} // namespace dorvak::sql
