#pragma once
// icons.h: the images of the commands, tabs and windows.
//
// Each command's picture comes from the desktop's icon theme (freedesktop
// names) when the theme has it, and otherwise from a picture of our own drawn
// at run time, so no menu item or tool button is ever blank.
#include <QIcon>
#include <QString>

namespace dorvak::app {

/// The icon of a command by its action name ("acOpen", "acExport", ...), or of
/// the images "table" (a table window and its tab), "recent", "blob" (the
/// picture painted in non-empty binary cells) and "application". An unknown
/// name gives the generic document icon of our own set.
QIcon commandIcon(const QString& name);
/// Our own picture for a name, without asking the theme (tests, and the theme-less fallback).
QIcon bundledIcon(const QString& name);
/// Every name commandIcon knows.
QStringList iconNames();

} // namespace dorvak::app
