#pragma once
// icons.h: the images of the commands, tabs and windows.
//
// A picture comes from the desktop's icon theme (freedesktop names) when the
// caller names one and the theme has it, and otherwise from our own pictures
// (resources/icons), so no menu item or tool button is ever blank.
#include <QIcon>
#include <QString>

namespace dorvak::app {

/// The theme's icon `themeName` when there is one, else our own picture `name`:
/// a command's object name ("acOpen", "acExport", ...) or one of the images
/// "table" (a table window and its tab), "recent", "blob" (the picture painted
/// in non-empty binary cells) and "application". A name without a picture of
/// its own gives the generic document picture.
QIcon commandIcon(const QString& name, const QString& themeName = QString());
/// Our own picture for a name, without asking the theme (tests, and the theme-less fallback).
QIcon bundledIcon(const QString& name);
/// Every name that has a picture of its own.
QStringList iconNames();

} // namespace dorvak::app
