// table_window.cpp: TfrmTableForm: construction, the table cursor (opening,
// closing, reopening), the position, the status bar, editing and events. The
// column commands are in table_window_columns.cpp, the filter panel in
// table_window_filter.cpp, the cell painting in table_window_delegate.cpp.
#include "tablewin/table_window.h"

#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"
#include "model/dataset.h"
#include "tablewin/qv_db_grid.h"
#include "tablewin/table_window_delegate.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace dorvak::tablewin {

using model::TableModel;

TfrmTableForm::TfrmTableForm(QWidget* parent)
    : QWidget(parent)
    , m_model(new TableModel(this))
{
    setObjectName(QStringLiteral("TfrmTableForm"));
    // The window is destroyed once closeEvent accepts the close; closeEvent closes the model
    // before that happens.
    setAttribute(Qt::WA_DeleteOnClose);
    m_emptyDate = model::emptyDateText();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The filter panel must exist before retranslate runs at the end of the constructor, because
    // retranslate sets the texts of its caption, OK button and both check boxes.
    buildFilterPanel();
    layout->addWidget(m_filterPanel);

    m_grid = new TQvDBGrid(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setModel(m_model);
    m_grid->setTableModel(m_model);
    m_grid->setAllowColumnMoved(true);
    m_grid->setItemDelegate(new TableWindowDelegate(this));
    m_grid->setContextMenuPolicy(Qt::DefaultContextMenu);
    m_grid->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarV"));
    m_grid->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarH"));
    // The grid calls back into this window to paint each title cell.
    m_grid->setOnDrawTitleCell(
        [this](QPainter& painter, int column, const QRect& rect) { drawTitleCell(painter, column, rect); });
    // Both filters feed eventFilter: key presses and focus-in come from the grid, and the first
    // paint after an open comes from its viewport.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    layout->addWidget(m_grid, 1);
    connect(m_grid, &TQvDBGrid::currentCellChanged, this, &TfrmTableForm::onCurrentChanged);
    connect(m_grid, &TQvDBGrid::titleClicked, this, &TfrmTableForm::onTitleClicked);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &TfrmTableForm::onDoubleClicked);
    connect(m_grid, &TQvDBGrid::OnColResize, this, &TfrmTableForm::onColumnResized);
    connect(m_grid, &QAbstractItemView::clicked, this, [this] {
        // A click on a cell ends a column selection.
        if (!FSelectedColumns.isEmpty()) {
            FSelectedColumns.clear();
            m_grid->viewport()->update();
            UpdateColAtStatusBar();
        }
    });
    // UpdateFilterPanel runs on every horizontal scroll and every section resize, so the panel
    // keeps following the column positions.
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { UpdateFilterPanel(); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { UpdateFilterPanel(); });
    // A reset, an insert or a removal changes the count shown in panel 2.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { UpdateRowAtStatusBar(); });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { UpdateRowAtStatusBar(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { UpdateRowAtStatusBar(); });
    // The deletion flags are counted after the first paint; the status bar shows the count when it is in.
    m_model->setDeletedScanInBackground(true);
    // Record edits made here can be undone for as long as the window is open.
    m_model->setUndoEnabled(true);
    connect(m_model, &TableModel::undoStateChanged, this, &TfrmTableForm::undoStateChanged);
    // When the count ends, panel 2 shows the deleted count in place of the ellipsis. Because that
    // changes its text width, every panel is fitted again.
    connect(m_model, &TableModel::deletedRecordsCounted, this, [this] {
        UpdateRowAtStatusBar();
        ResizeStatusBar();
    });

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_statusBar->setSizeGripEnabled(false);
    // Only panel 0 gets a stretch factor, so it takes whatever width is left. Panels 1 and up get
    // fixed widths from fitStatusPanel. The panels are indexed as in retranslate's hints: 2 is the
    // record position, 3 the field, 4 the field type and 6 the code page.
    for (int i = 0; i < StatusPanelCount; ++i) {
        auto* panel = new QLabel(m_statusBar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setAlignment(Qt::AlignCenter);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        m_statusBar->addWidget(panel, i == 0 ? 1 : 0);
        m_panels.push_back(panel);
    }
    layout->addWidget(m_statusBar);
    // With no table open, retranslate sets only captions and tooltips and leaves the row and field
    // panels empty.
    retranslate();
}

TfrmTableForm::~TfrmTableForm() = default;

// Runs from the constructor and on each LanguageChange. The hints array is indexed by panel
// number, so its order must match the panel layout.
void TfrmTableForm::retranslate()
{
    m_filterCaption->setText(QCoreApplication::translate("TfrmTableForm", "Filter:", "fixed"));
    m_filterOk->setText(QCoreApplication::translate("TfrmTableForm", "OK", "fixed"));
    m_caseSensitive->setText(QCoreApplication::translate("TfrmTableForm", "Case Sensitive", "fixed"));
    m_partialCompare->setText(QCoreApplication::translate("TfrmTableForm", "Partial Compare", "fixed"));
    const QString hints[StatusPanelCount] = {
        QCoreApplication::translate("TfrmDorvak", "Application status", "IDS_123"),
        QCoreApplication::translate("TfrmDorvak", "File name", "IDS_124"),
        QCoreApplication::translate("TfrmDorvak", "Record #, total records, and deleted records", "IDS_245"),
        QCoreApplication::translate("TfrmDorvak", "Fields", "IDS_126"),
        QCoreApplication::translate("TfrmDorvak", "Field type", "IDS_127"),
        QCoreApplication::translate("TfrmDorvak", "File type", "IDS_128"),
        QCoreApplication::translate("TfrmDorvak", "Code page", "IDS_129"),
    };
    for (int i = 0; i < StatusPanelCount; ++i)
        m_panels[static_cast<size_t>(i)]->setToolTip(hints[i]);
    if (isTableOpen()) {
        UpdateRowAtStatusBar();
        UpdateColAtStatusBar();
    }
}

// retranslate runs before the base class sees the event, and the panels are fitted after it.
// Widths are therefore measured on the new texts. A FontChange only refits.
void TfrmTableForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange)
        ResizeStatusBar();
}

// Only the grid and its header take the grid font. The status bar keeps the window's font.
void TfrmTableForm::setOptions(const TableWindowOptions& options)
{
    m_options = options;
    QFont font = options.gridFont;
    m_grid->setFont(font);
    m_grid->horizontalHeader()->setFont(font);
    m_grid->viewport()->update();
}

// The table cursor

void TfrmTableForm::openTable(bool strict)
{
    Q_EMIT statusText(QCoreApplication::translate("TfrmDorvak", "Opening file, please wait...", "IDS_26"));
    // Once a window has opened its table for reading, every later openTable call opens it for
    // reading again.
    if (m_forReading) {
        openTableForReading();
        return;
    }
    // confirmStaleIndex is asked during a write. A false answer leaves the write to the table
    // code.
    dbf::OpenOptions options;
    options.writable = true;
    options.strict = strict;
    // A write that would leave an index tag we cannot keep wrong asks first.
    options.confirmStaleIndex = [this](const std::string& why) {
        return QMessageBox::question(
                   this, QApplication::applicationDisplayName(),
                   QCoreApplication::translate("TfrmTableForm",
                                               "This change would leave the table's index out of date:\n%1\n\n"
                                               "Change the table anyway and mark the index as needing REINDEX?",
                                               "index cannot be kept")
                       .arg(QString::fromStdString(why)),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    // Only an Unsupported error falls back to a read-only open, which keeps strict and the index
    // callback. Any other error, and any error of the second open, reaches the caller.
    try {
        m_model->open(m_fileName, options);
    } catch (const dbf::DbfError& error) {
        // A family that is read but never written here (dBase II and 7, a table
        // without fields) opens for reading; a write then says why it cannot be.
        if (error.kind() != dbf::ErrorKind::Unsupported)
            throw;
        options.writable = false;
        m_model->open(m_fileName, options);
    }
    afterOpen();
}

void TfrmTableForm::openTableForReading()
{
    Q_EMIT statusText(QCoreApplication::translate("TfrmDorvak", "Opening file, please wait...", "IDS_26"));
    m_forReading = true; // and so it stays, reopened or not, while the window lives
    // This path uses default OpenOptions, without the strict flag or the stale-index callback of
    // openTable.
    m_model->open(m_fileName, dbf::OpenOptions{});
    afterOpen();
}

// This is the common tail of every open and reopen. It arms the post-paint deletion count,
// restores the position saved by GetBM, fits widths, hides columns, then refreshes the filter
// panel and status bar. SetBM runs before fitColumns.
void TfrmTableForm::afterOpen()
{
    // eventFilter reads this flag on the next viewport paint and queues startCountingDeleted once.
    m_countAfterPaint = true;
    SetBM();
    // Opening measures the records at both ends (no walk over a big table); Auto Fit measures all.
    fitColumns(TQvDBGrid::FitScope::EndsOfTable);
    // FHiddenColumns holds field names, not column indexes. After a reopen that moved or dropped
    // fields, the same fields are hidden again.
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (FHiddenColumns.contains(m_model->column(c).fieldName))
            setColumnHidden(c, true);
    UpdateColAtStatusBar();
    UpdateFilterPanel();
    UpdateRowAtStatusBar();
    ResizeStatusBar();
}

void TfrmTableForm::closeTable()
{
    // Closing a closed table does nothing, so this can be called more than once.
    if (!m_model->isOpen())
        return;
    // A pending edit is posted. If post throws, the edit is cancelled without a message, so the
    // close always goes ahead.
    if (m_model->isEditing()) {
        try {
            m_model->post();
        } catch (const std::exception&) {
            m_model->cancel();
        }
    }
    // GetBM reads the position from the model, so it must run before close.
    GetBM();
    m_model->close();
}

void TfrmTableForm::reopenTable(bool recalcDeleted)
{
    if (!m_model->isOpen()) {
        openTable();
        return;
    }
    // A post that fails is reported by postEdit, and the reopen goes on.
    if (m_model->isEditing())
        postEdit();
    GetBM();
    // A reopen reads the deletion flags again in any case (after the paint).
    Q_UNUSED(recalcDeleted);
    m_model->reopen();
    afterOpen();
}

model::DeletedRecords& TfrmTableForm::FDeletedRecords()
{
    // The known state is read before the set is fetched. If it was unknown then, panel 2 is
    // rebuilt after the fetch, so it shows whatever state the model is in now.
    const bool counting = !m_model->isDeletedSetKnown();
    model::DeletedRecords& deleted = m_model->FDeletedRecords();
    if (counting && m_model->isOpen())
        UpdateRowAtStatusBar();
    return deleted;
}

// Position

int TfrmTableForm::currentRow() const
{
    const QModelIndex index = m_grid->currentIndex();
    // With no current index, row 0 stands in when there are rows, else -1. Callers take -1 as "no
    // record".
    return index.isValid() ? index.row() : (m_model->rowCount() > 0 ? 0 : -1);
}

int TfrmTableForm::currentColumn() const
{
    const QModelIndex index = m_grid->currentIndex();
    return index.isValid() ? index.column() : 0;
}

uint32_t TfrmTableForm::currentRecordNumber() const
{
    const int row = currentRow();
    // A result of 0 means no record; GetBM does not store it.
    return row < 0 ? 0 : m_model->recordNumber(row);
}

QString TfrmTableForm::currentFieldName() const
{
    const int column = currentColumn();
    // A column past the end, as with a table without fields, gives an empty name.
    return column < m_model->columnCount() ? m_model->column(column).fieldName : QString();
}

void TfrmTableForm::goToRecord(uint32_t recordNumber, int column)
{
    if (!m_model->isOpen() || m_model->rowCount() == 0)
        return;
    if (column < 0)
        column = currentColumn();
    // Example: column 9 in a 4-column table becomes 3. With no columns the upper bound is max(0,
    // -1) = 0.
    column = std::clamp(column, 0, std::max(0, m_model->columnCount() - 1));
    qint64 row = m_model->rowOfRecord(recordNumber);
    if (row < 0) {
        // A record the filter hides: the first shown record after it, else the last one.
        // Rows are in file order, so the search can halve.
        qint64 low = 0;
        qint64 high = m_model->recordCount();
        // This finds the first row whose record number is not below the one asked for. Example:
        // rows show records 2, 5, 9 and record 6 is asked for. low 0, high 3, middle 1 (5 < 6)
        // gives low 2; middle 2 (9 ≥ 6) gives high 2, so row 2 (record 9). Asking for 12 ends with
        // low 3, clamped to row 2.
        while (low < high) {
            const qint64 middle = low + (high - low) / 2;
            if (m_model->recordNumber(middle) < recordNumber)
                low = middle + 1;
            else
                high = middle;
        }
        row = std::min<qint64>(low, m_model->rowCount() - 1);
    }
    // QModelIndex rows are int, as is rowCount.
    const QModelIndex index = m_model->index(static_cast<int>(row), column);
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

// GetBM saves the position for SetBM as a record number, not a row, so it survives a filter change
// or a reopen. A position with no record keeps the previous FRecNo.
void TfrmTableForm::GetBM()
{
    if (!m_model->isOpen())
        return;
    const uint32_t recordNumber = currentRecordNumber();
    if (recordNumber > 0)
        FRecNo = static_cast<int>(recordNumber);
    FFieldNo = currentColumn();
}

void TfrmTableForm::SetBM()
{
    if (!m_model->isOpen() || m_model->rowCount() == 0)
        return;
    // FRecNo is compared with recordCount(). Example: FRecNo 500 with 100 counted goes to record
    // 1, with the saved column clamped to the last column.
    if (FRecNo <= static_cast<int>(m_model->recordCount()))
        goToRecord(static_cast<uint32_t>(FRecNo), FFieldNo);
    else
        goToRecord(1, std::min(FFieldNo, m_model->columnCount() - 1));
}

// Status bar

void TfrmTableForm::setStatusPanelText(int panel, const QString& text)
{
    // A panel index outside 0..StatusPanelCount-1 is ignored.
    if (panel < 0 || panel >= StatusPanelCount)
        return;
    // Panel 2 is not fitted here. UpdateRowAtStatusBar fits it to its widest possible text instead
    // of the current one.
    m_panels[static_cast<size_t>(panel)]->setText(text);
    // Every new text is measured at once, in the language and font of now:
    // the panel never shows less than its text.
    if (panel != 2)
        fitStatusPanel(panel, text);
}

// Width = text advance + 20 (+50 for the last panel) + left and right contents margins + twice the
// label margin. Example: text 120 px, margins 2 and 2, margin 0 gives 144, or 174 for the code
// page panel. Panel 0 is never fixed.
void TfrmTableForm::fitStatusPanel(int panel, const QString& widest)
{
    if (panel <= 0)
        return; // panel 0 takes what the others leave
    QLabel* label = m_panels[static_cast<size_t>(panel)];
    const int extra = panel == StatusPanelCount - 1 ? 50 : 20;
    const QMargins margins = label->contentsMargins();
    const int text = label->fontMetrics().horizontalAdvance(widest);
    label->setFixedWidth(text + extra + margins.left() + margins.right() + 2 * label->margin());
}

QString TfrmTableForm::statusPanelText(int panel) const
{
    if (panel < 0 || panel >= StatusPanelCount)
        return {};
    return m_panels[static_cast<size_t>(panel)]->text();
}

void TfrmTableForm::UpdateRowAtStatusBar()
{
    // With no table, panel 2 is emptied and shrunk to fit an empty text.
    if (!m_model->isOpen()) {
        setStatusPanelText(2, QString());
        fitStatusPanel(2, QString());
        return;
    }
    const QLocale locale;
    const int row = currentRow();
    const qint64 count = m_model->recordCount();
    // The position among the records shown: under a filter the n-th of them,
    // not the record's number in the file.
    qint64 position = 0;
    // While a new record is being appended on its own row, it is counted one past the end.
    // Example: with 40 records it shows "Record 41 of 40". Under a filter the position is row + 1;
    // otherwise it is the record number.
    if (row >= 0 && m_model->isAppending() && row == m_model->editingRow())
        position = count + 1;
    else if (m_model->isFiltered())
        position = row >= 0 && row < count ? row + 1 : 0;
    else
        position = currentRecordNumber();
    // While the deleted set is still unknown, the text ends in "(Del: …)". Once it is known,
    // nothing is added when there are no deleted records.
    const auto recordText = [&](qint64 number) {
        QString text = QCoreApplication::translate("TfrmTableForm", "Record %1 of %2", "IDS_1")
                           .arg(locale.toString(number), locale.toString(count));
        if (!m_model->isDeletedSetKnown()) // still counting: the count follows (deletedRecordsCounted)
            text += QCoreApplication::translate("TfrmTableForm", " (Del: %1)", "IDS_10").arg(QChar(0x2026));
        else if (!m_model->FDeletedRecords().isEmpty())
            text += QCoreApplication::translate("TfrmTableForm", " (Del: %1)", "IDS_10")
                        .arg(m_model->FDeletedRecords().size());
        return text;
    };
    const QString text = recordText(position);
    setStatusPanelText(2, text);
    // Sized for the widest position, so the panel does not jump while the user moves.
    const QString widest = recordText(std::max(count + 1, position));
    const QFontMetrics metrics = m_panels[2]->fontMetrics();
    fitStatusPanel(2, metrics.horizontalAdvance(widest) > metrics.horizontalAdvance(text) ? widest : text);
}

void TfrmTableForm::UpdateColAtStatusBar()
{
    if (!m_model->isOpen()) {
        setStatusPanelText(3, QString());
        setStatusPanelText(4, QString());
        return;
    }
    // Panel 3 shows the field position plus the counts of selected, hidden and marked columns.
    // Panel 4 shows the type of the current column, empty past the end of FFieldTypes.
    const int column = currentColumn();
    QString text = QCoreApplication::translate("TfrmTableForm", "Field %1 of %2", "IDS_3")
                       .arg(column + 1)
                       .arg(m_model->columnCount());
    if (!FSelectedColumns.isEmpty())
        text += QCoreApplication::translate("TfrmTableForm", ", Selected: %1", "fixed").arg(FSelectedColumns.size());
    if (!FHiddenColumns.isEmpty())
        text += QCoreApplication::translate("TfrmTableForm", ", Hidden: %1", "fixed").arg(FHiddenColumns.size());
    if (!FColumnColors.isEmpty())
        text += QCoreApplication::translate("TfrmTableForm", ", Marked: %1", "fixed").arg(FColumnColors.size());
    setStatusPanelText(3, text);
    setStatusPanelText(4, column < FFieldTypes().size() ? FFieldTypes()[column] : QString());
}

void TfrmTableForm::ResizeStatusBar()
{
    // Panel 0 is skipped because it stretches. Panel 2 is rebuilt as well as refitted.
    for (int i = 1; i < StatusPanelCount; ++i) {
        if (i == 2)
            UpdateRowAtStatusBar(); // sized for its widest text
        else
            fitStatusPanel(i, m_panels[static_cast<size_t>(i)]->text());
    }
}

// Editing

bool TfrmTableForm::postEdit()
{
    // Returns true when nothing was pending or the post succeeded. On an exception it shows the
    // message and returns false; closeEvent, redo and onCurrentChanged stop on false.
    if (!m_model->isEditing())
        return true;
    try {
        m_model->post();
    } catch (const std::exception& error) {
        QMessageBox::critical(
            this, QApplication::applicationDisplayName(),
            QCoreApplication::translate(
                "TfrmTableForm",
                "Could not edit the field value. Please, check the data and the field type. Error:", "IDS_0") +
                QStringLiteral("\r\n") + QString::fromUtf8(error.what()));
        return false;
    }
    UpdateRowAtStatusBar();
    return true;
}

void TfrmTableForm::cancelEdit()
{
    // The cell editor is closed first, without committing, so its text never reaches the model
    // before the record edit is cancelled.
    if (m_grid->isCellEditing()) {
        // Close the open cell editor without taking its text.
        m_grid->cancelCellEditor();
        m_grid->setFocus();
    }
    if (m_model->isEditing())
        m_model->cancel();
    UpdateRowAtStatusBar();
}

void TfrmTableForm::onCurrentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Only a move away from a cell of the row being edited can post.
    if (m_model->isEditing() && previous.isValid() && previous.row() == m_model->editingRow()) {
        const bool rowLeft = !current.isValid() || current.row() != previous.row();
        // Leaving the row posts the edit; entering another column posts it too,
        // unless a new record is still being filled in.
        if (rowLeft || !m_model->isAppending()) {
            if (!postEdit() && rowLeft) {
                // The edit stays: back to its row.
                const QModelIndex back = previous;
                // The move back is deferred to the event loop so the current change can finish
                // first. By then the edit may have ended, so the lambda checks again.
                QTimer::singleShot(0, this, [this, back] {
                    if (m_model->isEditing())
                        m_grid->setCurrentIndex(back);
                });
            }
        }
    }
    // The field panels and the filter panel change only with the column, or on the first current
    // index.
    if (!previous.isValid() || current.column() != previous.column()) {
        UpdateColAtStatusBar();
        UpdateFilterPanel();
    }
    UpdateRowAtStatusBar();
    if (previous.isValid() && current.isValid() && previous.row() != current.row()) {
        // Repaint both rows: the current row has its own colour.
        m_grid->viewport()->update();
    }
}

void TfrmTableForm::onDoubleClicked(const QModelIndex& index)
{
    // Only blob and memo columns react; a double-click on any other column does nothing.
    if (!index.isValid())
        return;
    const model::DatasetColumn& column = m_model->column(index.column());
    if (column.isBlob()) {
        const QFileInfo info(m_fileName);
        // The memo file is looked for next to the table with an upper- or lower-case extension.
        // Example: /data/SALES.DBF looks for /data/SALES.FPT or /data/SALES.fpt. The message names
        // the upper-case path. Memo columns are not checked.
        const QString fpt = info.dir().filePath(info.completeBaseName() + QStringLiteral(".FPT"));
        const QString fptLower = info.dir().filePath(info.completeBaseName() + QStringLiteral(".fpt"));
        if (!QFileInfo::exists(fpt) && !QFileInfo::exists(fptLower)) {
            QMessageBox::warning(this, QApplication::applicationDisplayName(),
                                 QCoreApplication::translate("TfrmTableForm",
                                                             "File \"%1\" is missing. Unable to read/write BLOB data.",
                                                             "IDS_5")
                                     .arg(fpt));
            return;
        }
        Q_EMIT valueEditorRequested(this, index.column());
    } else if (column.isMemo()) {
        Q_EMIT valueEditorRequested(this, index.column());
    }
}

bool TfrmTableForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::Paint && m_countAfterPaint) {
        // The first paint of an opening goes first; the deletion flags are counted after it.
        m_countAfterPaint = false;
        QMetaObject::invokeMethod(m_model, &TableModel::startCountingDeleted, Qt::QueuedConnection);
    }
    // Keys are handled only while no cell editor is open, so the editor gets its own Enter and
    // Escape.
    if (watched == m_grid && event->type() == QEvent::KeyPress && !m_grid->isCellEditing()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            const QModelIndex index = m_grid->currentIndex();
            if (index.isValid()) {
                const model::DatasetColumn& column = m_model->column(index.column());
                if (column.isBlob() || column.isMemo())
                    onDoubleClicked(index);
                else
                    postEdit();
            }
            // Enter without modifiers is consumed even when there is no current cell.
            return true;
        }
        // Escape is consumed only while an edit is pending; otherwise the grid gets it.
        if (key->key() == Qt::Key_Escape && m_model->isEditing()) {
            cancelEdit();
            return true;
        }
    }
    // Focus-in is not consumed. activated tells listeners this window is the one in use.
    if (watched == m_grid && event->type() == QEvent::FocusIn)
        Q_EMIT activated(this);
    return QWidget::eventFilter(watched, event);
}

void TfrmTableForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new width moves the filter edits and can change the space left for panel 0.
    UpdateFilterPanel();
    ResizeStatusBar();
}

void TfrmTableForm::closeEvent(QCloseEvent* event)
{
    // The open cell editor is committed first, so its text counts in isEditChanged.
    commitCellEditor();
    if (m_model->isEditing() && m_model->isEditChanged()) {
        // A pending edit is never written or dropped without asking.
        const auto answer = QMessageBox::question(
            this, QApplication::applicationDisplayName(),
            QCoreApplication::translate("TfrmTableForm", "Save the changes to the current record of %1?", "fixed")
                .arg(QFileInfo(m_fileName).fileName()),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        // Cancel, or a Save whose post fails, keeps the window and the edit open. Discard falls
        // through to the cancel below.
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Save && !postEdit())) {
            event->ignore();
            return;
        }
    }
    m_model->cancel(); // an unchanged edit, or one the user discarded
    // closing is emitted while the model is still open, so listeners can still read it.
    Q_EMIT closing(this);
    m_model->close();
    event->accept();
}

// Undo

void TfrmTableForm::commitCellEditor()
{
    m_grid->commitCellEditor();
}

bool TfrmTableForm::canUndo() const
{
    // True also while a cell editor or record edit is open, because undo then only cancels that
    // edit.
    return m_grid->isCellEditing() || m_model->isEditing() || m_model->canUndo();
}

bool TfrmTableForm::canRedo() const
{
    return m_model->canRedo();
}

bool TfrmTableForm::undo()
{
    if (m_grid->isCellEditing() || m_model->isEditing()) {
        // What was typed and not yet written is undone first.
        cancelEdit();
        return true;
    }
    if (!m_model->canUndo())
        return false;
    runUndoStep([this] { m_model->undo(); });
    return true;
}

bool TfrmTableForm::redo()
{
    // A pending edit is posted before redoing. If the post fails, nothing is redone.
    if (!m_model->canRedo() || !postEdit())
        return false;
    if (!m_model->canRedo()) // the pending edit was a new write: what was undone is gone
        return false;
    runUndoStep([this] { m_model->redo(); });
    return true;
}

// The row and column are saved before the step and restored after it, clamped to the rows left,
// even when the step throws. Example: row 10 after an undo that leaves 8 rows becomes row 7.
void TfrmTableForm::runUndoStep(const std::function<void()>& step)
{
    const int column = currentColumn();
    const int row = currentRow();
    try {
        step();
    } catch (const std::exception& error) {
        // The error is shown, and the position and panels are still refreshed below.
        QMessageBox::critical(this, QApplication::applicationDisplayName(), QString::fromUtf8(error.what()));
    }
    if (m_model->rowCount() > 0) {
        const QModelIndex index = m_model->index(std::clamp(row, 0, m_model->rowCount() - 1), column);
        m_grid->setCurrentIndex(index);
    }
    m_grid->viewport()->update();
    UpdateRowAtStatusBar();
    ResizeStatusBar();
}

} // namespace dorvak::tablewin
