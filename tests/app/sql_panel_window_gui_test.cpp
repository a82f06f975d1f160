// The SQL panel inside the main window: statements typed and run with F5 open
// their results and refresh the windows of the tables they change; F5 without
// the panel reopens the active table; the tabs come back after a restart; a
// long statement can be stopped while the window stays responsive.

#include "app/main_window.h"

#include "app/qv_system.h"
#include "engine/dbf/table.h"
#include "sql/sql_panel.h"
#include "tablewin/table_window.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace dorvak::app {
namespace {

using namespace dorvak::test;
using dbf::Value;
using tablewin::TfrmTableForm;

// Converts a filesystem path to the QString that the window's methods take, going through the
// path's narrow string form.
QString q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Each test gets a fresh temporary folder in dir, and the window's settings file lives there, so a
// window made later in the same test reads what an earlier one saved.
class SqlPanelWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<TfrmDorvak> makeWindow()
    {
        // The window owns its Settings, and they point at Dorvak.conf in the temporary folder,
        // which keeps each test apart from the others and from the user's own settings.
        auto window = std::make_unique<TfrmDorvak>(std::make_unique<Settings>(q(dir / "Dorvak.conf")));
        window->show();
        return window;
    }

    // Builds a three-record table with NAME C(10) and QTY N(5): Tom 1, Ann 2, Bob 3. The file name
    // defaults to t.dbf, which is also the table name the statements use.
    std::filesystem::path people(const std::string& name = "t.dbf")
    {
        return makeTable(dir / name, {field("NAME", 'C', 10), field("QTY", 'N', 5)},
                         {{text("Tom"), integer(1)}, {text("Ann"), integer(2)}, {text("Bob"), integer(3)}});
    }

    // Replaces whatever the active tab's editor holds; nothing runs until acExecuteSQL is
    // triggered.
    static void type(TfrmDorvak& window, const QString& text)
    {
        window.sqlPanel()->activeEditor()->setPlainText(text);
    }

    // The panel's messages log as plain text, where each statement's count or error is reported.
    static QString log(TfrmDorvak& window) { return window.sqlPanel()->messagesLog()->toPlainText(); }

    TempDir dir;
};

// With qty >= 2 only Ann 2 and Bob 3 match, so the result holds 2 records. The folder check
// appends a slash because GetApplDataFolder's value is compared with one at its end.
TEST_F(SqlPanelWindowTest, ASelectBesideTheLastTableOpensQueryDbfAndReportsItsCount)
{
    auto window = makeWindow();
    ASSERT_TRUE(window->CreateTableForm(q(people())));
    type(*window, "select * from t where qty >= 2");
    window->action("acExecuteSQL")->trigger();
    TfrmTableForm* result = window->activeTableForm();
    ASSERT_TRUE(result);
    EXPECT_EQ(QFileInfo(result->FFileName()).fileName(), "Query.dbf");
    EXPECT_EQ(QFileInfo(result->FFileName()).absolutePath() + u'/', GetApplDataFolder());
    EXPECT_EQ(result->model()->recordCount(), 2);
    EXPECT_TRUE(log(*window).contains("Selected 2 record(s) in 0 second(s)")) << log(*window).toStdString();
}

TEST_F(SqlPanelWindowTest, AnUpdateOfAnOpenTableRefreshesItsWindowAndAFailureStopsTheRun)
{
    auto window = makeWindow();
    const auto file = people();
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    TfrmTableForm* form = window->activeTableForm();
    // Blank lines separate four statements. The first sets Ann's QTY to 9, the second deletes that
    // same record 2, and the third names an unknown field and fails, so the fourth, which would
    // zero every QTY, must not run.
    type(*window, "update t set qty = 9 where name = 'Ann'\n\n"
                  "delete from t where qty = 9\n\n"
                  "update t set nosuchfield = 1\n\n"
                  "update t set qty = 0");
    window->action("acExecuteSQL")->trigger();
    // An update opens no result window: the table's own window stays active and is refreshed in
    // place.
    EXPECT_EQ(window->activeTableForm(), form);
    // Rows and columns count from zero here, so row 1, column 1 is Ann's QTY.
    EXPECT_EQ(form->cellText(1, 1), "9");
    EXPECT_TRUE(form->FDeletedRecords().contains(2)) << "the deleted list is read again";
    EXPECT_EQ(form->cellText(0, 1), "1") << "the statement after the failure did not run";
    EXPECT_TRUE(log(*window).contains("Updated 1 record(s)"));
    EXPECT_TRUE(log(*window).contains("Deleted 1 record(s)"));
}

TEST_F(SqlPanelWindowTest, F5WithThePanelHiddenReopensTheActiveTable)
{
    auto window = makeWindow();
    const auto file = people();
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    {
        // The record is marked deleted through a separate writable handle, behind the window's
        // back. The scope ends the handle before F5, so the change is in the file when the window
        // reopens it.
        auto table = dbf::Table::open(file, {.writable = true});
        table->setDeleted(3, true);
    }
    // With the panel hidden, acExecuteSQL reopens the active table instead of running a statement,
    // and the panel's action stays unchecked.
    window->setSqlPanelShown(false);
    window->action("acExecuteSQL")->trigger();
    EXPECT_TRUE(window->activeTableForm()->FDeletedRecords().contains(3));
    EXPECT_FALSE(window->action("acSQLPanel")->isChecked());
}

TEST_F(SqlPanelWindowTest, TheTabsComeBackAfterARestart)
{
    {
        // The first window types into its first tab, adds a second tab and types there. Closing it
        // leaves both tabs in the settings file in dir.
        auto window = makeWindow();
        type(*window, "select * from first");
        window->sqlPanel()->NewSQLTab();
        type(*window, "select * from second");
        window->close();
    }
    auto window = makeWindow();
    // The second window reads the same settings file, so both tabs return and the second, last
    // active, tab is active again.
    ASSERT_EQ(window->sqlPanel()->sqlTabCount(), 2);
    EXPECT_EQ(window->sqlPanel()->activeEditor()->toPlainText().trimmed(), "select * from second");
}

TEST_F(SqlPanelWindowTest, ALongStatementCanBeStoppedAndTheWindowStaysResponsive)
{
    auto window = makeWindow();
    // 2000 single-field records, with N running from 0 to 1999.
    std::vector<std::vector<Value>> rows;
    for (int i = 0; i < 2000; ++i)
        rows.push_back({integer(i)});
    const auto file = makeTable(dir / "big.dbf", {field("N", 'N', 6)}, rows);
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    // Eight billion combinations: this only ends when it is stopped.
    type(*window, "select count(*) from big as a join big as b on b.n >= 0 join big as c on c.n >= 0");
    // This is set only inside a timer callback, which can fire only if the window handles events
    // while the statement runs.
    bool wasResponsive = false;
    // 300 ms after the start, the callback records whether a statement is running and then clicks
    // the stop button; trigger() below returns only after the run has ended.
    QTimer::singleShot(300, window.get(), [&] {
        wasResponsive = window->isSqlRunning();
        window->findChild<QPushButton*>("btStopSQL")->click();
    });
    QElapsedTimer timer;
    timer.start();
    window->action("acExecuteSQL")->trigger();
    EXPECT_TRUE(wasResponsive) << "the window handled events while the statement ran";
    // Stopping has to end the run within 20 s, which the full three-way join would not.
    EXPECT_LT(timer.elapsed(), 20000);
    EXPECT_FALSE(window->isSqlRunning());
    // A stopped statement's log line contains "->".
    EXPECT_TRUE(log(*window).contains("->")) << "the stopped statement is reported as not done";
}

} // namespace
} // namespace dorvak::app
