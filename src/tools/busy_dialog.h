#pragma once
// busy_dialog.h: runs a statement of the SQL engine on a worker thread while the
// window keeps painting, with a small progress window and Cancel.
//
// The progress window shows only when the work takes longer than a moment;
// Cancel interrupts the connection, and the statement then fails with the
// engine's "interrupted" error and leaves its table as it was.
#include <QString>

#include <functional>

class QWidget;

namespace dorvak::sql {
class Connection;
}

namespace dorvak::tools {

/// Runs `work` (which uses `connection`) off the window thread and waits for it
/// while events are handled. Rethrows what `work` threw; returns false when the
/// user cancelled (the work's error is then swallowed).
bool runWithCancel(QWidget* parent, sql::Connection& connection, const QString& text,
                   const std::function<void()>& work);

} // namespace dorvak::tools
