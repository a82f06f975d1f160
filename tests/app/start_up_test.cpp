// The bookkeeping of a start: the update check's day numbers.

#include "app/settings.h"
#include "app/start_up.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace dorvak::app {
namespace {

TEST(StartUp, DayNumbersCountFromTheSerialEpoch)
{
    // Days count from 30 December 1899 as day 0, so 1 January 2024 is day 45292.
    EXPECT_EQ(dayNumber(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(dayNumber(QDate(2024, 1, 1)), 45292);
}

TEST(StartUp, TheUpdateCheckIsDueAfterThePeriod)
{
    dorvak::test::TempDir dir;
    Settings settings(QString::fromStdString((dir / "settings.conf").string()));
    // Loads from a file that does not exist yet, so no check has been recorded and lastUpdateCheck
    // reads -1.
    settings.LoadParameters();
    settings.setCheckUpdates(true);
    settings.setUpdateCheckPeriod(7);
    const QDate today(2026, 12, 13);

    // The first start records today and checks nothing.
    EXPECT_EQ(settings.lastUpdateCheck(), -1);
    EXPECT_FALSE(recordStartForUpdateCheck(settings, today));
    // A second Settings on the same file shows that the start was written to the file, not only
    // kept in memory.
    Settings reread(QString::fromStdString((dir / "settings.conf").string()));
    reread.LoadParameters();
    EXPECT_EQ(reread.lastUpdateCheck(), dayNumber(today));

    const struct {
        int daysAgo;
        bool due;
    } cases[] = {{8, true}, {7, false}, {1, false}};
    for (const auto& c : cases) {
        settings.setLastUpdateCheck(dayNumber(today) - c.daysAgo);
        EXPECT_EQ(recordStartForUpdateCheck(settings, today), c.due) << c.daysAgo;
        EXPECT_EQ(settings.lastUpdateCheck(), dayNumber(today));
    }

    // With checks off nothing is recorded.
    settings.setCheckUpdates(false);
    // With checks off the call returns false and the stored day stays at 5.
    settings.setLastUpdateCheck(5);
    EXPECT_FALSE(recordStartForUpdateCheck(settings, today));
    EXPECT_EQ(settings.lastUpdateCheck(), 5);
}

} // namespace
} // namespace dorvak::app
