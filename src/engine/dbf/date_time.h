#pragma once
// date_time.h: calendar arithmetic for D and T fields.
//
// Dates are kept as Julian day numbers (JDN 2440588 = 1970-01-01), the form T
// fields store; the proleptic Gregorian calendar is used for every date.

#include <cstdint>
#include <string>

namespace dorvak::dbf {

struct CivilDate {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    bool operator==(const CivilDate&) const = default;
};

static constexpr int32_t JulianDayUnixEpoch = 2440588; // 1970-01-01

CivilDate civilFromJulianDay(int32_t julianDay);

/// "2024-03-05"
std::string isoDate(const CivilDate& date);

// Inline below: a full scan converts a date per record.

// Days from 1970-01-01 to a civil date and back, in the well-known era form that
// needs no tables and works for every year of the proleptic calendar.
inline int64_t daysFromCivil(int64_t y, int m, int d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

inline int32_t julianDayFromCivil(const CivilDate& date)
{
    return static_cast<int32_t>(daysFromCivil(date.year, date.month, date.day) + JulianDayUnixEpoch);
}

/// True when the year, month and day name a real day (years 1..9999).
inline bool isValidCivil(const CivilDate& date)
{
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1)
        return false;
    static constexpr int DaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int days = DaysInMonth[date.month - 1];
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    if (date.month == 2 && leap)
        days = 29;
    return date.day <= days;
}

/// Parses the 8 bytes of a D field ("YYYYMMDD"); false for blanks, zeros and junk.
inline bool parseDateField(const char* bytes, CivilDate& out)
{
    // All eight are digits when each byte is 0x30..0x39: the high nibble is 3 and
    // adding 6 does not carry into it.
    uint64_t word;
    __builtin_memcpy(&word, bytes, 8);
    if ((word & 0xF0F0F0F0F0F0F0F0ull) != 0x3030303030303030ull ||
        ((word + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) != 0x3030303030303030ull)
        return false;
    auto digit = [bytes](int idx) { return bytes[idx] - '0'; };
    out.year = digit(0) * 1000 + digit(1) * 100 + digit(2) * 10 + digit(3);
    out.month = digit(4) * 10 + digit(5);
    out.day = digit(6) * 10 + digit(7);
    return isValidCivil(out);
}

/// The Julian day number of a valid date of the years 1..9999, without the
/// general era arithmetic: the common case of reading a D field.
inline int32_t julianDayOfValidDate(const CivilDate& date)
{
    static constexpr int DaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int y = date.year - 1;
    const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
    const int days = y * 365 + y / 4 - y / 100 + y / 400 + DaysBeforeMonth[date.month - 1] +
                     (leap && date.month > 2 ? 1 : 0) + date.day;
    return days + 1721425; // day 1 of year 1 is JDN 1721426
}

} // namespace dorvak::dbf
