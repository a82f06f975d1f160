// main_window_helpers.cpp: what other windows ask of the main window besides
// the commands: confirmations and message boxes with a help button, the task
// bar flash, the program version, and two file helpers (a memo file carried
// along when a table is replaced, the extension of a file dialog's choice).
#include "app/main_window.h"

#include "app/help_window.h"
#include "version.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

namespace dorvak::app {

bool TfrmDorvak::ConfirmDeletion(const QString& question)
{
    if (m_settings->notConfDel())
        return true;
    return QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void TfrmDorvak::Flash()
{
    // The window system flashes the task bar entry until the user comes back.
    if (!isActiveWindow())
        QApplication::alert(this);
}

int TfrmDorvak::MessageDlgWeb(const QString& message, QMessageBox::Icon type, const QString& helpAddress,
                              QMessageBox::StandardButtons buttons)
{
    QMessageBox box(type, windowTitle(), message, buttons, this);
    QPushButton* help = nullptr;
    if (!helpAddress.isEmpty()) {
        help = box.addButton(QCoreApplication::translate("TfrmDorvak", "Help", "Help"), QMessageBox::HelpRole);
        help->setObjectName(QStringLiteral("Help"));
        help->setShortcut(QKeySequence(Qt::Key_F1));
        // The help button opens the address and leaves the box open.
        help->disconnect();
        connect(help, &QPushButton::clicked, &box, [helpAddress] { QDesktopServices::openUrl(QUrl(helpAddress)); });
    }
    return box.exec();
}

int TfrmDorvak::MessageDlgHelp(const QString& message, QMessageBox::Icon type, QMessageBox::StandardButtons buttons,
                               int helpTopic)
{
    QMessageBox box(type, windowTitle(), message, buttons, this);
    QPushButton* help = box.addButton(QCoreApplication::translate("TfrmDorvak", "Help", "Help"), QMessageBox::HelpRole);
    help->setObjectName(QStringLiteral("Help"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    // The help opens over the box, which stays open for the answer.
    help->disconnect();
    connect(help, &QPushButton::clicked, &box, [&box, helpTopic] {
        TfrmHelp page(&box);
        page.setWindowModality(Qt::ApplicationModal);
        page.showTopic(helpTopic);
        page.exec();
    });
    return box.exec();
}

QString TfrmDorvak::versionFromFileVersion(const QString& fileVersion)
{
    QStringList parts = fileVersion.split(u'.');
    if (parts.size() >= 4 && parts[2] == QLatin1String("0"))
        parts.removeAt(2);
    return parts.join(u'.');
}

QString TfrmDorvak::GetVersion()
{
    return versionFromFileVersion(QStringLiteral(DORVAK_FILE_VERSION));
}

bool TfrmDorvak::MoveCompanionFile(const QString& target, const QString& source, const QString& extension)
{
    const QFileInfo sourceInfo(source);
    const QString sourceCompanion = sourceInfo.dir().filePath(sourceInfo.completeBaseName() + extension);
    if (!QFileInfo::exists(sourceCompanion))
        return false;
    const QFileInfo targetInfo(target);
    const QString targetCompanion = targetInfo.dir().filePath(targetInfo.completeBaseName() + extension);
    QFile::remove(targetCompanion);
    return QFile::rename(sourceCompanion, targetCompanion);
}

void TfrmDorvak::CorrectFileName(QFileDialog& dialog)
{
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return;
    const QString filter = dialog.selectedNameFilter();
    const int dot = filter.indexOf(u'.');
    if (dot < 0)
        return;
    int end = dot;
    while (end < filter.size() && filter[end] != u';' && filter[end] != u'|' && filter[end] != u' ' &&
           filter[end] != u')')
        ++end;
    const QString extension = filter.mid(dot, end - dot);
    if (extension.contains(u'*'))
        return;
    const QFileInfo info(files.first());
    dialog.selectFile(info.dir().filePath(info.completeBaseName() + extension));
}

} // namespace dorvak::app
