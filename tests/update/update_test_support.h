#pragma once
// update_test_support.h: what the update tests share: a home page served over
// HTTPS on 127.0.0.1 by https_server.py with a certificate made for the run,
// a signing key pair of the test's own, and the files of a published version.

#include "update/update_client.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSslCertificate>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace dorvak::test {

/// An Ed25519 key pair made for one test run.
class TestSigningKey {
public:
    TestSigningKey()
    {
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        if (!context || EVP_PKEY_keygen_init(context) != 1 || EVP_PKEY_keygen(context, &m_key) != 1)
            throw std::runtime_error("cannot make an Ed25519 key");
        EVP_PKEY_CTX_free(context);
    }
    ~TestSigningKey() { EVP_PKEY_free(m_key); }
    TestSigningKey(const TestSigningKey&) = delete;
    TestSigningKey& operator=(const TestSigningKey&) = delete;

    QByteArray publicKey() const
    {
        QByteArray raw(32, '\0');
        size_t size = 32;
        EVP_PKEY_get_raw_public_key(m_key, reinterpret_cast<unsigned char*>(raw.data()), &size);
        return raw;
    }

    QByteArray sign(const QByteArray& data) const
    {
        QByteArray signature(64, '\0');
        size_t size = 64;
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key);
        EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(data.constData()), static_cast<size_t>(data.size()));
        EVP_MD_CTX_free(context);
        return signature;
    }

private:
    EVP_PKEY* m_key = nullptr;
};

/// The version-history page of a site whose newest version is 3.16 build 1250,
/// with the entry of 3.15 below it.
inline QByteArray versionHistoryPage()
{
    return "<html><body>\r\n<h1>Version history</h1>\r\n"
           "<h2>Dorvak Professional v3.16 build 1250 (12 December 2026)</h2>\r\n"
           "<ul class=\"check\">\r\n"
           "<li>Charts &amp; &QUOT;print&quot; preview</li>\r\n"
           "<li>Faster <b>PACK</b></li>\r\n"
           "</ul>\r\n"
           "\r\n"
           "<h2>Dorvak Professional v3.15 build 1200 (1 November 2026)</h2>\r\n"
           "<ul class=\"check\">\r\n<li>First Linux version</li>\r\n</ul>\r\n</body></html>\r\n";
}

/// https_server.py over a temporary folder, for the life of the object.
class LocalHttpsServer {
public:
    LocalHttpsServer()
    {
        const QString cert = m_folder.filePath(QStringLiteral("cert.pem"));
        const QString key = m_folder.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                       key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                       "subjectAltName=IP:127.0.0.1"});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            throw std::runtime_error("openssl could not make a certificate");
        m_certificates = QSslCertificate::fromPath(cert);
        QDir().mkpath(root());
        const QString script = QStringLiteral(DORVAK_FIXTURES "/../update/https_server.py");
        m_server.start(QStringLiteral("/usr/bin/python3"), {script, root(), cert, key});
        if (!m_server.waitForStarted(10000) || !m_server.waitForReadyRead(10000))
            throw std::runtime_error("the HTTPS server did not start");
        m_port = m_server.readLine().trimmed().toInt();
    }
    ~LocalHttpsServer()
    {
        m_server.closeWriteChannel();
        if (!m_server.waitForFinished(3000)) {
            m_server.kill();
            m_server.waitForFinished(3000);
        }
    }

    QString root() const { return m_folder.filePath(QStringLiteral("site")); }

    /// The home page of one site of the server ("/silent" never answers, "/slow" trickles).
    QUrl homePage(const QString& site) const
    {
        return QUrl(QStringLiteral("https://127.0.0.1:%1/%2").arg(m_port).arg(site));
    }

    /// Writes a file of a site.
    void put(const QString& site, const QString& path, const QByteArray& content) const
    {
        const QString name = QDir(root()).filePath(site + u'/' + path);
        QDir().mkpath(QFileInfo(name).path());
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            throw std::runtime_error("cannot write a site file");
    }

    /// A site publishing `page` and a package signed with `signature`.
    void publish(const QString& site, const QByteArray& page, const QByteArray& package,
                 const QByteArray& signature) const
    {
        put(site, QStringLiteral("version-history"), page);
        put(site, QStringLiteral("downloads/") + update::packageFileName(), package);
        put(site, QStringLiteral("downloads/") + update::packageFileName() + QStringLiteral(".sig"), signature);
    }

    /// A source for a site: trusts this run's certificate and `publicKey`.
    update::UpdateSource source(const QString& site, const QByteArray& publicKey, int timeoutMs = 5000) const
    {
        update::UpdateSource source;
        source.homePage = homePage(site);
        source.publicKey = publicKey;
        source.extraCaCertificates = m_certificates;
        source.timeoutMs = timeoutMs;
        source.userAgent = QStringLiteral("Dorvak Professional");
        return source;
    }

private:
    QTemporaryDir m_folder;
    QList<QSslCertificate> m_certificates;
    QProcess m_server;
    int m_port = 0;
};

} // namespace dorvak::test
