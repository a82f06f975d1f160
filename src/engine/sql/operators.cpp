// operators.cpp: '+' and '-' over texts, dates and numbers.
//
// The empty date, '', moves nowhere: '' + n and '' - n are ''. The days between the
// empty date and a date (or between two empty dates) are not known, so they are NULL.
// An empty text and an empty date look the same here, which makes '' + 5 the empty
// date rather than a type error.

#include "engine/sql/operators.h"

#include "engine/dbf/date_time.h"
#include "engine/sql/functions_common.h"
#include "engine/sql/functions_date.h"
#include "engine/sql/sql_error.h"
#include "engine/sql/value_binding.h"

#include <sqlite3.h>

#include <cmath>
#include <string>

namespace dorvak::sql {

namespace {

using dbf::Value;

// Only SQLite's integer and real storage classes count as numbers here; a text that merely looks
// numeric, such as '5', is still a text and takes the text paths in plus() and minus().
bool isNumber(sqlite3_value* value)
{
    const int type = sqlite3_value_type(value);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// A date or datetime held as text, shifted by `days` (fractions move a datetime's time).
void resultMoment(sqlite3_context* context, const Value& moment, double days)
{
    // The moment and the shift are both turned into milliseconds. A date moves by whole days
    // (86400000 ms each), while a datetime's number counts seconds (1000 ms each). For example,
    // 2024-03-05 plus 1 moves 86400000 ms to 2024-03-06, and 2024-03-05 14:07:09 plus 60 moves
    // 60000 ms to 14:08:09.
    const bool dateOnly = moment.kind == Value::Kind::Date;
    int64_t totalMs = static_cast<int64_t>(moment.julianDay) * 86400000 + moment.milliseconds;
    totalMs += static_cast<int64_t>(std::llround(days * (dateOnly ? 86400000.0 : 1000.0)));
    // The day and the time of day are split back out of the total. The second argument of
    // storedText() is true only when the input was a datetime, so a date stays a date.
    const auto seconds = static_cast<int32_t>(totalMs % 86400000 / 1000);
    Moment shifted;
    shifted.date = dbf::civilFromJulianDay(static_cast<int32_t>(totalMs / 86400000));
    shifted.hour = seconds / 3600;
    shifted.minute = seconds / 60 % 60;
    shifted.second = seconds % 60;
    resultText(context, storedText(shifted, !dateOnly));
}

// A date or datetime, the empty one included.
bool isMoment(sqlite3_value* value)
{
    // The empty date is tested first, because it is told apart by isEmptyDate() rather than by
    // parsing.
    return isEmptyDate(value) || (sqlite3_value_type(value) == SQLITE_TEXT && parseIsoDateTime(textOf(value)));
}

// Two integers are added or subtracted exactly. If the result would overflow int64, or if either
// operand is real, the work is redone in double. For example, 9223372036854775807 + 1 overflows
// and gives the real 9.223372036854776e18.
void resultNumber(sqlite3_context* context, sqlite3_value* a, sqlite3_value* b, bool plus)
{
    if (sqlite3_value_type(a) == SQLITE_INTEGER && sqlite3_value_type(b) == SQLITE_INTEGER) {
        const sqlite3_int64 x = sqlite3_value_int64(a);
        const sqlite3_int64 y = sqlite3_value_int64(b);
        sqlite3_int64 sum = 0;
        if (!(plus ? __builtin_add_overflow(x, y, &sum) : __builtin_sub_overflow(x, y, &sum))) {
            sqlite3_result_int64(context, sum);
            return;
        }
    }
    const double x = sqlite3_value_double(a);
    const double y = sqlite3_value_double(b);
    sqlite3_result_double(context, plus ? x + y : x - y);
}

// The cases are tested in order: NULL, then the empty date with a number, then text joined to
// text, then a date or datetime text with a number (either side), then any other text mixed with a
// number (an error), and finally plain numbers.
void plus(sqlite3_context* context, int, sqlite3_value** argv)
{
    sqlite3_value* a = argv[0];
    sqlite3_value* b = argv[1];
    if (sqlite3_value_type(a) == SQLITE_NULL || sqlite3_value_type(b) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // '' + 5 and 5 + '' both give '', because the empty date does not move.
    if ((isEmptyDate(a) && isNumber(b)) || (isNumber(a) && isEmptyDate(b))) {
        sqlite3_result_text(context, "", 0, SQLITE_STATIC);
        return;
    }
    // Any two texts are joined, even two date texts, so '2024-03-05' + 'x' is a text and not an
    // error.
    if (sqlite3_value_type(a) == SQLITE_TEXT && sqlite3_value_type(b) == SQLITE_TEXT) {
        std::string joined(textOf(a));
        joined += textOf(b);
        sqlite3_result_text64(context, joined.data(), joined.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        return;
    }
    if (sqlite3_value_type(a) == SQLITE_TEXT && isNumber(b)) {
        if (std::optional<Value> moment = parseIsoDateTime(textOf(a))) {
            resultMoment(context, *moment, sqlite3_value_double(b));
            return;
        }
    }
    if (isNumber(a) && sqlite3_value_type(b) == SQLITE_TEXT) {
        if (std::optional<Value> moment = parseIsoDateTime(textOf(b))) {
            resultMoment(context, *moment, sqlite3_value_double(a));
            return;
        }
    }
    if (sqlite3_value_type(a) == SQLITE_TEXT || sqlite3_value_type(b) == SQLITE_TEXT) {
        sqlite3_result_error(context, "Operator/operand type mismatch: '+' of a text and a number", -1);
        return;
    }
    resultNumber(context, a, b, true);
}

void minus(sqlite3_context* context, int, sqlite3_value** argv)
{
    sqlite3_value* a = argv[0];
    sqlite3_value* b = argv[1];
    if (sqlite3_value_type(a) == SQLITE_NULL || sqlite3_value_type(b) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // Only the empty date on the left moves nowhere; a number less an empty date is not caught
    // here.
    if (isEmptyDate(a) && isNumber(b)) {
        sqlite3_result_text(context, "", 0, SQLITE_STATIC);
        return;
    }
    // The days between the empty date and any moment, or between two empty dates, are unknown, so
    // the result is NULL.
    if ((isEmptyDate(a) || isEmptyDate(b)) && isMoment(a) && isMoment(b)) {
        sqlite3_result_null(context);
        return;
    }
    if (sqlite3_value_type(a) == SQLITE_TEXT) {
        std::optional<Value> first = parseIsoDateTime(textOf(a));
        // A moment less a number is the moment shifted by the negated number, so the same day and
        // second rules as in plus() apply.
        if (first && isNumber(b)) {
            resultMoment(context, *first, -sqlite3_value_double(b));
            return;
        }
        std::optional<Value> second =
            sqlite3_value_type(b) == SQLITE_TEXT ? parseIsoDateTime(textOf(b)) : std::nullopt;
        if (first && second) {
            const int64_t firstMs = static_cast<int64_t>(first->julianDay) * 86400000 + first->milliseconds;
            const int64_t secondMs = static_cast<int64_t>(second->julianDay) * 86400000 + second->milliseconds;
            // Two plain dates give whole days as an integer, for example 2024-03-05 less
            // 2024-03-01 is 4. If either side has a time, the result is the difference in seconds
            // as a real, for example 14:07:09 less 14:07:00 gives 9.0.
            if (first->kind == Value::Kind::Date && second->kind == Value::Kind::Date)
                sqlite3_result_int64(context, first->julianDay - second->julianDay);
            else
                sqlite3_result_double(context, static_cast<double>(firstMs - secondMs) / 1000.0);
            return;
        }
    }
    // Everything else, including texts that are not dates, goes to numeric subtraction, where
    // SQLite's own conversion of text to a number applies.
    resultNumber(context, a, b, false);
}

} // namespace

void registerOperators(sqlite3* db)
{
    // SQLITE_DETERMINISTIC lets SQLite treat calls with constant arguments as constants.
    // SQLITE_INNOCUOUS marks the functions as usable in schema objects when trusted_schema is off.
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    // The names vfp_plus and vfp_minus are the ones the translator emits. If either registration
    // fails, SQLite's message is thrown as SqlError.
    if (sqlite3_create_function(db, "vfp_plus", 2, flags, nullptr, plus, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_create_function(db, "vfp_minus", 2, flags, nullptr, minus, nullptr, nullptr) != SQLITE_OK)
        throw SqlError(std::string("cannot register the operators: ") + sqlite3_errmsg(db));
}

} // namespace dorvak::sql
