// date_time_test.cpp: Julian day numbers of D and T fields, both ways.

#include "engine/dbf/date_time.h"

#include <gtest/gtest.h>

namespace dorvak::dbf {
namespace {

TEST(DateTime, knownJulianDayNumbers)
{
    EXPECT_EQ(julianDayFromCivil({1970, 1, 1}), 2440588);
    EXPECT_EQ(julianDayFromCivil({1, 1, 1}), 1721426);
    EXPECT_EQ(julianDayFromCivil({1899, 12, 30}), 2415019);
    EXPECT_EQ(julianDayFromCivil({1994, 11, 21}), 2449678);
}

// The fast conversion used when reading D fields agrees with the general one on
// every day of the years where calendars are easy to get wrong, and dates survive
// the way back.
TEST(DateTime, fastAndGeneralConversionsAgreeOnEveryDay)
{
    for (int year : {1, 2, 4, 99, 100, 400, 1582, 1600, 1700, 1899, 1900, 1999, 2000, 2024, 2100, 9999}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                const CivilDate date{year, month, day};
                if (!isValidCivil(date))
                    continue;
                const int32_t jdn = julianDayFromCivil(date);
                ASSERT_EQ(julianDayOfValidDate(date), jdn) << isoDate(date);
                ASSERT_EQ(civilFromJulianDay(jdn), date) << isoDate(date);
            }
        }
    }
}

TEST(DateTime, dateFieldTexts)
{
    struct Case {
        const char* bytes;
        bool valid;
    };
    const Case cases[] = {{"20240229", true}, {"20230229", false}, {"19000229", false}, {"20001231", true},
                          {"        ", false}, {"00000000", false}, {"2024 101", false}, {"2024013:", false},
                          {"20241301", false}, {"20240100", false}};
    for (const Case& c : cases) {
        CivilDate date;
        EXPECT_EQ(parseDateField(c.bytes, date), c.valid) << c.bytes;
    }
}

} // namespace
} // namespace dorvak::dbf
