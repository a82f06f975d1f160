// QAbstractItemModelTester watches the table model through what a table window
// does to it: opening real-world tables (a Visual FoxPro table with its memo
// file, a cp1251 table) and an empty one, filtering by column text and by
// expression, reopening with the filter on, moving and fitting columns, editing,
// copying, deleting and appending records. A broken rule of the item model
// (a wrong row count after a signal, an index of the wrong model, data of the
// wrong type) stops the test with the tester's message.

#include "model/table_model.h"

#include "model_test_application.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <functional>

namespace dorvak::model {
namespace {

using namespace dorvak::test;

struct TesterCase {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path& folder)> make;
    QString columnText; // a filter text for column 0
    int rows;
};

class TableModelUnderTester : public ::testing::TestWithParam<TesterCase> {
protected:
    TempDir dir;
};

int firstTextColumn(const TableModel& model)
{
    for (int c = 0; c < model.columnCount(); ++c)
        if (model.column(c).fieldType == 'C')
            return c;
    return -1;
}

/// What a table window does to its model, in one run.
void goThroughTheWindowsPaths(TableModel& model, const QString& file, const TesterCase& c)
{
    model.open(file, 0, true);
    EXPECT_EQ(model.rowCount(), c.rows);

    model.setColumnFilters({{0, c.columnText}}, false, true);
    model.clearFilter();
    model.setFilterExpression(QStringLiteral("RECNO() > 1"));
    EXPECT_EQ(model.rowCount(), std::max(0, c.rows - 1));
    model.reopen(); // the filter is applied again
    EXPECT_TRUE(model.isFiltered());
    model.moveColumn(0, model.columnCount() - 1);
    model.setColumnWidth(0, 40);
    model.fitColumnWidths();
    model.clearFilter();
    model.reopen();

    if (const int text = firstTextColumn(model); text >= 0 && model.rowCount() > 1) {
        model.edit(0);
        model.setFieldText(text, QStringLiteral("x"));
        model.post();
        const qint64 copy = model.cloneRecord(0);
        EXPECT_EQ(copy, c.rows);
        model.deleteRecord(1);
    }
    model.beginAppend();
    model.cancel();
    model.beginAppend();
    model.post();
    model.setColumnFilters({{0, c.columnText}}, true, false);
    model.close();
}

TEST_P(TableModelUnderTester, KeepsTheItemModelRulesOnEveryPathOfAWindow)
{
    const TesterCase& c = GetParam();
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "deletion flags counted in the background" : "deletion flags counted at once");
        // Each run changes its table: each has a copy of its own.
        const std::filesystem::path folder = dir / (background ? "background" : "at-once");
        std::filesystem::create_directory(folder);
        const QString file = QString::fromStdString(c.make(folder).string());
        coreApplication();
        TableModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setDeletedScanInBackground(background);
        if (background)
            QObject::connect(&model, &TableModel::modelReset, &model, [&model] { model.startCountingDeleted(); });
        goThroughTheWindowsPaths(model, file, c);
        processEventsUntil([] { return false; }, 20);
    }
}

std::filesystem::path vfpWithMemo(const std::filesystem::path& folder)
{
    copyFixture("realworld/dbase_30.fpt", folder);
    return copyFixture("realworld/dbase_30.dbf", folder);
}

std::filesystem::path cp1251(const std::filesystem::path& folder)
{
    return copyFixture("realworld/cp1251.dbf", folder);
}

std::filesystem::path empty(const std::filesystem::path& folder)
{
    return makeTable(folder / "empty.dbf", {field("NAME", 'C', 10), field("QTY", 'N', 5)}, {});
}

INSTANTIATE_TEST_SUITE_P(Tables, TableModelUnderTester,
                         ::testing::Values(TesterCase{"VisualFoxProWithMemo", vfpWithMemo, QStringLiteral("1"), 34},
                                           TesterCase{"Cp1251", cp1251, QStringLiteral("2"), 4},
                                           TesterCase{"Empty", empty, QStringLiteral("a"), 0}),
                         [](const ::testing::TestParamInfo<TesterCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace dorvak::model
