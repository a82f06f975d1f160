// cdx_tree_test.cpp: the structural index changed in place by single-record
// writes. Random inserts, key changes, deletions and refused duplicates on a copy
// of a real FoxPro table; leaves and interior nodes that split, empty out and
// fill again; change sets killed before and after their index pages were
// written. After each step every tag must hold exactly the keys its records
// give, every key must be found by a seek, and the independent checker
// (tests/peers/cdx_check.py) must agree.

#include "engine/dbf/cdx_tree.h"

#include "engine/dbf/byte_order.h"
#include "engine/dbf/cdx_file.h"
#include "engine/dbf/cdx_page_journal.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/structural_index.h"
#include "engine/dbf/table.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace dorvak::dbf {
namespace {

namespace fs = std::filesystem;
using namespace dorvak::test;

const fs::path Fixtures = fs::path(DORVAK_FIXTURES);
const fs::path Checker = Fixtures.parent_path() / "peers" / "cdx_check.py";

using Entries = std::vector<std::pair<std::string, uint32_t>>;

/// Compares every tag of the table's index with the keys its records give, and
/// seeks every key. Returns a description of the first disagreement, empty if none.
std::string disagreement(const fs::path& dbf)
{
    const auto table = Table::open(dbf);
    const fs::path index = *structuralIndexOf(dbf, table->header());
    const std::vector<TagKeys> tags = compileTags(*table, index);
    const auto cdx = CdxFile::open(index);
    CdxTreeEditor seeker(index);
    std::string key;
    for (const TagKeys& tag : tags) {
        Entries expected;
        for (uint32_t recNo = 1; recNo <= table->recordCount(); ++recNo) {
            if (!tag.includes(table->rawRecord(recNo)))
                continue;
            tag.key(table->rawRecord(recNo), key);
            expected.emplace_back(key, recNo);
        }
        std::sort(expected.begin(), expected.end());
        const auto stored = std::find_if(cdx->tags().begin(), cdx->tags().end(),
                                         [&tag](const CdxTag& found) { return found.name == tag.name(); });
        Entries walked;
        cdx->walkKeys(
            *stored,
            [&walked](std::string_view found, uint32_t recNo) {
                walked.emplace_back(std::string(found), recNo);
                return true;
            },
            tag.padByte());
        if (walked != expected)
            return tag.name() + ": the tag holds " + std::to_string(walked.size()) + " entries, the records give " +
                   std::to_string(expected.size()) + " (or others)";
        const CdxTreeEditor::Tree tree = seeker.tree(stored->headerOffset, tag.padByte());
        for (size_t pos = 0; pos < expected.size(); ++pos) {
            if (pos > 0 && expected[pos - 1].first == expected[pos].first)
                continue;
            if (seeker.find(tree, expected[pos].first) != expected[pos].second)
                return tag.name() + ": a seek of the key of record " + std::to_string(expected[pos].second) +
                       " does not find it first";
        }
    }
    return {};
}

bool checkerAgrees(const fs::path& dbf)
{
    const std::string command = "python3 '" + Checker.string() + "' -q '" + dbf.string() + "'";
    return std::system(command.c_str()) == 0;
}

void setIndexFlag(const fs::path& dbf)
{
    std::fstream file(dbf, std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(28);
    const int flags = file.get();
    file.seekp(28);
    file.put(static_cast<char>(flags | 0x01));
}

/// Depth of a tag's tree: 1 for a root leaf.
int depthOf(const fs::path& index, const std::string& tagName)
{
    const std::string bytes = readFile(index);
    const auto node = [&bytes](uint32_t offset) { return reinterpret_cast<const uint8_t*>(bytes.data() + offset); };
    const auto cdx = CdxFile::open(index);
    uint32_t header = 0;
    for (const CdxTag& tag : cdx->tags()) {
        if (tag.name == tagName)
            header = tag.headerOffset;
    }
    const uint16_t keyLength = readLe16(node(header) + 12);
    uint32_t offset = readLe32(node(header));
    int depth = 1;
    while (!(node(offset)[0] & 0x02)) {
        offset = readBe32(node(offset) + 12 + keyLength + 4);
        ++depth;
    }
    return depth;
}

TEST(CdxInPlace, randomWritesOnARealTableKeepEveryTagTrue)
{
    TempDir dir;
    const fs::path dbf = copyFixture("realworld/foxprodb/contacts.dbf", dir.path());
    copyFixture("realworld/foxprodb/contacts.FPT", dir.path());
    for (const char* container : {"FOXPRO-DB-TEST.DBC", "FOXPRO-DB-TEST.DCT", "FOXPRO-DB-TEST.DCX"})
        copyFixture(std::string("realworld/foxprodb/") + container, dir.path()); // the long field names
    const fs::path cdx = copyFixture("realworld/foxprodb/contacts.CDX", dir.path());
    ASSERT_EQ(depthOf(cdx, "CONTACT_ID"), 1);

    OpenOptions writable;
    writable.writable = true;
    auto table = Table::open(dbf, writable);
    const int idField = table->fieldIndex("CONTACT_ID");
    const int typeField = table->fieldIndex("CONTACT_TY");
    std::mt19937 random(20261213);
    int64_t nextId = 1000;
    const auto anyRecord = [&] { return static_cast<uint32_t>(random() % table->recordCount()) + 1; };
    for (int step = 0; step < 250; ++step) {
        const int kind = static_cast<int>(random() % 10);
        std::string what;
        switch (kind) {
        case 0: case 1: case 2: case 3: {
            // New records get ids out of order, so they land all over the tree.
            const int64_t id = (nextId++ * 7919) % 100003;
            table->appendRecord();
            table->setValue(table->recordCount(), idField, integer(id));
            table->setValue(table->recordCount(), typeField, integer(static_cast<int64_t>(random() % 6)));
            what = "append";
            break;
        }
        case 4: case 5:
            table->setValue(anyRecord(), typeField, integer(static_cast<int64_t>(random() % 8)));
            what = "type change";
            break;
        case 6:
            table->setValue(anyRecord(), idField, integer(200000 + nextId++));
            what = "id change";
            break;
        case 7: {
            const uint32_t recNo = anyRecord();
            table->setDeleted(recNo, !table->isDeleted(recNo));
            what = "deletion flag";
            break;
        }
        case 8: {
            // A key the candidate tag has already: refused, nothing changes.
            const uint32_t a = anyRecord();
            uint32_t b = anyRecord();
            if (a == b)
                b = a == 1 ? 2 : a - 1;
            const Value before = table->value(a, idField);
            try {
                table->setValue(a, idField, table->value(b, idField));
                ADD_FAILURE() << "step " << step << ": a repeated candidate key was written";
            } catch (const DbfError& error) {
                EXPECT_EQ(error.kind(), ErrorKind::BadValue) << error.what();
                EXPECT_NE(std::string(error.what()).find("candidate"), std::string::npos) << error.what();
            }
            EXPECT_TRUE(table->value(a, idField) == before) << "the record is put back";
            what = "refused duplicate";
            break;
        }
        default: {
            // Several records in one change set, two of them swapping ids, a dozen appended; kept or undone.
            table->beginChanges();
            const uint32_t a = anyRecord();
            const uint32_t b = a == 1 ? 2 : a - 1;
            const Value idA = table->value(a, idField);
            const Value idB = table->value(b, idField);
            table->setValue(a, idField, integer(300000 + nextId++));
            table->setValue(b, idField, idA);
            table->setValue(a, idField, idB);
            for (int more = 0; more < 4; ++more)
                table->setValue(anyRecord(), typeField, integer(static_cast<int64_t>(random() % 8)));
            for (int more = 0; more < 12; ++more) {
                table->appendRecord();
                table->setValue(table->recordCount(), idField, integer((nextId++ * 7919) % 100003));
            }
            if (random() % 2) {
                table->commitChanges();
                what = "change set";
            } else {
                table->rollbackChanges();
                what = "change set undone";
            }
            break;
        }
        }
        ASSERT_EQ(disagreement(dbf), "") << "step " << step << " (" << what << ")";
        if (step % 100 == 99) {
            ASSERT_TRUE(checkerAgrees(dbf)) << "step " << step << " (" << what << ")";
        }
    }
    table.reset();
    EXPECT_GE(depthOf(cdx, "CONTACT_ID"), 2) << "the root leaf split";
    EXPECT_TRUE(checkerAgrees(dbf));
    EXPECT_FALSE(fs::exists(CdxPageJournal::pathFor(dbf))) << "no index journal stays after commits";
}

class WideKeys : public ::testing::Test {
protected:
    // Keys of 100 bytes, nearly all stored: four or five a leaf, four entries an
    // interior node, so a few dozen records make a tree of several levels.
    void SetUp() override
    {
        makeTable(m_dbf, {field("NAME", 'C', 100)}, {});
        {
            auto table = Table::open(m_dbf);
            CdxTagDef live;
            live.name = "LIVE";
            live.keyExpression = "NAME";
            live.forExpression = "!DELETED()";
            writeStructuralIndex(*table, std::vector<CdxTagDef>{live}, m_dir / "t.cdx");
        }
        setIndexFlag(m_dbf);
    }
    static std::string name(int idx)
    {
        const std::string number = std::to_string(1000 + (idx * 37) % 1000);
        return number + std::string(90, static_cast<char>('a' + idx % 26)) + number;
    }

    TempDir m_dir;
    fs::path m_dbf = m_dir / "t.dbf";
};

TEST_F(WideKeys, nodesSplitEmptyAndFillAgain)
{
    OpenOptions writable;
    writable.writable = true;
    auto table = Table::open(m_dbf, writable);
    constexpr int Records = 80;
    for (int idx = 0; idx < Records; ++idx) {
        table->appendRecord(std::vector<Value>{text(name(idx))});
        ASSERT_EQ(disagreement(m_dbf), "") << "insert " << idx;
    }
    ASSERT_TRUE(checkerAgrees(m_dbf));
    EXPECT_GE(depthOf(m_dir / "t.cdx", "LIVE"), 3) << "interior nodes split, the root too";
    const uintmax_t grown = fs::file_size(m_dir / "t.cdx");

    // A FOR condition takes deleted records out: whole leaves, then interior nodes, empty out.
    for (uint32_t recNo = 1; recNo <= Records; ++recNo) {
        table->setDeleted(recNo, true);
        ASSERT_EQ(disagreement(m_dbf), "") << "deletion of record " << recNo;
        if (recNo == Records / 2) {
            ASSERT_TRUE(checkerAgrees(m_dbf));
        }
    }
    ASSERT_TRUE(checkerAgrees(m_dbf));
    EXPECT_EQ(depthOf(m_dir / "t.cdx", "LIVE"), 1) << "an empty tag is an empty root leaf";

    for (uint32_t recNo = Records; recNo >= 1; --recNo) {
        table->setDeleted(recNo, false);
        ASSERT_EQ(disagreement(m_dbf), "") << "recall of record " << recNo;
    }
    ASSERT_TRUE(checkerAgrees(m_dbf));
    EXPECT_LE(fs::file_size(m_dir / "t.cdx"), grown + 4 * 512) << "freed nodes are used again";
}

/// Runs `work` in a child process, which reports each step through `step(n)`;
/// the child is killed with SIGKILL once it has reported `killAfter` steps.
void runAndKill(const std::function<void(const std::function<void(int)>& step)>& work, int killAfter)
{
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        try {
            work([&](int n) {
                if (::write(pipeFds[1], &n, sizeof n) != sizeof n)
                    ::_exit(3);
            });
        } catch (...) {
            ::_exit(2);
        }
        ::pause();
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    int reported = -1;
    while (reported < killAfter && ::read(pipeFds[0], &reported, sizeof reported) == sizeof reported) {
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    ASSERT_EQ(reported, killAfter) << "the child stopped before the moment to kill it";
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST_F(WideKeys, aChangeSetKilledBeforeOrAfterItsIndexPagesIsUndoneWithThem)
{
    {
        auto table = Table::open(m_dbf, OpenOptions{.writable = true});
        for (int idx = 0; idx < 40; ++idx)
            table->appendRecord(std::vector<Value>{text(name(idx))});
    }
    const std::string tableBefore = readFile(m_dbf);
    const std::string indexBefore = readFile(m_dir / "t.cdx");
    const fs::path leftOver = m_dir / "saved-index-journal";

    // The change set: keys changed, records deleted and appended. Step 1: records
    // written; step 2: the index pages written in place too; step 3: committed.
    int stopAt = 0; // the child waits there to be killed
    const auto work = [this, &stopAt](const std::function<void(int)>& reported) {
        const auto step = [&](int n) {
            reported(n);
            if (n == stopAt)
                ::pause();
        };
        auto table = Table::open(m_dbf, OpenOptions{.writable = true});
        table->beginChanges();
        for (uint32_t recNo = 1; recNo <= 40; recNo += 3)
            table->setValue(recNo, 0, text(name(static_cast<int>(recNo) + 500)));
        for (uint32_t recNo = 2; recNo <= 40; recNo += 5)
            table->setDeleted(recNo, true);
        for (int idx = 0; idx < 10; ++idx)
            table->appendRecord(std::vector<Value>{text(name(700 + idx))});
        step(1);
        table->syncIndex();
        step(2);
        table->commitChanges();
        step(3);
    };
    for (const int killAfter : {1, 2}) {
        SCOPED_TRACE("killed after step " + std::to_string(killAfter));
        stopAt = killAfter;
        runAndKill(work, killAfter);
        if (killAfter == 2) {
            ASSERT_NE(readFile(m_dir / "t.cdx"), indexBefore) << "the pages were written in place";
            fs::copy_file(CdxPageJournal::pathFor(m_dbf), leftOver, fs::copy_options::overwrite_existing);
        }
        EXPECT_EQ(disagreement(m_dbf), "");
        EXPECT_EQ(readFile(m_dbf), tableBefore);
        EXPECT_EQ(readFile(m_dir / "t.cdx"), indexBefore) << "page for page, length too";
        EXPECT_FALSE(fs::exists(CdxPageJournal::pathFor(m_dbf)));
    }

    stopAt = 3;
    runAndKill(work, 3);
    EXPECT_EQ(disagreement(m_dbf), "") << "a commit stays";
    EXPECT_TRUE(checkerAgrees(m_dbf));

    // A commit that died between deleting its two journals leaves the index one
    // behind. A later change set killed before its index pages must not apply it.
    fs::copy_file(leftOver, CdxPageJournal::pathFor(m_dbf));
    runAndKill(
        [this](const std::function<void(int)>& step) {
            auto table = Table::open(m_dbf, OpenOptions{.writable = true});
            table->beginChanges();
            table->setValue(5, 0, text(name(900)));
            step(1);
        },
        1);
    EXPECT_EQ(disagreement(m_dbf), "");
    EXPECT_TRUE(checkerAgrees(m_dbf));
}

} // namespace
} // namespace dorvak::dbf
