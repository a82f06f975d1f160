#pragma once
// changes_page.h: what the update check reads from the version-history page:
// the entries newer than the running version, as plain text, and whether they
// name a newer version than ours.

#include <QString>

#include <optional>

namespace dorvak::update {

/// "4.5.0.123" gives "4.5.123": a third component 0 is left out; other versions stay.
QString runningVersion(const QString& fileVersion);

/// "v" and the version without its last component ("v4.5" for "4.5.123").
QString versionMark(const QString& version);

/// The version with its dots removed, as a number; nothing when that is not a
/// number (or too long to be one).
std::optional<qint64> versionNumber(const QString& version);

/// The entries of the page above the running version's heading, as text: from
/// the first "<h2>Dorvak" to the first occurrence of `mark`, without its last
/// line, the tags removed, list items as bullets and entities decoded. Empty
/// when the page has no such heading or does not mention the mark after it.
QString cutChanges(const QString& page, const QString& mark);

/// The number of the newest version the changes name: the digits of the text
/// up to the first " (" (the first heading, "Dorvak Professional 3.16 build
/// 1250 (...)"); nothing when there is no " (" or no digit before it.
std::optional<qint64> newestVersionNumber(const QString& changes);

/// Whether the changes offer a version newer than `running` (a version number).
bool offersNewerVersion(qint64 running, const QString& changes);

} // namespace dorvak::update
