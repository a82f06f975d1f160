// chart_wizard.cpp: the Chart Wizard's pages, the chart built from the chosen
// fields, its export, copy and print, and the command line for batch mode.
#include "chart/chart_wizard.h"

#include "chart/chart_view.h"

#include <QAbstractAxis>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <thread>

namespace dorvak::chart {

namespace {

/// A text of a table below (marked with QT_TRANSLATE_NOOP3 where it is written).
QString markedText(const char* const (&entry)[2])
{
    // QCoreApplication::translate is called with the TfrmChartWizard context, the entry's first
    // part as the source text and its second as the disambiguation, and -1 for no plural count.
    // The context must match the one given to QT_TRANSLATE_NOOP3 in the tables below, or no
    // translation is found.
    const auto fetch = &QCoreApplication::translate;
    return fetch("TfrmChartWizard", entry[0], entry[1], -1);
}

// The names of the series kinds in the gallery, in SeriesKind order.
const char* const KindNames[SeriesKindCount][2] = {
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Line", "kindLine"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Bar", "kindBar"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Horizontal Bar", "kindHorizBar"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Area", "kindArea"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Point", "kindPoint"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Pie", "kindPie"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Fast Line", "kindFastLine"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Horizontal Line", "kindHorizLine"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Horizontal Area", "kindHorizArea"),
};

// The reductions of a large table, in the order of cbReduction.
const char* const ReductionNames[][2] = {
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Sum per group", "reduceSum"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Average per group", "reduceAvg"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Minimum per group", "reduceMin"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Maximum per group", "reduceMax"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Number of records per group", "reduceCount"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Every k-th record", "reduceSample"),
};
// The row of the sampling choice in ReductionNames. chartSource casts rows 0 to 4 directly to
// Aggregate, in the order Sum, Average, Minimum, Maximum, Count, so this row must stay after them
// and the others must keep the enum's order.
constexpr int SampleIndex = 5;

// The picture dialog's filter, in CorrectFileName's order.
const char* const PictureFilters[][2] = {
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Portable Network Graphics (*.png)", "filterPng"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "JPEG Image File (*.jpg *.jpeg)", "filterJpg"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "Bitmaps (*.bmp)", "filterBmp"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "All Supported (*.png *.jpg *.jpeg *.bmp *.svg)", "filterAll"),
    QT_TRANSLATE_NOOP3("TfrmChartWizard", "SVG Drawing (*.svg)", "filterSvg"),
};

/// A small chart of a fixed series for the gallery.
QIcon galleryIcon(SeriesKind kind)
{
    // Five fixed labelled values give each kind its small picture. With labels and no xs, the
    // line, area and point kinds get a category axis, as the bars do.
    ChartData sample;
    sample.labels = {"a", "b", "c", "d", "e"};
    sample.ys = {3, 5, 2, 6, 4};
    // The chart lives only for this call: unique_ptr deletes it once the picture is rendered, and
    // the icon keeps only the pixels.
    const std::unique_ptr<QChart> chart(buildChart(sample, kind));
    chart->legend()->setVisible(false);
    chart->setMargins(QMargins(2, 2, 2, 2));
    // Hiding the axis labels and titles leaves the whole 120 by 90 picture to the plot.
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsVisible(false);
        axis->setTitleVisible(false);
    }
    // 120 by 90 is the gallery's icon size (setIconSize), so the list does not scale the picture
    // again.
    return QIcon(QPixmap::fromImage(renderChart(chart.get(), QSize(120, 90))));
}

// retranslate looks labels up by object name with findChild and uses the result at once, so a name
// given here must match the one it looks up.
QLabel* namedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QComboBox* namedCombo(const char* name, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    // The combo widens to its longest field title but is never narrower than 220 pixels.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setMinimumWidth(220);
    return combo;
}

QPushButton* namedButton(const char* name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    // With auto-default off, Enter goes to the dialog's default button, btNext, rather than to
    // whichever button has the focus.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TfrmChartWizard::TfrmChartWizard(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmChartWizard"));
    setProperty("helpTopic", 40);
    setMinimumSize(570, 410);
    setSizeGripEnabled(true);
    // The window icon is the same rendered Pie miniature the gallery shows, so building the dialog
    // already renders a chart.
    setWindowIcon(galleryIcon(SeriesKind::Pie));

    m_header = new QFrame(this);
    m_header->setObjectName(QStringLiteral("pnHeader"));
    m_header->setAutoFillBackground(true);
    QPalette headerPalette = m_header->palette();
    // The header is filled with the default palette's Base colour, which sets it apart from the
    // pages below.
    headerPalette.setColor(QPalette::Window, QPalette().color(QPalette::Base));
    m_header->setPalette(headerPalette);
    m_headerTitle = namedLabel("lbHeaderTitle", m_header);
    QFont bold = m_headerTitle->font();
    bold.setBold(true);
    m_headerTitle->setFont(bold);
    m_headerText = namedLabel("lbHeaderText", m_header);
    auto* headerLayout = new QVBoxLayout(m_header);
    headerLayout->addWidget(m_headerTitle);
    headerLayout->addWidget(m_headerText);

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("pcWizard"));
    // Pages are added in the order WelcomePage to PrintPage. goToPage and currentPage treat these
    // stack indexes as page numbers, so the order here must match those values.
    m_pages->addWidget(makeWelcomePage());
    m_pages->addWidget(makeGalleryPage());
    m_pages->addWidget(makeDataSourcePage());
    m_pages->addWidget(makeResultPage());
    m_pages->addWidget(makePrintPage());

    m_btBack = namedButton("btBack", this);
    m_btNext = namedButton("btNext", this);
    m_btNext->setDefault(true);
    m_btClose = namedButton("btClose", this);
    // Back and Next step one page. goToPage ignores a step past the first or last page, and any
    // step while points are loading.
    connect(m_btBack, &QPushButton::clicked, this, [this] { goToPage(currentPage() - 1); });
    connect(m_btNext, &QPushButton::clicked, this, [this] { goToPage(currentPage() + 1); });
    // Close goes through the overridden reject, which interrupts a running load or asks for
    // confirmation first.
    connect(m_btClose, &QPushButton::clicked, this, &TfrmChartWizard::reject);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btBack);
    buttons->addWidget(m_btNext);
    buttons->addSpacing(12);
    buttons->addWidget(m_btClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(m_header);
    layout->addWidget(m_pages, 1);
    layout->addWidget(line);
    auto* buttonRow = new QWidget(this);
    buttonRow->setLayout(buttons);
    buttons->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(buttonRow);

    // The gallery is filled before retranslate, which names its items by row. retranslate runs
    // before goToPage, so every label has its text when the first page shows.
    fillGallery();
    retranslate();
    goToPage(WelcomePage);
    resize(624, 634);
}

TfrmChartWizard::~TfrmChartWizard() = default;

QWidget* TfrmChartWizard::makeWelcomePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tshWelcome"));
    auto* title = namedLabel("lbWelcome", page);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.5);
    title->setFont(font);
    auto* explain = namedLabel("lbWelcomeText", page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(title);
    layout->addSpacing(12);
    layout->addWidget(explain);
    layout->addStretch();
    return page;
}

QWidget* TfrmChartWizard::makeGalleryPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tshGallery"));
    m_gallery = new QListWidget(page);
    m_gallery->setObjectName(QStringLiteral("lbxGallery"));
    m_gallery->setViewMode(QListView::IconMode);
    m_gallery->setIconSize(QSize(120, 90));
    // The grid cell is larger than the 120 by 90 icon to leave room for the kind's name beneath
    // it.
    m_gallery->setGridSize(QSize(170, 125));
    m_gallery->setResizeMode(QListView::Adjust);
    m_gallery->setMovement(QListView::Static);
    m_gallery->setWrapping(true);
    m_gallery->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click keeps the clicked kind selected and goes straight to the data source page.
    connect(m_gallery, &QListWidget::itemDoubleClicked, this, [this] { goToPage(DataSourcePage); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_gallery);
    return page;
}

QWidget* TfrmChartWizard::makeDataSourcePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tshDataSource"));
    m_cbX = namedCombo("cbX", page);
    m_cbLabels = namedCombo("cbLabels", page);
    m_cbY = namedCombo("cbY", page);
    m_cbReduction = namedCombo("cbReduction", page);
    m_sePoints = new QSpinBox(page);
    m_sePoints->setObjectName(QStringLiteral("sePoints"));
    // At least 2 points. The value becomes the source's maxPoints and is also the record count
    // above which the chosen reduction applies.
    m_sePoints->setRange(2, 100000);
    m_sePoints->setValue(DefaultMaxPoints);
    m_lbRecords = namedLabel("lbRecords", page);
    // retranslate rebuilds the record-count sentence, which quotes this value.
    connect(m_sePoints, &QSpinBox::valueChanged, this, [this] { retranslate(); });

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(24, 16, 24, 16);
    // Each label is its combo's buddy, so the label's mnemonic focuses the combo. The names lbX,
    // lbLabels and lbY are the ones retranslate fills.
    const std::pair<const char*, QComboBox*> rows[] = {{"lbX", m_cbX}, {"lbLabels", m_cbLabels}, {"lbY", m_cbY}};
    for (const auto& [name, combo] : rows) {
        auto* label = namedLabel(name, page);
        label->setBuddy(combo);
        layout->addWidget(label);
        layout->addWidget(combo, 0, Qt::AlignLeft);
        layout->addSpacing(6);
    }
    layout->addSpacing(10);
    auto* reductionLabel = namedLabel("lbReduction", page);
    reductionLabel->setBuddy(m_cbReduction);
    layout->addWidget(reductionLabel);
    auto* reduction = new QHBoxLayout;
    reduction->addWidget(m_cbReduction);
    auto* pointsLabel = namedLabel("lbPoints", page);
    pointsLabel->setWordWrap(false);
    pointsLabel->setBuddy(m_sePoints);
    reduction->addSpacing(12);
    reduction->addWidget(pointsLabel);
    reduction->addWidget(m_sePoints);
    reduction->addStretch();
    layout->addLayout(reduction);
    layout->addWidget(m_lbRecords);
    layout->addStretch();
    return page;
}

QWidget* TfrmChartWizard::makeResultPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tshResult"));
    // The view starts with its own empty chart. setTable and buildChart swap another chart in
    // before deleting the old one, so the view does not keep a deleted chart.
    m_chartView = new QChartView(page);
    m_chartView->setObjectName(QStringLiteral("Chart"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setFrameShape(QFrame::NoFrame);
    m_chartView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_lbDrawn = namedLabel("lbDrawn", page);
    auto* exportButton = namedButton("btExport", page);
    auto* copyButton = namedButton("btCopy", page);
    connect(exportButton, &QPushButton::clicked, this, &TfrmChartWizard::exportChart);
    connect(copyButton, &QPushButton::clicked, this, &TfrmChartWizard::copyChart);
    m_edCommLine = new QLineEdit(page);
    m_edCommLine->setObjectName(QStringLiteral("edCommLine"));
    m_edCommLine->setReadOnly(true);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    m_edCommLine->setFont(mono);
    QPalette palette = m_edCommLine->palette();
    // Giving the read-only line the Button colour as its base sets it apart from the editable
    // fields.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    m_edCommLine->setPalette(palette);

    auto* row = new QHBoxLayout;
    row->addWidget(m_lbDrawn, 1);
    row->addWidget(exportButton);
    row->addWidget(copyButton);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->addWidget(m_chartView, 1);
    layout->addLayout(row);
    layout->addWidget(m_edCommLine);
    return page;
}

QWidget* TfrmChartWizard::makePrintPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("tshPrintPreview"));
    m_rbLandscape = new QRadioButton(page);
    m_rbLandscape->setObjectName(QStringLiteral("rbLandscape"));
    // Landscape is the default. The two radio buttons are exclusive, so choosing either one
    // toggles the landscape button, and this one connection redraws the preview in both cases.
    m_rbLandscape->setChecked(true);
    m_rbPortrait = new QRadioButton(page);
    m_rbPortrait->setObjectName(QStringLiteral("rbPortrait"));
    connect(m_rbLandscape, &QRadioButton::toggled, this, [this] { updatePreview(); });
    auto* printButton = namedButton("btPrint", page);
    connect(printButton, &QPushButton::clicked, this, &TfrmChartWizard::printChart);
    m_preview = namedLabel("imPreview", page);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMinimumSize(200, 150);
    // The Ignored size policy lets the preview label shrink below its pixmap; otherwise each
    // preview drawn at the label's size would hold the layout at that size.
    m_preview->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    auto* row = new QHBoxLayout;
    row->addWidget(namedLabel("lbOrientation", page));
    row->addWidget(m_rbLandscape);
    row->addWidget(m_rbPortrait);
    row->addStretch();
    row->addWidget(printButton);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->addLayout(row);
    layout->addWidget(m_preview, 1);
    return page;
}

void TfrmChartWizard::fillGallery()
{
    // Row i holds SeriesKind i. seriesKind and setSeriesKind convert between row and kind by a
    // plain cast, and slSerieTypes follows the same order.
    m_gallery->clear();
    for (int i = 0; i < SeriesKindCount; ++i) {
        auto* item = new QListWidgetItem(galleryIcon(static_cast<SeriesKind>(i)), QString(), m_gallery);
        item->setData(Qt::UserRole, slSerieTypes()[i]);
    }
    // Bar is the initial choice, the same kind seriesKind falls back to.
    m_gallery->setCurrentRow(static_cast<int>(SeriesKind::Bar));
}

void TfrmChartWizard::retranslate()
{
    setWindowTitle(QCoreApplication::translate("TfrmChartWizard", "Chart Wizard", "Caption"));
    findChild<QLabel*>(QStringLiteral("lbWelcome"))->setText(QCoreApplication::translate("TfrmChartWizard", "Welcome to the Chart Wizard!", "lbWelcome"));
    findChild<QLabel*>(QStringLiteral("lbWelcomeText"))
        ->setText(QCoreApplication::translate("TfrmChartWizard", "This wizard draws a chart of the active table. Choose the chart type, then the fields "
                       "for the X axis labels, the X axis values and the Y axis values. The chart can then be "
                       "saved as a picture, copied to the clipboard or printed, and the wizard shows the command "
                       "line that draws the same chart in batch mode.",
                       "lbWelcomeText"));
    // Item texts come from KindNames by row, which relies on the gallery holding SeriesKindCount
    // rows in SeriesKind order.
    for (int i = 0; i < m_gallery->count(); ++i)
        m_gallery->item(i)->setText(markedText(KindNames[i]));
    findChild<QLabel*>(QStringLiteral("lbX"))
        ->setText(QCoreApplication::translate("TfrmChartWizard", "X axis values (integer, floating, or date-time fields):", "lbX"));
    findChild<QLabel*>(QStringLiteral("lbLabels"))->setText(QCoreApplication::translate("TfrmChartWizard", "X axis labels (character fields):", "lbLabels"));
    findChild<QLabel*>(QStringLiteral("lbY"))
        ->setText(QCoreApplication::translate("TfrmChartWizard", "Y axis values (integer, floating or date-time fields):", "lbY"));
    findChild<QLabel*>(QStringLiteral("lbReduction"))
        ->setText(QCoreApplication::translate("TfrmChartWizard", "When the table has more records than the chart can show:", "lbReduction"));
    findChild<QLabel*>(QStringLiteral("lbPoints"))->setText(QCoreApplication::translate("TfrmChartWizard", "Points at most:", "lbPoints"));
    // currentIndex is -1 on the first call, while the combo is still empty. Clamping it to 0 makes
    // Sum per group the initial choice; later calls keep the user's row across the refill.
    const int reduction = std::max(0, m_cbReduction->currentIndex());
    m_cbReduction->clear();
    for (const auto& name : ReductionNames)
        m_cbReduction->addItem(markedText(name));
    m_cbReduction->setCurrentIndex(reduction);
    // Rebuilt on every retranslate, so a new table from setTable or a new points limit from the
    // spin box shows here at once.
    m_lbRecords->setText(QCoreApplication::translate("TfrmChartWizard", "The table has %1 records; a chart shows at most %2 points.", "lbRecords")
                             .arg(m_recordCount)
                             .arg(m_sePoints->value()));

    auto* exportButton = findChild<QPushButton*>(QStringLiteral("btExport"));
    exportButton->setText(QCoreApplication::translate("TfrmChartWizard", "&Export...", "btExport"));
    exportButton->setToolTip(QCoreApplication::translate("TfrmChartWizard", "Save chart as an image file", "btExport.Hint"));
    auto* copyButton = findChild<QPushButton*>(QStringLiteral("btCopy"));
    copyButton->setText(QCoreApplication::translate("TfrmChartWizard", "&Copy", "btCopy"));
    copyButton->setToolTip(QCoreApplication::translate("TfrmChartWizard", "Copy chart to clipboard", "btCopy.Hint"));
    m_edCommLine->setToolTip(QCoreApplication::translate("TfrmChartWizard", "Command line for creating the chart in batch mode", "edCommLine.Hint"));
    findChild<QLabel*>(QStringLiteral("lbOrientation"))->setText(QCoreApplication::translate("TfrmChartWizard", "Orientation:", "lbOrientation"));
    m_rbLandscape->setText(QCoreApplication::translate("TfrmChartWizard", "Landscape", "rbLandscape"));
    m_rbPortrait->setText(QCoreApplication::translate("TfrmChartWizard", "Portrait", "rbPortrait"));
    auto* printButton = findChild<QPushButton*>(QStringLiteral("btPrint"));
    printButton->setText(QCoreApplication::translate("TfrmChartWizard", "&Print", "btPrint"));
    printButton->setToolTip(QCoreApplication::translate("TfrmChartWizard", "Print the chart", "btPrint.Hint"));
    m_btBack->setText(QCoreApplication::translate("TfrmChartWizard", "< &Back", "btBack"));
    m_btNext->setText(QCoreApplication::translate("TfrmChartWizard", "&Next >", "btNext"));
    m_btClose->setText(QCoreApplication::translate("TfrmChartWizard", "&Close", "btClose"));

    // The header text follows the page. The welcome page has no case because goToPage hides the
    // header there.
    switch (currentPage()) {
    case GalleryPage:
        m_headerTitle->setText(QCoreApplication::translate("TfrmChartWizard", "Chart types", "IDS_1"));
        m_headerText->setText(QCoreApplication::translate("TfrmChartWizard", "Select the chart type to be used.", "IDS_2"));
        break;
    case DataSourcePage:
        m_headerTitle->setText(QCoreApplication::translate("TfrmChartWizard", "Data source", "IDS_3"));
        m_headerText->setText(QCoreApplication::translate("TfrmChartWizard", "Select current file's fields to be used as data source.", "IDS_4"));
        break;
    case ResultPage:
        m_headerTitle->setText(QCoreApplication::translate("TfrmChartWizard", "Wizard completed", "IDS_5"));
        m_headerText->setText(QCoreApplication::translate("TfrmChartWizard", "The chart construction is completed! Resize the wizard window to fit the chart. "
                                   "Use the command-line provided to create this chart in a batch mode.",
                                   "IDS_6"));
        break;
    case PrintPage:
        m_headerTitle->setText(QCoreApplication::translate("TfrmChartWizard", "Print preview", "IDS_7"));
        m_headerText->setText(QCoreApplication::translate("TfrmChartWizard", "Choose the orientation of the page and print the chart.", "IDS_8"));
        break;
    default:
        break;
    }
    // The drawn-points line exists only while a chart does. It tells how the points came from the
    // table: for example, 50000 records with the Aggregated origin and 12 points read "50000
    // records grouped into 12 points."
    if (m_chart) {
        const QString drawn = [this] {
            switch (m_data.origin) {
            case ChartData::Origin::Aggregated:
                return QCoreApplication::translate("TfrmChartWizard", "%1 records grouped into %2 points.", "drawnGrouped");
            case ChartData::Origin::Sampled:
                return QCoreApplication::translate("TfrmChartWizard", "%1 records sampled to %2 points.", "drawnSampled");
            case ChartData::Origin::AllRecords:
                break;
            }
            return QCoreApplication::translate("TfrmChartWizard", "%1 records, %2 points drawn.", "drawnAll");
        }();
        QString line = drawn.arg(m_data.sourceRecords).arg(m_data.pointCount());
        // omittedGroups is only 0 or 1, so the sentence says that groups were left out but not how
        // many.
        if (m_data.omittedGroups > 0)
            line += u' ' + QCoreApplication::translate("TfrmChartWizard", "Further groups are left out.", "drawnOmitted");
        m_lbDrawn->setText(line);
    } else {
        m_lbDrawn->clear();
    }
}

void TfrmChartWizard::setTable(const QString& fileName, qint64 recordCount, const std::vector<ChartFieldChoice>& fields)
{
    m_fileName = fileName;
    m_recordCount = recordCount;
    m_fields = fields;
    // A new table forgets the last export, so the command line falls back to its placeholder file
    // name.
    m_lastExport.clear();
    // Each list starts with an empty entry: no field for that role.
    for (QComboBox* combo : {m_cbX, m_cbLabels, m_cbY}) {
        combo->clear();
        // The empty entry's data is an empty string, which chartSource passes on as no field for
        // that role.
        combo->addItem(QString(), QString());
    }
    // The display text is the field's title and the item data its name. A field goes into every
    // list whose role fieldFitsRole allows, so a numeric field appears in all three lists and a
    // character field only in the labels list.
    for (const ChartFieldChoice& field : fields) {
        if (fieldFitsRole(field.type, FieldRole::XValues))
            m_cbX->addItem(field.title, field.fieldName);
        if (fieldFitsRole(field.type, FieldRole::Labels))
            m_cbLabels->addItem(field.title, field.fieldName);
        if (fieldFitsRole(field.type, FieldRole::YValues))
            m_cbY->addItem(field.title, field.fieldName);
    }
    // The view is given a fresh empty chart before the old one is deleted, so it never points at a
    // deleted chart.
    if (m_chart) {
        m_chartView->setChart(new QChart);
        delete m_chart;
        m_chart = nullptr;
    }
    // With m_chart now null, retranslate clears the drawn-points line.
    m_data = {};
    retranslate();
}

int TfrmChartWizard::currentPage() const
{
    return m_pages->currentIndex();
}

void TfrmChartWizard::goToPage(int page)
{
    // m_loading blocks page changes while buildChart waits in its own event loop. Without it, a
    // click during that wait could start a second build inside the first.
    if (page < WelcomePage || page > PrintPage || m_loading)
        return;
    m_pages->setCurrentIndex(page);
    m_header->setVisible(page != WelcomePage);
    retranslate();
    updateButtons();
    // Entering the result page always rebuilds the chart from the current choices. The print page
    // only redraws its preview of the chart already built.
    if (page == ResultPage)
        buildChart();
    else if (page == PrintPage)
        updatePreview();
}

void TfrmChartWizard::updateButtons()
{
    // Back is hidden on the first page and Next on the last. Both stay visible but disabled during
    // a load.
    m_btBack->setVisible(currentPage() > WelcomePage);
    m_btNext->setVisible(currentPage() < PrintPage);
    m_btBack->setEnabled(!m_loading);
    m_btNext->setEnabled(!m_loading);
}

SeriesKind TfrmChartWizard::seriesKind() const
{
    const int row = m_gallery->currentRow();
    // With no row selected this falls back to Bar, the gallery's initial row.
    return row >= 0 ? static_cast<SeriesKind>(row) : SeriesKind::Bar;
}

void TfrmChartWizard::setSeriesKind(SeriesKind kind)
{
    m_gallery->setCurrentRow(static_cast<int>(kind));
}

ChartSource TfrmChartWizard::chartSource() const
{
    ChartSource source;
    source.table = m_fileName;
    source.xField = m_cbX->currentData().toString();
    source.labelsField = m_cbLabels->currentData().toString();
    source.yField = m_cbY->currentData().toString();
    source.maxPoints = m_sePoints->value();
    // The choice counts for a table larger than the chart can show; a smaller
    // one is drawn record by record.
    if (m_recordCount > source.maxPoints) {
        // Rows 0 to 4 cast directly to Aggregate. For example, with 5000 records, 1000 points and
        // row 1 chosen, the source asks for the average per group. A table of 800 records stays
        // Auto whatever the row.
        const int choice = m_cbReduction->currentIndex();
        if (choice == SampleIndex) {
            source.reduction = Reduction::Sample;
        } else {
            source.reduction = Reduction::Aggregate;
            // std::max turns an index of -1 from an empty combo into Sum.
            source.function = static_cast<Aggregate>(std::max(0, choice));
        }
    }
    return source;
}

void TfrmChartWizard::buildChart()
{
    // Cleared so that the first Esc during this load interrupts it instead of closing the wizard.
    AbortBuilding = false;
    if (m_chart) {
        m_chartView->setChart(new QChart);
        delete m_chart;
        m_chart = nullptr;
    }
    m_data = {};
    m_edCommLine->clear();
    // With no kind chosen, the view keeps its empty chart and no points are read.
    if (m_gallery->currentRow() < 0) {
        retranslate();
        return;
    }

    // The points are read on a worker; the window keeps answering, and Esc
    // interrupts the statement.
    const ChartSource source = chartSource();
    // The loader, the results and the flags live on this stack frame. The worker reaches them by
    // reference, which holds because join runs before the function returns.
    ChartLoader loader;
    ChartData data;
    QString error;
    bool done = false;
    QEventLoop wait;
    // m_loader is set before m_loading, so reject, which calls m_loader->interrupt whenever
    // m_loading is set, always finds a loader.
    m_loader = &loader;
    m_loading = true;
    updateButtons();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    std::thread worker([&] {
        try {
            data = loader.load(source);
        } catch (const std::exception& failure) {
            error = QString::fromUtf8(failure.what());
        }
        // The finish is posted to the GUI thread, where wait lives. A queued call runs only when
        // that thread processes events, that is inside wait.exec, so done and quit are set on the
        // GUI thread and the loop cannot miss its end.
        QMetaObject::invokeMethod(&wait, [&wait, &done] {
            done = true;
            wait.quit();
        }, Qt::QueuedConnection);
    });
    if (!done)
        wait.exec();
    // By this point the worker has posted its last call and is only returning, so join does not
    // stall the GUI.
    worker.join();
    QApplication::restoreOverrideCursor();
    m_loader = nullptr;
    m_loading = false;
    updateButtons();

    if (!error.isEmpty()) {
        // The engine's message is replaced by the translated one only when the user asked to stop
        // and the load reports an interruption. Other failures show the engine's own text.
        if (AbortBuilding && error.contains(QLatin1String("interrupted")))
            error = QCoreApplication::translate("TfrmChartWizard", "Interrupted by user", "IDS_9");
        QMessageBox::critical(this, windowTitle(), error);
        retranslate();
        return;
    }
    m_data = std::move(data);
    // The chart:: qualifier is needed because this member's own name hides the free function that
    // builds a QChart.
    m_chart = chart::buildChart(m_data, seriesKind());
    // The view gets the new chart before the placeholder it showed is deleted.
    QChart* placeholder = m_chartView->chart();
    m_chartView->setChart(m_chart);
    delete placeholder;
    retranslate();
    updateCommandLine();
}

QSize TfrmChartWizard::chartSize() const
{
    // The view's size on screen is the picture size for the command line, export, copy, preview
    // and printing.
    return m_chartView->size();
}

QString TfrmChartWizard::commandLine() const
{
    return m_edCommLine->text();
}

void TfrmChartWizard::updateCommandLine()
{
    // With no chart, the line stays as buildChart cleared it.
    if (!m_chart)
        return;
    const QSize size = chartSize();
    // The command line carries the view's current size and the last exported file, so it changes
    // on every resize and after each successful export.
    m_edCommLine->setText(
        chartCommandLine(m_fileName, seriesKind(), chartSource(), size.width(), size.height(), m_lastExport));
    m_edCommLine->setCursorPosition(0);
}

QString TfrmChartWizard::DoSaveChart(const QString& AFilename)
{
    // An empty message means success, so with no chart nothing is written and no error is
    // reported.
    if (!m_chart)
        return QString();
    return chart::DoSaveChart(m_chart, chartSize(), AFilename);
}

void TfrmChartWizard::exportChart()
{
    if (!m_chart)
        return;
    // The filters are listed in PictureFilters order, the order CorrectFileName expects. The index
    // of the filter the user picked tells it which extension to use.
    QStringList filters;
    for (const auto& filter : PictureFilters)
        filters << markedText(filter);
    QString selected = filters.first();
    QString name = QFileDialog::getSaveFileName(this, QCoreApplication::translate("TfrmChartWizard", "&Export...", "btExport").remove(u'&'),
                                                QFileInfo(m_fileName).completeBaseName(),
                                                filters.join(QStringLiteral(";;")), &selected);
    if (name.isEmpty())
        return;
    // CorrectFileName replaces the extension with the picked filter's first one: "sales.txt" with
    // the JPEG filter becomes "sales.jpg", and the All Supported filter gives png.
    name = CorrectFileName(name, static_cast<int>(filters.indexOf(selected)));
    const QString error = DoSaveChart(name);
    if (!error.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), error);
        return;
    }
    // Remembered only after a successful save, so the command line names a file that was written.
    m_lastExport = name;
    updateCommandLine();
}

void TfrmChartWizard::copyChart()
{
    // Rendered at the view's size, the same picture an export would save.
    if (m_chart)
        QGuiApplication::clipboard()->setImage(renderChart(m_chart, chartSize()));
}

void TfrmChartWizard::updatePreview()
{
    if (!m_chart) {
        m_preview->clear();
        return;
    }
    // A sheet of the page's proportions with the chart inside its margins.
    const bool landscape = m_rbLandscape->isChecked();
    // The available area is kept between 120 and 900 pixels a side. For example, a 600 by 400
    // label gives a sheet of 297 by 210 scaled to fit 570 by 380, which is 537 by 380.
    const QSize area = m_preview->size().boundedTo(QSize(900, 900)).expandedTo(QSize(120, 120));
    QSizeF sheet = landscape ? QSizeF(297, 210) : QSizeF(210, 297);
    sheet.scale(QSizeF(area) * 0.95, Qt::KeepAspectRatio);
    QImage page(sheet.toSize(), QImage::Format_RGB32);
    page.fill(Qt::white);
    // Margins of a fourteenth per side; in the example above that is 38 by 27 pixels, leaving an
    // inside of 461 by 326.
    const QRect inside = page.rect().adjusted(page.width() / 14, page.height() / 14, -page.width() / 14,
                                              -page.height() / 14);
    QSize chartSize = this->chartSize();
    // The chart keeps its on-screen aspect ratio and is scaled to fit the inside of the sheet.
    chartSize.scale(inside.size(), Qt::KeepAspectRatio);
    {
        QPainter painter(&page);
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(page.rect().adjusted(0, 0, -1, -1));
        // Rendered at its on-screen size, then scaled onto the sheet with smooth filtering, so the
        // preview matches the screen layout.
        const QImage picture = renderChart(m_chart, this->chartSize());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(inside.topLeft(), chartSize), picture);
    }
    m_preview->setPixmap(QPixmap::fromImage(page));
}

void TfrmChartWizard::printChart()
{
    if (!m_chart)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(m_rbLandscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The painter's viewport is then the printable area inside these 15 mm margins.
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        QMessageBox::critical(this, windowTitle(), QCoreApplication::translate("TfrmChartWizard", "Print the chart", "btPrint.Hint"));
        return;
    }
    // The chart as it is on screen, scaled to the printable width (or height).
    const QRect page = painter.viewport();
    QSize target = chartSize();
    target.scale(page.size(), Qt::KeepAspectRatio);
    // For example, a 576 by 266 chart on a viewport 4000 pixels wide gives a target of 4000 by
    // 1847 and a scale of 6.94, capped at 4. The chart is rendered at twice its size, 1152 by 532,
    // then stretched to the target, so the printed layout matches the screen with more detail.
    const double scale = std::min(4.0, static_cast<double>(target.width()) / std::max(1, chartSize().width()));
    const QImage picture = renderChart(m_chart, chartSize() * std::max(1.0, scale / 2));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), target), picture);
    painter.end();
}

void TfrmChartWizard::keyPressEvent(QKeyEvent* event)
{
    // Only a plain Esc is handled here; every other key, modified Esc included, goes on to
    // QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // The first Esc after a chart was built (or while one loads) stops
        // building; the next one closes the wizard.
        if (!AbortBuilding) {
            AbortBuilding = true;
            if (m_loader)
                m_loader->interrupt();
        } else {
            reject();
        }
        // An Esc handled here never reaches QDialog, whose own Esc handling would call reject
        // directly.
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmChartWizard::reject()
{
    // While loading, closing only interrupts the load. The dialog stays open and buildChart then
    // reports the interruption.
    if (m_loading) {
        AbortBuilding = true;
        m_loader->interrupt();
        return;
    }
    // Closing asks for confirmation on any page before the last; on the print page it closes at
    // once.
    if (currentPage() < PrintPage) {
        const auto answer = QMessageBox::question(this, windowTitle(),
                                                  QCoreApplication::translate("TfrmChartWizard", "Do you really want to close Wizard?", "IDS_0"),
                                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    QDialog::reject();
}

void TfrmChartWizard::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The command line carries the view's size, so it follows every resize.
    if (m_chart)
        updateCommandLine();
    if (currentPage() == PrintPage)
        updatePreview();
}

void TfrmChartWizard::changeEvent(QEvent* event)
{
    // A language change rewrites every text, including the gallery items and the reduction
    // choices.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TfrmChartWizard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Every show restarts at the welcome page. Setting AbortBuilding afterwards makes a plain Esc
    // before any build go straight to reject.
    goToPage(WelcomePage);
    AbortBuilding = true;
}

} // namespace dorvak::chart
