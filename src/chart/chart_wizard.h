#pragma once
// chart_wizard.h: the Chart Wizard, TfrmChartWizard: a chart of one series
// from the active table, built in five pages: welcome, the chart type, the
// fields per role (and how a large table is reduced), the chart with its
// picture export, clipboard copy and batch command line, and printing.
//
// The points are read by ChartLoader on a worker thread while the window keeps
// answering; Esc interrupts the load (AbortBuilding) and, pressed again,
// closes the wizard.
#include "chart/chart_data.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QWidget;
QT_END_NAMESPACE

namespace dorvak::chart {

/// A field the wizard offers: the grid's column title and the field behind it.
struct ChartFieldChoice {
    QString title;
    QString fieldName;
    char type = 'C';
};

class TfrmChartWizard : public QDialog {
    Q_OBJECT
public:
    enum Page { WelcomePage, GalleryPage, DataSourcePage, ResultPage, PrintPage };

    explicit TfrmChartWizard(QWidget* parent = nullptr);
    ~TfrmChartWizard() override;

    /// The table the chart is drawn from (FFileName of the table window), its
    /// record count and its fields in grid order; fills the three lists.
    void setTable(const QString& fileName, qint64 recordCount, const std::vector<ChartFieldChoice>& fields);
    /// Goes to `page`, doing what entering it does (building the chart on ResultPage).
    void goToPage(int page);
    int currentPage() const;

    /// The chart type chosen in the gallery.
    SeriesKind seriesKind() const;
    void setSeriesKind(SeriesKind kind);
    /// The source the lists describe (table, fields, reduction).
    ChartSource chartSource() const;
    /// The chart of the result page; nullptr before it was built.
    QChart* chart() const { return m_chart; }
    const ChartData& chartData() const { return m_data; }
    /// The batch command line of the chart (edCommLine's text).
    QString commandLine() const;
    /// Saves the chart as shown (the chart view's size) to `AFilename`;
    /// returns the error message, empty on success.
    QString DoSaveChart(const QString& AFilename);
    /// The chart's size in pixels on the result page.
    QSize chartSize() const;

    bool AbortBuilding = true;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslate();
    void fillGallery();
    void buildChart();
    void updateCommandLine();
    void updateButtons();
    void updatePreview();
    void exportChart();
    void copyChart();
    void printChart();
    QWidget* makeWelcomePage();
    QWidget* makeGalleryPage();
    QWidget* makeDataSourcePage();
    QWidget* makeResultPage();
    QWidget* makePrintPage();

    QString m_fileName;
    qint64 m_recordCount = 0;
    std::vector<ChartFieldChoice> m_fields;
    QString m_lastExport;
    ChartData m_data;
    bool m_loading = false;
    ChartLoader* m_loader = nullptr; // while a load runs

    QLabel* m_headerTitle = nullptr;
    QLabel* m_headerText = nullptr;
    QWidget* m_header = nullptr;
    QStackedWidget* m_pages = nullptr;
    QListWidget* m_gallery = nullptr;
    QComboBox* m_cbX = nullptr;
    QComboBox* m_cbLabels = nullptr;
    QComboBox* m_cbY = nullptr;
    QComboBox* m_cbReduction = nullptr;
    QSpinBox* m_sePoints = nullptr;
    QLabel* m_lbRecords = nullptr;
    QChartView* m_chartView = nullptr;
    QChart* m_chart = nullptr; // owned by m_chartView
    QLabel* m_lbDrawn = nullptr;
    QLineEdit* m_edCommLine = nullptr;
    QRadioButton* m_rbLandscape = nullptr;
    QRadioButton* m_rbPortrait = nullptr;
    QLabel* m_preview = nullptr;
    QPushButton* m_btBack = nullptr;
    QPushButton* m_btNext = nullptr;
    QPushButton* m_btClose = nullptr;
};

} // namespace dorvak::chart
