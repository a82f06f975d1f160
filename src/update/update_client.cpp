// update_client.cpp: the requests of the update check.
//
// Only HTTPS is spoken, with certificate checks on and no redirect to a less
// safe scheme, and what we download is never trusted for coming from our host:
// the package is kept only when its detached Ed25519 signature verifies against
// the key built into the program, so a compromised server or mirror cannot get
// a package of its own installed.
#include "update/update_client.h"

#include "update/package_signature.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QSysInfo>

namespace dorvak::update {

namespace {

// These limits are enforced in the downloadProgress handler of get(), which aborts the reply once
// they are passed.
constexpr qint64 MaxPackageSize = 512LL * 1024 * 1024; // bytes; a package is tens of megabytes
constexpr qint64 MaxPageSize = 8LL * 1024 * 1024;      // bytes

QUrl below(const QUrl& homePage, const QString& path)
{
    QUrl url = homePage;
    QString base = url.path();
    while (base.endsWith(u'/'))
        base.chop(1);
    url.setPath(base + path);
    return url;
}

} // namespace

UpdateSource UpdateSource::release(const QString& homePage, const QString& userAgent)
{
    UpdateSource source;
    source.homePage = QUrl(homePage);
    // Only the key and the agent are set. extraCaCertificates and timeoutMs keep their defaults.
    source.publicKey = builtInPublicKey();
    source.userAgent = userAgent;
    return source;
}

QUrl UpdateSource::changesUrl() const
{
    return below(homePage, QStringLiteral("/version-history"));
}

QUrl UpdateSource::packageUrl() const
{
    return below(homePage, QStringLiteral("/downloads/") + packageFileName());
}

QUrl UpdateSource::signatureUrl() const
{
    QUrl url = packageUrl();
    // The suffix goes on the path alone, giving for example ".../downloads/dorvak_amd64.deb.sig".
    url.setPath(url.path() + QStringLiteral(".sig"));
    return url;
}

QString packageFileName()
{
    // Debian's architecture names for the CPUs Qt reports.
    QString arch = QSysInfo::buildCpuArchitecture();
    // Only x86_64 is renamed. Any other architecture Qt reports goes into the file name as it
    // stands.
    if (arch == QLatin1String("x86_64"))
        arch = QStringLiteral("amd64");
    return QStringLiteral("dorvak_%1.deb").arg(arch);
}

UpdateClient::UpdateClient(UpdateSource source, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_network(new QNetworkAccessManager(this))
{
}

UpdateClient::~UpdateClient()
{
    // Disconnecting first keeps the finished signal of the abort from reaching a client that is
    // being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void UpdateClient::fetchChanges()
{
    // While a request is running, a second call is ignored and emits nothing.
    if (busy())
        return;
    get(m_source.changesUrl(), Stage::Changes);
}

void UpdateClient::downloadPackage(const QString& folder)
{
    if (busy())
        return;
    m_folder = folder;
    // Both buffers are emptied, so nothing from an earlier download can be paired with this one.
    m_package.clear();
    m_signature.clear();
    get(m_source.packageUrl(), Stage::Package);
}

void UpdateClient::cancel()
{
    if (!m_reply)
        return;
    m_cancelled = true;
    // The flag lets finished() tell a user's cancel apart from an abort by the size limit, since
    // both end with OperationCanceledError.
    m_reply->abort(); // finished() follows at once
}

bool UpdateClient::get(const QUrl& url, Stage stage)
{
    m_stage = stage;
    m_cancelled = false;
    // The address is refused before any request is made: an http address, or one without a host,
    // emits failed() and leaves the client not busy.
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        Q_EMIT failed(QStringLiteral("'%1' is not an HTTPS address; updates are read over HTTPS only")
                          .arg(url.toDisplayString()));
        return false;
    }
    QNetworkRequest request(url);
    // The answer is neither read from nor stored in the network cache, so every check sees the
    // server's current page and package.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A transfer that stays silent for timeoutMs is aborted and reaches finished() with
    // OperationCanceledError, like the size limit.
    request.setTransferTimeout(m_source.timeoutMs);
    if (!m_source.userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, m_source.userAgent);
    // The extra certificates are added to the default configuration, so the system's authorities
    // stay trusted as well.
    if (!m_source.extraCaCertificates.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(m_source.extraCaCertificates);
        request.setSslConfiguration(ssl);
    }
    m_reply = m_network->get(request);
    // The package may reach 512 MiB. The changes page and the signature are held to 8 MiB.
    const qint64 limit = stage == Stage::Package ? MaxPackageSize : MaxPageSize;
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this, stage, limit](qint64 received, qint64 total) {
        // A total above the limit stops the transfer before the body arrives. A total of -1, sent
        // when the server gives no length, never trips this test.
        if (received > limit || total > limit) {
            m_reply->abort();
            return;
        }
        if (stage == Stage::Package)
            Q_EMIT progress(received, total);
    });
    connect(m_reply, &QNetworkReply::finished, this, &UpdateClient::finished);
    return true;
}

void UpdateClient::finished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    // The reply is deleted later because this runs inside its own signal. m_reply is cleared first
    // so that busy() is false and the signature request below can start.
    reply->deleteLater();
    m_reply = nullptr;
    const QUrl url = reply->url();
    // This is tested before the error code, because a cancel also reports OperationCanceledError.
    if (m_cancelled) {
        Q_EMIT failed(QStringLiteral("cancelled"));
        return;
    }
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        // Aborted by us: the transfer time-out or the size limit.
        Q_EMIT failed(QStringLiteral("%1: no answer within %2 seconds, or more data than expected")
                          .arg(url.toDisplayString())
                          .arg(m_source.timeoutMs / 1000.0));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        Q_EMIT failed(QStringLiteral("%1: %2").arg(url.toDisplayString(), reply->errorString()));
        return;
    }
    const QByteArray body = reply->readAll();
    switch (m_stage) {
    case Stage::Changes:
        Q_EMIT changesFetched(QString::fromUtf8(body));
        return;
    case Stage::Package:
        // The package stays in memory until its signature has arrived and verified. Nothing is
        // written to disk before then.
        m_package = body;
        get(m_source.signatureUrl(), Stage::Signature);
        return;
    case Stage::Signature:
        m_signature = body;
        packageComplete();
        return;
    }
}

void UpdateClient::packageComplete()
{
    // std::exchange empties both members, so a failed check keeps no copy of the package in the
    // client.
    const QByteArray package = std::exchange(m_package, {});
    const QByteArray signature = std::exchange(m_signature, {});
    if (!verifySignature(package, signature, m_source.publicKey)) {
        Q_EMIT failed(QStringLiteral("%1: the signature does not match the package; it was not kept")
                          .arg(m_source.packageUrl().toDisplayString()));
        return;
    }
    // mkpath also succeeds when the folder exists already.
    if (!QDir().mkpath(m_folder)) {
        Q_EMIT failed(QStringLiteral("cannot create the folder '%1'").arg(m_folder));
        return;
    }
    const QString fileName = QDir(m_folder).filePath(packageFileName());
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file beside the target, and commit() renames it into place.
    // A failed write therefore leaves any earlier file untouched and no partial file behind.
    if (!file.open(QIODevice::WriteOnly) || file.write(package) != package.size() || !file.commit()) {
        Q_EMIT failed(QStringLiteral("cannot write '%1': %2").arg(fileName, file.errorString()));
        return;
    }
    Q_EMIT downloaded(fileName);
}

} // namespace dorvak::update
