// busy_dialog.cpp: a statement on a worker thread, with Cancel.

#include "tools/busy_dialog.h"

#include "engine/sql/connection.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <exception>
#include <thread>

namespace dorvak::tools {

namespace {

constexpr int ShowAfterMs = 400; // quick statements show no window at all

// While the worker runs, the windows keep painting but take no input and do not
// close: the work reads a table a window shows, and may be about to write it.
// Only the progress window (its Cancel) is spared.
class InputBlocker : public QObject {
public:
    explicit InputBlocker(const QWidget* spared)
        : m_spared(spared)
    {
        QApplication::instance()->installEventFilter(this);
    }
    ~InputBlocker() override { QApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Close: {
            const auto* widget = qobject_cast<const QWidget*>(watched);
            if (widget && (widget == m_spared || m_spared->isAncestorOf(widget)))
                return false;
            if (event->type() == QEvent::Close)
                event->ignore();
            return true;
        }
        default: return false;
        }
    }

private:
    const QWidget* m_spared;
};

} // namespace

bool runWithCancel(QWidget* parent, sql::Connection& connection, const QString& text,
                   const std::function<void()>& work)
{
    std::exception_ptr failure;
    std::atomic<bool> done{false};
    bool cancelled = false;
    QEventLoop loop;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done.store(true);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    {
        QProgressDialog dialog(text, QCoreApplication::translate("TfrmFind", "Cancel", "IDS_30"), 0, 0, parent);
        dialog.setObjectName(QStringLiteral("frmBusy"));
        dialog.setWindowModality(Qt::WindowModal);
        dialog.setMinimumDuration(ShowAfterMs);
        dialog.setAutoReset(false);
        QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
            cancelled = true;
            connection.interrupt();
        });
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const InputBlocker blocker(&dialog);
        if (!done.load())
            loop.exec();
        QApplication::restoreOverrideCursor();
    }
    worker.join();
    if (cancelled)
        return false;
    if (failure)
        std::rethrow_exception(failure);
    return true;
}

} // namespace dorvak::tools
