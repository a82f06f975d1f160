// The permanent sort on copies of real tables: the order Python's sorted() gives
// over dbfread's records, memos and deletion flags travelling with their records,
// the header kept, the backup copies, and a failed sort leaving the file alone.
#include "tools/sort_table.h"

#include "engine/dbf/table.h"
#include "engine/sql/connection.h"
#include "tools_test_helpers.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace dorvak::tools {
namespace {

using namespace dorvak::test;
using namespace dorvak::tools::test;

// Prints OBJECTID per record in the order of COLLECTION descending, then CATBY
// and OBJECTID ascending (sorted() is stable: the minor keys first), with "*"
// for a deleted record, and the record's DESCRIP memo length.
constexpr const char* ExpectedOrderScript = R"py(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1252', load=True)
rows = [(r, ' ') for r in t.records] + [(r, '*') for r in t.deleted]
text = lambda v: (v or '').rstrip(' ')
rows = sorted(rows, key=lambda x: (text(x[0]['CATBY']), text(x[0]['OBJECTID'])))
rows = sorted(rows, key=lambda x: text(x[0]['COLLECTION']), reverse=True)
for r, flag in rows:
    print(flag + text(r['OBJECTID']) + '|' + str(len(r['DESCRIP'] or '')))
)py";

// Reads the sorted file with the project's own table reader and prints the same line per record as
// the Python script: "*" or a blank from the record's first raw byte, OBJECTID without trailing
// blanks, "|", and the memo's byte length.
std::string sortedFileLines(const std::filesystem::path& file)
{
    auto table = dbf::Table::open(file, {});
    const int idIdx = table->fieldIndex("OBJECTID");
    const int memoIdx = table->fieldIndex("DESCRIP");
    std::ostringstream out;
    dbf::Value id;
    dbf::Value memo;
    // Every record number from 1 to recordCount is read, deleted ones included, just as the script
    // joins dbfread's records and deleted lists.
    for (uint32_t recNo = 1; recNo <= table->recordCount(); ++recNo) {
        table->read(recNo, idIdx, id);
        table->read(recNo, memoIdx, memo);
        std::string text = id.toDisplayString();
        // Cutting trailing blanks matches the script's rstrip(' '), so padded character values
        // compare equal.
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        // A null memo counts as length 0, as the script's `or ''` does.
        const std::string memoText = memo.isNull() ? std::string() : memo.bytes;
        // dbfread counts characters: the memos here are plain ASCII.
        out << (table->rawRecord(recNo)[0] == '*' ? '*' : ' ') << text << '|' << memoText.size() << '\n';
    }
    return out.str();
}

// Returns the bytes in the half-open range [from, to) of the file.
std::string headerBytes(const std::filesystem::path& file, size_t from, size_t to)
{
    const std::string bytes = readFile(file);
    return bytes.substr(from, to - from);
}

TEST(SortPermanently, TwoFieldsInMixedDirectionsGiveTheOrderOfPythonsSortedWithMemosAndFlags)
{
    TempDir dir;
    const auto file = copyFixtureFiles(dir.path(), "dbase_30.dbf");
    {
        sql::Connection connection(dir.path());
        // Two records are deleted before sorting, so the sort has deletion flags that must travel
        // with their records. The braces end the connection before Python and the sort touch the
        // file.
        connection.execute("DELETE FROM dbase_30 WHERE OBJECTID = '1999.1.3' OR OBJECTID = '2003.1.2'");
    }
    // The expected order is computed from the unsorted file. The script's two stable sorts give a
    // total order by COLLECTION descending, then CATBY and OBJECTID ascending, so it must match
    // the file after sorting.
    const std::string expected = runPython(ExpectedOrderScript, {file.string()});
    // runPython puts "ERROR" at the start when Python fails, and rfind with position 0 tests only
    // that prefix.
    ASSERT_EQ(expected.rfind("ERROR", 0), std::string::npos) << expected;
    // The header length is read before the sort, so both header snapshots cover the same range.
    const uint32_t headerLength = dbf::Table::open(file, {})->header().headerLength;
    const std::string before = headerBytes(file, 0, headerLength);

    sortPermanently(QString::fromStdString(file.string()),
                    {{QStringLiteral("COLLECTION"), true}, {QStringLiteral("CATBY"), false},
                     {QStringLiteral("OBJECTID"), false}},
                    0, false);

    EXPECT_EQ(sortedFileLines(file), expected);
    const std::string after = headerBytes(file, 0, headerLength);
    // Only byte 0, byte 29 and everything from byte 32 on are compared. The bytes in between are
    // left out.
    EXPECT_EQ(after[0], before[0]) << "file type";
    EXPECT_EQ(after[29], before[29]) << "code page mark";
    EXPECT_EQ(after.substr(32), before.substr(32)) << "field descriptors and backlink";
    EXPECT_FALSE(std::filesystem::exists(dir / "dbase_30.bak"));
}

TEST(SortPermanently, BackupsKeepTheUnsortedTableAndMemo)
{
    TempDir dir;
    const auto file = copyFixtureFiles(dir.path(), "dbase_83.dbf");
    const std::string table = readFile(file);
    const std::string memo = readFile(dir / "dbase_83.dbt");
    // With the last argument true, the untouched table goes to .bak and its memo to .tbk, byte for
    // byte.
    sortPermanently(QString::fromStdString(file.string()), {{QStringLiteral("NAME"), false}}, 1252, true);
    EXPECT_EQ(readFile(dir / "dbase_83.bak"), table);
    EXPECT_EQ(readFile(dir / "dbase_83.tbk"), memo);
    // A changed file shows that the records were really reordered, not just copied back.
    EXPECT_NE(readFile(file), table);
    // The names now ascend.
    auto sorted = dbf::Table::open(file, {});
    const int nameIdx = sorted->fieldIndex("NAME");
    dbf::Value previous;
    dbf::Value current;
    // Each name is compared with the one before it as std::string, byte by byte, so "ascending"
    // here means byte order of the display text.
    sorted->read(1, nameIdx, previous);
    for (uint32_t recNo = 2; recNo <= sorted->recordCount(); ++recNo) {
        sorted->read(recNo, nameIdx, current);
        EXPECT_LE(previous.toDisplayString(), current.toDisplayString()) << "record " << recNo;
        previous = current;
    }
}

// An unknown field must raise an exception whose message names it, even though a backup was asked
// for.
TEST(SortPermanently, AFailedSortSaysWhyAndLeavesTheFilesAlone)
{
    TempDir dir;
    const auto file = copyFixtureFiles(dir.path(), "cp1251.dbf");
    const std::string before = readFile(file);
    try {
        sortPermanently(QString::fromStdString(file.string()), {{QStringLiteral("NOSUCH"), false}}, 0, true);
        // Reached only when sortPermanently returns instead of throwing.
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("NOSUCH"), std::string::npos) << error.what();
    }
    EXPECT_EQ(readFile(file), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "cp1251.bak"));
    // The fixture copy left one file in the directory, so a count of 1 means no backup and no
    // temporary file remained.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1u) << "no temporary file left behind";
}

// The structural index is rebuilt for the new record order: the independent
// checker walks every tag and compares it with the sorted table.
TEST(SortPermanently, AStructuralIndexStaysValid)
{
    TempDir dir;
    // The whole folder is copied, not only files sharing the table's stem, so the checker finds
    // every file it reads.
    const std::filesystem::path source = std::filesystem::path(DORVAK_FIXTURES) / "realworld" / "foxprodb";
    for (const auto& entry : std::filesystem::directory_iterator(source))
        std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
    const auto file = dir / "contacts.dbf";
    const std::string indexBefore = readFile(dir / "contacts.CDX");
    sortPermanently(QString::fromStdString(file.string()), {{QStringLiteral("LAST_NAME"), true}}, 0, false);
    EXPECT_NE(readFile(dir / "contacts.CDX"), indexBefore);
    const std::string checker =
        (std::filesystem::path(DORVAK_FIXTURES).parent_path() / "peers" / "cdx_check.py").string();
    // With -c, Python's argv[0] is "-c". Dropping it makes the checker's path argv[0] and the
    // table argv[1], as if the checker had been run directly.
    const std::string out = runPython("import runpy, sys; sys.argv = sys.argv[1:]; runpy.run_path(sys.argv[0], run_name='__main__')",
                                      {checker, file.string()});
    EXPECT_EQ(out.rfind("ERROR", 0), std::string::npos) << out;
}

// orderByText joins the keys with ", " and adds " DESC" only to descending ones. sortKeysOf
// accepts stray spaces and lower-case asc or desc, so " NAME asc ,CITY  desc" gives NAME ascending
// and CITY descending.
TEST(SortPermanently, OrderByTextAndBackRoundTrip)
{
    const std::vector<SortKey> keys = {{QStringLiteral("NAME"), false}, {QStringLiteral("CITY"), true}};
    EXPECT_EQ(orderByText(keys), QStringLiteral("NAME, CITY DESC"));
    const std::vector<SortKey> back = sortKeysOf(QStringLiteral(" NAME asc ,CITY  desc"));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].field, QStringLiteral("NAME"));
    EXPECT_FALSE(back[0].descending);
    EXPECT_EQ(back[1].field, QStringLiteral("CITY"));
    EXPECT_TRUE(back[1].descending);
}

} // namespace
} // namespace dorvak::tools
