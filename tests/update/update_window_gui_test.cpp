// update_window_gui_test.cpp: TfrmUpdate against a local HTTPS home page: the
// check, Update with a good and a forged package, Cancel during a download, and
// a server that never answers while the window stays usable.
#include "update/update_test_support.h"
#include "update/update_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace dorvak::update {
namespace {

// Polls `done` every 20 ms through QTest::qWait, which keeps processing events so network replies
// and window signals can arrive meanwhile. It stops at the deadline and returns `done()` once
// more, so a condition met on the last wait still counts as success.
bool waitFor(const std::function<bool()>& done, int milliseconds = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds)
        QTest::qWait(20);
    return done();
}

// One server, key and package are shared by the whole suite, while each test gets its own
// temporary data folder and fresh recording fields.
class UpdateWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A server that cannot start fails every test of the suite (an exception
        // here would only skip them).
        try {
            // Created once per suite because starting the server runs openssl and python3; the raw
            // pointers are freed in TearDownTestSuite.
            server = new test::LocalHttpsServer;
            key = new test::TestSigningKey;
            package = QByteArray(300000, 'd');
            // Each site gets the 300000-byte package. "forged" serves one extra byte but the
            // signature of the unchanged package, so verification must reject it.
            server->publish("good", test::versionHistoryPage(), package, key->sign(package));
            server->publish("forged", test::versionHistoryPage(), package + "x", key->sign(package));
            server->publish("slow", test::versionHistoryPage(), package, key->sign(package));
            // "broken" has a page with no version heading and no downloads.
            server->put("broken", "version-history", "<html><body>Service unavailable</body></html>");
        } catch (const std::exception& error) {
            setUpError = error.what();
        }
    }
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test dereferences a
        // null server.
        if (!setUpError.empty())
            FAIL() << setUpError;
    }
    static void TearDownTestSuite()
    {
        // Deleting the server closes python's input and waits up to 3 s before killing it.
        // Deleting null is harmless if setup threw early.
        delete server;
        delete key;
    }

    /// A window for the site, running version 3.15 build 1200, whose installer only records its package.
    std::unique_ptr<TfrmUpdate> window(const QString& site, int timeoutMs = 5000)
    {
        // Running version 3.15.1200 is below the published 3.16 build 1250, so the check should
        // report an update. Downloads go to `data`.
        auto w = std::make_unique<TfrmUpdate>(server->source(site, key->publicKey(), timeoutMs),
                                              QStringLiteral("3.15.1200"), data.path());
        // Both hooks return true so the flow continues through install to exitRequested.
        w->confirmInstall = [this](const QString& file) {
            confirmed = file;
            return true;
        };
        w->installPackage = [this](const QString& file) {
            installed = file;
            return true;
        };
        // The window is the connection context, so the lambda goes with the window. `finished` is
        // set last, after `result` and `error` are stored.
        QObject::connect(w.get(), &TfrmUpdate::checkFinished, w.get(),
                         [this](TfrmUpdate::CheckResult r, const QString& e) {
                             result = r;
                             error = e;
                             finished = true;
                         });
        QObject::connect(w.get(), &TfrmUpdate::exitRequested, w.get(), [this] { exitRequested = true; });
        return w;
    }
    void check(TfrmUpdate& w)
    {
        // Reset first so a signal from an earlier check is not taken for this one.
        finished = false;
        w.NeedToUpdate();
        ASSERT_TRUE(waitFor([this] { return finished; }, 15000));
    }

    static inline std::string setUpError;
    static inline test::LocalHttpsServer* server = nullptr;
    static inline test::TestSigningKey* key = nullptr;
    static inline QByteArray package;
    QTemporaryDir data;
    bool finished = false;
    // Starts at Failed so a test that never gets checkFinished cannot see UpdateAvailable.
    TfrmUpdate::CheckResult result = TfrmUpdate::CheckResult::Failed;
    QString error;
    QString confirmed;
    QString installed;
    bool exitRequested = false;
};

TEST_F(UpdateWindowTest, OffersTheNewVersionAndInstallsTheVerifiedPackage)
{
    auto w = window("good");
    check(*w);
    ASSERT_EQ(result, TfrmUpdate::CheckResult::UpdateAvailable) << error.toStdString();
    EXPECT_TRUE(w->findChild<QLabel*>("lbVer")->text().contains("3.15.1200"));
    const QString changes = w->findChild<QPlainTextEdit*>("memChanges")->toPlainText();
    EXPECT_TRUE(changes.startsWith("Dorvak Professional v3.16 build 1250 (12 December 2026)\n"))
        << changes.toStdString();
    // The page text "Charts &amp; &QUOT;print&quot; preview" must come out as a bullet with the
    // entities decoded to `&` and `"`, whatever their case.
    EXPECT_TRUE(changes.contains(QStringLiteral("\u2022 Charts & \"print\" preview")));

    w->show();
    auto* update = w->findChild<QPushButton*>("btUpdate");
    ASSERT_TRUE(update->isEnabled());
    QTest::mouseClick(update, Qt::LeftButton);
    // Update is disabled right after the click, before the download ends.
    EXPECT_FALSE(update->isEnabled());
    ASSERT_TRUE(waitFor([this] { return exitRequested; }));
    // The package is saved in the data folder under packageFileName(), and both hooks receive that
    // same path.
    const QString expected = QDir(data.path()).filePath(packageFileName());
    EXPECT_EQ(confirmed, expected);
    EXPECT_EQ(installed, expected);
    EXPECT_TRUE(w->FDownloaded());
    EXPECT_FALSE(w->isVisible());
    QFile file(expected);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), package);
}

TEST_F(UpdateWindowTest, AForgedPackageIsNeitherKeptNorInstalled)
{
    auto w = window("forged");
    check(*w);
    ASSERT_EQ(result, TfrmUpdate::CheckResult::UpdateAvailable);
    w->show();
    QTest::mouseClick(w->findChild<QPushButton*>("btUpdate"), Qt::LeftButton);
    auto* message = w->findChild<QLabel*>("lbError");
    // The failure shows through lbError, not through checkFinished.
    ASSERT_TRUE(waitFor([message] { return message->isVisible(); }));
    EXPECT_TRUE(message->text().contains("signature")) << message->text().toStdString();
    EXPECT_EQ(confirmed, "");
    EXPECT_EQ(installed, "");
    EXPECT_FALSE(w->FDownloaded());
    EXPECT_FALSE(w->findChild<QPushButton*>("btUpdate")->isEnabled()) << "until the window is shown again";
    // The rejected download leaves no file behind in the data folder.
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(UpdateWindowTest, NoUpdateOnThePublishedVersionOrABrokenPage)
{
    // "broken" has no version entry, and "good" offers 3.16.1250, equal to the running version.
    // Both must report UpToDate with an empty changes box.
    for (const char* site : {"broken", "good"}) {
        auto w = std::make_unique<TfrmUpdate>(server->source(site, key->publicKey()), QStringLiteral("3.16.1250"),
                                              data.path());
        finished = false;
        QObject::connect(w.get(), &TfrmUpdate::checkFinished, w.get(),
                         [this](TfrmUpdate::CheckResult r) { result = r, finished = true; });
        w->NeedToUpdate();
        ASSERT_TRUE(waitFor([this] { return finished; })) << site;
        EXPECT_EQ(result, TfrmUpdate::CheckResult::UpToDate) << site;
        EXPECT_EQ(w->findChild<QPlainTextEdit*>("memChanges")->toPlainText(), "") << site;
    }
}

TEST_F(UpdateWindowTest, CancelDuringTheDownloadSavesNothing)
{
    auto w = window("slow");
    check(*w);
    ASSERT_EQ(result, TfrmUpdate::CheckResult::UpdateAvailable);
    w->show();
    QTest::mouseClick(w->findChild<QPushButton*>("btUpdate"), Qt::LeftButton);
    auto* bar = w->findChild<QProgressBar*>("PB");
    EXPECT_TRUE(bar->isVisible());
    // Waits until some bytes have arrived, so Cancel lands mid-download rather than before it
    // starts.
    ASSERT_TRUE(waitFor([bar] { return bar->value() > 0; }));
    QTest::mouseClick(w->findChild<QPushButton*>("btCancel"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    // Gives a late reply 300 ms to surface before checking that nothing was installed or saved.
    QTest::qWait(300);
    EXPECT_EQ(installed, "");
    EXPECT_FALSE(w->FDownloaded());
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(UpdateWindowTest, ASilentServerTimesOutWhileTheWindowKeepsWorking)
{
    // "silent" never answers, so the 1500 ms timeout must end the check.
    auto w = window("silent", 1500);
    w->show();
    finished = false;
    w->NeedToUpdate();
    // NeedToUpdate returns while the request is still pending rather than blocking.
    EXPECT_TRUE(w->checking());
    // The window answers input while the request waits.
    auto* changes = w->findChild<QPlainTextEdit*>("memChanges");
    QTest::qWait(200);
    EXPECT_FALSE(finished);
    // Made editable only so keys can be sent; seeing the typed text proves input is handled during
    // the request.
    changes->setReadOnly(false);
    QTest::keyClicks(changes, "typed meanwhile");
    EXPECT_EQ(changes->toPlainText(), "typed meanwhile");
    // 15 s is far above the 1500 ms timeout, so only a hang would fail here.
    ASSERT_TRUE(waitFor([this] { return finished; }, 15000));
    EXPECT_EQ(result, TfrmUpdate::CheckResult::Failed);
    EXPECT_TRUE(error.contains("no answer")) << error.toStdString();
    EXPECT_FALSE(w->checking());
}

} // namespace
} // namespace dorvak::update
