// update_window.cpp: TfrmUpdate.
//
// Nothing here blocks: the check and the download run on the client's signals
// while the window (and the main window behind it) keeps answering, and Cancel
// stops a download at once. A failed download says why in the window itself.
#include "update/update_window.h"

#include "update/changes_page.h"
#include "update/package_installer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorvak::update {

namespace {

// Creates a W owned by `parent`, so Qt deletes it with the dialog. It also sets the object name,
// which lets findChild locate the widget by the names given below.
template <typename W> W* named(const char* name, QWidget* parent)
{
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

// The client is parented to the dialog, so it is deleted with the window. The three hooks get
// their defaults here. They are public members, so a caller can replace them any time after
// construction.
TfrmUpdate::TfrmUpdate(UpdateSource source, QString version, QString dataFolder, QWidget* parent)
    : QDialog(parent)
    , m_client(new UpdateClient(std::move(source), this))
    , m_version(std::move(version))
    , m_dataFolder(std::move(dataFolder))
{
    setObjectName(QStringLiteral("TfrmUpdate"));
    setProperty("helpTopic", HelpTopic);
    // The default shows a question box over this window and returns true only for Yes. It ignores
    // the package name it is given.
    confirmInstall = [this](const QString&) {
        return QMessageBox::question(
                   this, windowTitle(),
                   QCoreApplication::translate("TfrmUpdate",
                                               "The new version has been downloaded and its signature checked. "
                                               "Install it now?",
                                               "IDS_3")) == QMessageBox::Yes;
    };
    // The bool this returns decides what downloaded() does: on true the window accepts and asks
    // the program to exit, on false it shows an error naming the saved package.
    installPackage = &startInstaller;
    openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };

    m_lbVer = named<QLabel>("lbVer", this);
    m_lbVer->setWordWrap(true);
    m_memChanges = named<QPlainTextEdit>("memChanges", this);
    m_memChanges->setReadOnly(true);
    m_lbVerHistory = named<QLabel>("lbVerHistory", this);
    m_lbVerHistory->setTextFormat(Qt::RichText);
    m_lbVerHistory->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The link's href is not used on click. The slot opens the source's changes address afresh
    // through the openUrl hook, so the hook is the only way a click leaves the window.
    connect(m_lbVerHistory, &QLabel::linkActivated, this, [this] { openUrl(m_client->source().changesUrl()); });
    m_lbNote = named<QLabel>("lbNote", this);
    m_lbNote->setWordWrap(true);
    // Hidden until showError(). Mouse selection lets the user copy the message.
    m_lbError = named<QLabel>("lbError", this);
    m_lbError->setWordWrap(true);
    m_lbError->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lbError->hide();
    // Hidden until updateClicked() starts a download; both downloaded() and downloadFailed() hide
    // it again.
    m_pb = named<QProgressBar>("PB", this);
    m_pb->hide();
    m_btUpdate = named<QPushButton>("btUpdate", this);
    // As the default button, Update is what Enter presses.
    m_btUpdate->setDefault(true);
    m_btCancel = named<QPushButton>("btCancel", this);

    auto* buttons = new QHBoxLayout;
    // Stretch 1 gives the bar all the width left of the two buttons.
    buttons->addWidget(m_pb, 1);
    buttons->addStretch(0);
    buttons->addWidget(m_btUpdate);
    buttons->addWidget(m_btCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lbVer);
    // Only the changes box has stretch, so resizing the window grows the box and nothing else.
    layout->addWidget(m_memChanges, 1);
    layout->addWidget(m_lbVerHistory);
    layout->addWidget(m_lbNote);
    layout->addWidget(m_lbError);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(m_btUpdate, &QPushButton::clicked, this, &TfrmUpdate::updateClicked);
    connect(m_btCancel, &QPushButton::clicked, this, &TfrmUpdate::cancelClicked);
    // rejected fires for Cancel, Esc and the close box, because all of them go through reject(). A
    // download still running is cancelled then, so a closed window never keeps downloading.
    connect(this, &QDialog::rejected, this, [this] {
        if (m_downloading)
            m_client->cancel();
    });
    connect(m_client, &UpdateClient::changesFetched, this, &TfrmUpdate::changesFetched);
    // With total 10,485,760 bytes the maximum is 160 + 2 = 162, and 5,242,880 received shows 80.
    // The value stays below the maximum until downloaded() hides the bar. A total of 0 or less
    // gives maximum 0, which is the busy indicator.
    connect(m_client, &UpdateClient::progress, this, [this](qint64 received, qint64 total) {
        // Whole 64 KiB blocks, so big packages stay within the bar's int range.
        m_pb->setMaximum(total > 0 ? static_cast<int>(total / 65536) + 2 : 0);
        m_pb->setValue(static_cast<int>(received / 65536));
    });
    connect(m_client, &UpdateClient::downloaded, this, &TfrmUpdate::downloaded);
    // The client reports check failures and download failures on the same signal, and
    // m_downloading tells them apart.
    connect(m_client, &UpdateClient::failed, this, [this](const QString& message) {
        if (m_downloading)
            downloadFailed(message);
        else
            Q_EMIT checkFinished(CheckResult::Failed, message);
    });
    retranslate();
}

TfrmUpdate::~TfrmUpdate() = default;

bool TfrmUpdate::checking() const
{
    // A busy client that is not downloading can only be running the fetchChanges() that
    // NeedToUpdate() started.
    return m_client->busy() && !m_downloading;
}

void TfrmUpdate::retranslate()
{
    setWindowTitle(QCoreApplication::translate("TfrmUpdate", "Update", "Caption"));
    m_lbVer->setText(
        QCoreApplication::translate("TfrmUpdate", "Current version: %1. The new version is available now:", "IDS_2")
            .arg(m_version));
    // The address is fully encoded and then HTML-escaped, so quotes or ampersands in it cannot
    // break the anchor markup.
    m_lbVerHistory->setText(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(m_client->source().changesUrl().toString(QUrl::FullyEncoded).toHtmlEscaped(),
                 QCoreApplication::translate("TfrmUpdate", "Full Changelog", "lbVerHistory").toHtmlEscaped()));
    m_lbNote->setText(QCoreApplication::translate(
        "TfrmUpdate", "Click Update button to download and install it. Note, the application will be closed.",
        "lbNote"));
    m_btUpdate->setText(QCoreApplication::translate("TfrmUpdate", "&Update", "btUpdate"));
    m_btCancel->setText(QCoreApplication::translate("TfrmUpdate", "&Cancel", "btCancel"));
}

void TfrmUpdate::changeEvent(QEvent* event)
{
    // LanguageChange arrives when a translator is installed or removed. The texts are redone
    // before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Each showing starts the bar at 0. Unless a download is still running, it also turns Update back
// on and clears an old error. This is how downloadFailed() leaving Update off gets undone.
void TfrmUpdate::showEvent(QShowEvent* event)
{
    m_pb->setValue(0);
    if (!m_downloading) {
        m_btUpdate->setEnabled(true);
        m_lbError->hide();
    }
    QDialog::showEvent(event);
}

void TfrmUpdate::NeedToUpdate()
{
    // While a check or download runs, a second call does nothing and emits nothing.
    if (m_client->busy())
        return;
    m_lbVer->setText(
        QCoreApplication::translate("TfrmUpdate", "Current version: %1. The new version is available now:", "IDS_2")
            .arg(m_version));
    // A version that does not parse fails the check at once, without any network request. This
    // early return is what lets changesFetched() dereference versionNumber().
    if (!versionNumber(m_version)) {
        Q_EMIT checkFinished(CheckResult::Failed,
                             QStringLiteral("the program's version '%1' is not a version number").arg(m_version));
        return;
    }
    // The answer arrives later through changesFetched() or the failed handler.
    m_client->fetchChanges();
}

void TfrmUpdate::changesFetched(const QString& page)
{
    // A page without our entry leaves the changes as they were.
    const QString changes = cutChanges(page, versionMark(m_version));
    if (!changes.isEmpty())
        m_memChanges->setPlainText(changes);
    // The decision reads the box, not the page. If the page held no entry, the text from an
    // earlier fetch, or an empty box, decides. m_version never changes after construction, so the
    // early check in NeedToUpdate() still holds here.
    const bool newer = offersNewerVersion(*versionNumber(m_version), m_memChanges->toPlainText());
    Q_EMIT checkFinished(newer ? CheckResult::UpdateAvailable : CheckResult::UpToDate, QString());
}

void TfrmUpdate::updateClicked()
{
    // Also true during a check, so a click before the check ends is ignored.
    if (m_client->busy())
        return;
    m_btUpdate->setEnabled(false);
    m_lbError->hide();
    // Range 0..0 shows the busy indicator until the first progress signal sets a real maximum.
    m_pb->setRange(0, 0);
    m_pb->show();
    m_downloaded = false;
    // Both flags are set before the call. FDownloaded() is false during the download, and any
    // failure from here on is handled as a download failure.
    m_downloading = true;
    m_client->downloadPackage(m_dataFolder);
}

void TfrmUpdate::downloaded(const QString& fileName)
{
    m_downloading = false;
    m_downloaded = true;
    m_pb->hide();
    // If the window is hidden or the user declines, the package stays saved and FDownloaded()
    // stays true.
    if (!isVisible() || !confirmInstall(fileName))
        return;
    if (!installPackage(fileName)) {
        showError(QCoreApplication::translate(
                      "TfrmUpdate", "The installer could not be started; the package is saved as \"%1\"", "IDS_5")
                      .arg(fileName));
        return;
    }
    // The window is closed before exitRequested(), so the program ends with no open update window.
    accept();
    Q_EMIT exitRequested();
}

void TfrmUpdate::downloadFailed(const QString& message)
{
    m_downloading = false;
    m_pb->hide();
    // Update stays off until the window is shown again.
    if (!isVisible())
        return;
    showError(
        QCoreApplication::translate("TfrmUpdate", "The update could not be downloaded: %1", "IDS_4").arg(message));
}

void TfrmUpdate::showError(const QString& message)
{
    // The label stays visible until the next updateClicked(), or a showEvent() while no download
    // runs.
    m_lbError->setText(message);
    m_lbError->show();
}

void TfrmUpdate::cancelClicked()
{
    // Cancel goes through reject(), so the rejected handler stops a running download.
    reject();
}

} // namespace dorvak::update
