// date_time.cpp: Julian day numbers and civil dates, proleptic Gregorian.

#include "engine/dbf/date_time.h"

#include <cstdio>

namespace dorvak::dbf {

// Days from 1970-01-01 to a civil date and back, in the well-known era form that
// needs no tables and works for every year of the proleptic calendar.
static int64_t daysFromCivil(int64_t y, int m, int d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int32_t julianDayFromCivil(const CivilDate& date)
{
    return static_cast<int32_t>(daysFromCivil(date.year, date.month, date.day) + JulianDayUnixEpoch);
}

CivilDate civilFromJulianDay(int32_t julianDay)
{
    int64_t z = static_cast<int64_t>(julianDay) - JulianDayUnixEpoch + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int64_t y = yoe + era * 400 + (m <= 2);
    return CivilDate{static_cast<int>(y), m, d};
}

bool isValidCivil(const CivilDate& date)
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

bool parseDateField(const char* bytes, CivilDate& out)
{
    int digits[8];
    for (int idx = 0; idx < 8; ++idx) {
        const char c = bytes[idx];
        if (c < '0' || c > '9')
            return false;
        digits[idx] = c - '0';
    }
    out.year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    out.month = digits[4] * 10 + digits[5];
    out.day = digits[6] * 10 + digits[7];
    return isValidCivil(out);
}

std::string isoDate(const CivilDate& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

} // namespace dorvak::dbf
