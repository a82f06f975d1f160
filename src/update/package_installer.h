#pragma once
// package_installer.h: handing a verified package to the system's installer.

#include <QString>
#include <QStringList>

namespace dorvak::update {

/// A program and its arguments, started without a shell.
struct InstallerCommand {
    QString program;
    QStringList arguments;
};

/// How to install `package` (an absolute path) on this system: apt-get through
/// pkexec, which asks for the administrator's password itself, when both are
/// there; else the desktop's handler of .deb files through xdg-open. Empty
/// program when neither is found.
InstallerCommand installerCommand(const QString& package);

/// Starts the installer detached from this process (it outlives the program,
/// which closes so its files can be replaced). False when it could not start.
bool startInstaller(const QString& package);

} // namespace dorvak::update
