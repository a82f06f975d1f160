// Statistics of a real table compared with a Python computation over dbfread's
// records, the statistics table as written, and the label column's name.
#include "tools/statistics.h"

#include "engine/dbf/table.h"
#include "engine/sql/connection.h"
#include "tools_test_helpers.h"

#include <gtest/gtest.h>

#include <sstream>

namespace dorvak::tools {
namespace {

using namespace dorvak::test;
using namespace dorvak::tools::test;

// Per field: sum, distinct, min, max, average (blank where not numeric), one line each.
constexpr const char* StatisticsScript = R"py(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1252', load=True)
for name in sys.argv[2:]:
    values = [r[name] for r in t.records if r[name] is not None]
    if all(isinstance(v, str) for v in values):
        values = [v.rstrip(' ') for v in values]
        print(name, len(set(values)), min(values), max(values), sep='|')
    else:
        print(name, '%.6f' % sum(values), len(set(values)), '%.6f' % min(values), '%.6f' % max(values),
              '%.6f' % (sum(values) / len(values)), sep='|')
)py";

std::string fixed(const QString& text)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", text.toDouble());
    return buffer;
}

TEST(Statistics, EveryStatisticOfARealTableMatchesPython)
{
    TempDir dir;
    const auto file = copyFixtureFiles(dir.path(), "dbase_83.dbf");
    // Three numeric fields and one character field exercise both branches of the script.
    const std::vector<StatField> fields = {{"ID", 'N'}, {"PRICE", 'N'}, {"WEIGHT", 'N'}, {"NAME", 'C'}};
    sql::Connection connection(dir.path(), 1252);
    const auto values = computeAllStatistics(connection, QString::fromStdString(file.string()), fields);
    // values is indexed [statistic][field], one row for each of the five statistics in
    // AllStatistics.
    ASSERT_EQ(values.size(), 5u);

    std::ostringstream ours;
    for (size_t f = 0; f < fields.size(); ++f) {
        const auto cell = [&](Statistic s) { return values[static_cast<size_t>(s)][f]; };
        // For these field types every statistic must be available, and the reason is printed when
        // one is not.
        for (Statistic s : AllStatistics)
            EXPECT_TRUE(cell(s).available) << fields[f].name.toStdString() << ": " << cell(s).reason.toStdString();
        ours << fields[f].name.toStdString() << '|';
        // A character field has no sum, and like the script's string branch it prints only
        // distinct, minimum and maximum. Its average is not compared.
        if (fields[f].type == 'C') {
            EXPECT_TRUE(cell(Statistic::Sum).text.isEmpty());
            ours << cell(Statistic::Distinct).text.toStdString() << '|' << cell(Statistic::Minimum).text.toStdString()
                 << '|' << cell(Statistic::Maximum).text.toStdString() << '\n';
        } else {
            ours << fixed(cell(Statistic::Sum).text) << '|' << cell(Statistic::Distinct).text.toStdString() << '|'
                 << fixed(cell(Statistic::Minimum).text) << '|' << fixed(cell(Statistic::Maximum).text) << '|'
                 << fixed(cell(Statistic::Average).text) << '\n';
        }
    }
    // The field names are passed in the same order as fields, so the script's lines come out in
    // the same order as ours.
    const std::string python = runPython(StatisticsScript, {file.string(), "ID", "PRICE", "WEIGHT", "NAME"});
    EXPECT_EQ(ours.str(), python);
}

TEST(Statistics, TheTableHasALabelColumnThatAvoidsTheFieldNames)
{
    // The label column is "Func" unless a field already has that name in any letter case. With
    // "func" and "Func_1" both taken, the suffix counts on to "Func_2".
    EXPECT_EQ(labelColumnName({"NAME", "QTY"}), "Func");
    EXPECT_EQ(labelColumnName({"func", "Func_1", "QTY"}), "Func_2");

    TempDir dir;
    const std::vector<StatField> fields = {{"FUNC", 'C'}, {"QTY", 'N'}, {"PIC", 'G'}};
    // Five statistics by three fields, all left empty except the QTY Sum (row 0) and the
    // unavailable PIC Minimum (row 2).
    std::vector<std::vector<StatValue>> values(5, std::vector<StatValue>(3));
    values[0][1] = {"42", true, {}};
    values[2][2] = {{}, false, "a binary field has no order"};
    const QString file = QString::fromStdString((dir / "stat.dbf").string());
    writeStatisticsTable(file, fields, values, 1252);
    auto table = dbf::Table::open(dir / "stat.dbf");
    ASSERT_EQ(table->recordCount(), 5u);
    // Because FUNC is a field name, the label column is FUNC_1 and comes first, so each data field
    // moves one index to the right.
    EXPECT_EQ(table->fields()[0].name, "FUNC_1"); // DBF field names are stored in capitals
    const auto text = [&](uint32_t recNo, int fieldIdx) {
        std::string value = table->value(recNo, fieldIdx).bytes;
        value.erase(value.find_last_not_of(' ') + 1);
        return value;
    };
    // Record n holds statistic n-1: record 1 is Sum and record 5 is Average.
    EXPECT_EQ(text(1, 0), "Sum");
    EXPECT_EQ(text(5, 0), "Average");
    // Field 2 is QTY, so record 1 holds its sum "42". Record 3 field 3 is PIC's unavailable
    // Minimum, written as "n/a". The empty QTY Distinct stays blank.
    EXPECT_EQ(text(1, 2), "42");
    EXPECT_EQ(text(3, 3), "n/a");
    EXPECT_EQ(text(2, 2), "");
}

TEST(Statistics, ABinaryFieldHasOnlyItsDistinctCount)
{
    const StatField picture{"PIC", 'G'};
    EXPECT_FALSE(appliesTo(Statistic::Sum, picture));
    EXPECT_TRUE(appliesTo(Statistic::Distinct, picture));
    // The third member marks an auto-increment field, whose values are left out of the sum but
    // still have a maximum.
    const StatField counter{"ID", 'I', true};
    EXPECT_FALSE(appliesTo(Statistic::Sum, counter)) << "auto-increment values are not summed";
    EXPECT_TRUE(appliesTo(Statistic::Maximum, counter));
}

} // namespace
} // namespace dorvak::tools
