// remove_memo_fields_test.cpp: the repair of a table whose memo file is lost, on
// DBF files assembled byte by byte.

#include "engine/ops/remove_memo_fields.h"

#include "engine/dbf/backup.h"
#include "engine/dbf/dbf_utils.h"

#include "../dbf/dbf_image.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace dorvak::ops {
namespace {

namespace fs = std::filesystem;

using dbf::FieldAcceptsNull;
using dbf::FieldNames;
using dbf::FieldTypeText;
using dbf::FileTypeName;
using dbf::HasMemo;
using dorvak::test::DbfImage;
using dorvak::test::dBaseTable;
using dorvak::test::FieldDef;
using dorvak::test::vfpTable;

// Fixture that gives each test a fresh temporary folder; every file the helpers write lands there
// and lives only as long as m_tempDir.
class RemoveMemoFieldsTest : public ::testing::Test {
protected:
    // Writes the bytes under exactly the given name, so a companion's case can be chosen freely,
    // such as ORDERS.FPT beside orders.dbf.
    fs::path writeFile(const std::string& name, const std::string& bytes)
    {
        dorvak::test::writeFile(m_dir / name, bytes);
        return m_dir / name;
    }

    fs::path writeTable(const std::string& name, const DbfImage& image) { return writeFile(name, image.bytes()); }

    static std::string contents(const fs::path& file) { return dorvak::test::readFile(file); }

    dorvak::test::TempDir m_tempDir;
    // A reference into m_tempDir, valid only because m_tempDir is declared first and members are
    // initialised in declaration order.
    const fs::path& m_dir = m_tempDir.path();
};

const std::vector<FieldDef> TwoFields = {{"RN", 'N', 4}, {"NAME", 'C', 20}};

// No field here is a memo, so the repair has only the header's memo mark to clear and no column to
// convert.
TEST_F(RemoveMemoFieldsTest, WithoutMemoFieldsClearsTheFlagAndDeletesTheCompanions)
{
    DbfImage image = dBaseTable(0x83, TwoFields, {" 1   Ann"});
    fs::path file = writeTable("orders.dbf", image);
    writeFile("ORDERS.FPT", "stale memo");
    writeFile("orders.TBK", "stale backup memo");
    // The index is not a memo companion and must survive, while both the FPT and the TBK files go
    // whatever the case of their names.
    writeFile("orders.cdx", "index");
    // Read before the repair, so it can be compared with the backup that RemoveMemoFields writes
    // when its second argument is true.
    std::string before = contents(file);

    RemoveMemoFields(file, true);

    EXPECT_FALSE(HasMemo(file));
    EXPECT_EQ(FileTypeName(file), "dBase III plus, no memo");
    EXPECT_FALSE(fs::exists(m_dir / "ORDERS.FPT"));
    EXPECT_FALSE(fs::exists(m_dir / "orders.TBK"));
    EXPECT_TRUE(fs::exists(m_dir / "orders.cdx"));
    EXPECT_EQ(contents(dbf::backupPath(file)), before) << "the backup keeps the table as it was";
}

TEST_F(RemoveMemoFieldsTest, TurnsAMemoWhoseFileIsLostIntoCharacter254)
{
    // Needs the table engine's column rewrite.
    const std::string noMemo(4, '\0');
    // Each record is a space deletion flag, ten name characters and four zero bytes that fill the
    // 4-byte memo field. No memo file is ever written, so the memo counts as lost.
    DbfImage image = vfpTable({{"NAME", 'C', 10}, {"NOTES", 'M', 4}}, {" Ann       " + noMemo, " Bob       " + noMemo});
    image.tableFlags = 0x02;
    fs::path file = writeTable("people.dbf", image);
    ASSERT_TRUE(HasMemo(file));

    // False asks for no backup, which the people.bak check below confirms.
    RemoveMemoFields(file, false);

    EXPECT_EQ(FieldNames(file), "name,notes");
    EXPECT_EQ(FieldTypeText(file, 0), "Character(10,0)");
    // The memo column keeps its name but becomes a nullable Character field of width 254.
    EXPECT_EQ(FieldTypeText(file, 1), "Character(254,0)");
    EXPECT_EQ(FieldAcceptsNull(file, 1), "True");
    EXPECT_FALSE(HasMemo(file));
    EXPECT_FALSE(fs::exists(m_dir / "people.fpt"));
    EXPECT_FALSE(fs::exists(m_dir / "people.bak"));
}

} // namespace
} // namespace dorvak::ops
