// chart_view.cpp: building a Qt Charts chart from a chart's points, drawing it
// into a picture and saving that picture.
#include "chart/chart_view.h"

#include <QApplication>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHorizontalBarSeries>
#include <QImageWriter>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QSaveFile>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <memory>

namespace dorvak::chart {

namespace {

// Past these counts the category texts and slice labels would only overlap.
constexpr int MaxCategoryLabels = 60;
constexpr int MaxSliceLabels = 24;

const QColor AxisLineColor(64, 64, 64);

bool horizontal(SeriesKind kind)
{
    return kind == SeriesKind::HorizBar || kind == SeriesKind::HorizLine || kind == SeriesKind::HorizArea;
}

/// The text of each point along the category axis: its label, else its X
/// value, else its number from 1.
QStringList categoriesOf(const ChartData& data)
{
    QStringList categories;
    const int count = data.pointCount();
    categories.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (!data.labels.isEmpty())
            categories.append(data.labels[i]);
        else if (!data.xs.empty() && data.xIsDate)
            categories.append(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(data.xs[static_cast<size_t>(i)]),
                                                             Qt::UTC)
                                  .date()
                                  .toString(Qt::ISODate));
        else if (!data.xs.empty())
            categories.append(QString::number(data.xs[static_cast<size_t>(i)], 'g', 10));
        else
            categories.append(QString::number(i + 1));
    }
    // QBarCategoryAxis keeps one category per distinct text: repeated labels get
    // an invisible suffix so that every bar keeps its place.
    QHash<QString, int> seen;
    for (QString& category : categories) {
        const int times = seen[category]++;
        if (times > 0)
            category += QString(times, QChar(0x200B));
    }
    return categories;
}

/// The range of an axis over `values`; with `includeZero` it reaches 0, so that
/// bar and area heights stay proportional to their values.
std::pair<double, double> valueRange(const std::vector<double>& values, bool includeZero)
{
    double low = values.empty() ? 0 : *std::min_element(values.begin(), values.end());
    double high = values.empty() ? 1 : *std::max_element(values.begin(), values.end());
    if (includeZero) {
        low = std::min(low, 0.0);
        high = std::max(high, 0.0);
    }
    if (high <= low) {
        const double pad = high == 0 ? 1 : std::abs(high) * 0.1;
        return {low == 0 && includeZero ? 0 : low - pad, high + pad};
    }
    if (includeZero)
        return {low, high};
    // Points on the edge of the plot would be cut in half: 5% room each side.
    const double pad = (high - low) * 0.05;
    return {low - pad, high + pad};
}

QAbstractAxis* valueAxis(const std::vector<double>& values, bool date, bool includeZero, const QString& title)
{
    const auto [low, high] = valueRange(values, includeZero && !date);
    if (date) {
        auto* axis = new QDateTimeAxis;
        axis->setFormat(QStringLiteral("yyyy-MM-dd"));
        axis->setTruncateLabels(false);
        axis->setLabelsAngle(-45);
        axis->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(low), Qt::UTC),
                       QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(high), Qt::UTC));
        axis->setTitleText(title);
        return axis;
    }
    auto* axis = new QValueAxis;
    axis->setRange(low, high);
    // Round ticks where the axis starts at 0 anyway; elsewhere rounding could
    // double the range of a narrow band of values.
    if (includeZero)
        axis->applyNiceNumbers();
    // As many decimals as the tick step needs, and no exponents.
    const double step = (axis->max() - axis->min()) / std::max(1, axis->tickCount() - 1);
    const int decimals = step > 0 ? std::clamp(static_cast<int>(-std::floor(std::log10(step))), 0, 10) : 0;
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
    axis->setTitleText(title);
    return axis;
}

QAbstractAxis* categoryAxis(const ChartData& data, bool alongTheBottom)
{
    auto* axis = new QBarCategoryAxis;
    axis->append(categoriesOf(data));
    axis->setTruncateLabels(false);
    if (data.pointCount() > MaxCategoryLabels)
        axis->setLabelsVisible(false);
    else if (alongTheBottom && data.pointCount() > 8)
        axis->setLabelsAngle(-90);
    axis->setTitleText(data.labels.isEmpty() ? data.xTitle : QString());
    return axis;
}

/// Line, point and area kinds: the points as (position, value), position being
/// the X value or the point's number; horizontal kinds swap the two.
QList<QPointF> xyPoints(const ChartData& data, bool swap)
{
    QList<QPointF> points;
    points.reserve(data.pointCount());
    for (int i = 0; i < data.pointCount(); ++i) {
        const double position = data.xs.empty() ? i : data.xs[static_cast<size_t>(i)];
        const double value = data.ys[static_cast<size_t>(i)];
        points.append(swap ? QPointF(value, position) : QPointF(position, value));
    }
    return points;
}

void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* horizontalAxis, QAbstractAxis* verticalAxis)
{
    chart->addSeries(series);
    chart->addAxis(horizontalAxis, Qt::AlignBottom);
    chart->addAxis(verticalAxis, Qt::AlignLeft);
    series->attachAxis(horizontalAxis);
    series->attachAxis(verticalAxis);
}

void addBars(QChart* chart, const ChartData& data, bool sideways)
{
    auto* set = new QBarSet(data.yTitle);
    for (double value : data.ys)
        set->append(value);
    QAbstractBarSeries* series = sideways ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                          : static_cast<QAbstractBarSeries*>(new QBarSeries);
    series->append(set);
    series->setBarWidth(data.pointCount() > MaxCategoryLabels ? 1.0 : 0.7);
    QAbstractAxis* categories = categoryAxis(data, !sideways);
    QAbstractAxis* values = valueAxis(data.ys, data.yIsDate, true, data.yTitle);
    if (sideways)
        attach(chart, series, values, categories);
    else
        attach(chart, series, categories, values);
}

void addPie(QChart* chart, const ChartData& data)
{
    auto* series = new QPieSeries;
    const QStringList categories = categoriesOf(data);
    for (int i = 0; i < data.pointCount(); ++i) {
        // A slice shows a share: negative values count by their size.
        QPieSlice* slice = series->append(categories[i], std::abs(data.ys[static_cast<size_t>(i)]));
        slice->setLabelVisible(data.pointCount() <= MaxSliceLabels);
    }
    series->setPieSize(0.7);
    chart->addSeries(series);
    // The slices carry their names; past MaxSliceLabels a legend would be as
    // crowded as the labels.
    chart->legend()->setVisible(false);
}

void addXY(QChart* chart, const ChartData& data, SeriesKind kind)
{
    const bool swap = horizontal(kind);
    const QList<QPointF> points = xyPoints(data, swap);
    QAbstractSeries* series = nullptr;
    if (kind == SeriesKind::Area || kind == SeriesKind::HorizArea) {
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        upper->append(points);
        for (const QPointF& point : points)
            lower->append(swap ? QPointF(0, point.y()) : QPointF(point.x(), 0));
        auto* area = new QAreaSeries(upper, lower);
        area->setName(data.yTitle);
        series = area;
    } else if (kind == SeriesKind::Point) {
        auto* scatter = new QScatterSeries;
        scatter->append(points);
        scatter->setMarkerSize(data.pointCount() > 200 ? 5 : 9);
        scatter->setName(data.yTitle);
        series = scatter;
    } else {
        auto* line = new QLineSeries;
        line->append(points);
        line->setName(data.yTitle);
        if (kind == SeriesKind::Line || kind == SeriesKind::HorizLine)
            line->setPointsVisible(data.pointCount() <= MaxCategoryLabels);
        series = line;
    }

    // The position axis: categories when the points are only numbered and named
    // by labels, else the X values (numbers or dates).
    QAbstractAxis* position = nullptr;
    if (data.xs.empty() && !data.labels.isEmpty() && data.pointCount() <= MaxCategoryLabels) {
        position = categoryAxis(data, !swap);
    } else if (data.xs.empty()) {
        std::vector<double> numbers(static_cast<size_t>(data.pointCount()));
        for (size_t i = 0; i < numbers.size(); ++i)
            numbers[i] = static_cast<double>(i);
        position = valueAxis(numbers, false, false, data.xTitle);
    } else {
        position = valueAxis(data.xs, data.xIsDate, false, data.xTitle);
    }
    const bool area = kind == SeriesKind::Area || kind == SeriesKind::HorizArea;
    QAbstractAxis* values = valueAxis(data.ys, data.yIsDate, area || kind == SeriesKind::Line, data.yTitle);
    if (swap)
        attach(chart, series, values, position);
    else
        attach(chart, series, position, values);
    // The theme gave the line its colour when it was added; only the width changes.
    if (auto* line = qobject_cast<QLineSeries*>(series)) {
        QPen pen = line->pen();
        pen.setWidthF(kind == SeriesKind::FastLine ? 1.0 : 2.5);
        line->setPen(pen);
    }
}

} // namespace

void applyTheme(QChart* chart)
{
    // A theme change recolours the series, so it is made only once.
    if (chart->theme() != QChart::ChartThemeLight)
        chart->setTheme(QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(QString());
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setMargins(QMargins(8, 8, 8, 8));
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setGridLineVisible(false);
        axis->setMinorGridLineVisible(false);
        axis->setLinePen(QPen(AxisLineColor, 1));
        axis->setLabelsColor(AxisLineColor);
        axis->setTitleBrush(AxisLineColor);
    }
    QLegend* legend = chart->legend();
    legend->setAlignment(Qt::AlignBottom);
    legend->setBackgroundVisible(true);
    legend->setBrush(QToolTip::palette().color(QPalette::ToolTipBase));
    legend->setPen(Qt::NoPen);
    legend->setLabelColor(QToolTip::palette().color(QPalette::ToolTipText));
    legend->setShowToolTips(true);
}

QChart* buildChart(const ChartData& data, SeriesKind kind)
{
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTheme(QChart::ChartThemeLight); // before the series, which take its colours
    switch (kind) {
    case SeriesKind::Bar:
    case SeriesKind::HorizBar:
        addBars(chart, data, kind == SeriesKind::HorizBar);
        break;
    case SeriesKind::Pie:
        addPie(chart, data);
        break;
    default:
        addXY(chart, data, kind);
        break;
    }
    applyTheme(chart);
    return chart;
}

namespace {

/// Paints `chart` at `size` onto `painter`, in a scene of its own for the time
/// of the painting (the wizard's chart goes back to its view afterwards).
void paintChart(QChart* chart, QSize size, QPainter& painter)
{
    QGraphicsScene scene;
    QGraphicsScene* oldScene = chart->scene();
    QGraphicsItem* oldParent = chart->parentItem();
    const QPointF oldPos = chart->pos();
    const QSizeF oldSize = chart->size();
    if (oldScene)
        oldScene->removeItem(chart);
    scene.addItem(chart);
    chart->setPos(0, 0);
    chart->resize(size);
    // The axes follow the new size when the chart's pending layout events run.
    QApplication::processEvents();
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    scene.removeItem(chart);
    if (oldScene) {
        oldScene->addItem(chart);
        chart->setParentItem(oldParent);
        chart->setPos(oldPos);
        chart->resize(oldSize);
    }
}

} // namespace

QImage renderChart(QChart* chart, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintChart(chart, size, painter);
    painter.end();
    return image;
}

QString DoSaveChart(QChart* chart, QSize size, const QString& AFilename)
{
    const QString format = pictureFormatOf(AFilename);
    QSaveFile file(AFilename);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot open '%1' for writing: %2").arg(AFilename, file.errorString());
    if (format == QLatin1String("svg")) {
        QSvgGenerator generator;
        generator.setOutputDevice(&file);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(chart->title());
        QPainter painter(&generator);
        painter.setRenderHint(QPainter::Antialiasing);
        paintChart(chart, size, painter);
    } else {
        const QByteArray writerFormat = format == QLatin1String("jpg") ? QByteArray("jpeg") : format.toLatin1();
        if (!QImageWriter::supportedImageFormats().contains(writerFormat)) {
            file.cancelWriting();
            return QStringLiteral("cannot write '%1': %2 pictures are not supported")
                .arg(AFilename, format.toUpper());
        }
        const QImage image = renderChart(chart, size);
        QImageWriter writer(&file, writerFormat);
        if (writerFormat == "jpeg")
            writer.setQuality(95);
        if (!writer.write(image)) {
            file.cancelWriting();
            return QStringLiteral("cannot write '%1': %2").arg(AFilename, writer.errorString());
        }
    }
    if (!file.commit())
        return QStringLiteral("cannot write '%1': %2").arg(AFilename, file.errorString());
    return {};
}

QString drawChartJob(const ChartJob& job)
{
    try {
        const ChartData data = loadChartData(job.source);
        const std::unique_ptr<QChart> chart(buildChart(data, job.kind));
        if (job.saveTo.isEmpty())
            return {};
        return DoSaveChart(chart.get(), QSize(job.width, job.height), QFileInfo(job.saveTo).absoluteFilePath());
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
}

} // namespace dorvak::chart
