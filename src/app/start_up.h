#pragma once
// start_up.h: the bookkeeping of a start: when the update check is due.
#include <QDate>

namespace dorvak::app {

class Settings;

/// Whole days since 30 December 1899, the day numbers LastUpdateCheck holds.
int dayNumber(const QDate& date);

/// Records this start and tells whether the update check should run. With
/// update checks on, today's day number is stored at every start (before the
/// comparison); the check is due when a start was recorded before (a value
/// above 0) and lies more than UpdateCheckPeriod days back. With checks off
/// nothing is read or written.
bool recordStartForUpdateCheck(Settings& settings, const QDate& today);

} // namespace dorvak::app
