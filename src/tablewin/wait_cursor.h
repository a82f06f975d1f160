#pragma once
// wait_cursor.h: the hourglass for as long as a scope runs, the normal cursor
// again however the scope is left (a return, an exception).
#include <QGuiApplication>

namespace dorvak::tablewin {

class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace dorvak::tablewin
