// chart_data_test.cpp: reading a chart's points (all records, grouped,
// sampled), the checks on the chosen fields, the -chart arguments and the
// command line the wizard shows.
#include "chart/chart_data.h"

#include "engine/sql/connection.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace dorvak::chart;

namespace {

/// orders.dbf: five records over three cities, one of them flagged deleted.
class ChartDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        dorvak::sql::Connection connection(m_dir.path().toStdString());
        connection.execute("CREATE TABLE orders (name C(10), city C(10), amount N(10,2), qty I, day D, "
                           "paid L, photo G)");
        connection.execute("INSERT INTO orders VALUES ('a', 'Oslo', 10, 1, {^2024-01-01}, .T., NULL)");
        connection.execute("INSERT INTO orders VALUES ('b', 'Rome', 20, 2, {^2024-01-02}, .T., NULL)");
        connection.execute("INSERT INTO orders VALUES ('c', 'Oslo', 30, 3, {^2024-01-03}, .F., NULL)");
        connection.execute("INSERT INTO orders VALUES ('d', 'Lima', 40, 4, {^2024-01-04}, .F., NULL)");
        connection.execute("INSERT INTO orders VALUES ('e', 'Rome', 1000, 5, {^2024-01-05}, .F., NULL)");
        connection.execute("DELETE FROM orders WHERE name = 'e'");
    }

    ChartSource source(const QString& labels, const QString& x, const QString& y) const
    {
        ChartSource s;
        s.table = table();
        s.labelsField = labels;
        s.xField = x;
        s.yField = y;
        return s;
    }
    QString table() const { return m_dir.filePath(QStringLiteral("orders.dbf")); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ChartDataTest, SmallTableGivesEveryLiveRecordInOrder)
{
    const ChartData data = loadChartData(source("name", "", "amount"));
    EXPECT_EQ(data.origin, ChartData::Origin::AllRecords);
    EXPECT_EQ(data.labels, QStringList({"a", "b", "c", "d"})); // the deleted 'e' is not drawn
    EXPECT_EQ(data.ys, std::vector<double>({10, 20, 30, 40}));
    EXPECT_TRUE(data.xs.empty());
    EXPECT_EQ(data.yTitle, QStringLiteral("AMOUNT"));
}

TEST_F(ChartDataTest, DatesOnTheXAxisBecomeMilliseconds)
{
    const ChartData data = loadChartData(source("", "day", "qty"));
    ASSERT_EQ(data.xs.size(), 4u);
    EXPECT_TRUE(data.xIsDate);
    EXPECT_DOUBLE_EQ(data.xs[1] - data.xs[0], 86400000.0);
    EXPECT_DOUBLE_EQ(data.xs[0], 1704067200000.0); // 2024-01-01 00:00 UTC
}

TEST_F(ChartDataTest, GroupsByLabelsWithEachFunction)
{
    struct Case {
        Aggregate function;
        std::vector<double> ys; // Lima, Oslo, Rome
    };
    const Case cases[] = {
        {Aggregate::Sum, {40, 40, 20}},     {Aggregate::Average, {40, 20, 20}}, {Aggregate::Minimum, {40, 10, 20}},
        {Aggregate::Maximum, {40, 30, 20}}, {Aggregate::Count, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        ChartSource s = source("city", "", c.function == Aggregate::Count ? "" : "amount");
        s.reduction = Reduction::Aggregate;
        s.function = c.function;
        const ChartData data = loadChartData(s);
        EXPECT_EQ(data.origin, ChartData::Origin::Aggregated);
        EXPECT_EQ(data.labels, QStringList({"Lima", "Oslo", "Rome"})) << aggregateWord(c.function).toStdString();
        EXPECT_EQ(data.ys, c.ys) << aggregateWord(c.function).toStdString();
    }
}

TEST_F(ChartDataTest, LargeTableIsReducedToMaxPoints)
{
    // Four live records against a limit of two: grouped by default, runs of
    // records without a key, every second record when sampling.
    ChartSource byCity = source("city", "", "amount");
    byCity.maxPoints = 2;
    ChartData data = loadChartData(byCity);
    EXPECT_EQ(data.origin, ChartData::Origin::Aggregated);
    EXPECT_EQ(data.labels, QStringList({"Lima", "Oslo"})); // the limit keeps the first groups
    EXPECT_EQ(data.omittedGroups, 1);

    ChartSource runs = source("", "", "amount");
    runs.maxPoints = 2;
    data = loadChartData(runs);
    // Records 1-3 (10 + 20 + 30) and 4-5 (40; 5 is deleted).
    EXPECT_EQ(data.ys, std::vector<double>({60, 40}));

    // Grouped by X: more distinct values than points gives equal ranges of X,
    // each placed at its smallest value (dates in days).
    for (const char* xField : {"day", "qty"}) {
        ChartSource ranges = source("", xField, "amount");
        ranges.maxPoints = 2;
        ranges.reduction = Reduction::Aggregate;
        data = loadChartData(ranges);
        EXPECT_EQ(data.ys, std::vector<double>({30, 70})) << xField; // 1-2 and 3-4
        ASSERT_EQ(data.xs.size(), 2u) << xField;
        EXPECT_DOUBLE_EQ(data.xs[1] - data.xs[0], std::string(xField) == "day" ? 2 * 86400000.0 : 2.0);
        EXPECT_EQ(data.omittedGroups, 0) << xField;
    }

    ChartSource sampled = source("name", "", "amount");
    sampled.maxPoints = 2;
    sampled.reduction = Reduction::Sample;
    data = loadChartData(sampled);
    EXPECT_EQ(data.origin, ChartData::Origin::Sampled);
    EXPECT_EQ(data.labels, QStringList({"a", "d"})); // every third: records 1 and 4
}

TEST_F(ChartDataTest, ErrorsNameTheFileAndTheField)
{
    struct Case {
        const char* labels;
        const char* x;
        const char* y;
        const char* message;
    };
    const Case cases[] = {
        {"", "", "nosuch", "orders.dbf: no field 'nosuch'"},
        {"", "name", "amount", "orders.dbf: field 'NAME' of type Character cannot give the X values"},
        {"paid", "", "amount", "orders.dbf: field 'PAID' of type Logical cannot give the X labels"},
        {"", "", "photo", "orders.dbf: field 'PHOTO' of type General cannot give the Y values"},
        {"name", "", "", "orders.dbf: no field chosen for the Y values"},
    };
    for (const Case& c : cases) {
        try {
            loadChartData(source(c.labels, c.x, c.y));
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ChartError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    ChartSource missing = source("", "", "amount");
    missing.table = m_dir.filePath("absent.dbf");
    EXPECT_THROW(loadChartData(missing), ChartError);
}

TEST_F(ChartDataTest, AnInterruptedLoadEndsWithAnError)
{
    // Esc in the wizard can come before the worker has started the statement.
    ChartLoader loader;
    loader.interrupt();
    try {
        loader.load(source("name", "", "amount"));
        ADD_FAILURE() << "the load ran to its end";
    } catch (const ChartError& error) {
        EXPECT_EQ(std::string(error.what()), "interrupted");
    }
}

TEST(ChartKinds, SwitchesFindTheirSeriesClassInAnyCase)
{
    ASSERT_EQ(slSerieTypes().size(), SeriesKindCount);
    for (int i = 0; i < SeriesKindCount; ++i) {
        const auto kind = static_cast<SeriesKind>(i);
        EXPECT_EQ(seriesKindOfSwitch(u'-' + commandWord(kind)), kind);
        EXPECT_EQ(seriesKindOfSwitch(u'-' + commandWord(kind).toUpper()), kind);
    }
    EXPECT_EQ(commandWord(SeriesKind::HorizArea), QStringLiteral("horizarea"));
    EXPECT_FALSE(seriesKindOfSwitch(QStringLiteral("-donut")));
    EXPECT_FALSE(seriesKindOfSwitch(QString()));
}

TEST(ChartArguments, OptionsAnywhereAfterTheCommand)
{
    const QStringList list = {"-chart", "t.dbf", "-bar", "-saveto", "c.png", "-yvalues", "amount",
                              "-xlabels", "name", "-w", "300", "-h", "x"};
    const std::optional<ChartJob> job = parseChartArguments(list);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->kind, SeriesKind::Bar);
    EXPECT_EQ(job->source.labelsField, QStringLiteral("name"));
    EXPECT_EQ(job->source.yField, QStringLiteral("amount"));
    EXPECT_TRUE(job->source.xField.isEmpty());
    EXPECT_EQ(job->width, 300);
    EXPECT_EQ(job->height, 450); // not an integer: the default
    EXPECT_EQ(job->saveTo, QStringLiteral("c.png"));
    EXPECT_EQ(job->source.reduction, Reduction::Auto);

    // An option followed by another option takes no value.
    const std::optional<ChartJob> bare = parseChartArguments({"-chart", "t.dbf", "-pie", "-xlabels", "-yvalues", "q"});
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->source.labelsField.isEmpty());
    EXPECT_EQ(bare->width, 600);

    const std::optional<ChartJob> reduced =
        parseChartArguments({"-chart", "t.dbf", "-line", "-aggregate", "AVG", "-points", "50"});
    ASSERT_TRUE(reduced);
    EXPECT_EQ(reduced->source.reduction, Reduction::Aggregate);
    EXPECT_EQ(reduced->source.function, Aggregate::Average);
    EXPECT_EQ(reduced->source.maxPoints, 50);

    EXPECT_FALSE(parseChartArguments({"-chart", "t.dbf", "-bars"}));
    EXPECT_FALSE(parseChartArguments({"-chart", "t.dbf", "-bar", "-w", "0"}));
    EXPECT_FALSE(parseChartArguments({"-chart", "t.dbf", "-bar", "-h", "100000"}));
    EXPECT_FALSE(parseChartArguments({"-chart", "t.dbf", "-bar", "-aggregate", "median"}));
}

TEST(ChartCommandLine, ReadsAsTheBatchSwitch)
{
    ChartSource source;
    source.labelsField = QStringLiteral("name");
    source.yField = QStringLiteral("amount");
    EXPECT_EQ(chartCommandLine("/data/orders.dbf", SeriesKind::Bar, source, 576, 266, QString()),
              QStringLiteral("-chart \"/data/orders.dbf\" -bar -xlabels name -yvalues amount -w 576 -h 266 "
                             "-saveto \"<file name>\""));
    source.labelsField.clear();
    source.xField = QStringLiteral("day");
    source.reduction = Reduction::Aggregate;
    source.function = Aggregate::Maximum;
    EXPECT_EQ(chartCommandLine("o.dbf", SeriesKind::Line, source, 10, 20, "/tmp/c.png"),
              QStringLiteral("-chart \"o.dbf\" -line -xvalues day -yvalues amount -aggregate max -w 10 -h 20 "
                             "-saveto \"/tmp/c.png\""));
    // What the wizard writes, the batch reads back.
    const QStringList words = {"-chart", "o.dbf", "-line", "-xvalues", "day", "-yvalues", "amount", "-aggregate", "max"};
    const std::optional<ChartJob> job = parseChartArguments(words);
    ASSERT_TRUE(job);
    EXPECT_EQ(job->source.function, Aggregate::Maximum);
}

TEST(ChartPictures, FormatByExtensionAndCorrectedNames)
{
    EXPECT_EQ(pictureFormatOf("a.PNG"), QStringLiteral("png"));
    EXPECT_EQ(pictureFormatOf("a.jpeg"), QStringLiteral("jpg"));
    EXPECT_EQ(pictureFormatOf("a.Svg"), QStringLiteral("svg"));
    EXPECT_EQ(pictureFormatOf("a.txt"), QStringLiteral("bmp"));
    EXPECT_EQ(pictureFormatOf("a"), QStringLiteral("bmp"));
    // "All Supported" and chart.jpg: saved as chart.png.
    EXPECT_EQ(CorrectFileName("/tmp/chart.jpg", 3), QStringLiteral("/tmp/chart.png"));
    EXPECT_EQ(CorrectFileName("/tmp/chart", 1), QStringLiteral("/tmp/chart.jpg"));
    EXPECT_EQ(CorrectFileName("/tmp/my.chart.bmp", 4), QStringLiteral("/tmp/my.chart.svg"));
}
