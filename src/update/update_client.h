#pragma once
// update_client.h: the network side of the update check: the version-history
// page and the package with its signature, read from the product home page over
// HTTPS, asynchronously (the caller's window keeps working meanwhile).

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
#include <QNetworkReply>

namespace dorvak::update {

/// Where updates come from and how they are checked.
struct UpdateSource {
    QUrl homePage;                              ///< https://host[:port][/path]; the pages below are under it
    QByteArray publicKey;                       ///< Ed25519, 32 raw bytes: what packages must be signed with
    QList<QSslCertificate> extraCaCertificates; ///< trusted besides the system's (tests' own servers)
    int timeoutMs = 60000;                      ///< a transfer that stays silent this long fails
    QString userAgent;                          ///< the main window's caption

    /// The program's own source: the home page of the settings and the built-in key.
    static UpdateSource release(const QString& homePage, const QString& userAgent);

    QUrl changesUrl() const;   ///< "/version-history"
    QUrl packageUrl() const;   ///< "/downloads/<packageFileName()>"
    QUrl signatureUrl() const; ///< the package's address with ".sig"
};

/// The Debian package of this machine's architecture, "dorvak_amd64.deb".
QString packageFileName();

/// Reads the changes page, or downloads and verifies the package. One request
/// at a time; every request ends in exactly one of its result signals or
/// failed(), also when it is cancelled.
class UpdateClient : public QObject {
    Q_OBJECT
public:
    explicit UpdateClient(UpdateSource source, QObject* parent = nullptr);
    ~UpdateClient() override;

    const UpdateSource& source() const { return m_source; }
    bool busy() const { return m_reply != nullptr; }

    /// Reads the version-history page: changesFetched(page) or failed().
    void fetchChanges();
    /// Downloads the package and its signature; a package whose signature
    /// verifies is saved as `folder`/packageFileName() (written beside and
    /// renamed into place): downloaded(file). Nothing is saved otherwise.
    void downloadPackage(const QString& folder);
    /// Stops the request in progress; it ends with failed() and saves nothing.
    void cancel();

Q_SIGNALS:
    void changesFetched(const QString& page);
    void progress(qint64 received, qint64 total); ///< total -1 when the server does not say
    void downloaded(const QString& fileName);
    void failed(const QString& message);

private:
    enum class Stage { Changes, Package, Signature };
    /// Starts a GET; false (after failed()) when the address is not HTTPS.
    bool get(const QUrl& url, Stage stage);
    void finished();
    void packageComplete();

    UpdateSource m_source;
    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    Stage m_stage = Stage::Changes;
    bool m_cancelled = false;
    QString m_folder;
    QByteArray m_package;
    QByteArray m_signature;
};

} // namespace dorvak::update
