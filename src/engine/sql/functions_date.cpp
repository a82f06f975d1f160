// functions_date.cpp: the date and time functions of the dialect as SQLite functions.
//
// Dates travel as ISO texts (see function_catalog.h); the functions read them with
// parseStoredMoment and give ISO texts back. The empty date is '': its parts are 0,
// it moves nowhere, and it shows as blanks where the digits go. A text that is no
// date where a date is wanted is an error naming the function and the text; a date
// that cannot exist (DATE(2024, 2, 30), CTOD('13/01/2024')) is the empty date.
// DATE() and DATETIME() read the local clock.

#include "engine/sql/functions_date.h"

#include "engine/sql/functions_common.h"
#include "engine/sql/value_binding.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <string>

namespace dorvak::sql {

namespace {

int64_t floorDiv(int64_t a, int64_t b)
{
    return a / b - (a % b != 0 && (a % b < 0) != (b < 0));
}

bool isValidTime(int hour, int minute, int second)
{
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

// A date or datetime argument, nullopt for the empty date; throws when the value is no date.
std::optional<Moment> momentArg(sqlite3_value* value, const char* function)
{
    if (isEmptyDate(value))
        return std::nullopt;
    if (sqlite3_value_type(value) == SQLITE_TEXT) {
        if (auto moment = parseStoredMoment(textOf(value)))
            return *moment;
    }
    throw SqlError(std::string(function) + "(): " + quotedForMessage(value) + " is not a date");
}

void resultMoment(sqlite3_context* context, const Moment& moment, bool withTime)
{
    resultText(context, storedText(moment, withTime));
}

Moment now()
{
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    Moment moment;
    moment.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    moment.hour = local.tm_hour;
    moment.minute = local.tm_min;
    moment.second = std::min(local.tm_sec, 59); // a leap second
    moment.hasTime = true;
    return moment;
}

// DATE() is today; DATE(year, month, day) that day.
void date(sqlite3_context* context, int argc, sqlite3_value** args)
{
    if (argc != 0 && argc != 3)
        throw SqlError("DATE() takes no arguments, or a year, a month and a day");
    if (argc == 0)
        return resultMoment(context, now(), false);
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    Moment moment;
    moment.date = {static_cast<int>(std::clamp<int64_t>(integerArg(args[0], "DATE"), -1, 10000)),
                   static_cast<int>(std::clamp<int64_t>(integerArg(args[1], "DATE"), -1, 13)),
                   static_cast<int>(std::clamp<int64_t>(integerArg(args[2], "DATE"), -1, 32))};
    if (!dbf::isValidCivil(moment.date))
        return resultText(context, "");
    resultMoment(context, moment, false);
}

// DATETIME() is now; DATETIME(year, month, day[, hour[, minute[, second]]]) that moment.
void datetime(sqlite3_context* context, int argc, sqlite3_value** args)
{
    if (argc == 1 || argc == 2 || argc > 6)
        throw SqlError("DATETIME() takes no arguments, or a year, a month, a day and optionally a time");
    if (argc == 0)
        return resultMoment(context, now(), true);
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    int parts[6] = {0, 0, 0, 0, 0, 0};
    for (int idx = 0; idx < argc; ++idx)
        parts[idx] = static_cast<int>(std::clamp<int64_t>(integerArg(args[idx], "DATETIME"), -1, 10000));
    Moment moment{{parts[0], parts[1], parts[2]}, parts[3], parts[4], parts[5], true};
    if (!dbf::isValidCivil(moment.date) || !isValidTime(moment.hour, moment.minute, moment.second))
        return resultText(context, "");
    resultMoment(context, moment, true);
}

enum class Part { Year, Month, Day, Hour, Minute, Second, DayOfWeek };

// YEAR, MONTH, DAY, HOUR, MINUTE, SEC and DOW (1 is Sunday) of a date or datetime;
// the time parts of a date are 0, and every part of the empty date.
template <Part Which>
void part(sqlite3_context* context, int, sqlite3_value** args)
{
    static constexpr const char* Names[] = {"YEAR", "MONTH", "DAY", "HOUR", "MINUTE", "SEC", "DOW"};
    if (isNull(args[0]))
        return sqlite3_result_null(context);
    const std::optional<Moment> given = momentArg(args[0], Names[static_cast<int>(Which)]);
    if (!given)
        return sqlite3_result_int(context, 0);
    const Moment& moment = *given;
    switch (Which) {
    case Part::Year: return sqlite3_result_int(context, moment.date.year);
    case Part::Month: return sqlite3_result_int(context, moment.date.month);
    case Part::Day: return sqlite3_result_int(context, moment.date.day);
    case Part::Hour: return sqlite3_result_int(context, moment.hour);
    case Part::Minute: return sqlite3_result_int(context, moment.minute);
    case Part::Second: return sqlite3_result_int(context, moment.second);
    case Part::DayOfWeek: {
        // 1970-01-01, day 0, was a Thursday (5).
        const int64_t days = dbf::daysFromCivil(moment.date.year, moment.date.month, moment.date.day);
        return sqlite3_result_int(context, static_cast<int>(days - floorDiv(days + 4, 7) * 7 + 4) + 1);
    }
    }
}

// GOMONTH(date, months): the same day so many months later (or earlier), moved back
// to the last day of a shorter month: GOMONTH({^2024-01-31}, 1) is 2024-02-29. The
// empty date, and a day outside the years 1 to 9999, give the empty date.
void gomonth(sqlite3_context* context, int argc, sqlite3_value** args)
{
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const std::optional<Moment> given = momentArg(args[0], "GOMONTH");
    const int64_t months = std::clamp<int64_t>(integerArg(args[1], "GOMONTH"), -200000, 200000);
    if (!given)
        return resultText(context, "");
    Moment moment = *given;
    const int64_t total = int64_t{moment.date.year} * 12 + (moment.date.month - 1) + months;
    moment.date.year = static_cast<int>(floorDiv(total, 12));
    moment.date.month = static_cast<int>(total - floorDiv(total, 12) * 12) + 1;
    if (moment.date.year < 1 || moment.date.year > 9999)
        return resultText(context, "");
    while (!dbf::isValidCivil(moment.date))
        --moment.date.day;
    resultMoment(context, moment, false);
}

std::string compact(const Moment& moment, bool withTime)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", moment.date.year, moment.date.month, moment.date.day);
    std::string out = text;
    if (withTime) {
        std::snprintf(text, sizeof text, "%02d%02d%02d", moment.hour, moment.minute, moment.second);
        out += text;
    }
    return out;
}

// The compact form of the empty date: as many blanks as it has digits.
std::string emptyCompact(bool withTime)
{
    return std::string(withTime ? 14 : 8, ' ');
}

// DTOC(date[, 1]) and TTOC(datetime[, 1]): MM/DD/YYYY[ HH:MM:SS], or with 1 the
// compact YYYYMMDD[HHMMSS] that sorts.
template <bool WithTime>
void toCharacter(sqlite3_context* context, int argc, sqlite3_value** args)
{
    static constexpr const char* Name = WithTime ? "TTOC" : "DTOC";
    checkArgCount(argc, 1, 2, Name);
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const std::optional<Moment> moment = momentArg(args[0], Name);
    if (argc == 1)
        return resultText(context, moment ? displayText(*moment, WithTime) : emptyDisplayText(WithTime));
    const int64_t format = integerArg(args[1], Name);
    if (format != 1)
        throw SqlError(std::string(Name) + "(): format " + std::to_string(format) + " is not available (1 is)");
    resultText(context, moment ? compact(*moment, WithTime) : emptyCompact(WithTime));
}

void dtos(sqlite3_context* context, int, sqlite3_value** args)
{
    if (isNull(args[0]))
        return sqlite3_result_null(context);
    const std::optional<Moment> moment = momentArg(args[0], "DTOS");
    resultText(context, moment ? compact(*moment, false) : emptyCompact(false));
}

// TTOD(datetime) is its date, DTOT(date) the datetime at its midnight; the empty
// date stays empty.
template <bool WithTime>
void convertMoment(sqlite3_context* context, int, sqlite3_value** args)
{
    if (isNull(args[0]))
        return sqlite3_result_null(context);
    const std::optional<Moment> moment = momentArg(args[0], WithTime ? "DTOT" : "TTOD");
    if (!moment)
        return resultText(context, "");
    resultMoment(context, *moment, WithTime);
}

// CTOD(text) and CTOT(text): see parseMomentText. A text that names no date, blank
// or not, gives the empty date.
template <bool WithTime>
void fromCharacter(sqlite3_context* context, int, sqlite3_value** args)
{
    if (isNull(args[0]))
        return sqlite3_result_null(context);
    const auto moment = parseMomentText(textOf(args[0]), WithTime);
    if (!moment)
        return resultText(context, "");
    resultMoment(context, *moment, WithTime);
}

// Reads up to `maxDigits` digits at `pos`; the number of digits read goes to `digits`.
int readNumber(std::string_view text, size_t& pos, int maxDigits, int& digits)
{
    int value = 0;
    digits = 0;
    while (pos < text.size() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        value = value * 10 + (text[pos++] - '0');
        ++digits;
    }
    return value;
}

bool isDateSeparator(char c)
{
    return c == '/' || c == '-' || c == '.';
}

} // namespace

bool isEmptyDate(sqlite3_value* value)
{
    return sqlite3_value_type(value) == SQLITE_TEXT && sqlite3_value_bytes(value) == 0;
}

std::optional<Moment> parseStoredMoment(std::string_view text)
{
    const std::optional<dbf::Value> value = parseIsoDateTime(text);
    if (!value)
        return std::nullopt;
    Moment moment;
    moment.date = dbf::civilFromJulianDay(value->julianDay);
    if (value->kind == dbf::Value::Kind::DateTime) {
        const int seconds = value->milliseconds / 1000;
        moment.hour = seconds / 3600;
        moment.minute = seconds / 60 % 60;
        moment.second = seconds % 60;
        moment.hasTime = true;
    }
    return moment;
}

std::optional<Moment> parseMomentText(std::string_view text, bool withTime)
{
    size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos)
        return std::nullopt;
    const size_t end = text.find_last_not_of(' ') + 1;
    text = text.substr(0, end);
    const bool strict = text[pos] == '^';
    if (strict)
        ++pos;
    int numbers[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    for (int idx = 0; idx < 3; ++idx) {
        if (idx > 0) {
            if (pos >= text.size() || !isDateSeparator(text[pos]))
                return std::nullopt;
            ++pos;
        }
        numbers[idx] = readNumber(text, pos, 4, digits[idx]);
        if (digits[idx] == 0)
            return std::nullopt;
    }
    Moment moment;
    const bool yearFirst = strict || digits[0] > 2;
    int yearDigits = 0;
    if (yearFirst) {
        moment.date = {numbers[0], numbers[1], numbers[2]};
        yearDigits = digits[0];
        if (digits[1] > 2 || digits[2] > 2)
            return std::nullopt;
    } else {
        moment.date = {numbers[2], numbers[0], numbers[1]};
        yearDigits = digits[2];
        if (digits[1] > 2)
            return std::nullopt;
    }
    if (yearDigits <= 2)
        moment.date.year += moment.date.year < 50 ? 2000 : 1900;
    if (!dbf::isValidCivil(moment.date))
        return std::nullopt;

    // The time: after blanks, a 'T' or a comma.
    if (pos < text.size() && (text[pos] == 'T' || text[pos] == 't' || text[pos] == ','))
        ++pos;
    else if (pos < text.size() && text[pos] != ' ')
        return std::nullopt;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    if (pos < text.size()) {
        int count = 0;
        moment.hour = readNumber(text, pos, 2, count);
        if (count == 0)
            return std::nullopt;
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            moment.minute = readNumber(text, pos, 2, count);
            if (count == 0)
                return std::nullopt;
            if (pos < text.size() && text[pos] == ':') {
                ++pos;
                moment.second = readNumber(text, pos, 2, count);
                if (count == 0)
                    return std::nullopt;
                if (pos < text.size() && text[pos] == '.') {
                    ++pos;
                    readNumber(text, pos, 9, count);
                }
            }
        }
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
        std::string suffix;
        for (; pos < text.size(); ++pos)
            suffix += static_cast<char>(std::toupper(static_cast<unsigned char>(text[pos])));
        if (suffix == "AM" || suffix == "A" || suffix == "PM" || suffix == "P") {
            if (moment.hour < 1 || moment.hour > 12)
                return std::nullopt;
            moment.hour = moment.hour % 12 + (suffix[0] == 'P' ? 12 : 0);
        } else if (!suffix.empty()) {
            return std::nullopt;
        }
        if (!isValidTime(moment.hour, moment.minute, moment.second))
            return std::nullopt;
    }
    moment.hasTime = withTime;
    if (!withTime)
        moment.hour = moment.minute = moment.second = 0;
    return moment;
}

std::string storedText(const Moment& moment, bool withTime)
{
    char text[48];
    if (withTime)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", moment.date.year, moment.date.month,
                      moment.date.day, moment.hour, moment.minute, moment.second);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", moment.date.year, moment.date.month, moment.date.day);
    return text;
}

std::string displayText(const Moment& moment, bool withTime)
{
    char text[48];
    if (withTime)
        std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", moment.date.month, moment.date.day,
                      moment.date.year, moment.hour, moment.minute, moment.second);
    else
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", moment.date.month, moment.date.day, moment.date.year);
    return text;
}

std::string emptyDisplayText(bool withTime)
{
    return withTime ? "  /  /       :  :  " : "  /  /    ";
}

void registerDateFunctions(sqlite3* db)
{
    constexpr int Clock = SQLITE_INNOCUOUS; // not deterministic: reads the clock
    registerFunctionTable(db, {
                                  {"vfp_date", -1, guarded<date>, Clock},
                                  {"vfp_datetime", -1, guarded<datetime>, Clock},
                                  {"vfp_year", 1, guarded<part<Part::Year>>},
                                  {"vfp_month", 1, guarded<part<Part::Month>>},
                                  {"vfp_day", 1, guarded<part<Part::Day>>},
                                  {"vfp_hour", 1, guarded<part<Part::Hour>>},
                                  {"vfp_minute", 1, guarded<part<Part::Minute>>},
                                  {"vfp_sec", 1, guarded<part<Part::Second>>},
                                  {"vfp_dow", 1, guarded<part<Part::DayOfWeek>>},
                                  {"vfp_gomonth", 2, guarded<gomonth>},
                                  {"vfp_dtoc", -1, guarded<toCharacter<false>>},
                                  {"vfp_ttoc", -1, guarded<toCharacter<true>>},
                                  {"vfp_dtos", 1, guarded<dtos>},
                                  {"vfp_ttod", 1, guarded<convertMoment<false>>},
                                  {"vfp_dtot", 1, guarded<convertMoment<true>>},
                                  {"vfp_ctod", 1, guarded<fromCharacter<false>>},
                                  {"vfp_ctot", 1, guarded<fromCharacter<true>>},
                              });
}

} // namespace dorvak::sql
