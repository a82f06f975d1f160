// package_installer.cpp: the installer is started with an argument list, never
// through a shell, so no file name can become part of a command.
#include "update/package_installer.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace dorvak::update {

InstallerCommand installerCommand(const QString& package)
{
    const QString path = QFileInfo(package).absoluteFilePath();
    const QString pkexec = QStandardPaths::findExecutable(QStringLiteral("pkexec"));
    const QString aptGet = QStandardPaths::findExecutable(QStringLiteral("apt-get"));
    if (!pkexec.isEmpty() && !aptGet.isEmpty()) {
        // The user has agreed already; --no-remove refuses a change that would
        // take other packages away instead of asking on a terminal nobody sees.
        return {pkexec,
                {aptGet, QStringLiteral("install"), QStringLiteral("--yes"), QStringLiteral("--no-remove"), path}};
    }
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdgOpen.isEmpty())
        return {xdgOpen, {path}};
    return {};
}

bool startInstaller(const QString& package)
{
    const InstallerCommand command = installerCommand(package);
    return !command.program.isEmpty() && QProcess::startDetached(command.program, command.arguments);
}

} // namespace dorvak::update
