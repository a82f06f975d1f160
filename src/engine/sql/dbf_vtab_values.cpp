// dbf_vtab_values.cpp: a decoded DBF value as an SQLite result: dates and
// datetimes as ISO texts, blanks as the dialect reads them, NULL only for a
// field whose null flag is set.
#include "engine/sql/dbf_vtab_values.h"

#include "engine/dbf/date_time.h"

#include <cstdint>
#include <cstdio>

namespace dorvak::sql {

using dbf::Value;

namespace {

int64_t floorDiv(int64_t a, int64_t b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

/// Writes "YYYY-MM-DD" into `out` (at least 32 bytes) and returns its length.
size_t formatDate(int32_t julianDay, char* out)
{
    const dbf::CivilDate date = dbf::civilFromJulianDay(julianDay);
    if (date.year < 0 || date.year > 9999) // junk in a T field; keep it readable
        return static_cast<size_t>(std::snprintf(out, 32, "%04d-%02d-%02d", date.year, date.month, date.day));
    auto put2 = [](char* at, int number) {
        at[0] = static_cast<char>('0' + number / 10);
        at[1] = static_cast<char>('0' + number % 10);
    };
    put2(out, date.year / 100);
    put2(out + 2, date.year % 100);
    out[4] = '-';
    put2(out + 5, date.month);
    out[7] = '-';
    put2(out + 8, date.day);
    return 10;
}

/// "YYYY-MM-DD HH:MM:SS" at the nearest second (files often hold 13:35:38.999).
size_t formatDateTime(int32_t julianDay, int32_t milliseconds, char* out)
{
    const int64_t seconds = floorDiv(int64_t{milliseconds} + 500, 1000);
    const int64_t days = floorDiv(seconds, 86400);
    const int64_t secondOfDay = seconds - days * 86400;
    size_t length = formatDate(static_cast<int32_t>(julianDay + days), out);
    length += static_cast<size_t>(std::snprintf(out + length, 16, " %02d:%02d:%02d",
                                                static_cast<int>(secondOfDay / 3600),
                                                static_cast<int>(secondOfDay / 60 % 60),
                                                static_cast<int>(secondOfDay % 60)));
    return length;
}

} // namespace

void resultValue(sqlite3_context* context, const Value& value)
{
    // A blank logical is false and a blank number 0, as the dialect reads them; the
    // empty date is the empty text, which sorts before every date and which the date
    // functions take as the empty date.
    if (value.blank && value.kind != Value::Kind::Text && value.kind != Value::Kind::Binary) {
        if (value.kind == Value::Kind::Date || value.kind == Value::Kind::DateTime)
            sqlite3_result_text(context, "", 0, SQLITE_STATIC);
        else
            sqlite3_result_int(context, 0);
        return;
    }
    char text[48];
    switch (value.kind) {
    case Value::Kind::Null:
        sqlite3_result_null(context);
        return;
    case Value::Kind::Logical:
        sqlite3_result_int(context, value.logical ? 1 : 0);
        return;
    case Value::Kind::Integer:
        sqlite3_result_int64(context, value.integer);
        return;
    case Value::Kind::Double:
        sqlite3_result_double(context, value.number);
        return;
    case Value::Kind::Currency: // a double: exact up to about 900 billion
        sqlite3_result_double(context, static_cast<double>(value.integer) / 10000.0);
        return;
    case Value::Kind::Date:
        sqlite3_result_text(context, text, static_cast<int>(formatDate(value.julianDay, text)), SQLITE_TRANSIENT);
        return;
    case Value::Kind::DateTime:
        sqlite3_result_text(context, text,
                            static_cast<int>(formatDateTime(value.julianDay, value.milliseconds, text)),
                            SQLITE_TRANSIENT);
        return;
    case Value::Kind::Text:
        sqlite3_result_text64(context, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        return;
    case Value::Kind::Binary:
        sqlite3_result_blob64(context, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT);
        return;
    }
    sqlite3_result_null(context);
}

} // namespace dorvak::sql
