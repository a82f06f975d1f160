// date_time.cpp: Julian day numbers and civil dates, proleptic Gregorian.

#include "engine/dbf/date_time.h"

#include <cstdio>

namespace dorvak::dbf {

CivilDate civilFromJulianDay(int32_t julianDay)
{
    // Shifts to days since 0000-03-01, which lies 719468 days before 1970-01-01, and splits them
    // into 400-year eras of 146097 days. JDN 2440588 gives z 719468, era 4, doe 135080, yoe 369,
    // doy 306, mp 10, giving 1970-01-01.
    int64_t z = static_cast<int64_t>(julianDay) - JulianDayUnixEpoch + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Months are counted from March, so January and February belong to the following year.
    const int64_t y = yoe + era * 400 + (m <= 2);
    return CivilDate{static_cast<int>(y), m, d};
}

std::string isoDate(const CivilDate& date)
{
    char text[16];
    // %04d pads years below 1000, so year 5 gives "0005-…".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

} // namespace dorvak::dbf
