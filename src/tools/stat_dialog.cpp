// stat_dialog.cpp: TfrmStat, statistics computed cell by cell.

#include "tools/stat_dialog.h"

#include "engine/sql/connection.h"
#include "impexp/export.h"
#include "impexp/file_path.h"
#include "print/print_preview_window.h"
#include "tools/busy_dialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dorvak::tools {

namespace {

// The grid's columns after the field name, and the statistic each one shows.
constexpr Statistic ColumnStatistic[] = {Statistic::Sum, Statistic::Minimum, Statistic::Maximum, Statistic::Average,
                                         Statistic::Distinct};
// setTable gives every statistic column this width; computeCell only ever widens a column.
constexpr int StatColumnWidth = 110;    // pixels, before anything is computed
// A wider text is cut off at this width; its full text stays in the cell and in copies and
// exports.
constexpr int MaxStatColumnWidth = 320; // pixels a long text may widen its column to

} // namespace

TfrmStat::TfrmStat(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmStat"));
    setProperty("helpTopic", 29);
    auto* hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("lbHint"));
    // Six columns: the field name, then one for each statistic in ColumnStatistic, in the same
    // order.
    m_grid = new QTableWidget(0, 6, this);
    m_grid->setObjectName(QStringLiteral("grStat"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Single selection keeps one current cell, which Copy and Enter both use.
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The grid's context menu lists the actions added to the grid, which is only Copy; export and
    // preview are added to the dialog instead.
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The filter catches Enter and Return in the grid and computes the current cell (see
    // eventFilter).
    m_grid->installEventFilter(this);
    // A double click computes that one cell; a click on the name column is ignored by
    // computeCell's guard.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &TfrmStat::computeCell);

    m_acCopy = new QAction(this);
    m_acCopy->setObjectName(QStringLiteral("acCopy"));
    m_acCopy->setShortcut(QKeySequence::Copy);
    // Ctrl+C fires only while the grid or a child of it has the focus.
    m_acCopy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_acCopy, &QAction::triggered, this, &TfrmStat::copyCell);
    m_grid->addAction(m_acCopy);
    m_acExport = new QAction(this);
    m_acExport->setObjectName(QStringLiteral("acExport"));
    m_acExport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(m_acExport, &QAction::triggered, this, &TfrmStat::exportGrid);
    addAction(m_acExport);
    m_acPrintPreview = new QAction(this);
    m_acPrintPreview->setObjectName(QStringLiteral("acPrintPreview"));
    m_acPrintPreview->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(m_acPrintPreview, &QAction::triggered, this, &TfrmStat::printPreview);
    addAction(m_acPrintPreview);

    auto* buttons = new QDialogButtonBox(this);
    // The export and preview buttons only trigger their actions, so a button and its shortcut
    // share one path; their texts are copied from the actions by retranslate.
    auto* exportButton = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    exportButton->setObjectName(QStringLiteral("btExport"));
    connect(exportButton, &QPushButton::clicked, m_acExport, &QAction::trigger);
    auto* previewButton = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    previewButton->setObjectName(QStringLiteral("btPrintPreview"));
    connect(previewButton, &QPushButton::clicked, m_acPrintPreview, &QAction::trigger);
    auto* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("btClose"));
    // The Close button has the reject role, so it closes the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(m_grid);
    layout->addWidget(buttons);
    retranslate();
}

void TfrmStat::retranslate()
{
    setWindowTitle(QCoreApplication::translate("TfrmStat", "Advanced Statistics", "Caption"));
    findChild<QLabel*>(QStringLiteral("lbHint"))
        ->setText(QCoreApplication::translate("TfrmStat", "Press Enter or double click cell to count statistics:",
                                              "Label1"));
    m_grid->setHorizontalHeaderLabels({QCoreApplication::translate("TfrmStat", "Field Name", "IDS_1"),
                                       QCoreApplication::translate("TfrmStat", "Sum", "IDS_2"),
                                       QCoreApplication::translate("TfrmStat", "Min", "IDS_3"),
                                       QCoreApplication::translate("TfrmStat", "Max", "IDS_4"),
                                       QCoreApplication::translate("TfrmStat", "Average", "IDS_5"),
                                       QCoreApplication::translate("TfrmStat", "Distinct", "IDS_6")});
    m_acCopy->setText(QCoreApplication::translate("TfrmStat", "Copy", "acCopy"));
    m_acExport->setText(QCoreApplication::translate("TfrmStat", "&Export...", "acExport"));
    m_acExport->setToolTip(QCoreApplication::translate("TfrmStat", "Export statistics", "acExport.Hint"));
    // The button takes the action's text, including its & mnemonic, so the two always read the
    // same.
    findChild<QPushButton*>(QStringLiteral("btExport"))->setText(m_acExport->text());
    m_acPrintPreview->setText(QCoreApplication::translate("TfrmStat", "&Print Preview...", "acPrintPreview"));
    m_acPrintPreview->setToolTip(
        QCoreApplication::translate("TfrmStat", "Preview and print statistics", "acPrintPreview.Hint"));
    findChild<QPushButton*>(QStringLiteral("btPrintPreview"))->setText(m_acPrintPreview->text());
    findChild<QPushButton*>(QStringLiteral("btClose"))
        ->setText(QCoreApplication::translate("TfrmStat", "&Close", "btClose"));
}

void TfrmStat::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TfrmStat::setTable(const QString& tableFile, int codePage, const std::vector<StatField>& fields,
                        int currentField)
{
    // The file, code page and fields are kept for computeCell, which indexes m_fields by grid row,
    // so the grid has one row per field.
    m_tableFile = tableFile;
    m_codePage = codePage;
    m_fields = fields;
    // clearContents keeps the header labels and drops every earlier result.
    m_grid->clearContents();
    m_grid->setRowCount(static_cast<int>(fields.size()));
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        auto* name = new QTableWidgetItem(fields[static_cast<size_t>(row)].name);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        m_grid->setItem(row, 0, name);
        for (int column = 1; column < m_grid->columnCount(); ++column)
            m_grid->setItem(row, column, new QTableWidgetItem);
    }
    m_grid->resizeColumnToContents(0);
    for (int column = 1; column < m_grid->columnCount(); ++column)
        m_grid->setColumnWidth(column, StatColumnWidth);
    // A negative field index selects row 0; column 1 makes Enter compute the Sum first.
    m_grid->setCurrentCell(std::max(0, currentField), 1);
    // The width is 100 pixels plus the sum of the column widths; the height is the rows times the
    // default row height plus 160, at most 700: 10 rows of 30 pixels give 460.
    int width = 100;
    for (int column = 0; column < m_grid->columnCount(); ++column)
        width += m_grid->columnWidth(column);
    resize(width, std::min(m_grid->rowCount() * m_grid->verticalHeader()->defaultSectionSize() + 160, 700));
}

void TfrmStat::computeCell(int row, int column)
{
    // Enter can arrive with the cursor in column 0 or with no current cell (-1), so both are
    // rejected here.
    if (row < 0 || row >= m_grid->rowCount() || column < 1 || column >= m_grid->columnCount())
        return; // the field name column has nothing to compute
    const StatField& field = m_fields[static_cast<size_t>(row)];
    // Grid column 1 is ColumnStatistic[0], the Sum; column 5 is the Distinct count.
    const Statistic statistic = ColumnStatistic[column - 1];
    StatValue value;
    try {
        // Each computation opens a fresh connection on the table's folder with the window's code
        // page.
        sql::Connection connection(impexp::toPath(QFileInfo(m_tableFile).absolutePath()), m_codePage);
        // When runWithCancel returns false, the cell keeps its earlier text.
        if (!runWithCancel(this, connection, QCoreApplication::translate("TfrmStat", "Counting statistics", "IDS_8"),
                           [&] { value = computeStatistic(connection, m_tableFile, field, statistic); }))
            return;
    } catch (const std::exception& error) {
        // An engine error is shown and the cell keeps its earlier text.
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
        return;
    }
    QTableWidgetItem* item = m_grid->item(row, column);
    // An unavailable statistic shows "n/a" with its reason as the tooltip; an available one clears
    // any reason left from an earlier run.
    item->setText(value.available ? value.text : QStringLiteral("n/a"));
    item->setToolTip(value.available ? QString() : value.reason);
    // A long minimum or maximum widens its column, up to a limit.
    const int wanted = std::min(m_grid->fontMetrics().horizontalAdvance(item->text()) + 16, MaxStatColumnWidth);
    if (wanted > m_grid->columnWidth(column))
        m_grid->setColumnWidth(column, wanted);
}

void TfrmStat::copyCell()
{
    // There is no current item before setTable, or when the grid has no rows.
    if (QTableWidgetItem* item = m_grid->currentItem())
        QApplication::clipboard()->setText(item->text());
}

std::unique_ptr<TextDataset> TfrmStat::gridDataset() const
{
    // The texts are a snapshot: header titles and every cell as shown, including empty cells and
    // "n/a".
    QStringList titles;
    for (int column = 0; column < m_grid->columnCount(); ++column)
        titles.append(m_grid->horizontalHeaderItem(column)->text());
    std::vector<QStringList> rows;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < m_grid->columnCount(); ++column)
            cells.append(m_grid->item(row, column)->text());
        rows.push_back(cells);
    }
    return std::make_unique<TextDataset>(titles, std::move(rows));
}

bool TfrmStat::exportTo(const QString& fileName, const QString& csvDelimiter)
{
    // A file name whose extension names no export format writes nothing and returns false.
    const std::optional<impexp::ExportFormat> format = impexp::exportFormatOf(fileName);
    if (!format)
        return false;
    impexp::ExportOptions options;
    // The delimiter and the row of field names are set for the CSV format; every format gets the
    // same options.
    options.csv.delimiter = csvDelimiter;
    options.csv.fieldNamesRow = true;
    // The extension as listed: a chosen "stat.XLS" becomes "stat.xls".
    const QFileInfo info(fileName);
    // completeBaseName drops only the last extension, so "a.b.csv" keeps "a.b" and gets the listed
    // extension.
    const QString target = info.dir().filePath(info.completeBaseName() + impexp::exportExtension(*format));
    impexp::exportDataset(*gridDataset(), target, options, nullptr);
    return true;
}

void TfrmStat::exportGrid()
{
    const QString fileName = QFileDialog::getSaveFileName(
        this, m_acExport->toolTip(), QString(),
        QCoreApplication::translate("TfrmStat",
                                    "Microsoft Excel Files (*.xlsx);;Microsoft Excel 2003-XP Files (*.xls);;HTML Files "
                                    "(*.html);;XML Files (*.xml);;Comma Separated Files (*.csv)",
                                    "IDS_9"));
    // An empty name means the file dialog was cancelled.
    if (fileName.isEmpty())
        return;
    QString delimiter = QStringLiteral(",");
    if (impexp::exportFormatOf(fileName) == impexp::ExportFormat::Csv) {
        bool ok = false;
        delimiter = QInputDialog::getText(this, QCoreApplication::translate("TfrmStat", "Delimiter", "IDS_10"),
                                          QCoreApplication::translate("TfrmStat",
                                                                      "Please, type a delimiter will be used:", "IDS_11"),
                                          QLineEdit::Normal, QStringLiteral(","), &ok);
        // A cancelled or empty delimiter abandons the export.
        if (!ok || delimiter.isEmpty())
            return;
    }
    // The wait cursor is restored on both paths, before the error box and after a normal return.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        exportTo(fileName, delimiter);
    } catch (const std::exception& error) {
        QApplication::restoreOverrideCursor();
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
        return;
    }
    QApplication::restoreOverrideCursor();
}

void TfrmStat::printPreview()
{
    using print::TfrmPrintPreview;
    // A preview made by an earlier call is reused when it is found as a direct child with that
    // object name; otherwise a new one is made with this dialog as parent, so it lives as long as
    // the dialog.
    auto* preview = findChild<TfrmPrintPreview*>(QStringLiteral("TfrmPrintPreview"), Qt::FindDirectChildrenOnly);
    if (!preview) {
        preview = new TfrmPrintPreview(this);
        preview->setWindowIcon(windowIcon());
    }
    // The preview reads the texts as they are now; they live while it is shown.
    const std::unique_ptr<TextDataset> texts = gridDataset();
    preview->setSource(print::gridPrintSource(
        *m_grid, *texts,
        QCoreApplication::translate("TfrmStat", "Statistics of \"%1\"", "IDS_0").arg(m_tableFile)));
    // exec is modal, so the texts above outlive every use the preview makes of them.
    preview->exec();
    preview->setSource({}); // nothing left pointing at the texts
}

bool TfrmStat::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter and Return compute the current cell; returning true keeps the key from
            // reaching the grid and the dialog.
            computeCell(m_grid->currentRow(), m_grid->currentColumn());
            return true;
        }
    }
    // Every other event goes on to the normal handling.
    return QDialog::eventFilter(watched, event);
}

} // namespace dorvak::tools
