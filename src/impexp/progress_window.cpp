/*
 * Implements the windowed progress display: a bar that paints its own percentage, and a dialog
 * that fills a message format and scales 64-bit positions into the bar's int range. WindowProgress
 * keeps at most one such dialog. ShowProgress creates or reuses it and suspends the main window's
 * commands. UpdateProgress steps it and runs pending events so Cancel is seen. HideProgress
 * resumes the commands and deletes the dialog.
 */
#include "impexp/progress_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <limits>

namespace dorvak::impexp {

// TQvProgressBarEx

TQvProgressBarEx::TQvProgressBarEx(QWidget* parent)
    : QProgressBar(parent)
{
    setTextVisible(false); // the percentage is painted by paintEvent
    connect(this, &QProgressBar::valueChanged, this, [this](int value) { Q_EMIT positionChanged(value); });
}

void TQvProgressBarEx::setMarquee(bool on)
{
    m_marquee = on;
    if (on)
        setRange(0, 0);
    update();
}

QString TQvProgressBarEx::percentText() const
{
    if (m_marquee || value() <= 0 || maximum() <= 0)
        return {};
    // The value is widened to qint64 so that value times 100 cannot overflow int. Value 50 of
    // maximum 200 gives 5000 / 200 = 25, shown as "25%".
    const qint64 percent = static_cast<qint64>(value()) * 100 / maximum();
    return QStringLiteral("%1%").arg(percent);
}

void TQvProgressBarEx::paintEvent(QPaintEvent* event)
{
    QProgressBar::paintEvent(event);
    const QString text = percentText();
    if (text.isEmpty())
        return;
    QPainter painter(this);
    QFont font = painter.font();
    // The text fills the bar's height less 2 pixels, never below 6, so the 18-pixel bar gets
    // 16-pixel digits.
    font.setPixelSize(std::max(6, height() - 2));
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text);
}

// TfrmSplash

TfrmSplash::TfrmSplash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TfrmSplash"));
    setWindowTitle(QCoreApplication::translate("TfrmSplash", "Please wait...", "Caption"));
    // The window is application modal, so the rest of the program takes no input while the work
    // runs, yet Cancel can still be clicked.
    setWindowModality(Qt::ApplicationModal);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    picture->setFixedSize(32, 32);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("LB"));
    m_message->setWordWrap(true);
    m_message->setMinimumWidth(289);
    m_message->setTextFormat(Qt::PlainText); // a file name is shown as it is
    m_bar = new TQvProgressBarEx(this);
    m_bar->setObjectName(QStringLiteral("PB"));
    m_bar->setFixedHeight(18);
    m_abort = new QPushButton(QCoreApplication::translate("TfrmSplash", "&Cancel", "btAbort"), this);
    m_abort->setObjectName(QStringLiteral("btAbort"));
    m_abort->setDefault(true);
    connect(m_abort, &QPushButton::clicked, this, [this] { m_needAbort = true; });

    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addWidget(m_message, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_bar, 1);
    bottom->addWidget(m_abort);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    setMinimumWidth(350);
}

QString TfrmSplash::fill(qint64 position) const
{
    // Each %1 and then each %2 is replaced literally: "(%1 of %2 records completed)" at position
    // 30 with maximum 120 reads "(30 of 120 records completed)".
    return QString(m_format).replace(QLatin1String("%1"), QString::number(position))
        .replace(QLatin1String("%2"), QString::number(m_maximum));
}

void TfrmSplash::start(qint64 minimum, qint64 maximum, const QString& format)
{
    m_format = format;
    m_maximum = maximum;
    // A bar counts in int: very large ranges are scaled down.
    m_scale = 1;
    // A maximum of 5,000,000,000 exceeds 2,147,483,647, so the scale becomes 10 and the bar runs
    // to 500,000,000.
    while (maximum / m_scale > std::numeric_limits<int>::max())
        m_scale *= 10;
    m_bar->setRange(static_cast<int>(minimum / m_scale), static_cast<int>(maximum / m_scale));
    m_bar->setValue(static_cast<int>(minimum / m_scale));
    m_message->setText(fill(minimum));
    // The flag is cleared on every start, so a Cancel pressed during an earlier run cannot stop
    // this one.
    m_needAbort = false;
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    show();
    repaint();
}

bool TfrmSplash::step(qint64 position)
{
    m_bar->setValue(static_cast<int>(position / m_scale));
    m_message->setText(fill(position));
    if (!isVisible())
        show();
    repaint();
    // Without this, the Cancel button's click would not be delivered until the work ends.
    QCoreApplication::processEvents(); // where a click on Cancel arrives
    return !m_needAbort;
}

QString TfrmSplash::messageText() const
{
    return m_message->text();
}

void TfrmSplash::reject()
{
    m_needAbort = true;
}

void TfrmSplash::changeEvent(QEvent* event)
{
    // Stays in front of the user while the work goes on.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()) {
        // When the window loses activation while shown, it comes back to the front and beeps.
        raise();
        QApplication::beep();
    }
    QDialog::changeEvent(event);
}

// WindowProgress

WindowProgress::WindowProgress(QWidget* parent, std::function<void(bool)> suspendCommands)
    : m_parent(parent)
    , m_suspend(std::move(suspendCommands))
{
}

WindowProgress::~WindowProgress()
{
    HideProgress();
}

void WindowProgress::ShowProgress(qint64 minimum, qint64 maximum, const QString& format)
{
    if (!m_window)
        m_window = new TfrmSplash(m_parent);
    m_window->start(minimum, maximum, format);
    // This is called on each ShowProgress, including when the window is reused.
    if (m_suspend)
        m_suspend(true);
}

bool WindowProgress::UpdateProgress(qint64 position)
{
    if (!m_window)
        return true;
    return m_window->step(position);
}

void WindowProgress::HideProgress()
{
    if (!m_window)
        return;
    if (m_suspend)
        m_suspend(false);
    // Deleting the window nulls the QPointer, so a second HideProgress, such as the one in the
    // destructor, returns at once without calling suspend again.
    delete m_window;
}

void WindowProgress::ShowWarning(const QString& text)
{
    // The warning box is parented to the progress window while one exists, so it appears above it.
    QMessageBox::warning(m_window ? static_cast<QWidget*>(m_window) : m_parent, QApplication::applicationDisplayName(),
                         text);
}

} // namespace dorvak::impexp
