#pragma once
// modal_script.h: plays the user's part in the dialogs a command opens.
//
// Each step handles the next modal window that appears (a file dialog, an
// options dialog, a message box) and is expected to close it; the texts of the
// message boxes met are recorded so a test can check what was said.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <functional>

namespace dorvak::test {

class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget* modal)>;

    explicit ModalScript(std::deque<Step> steps)
        : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(10);
    }

    bool finished() const { return m_steps.empty(); }
    const QStringList& messages() const { return m_messages; }

    /// Puts `path` into a file dialog as if typed: into its file name box, which
    /// is what the dialog reads on accept. selectFile alone can be overtaken by
    /// the dialog's completion once its folder listing arrives.
    static void selectFileNow(QFileDialog& dialog, const QString& path)
    {
        dialog.selectFile(path);
        if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(path);
    }

    /// A file dialog: choose `path` and accept.
    static Step chooseFile(const QString& path)
    {
        return [path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return;
            selectFileNow(*dialog, path);
            // The dialog's Accept button is the user's way to its accept().
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        };
    }
    /// A message box: press `button`.
    static Step press(QMessageBox::StandardButton button)
    {
        return [button](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                if (QAbstractButton* b = box->button(button))
                    b->click();
        };
    }
    /// Any dialog: run `fill` on it, then click the push button named `buttonName`.
    static Step fillAndClick(std::function<void(QWidget*)> fill, const QString& buttonName)
    {
        return [fill, buttonName](QWidget* modal) {
            if (fill)
                fill(modal);
            if (auto* button = modal->findChild<QPushButton*>(buttonName))
                button->click();
        };
    }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            m_last = nullptr; // a dialog kept for reuse counts again when it comes back
            return;
        }
        if (modal == m_last)
            return;
        m_last = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            m_messages.append(box->text());
        if (m_steps.empty())
            return;
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        // Run outside the polling timer: a step that opens a dialog of its own
        // would otherwise hold the timer and nothing could answer that dialog.
        QTimer::singleShot(0, modal, [step = std::move(step), target = QPointer<QWidget>(modal)] {
            if (target)
                step(target);
        });
    }

    QTimer m_timer;
    std::deque<Step> m_steps;
    QPointer<QWidget> m_last;
    QStringList m_messages;
};

} // namespace dorvak::test
