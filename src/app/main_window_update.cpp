// main_window_update.cpp: the update check of the main window: Check for
// Updates in the Help menu, and the check at start-up when the settings ask
// for it. Both run in the background; only the command reports "up to date"
// and errors, the start-up check shows the update window or nothing.
#include "app/main_window.h"

#include "update/changes_page.h"
#include "update/update_window.h"
#include "version.h"

#include <QApplication>
#include <QCoreApplication>

namespace dorvak::app {

update::TfrmUpdate* TfrmDorvak::updateWindow() const
{
    // This stays null until the first update check, whether from the menu or at start-up, creates
    // the window.
    return m_update;
}

void TfrmDorvak::checkUpdatesCommand()
{
    startUpdateCheck(true);
}

void TfrmDorvak::checkUpdatesAtStartUp()
{
    startUpdateCheck(false);
}

// The update window and its two connections are made once, on the first check. Later checks reuse
// them, so the result handler is never connected twice.
void TfrmDorvak::startUpdateCheck(bool onDemand)
{
    if (!m_update) {
        m_update =
            new update::TfrmUpdate(update::UpdateSource::release(m_settings->updateHomePage(), windowTitle()),
                                   update::runningVersion(QStringLiteral(DORVAK_FILE_VERSION)), m_applPath, this);
        // When the window is shown, it blocks every other window of the program until it is
        // closed.
        m_update->setWindowModality(Qt::ApplicationModal);
        connect(m_update, &update::TfrmUpdate::exitRequested, this, &TfrmDorvak::exitCommand);
        connect(m_update, &update::TfrmUpdate::checkFinished, this,
                [this](update::TfrmUpdate::CheckResult result, const QString& error) {
                    // The result arrives later, through a signal, so the mode is read from the
                    // member flag rather than the argument. std::exchange also clears the flag, so
                    // the next check starts as a start-up check unless it sets the flag again.
                    const bool onDemand = std::exchange(m_updateCheckOnDemand, false);
                    if (onDemand) {
                        QApplication::restoreOverrideCursor();
                        SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
                    }
                    // An available update is shown in either mode.
                    if (result == update::TfrmUpdate::CheckResult::UpdateAvailable) {
                        m_update->show();
                        m_update->raise();
                        m_update->activateWindow();
                    } else if (!onDemand) {
                        return;
                    } else if (result == update::TfrmUpdate::CheckResult::UpToDate) {
                        MessageDlgHelp(QCoreApplication::translate(
                                           "TfrmDorvak", "Your Dorvak Professional version is up-to-date!", "IDS_40"),
                                       QMessageBox::Information, QMessageBox::Ok, update::TfrmUpdate::HelpTopic);
                    } else {
                        MessageDlgHelp(QCoreApplication::translate("TfrmDorvak", "Could not check for updates: %1",
                                                                   "UpdateCheckFailed")
                                           .arg(error),
                                       QMessageBox::Warning, QMessageBox::Ok, update::TfrmUpdate::HelpTopic);
                    }
                });
    }
    // A second request while a check is running, or while the window is visible, changes nothing.
    // This keeps each setOverrideCursor paired with exactly one restoreOverrideCursor in the
    // handler above.
    if (m_update->checking() || m_update->isVisible())
        return;
    if (onDemand) {
        m_updateCheckOnDemand = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        SetStatus(
            QCoreApplication::translate("TfrmDorvak", "Dorvak Professional is checking for updates...", "IDS_19"));
    }
    // NeedToUpdate starts the check. Its outcome comes back through checkFinished, not through a
    // return value.
    m_update->NeedToUpdate();
}

} // namespace dorvak::app
