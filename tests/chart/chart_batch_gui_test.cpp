// chart_batch_gui_test.cpp: charts drawn into pictures: every series kind
// through the real program's -chart switch (size, something drawn, errors),
// and bar heights measured on a rendered chart.
#include "chart/chart_view.h"

#include "engine/sql/connection.h"

#include <QChart>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace dorvak::chart;

namespace {

// The result of one run. exitCode stays -1 when the run timed out and was killed; err holds the
// standard error text.
struct Outcome {
    int exitCode = -1;
    QString err;
};

/// Pixels of a strong colour: the series; the back, the axes, the texts and
/// the legend's back are white, grey or pale.
int colouredPixels(const QImage& image, QRect area = {})
{
    // A null rect stands for the whole picture.
    if (area.isNull())
        area = image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (QColor(image.pixel(x, y)).hsvSaturation() > 100)
                ++count;
    return count;
}

class ChartBatch : public ::testing::Test {
protected:
    // Each test starts from a new temporary folder holding sales.dbf, created through an SQL
    // connection rooted there. The program later runs with that folder as its working folder, so
    // "sales.dbf" resolves to this table.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        dorvak::sql::Connection connection(m_dir.path().toStdString());
        // The five rows are North 120, South 80, East 200, West 40 and North 160, over months 1 to
        // 5.
        connection.execute("CREATE TABLE sales (region C(10), month I, amount N(10,2), day D)");
        const char* rows[] = {"('North', 1, 120, {^2024-01-05})", "('South', 2, 80, {^2024-02-05})",
                              "('East', 3, 200, {^2024-03-05})", "('West', 4, 40, {^2024-04-05})",
                              "('North', 5, 160, {^2024-05-05})"};
        for (const char* row : rows)
            connection.execute(std::string("INSERT INTO sales VALUES ") + row);
    }

    // Runs the built program at DORVAK_BINARY with the given arguments and waits up to 60 s for
    // it.
    Outcome dorvak(const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // No display at all: -chart must get by without one.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // HOME and the XDG folders point into the temporary folder, so the run reads and writes
        // none of the user's settings.
        environment.insert(QStringLiteral("HOME"), m_dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_dir.path());
        // Standard input is the null device, so the program cannot wait on it.
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(QStringLiteral(DORVAK_BINARY), arguments);
        Outcome outcome;
        // On a timeout the process is killed and waited for, and the Outcome keeps exitCode -1, so
        // the caller's exit-code check fails.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return outcome;
        }
        outcome.exitCode = process.exitCode();
        outcome.err = QString::fromLocal8Bit(process.readAllStandardError());
        return outcome;
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ChartBatch, EveryKindWritesAPictureOfTheAskedSizeWithTheDataDrawn)
{
    struct Case {
        const char* kind;
        QStringList fields;
        int width; // 0: no -w / -h, the chart is 600 x 450
        int height;
        const char* file;
    };
    // Each kind gets its own fields, size and picture type, chosen by the suffix of the output
    // name. "-HorizLine" is written with capitals, and the run is expected to succeed with it like
    // the others. "-fastline" gets no X field at all.
    const Case cases[] = {
        {"-line", {"-xvalues", "month", "-yvalues", "amount"}, 400, 300, "line.png"},
        {"-bar", {"-xlabels", "region", "-yvalues", "amount"}, 0, 0, "bar.png"},
        {"-horizbar", {"-xlabels", "region", "-yvalues", "amount"}, 300, 500, "horizbar.bmp"},
        {"-area", {"-xvalues", "day", "-yvalues", "amount"}, 640, 200, "area.jpg"},
        {"-point", {"-xvalues", "month", "-yvalues", "amount"}, 333, 222, "point.png"},
        {"-pie", {"-xlabels", "region", "-yvalues", "amount"}, 350, 350, "pie.png"},
        {"-fastline", {"-yvalues", "amount"}, 500, 250, "fastline.png"},
        {"-HorizLine", {"-xlabels", "region", "-yvalues", "amount"}, 260, 400, "horizline.png"},
        {"-horizarea", {"-xvalues", "month", "-yvalues", "amount"}, 420, 420, "horizarea.jpeg"},
    };
    for (const Case& c : cases) {
        QStringList arguments = {"-chart", "sales.dbf", c.kind};
        arguments << c.fields << "-saveto" << c.file;
        // A width of 0 leaves out -w and -h, so the default 600 x 450 is expected.
        if (c.width)
            arguments << "-w" << QString::number(c.width) << "-h" << QString::number(c.height);
        const Outcome run = dorvak(arguments);
        ASSERT_EQ(run.exitCode, 0) << c.kind << ": " << run.err.toStdString();
        const QImage image(path(c.file));
        ASSERT_FALSE(image.isNull()) << c.kind;
        EXPECT_EQ(image.size(), c.width ? QSize(c.width, c.height) : QSize(600, 450)) << c.kind;
        // The series is drawn: five points or a line of five points cover a few
        // hundred pixels, bars, areas and slices thousands. The top 70% of the
        // picture leaves out the legend along the bottom, whose marker is coloured too.
        EXPECT_GT(colouredPixels(image, QRect(0, 0, image.width(), image.height() * 7 / 10)), 150) << c.kind;
    }
}

TEST_F(ChartBatch, SvgPicture)
{
    // SVG is text, so the checks search it for the svg tag, a viewBox of exactly the asked 320 x
    // 240, and a category name.
    const Outcome run = dorvak({"-chart", "sales.dbf", "-bar", "-xlabels", "region", "-yvalues", "amount", "-w",
                                "320", "-h", "240", "-saveto", "chart.svg"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile file(path("chart.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 320 240\""));
    EXPECT_TRUE(svg.contains("East")); // a category text
}

TEST_F(ChartBatch, ErrorsEndWithExitCodeOneAndLeaveNoPicture)
{
    struct Case {
        QStringList arguments;
        const char* message;
    };
    // Each case breaks one thing: a missing file, an unknown kind, a misspelt field, a Character
    // field given for X values, an unwritable folder, and an unsupported suffix. Each must exit
    // with 1 and print its message.
    const Case cases[] = {
        {{"-chart", "absent.dbf", "-bar", "-yvalues", "amount", "-saveto", "x.png"},
         "Error: File \"absent.dbf\" does not exist"},
        {{"-chart", "sales.dbf", "-donut", "-yvalues", "amount", "-saveto", "x.png"},
         "Error: Incorrect or missing parameter(s)"},
        {{"-chart", "sales.dbf", "-bar", "-xlabels", "regio", "-yvalues", "amount", "-saveto", "x.png"},
         "Error: sales.dbf: no field 'regio'"},
        {{"-chart", "sales.dbf", "-line", "-xvalues", "region", "-yvalues", "amount", "-saveto", "x.png"},
         "Error: sales.dbf: field 'REGION' of type Character cannot give the X values"},
        {{"-chart", "sales.dbf", "-bar", "-yvalues", "amount", "-saveto", "no/such/folder/x.png"}, "cannot open"},
        {{"-chart", "sales.dbf", "-bar", "-yvalues", "amount", "-saveto", "x.gif"}, "GIF pictures are not supported"},
    };
    for (const Case& c : cases) {
        const Outcome run = dorvak(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.message;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
    }
    // None of the failed runs may leave x.png or x.gif behind.
    EXPECT_FALSE(QFile::exists(path("x.png")));
    EXPECT_FALSE(QFile::exists(path("x.gif")));
}

TEST_F(ChartBatch, AFailedSaveKeepsTheOldPicture)
{
    // A file with known bytes stands where the picture would go. The run fails on an unknown
    // -yvalues field, and the file must still hold those bytes.
    QFile old(path("keep.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old bytes");
    old.close();
    const Outcome run = dorvak({"-chart", "sales.dbf", "-bar", "-yvalues", "nosuch", "-saveto", "keep.png"});
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old bytes"));
}

TEST(ChartRendering, BarHeightsAreProportionalToTheirValues)
{
    // Builds and renders the chart in this process, with no program run: three bars of 10, 20 and
    // 40 drawn at 400 x 300.
    ChartData data;
    data.labels = {"a", "b", "c"};
    data.ys = {10, 20, 40};
    data.yTitle = QStringLiteral("Y");
    const std::unique_ptr<QChart> chart(buildChart(data, SeriesKind::Bar));
    const QImage image = renderChart(chart.get(), QSize(400, 300));
    const QRect plot = chart->plotArea().toAlignedRect();
    ASSERT_TRUE(image.rect().contains(plot)) << plot.width() << "x" << plot.height();
    double heights[3] = {};
    for (int i = 0; i < 3; ++i) {
        // x is the centre of bar i's slot: with a plot 300 wide, bar 0 is at left + 50, bar 1 at
        // left + 150 and bar 2 at left + 250.
        const int x = plot.left() + static_cast<int>((i + 0.5) * plot.width() / 3);
        // Climbs from just above the bottom edge while the pixel above is strongly coloured; the
        // bar's height is the distance from the bottom to where the colour stops.
        int top = plot.bottom() - 1;
        while (top > plot.top() && QColor(image.pixel(x, top - 1)).hsvSaturation() > 100)
            --top;
        heights[i] = plot.bottom() - top;
    }
    // Requiring bar 0 to be over 10 pixels keeps the ratios meaningful. Then 20 against 10 must
    // come near 2, and 40 against 10 near 4, the larger bar with a wider margin.
    ASSERT_GT(heights[0], 10);
    EXPECT_NEAR(heights[1] / heights[0], 2.0, 0.1);
    EXPECT_NEAR(heights[2] / heights[0], 4.0, 0.15);
}
