// functions_number.cpp: STR, VAL, INT, ROUND and MOD as SQLite functions.
//
// Rounding is decimal, half away from zero, as the dialect displays numbers: a
// double is first written with 15 significant digits (all a double holds), and
// those digits are rounded, so binary noise such as 1.00499999999999989 for 1.005
// does not decide the result. Integers stay exact.

#include "engine/sql/functions_number.h"

#include "engine/sql/functions_common.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace dorvak::sql {

namespace {

// The most decimal places any function here writes; STR clamps its places to 0..18 and ROUND to
// -18..18, where 10^18 still fits in an int64.
constexpr int MaxDecimals = 18;
// STR rejects widths outside 1..255 with an error instead of clamping them.
constexpr int MaxStrWidth = 255;

// Adds one to the last digit of a run of decimal digits; false when it carries out.
bool incrementDigits(std::string& digits)
{
    // Walks from the last digit leftward, turning each '9' into '0' and carrying on; "199" becomes
    // "200" (true), "99" becomes "00" (false, the carry left the run).
    for (size_t idx = digits.size(); idx-- > 0;) {
        if (digits[idx] != '9') {
            ++digits[idx];
            return true;
        }
        digits[idx] = '0';
    }
    return false;
}

// Rounds on decimal digit strings by looking only at the first dropped digit, half away from zero.
// For example whole "9", fraction "996", decimals 2: the dropped '6' rounds up, "99" carries out
// to "00", "9" carries out too, so a '1' is prepended and the result is "10.00". `whole` must not
// be empty.
std::string fixedFromDigits(bool negative, std::string whole, std::string fraction, int decimals)
{
    if (fraction.size() > static_cast<size_t>(decimals)) {
        const bool up = fraction[static_cast<size_t>(decimals)] >= '5';
        fraction.resize(static_cast<size_t>(decimals));
        if (up && !incrementDigits(fraction) && !incrementDigits(whole))
            whole.insert(whole.begin(), '1');
    }
    fraction.resize(static_cast<size_t>(decimals), '0');
    // When `whole` is all zeros, find_first_not_of gives npos and the min keeps the last '0', so
    // "000" becomes "0" rather than "".
    const size_t firstDigit = std::min(whole.find_first_not_of('0'), whole.size() - 1);
    whole.erase(0, firstDigit);
    // A value that rounds to zero loses its sign: -0.001 with 2 places gives "0.00", not "-0.00".
    const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
    return (negative && !zero ? "-" : "") + whole + (decimals > 0 ? "." + fraction : "");
}

// sqlite3_value_numeric_type applies numeric affinity, so a text that reads as an integer, such as
// '12', also takes the exact integer path.
bool isInteger(sqlite3_value* value)
{
    return sqlite3_value_numeric_type(value) == SQLITE_INTEGER;
}

std::string fixedOf(sqlite3_value* value, int decimals, const char* function)
{
    // Integers never pass through a double, so values beyond 2^53 keep every digit.
    if (isInteger(value))
        return fixedDecimal(static_cast<int64_t>(sqlite3_value_int64(value)), decimals);
    const double number = numberArg(value, function);
    if (!std::isfinite(number))
        throw SqlError(std::string(function) + "(): " + quotedForMessage(value) + " is not a finite number");
    return fixedDecimal(number, decimals);
}

// STR(number[, width[, decimals]]): right-aligned in `width` (10) characters with
// `decimals` (0) places. When the text is too wide, places are given up first;
// when the whole part alone does not fit, the result is `width` asterisks.
void str(sqlite3_context* context, int argc, sqlite3_value** args)
{
    checkArgCount(argc, 1, 3, "STR");
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const int64_t width = argc > 1 ? integerArg(args[1], "STR") : 10;
    if (width < 1 || width > MaxStrWidth)
        throw SqlError("STR(): width " + std::to_string(width) + " is out of range (1 to " +
                       std::to_string(MaxStrWidth) + ")");
    const int decimals =
        static_cast<int>(std::clamp<int64_t>(argc > 2 ? integerArg(args[2], "STR") : 0, 0, MaxDecimals));
    // STR(123456.789, 8, 2) gives "123456.79", nine characters, one too wide for 8.
    std::string text = fixedOf(args[0], decimals, "STR");
    if (text.size() > static_cast<size_t>(width)) {
        // Without a point, find gives npos and the min makes `whole` the full length; a minus sign
        // counts as part of the whole.
        const size_t whole = std::min(text.find('.'), text.size());
        if (whole <= static_cast<size_t>(width)) {
            // Room left for places after the whole and the point: 8 - 6 - 1 = 1, so the example
            // becomes "123456.8". At 0 places the whole is rounded again and may grow, as 99.6 in
            // width 2 gives "100" and then asterisks.
            const int64_t places = width - static_cast<int64_t>(whole) - 1;
            text = fixedOf(args[0], places > 0 ? static_cast<int>(places) : 0, "STR");
        }
        if (text.size() > static_cast<size_t>(width))
            text.assign(static_cast<size_t>(width), '*');
    }
    // Pads on the left to exactly `width`; earlier steps keep the text no wider than that.
    text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    resultText(context, text);
}

// VAL(text): the number the text starts with (after blanks), 0 when it starts with
// none. An integer when it is written without a point or exponent, a real otherwise.
void val(sqlite3_context* context, int, sqlite3_value** args)
{
    const int type = sqlite3_value_type(args[0]);
    // Numbers are returned unchanged, so VAL(12.5) stays a real and VAL(NULL) stays NULL.
    if (type == SQLITE_NULL || type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return sqlite3_result_value(context, args[0]);
    const std::string text(textOf(args[0]));
    size_t pos = text.find_first_not_of(" \t\r\n");
    if (pos == std::string::npos)
        return sqlite3_result_int(context, 0);
    const size_t start = pos;
    auto digits = [&] {
        const size_t from = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
            ++pos;
        return pos - from;
    };
    if (text[pos] == '+' || text[pos] == '-')
        ++pos;
    // `count` adds the digits before and after the point, so ".5" reads as 0.5, while "-" or "."
    // alone give 0.
    size_t count = digits();
    bool real = false;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        count += digits();
        real = true;
    }
    if (count == 0)
        return sqlite3_result_int(context, 0);
    // The exponent is taken only when a digit follows its optional sign: "12e" gives the integer
    // 12, "1e5" the real 100000.0.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        size_t exponent = pos + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < text.size() && text[exponent] >= '0' && text[exponent] <= '9') {
            pos = exponent;
            digits();
            real = true;
        }
    }
    // `start` points at the sign, so the text handed to strtoll or strtod keeps it; "  -42abc"
    // gives -42.
    const std::string number = text.substr(start, pos - start);
    if (!real) {
        // strtoll sets ERANGE on overflow; such a text then falls through to strtod and comes back
        // as a real.
        errno = 0;
        const long long whole = std::strtoll(number.c_str(), nullptr, 10);
        if (errno == 0)
            return sqlite3_result_int64(context, whole);
    }
    sqlite3_result_double(context, std::strtod(number.c_str(), nullptr));
}

// INT(number): the whole part, truncated toward zero.
void intPart(sqlite3_context* context, int, sqlite3_value** args)
{
    if (isNull(args[0]))
        return sqlite3_result_null(context);
    if (isInteger(args[0]))
        return sqlite3_result_int64(context, sqlite3_value_int64(args[0]));
    const double whole = std::trunc(numberArg(args[0], "INT"));
    // 9.2e18 lies just below 2^63 (about 9.223e18), so the cast stays inside int64; larger
    // magnitudes are returned as reals.
    if (std::fabs(whole) < 9.2e18)
        return sqlite3_result_int64(context, static_cast<sqlite3_int64>(whole));
    sqlite3_result_double(context, whole);
}

// ROUND(number, places): places may be negative (ROUND(1250, -2) is 1300).
// Integers stay integers; reals stay reals.
void round(sqlite3_context* context, int argc, sqlite3_value** args)
{
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const int places = static_cast<int>(std::clamp<int64_t>(integerArg(args[1], "ROUND"), -MaxDecimals, MaxDecimals));
    if (!isInteger(args[0]))
        return sqlite3_result_double(context, roundDecimal(numberArg(args[0], "ROUND"), places));
    const int64_t number = sqlite3_value_int64(args[0]);
    if (places >= 0)
        return sqlite3_result_int64(context, number);
    // Example ROUND(1250, -2): unit 100, quotient 12, remainder 50; 2 * 50 >= 100, so the quotient
    // becomes 13 and the result 1300. C++ division truncates toward zero, so -1250 gives remainder
    // -50 and -1300.
    int64_t unit = 1;
    for (int idx = 0; idx < -places; ++idx)
        unit *= 10;
    int64_t quotient = number / unit;
    const int64_t remainder = number % unit;
    if (2 * (remainder < 0 ? -remainder : remainder) >= unit) // half away from zero
        quotient += number < 0 ? -1 : 1;
    // A quotient whose product with `unit` would leave int64 is returned as a real instead.
    if (quotient > INT64_MAX / unit || quotient < INT64_MIN / unit)
        return sqlite3_result_double(context, static_cast<double>(quotient) * static_cast<double>(unit));
    sqlite3_result_int64(context, quotient * unit);
}

// MOD(dividend, divisor): the remainder with the sign of the divisor, so
// MOD(-7, 3) is 2 and MOD(7, -3) is -2. A divisor of 0 is an error.
void mod(sqlite3_context* context, int argc, sqlite3_value** args)
{
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    if (isInteger(args[0]) && isInteger(args[1])) {
        const int64_t dividend = sqlite3_value_int64(args[0]);
        const int64_t divisor = sqlite3_value_int64(args[1]);
        if (divisor == 0)
            throw SqlError("MOD(): division by zero");
        // Any integer modulo -1 is 0.
        if (divisor == -1)
            return sqlite3_result_int(context, 0); // INT64_MIN % -1 would trap
        int64_t remainder = dividend % divisor;
        // C++ % takes the dividend's sign; adding the divisor moves it to the divisor's: -7 % 3 is
        // -1, plus 3 gives 2.
        if (remainder != 0 && (remainder < 0) != (divisor < 0))
            remainder += divisor;
        return sqlite3_result_int64(context, remainder);
    }
    const double dividend = numberArg(args[0], "MOD");
    const double divisor = numberArg(args[1], "MOD");
    if (divisor == 0.0)
        throw SqlError("MOD(): division by zero");
    // fmod also keeps the dividend's sign, so the same shift follows.
    double remainder = std::fmod(dividend, divisor);
    if (remainder != 0.0 && (remainder < 0.0) != (divisor < 0.0))
        remainder += divisor;
    sqlite3_result_double(context, remainder);
}

} // namespace

std::string fixedDecimal(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, MaxDecimals);
    if (!std::isfinite(value))
        return value > 0 ? "inf" : value < 0 ? "-inf" : "nan";
    // "d.dddddddddddddde+XX": 15 significant digits and the power of ten of the first.
    char text[40];
    // The text is one digit, '.', 14 digits, 'e', then the signed exponent starting at index 17.
    // For 1.005 it reads "1.00500000000000e+00", already past the binary noise, so 2 places give
    // "1.01".
    std::snprintf(text, sizeof text, "%.14e", std::fabs(value));
    const std::string digits = std::string(1, text[0]) + std::string(text + 2, 14);
    const int exponent = std::atoi(text + 17);
    const int point = exponent + 1; // digits before the decimal point
    std::string whole, fraction;
    // Example 0.00123: exponent -3, point -2, so whole "0" and fraction "00123000000000000".
    if (point <= 0) {
        whole = "0";
        fraction = std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (point >= static_cast<int>(digits.size())) {
        // Large values get zeros after the 15 digits: 1e20 gives "1" and twenty zeros.
        whole = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<size_t>(point));
        fraction = digits.substr(static_cast<size_t>(point));
    }
    return fixedFromDigits(value < 0, std::move(whole), std::move(fraction), decimals);
}

std::string fixedDecimal(int64_t value, int decimals)
{
    decimals = std::clamp(decimals, 0, MaxDecimals);
    // Only zeros follow the point, since the value has no fraction.
    std::string text = std::to_string(value);
    if (decimals > 0)
        text += "." + std::string(static_cast<size_t>(decimals), '0');
    return text;
}

double roundDecimal(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // The rounded text is read back, so the double is the one nearest the decimal result.
    if (decimals >= 0)
        return std::strtod(fixedDecimal(value, decimals).c_str(), nullptr);
    const double unit = std::pow(10.0, -decimals);
    // Negative places scale down, round to a whole and scale back: 1250.0 with -2 is 12.5, rounded
    // to 13, so 1300.0.
    return std::strtod(fixedDecimal(value / unit, 0).c_str(), nullptr) * unit;
}

// Unlike VAL, the whole trimmed text must be a number: " 1.5e3 " gives 1500, while "12abc", "1e",
// "." or a blank text give nullopt.
std::optional<double> parseNumber(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    size_t pos = 0, digitCount = 0;
    auto digits = [&] {
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')
            ++pos, ++digitCount;
    };
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    digits();
    if (pos < text.size() && text[pos] == '.')
        ++pos, digits();
    if (digitCount == 0)
        return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        // Reset so that an exponent without digits fails even when the mantissa had some.
        digitCount = 0;
        digits();
        if (digitCount == 0)
            return std::nullopt;
    }
    if (pos != text.size())
        return std::nullopt;
    return std::strtod(std::string(text).c_str(), nullptr);
}

void registerNumberFunctions(sqlite3* db)
{
    // vfp_str takes any number of arguments; str itself allows 1 to 3.
    registerFunctionTable(db, {
                                  {"vfp_str", -1, guarded<str>},
                                  {"vfp_val", 1, guarded<val>},
                                  {"vfp_int", 1, guarded<intPart>},
                                  {"vfp_round", 2, guarded<round>},
                                  {"vfp_mod", 2, guarded<mod>},
                              });
}

} // namespace dorvak::sql
