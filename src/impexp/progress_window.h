#pragma once
// progress_window.h: TfrmSplash, the small window that shows how far a long
// import or export has come and lets the user cancel it, and its bar
// TQvProgressBarEx.
//
// The window is the Progress of the windowed program: the exporters call
// ShowProgress, UpdateProgress (which lets the window's events run, so a click
// on Cancel arrives) and HideProgress. While it is shown the main window's
// commands are suspended through `suspendCommands`.
#include "impexp/progress.h"

#include <QDialog>
#include <QPointer>
#include <QProgressBar>

#include <functional>

class QLabel;
class QPushButton;

namespace dorvak::impexp {

/// A progress bar that writes its percentage over itself, and tells after every move.
class TQvProgressBarEx : public QProgressBar {
    Q_OBJECT
public:
    explicit TQvProgressBarEx(QWidget* parent = nullptr);
    /// A bar that runs without a known end (no percentage is painted).
    void setMarquee(bool on);
    bool marquee() const { return m_marquee; }
    /// "%1%": the truncated percentage; empty when the position or the maximum is 0.
    QString percentText() const;

Q_SIGNALS:
    void positionChanged(int position);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_marquee = false;
};

class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);

    void start(qint64 minimum, qint64 maximum, const QString& format);
    /// False once Cancel was pressed.
    bool step(qint64 position);
    bool NeedAbort() const { return m_needAbort; }
    QString messageText() const;
    TQvProgressBarEx* bar() const { return m_bar; }

protected:
    void reject() override; // Esc and the window's close button cancel too
    void changeEvent(QEvent* event) override;

private:
    QString fill(qint64 position) const;

    QLabel* m_message = nullptr;       // LB
    TQvProgressBarEx* m_bar = nullptr; // PB
    QPushButton* m_abort = nullptr;    // btAbort
    QString m_format;                  // sFormatMessage
    qint64 m_maximum = 0;
    int m_scale = 1; // positions are divided by this to fit the bar's int range
    bool m_needAbort = false;
};

/// The windowed program's Progress: one TfrmSplash at a time over `parent`.
class WindowProgress : public Progress {
public:
    /// `suspendCommands(true)` while the window is shown, `(false)` when it goes.
    WindowProgress(QWidget* parent, std::function<void(bool)> suspendCommands);
    ~WindowProgress() override;

    void ShowProgress(qint64 minimum, qint64 maximum, const QString& format) override;
    bool UpdateProgress(qint64 position) override;
    void HideProgress() override;
    void ShowWarning(const QString& text) override;
    TfrmSplash* window() const { return m_window; }

private:
    QWidget* m_parent;
    std::function<void(bool)> m_suspend;
    QPointer<TfrmSplash> m_window;
};

} // namespace dorvak::impexp
