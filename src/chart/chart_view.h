#pragma once
// chart_view.h: a chart's points drawn with Qt Charts, its pictures and the
// batch switch -chart.
//
// The nine series kinds map onto Qt Charts series: line, fast line and
// horizontal line to QLineSeries (the horizontal kinds with the axes swapped),
// bar and horizontal bar to QBarSeries and QHorizontalBarSeries, area and
// horizontal area to QAreaSeries over a zero line, point to QScatterSeries and
// pie to QPieSeries. Every chart gets the same plain look: white back, no
// title, dark grey axis lines without grids, the legend on the tool-tip colour.
//
// Rendering needs a QApplication (Qt Charts draws through the graphics view);
// the batch creates one on the offscreen platform when there is no display.
#include "chart/chart_data.h"

#include <QImage>
#include <QSize>
#include <QString>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace dorvak::chart {

/// A new chart of `data` drawn as `kind`, with the theme applied; the caller owns it.
QChart* buildChart(const ChartData& data, SeriesKind kind);
/// Applies the chart's fixed look (the wizard's theme) to `chart` and its axes.
void applyTheme(QChart* chart);
/// The chart drawn into a picture of `size` (white where nothing is drawn).
QImage renderChart(QChart* chart, QSize size);
/// DoSaveChart: the chart drawn at `size` and saved to `AFilename` in the
/// format its extension names (pictureFormatOf; .svg as SVG). The picture is
/// written beside the file and renamed into place, so a failure leaves any
/// old file as it was. Returns the error message, empty on success.
QString DoSaveChart(QChart* chart, QSize size, const QString& AFilename);
/// -chart: the job's points read, drawn at the job's size and saved to
/// job.saveTo when given. Returns the error message, empty on success.
QString drawChartJob(const ChartJob& job);

} // namespace dorvak::chart
