// about_window.cpp: TfrmAbout, the About window.
//
// The two home pages are links the desktop opens in the user's browser (openExternalLinks): the
// window never fetches anything itself.
#include "app/about_window.h"

// Project
#include "app/icons.h"
#include "app/logo_window.h"

// Qt
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorvak::app {

namespace {

// The two addresses become the hrefs of the link labels; only the visible link text goes through
// translation, so the targets stay the same in every language.
constexpr char DorvakHomePage[] = "https://www.dorvak.com/";
constexpr char QuenvarlHomePage[] = "https://www.quenvarl.com/";
// Side, in pixels, of the square pixmap cut from the bundled application icon.
constexpr int IconSide = 64; // pixels

// Escapes the visible text as HTML, so a translation holding "<" or "&" shows as typed instead of
// breaking the markup; the address goes in unescaped.
QString link(const char* address, const QString& text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(QLatin1String(address), text.toHtmlEscaped());
}

// Builds a label owned by `parent` that shows rich text and follows its links, with links
// reachable by mouse and keyboard while the text itself cannot be selected.
QLabel* linkLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return label;
}

} // namespace

// Builds every widget first and calls retranslate last, so all texts are set in one place and the
// same call can refresh them after a language change.
TfrmAbout::TfrmAbout(const QString& version, QWidget* parent)
    : QDialog(parent)
    , m_version(version)
{
    setObjectName(QStringLiteral("TfrmAbout"));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("imLogo"));
    icon->setPixmap(bundledIcon(QStringLiteral("application")).pixmap(IconSide, IconSide));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* product = new QLabel(QStringLiteral("Dorvak Professional"), this);
    product->setObjectName(QStringLiteral("lbProductName"));
    QFont big = product->font();
    big.setBold(true);
    // Scales the inherited point size by 1.6, e.g. 9 pt becomes 14.4 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    product->setFont(big);

    m_versionLabel = new QLabel(this);
    m_versionLabel->setObjectName(QStringLiteral("lbVersion"));
    m_versionLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_homePage = new QLabel(this);
    m_homePage->setObjectName(QStringLiteral("lbHomePage"));
    m_dorvakLink = linkLabel("lbDorvakHomePage", this);
    m_quenvarlLink = linkLabel("lbQuenvarlHomePage", this);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btOK"));
    // As the default button it answers Enter, and its click closes the window through accept.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* links = new QVBoxLayout;
    links->setSpacing(2);
    links->addWidget(m_dorvakLink);
    links->addWidget(m_quenvarlLink);
    auto* text = new QGridLayout;
    text->setVerticalSpacing(6);
    text->addWidget(product, 0, 0, 1, 2);
    text->addWidget(m_versionLabel, 1, 0, 1, 2);
    // The empty row 2, at least 8 pixels high, separates the version line from the home-page row.
    text->setRowMinimumHeight(2, 8);
    text->addWidget(m_homePage, 3, 0, Qt::AlignTop);
    text->addLayout(links, 3, 1);
    // Column 1 takes all spare width and is never narrower than 180 pixels, so the links keep room
    // beside the home-page caption.
    text->setColumnStretch(1, 1);
    text->setColumnMinimumWidth(1, 180);
    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    body->addWidget(icon, 0, Qt::AlignTop);
    body->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 12);
    layout->addLayout(body);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // SetFixedSize pins the window to the layout's size hint, so the user cannot resize it while
    // longer translated texts still widen it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    retranslate();
}

void TfrmAbout::retranslate()
{
    setWindowTitle(QCoreApplication::translate("TfrmAbout", "About", "Caption"));
    // The version line comes from the logo window's helper, so both windows word the version
    // alike.
    m_versionLabel->setText(TfrmLogo::versionLabelText(m_version));
    m_homePage->setText(QCoreApplication::translate("TfrmAbout", "Home Page:", "lbHomePage"));
    m_dorvakLink->setText(
        link(DorvakHomePage, QCoreApplication::translate("TfrmAbout", "www.dorvak.com", "lbDorvakHomePage")));
    m_quenvarlLink->setText(
        link(QuenvarlHomePage, QCoreApplication::translate("TfrmAbout", "www.quenvarl.com", "lbQuenvarlHomePage")));
    m_ok->setText(QCoreApplication::translate("TfrmAbout", "&OK", "btOK"));
}

// On LanguageChange the texts are rebuilt before the base class gets the event.
void TfrmAbout::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace dorvak::app
