#pragma once
// modal_answerer.h: answers the message boxes a window test provokes.
//
// While it lives, every message box that opens is recorded (its text) and
// answered with the next button role of the script, or with the default
// answer once the script is used up; a test then checks what was asked.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <deque>

namespace dorvak::test {

class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(std::deque<QMessageBox::StandardButton> answers = {},
                           QMessageBox::StandardButton fallback = QMessageBox::Yes)
        : m_answers(std::move(answers))
        , m_fallback(fallback)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(10);
    }

    /// The texts of the boxes shown so far, in order.
    const QStringList& asked() const { return m_asked; }

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        m_asked.append(box->text());
        QMessageBox::StandardButton choice = m_fallback;
        if (!m_answers.empty()) {
            choice = m_answers.front();
            m_answers.pop_front();
        }
        QAbstractButton* button = box->button(choice);
        if (!button)
            button = box->button(QMessageBox::Ok);
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().first();
        if (button)
            button->click();
        else
            box->reject();
    }

    QTimer m_timer;
    std::deque<QMessageBox::StandardButton> m_answers;
    QMessageBox::StandardButton m_fallback;
    QStringList m_asked;
};

} // namespace dorvak::test
