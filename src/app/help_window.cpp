/*
 * Shows the compiled-in help pages in a separate window, with Back, Contents and Close buttons
 * above a text browser. Each show method resolves a page under :/help and falls back to index.html
 * when that page does not exist. It then sets the browser's source and shows and raises the
 * window. initHelpResource runs before every resource lookup, because topicPage is static and may
 * be called before any window exists.
 */
#include "app/help_window.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The pages are compiled in as the resource "dorvak_help".
static void initHelpResource()
{
    Q_INIT_RESOURCE(dorvak_help);
}

namespace dorvak::app {

TfrmHelp::TfrmHelp(QWidget* parent)
    : QDialog(parent, Qt::Window)
{
    initHelpResource();
    setObjectName(QStringLiteral("TfrmHelp"));
    setWindowTitle(QCoreApplication::translate("TfrmHelp", "Dorvak Professional Help", "Caption"));
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("Browser"));
    m_browser->setOpenExternalLinks(true);
    // Relative links inside the pages resolve against :/help.
    m_browser->setSearchPaths({QStringLiteral(":/help")});

    auto* back = new QPushButton(QCoreApplication::translate("TfrmHelp", "&Back", "btBack"), this);
    back->setObjectName(QStringLiteral("btBack"));
    auto* contents = new QPushButton(QCoreApplication::translate("TfrmHelp", "C&ontents", "btContents"), this);
    contents->setObjectName(QStringLiteral("btContents"));
    auto* close = new QPushButton(QCoreApplication::translate("TfrmHelp", "&Close", "btClose"), this);
    close->setObjectName(QStringLiteral("btClose"));
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    // Back is enabled only while the browser's history has an earlier page; it starts disabled
    // because nothing has been shown yet.
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(contents, &QPushButton::clicked, this, &TfrmHelp::showContents);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    back->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(contents);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);
    resize(720, 560);
}

QString TfrmHelp::topicPage(int topic)
{
    initHelpResource();
    // Topic 12, for example, gives ":/help/topic_12.html", and QFile::exists checks it inside the
    // resource.
    const QString page = QStringLiteral(":/help/topic_%1.html").arg(topic);
    return QFile::exists(page) ? page : QString();
}

void TfrmHelp::showTopic(int topic)
{
    const QString page = topicPage(topic);
    if (page.isEmpty()) {
        showContents();
        return;
    }
    // Prefixing "qrc" turns ":/help/topic_12.html" into the URL "qrc:/help/topic_12.html".
    m_browser->setSource(QUrl(QStringLiteral("qrc") + page));
    show();
    raise();
}

void TfrmHelp::showPage(const QString& name)
{
    initHelpResource();
    // The empty name is tested first because ":/help/" alone names the resource folder, which
    // QFile::exists reports as existing.
    if (name.isEmpty() || !QFile::exists(QStringLiteral(":/help/") + name)) {
        showContents();
        return;
    }
    m_browser->setSource(QUrl(QStringLiteral("qrc:/help/") + name));
    show();
    raise();
}

void TfrmHelp::showContents()
{
    m_browser->setSource(QUrl(QStringLiteral("qrc:/help/index.html")));
    show();
    raise();
}

} // namespace dorvak::app
