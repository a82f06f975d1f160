// page_wizard.cpp: the generic page wizard. Its pages sit in a stacked widget,
// so only the buttons move between them; the header shows from page 1 on.
#include "impexp/page_wizard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace dorvak::impexp {

namespace {

/// The picture of the welcome page and the header: a stack of table sheets.
QPixmap wizardPicture(int size)
{
    // The canvas is a transparent square, and everything below is measured in eighths of its side.
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 8.0;
    // Sheets are painted back to front, each shifted 0.6 units up and left of the one behind it,
    // so sheet 0 lands on top. At size 48 a unit is 6 pixels, sheet 0 starts at (6, 6) and sheet 2
    // at (13.2, 13.2), all 30 pixels wide.
    for (int sheet = 2; sheet >= 0; --sheet) {
        const QRectF box(unit * (1 + sheet * 0.6), unit * (1 + sheet * 0.6), unit * 5, unit * 5);
        painter.setPen(QPen(QColor(40, 80, 140), 1));
        painter.setBrush(sheet == 0 ? QColor(255, 255, 255) : QColor(210, 225, 245));
        painter.drawRect(box);
        // Only the front sheet gets the grid: four row lines one unit apart and a column line two
        // units from its left edge.
        if (sheet == 0) {
            for (int line = 1; line < 5; ++line)
                painter.drawLine(QPointF(box.left(), box.top() + unit * line),
                                 QPointF(box.right(), box.top() + unit * line));
            painter.drawLine(QPointF(box.left() + unit * 2, box.top()), QPointF(box.left() + unit * 2, box.bottom()));
        }
    }
    return picture;
}

QWidget* whitePanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    // Without auto-fill, the white Window colour would not be painted behind the child widgets.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(palette);
    return panel;
}

} // namespace

TfrmWizard::TfrmWizard(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmWizard"));
    setMinimumSize(570, 410);

    m_top = whitePanel(this);
    m_top->setObjectName(QStringLiteral("pnTop"));
    // This is the fixed-height header above the pages, which updateButtons hides on the welcome
    // page.
    m_top->setFixedHeight(70);
    m_lbBoldCaption = new QLabel(m_top);
    m_lbBoldCaption->setObjectName(QStringLiteral("lbBoldCaption"));
    QFont bold = m_lbBoldCaption->font();
    bold.setBold(true);
    m_lbBoldCaption->setFont(bold);
    m_lbDescription = new QLabel(m_top);
    m_lbDescription->setObjectName(QStringLiteral("lbDescription"));
    m_lbDescription->setWordWrap(true);
    auto* logo = new QLabel(m_top);
    logo->setPixmap(wizardPicture(48));
    auto* topTexts = new QVBoxLayout;
    topTexts->addWidget(m_lbBoldCaption);
    topTexts->addWidget(m_lbDescription, 1);
    auto* topLayout = new QHBoxLayout(m_top);
    topLayout->addLayout(topTexts, 1);
    topLayout->addWidget(logo);

    // The stack begins with just the welcome and finish pages; insertPage puts derived pages
    // between them.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PC"));

    m_welcome = new QWidget(m_pages);
    m_welcome->setObjectName(QStringLiteral("tshWelcome"));
    auto* welcomePanel = whitePanel(m_welcome);
    auto* picture = new QLabel(welcomePanel);
    picture->setPixmap(wizardPicture(140));
    picture->setAlignment(Qt::AlignTop);
    m_lbWelcome = new QLabel(welcomePanel);
    m_lbWelcome->setObjectName(QStringLiteral("lbWelcome"));
    QFont large = m_lbWelcome->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.4);
    m_lbWelcome->setFont(large);
    m_lbGreeting = new QLabel(welcomePanel);
    m_lbGreeting->setObjectName(QStringLiteral("lbGreeting"));
    m_lbGreeting->setWordWrap(true);
    auto* welcomeTexts = m_welcomeTexts = new QVBoxLayout;
    welcomeTexts->addWidget(m_lbWelcome);
    welcomeTexts->addWidget(m_lbGreeting);
    welcomeTexts->addStretch(1);
    auto* panelLayout = new QHBoxLayout(welcomePanel);
    panelLayout->addWidget(picture);
    panelLayout->addLayout(welcomeTexts, 1);
    auto* welcomeLayout = new QVBoxLayout(m_welcome);
    welcomeLayout->setContentsMargins(0, 0, 0, 0);
    welcomeLayout->addWidget(welcomePanel, 1);
    m_pages->addWidget(m_welcome);

    m_finish = new QWidget(m_pages);
    m_finish->setObjectName(QStringLiteral("tshFinish"));
    m_pages->addWidget(m_finish);

    m_back = new QPushButton(this);
    m_back->setObjectName(QStringLiteral("btBack"));
    m_next = new QPushButton(this);
    m_next->setObjectName(QStringLiteral("btNext"));
    // Next is the default button, so Enter moves forward until the last page hides it.
    m_next->setDefault(true);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("btClose"));
    m_help = new QPushButton(this);
    m_help->setObjectName(QStringLiteral("btHelp"));
    connect(m_back, &QPushButton::clicked, this, [this] { backClicked(); });
    connect(m_next, &QPushButton::clicked, this, [this] { nextClicked(); });
    connect(m_close, &QPushButton::clicked, this, [this] { reject(); });
    // The topic is the dialog's helpTopic property; when it was never set, toInt gives 0.
    connect(m_help, &QPushButton::clicked, this, [this] { Q_EMIT helpRequested(property("helpTopic").toInt()); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addSpacing(12);
    buttons->addWidget(m_close);
    buttons->addWidget(m_help);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(m_top);
    layout->addWidget(m_pages, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(8, 0, 8, 0);
    buttonRow->addLayout(buttons);
    layout->addLayout(buttonRow);
    // Button texts are set here and again on each language change, not in the code above.
    retranslate();
}

QWidget* TfrmWizard::insertPage(const char* objectName)
{
    auto* page = new QWidget(m_pages);
    page->setObjectName(QLatin1String(objectName));
    // count() - 1 is the finish page's index, so each new page goes just before it and pages keep
    // the order they were inserted in.
    m_pages->insertWidget(m_pages->count() - 1, page);
    return page;
}

QString TfrmWizard::withoutMnemonics(QString text)
{
    // A bracketed accelerator such as "(&N)" is dropped whole, including its parentheses.
    static const QRegularExpression bracketed(QStringLiteral("\\(&[^)]\\)"));
    text.remove(bracketed);
    // A doubled ampersand stands for a real one. It is parked on a control character while single
    // marks are removed, then restored, so "Save && &Close (&C)" becomes "Save & Close ".
    text.replace(QStringLiteral("&&"), QStringLiteral("\u0001"));
    text.remove(u'&');
    text.replace(u'\u0001', u'&');
    return text;
}

void TfrmWizard::addToWelcomePage(QWidget* widget)
{
    // The stretch added last in the constructor is at count() - 1, so inserting there keeps it
    // below every added widget.
    m_welcomeTexts->insertWidget(m_welcomeTexts->count() - 1, widget); // before the closing stretch
}

int TfrmWizard::currentPage() const
{
    return m_pages->currentIndex();
}

int TfrmWizard::pageCount() const
{
    return m_pages->count();
}

void TfrmWizard::goToPage(int page)
{
    // Out-of-range requests are clamped: with three pages, goToPage(7) shows page 2 and
    // goToPage(-1) shows page 0.
    m_pages->setCurrentIndex(std::clamp(page, 0, m_pages->count() - 1));
    updateButtons();
}

void TfrmWizard::nextClicked()
{
    // The wizard stays put on the last page, where Next is hidden anyway.
    if (currentPage() < pageCount() - 1)
        goToPage(currentPage() + 1);
}

void TfrmWizard::backClicked()
{
    if (currentPage() > 0)
        goToPage(currentPage() - 1);
}

void TfrmWizard::updateButtons()
{
    const int page = currentPage();
    const bool last = page == pageCount() - 1;
    m_top->setVisible(page > 0);
    // Page i reads entry i - 1; a list shorter than the page count leaves the header texts empty
    // instead of failing.
    m_lbBoldCaption->setText(page > 0 && page - 1 < slBoldCaptions.size() ? slBoldCaptions.at(page - 1) : QString());
    m_lbDescription->setText(
        withoutMnemonics(page > 0 && page - 1 < slDescriptions.size() ? slDescriptions.at(page - 1) : QString()));
    m_back->setVisible(page > 0);
    m_next->setVisible(!last);
    // On the last page Next is hidden, so Close becomes the default and Enter closes the wizard.
    m_close->setDefault(last && !m_next->isVisible());
}

void TfrmWizard::reject()
{
    // On the finish page, Close accepts the dialog without asking. Esc also reaches this method,
    // since QDialog routes it through reject().
    if (currentPage() == pageCount() - 1) {
        QDialog::accept();
        return;
    }
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    QCoreApplication::translate("TfrmWizard", "Do you really want to close Wizard?", "IDS_0"),
                    QMessageBox::Yes | QMessageBox::No, this);
    // The question box gets its own help topic.
    box.setProperty("helpTopic", 40);
    if (box.exec() == QMessageBox::Yes)
        QDialog::reject();
}

void TfrmWizard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show requested by the program, not one coming from the window system such as a
    // restore, resets to the welcome page and centres the dialog on the available area of its
    // screen.
    if (!event->spontaneous()) {
        goToPage(0);
        if (QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
}

void TfrmWizard::changeEvent(QEvent* event)
{
    // Button texts are re-read from the translator whenever the application language changes.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TfrmWizard::retranslate()
{
    m_back->setText(QCoreApplication::translate("TfrmWizard", "< &Back", "btBack"));
    m_next->setText(QCoreApplication::translate("TfrmWizard", "&Next >", "btNext"));
    m_close->setText(QCoreApplication::translate("TfrmWizard", "&Close", "btClose"));
    m_help->setText(QCoreApplication::translate("TfrmWizard", "&Help", "btHelp"));
}

} // namespace dorvak::impexp
