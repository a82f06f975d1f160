// In-place changes against a process that dies and against a second writer: a
// change set killed at any moment is undone by the next open, byte for byte; two
// writers take turns; a writer that waited while a rewrite replaced the table
// writes nothing.

#include "engine/dbf/rollback_journal.h"
#include "engine/dbf/table.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace dorvak::dbf {
namespace {

using namespace dorvak::test;

/// Runs `work` in a child process, which reports each step through `step(n)`;
/// the child is killed with SIGKILL once it has reported `killAfter` steps.
void runAndKill(const std::function<void(const std::function<void(int)>& step)>& work, int killAfter)
{
    // Step numbers travel as raw ints through the pipe; the parent closes its write end below, so
    // a child that ends early gives end of file instead of a read that blocks forever.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // In the child, _exit ends the process without running atexit handlers or the test framework's
    // shutdown copied from the parent; code 2 means work threw, 3 that a pipe write failed. After
    // work returns, the child waits in pause until it is killed.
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
    // Starting at -1 makes the loop read at least once even for killAfter 0. Steps arrive in
    // order, so the loop stops once step killAfter is read; the child may get a little further
    // before SIGKILL lands.
    int reported = -1;
    while (reported < killAfter && ::read(pipeFds[0], &reported, sizeof reported) == sizeof reported) {
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    // If the child threw or exited, the pipe hit end of file first and reported stays below
    // killAfter.
    ASSERT_EQ(reported, killAfter) << "the child stopped before the moment to kill it";
    // WIFSIGNALED tells a death by SIGKILL apart from an _exit with one of the codes above.
    ASSERT_TRUE(WIFSIGNALED(status));
}

class RollbackJournalTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path table = dir / "t.dbf";
    std::filesystem::path memo = dir / "t.fpt";

    // 300 records of a number and a memo, so each kill point leaves changes in both the table and
    // the memo file to undo.
    void SetUp() override
    {
        std::vector<std::vector<Value>> rows;
        for (int i = 1; i <= 300; ++i)
            rows.push_back({integer(i), text("note " + std::to_string(i))});
        makeTable(table, {field("N", 'N', 6), field("NOTE", 'M')}, rows);
    }
};

TEST_F(RollbackJournalTest, AChangeSetKilledAtAnyMomentIsUndoneByTheNextOpen)
{
    // Snapshots of both files; every kill point is compared with them, and each round starts from
    // the table the previous round's undo restored.
    const std::string tableBefore = readFile(table);
    const std::string memoBefore = readFile(memo);
    // Steps: 0 after the start, 1..300 updates (a memo each), 301..310 appends.
    for (const int killAfter : {0, 1, 150, 300, 305, 310}) {
        SCOPED_TRACE("killed after step " + std::to_string(killAfter));
        runAndKill(
            [&](const std::function<void(int)>& step) {
                auto t = Table::open(table, {.writable = true});
                t->beginChanges();
                step(0);
                for (uint32_t r = 1; r <= 300; ++r) {
                    // Each update writes a negative number and a 100-byte memo in place of the
                    // short "note" text.
                    const Value values[] = {integer(-static_cast<int>(r)), text(std::string(100, 'x'))};
                    const int fields[] = {0, 1};
                    t->setValues(r, fields, values);
                    step(static_cast<int>(r));
                }
                for (int a = 1; a <= 10; ++a) {
                    const Value values[] = {integer(1000 + a), text("appended")};
                    t->appendRecord(values);
                    step(300 + a);
                }
                ::pause(); // killed here at the latest, its changes still open
            },
            killAfter);
        // The kill left the change set open, so its journal is still beside the table.
        ASSERT_TRUE(std::filesystem::exists(RollbackJournal::pathFor(table)));

        // A read-only open is enough to undo the change set, and the undo is reported as the
        // table's one problem.
        auto reopened = Table::open(table);
        ASSERT_EQ(reopened->problems().size(), 1u);
        EXPECT_NE(reopened->problems()[0].message.find("interrupted has been undone"), std::string::npos);
        // The journal's absence is checked only after the reopened handle is closed.
        reopened.reset();
        EXPECT_FALSE(std::filesystem::exists(RollbackJournal::pathFor(table)));
        // Byte-for-byte equality also means the appended records are gone and both files have
        // their former lengths.
        EXPECT_EQ(readFile(table), tableBefore);
        EXPECT_EQ(readFile(memo), memoBefore);
    }
}

TEST_F(RollbackJournalTest, ACommittedChangeLeavesNoJournalAndAFileOfThatNameIsNeverWrittenOver)
{
    {
        auto t = Table::open(table, {.writable = true});
        t->beginChanges();
        t->setValue(1, 0, integer(42));
        t->commitChanges();
    }
    EXPECT_FALSE(std::filesystem::exists(RollbackJournal::pathFor(table)));
    Value n;
    Table::open(table)->read(1, 0, n);
    EXPECT_EQ(n.integer, 42);

    const std::string foreign = "someone else's notes";
    // A file at the journal's path that this program did not write must make beginChanges refuse,
    // leaving that file and the table as they were.
    writeFile(RollbackJournal::pathFor(table), foreign);
    const std::string before = readFile(table);
    auto t = Table::open(table, {.writable = true});
    try {
        t->beginChanges();
        ADD_FAILURE() << "changes began beside a file that is not our journal";
    } catch (const DbfError& error) {
        EXPECT_NE(std::string(error.what()).find("is not a journal this program can use"), std::string::npos)
            << error.what();
    }
    t.reset();
    EXPECT_EQ(readFile(RollbackJournal::pathFor(table)), foreign);
    EXPECT_EQ(readFile(table), before);
}

TEST_F(RollbackJournalTest, TwoWritersTakeTurnsAndAWriterThatCannotWaitSaysWhy)
{
    // The child holds a change set open until the parent says "go".
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        ::close(go[1]);
        // The child's change set stays open across the ready and go handshake, so its journal and
        // its hold on the table last until the parent writes go.
        auto t = Table::open(table, {.writable = true});
        t->beginChanges();
        t->setValue(1, 0, integer(-1));
        char byte = 'r';
        if (::write(ready[1], &byte, 1) != 1 || ::read(go[0], &byte, 1) != 1)
            ::_exit(3);
        t->commitChanges();
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(go[0]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);

    {
        ::setenv("DORVAK_LOCK_WAIT_MS", "0", 1);
        // With a wait of 0 ms the second writer gives up at once instead of waiting for the
        // child's commit.
        auto t = Table::open(table, {.writable = true});
        try {
            t->beginChanges();
            ADD_FAILURE() << "a second writer began while the first was writing";
        } catch (const DbfError& error) {
            EXPECT_NE(std::string(error.what()).find("is being changed by another program"), std::string::npos)
                << error.what();
        }
        // A journal whose writer is still alive must not be taken for one left by a killed process
        // and undone.
        EXPECT_TRUE(std::filesystem::exists(RollbackJournal::pathFor(table))) << "a live journal is left alone";
    }
    ::setenv("DORVAK_LOCK_WAIT_MS", "20000", 1);
    {
        auto t = Table::open(table, {.writable = true});
        byte = 'g';
        // go is sent before beginChanges: beginChanges waits for the child's commit, and the child
        // commits only after reading go, so the other order would leave the parent waiting out its
        // 20 s limit.
        ASSERT_EQ(::write(go[1], &byte, 1), 1);
        t->beginChanges(); // waits for the child's commit
        t->setValue(2, 0, integer(-2));
        t->commitChanges();
    }
    ::close(go[1]);
    ::unsetenv("DORVAK_LOCK_WAIT_MS");
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit status 0 means the child committed; 3 would mean the handshake failed.
    EXPECT_EQ(WEXITSTATUS(status), 0);
    Value first, second;
    auto t = Table::open(table);
    t->read(1, 0, first);
    t->read(2, 0, second);
    // The second writer began after the child's commit, so record 1 keeps -1 and record 2 gets -2;
    // neither change undoes the other.
    EXPECT_EQ(first.integer, -1) << "the first writer's change is kept";
    EXPECT_EQ(second.integer, -2);
}

TEST_F(RollbackJournalTest, AWriterThatWaitedWhileARewriteReplacedTheTableWritesNothing)
{
    const std::filesystem::path replacement = dir / "new.dbf";
    // The copy is made before any change, so the rewrite's result holds the same records in a
    // different file; replaced keeps its bytes.
    std::filesystem::copy_file(table, replacement);
    const std::string replaced = readFile(replacement);
    auto t = Table::open(table, {.writable = true}); // the file the rewrite is about to replace
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        auto t = Table::open(table, {.writable = true});
        // The child holds the rewrite lock from here until it exits after the rename.
        t->lockForRewrite();
        const char ready = 'r';
        if (::write(pipeFds[1], &ready, 1) != 1)
            ::_exit(3);
        ::usleep(300 * 1000);
        std::filesystem::rename(replacement, table); // the rewrite's result goes into place
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    // Once ready is read the child holds the lock; its 300 ms sleep gives the parent time to call
    // beginChanges and wait on that lock.
    char ready = 0;
    ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);
    ::close(pipeFds[0]);

    try {
        // beginChanges waits for the lock, and after the child's rename the path names a different
        // file from the one t opened, so it throws.
        t->beginChanges();
        ADD_FAILURE() << "changes began on a file no longer at its path";
    } catch (const DbfError& error) {
        EXPECT_NE(std::string(error.what()).find("was replaced by another program"), std::string::npos)
            << error.what();
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The path still holds the replacement's bytes: the waiting writer wrote nothing into it.
    EXPECT_EQ(readFile(table), replaced);
}

} // namespace
} // namespace dorvak::dbf
