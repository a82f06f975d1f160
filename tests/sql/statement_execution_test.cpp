// Running the SQL panel's text: the rewrite of each statement kind, the questions
// a run asks, and real statements over tables in a temporary folder.

#include "sql/statement_execution.h"

#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "engine/sql/connection.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

// Readable failures for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace dorvak::sql {
namespace {

// Converts a std::filesystem path to the QString form the runner and host use.
QString qs(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

/// The main window as a run sees it; records every call.
struct FakeHost : ExecutionHost {
    // Paths listed here decide which closeTable calls succeed and where the runner may look for
    // tables by name.
    QStringList tables;          // files shown in table windows
    QString active;              // the active table window's file
    QString last;                // FLastFileName
    // It is empty by default, and an empty answer makes a missing table stop the run.
    QString locateAnswer;        // what the open dialog returns
    bool overwriteAnswer = true; // the answer to "Overwrite it?"
    // These lists record calls in order, so tests can check which questions were asked and which
    // windows were touched.
    QStringList located, overwriteAsked, closed, reopened, opened, logged;
    int messagesShown = 0;

    QStringList openTables() const override { return tables; }
    QString activeTable() const override { return active; }
    QString lastFileName() const override { return last; }
    void setLastFileName(const QString& file) override { last = file; }
    QString locateTable(const QString& proposed) override
    {
        located.append(proposed);
        return locateAnswer;
    }
    bool confirmOverwrite(const QString& file) override
    {
        overwriteAsked.append(file);
        return overwriteAnswer;
    }
    // Succeeds only for a file shown in a window, compared case-insensitively, and records the
    // name exactly as the runner passed it.
    bool closeTable(const QString& file) override
    {
        for (const QString& table : tables) {
            if (table.compare(file, Qt::CaseInsensitive) == 0) {
                closed.append(file);
                return true;
            }
        }
        return false;
    }
    // The suffix records whether the runner reported the table as changed.
    void reopenTable(const QString& file, bool changed) override
    {
        reopened.append(file + (changed ? " (changed)" : " (as it was)"));
    }
    void openTable(const QString& file) override { opened.append(file); }
    void log(const QString& text) override { logged.append(text); }
    void status(const QString&) override {}
    void showMessages() override { ++messagesShown; }
};

/// data/ holds t (3 records), b (t's fields and one more), x and sub/u; other/
/// holds W.DBF, shown in a table window; app/ is the application data folder.
class StatementExecution : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folders are created first so that makeTable can write tables into them.
        for (const char* folder : {"data/sub", "other", "app"})
            std::filesystem::create_directories(m_dir / folder);
        const std::vector<dbf::FieldSpec> fields = {test::field("ID", 'N', 5), test::field("NAME", 'C', 10)};
        test::makeTable(m_dir / "data/t.dbf", fields,
                        {{test::integer(1), test::text("a")},
                         {test::integer(2), test::text("b")},
                         {test::integer(3), test::text("c")}});
        // b has its fields in another order, plus EXTRA, so APPEND must map fields by name in t's
        // order.
        test::makeTable(m_dir / "data/b.dbf",
                        {test::field("EXTRA", 'C', 5), test::field("NAME", 'C', 10), test::field("ID", 'N', 5)},
                        {{test::text("e"), test::text("from b"), test::integer(9)}});
        test::makeTable(m_dir / "data/x.dbf", fields, {});
        test::makeTable(m_dir / "data/sub/u.dbf", fields, {});
        test::makeTable(m_dir / "other/W.DBF", fields, {});
        // W.DBF is shown in a table window, so a bare "w" can be resolved through the open windows
        // and keeps its on-disk spelling.
        m_host.tables = {folder("other") + "/W.DBF"};
        // The last file used sets the folder where bare table names and new tables are placed,
        // here data/.
        m_host.last = folder("data") + "/t.dbf";
    }

    QString folder(const char* name) const { return qs(m_dir / name); }
    /// $DATA, $OTHER and $APP in `text` as the folders of this test.
    QString expand(QString text) const
    {
        // Expected texts use $DATA, $OTHER and $APP so that cases can be written without knowing
        // the temporary folder.
        return text.replace("$DATA", folder("data")).replace("$OTHER", folder("other")).replace("$APP", folder("app"));
    }
    /// Values of the NAME field of data/t.dbf in record order, trimmed.
    QStringList namesOfT()
    {
        Connection connection(m_dir / "data");
        QStringList names;
        for (const auto& row : connection.query("SELECT name FROM t").rows)
            names.append(QString::fromStdString(row[0].bytes).trimmed());
        return names;
    }
    QStringList logLinesStartingWith(const QString& start) const
    {
        // The prefix is escaped, so characters such as '(' in it match literally.
        return m_host.logged.filter(QRegularExpression("^" + QRegularExpression::escape(start)));
    }

    test::TempDir m_dir;
    FakeHost m_host;
    // Declared after m_dir and m_host, so both are already built when the runner is constructed
    // with them.
    StatementRunner m_runner{m_host, qs(m_dir.path() / "app")};
};

TEST(StatementKind, FirstWordDecides)
{
    EXPECT_EQ(StatementKindOf("SeLeCt * from t"), StatementKind::Select);
    // The kind is read from the first word without regard to case.
    EXPECT_EQ(StatementKindOf("execscript([use t])"), StatementKind::ExecScript);
    EXPECT_EQ(StatementKindOf("append from b"), StatementKind::Append);
    EXPECT_EQ(StatementKindOf("drop table t"), StatementKind::Unknown);
    // A statement of a single word gets no kind and is skipped by a run.
    EXPECT_EQ(StatementKindOf("pack"), std::nullopt) << "a single word is skipped";
}

TEST(NameAfterKeyword, ClausesEndTheNameAndQuotedTextIsMasked)
{
    // The name runs until a clause keyword, so "a b" keeps its inner blank while " where" ends it.
    EXPECT_EQ(NameAfterKeyword("select * from a b where x", " from "), "a b");
    EXPECT_EQ(NameAfterKeyword("select * from t order by 1", " from "), "t");
    // Quoted text is masked before searching, so the "from" inside the string is not taken as the
    // keyword.
    EXPECT_EQ(NameAfterKeyword("select 'a from b' from t", " from "), "t");
    // The optional third argument is an extra terminator; here '(' ends the name.
    EXPECT_EQ(NameAfterKeyword("insert into t(a) values (1)", "insert into ", "("), "t");
    EXPECT_EQ(NameAfterKeyword("select 1", " from "), "");
    // Only the name is replaced; the surrounding double blanks stay as typed.
    EXPECT_EQ(ReplaceNameAfterKeyword("update  t  set a = 1", "update ", {}, "\"f\""), "update  \"f\"  set a = 1");
}

TEST_F(StatementExecution, RewriteOfEachKind)
{
    // APPEND reads into the active table window's file, here t.
    m_host.active = folder("data") + "/t.dbf";
    // APPEND's field list: the fields of b that t has, in t's order.
    ASSERT_EQ(dbf::CommonFields(m_dir / "data/t.dbf", m_dir / "data/b.dbf"), "id,name");
    struct Case {
        const char* what;
        const char* statement;
        const char* rewritten;
        const char* target;
        // When null, the source is not checked for that case.
        const char* source = nullptr; // checked when given
    };
    const Case cases[] = {
        {"a bare name beside the last file; the result goes to Query.dbf", "select * from t",
         R"(select * from "$DATA/t.dbf" into table "$APP/Query.dbf")", "$APP/Query.dbf"},
        {"a name with a folder", "select id from $DATA/sub/u where id > 1",
         R"(select id from "$DATA/sub/u.dbf" where id > 1 into table "$APP/Query.dbf")", "$APP/Query.dbf"},
        {"a join, in capitals", "SELECT t.id FROM t INNER JOIN b ON t.id = b.id ORDER BY 1",
         R"(SELECT t.id FROM "$DATA/t.dbf" INNER JOIN "$DATA/b.dbf" ON t.id = b.id ORDER BY 1 into table "$APP/Query.dbf")",
         "$APP/Query.dbf"},
        {"a subquery's own FROM", "select * from (select id from t) q",
         R"(select * from (select id from "$DATA/t.dbf") q into table "$APP/Query.dbf")", "$APP/Query.dbf"},
        {"a keyword inside a string stays", "select * from t where name = 'x from y'",
         R"(select * from "$DATA/t.dbf" where name = 'x from y' into table "$APP/Query.dbf")", "$APP/Query.dbf"},
        {"a cursor is a table of the application folder", "select * from t into cursor c1",
         R"(select * from "$DATA/t.dbf" into table "$APP/c1.dbf")", "$APP/c1.dbf"},
        {"a new table beside the last file", "select * from t into table newt",
         R"(select * from "$DATA/t.dbf" into table "$DATA/newt.dbf")", "$DATA/newt.dbf"},
        {"INTO DBF onto an existing table (overwrite confirmed)", "select * from t into dbf x",
         R"(select * from "$DATA/t.dbf" into table "$DATA/x.dbf")", "$DATA/x.dbf"},
        {"a table window's folder, spelled as on disk", "update w set name = 'q'",
         R"(update "$OTHER/W.DBF" set name = 'q')", "$OTHER/W.DBF", "$OTHER/W.DBF"},
        {"a quoted name with another extension", R"(update "T.DBF" set id = 1)", R"(update "$DATA/t.dbf" set id = 1)",
         "$DATA/t.dbf"},
        {"delete", "delete from t where id = 1", R"(delete from "$DATA/t.dbf" where id = 1)", "$DATA/t.dbf"},
        {"insert with values", "insert into t (id) values (4)", R"(insert into "$DATA/t.dbf" (id) values (4))",
         "$DATA/t.dbf", "$DATA/t.dbf"},
        {"insert from a select reads its source", "insert into t select * from b",
         R"(insert into "$DATA/t.dbf" select * from b)", "$DATA/t.dbf", "$DATA/b.dbf"},
        {"alter", "alter table t add column c c(5)", R"(alter table "$DATA/t.dbf" add column c c(5))", "$DATA/t.dbf"},
        {"create, not looked for", "create table n (id i)", R"(create table "$DATA/n.dbf" (id i))", "$DATA/n.dbf"},
        {"pack", "pack t", R"(pack "$DATA/t.dbf")", "$DATA/t.dbf"},
        {"append takes the common fields in the active table's order", "append from b",
         R"(INSERT INTO "$DATA/t.dbf" (id,name) SELECT id,name FROM "$DATA/b.dbf")", "$DATA/t.dbf", "$DATA/b.dbf"},
        {"execscript rewrites inside its script text", "execscript([select * from b where id > 1 into table out])",
         R"(execscript([select * from "$DATA/b.dbf" where id > 1 into table "$DATA/out.dbf"]))", "$DATA/out.dbf",
         "$DATA/b.dbf"},
        {"anything else runs as typed", "drop table t", "drop table t", ""},
    };
    for (const Case& c : cases) {
        // beginRun resets the run state before each prepare, as a run would between texts.
        m_runner.beginRun();
        const QString statement = expand(c.statement);
        // Every case has more than one word, so StatementKindOf always has a value here.
        const auto prepared = m_runner.prepare(statement, StatementKindOf(statement).value());
        ASSERT_TRUE(prepared) << c.what;
        EXPECT_EQ(prepared->text, expand(c.rewritten)) << c.what;
        EXPECT_EQ(prepared->target, expand(c.target)) << c.what;
        if (c.source) {
            EXPECT_EQ(prepared->source, expand(c.source)) << c.what;
        }
    }
    // Every name resolved, so the host was never asked to locate a file.
    EXPECT_EQ(m_host.located, QStringList()) << "every table was found";
    // Only the INTO DBF case hit an existing table, so exactly one overwrite question was asked.
    EXPECT_EQ(m_host.overwriteAsked, QStringList({expand("$DATA/x.dbf")}));
    EXPECT_EQ(m_runner.errorContext(), QString());
}

TEST_F(StatementExecution, MissingTableIsLocatedByTheUserOrStopsTheRun)
{
    // Statements are separated by blank lines in CRLF text; the locate answer is empty, so the run
    // stops at the first statement.
    EXPECT_FALSE(m_runner.run("select * from nothere\r\n\r\nupdate t set name = 'z'"));
    // The proposed name is the bare name with .dbf beside the last file used.
    EXPECT_EQ(m_host.located, QStringList({expand("$DATA/nothere.dbf")}));
    EXPECT_EQ(namesOfT(), QStringList({"a", "b", "c"})) << "the second statement must not run";

    // A chosen file without extension gets ".dbf" and becomes the last file used.
    m_host.locateAnswer = expand("$DATA/sub/u");
    m_runner.beginRun();
    const auto prepared = m_runner.prepare("update gone set id = 1", StatementKind::Update);
    ASSERT_TRUE(prepared);
    EXPECT_EQ(prepared->text, expand(R"(update "$DATA/sub/u.dbf" set id = 1)"));
    EXPECT_EQ(m_host.last, expand("$DATA/sub/u.dbf"));
}

TEST_F(StatementExecution, SelectWritesQueryDbfAndReportsItsCount)
{
    ASSERT_TRUE(m_runner.run("select * from t where id > 1"));
    const QString query = expand("$APP/Query.dbf");
    // Two of t's three records have id > 1.
    EXPECT_EQ(dbf::Table::open(query.toStdString())->recordCount(), 2u);
    ASSERT_EQ(logLinesStartingWith("Selected").size(), 1);
    // The log line gives whole seconds, then milliseconds in parentheses; only the fixed parts are
    // checked, since timing varies.
    EXPECT_TRUE(m_host.logged.last().startsWith("Selected 2 record(s) in 0 second(s) ("))
        << m_host.logged.last().toStdString();
    EXPECT_TRUE(m_host.logged.last().endsWith(" ms)"));
    EXPECT_EQ(m_host.opened, QStringList({query}));

    // Again, with Query.dbf in a window: replaced without asking, the window closed and reopened.
    m_host.tables.append(query);
    // Query.dbf is now shown in a window, so the second run must close it before writing and
    // reopen it as changed.
    ASSERT_TRUE(m_runner.run("select * from t"));
    // Query.dbf is replaced without asking, unlike a named INTO TABLE target.
    EXPECT_EQ(m_host.overwriteAsked, QStringList());
    EXPECT_EQ(m_host.closed, QStringList({query}));
    EXPECT_EQ(m_host.reopened, QStringList({query + " (changed)"}));
    EXPECT_EQ(dbf::Table::open(query.toStdString())->recordCount(), 3u);
}

TEST_F(StatementExecution, ATableIsReadInItsOwnCodePageAndTheResultKeepsIt)
{
    // The final argument gives the table code page 1251, so the result table must report the same
    // code page.
    test::makeTable(m_dir / "data/ru.dbf", {test::field("NAME", 'C', 10)}, {{test::text("Привет")}}, {}, 1251);
    ASSERT_TRUE(m_runner.run("select * from ru"));
    const auto result = dbf::Table::open(expand("$APP/Query.dbf").toStdString());
    EXPECT_EQ(result->codePage(), 1251);
    dbf::Value name;
    result->read(1, 0, name);
    // The read value keeps the blank padding of the ten-character field.
    EXPECT_EQ(name.bytes, "Привет    ");
}

TEST_F(StatementExecution, CommentsQuotesAndUpdateCount)
{
    // "--" inside a string is text; a comment line and a block comment are not.
    ASSERT_TRUE(m_runner.run("-- rename two\r\nupdate t set name = 'a--b' where id > 1\r\n\r\n"
                             "/* check */ select * from t where name = 'a--b' into cursor c"));
    // Records 2 and 3 match id > 1, so two names change.
    EXPECT_EQ(namesOfT(), QStringList({"a", "a--b", "a--b"}));
    ASSERT_EQ(logLinesStartingWith("Updated 2 record(s) in 0 second(s)").size(), 1)
        << m_host.logged.join("|").toStdString();
    ASSERT_EQ(logLinesStartingWith("Selected 2 record(s)").size(), 1);
    // The updated table t is opened after its statement, then cursor c, which lands in the
    // application folder as c.dbf.
    EXPECT_EQ(m_host.opened, QStringList({expand("$DATA/t.dbf"), expand("$APP/c.dbf")}));
}

TEST_F(StatementExecution, FirstFailureStopsTheRun)
{
    const QString t = expand("$DATA/t.dbf");
    // t is shown in a window, so the failing update closes it first and must bring it back.
    m_host.tables.append(t);
    EXPECT_FALSE(m_runner.run("update t set nosuch = 1\r\n\r\nupdate t set name = 'z'"));
    // The failure gives one "-> " line, with no success line for the second statement, which never
    // runs.
    ASSERT_EQ(m_host.logged.size(), 1);
    EXPECT_TRUE(m_host.logged[0].startsWith("-> ")) << m_host.logged[0].toStdString();
    // A failure brings the messages tab to the front once.
    EXPECT_EQ(m_host.messagesShown, 1);
    EXPECT_EQ(m_host.reopened, QStringList({t + " (as it was)"})) << "the closed window comes back";
    EXPECT_EQ(namesOfT(), QStringList({"a", "b", "c"}));

    // An empty table name: the engine's message comes with the reason.
    m_host.logged.clear();
    EXPECT_FALSE(m_runner.run("delete from  where id = 1"));
    ASSERT_EQ(m_host.logged.size(), 1);
    // The engine's message is followed by CRLF and the parenthesized reason.
    EXPECT_TRUE(m_host.logged[0].endsWith("\r\n(SQL: Empty table name in the query text)"))
        << m_host.logged[0].toStdString();
}

TEST_F(StatementExecution, EachKindRunsAndReports)
{
    m_host.active = expand("$DATA/t.dbf");
    // The lone "pack" is skipped and logs nothing, so nine lines follow from ten statements.
    const QString script = "pack\r\n\r\n" // a single word: skipped
                           "update t set name = 'z' where id = 1\r\n\r\n"
                           "delete from t where id = 2\r\n\r\n"
                           "insert into t (id, name) values (7, 'n')\r\n\r\n"
                           "append from b\r\n\r\n"
                           "pack t\r\n\r\n"
                           "select t.name, b.extra from t inner join b on t.id = b.id\r\n\r\n"
                           "create table n (id i)\r\n\r\n"
                           "alter table n add column c c(5)\r\n\r\n"
                           "execscript([select * from t into table out])";
    // Each statement logs one line in order, and the log is joined into the failure message to aid
    // diagnosis.
    ASSERT_TRUE(m_runner.run(script)) << m_host.logged.join("|").toStdString();
    const char* const expected[] = {
        "Updated 1 record(s) in 0 second(s) (",
        "Deleted 1 record(s) in 0 second(s) (",
        "Added 1 record(s) in 0 second(s) (",
        "Added 1 record(s) in 0 second(s) (",
        "The table was packed in 0 second(s) (",
        "Selected 1 record(s) in 0 second(s) (",
        "The table was created",
        "Altered ",
        "Script executed in 0 second(s) (",
    };
    ASSERT_EQ(m_host.logged.size(), std::size(expected)) << m_host.logged.join("|").toStdString();
    for (size_t idx = 0; idx < std::size(expected); ++idx)
        EXPECT_TRUE(m_host.logged[idx].startsWith(expected[idx])) << m_host.logged[idx].toStdString();
    // Starting from a,b,c: update gives z,b,c, delete gives z,c, insert adds n, append adds "from
    // b" with id 9, and pack changes nothing visible.
    EXPECT_EQ(namesOfT(), QStringList({"z", "c", "n", "from b"}));
    // The script's select copies all four remaining records of t into data/out.dbf.
    EXPECT_EQ(dbf::Table::open(m_dir / "data/out.dbf")->recordCount(), 4u);
}

TEST_F(StatementExecution, DeclinedOverwriteRunsNothingFurther)
{
    // The host answers No, so the INTO TABLE x statement is abandoned before any write.
    m_host.overwriteAnswer = false;
    const std::string before = test::readFile(m_dir / "data/x.dbf");
    EXPECT_FALSE(m_runner.run("select * from t into table x\r\n\r\nupdate t set name = 'z'"));
    EXPECT_EQ(m_host.overwriteAsked, QStringList({expand("$DATA/x.dbf")}));
    EXPECT_EQ(test::readFile(m_dir / "data/x.dbf"), before);
    EXPECT_EQ(namesOfT(), QStringList({"a", "b", "c"}));
    // The run still fails, but no log line is written, and the second statement does not run.
    EXPECT_EQ(m_host.logged, QStringList()) << "the user's own No needs no message";
}

TEST_F(StatementExecution, FileNameThatWouldEndTheQuoteIsRefused)
{
    // The folder name contains a double quote, which would end the quoted file name in the
    // rewritten text.
    const std::filesystem::path odd = m_dir / "we\"ird";
    std::filesystem::create_directories(odd);
    test::makeTable(odd / "t.dbf", {test::field("NAME", 'C', 10)}, {{test::text("a")}});
    m_host.last = qs(odd / "t.dbf");
    EXPECT_FALSE(m_runner.run("update t set name = 'z'"));
    ASSERT_EQ(m_host.logged.size(), 1);
    EXPECT_TRUE(m_host.logged[0].startsWith("-> cannot put the file name")) << m_host.logged[0].toStdString();
    // The refusal comes before execution, so no table window was closed.
    EXPECT_EQ(m_host.closed, QStringList()) << "nothing ran";
}

} // namespace
} // namespace dorvak::sql
