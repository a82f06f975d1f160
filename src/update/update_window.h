#pragma once
// update_window.h: TfrmUpdate, the update window: what changed since the
// running version, and the Update button that downloads the new package,
// checks its signature and hands it to the system's installer.

#include "update/update_client.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace dorvak::update {

/// The update window. NeedToUpdate() reads the changes in the background and
/// answers with checkFinished(); the caller shows the window when there is an
/// update. The window is kept for the program's lifetime.
class TfrmUpdate : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 56;
    enum class CheckResult { UpdateAvailable, UpToDate, Failed };

    /// `version` is the running version ("4.5.123"); verified packages are saved in `dataFolder`.
    TfrmUpdate(UpdateSource source, QString version, QString dataFolder, QWidget* parent = nullptr);
    ~TfrmUpdate() override;

    /// Reads the changes page into memChanges and decides whether it offers a
    /// newer version; ends with checkFinished().
    void NeedToUpdate();
    bool checking() const;
    /// The last download completed and verified.
    bool FDownloaded() const { return m_downloaded; }

    /// Asks whether to install the verified package now (a question box by
    /// default); tests answer it themselves.
    std::function<bool(const QString& package)> confirmInstall;
    /// Starts the system's installer on the package (startInstaller by default).
    std::function<bool(const QString& package)> installPackage;
    /// Opens an address in the browser (the Full Changelog link).
    std::function<void(const QUrl& url)> openUrl;

Q_SIGNALS:
    void checkFinished(dorvak::update::TfrmUpdate::CheckResult result, const QString& error);
    /// The installer has started: the program should end so its files can be replaced.
    void exitRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void changesFetched(const QString& page);
    void updateClicked();
    void downloaded(const QString& fileName);
    void downloadFailed(const QString& message);
    void cancelClicked();
    void showError(const QString& message);

    UpdateClient* m_client;
    QString m_version;
    QString m_dataFolder;
    bool m_downloaded = false;
    bool m_downloading = false;
    QLabel* m_lbVer;
    QPlainTextEdit* m_memChanges;
    QLabel* m_lbVerHistory;
    QLabel* m_lbNote;
    QLabel* m_lbError;
    QProgressBar* m_pb;
    QPushButton* m_btUpdate;
    QPushButton* m_btCancel;
};

} // namespace dorvak::update
