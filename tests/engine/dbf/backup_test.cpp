// backup_test.cpp: the ".bak" copy made before a table is repaired or rewritten:
// its name, what is copied, when nothing happens, and the errors it raises.

#include "engine/dbf/backup.h"

#include "engine/dbf/dbf_error.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace dorvak::dbf {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary folder, so listings and existing .bak files come only from the
// test itself.
class BackupTest : public ::testing::Test {
protected:
    fs::path writeFile(const std::string& name, const std::string& bytes)
    {
        test::writeFile(m_dir / name, bytes);
        return m_dir / name;
    }

    static std::string contents(const fs::path& file) { return test::readFile(file); }

    // Collects names only, so a test can check that no other file was created.
    std::set<std::string> folderListing() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.insert(entry.path().filename().string());
        return names;
    }

    test::TempDir m_tempDir;
    // A reference into m_tempDir; it is declared after m_tempDir because members are initialized
    // in declaration order.
    const fs::path& m_dir = m_tempDir.path();
};

// Only the last extension is replaced, and the folder and the stem's case are kept; a name without
// an extension gets ".bak" appended.
TEST(BackupPath, TheExtensionIsReplacedByBak)
{
    const std::pair<const char*, const char*> cases[] = {
        {"orders.dbf", "orders.bak"},
        {"/data/ORDERS.DBF", "/data/ORDERS.bak"},
        {"archive.2024.dbf", "archive.2024.bak"},
        {"noextension", "noextension.bak"},
    };
    for (const auto& [table, expected] : cases) {
        SCOPED_TRACE(table);
        EXPECT_EQ(backupPath(table), fs::path(expected));
    }
}

// Only the table is copied: the .fpt and .cdx files get no backup, so exactly four files remain.
// The older, longer .bak is replaced as a whole rather than overwritten in place, which would
// leave its tail behind.
TEST_F(BackupTest, TheTableAloneIsCopiedOverAnOlderBackup)
{
    fs::path table = writeFile("orders.dbf", "new table bytes");
    writeFile("orders.fpt", "memo");
    writeFile("orders.cdx", "index");
    writeFile("orders.bak", "an older and much longer backup copy");

    makeBackupCopy(table, true);

    EXPECT_EQ(contents(m_dir / "orders.bak"), "new table bytes");
    EXPECT_EQ(folderListing(), (std::set<std::string>{"orders.dbf", "orders.fpt", "orders.cdx", "orders.bak"}));
    EXPECT_EQ(contents(table), "new table bytes");
}

// 5 MiB plus 7 bytes, so the size is not a multiple of a power of two. The filler is the top byte
// of each step of a linear congruential generator, so the content does not repeat.
TEST_F(BackupTest, ALargeTableIsCopiedByteForByte)
{
    std::string bytes;
    bytes.reserve(5 * 1024 * 1024 + 7);
    uint32_t state = 12345;
    while (bytes.size() < 5 * 1024 * 1024 + 7) {
        state = state * 1103515245u + 12345u;
        bytes += static_cast<char>(state >> 24);
    }
    fs::path table = writeFile("big.dbf", bytes);
    makeBackupCopy(table, true);
    // EXPECT_TRUE on == keeps a mismatch from printing both 5 MiB strings.
    EXPECT_TRUE(contents(m_dir / "big.bak") == bytes);
}

// With backups off nothing is touched: no .bak is created, an existing one is kept, and even a
// missing table raises nothing.
TEST_F(BackupTest, NothingHappensWhileBackupsAreOff)
{
    fs::path table = writeFile("orders.dbf", "table");
    makeBackupCopy(table, false);
    EXPECT_FALSE(fs::exists(m_dir / "orders.bak"));

    writeFile("orders.bak", "older copy");
    makeBackupCopy(table, false);
    EXPECT_EQ(contents(m_dir / "orders.bak"), "older copy");

    EXPECT_NO_THROW(makeBackupCopy(m_dir / "missing.dbf", false));
}

// The backup path of "odd.bak" is the table itself, and the copy must not damage that only copy.
TEST_F(BackupTest, ATableNamedLikeItsBackupIsLeftIntact)
{
    fs::path table = writeFile("odd.bak", "the only copy");
    makeBackupCopy(table, true);
    EXPECT_EQ(contents(table), "the only copy");
}

// A missing table raises an Io DbfError naming the table and leaves no .bak behind. A folder
// standing at the backup path raises one naming the .bak.
TEST_F(BackupTest, FailuresRaiseIoErrorsNamingTheFile)
{
    try {
        makeBackupCopy(m_dir / "missing.dbf", true);
        ADD_FAILURE() << "a missing table was copied";
    } catch (const DbfError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Io);
        EXPECT_NE(std::string(error.what()).find("missing.dbf"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(fs::exists(m_dir / "missing.bak"));

    fs::path table = writeFile("blocked.dbf", "table");
    fs::create_directory(m_dir / "blocked.bak");
    try {
        makeBackupCopy(table, true);
        ADD_FAILURE() << "a folder was overwritten";
    } catch (const DbfError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Io);
        EXPECT_NE(std::string(error.what()).find("blocked.bak"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace dorvak::dbf
