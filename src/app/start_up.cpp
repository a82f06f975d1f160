/*
 * Stores each start's day number in the settings and, from the number it replaces, decides whether
 * an update check is due.
 */
#include "app/start_up.h"

#include "app/settings.h"

namespace dorvak::app {

int dayNumber(const QDate& date)
{
    return static_cast<int>(QDate(1899, 12, 30).daysTo(date));
}

bool recordStartForUpdateCheck(Settings& settings, const QDate& today)
{
    if (!settings.checkUpdates())
        return false;
    const int previous = settings.lastUpdateCheck();
    const int now = dayNumber(today);
    settings.setLastUpdateCheck(now);
    settings.saveLastUpdateCheck();
    // Example: previous 100, period 7, now 110 gives 100 < 103, so the check is due; a previous
    // value of 0 means no start was recorded.
    return previous > 0 && previous < now - settings.updateCheckPeriod();
}

} // namespace dorvak::app
