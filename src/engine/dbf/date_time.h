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

int32_t julianDayFromCivil(const CivilDate& date);
CivilDate civilFromJulianDay(int32_t julianDay);

/// True when the year, month and day name a real day (years 1..9999).
bool isValidCivil(const CivilDate& date);

/// Parses the 8 bytes of a D field ("YYYYMMDD"); false for blanks, zeros and junk.
bool parseDateField(const char* bytes, CivilDate& out);

/// "2024-03-05"
std::string isoDate(const CivilDate& date);

} // namespace dorvak::dbf
