// The batch command line, driven as a user drives it: the real program started
// with a temporary home, no display and stdin closed; files, log lines and exit
// codes checked afterwards.

#include "app/hand_off.h"

#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "engine/ops/index_commands.h"

#include "engine/dbf/hand_made_tables.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

namespace dorvak::app {
namespace {

using namespace dorvak::test;
using dbf::Value;

// Like the DBMS test's Outcome, plus stdout, for --help and --info output.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class Batch : public ::testing::Test {
protected:
    Batch()
    {
        std::filesystem::create_directories(home / "data");
        std::filesystem::create_directories(home / "config");
    }

    /// Runs dorvak with `arguments` in the work folder; stdin reads `input`
    /// (nothing by default).
    Outcome dorvak(const QStringList& arguments, const QString& input = QProcess::nullDevice())
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(home.path().string()));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((home / "data").string()));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((home / "config").string()));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(home.path().string()));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QString::fromStdString(work.path().string()));
        // `input` is a path. The null device gives an empty stdin, and a pseudo-terminal's path
        // makes stdin a terminal.
        process.setStandardInputFile(input);
        // The modifier runs only in the child, between fork and exec. SIGXFSZ is ignored first: by
        // default it would kill the child at the limit instead of letting the write fail.
        if (fileSizeLimit > 0) {
            // A file system that fills up: writes past the limit fail with EFBIG.
            process.setChildProcessModifier([limit = fileSizeLimit] {
                ::signal(SIGXFSZ, SIG_IGN);
                // Soft and hard limits are equal, so the child cannot raise its own limit.
                const rlimit size{limit, limit};
                ::setrlimit(RLIMIT_FSIZE, &size);
            });
        }
        process.start(QStringLiteral(DORVAK_BINARY), arguments);
        Outcome run;
        if (!process.waitForFinished(60000))
            return run;
        run.exitCode = process.exitCode();
        run.out = process.readAllStandardOutput().toStdString();
        run.err = process.readAllStandardError().toStdString();
        return run;
    }

    std::filesystem::path table(const std::string& name, int codePage = 1252)
    {
        // The same three records as in the DBMS test, with Bob deleted, marked with the requested
        // code page.
        return makeTable(work / name, {field("NAME", 'C', 10), field("QTY", 'N', 5)},
                         {{text("Anna"), integer(1)}, {text("Bob"), integer(2)}, {text("Cid"), integer(3)}}, {2},
                         codePage);
    }

    TempDir home;
    TempDir work;
    rlim_t fileSizeLimit = 0; // bytes a file of dorvak's may reach; 0: no limit
};

TEST_F(Batch, ErrorsGoToStderrOrToTheLogFile)
{
    // Without silent mode: stderr. "Press Enter" is asked, and waited for, only
    // when stdin is a terminal (issue 15: it was printed to scripts and pipes too).
    Outcome run = dorvak({"-e", "missing.dbf", "out.csv"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Error: File \"missing.dbf\" does not exist\n");
    {
        // O_NOCTTY keeps the new terminal from becoming the test's controlling terminal.
        const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(terminal, 0);
        // grantpt and unlockpt must succeed before the slave side named by ptsname can be opened
        // as the child's stdin.
        ASSERT_EQ(::grantpt(terminal), 0);
        ASSERT_EQ(::unlockpt(terminal), 0);
        const QString device = QString::fromLocal8Bit(::ptsname(terminal));
        ASSERT_EQ(::write(terminal, "\n", 1), 1); // Enter, waiting in the terminal's input
        // The queued newline answers the prompt, so the child does not wait forever.
        run = dorvak({"-e", "missing.dbf", "out.csv"}, device);
        ::close(terminal);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "Error: File \"missing.dbf\" does not exist\nPress Enter to continue\n");
    }

    const auto log = work / "batch.log";
    // The log path is relative and lands in the work folder, the child's working directory.
    EXPECT_EQ(dorvak({"-silent", "batch.log"}).exitCode, 0);
    run = dorvak({"-e", "missing.dbf", "out.csv"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "");
    const std::string lines = readFile(log);
    EXPECT_EQ(lines.front(), '[');
    // The log repeats the command line and then the error, with CRLF line ends.
    EXPECT_NE(lines.find("\" -e missing.dbf out.csv        \r\nError: File \"missing.dbf\" does not exist\r\n"),
              std::string::npos)
        << lines;

    // "-silent" alone turns it off again.
    EXPECT_EQ(dorvak({"-silent"}).exitCode, 0);
    run = dorvak({"-cp", "missing.dbf", "1252"});
    EXPECT_EQ(run.exitCode, 1);
    // With the log off, errors reach stderr again.
    EXPECT_NE(run.err.find("does not exist"), std::string::npos);
}

TEST_F(Batch, ExportsByExtension)
{
    table("t.dbf");
    EXPECT_EQ(dorvak({"-e", "t.dbf", "a.csv"}).exitCode, 0);
    // By default: comma-separated, no header row, CRLF line ends, and deleted Bob included.
    EXPECT_EQ(readFile(work / "a.csv"), "Anna,1\r\nBob,2\r\nCid,3\r\n");
    EXPECT_EQ(dorvak({"-e", "t.dbf", "b.csv", ";", "-utf8", "-frfn", "-od"}).exitCode, 0);
    // With -utf8 the file starts with a byte order mark, -frfn adds the field-name row, and -od
    // drops Bob.
    EXPECT_EQ(readFile(work / "b.csv"), "\xEF\xBB\xBFNAME;QTY\r\nAnna;1\r\nCid;3\r\n");
    // An extension no exporter knows writes nothing and is no error.
    EXPECT_EQ(dorvak({"-e", "t.dbf", "c.txt"}).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(work / "c.txt"));
    // The extension is compared without case and the name kept as typed.
    EXPECT_EQ(dorvak({"-e", "t.dbf", "f.CSV"}).exitCode, 0);
    EXPECT_EQ(readFile(work / "f.CSV"), "Anna,1\r\nBob,2\r\nCid,3\r\n");
    EXPECT_FALSE(std::filesystem::exists(work / "f.csv"));
    // The third argument is the sheet name, even when it reads like a flag.
    EXPECT_EQ(dorvak({"-e", "t.dbf", "d.xlsx", "-od"}).exitCode, 0);
    const std::string workbook = readFile(work / "d.xlsx");
    // An .xlsx workbook is a zip archive, so it begins with the zip signature "PK".
    EXPECT_EQ(workbook.substr(0, 2), "PK");
    for (const char* name : {"e.html", "e.xml", "e.xls"}) {
        EXPECT_EQ(dorvak({"-e", "t.dbf", name}).exitCode, 0) << name;
        EXPECT_TRUE(std::filesystem::exists(work / name)) << name;
    }
    // Same source and destination, or a missing one: incorrect parameters.
    for (const QStringList& arguments : {QStringList{"-e", "t.dbf", "T.DBF"}, QStringList{"-e", "t.dbf"}}) {
        const Outcome run = dorvak(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("Incorrect or missing parameter(s)"), std::string::npos);
    }
}

TEST_F(Batch, AnExportThatCannotBeWrittenFailsAndLeavesTheOldFile)
{
    // Letters at random: every format's output, zipped or not, passes the limit.
    std::mt19937 random(15);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::vector<std::vector<Value>> rows;
    // 8,000 names of 40 letters are 320,000 bytes, five times the 64 KiB limit. Random letters
    // also keep the zipped formats from compressing below it. The fixed seed makes every run the
    // same.
    for (int idx = 0; idx < 8000; ++idx) {
        std::string name(40, ' ');
        for (char& c : name)
            c = static_cast<char>(letter(random));
        rows.push_back({text(name), integer(idx)});
    }
    makeTable(work / "big.dbf", {field("NAME", 'C', 40), field("QTY", 'N', 5)}, rows);
    fileSizeLimit = 64 * 1024;
    for (const char* name : {"o.csv", "o.html", "o.xml", "o.xlsx", "o.xls"}) {
        // Each output first holds "old". The file must still hold it after the failed export, so
        // the exporter does not write over it in place.
        writeFile(work / name, "old");
        const Outcome run = dorvak({"-e", "big.dbf", name});
        EXPECT_EQ(run.exitCode, 1) << name;
        // "File too large" is the system's text for the EFBIG the limit causes.
        EXPECT_NE(run.err.find("File too large"), std::string::npos) << name << ": " << run.err;
        EXPECT_EQ(readFile(work / name), "old") << name;
    }
    // An appending export adds to the file and fails as clearly.
    const Outcome run = dorvak({"-e", "big.dbf", "o.csv", ",", "-append"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    // Nothing else is left beside them.
    std::set<std::string> names;
    // The listing shows that no partly written file was left behind.
    for (const auto& entry : std::filesystem::directory_iterator(work.path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"big.dbf", "o.csv", "o.html", "o.xml", "o.xlsx", "o.xls"}));
}

TEST_F(Batch, AnUnreadableMemoIsAnErrorNamingItsRecordAndField)
{
    const auto path = makeTable(work / "m.dbf", {field("NAME", 'C', 10), field("NOTES", 'M')},
                                {{text("Anna"), text("first")}, {text("Bob"), text("second")}});
    {
        // Record 2 points past the end of the memo file.
        auto table = dbf::Table::open(path);
        // Start of the NOTES field in record 2: past the header, past record 1, past record 2's
        // deletion flag (1 byte), and past NAME (10 bytes).
        const uint64_t pointer = table->header().headerLength + table->header().recordLength + 1 + 10;
        // The table is closed before its file is opened a second time for the raw write.
        table.reset();
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(pointer));
        // These four bytes are the block number that the expected message names.
        file.write("\x40\x42\x0F\x00", 4);
    }
    const Outcome run = dorvak({"-e", "m.dbf", "m.csv"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("'m.dbf', record 2, field NOTES: memo block 1000000 lies past the end of the file in 'm.fpt'"),
              std::string::npos)
        << run.err;
    // What could be read is written.
    EXPECT_EQ(readFile(work / "m.csv"), "Anna,first\r\nBob,\r\n");

    // A query that reads the memo fails the same way.
    const std::string full = (work / "m.dbf").string();
    // The table is named by its quoted absolute path inside the statement.
    const Outcome query = dorvak({"-q", QString::fromStdString("SELECT * FROM \"" + full + "\" INTO TABLE copy")});
    EXPECT_EQ(query.exitCode, 1);
    EXPECT_NE(query.err.find("'m.dbf', record 2, field NOTES: memo block 1000000"), std::string::npos) << query.err;
}

TEST_F(Batch, ImportsCsvAndXml)
{
    writeFile(work / "in.csv", "NAME;QTY\r\nZoe;7\r\nYan;8\r\n");
    EXPECT_EQ(dorvak({"-i", "in.csv", "new.dbf", ";", "2", "-frfn"}).exitCode, 0);
    auto imported = dbf::Table::open(work / "new.dbf");
    ASSERT_EQ(imported->recordCount(), 2u);
    // Records are numbered from 1 and fields from 0, so this is Zoe's successor, Yan.
    EXPECT_EQ(imported->value(2, 0).bytes.substr(0, 3), "Yan");

    table("t.dbf");
    EXPECT_EQ(dorvak({"-e", "t.dbf", "t.xml"}).exitCode, 0);
    EXPECT_EQ(dorvak({"-i", "t.xml", "back.dbf"}).exitCode, 0);
    // The XML round trip brings back all three records, deleted Bob included.
    EXPECT_EQ(dbf::Table::open(work / "back.dbf")->recordCount(), 3u);

    EXPECT_NE(dorvak({"-i", "none.csv", "x.dbf", ";", "1"}).err.find("File \"none.csv\" not found"),
              std::string::npos);
    // The same command with "0" instead of "1" or "2" in the last position is rejected as a bad
    // parameter.
    EXPECT_NE(dorvak({"-i", "in.csv", "x.dbf", ";", "0"}).err.find("Incorrect or missing parameter(s)"),
              std::string::npos);
}

// The import wizard's command line for a UTF-8 file ends with -utf8: the file is
// read as UTF-8 (its byte order mark left out) instead of in the ANSI code page.
TEST_F(Batch, ImportsAUtf8CsvWhenAskedTo)
{
    writeFile(work / "u.csv", "\xEF\xBB\xBFNAME;QTY\nJ\xC3\xBCrgen;7\n");
    EXPECT_EQ(dorvak({"-i", "u.csv", "u.dbf", ";", "2", "-frfn", "-utf8"}).exitCode, 0);
    auto imported = dbf::Table::open(work / "u.dbf");
    ASSERT_EQ(imported->recordCount(), 1u);
    // The Jürgen in UTF-8 is 7 bytes long: J, ü as two bytes, then rgen.
    EXPECT_EQ(imported->value(1, 0).bytes.substr(0, 7), "J\xC3\xBCrgen")
        << "stored as the 1252 byte, read back as UTF-8";
}

TEST_F(Batch, AFailedCsvImportSaysWhereAndLeavesTheTablesAsTheyWere)
{
    // Issue 15: extra values were dropped and an open quote taken with exit 0, and
    // a binary file gave the message "Error: '".
    const auto existing = table("t.dbf");
    // A byte copy of the table, to show the failed import changed nothing.
    const std::string before = readFile(existing);
    writeFile(work / "ragged.csv", "NAME;QTY\r\nZoe;7\r\nYan;8;9\r\n");
    Outcome run = dorvak({"-i", "ragged.csv", "t.dbf", ";", "2", "-frfn"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Error: ragged.csv: line 3: more values (3) than fields (2)\n");
    EXPECT_EQ(readFile(existing), before);

    writeFile(work / "quote.csv", "NAME;QTY\r\n\"Zoe;7\r\n");
    run = dorvak({"-i", "quote.csv", "new.dbf", ";", "2", "-frfn"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Error: quote.csv: line 2: a quoted value has no closing quote\n");
    // The import does not even create the destination table.
    EXPECT_FALSE(std::filesystem::exists(work / "new.dbf"));

    // Splitting the literal keeps \x7F from taking the next letter as a hex digit. The length 10
    // keeps the embedded NUL bytes, which the C-string constructor would drop.
    writeFile(work / "binary.csv", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10));
    run = dorvak({"-i", "binary.csv", "new.dbf", ";", "2", "-frfn"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Error: binary.csv: line 1: the file holds a NUL byte, so it is not a text file\n");
    EXPECT_FALSE(std::filesystem::exists(work / "new.dbf"));
}

TEST_F(Batch, CodePagesAndFileTypes)
{
    const auto path = table("t.dbf");
    // -cp rewrites only the code page mark, which the next line reads back.
    EXPECT_EQ(dorvak({"-cp", "t.dbf", "866"}).exitCode, 0);
    EXPECT_EQ(dbf::CodePageNumberText(path), "866");
    const Outcome bad = dorvak({"-cp", "t.dbf", "9999"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("\"9999\" is incorrect codepage"), std::string::npos);

    const auto dos = makeTable(work / "dos.dbf", {field("NAME", 'C', 10)}, {{text("Привет")}}, {}, 866);
    // -c converts the text itself, so the same word reads back under the new mark 1251.
    EXPECT_EQ(dorvak({"-c", "dos.dbf", "1251"}).exitCode, 0);
    EXPECT_EQ(dbf::CodePageNumberText(dos), "1251");
    EXPECT_EQ(dbf::Table::open(dos)->value(1, 0).bytes.substr(0, 12), "Привет");

    // -dbase and -vfp change the table's file type, shown by the type name read afterwards.
    EXPECT_EQ(dorvak({"-dbase", "t.dbf"}).exitCode, 0);
    EXPECT_NE(dbf::FileTypeName(path).find("dBase III"), std::string::npos);
    EXPECT_EQ(dorvak({"-vfp", "t.dbf"}).exitCode, 0);
    EXPECT_NE(dbf::FileTypeName(path).find("Visual FoxPro"), std::string::npos);
}

TEST_F(Batch, AReadOnlyTableIsNotConverted)
{
    // Issue 15: -dbase and -vfp replaced a table of mode 444 by a writable file.
    const auto path = table("t.dbf");
    const std::string before = readFile(path);
    const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                          std::filesystem::perms::others_read;
    // Mode 444: read permission for everyone, write for no one.
    std::filesystem::permissions(path, readOnly);
    for (const char* command : {"-dbase", "-vfp"}) {
        const Outcome run = dorvak({command, "t.dbf"});
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_EQ(run.err, "Error: cannot convert 't.dbf': the file is read-only\n") << command;
        EXPECT_EQ(readFile(path), before) << command;
        // Masking with perms::all compares only the permission bits, not other status flags.
        EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all, readOnly) << command;
    }
}

TEST_F(Batch, XmlDocumentsThroughAMapIntoAFolderOrOneTable)
{
    // The map row for root -> item has no field name, and each item element becomes one record.
    // The title row fills TITLE, 10 characters wide.
    makeTable(work / "map.dbf",
              {field("XMLTAGNAME", 'C', 60), field("NAME", 'C', 10), field("TYPE", 'C', 20), field("WIDTH", 'N', 3),
               field("DECIMAL", 'N', 2), field("NEXTVALUE", 'N', 5), field("STEP", 'N', 3), field("NULL", 'C', 5)},
              {{text("root -> item"), text(""), text(""), integer(0), integer(0), integer(1), integer(1), text("")},
               {text("root -> item -> title"), text("TITLE"), text("Character"), integer(10), integer(0), integer(1),
                integer(1), text("True")}});
    std::filesystem::create_directories(work / "in");
    std::filesystem::create_directories(work / "out");
    writeFile(work / "in" / "a.xml", "<root><item><title>One</title></item><item><title>Two</title></item></root>");
    writeFile(work / "in" / "b.xml", "<root><item><title>Three</title></item></root>");

    // Into a folder: a table per document, named after it.
    EXPECT_EQ(dorvak({"-icx", "in/*.xml", "out/", "map.dbf"}).exitCode, 0);
    EXPECT_EQ(dbf::Table::open(work / "out" / "a.dbf")->recordCount(), 2u);
    EXPECT_EQ(dbf::Table::open(work / "out" / "b.dbf")->recordCount(), 1u);
    // Into one table: every document appended to it.
    EXPECT_EQ(dorvak({"-icx", "in/*.xml", "out/a.dbf", "map.dbf"}).exitCode, 0);
    // out/a.dbf already holds 2 records. Appending a.xml (2) and b.xml (1) gives 5.
    EXPECT_EQ(dbf::Table::open(work / "out" / "a.dbf")->recordCount(), 5u);

    const Outcome none = dorvak({"-icx", "in/*.none", "out/", "map.dbf"});
    EXPECT_EQ(none.exitCode, 1);
    // A pattern that matches nothing fails with exit 1.
    EXPECT_NE(none.err.find("No files found"), std::string::npos);
}

TEST_F(Batch, YesToAllRepairsATableBeforeUsingIt)
{
    // A table whose database container is gone: without -y the question is the
    // error and the file stays as it was; with -y the link is removed and the
    // export runs.
    const auto table = copyFixture("realworld/cp1251.dbf", work.path());
    const std::string before = readFile(table);
    EXPECT_EQ(dorvak({"-silent", "batch.log"}).exitCode, 0);
    EXPECT_EQ(dorvak({"-e", "cp1251.dbf", "a.csv"}).exitCode, 1);
    EXPECT_NE(readFile(work / "batch.log").find("Remove the link and free the table?"), std::string::npos);
    // Unchanged bytes: without -y the program only asked and wrote nothing.
    EXPECT_EQ(readFile(table), before);

    // -y, given with -silent, applies to the runs that follow, like the log setting.
    EXPECT_EQ(dorvak({"-silent", "batch.log", "-y"}).exitCode, 0);
    EXPECT_EQ(dorvak({"-e", "cp1251.dbf", "a.csv"}).exitCode, 0);
    EXPECT_FALSE(readFile(work / "a.csv").empty());
    EXPECT_FALSE(std::filesystem::exists(work / "batch.log")); // no error since -silent emptied it
    // After the repair the table carries an empty back link.
    EXPECT_EQ(dbf::ReadBacklink(table), "");
}

TEST_F(Batch, AnsiToUtf8AndBack)
{
    const auto path = makeTable(work / "u.dbf", {field("NAME", 'C', 10)}, {{text("café")}});
    const std::string before = readFile(path);
    EXPECT_EQ(dorvak({"-c", "u.dbf", "UTF-8"}).exitCode, 0);
    // Opening with code page 1252 reads the stored UTF-8 bytes as 1252. The two bytes of é become
    // two characters, each two bytes in UTF-8, so "café" reads back as 7 bytes.
    EXPECT_EQ(dbf::Table::open(path, {.codePage = 1252})->value(1, 0).bytes.substr(0, 7), "cafÃ©");
    EXPECT_EQ(dorvak({"-c", "u.dbf", "ansi"}).exitCode, 0);
    // Past the first 32 bytes, the fixed header part where the code page mark may differ, the file
    // is as before.
    EXPECT_EQ(readFile(path).substr(32), before.substr(32)); // the records as they were
    // Converting a file in a Windows code page to another Windows code page is refused.
    const Outcome bad = dorvak({"-c", "u.dbf", "1250"});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("Current file is a Windows-file already"), std::string::npos) << bad.err;
}

TEST_F(Batch, QueriesAndScripts)
{
    table("t.dbf");
    const std::string full = (work / "t.dbf").string();
    // The statement comes as separate arguments, joined back into one UPDATE.
    EXPECT_EQ(dorvak({"-q", "UPDATE", "\"" + QString::fromStdString(full) + "\"", "SET", "qty", "=", "9"}).exitCode, 0);
    EXPECT_EQ(dbf::Table::open(work / "t.dbf")->value(1, 1).integer, 9);

    // Blank lines separate the statements. The first names a field the table lacks.
    writeFile(work / "s.sql", "UPDATE \"" + full + "\" SET nosuch = 1\r\n\r\nUPDATE \"" + full + "\" SET qty = 5\r\n");
    const Outcome run = dorvak({"-qf", "s.sql"});
    EXPECT_EQ(run.exitCode, 1);
    // The error quotes the failing statement after a CRLF.
    EXPECT_NE(run.err.find("\r\nQuery: UPDATE \"" + full + "\" SET nosuch = 1 "), std::string::npos) << run.err;
    EXPECT_EQ(dbf::Table::open(work / "t.dbf")->value(1, 1).integer, 9); // the second did not run
}

TEST_F(Batch, AnUpdateKilledHalfWayIsUndoneAndOneThatFindsTheTableLockedFails)
{
    std::vector<std::vector<Value>> rows;
    // 400,000 records: enough for the update to still be running when the journal reaches either
    // size below.
    for (int i = 0; i < 400000; ++i)
        rows.push_back({text("n" + std::to_string(i)), integer(i % 1000)});
    const auto file = makeTable(work / "big.dbf", {field("NAME", 'C', 10), field("QTY", 'N', 5)}, rows);
    const std::string before = readFile(file);
    const QString update = QStringLiteral("UPDATE \"%1\" SET qty = qty + 1, name = 'changed'")
                               .arg(QString::fromStdString(file.string()));

    // Killed while it overwrites records: just after the first, and after some
    // 170,000 (its journal holds 24 bytes a record and grows from 4 MB to 8 MB).
    for (const uintmax_t journalSize : {uintmax_t{1} << 20, uintmax_t{6} << 20}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("HOME"), QString::fromStdString(home.path().string()));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(home.path().string()));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((home / "config").string()));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(DORVAK_BINARY), {QStringLiteral("-q"), update});
        ASSERT_TRUE(process.waitForStarted());
        const auto journal = std::filesystem::path(file.string() + "-journal");
        const auto sizeNow = [&journal] {
            std::error_code ec;
            const uintmax_t size = std::filesystem::file_size(journal, ec);
            return ec ? uintmax_t{0} : size;
        };
        // Polls every 200 µs, at most 60,000 times (about 12 seconds of sleep), until the journal
        // reaches the size.
        for (int wait = 0; wait < 60000 && sizeNow() < journalSize; ++wait)
            QThread::usleep(200);
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished(10000);
        if (!std::filesystem::exists(journal)) {
            ADD_FAILURE() << "the update ended before it was killed; its journal was never seen";
            continue;
        }
        // The table is opened without a running update, and it reports exactly one problem.
        EXPECT_EQ(dbf::Table::open(file)->problems().size(), 1u) << "opening rolled the table back";
        EXPECT_EQ(readFile(file), before) << "killed when its journal reached " << journalSize << " bytes";
    }

    // Another program holds the table's lock: the update waits, then fails and writes nothing.
    QProcess holder;
    // The Python script takes an exclusive lockf lock on the table and prints "locked" only after
    // it has the lock. waitForReadyRead therefore returns once the lock is held, and the script
    // keeps it for up to 60 seconds.
    holder.start(QStringLiteral(DORVAK_PYTHON),
                 {QStringLiteral("-c"),
                  QStringLiteral("import fcntl,sys,time\nf=open(sys.argv[1],'r+b')\nfcntl.lockf(f,fcntl.LOCK_EX)\n"
                                 "print('locked',flush=True)\ntime.sleep(60)"),
                  QString::fromStdString(file.string())});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    // Set in this process, because dorvak() copies the system environment at call time. Only this
    // run waits 300 ms, and the variable is removed right after.
    qputenv("DORVAK_LOCK_WAIT_MS", "300");
    const Outcome run = dorvak({QStringLiteral("-q"), update});
    qunsetenv("DORVAK_LOCK_WAIT_MS");
    // Killing the holder releases the lock before the file is compared.
    holder.kill();
    holder.waitForFinished();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("is being changed by another program"), std::string::npos) << run.err;
    EXPECT_EQ(readFile(file), before);
}

TEST_F(Batch, EncryptionRoundTrip)
{
    table("t.dbf");
    EXPECT_EQ(dorvak({"-enc", "t.dbf", "t.enc", "secret"}).exitCode, 0);
    EXPECT_NE(readFile(work / "t.enc"), readFile(work / "t.dbf"));
    EXPECT_EQ(dorvak({"-dec", "t.enc", "u.dbf", "secret"}).exitCode, 0);
    EXPECT_EQ(readFile(work / "u.dbf"), readFile(work / "t.dbf"));
    // T.DBF names the source itself, differing only in case, so the run fails.
    EXPECT_EQ(dorvak({"-enc", "t.dbf", "T.DBF", "secret"}).exitCode, 1);
}

// Issue 15: the example of --help wrote the encrypted memo over the source's own
// memo file, a .dbt memo was left out, and -dec with a wrong pass phrase or a
// cut file wrote garbage and exited 0.
TEST_F(Batch, EncryptionCarriesTheMemoAndDecryptionChecksItsResult)
{
    for (const dbf::Layout layout : {dbf::Layout::VisualFoxPro, dbf::Layout::DBase3}) {
        const std::string memoExtension = layout == dbf::Layout::DBase3 ? ".dbt" : ".fpt";
        SCOPED_TRACE(memoExtension);
        // The folder is emptied so each layout starts with no files from the previous one.
        for (const auto& entry : std::filesystem::directory_iterator(work.path()))
            std::filesystem::remove(entry.path());
        dbf::TableDefinition definition;
        definition.layout = layout;
        definition.fields = {field("NAME", 'C', 10), field("NOTE", 'M')};
        dbf::Table::create(work / "orders.dbf", definition)
            ->appendRecord(std::vector<Value>{text("Ann"), text(std::string(700, 'n'))});
        const auto memo = [&](const std::string& base) { return work / (base + memoExtension); };
        const std::string table = readFile(work / "orders.dbf");
        const std::string notes = readFile(memo("orders"));

        // orders.enc shares the base name "orders", so its memo file would be the source's own
        // memo file. The run is refused before it writes anything.
        Outcome run = dorvak({"-enc", "orders.dbf", "orders.enc", "secret"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "Error: cannot write 'orders" + memoExtension + "', the memo file of 'orders.enc': it is "
                           "the memo file of 'orders.dbf'; choose a destination name of its own\n");
        EXPECT_FALSE(std::filesystem::exists(work / "orders.enc"));
        EXPECT_EQ(readFile(memo("orders")), notes);

        EXPECT_EQ(dorvak({"-enc", "orders.dbf", "orders_enc.dbf", "secret"}).exitCode, 0);
        EXPECT_NE(readFile(memo("orders_enc")), notes);
        // The encrypted memo differs from the plain one but has exactly the same size.
        EXPECT_EQ(readFile(memo("orders_enc")).size(), notes.size());

        // "Secret" differs from the pass phrase only by its capital letter, and that is enough to
        // fail.
        run = dorvak({"-dec", "orders_enc.dbf", "plain.dbf", "Secret"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "Error: cannot decrypt 'orders_enc.dbf': wrong pass phrase or damaged file\n");
        EXPECT_FALSE(std::filesystem::exists(work / "plain.dbf"));
        EXPECT_FALSE(std::filesystem::exists(memo("plain")));

        EXPECT_EQ(dorvak({"-dec", "orders_enc.dbf", "plain.dbf", "secret"}).exitCode, 0);
        EXPECT_EQ(readFile(work / "plain.dbf"), table);
        EXPECT_EQ(readFile(memo("plain")), notes);

        // 5 bytes are cut from the end of the encrypted table. plain.dbf, written by the earlier
        // successful run, must survive the failed decryption.
        std::filesystem::resize_file(work / "orders_enc.dbf", table.size() - 5);
        run = dorvak({"-dec", "orders_enc.dbf", "plain.dbf", "secret"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "Error: cannot decrypt 'orders_enc.dbf': wrong pass phrase or damaged file\n");
        EXPECT_EQ(readFile(work / "plain.dbf"), table) << "the earlier result stays as it was";
    }
}

TEST_F(Batch, NoCommand)
{
    // A first argument that is neither a command nor a file ends the program quietly.
    EXPECT_EQ(dorvak({"nothing-here"}).exitCode, 0);
    // --help prints to stdout, and the usage lists the -enc form.
    EXPECT_NE(dorvak({"--help"}).out.find("-enc SOURCE TARGET PASSPHRASE"), std::string::npos);
}

TEST_F(Batch, ASecondStartHandsItsCommandLineToTheRunningInstance)
{
    // This test process plays the running instance.
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(home.path().string()));
    // argc must outlive the QCoreApplication, which keeps a reference to it.
    int argc = 1;
    char name[] = "batch_test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    QStringList received;
    HandOffServer server([&](HandOffMode mode, const QString& text) {
        received << QString::number(static_cast<int>(mode)) << text;
    });
    ASSERT_TRUE(server.listen());

    table("t.dbf");
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(home.path().string()));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((home / "config").string()));
    second.setProcessEnvironment(environment);
    second.setWorkingDirectory(QString::fromStdString(work.path().string()));
    second.start(QStringLiteral(DORVAK_BINARY), {"-cp", "t.dbf", "866"});
    ASSERT_TRUE(second.waitForStarted());
    // Events are pumped while the child runs, so the server can receive. A blocking
    // waitForFinished would leave the command unreceived.
    while (second.state() != QProcess::NotRunning)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(second.exitCode(), 0);
    // Mode 0, with the arguments joined by CRLF.
    EXPECT_EQ(received, QStringList({"0", "-cp\r\nt.dbf\r\n866"}));
    // The running instance runs it, not the second process.
    EXPECT_EQ(dbf::CodePageNumberText(work / "t.dbf"), "1252");
    qunsetenv("XDG_RUNTIME_DIR");
}

TEST_F(Batch, AHandedOffCommandEndsWithTheReceiversExitCodeAndErrors)
{
    // Issue 15: the second start exited 0 with no message even when the command
    // failed there, and waited forever for an instance that did not answer.
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(home.path().string()));
    int argc = 1;
    char name[] = "batch_test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    auto start = [&](QProcess& second) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(home.path().string()));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((home / "config").string()));
        // A 500 ms hand-off timeout, which the expected message gives as 0.5 s.
        environment.insert(QStringLiteral("DORVAK_HANDOFF_TIMEOUT_MS"), QStringLiteral("500"));
        second.setProcessEnvironment(environment);
        second.setWorkingDirectory(QString::fromStdString(work.path().string()));
        second.start(QStringLiteral(DORVAK_BINARY), {"-cp", "missing.dbf", "866"});
        return second.waitForStarted();
    };
    {
        HandOffServer server(HandOffServer::CommandHandler([](HandOffMode, const QString&) {
            // The exit code and error text this handler returns are what the second process must
            // end with.
            return HandOffResult{1, QStringLiteral("Error: File \"missing.dbf\" does not exist\n")};
        }));
        ASSERT_TRUE(server.listen());
        QProcess second;
        ASSERT_TRUE(start(second));
        while (second.state() != QProcess::NotRunning)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_EQ(second.readAllStandardError().toStdString(), "Error: File \"missing.dbf\" does not exist\n");
    }
    {
        // An instance that listens but takes nothing: this test runs no event loop meanwhile.
        HandOffServer server([](HandOffMode, const QString&) {});
        ASSERT_TRUE(server.listen());
        QProcess second;
        ASSERT_TRUE(start(second));
        // This thread blocks here with no event loop, so the server never takes the command and
        // the child must give up on its own.
        ASSERT_TRUE(second.waitForFinished(20000));
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_EQ(second.readAllStandardError().toStdString(),
                  "Error: the running instance did not take the command within 0.5 s\n");
    }
    qunsetenv("XDG_RUNTIME_DIR");
}

TEST_F(Batch, InfoPrintsTheTablesFacts)
{
    table("t.dbf");
    const Outcome run = dorvak({"--info", "t.dbf"});
    EXPECT_EQ(run.exitCode, 0);
    // Three records, one of them deleted (Bob).
    EXPECT_NE(run.out.find("Records:    3\nDeleted:    1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("NAME       Character"), std::string::npos) << run.out;

    dbf::CdxTagDef tag;
    tag.name = "name";
    tag.keyExpression = "UPPER(name)";
    tag.forExpression = "!DELETED()";
    tag.descending = true;
    tag.unique = true;
    // Builds the index tag on the table, so the next --info lists it.
    ops::indexOn(work / "t.dbf", tag);
    const Outcome indexed = dorvak({"--info", "t.dbf"});
    // The tag name is listed in capitals, followed by its key, its FOR condition and both options.
    EXPECT_NE(indexed.out.find(", 1 tags\n  NAME       UPPER(name) FOR !DELETED() (descending, unique)\n"),
              std::string::npos)
        << indexed.out;
}

// Tables made by hand from the format facts (no real ones at hand): UTF-8 text
// under no mark, a .cpg file, a dBase 7 table, a record length one byte short.
TEST_F(Batch, InfoSaysWhichCodePageTheTextIsReadInAndWhatTheHeaderGotWrong)
{
    using test::HandField;
    const std::vector<HandField> utf8Fields = {{"\xD0\x98\xD0\x9C\xD0\xAF", 'C', 12}};
    test::writeBytes(work / "u.dbf", test::dBase3Bytes(0x00, utf8Fields, {{"\xD0\x9F\xD1\x80\xD0\xB8"}}));
    test::writeBytes(work / "c.dbf", test::dBase3Bytes(0x03, {{"NAME", 'C', 6}}, {{"\xCF\xF0\xE8"}}));
    // The .cpg file beside c.dbf names the code page that --info reports taking from it.
    writeFile(work / "c.cpg", "CP1251");
    test::writeBytes(work / "seven.dbf", test::dBase7Bytes({{"ID", '+', 4}}, {{test::dBase7Long(1)}}));
    // The final 5 is the header's record length. The fields need 6: 1 byte for the deletion flag
    // plus 5 for NAME.
    test::writeBytes(work / "short.dbf", test::dBase3Bytes(0x03, {{"NAME", 'C', 5}}, {{"ab"}}, 5));

    const struct {
        const char* table;
        std::vector<std::string> parts;
    } cases[] = {
        {"u.dbf", {"Read as:    65001 UTF-8 (detected: the header names no code page, the text is UTF-8)\n",
                   "ИМЯ"}},
        {"c.dbf", {"Read as:    1251 Russian Windows (from c.cpg)\n"}},
        {"seven.dbf", {"Records:    1\n", "ID         Integer", "next 2"}},
        {"short.dbf", {"the header's record length 5 is one byte short of the 6 its fields need"}},
    };
    for (const auto& c : cases) {
        const Outcome run = dorvak({"--info", c.table});
        EXPECT_EQ(run.exitCode, 0) << c.table;
        for (const std::string& part : c.parts)
            EXPECT_NE(run.out.find(part), std::string::npos) << c.table << ": " << part << "\n" << run.out;
    }

    // A real Russian table: --detect ranks the code pages on its bytes, whatever its mark says.
    std::filesystem::copy_file(std::filesystem::path(DORVAK_FIXTURES) / "realworld/cp1251.dbf", work / "ru.dbf");
    const Outcome run = dorvak({"--info", "ru.dbf", "--detect"});
    EXPECT_EQ(run.exitCode, 0);
    // The later searches start here, so both names are found within the ranking.
    const size_t likely = run.out.find("Likely code pages");
    ASSERT_NE(likely, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("%  1251 Russian Windows\n", likely), std::string::npos) << run.out;
    // Comparing positions shows 1251 is listed before 866.
    EXPECT_LT(run.out.find("1251 Russian Windows", likely), run.out.find("866 Russian MS-DOS", likely)) << run.out;
}

} // namespace
} // namespace dorvak::app
