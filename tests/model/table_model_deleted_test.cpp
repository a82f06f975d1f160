// The table model's deleted-record set when the deletion flags are counted in
// the background, as a table window has them counted after its first paint.

#include "model/table_model.h"

#include "engine/dbf/table.h"

#include "model_test_application.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QThread>

#include <gtest/gtest.h>

namespace dorvak::model {
namespace {

using namespace dorvak::test;

class BackgroundCount : public ::testing::Test {
protected:
    void SetUp() override
    {
        coreApplication();
        model.setDeletedScanInBackground(true);
        QObject::connect(&model, &TableModel::deletedRecordsCounted, &model, [this] {
            ++counted;
            deliveredOnModelThread = QThread::currentThread() == model.thread();
        });
    }

    /// `count` records NAME C(5); the ones listed are deleted.
    QString table(const std::string& name, uint32_t count, const std::set<uint32_t>& deleted)
    {
        std::vector<std::vector<dbf::Value>> rows;
        for (uint32_t i = 1; i <= count; ++i)
            rows.push_back({text("r" + std::to_string(i))});
        return QString::fromStdString(makeTable(dir / name, {field("NAME", 'C', 5)}, rows, deleted).string());
    }

    TempDir dir;
    TableModel model;
    int counted = 0;
    bool deliveredOnModelThread = false;
};

TEST_F(BackgroundCount, OpeningReadsNoFlagsAndTheRecordsAnswerForThemselvesMeanwhile)
{
    model.open(table("t.dbf", 5, {2, 4}));
    EXPECT_FALSE(model.isDeletedSetKnown());
    EXPECT_EQ(model.rowCount(), 5);
    // Painting asks record by record: the flag itself answers.
    EXPECT_TRUE(model.isDeletedRecord(2));
    EXPECT_FALSE(model.isDeletedRecord(3));
    EXPECT_FALSE(model.isDeletedRecord(6)) << "no record 6";
    processEventsUntil([] { return false; }, 50);
    EXPECT_EQ(counted, 0) << "nothing starts the count until the window has painted";
    EXPECT_FALSE(model.isDeletedSetKnown());

    model.startCountingDeleted();
    ASSERT_TRUE(processEventsUntil([&] { return counted > 0; }));
    EXPECT_TRUE(deliveredOnModelThread);
    EXPECT_TRUE(model.isDeletedSetKnown());
    EXPECT_EQ(model.FDeletedRecords().numbers(), (std::vector<uint32_t>{2, 4}));
}

TEST_F(BackgroundCount, WhoeverNeedsTheSetWaitsForItAndTheSignalStillComesOnce)
{
    model.open(table("t.dbf", 5, {1, 5}));
    // Not started yet: the wait starts it.
    EXPECT_EQ(model.deletedCount(), 2);
    EXPECT_TRUE(model.isDeletedSetKnown());
    ASSERT_TRUE(processEventsUntil([&] { return counted > 0; }));
    processEventsUntil([] { return false; }, 50);
    EXPECT_EQ(counted, 1) << "a count taken early still reports, once";

    // A rescan replaces a count that has not reported yet.
    model.rescanDeleted();
    model.rescanDeleted();
    EXPECT_TRUE(model.FDeletedRecords().contains(5));
    ASSERT_TRUE(processEventsUntil([&] { return counted > 1; }));
    processEventsUntil([] { return false; }, 50);
    EXPECT_EQ(counted, 2);
}

TEST_F(BackgroundCount, ACountOfAnEarlierOpeningIsDropped)
{
    model.open(table("a.dbf", 3, {1}));
    model.startCountingDeleted();
    model.open(table("b.dbf", 4, {2, 3}));
    model.startCountingDeleted();
    ASSERT_TRUE(processEventsUntil([&] { return counted > 0; }));
    processEventsUntil([] { return false; }, 50);
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(model.FDeletedRecords().numbers(), (std::vector<uint32_t>{2, 3}));

    // Closed while counting: nothing arrives, and the set is empty.
    model.reopen();
    model.startCountingDeleted();
    model.close();
    processEventsUntil([] { return false; }, 50);
    EXPECT_EQ(counted, 1);
    EXPECT_TRUE(model.isDeletedSetKnown());
    EXPECT_TRUE(model.FDeletedRecords().isEmpty());
}

TEST_F(BackgroundCount, ADeletionWhileCountingJoinsTheCountedSet)
{
    model.open(table("t.dbf", 4, {4}), 0, true);
    model.startCountingDeleted();
    model.deleteRecord(0);
    EXPECT_TRUE(model.isDeletedSetKnown());
    EXPECT_EQ(model.FDeletedRecords().numbers(), (std::vector<uint32_t>{1, 4}));
    EXPECT_TRUE(dbf::Table::open(dir / "t.dbf")->isDeleted(1));
}

} // namespace
} // namespace dorvak::model
