// update_check_test.cpp: reading the changes page, deciding on an update, the
// package signature, and the client against a local HTTPS home page.
#include "model/model_test_application.h"
#include "update/changes_page.h"
#include "update/package_signature.h"
#include "update/update_client.h"
#include "update/update_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace dorvak::update {
namespace {

TEST(UpdateVersions, RunningVersionMarkAndNumber)
{
    EXPECT_EQ(runningVersion("4.5.0.123"), "4.5.123");
    EXPECT_EQ(runningVersion("4.5.1.123"), "4.5.1.123");
    EXPECT_EQ(versionMark("4.5.123"), "v4.5");
    EXPECT_EQ(versionMark("4.5.1.123"), "v4.5.1");
    // The digits of all parts are joined into one number: "4.5.123" → 45123, "0.1.1" → "011" → 11.
    EXPECT_EQ(versionNumber("4.5.123"), 45123);
    EXPECT_EQ(versionNumber("0.1.1"), 11);
    // A version that is not made of digits is an error for the caller.
    EXPECT_EQ(versionNumber("4.5.beta"), std::nullopt);
    EXPECT_EQ(versionNumber(""), std::nullopt);
    // Twenty digits is more than a 64-bit signed integer can hold.
    EXPECT_EQ(versionNumber("1234567890.1234567890"), std::nullopt);
}

TEST(UpdateChanges, CutsTheEntriesAboveTheRunningVersion)
{
    const QString expected = QStringLiteral("Dorvak Professional v3.16 build 1250 (12 December 2026)\n"
                                            "\u2022 Charts & \"print\" preview\n"
                                            "\u2022 Faster PACK\n\n");
    const QString page = QString::fromUtf8(test::versionHistoryPage());
    // cutChanges returns the text of the entries that come before the running version's mark, with
    // tags removed and line ends turned into "\n", so a CRLF page and an LF page give the same
    // text.
    EXPECT_EQ(cutChanges(page, "v3.15"), expected);
    // The same page with Unix line ends.
    EXPECT_EQ(cutChanges(QString(page).replace("\r\n", "\n"), "v3.15"), expected);
}

TEST(UpdateChanges, NothingToCut)
{
    const QString page = QString::fromUtf8(test::versionHistoryPage());
    EXPECT_EQ(cutChanges(page, "v2.9"), "") << "a page without our mark offers nothing";
    EXPECT_EQ(cutChanges("<h1>Maintenance</h1> v3.15", "v3.15"), "") << "no product heading";
    EXPECT_EQ(cutChanges("v3.15 <h2>Dorvak Professional v3.16 (1 May)</h2>", "v3.15"), "")
        << "the mark before the heading";
    EXPECT_EQ(cutChanges("", "v3.15"), "");
    // A tag left open at the end is removed, not looped on.
    EXPECT_EQ(cutChanges("<h2>Dorvak 9 (x)</h2>\nfine <b\nv1.0", "v1.0"), "Dorvak 9 (x)\nfine ");
}

TEST(UpdateChanges, DecidesOnTheFirstHeading)
{
    struct Case {
        const char* name;
        qint64 running;
        const char* changes;
        bool offered;
    };
    // The number is built from the digits before the first " (" of the first heading. "v3.16 build
    // 1250" gives 3161250, which 3151200 is below, so an update is offered. The running values
    // 3161250 and 3171300 are equal and above, so nothing is offered.
    const Case cases[] = {
        {"a newer build of a newer version", 3151200, "Dorvak Professional v3.16 build 1250 (12 Dec)\n• x", true},
        {"the same version", 3161250, "Dorvak Professional v3.16 build 1250 (12 Dec)", false},
        {"an older version", 3171300, "Dorvak Professional v3.16 build 1250 (12 Dec)", false},
        {"no date in parentheses", 3151200, "Dorvak Professional v3.16 build 1250", false},
        {"no digits before the date", 3151200, "Dorvak Professional (soon) 3.16", false},
        {"digits after the first ' (' do not count", 3151200, "Dorvak Professional (v3.16)", false},
        {"nothing", 3151200, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(offersNewerVersion(c.running, QString::fromUtf8(c.changes)), c.offered) << c.name;
}

TEST(UpdateSignature, VerifiesOnlyTheSignedBytesUnderTheirKey)
{
    // Two separate test keys, so a signature can be checked against a key that did not make it.
    const test::TestSigningKey key;
    const test::TestSigningKey otherKey;
    const QByteArray package("!<arch>\ndebian-binary package bytes");
    const QByteArray signature = key.sign(package);
    EXPECT_TRUE(verifySignature(package, signature, key.publicKey()));

    QByteArray changed = package;
    // One changed byte anywhere in the package must break verification.
    changed[3] = 'X';
    EXPECT_FALSE(verifySignature(changed, signature, key.publicKey()));
    EXPECT_FALSE(verifySignature(package, signature, otherKey.publicKey()));
    // The truncations show a 64-byte signature and a 32-byte public key are required, and a
    // shorter one is rejected, not padded.
    EXPECT_FALSE(verifySignature(package, signature.left(63), key.publicKey()));
    EXPECT_FALSE(verifySignature(package, QByteArray(64, '\0'), key.publicKey()));
    EXPECT_FALSE(verifySignature(package, signature, key.publicKey().left(31)));
    // The program's own key does not accept what a test key signed.
    EXPECT_EQ(builtInPublicKey().size(), 32);
    EXPECT_FALSE(verifySignature(package, signature, builtInPublicKey()));
}

// A release is signed with the openssl command of the README; what it writes
// must be what verifySignature takes.
TEST(UpdateSignature, AcceptsWhatTheReleaseCommandSigns)
{
    QTemporaryDir dir;
    // Each call runs openssl in the temporary directory, fails the test on a non-zero exit or
    // after 30 seconds, and returns what openssl wrote to standard output.
    const auto run = [&dir](const QStringList& arguments) {
        QProcess openssl;
        openssl.setWorkingDirectory(dir.path());
        openssl.start("openssl", arguments);
        EXPECT_TRUE(openssl.waitForFinished(30000) && openssl.exitCode() == 0)
            << arguments.join(' ').toStdString() << ": " << openssl.readAllStandardError().toStdString();
        return openssl.readAllStandardOutput();
    };
    const QByteArray package(70000, 'k');
    QFile file(dir.filePath("dorvak_amd64.deb"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(package) == package.size());
    file.close();
    run({"genpkey", "-algorithm", "ed25519", "-out", "key.pem"});
    // -rawin signs the file's bytes as they are, which is what verifySignature gets: the package
    // itself, not a digest of it.
    run({"pkeyutl", "-sign", "-rawin", "-inkey", "key.pem", "-in", "dorvak_amd64.deb", "-out", "dorvak_amd64.deb.sig"});
    // The DER form of an Ed25519 public key ends with the 32 raw key bytes, so right(32) extracts
    // the key verifySignature takes.
    const QByteArray publicKey = run({"pkey", "-in", "key.pem", "-pubout", "-outform", "DER"}).right(32);
    QFile signature(dir.filePath("dorvak_amd64.deb.sig"));
    ASSERT_TRUE(signature.open(QIODevice::ReadOnly));
    EXPECT_TRUE(verifySignature(package, signature.readAll(), publicKey));
}

// The client against a home page of its own.
class UpdateClientTest : public ::testing::Test {
protected:
    // The server, the key and the package are made once and shared by every test. "forged" serves
    // bytes different from the ones its signature covers.
    static void SetUpTestSuite()
    {
        // A server that cannot start fails every test of the suite (an exception
        // here would only skip them).
        try {
            test::coreApplication();
            server = new test::LocalHttpsServer;
            key = new test::TestSigningKey;
            package = QByteArray(200000, 'p'); // several blocks
            server->publish("good", test::versionHistoryPage(), package, key->sign(package));
            server->publish("forged", test::versionHistoryPage(), package + "tampered", key->sign(package));
            server->publish("slow", test::versionHistoryPage(), package, key->sign(package));
        } catch (const std::exception& error) {
            setUpError = error.what();
        }
    }
    // Each test fails here with the saved setup message rather than using a null server.
    void SetUp() override
    {
        if (!setUpError.empty())
            FAIL() << setUpError;
    }
    static void TearDownTestSuite()
    {
        // Both pointers may still be null if setup threw, and deleting null does nothing.
        delete server;
        delete key;
    }

    // done is set by whichever of the three result signals arrives. progressSignals counts
    // progress signals separately.
    struct Outcome {
        bool done = false;
        QString page;
        QString file;
        QString error;
        int progressSignals = 0;
    };
    // The client is the connection context, so the lambdas stop being called once the client is
    // destroyed. Each lambda writes into outcome by reference.
    static void watch(UpdateClient& client, Outcome& outcome)
    {
        QObject::connect(&client, &UpdateClient::changesFetched, &client, [&outcome](const QString& page) {
            outcome.page = page;
            outcome.done = true;
        });
        QObject::connect(&client, &UpdateClient::downloaded, &client, [&outcome](const QString& file) {
            outcome.file = file;
            outcome.done = true;
        });
        QObject::connect(&client, &UpdateClient::failed, &client, [&outcome](const QString& error) {
            outcome.error = error;
            outcome.done = true;
        });
        QObject::connect(&client, &UpdateClient::progress, &client, [&outcome] { ++outcome.progressSignals; });
    }

    static inline std::string setUpError;
    static inline test::LocalHttpsServer* server = nullptr;
    static inline test::TestSigningKey* key = nullptr;
    static inline QByteArray package;
    // A new fixture object per test gives each test its own empty folder, while the static members
    // are shared.
    QTemporaryDir folder;
};

TEST_F(UpdateClientTest, ReadsTheChangesPage)
{
    UpdateClient client(server->source("good", key->publicKey()));
    Outcome outcome;
    watch(client, outcome);
    client.fetchChanges();
    ASSERT_TRUE(test::processEventsUntil([&] { return outcome.done; }));
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.page, QString::fromUtf8(test::versionHistoryPage()));
}

TEST_F(UpdateClientTest, KeepsAPackageWhoseSignatureVerifies)
{
    UpdateClient client(server->source("good", key->publicKey()));
    Outcome outcome;
    watch(client, outcome);
    // The test never creates "data", so the package arriving there shows that the client creates
    // the folder.
    client.downloadPackage(folder.filePath("data"));
    ASSERT_TRUE(test::processEventsUntil([&] { return outcome.done; }));
    ASSERT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.file, QDir(folder.filePath("data")).filePath(packageFileName()));
    QFile file(outcome.file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), package);
    EXPECT_GT(outcome.progressSignals, 0);
    // Only the verified package may remain in the folder: no partial download or signature file.
    EXPECT_EQ(QDir(folder.filePath("data")).entryList(QDir::Files), QStringList{packageFileName()})
        << "nothing but the package is left behind";
}

TEST_F(UpdateClientTest, SavesNothingThatDoesNotVerify)
{
    const test::TestSigningKey stranger;
    struct Case {
        const char* name;
        const char* site;
        QByteArray publicKey;
    };
    const Case cases[] = {
        {"a package changed after signing", "forged", key->publicKey()},
        {"a package signed with another key", "good", stranger.publicKey()},
        {"no package at all", "missing", key->publicKey()},
    };
    // A fresh client and outcome per case. The folder must stay empty after each one, whether the
    // package was tampered with, the key is wrong, or the site is "missing", which was never
    // published.
    for (const Case& c : cases) {
        UpdateClient client(server->source(c.site, c.publicKey));
        Outcome outcome;
        watch(client, outcome);
        client.downloadPackage(folder.path());
        ASSERT_TRUE(test::processEventsUntil([&] { return outcome.done; })) << c.name;
        EXPECT_EQ(outcome.file, "") << c.name;
        EXPECT_NE(outcome.error, "") << c.name;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{}) << c.name;
    }
}

TEST_F(UpdateClientTest, FailsOnABrokenOrSilentServer)
{
    {
        UpdateClient client(server->source("missing", key->publicKey()));
        Outcome outcome;
        watch(client, outcome);
        client.fetchChanges();
        ASSERT_TRUE(test::processEventsUntil([&] { return outcome.done; }));
        // The error names the path it asked for, so a failed fetch says which address failed.
        EXPECT_TRUE(outcome.error.contains("/missing/version-history")) << outcome.error.toStdString();
    }
    {
        // A server that takes the request and never answers: the time-out ends it,
        // and the event loop kept running meanwhile.
        UpdateClient client(server->source("silent", key->publicKey(), 1000));
        Outcome outcome;
        watch(client, outcome);
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, &ticker, [&ticks] { ++ticks; });
        // The 50 ms ticker proves the event loop kept running during the wait. More than 5 ticks
        // means at least about 300 ms of live loop.
        ticker.start(50);
        QElapsedTimer clock;
        clock.start();
        client.fetchChanges();
        EXPECT_TRUE(client.busy());
        ASSERT_TRUE(test::processEventsUntil([&] { return outcome.done; }, 15000));
        EXPECT_TRUE(outcome.error.contains("no answer")) << outcome.error.toStdString();
        // 900 rather than the full 1000 ms allows for timer slack.
        EXPECT_GE(clock.elapsed(), 900);
        EXPECT_GT(ticks, 5);
        EXPECT_FALSE(client.busy());
    }
}

TEST_F(UpdateClientTest, RefusesAddressesThatAreNotHttps)
{
    // An http, ftp or bare path address, or an empty one, is refused.
    for (const char* home : {"http://127.0.0.1:1/", "ftp://example.org/", "/tmp/site", ""}) {
        UpdateSource source = server->source("good", key->publicKey());
        source.homePage = QUrl(QString::fromUtf8(home));
        UpdateClient client(source);
        Outcome outcome;
        watch(client, outcome);
        client.downloadPackage(folder.path());
        // done is checked without running the event loop, so the refusal must happen inside
        // downloadPackage itself.
        EXPECT_TRUE(outcome.done) << home << ": refused before any request";
        EXPECT_TRUE(outcome.error.contains("HTTPS")) << home;
        EXPECT_FALSE(client.busy()) << home;
    }
}

TEST_F(UpdateClientTest, CancelledDownloadSavesNothing)
{
    UpdateClient client(server->source("slow", key->publicKey()));
    Outcome outcome;
    watch(client, outcome);
    client.downloadPackage(folder.path());
    // Waiting for the first progress signal ensures the download is under way when cancel is
    // called.
    ASSERT_TRUE(test::processEventsUntil([&] { return outcome.progressSignals > 0; }));
    client.cancel();
    ASSERT_TRUE(test::processEventsUntil([&] { return outcome.done; }));
    // After cancelling, the client reports the error "cancelled" and leaves no file, whole or
    // partial.
    EXPECT_EQ(outcome.error, "cancelled");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});
}

} // namespace
} // namespace dorvak::update
