#pragma once
// table_model.h: one open table as the grid and the exporters see it.
//
// All records in file order with their physical record numbers, deleted ones
// included; text decoded in the table's code page (FCodePage) with trailing
// blanks removed; one column per user field, which the user may move, resize or
// hide. A filter (per-column texts, or an expression in the SQL engine's WHERE
// syntax) narrows the rows to a list of record numbers; without one, row r is
// record r + 1 and the model keeps nothing per record, so a ten-million-record
// table costs no more memory than a small one. Only the deleted-record set
// (FDeletedRecords) grows, with the deleted records.
//
// Opening reads the header and nothing else. The deletion flags are scanned at
// once (batch runs, which need the set before they start), or, for a table
// window, on a thread of its own that the window starts after its first paint:
// until the result comes back, isDeletedRecord() reads a record's own flag,
// FDeletedRecords() and deletedCount() wait for the scan (starting it if need
// be), and deletedRecordsCounted() tells when it is in.
//
// The methods are spread over files by topic: table_model.cpp (opening and the
// item-model side), table_model_columns.cpp, table_model_reading.cpp,
// table_model_filtering.cpp, table_model_editing.cpp, table_model_deleted.cpp.
//
// Qt Core only: batch runs use it without a display.
#include "model/dataset.h"
#include "model/deleted_records.h"
#include "model/record_filter.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace dorvak::dbf {
class Table;
struct OpenOptions;
} // namespace dorvak::dbf

namespace dorvak::model {

class TableModel : public QAbstractTableModel, public Dataset {
    Q_OBJECT
public:
    /// The data role that gives a cell's value as the typed dbf::Value (in a QVariant).
    static constexpr int ValueRole = Qt::UserRole + 1;
    /// The role that gives a cell's physical record number.
    static constexpr int RecordNumberRole = Qt::UserRole + 2;

    explicit TableModel(QObject* parent = nullptr);
    ~TableModel() override;

    /// Opens a table (read-only unless `writable`), in the code page of its header (`codePage` 0) or
    /// the one given. Throws dbf::DbfError naming the file.
    void open(const QString& fileName, int codePage = 0, bool writable = false);
    /// The same with every option of the engine; `options.strict` refuses a damaged table.
    void open(const QString& fileName, const dbf::OpenOptions& options);
    /// Reads the file again after a command changed it; keeps columns whose field
    /// is still there in their place and width, and the filter when it still applies.
    void reopen();
    void close();
    bool isOpen() const { return m_table != nullptr; }
    const dbf::Table* table() const { return m_table.get(); }

    // Per-table state.
    const QString& FFileName() const { return m_fileName; }
    int FCodePage() const { return m_codePage; }
    /// One entry per column, in column order: "Character(10,0)".
    const QStringList& FFieldTypes() const { return m_fieldTypes; }
    /// The deleted-record set; waits for a scan still running.
    DeletedRecords& FDeletedRecords();
    const DeletedRecords& FDeletedRecords() const;
    /// Reads the deletion flags of the file again (in the background when the
    /// model scans there).
    void rescanDeleted();
    /// Scans the deletion flags on a worker thread from now on, rather than
    /// before open() and reopen() return; the scan of an opening waits for
    /// startCountingDeleted(). A table window wants this; batch runs and
    /// exporters keep the default.
    void setDeletedScanInBackground(bool on) { m_scanInBackground = on; }
    /// Starts the background scan of the deletion flags of this opening, when it
    /// has not started yet.
    void startCountingDeleted();
    /// False while a background scan has not delivered the deleted-record set.
    bool isDeletedSetKnown() const { return m_deletedKnown.load(std::memory_order_acquire); }

    // Columns.
    /// Moves a column; its field type entry moves with it.
    void moveColumn(int from, int to);
    void setColumnWidth(int column, int pixels);
    /// Fits every column to its title and the text of `row` (AdjustColumns):
    /// widest title piece (cut at double blanks) or value, + 3 × the font size;
    /// memo and blob columns get their title width. Without `textWidth`, widths
    /// are measured with the application's default font when there is one, else
    /// estimated from the character count.
    void fitColumnWidths(qint64 row = 0, std::function<int(const QString&)> textWidth = {}, int fontSize = 0);
    /// The texts of a column most likely to be its widest: the few rows in view
    /// whose values are longest, read straight from the file (for character and
    /// numeric text fields their stored bytes are measured without decoding).
    /// With `rowsAtEachEnd` >= 0 only that many rows at the start and at the end
    /// are looked at, which is where growing numbers and new records lie; -1
    /// looks at every row. Empty for memo and blob columns.
    QStringList widestTexts(int column, qint64 rowsAtEachEnd = -1, int count = 4) const;
    /// The table field (index into Table::fields()) a column shows.
    int columnField(int column) const { return m_columnFields[static_cast<size_t>(column)]; }

    // Editing: the table cursor's edit state. One record at a time is edited;
    // the values set on it stay in a buffer until post() writes them, so an edit
    // is never half written. A record being appended shows as an extra last row.
    // Opening with `writable` true is what makes a table editable. The grid
    // (data(), displayText(), value()) shows the buffer; the Dataset side
    // (recordCount(), readRecord()) shows committed records only. Changing the
    // filter first posts a changed edit and drops an unchanged one; open(),
    // reopen() and close() drop it.
    bool isEditable() const;
    /// The table has memo fields and was opened without its memo file (for reading only).
    bool memoFileMissing() const;
    bool isEditing() const { return m_editRow >= 0; }
    /// True while the edited record is a new one that post() appends.
    bool isAppending() const { return m_editAppending; }
    /// The row being edited, -1 for none.
    qint64 editingRow() const { return m_editRow; }
    /// Starts editing the record of `row`; a no-op for the row already edited.
    /// Throws std::logic_error while another row is edited (post or cancel first).
    void edit(qint64 row);
    /// A new blank record in edit state, shown as the last row; post() appends it.
    /// Returns its row.
    qint64 beginAppend();
    /// Sets a column of the edited record from the text a user typed
    /// (OnSetAnsiText): texts are stored in FCodePage; numbers, logicals
    /// ("T"/"F"/"Y"/"N"/"True"/"False", any case) and dates in the grid's date
    /// format (displayDateFormat) are parsed, an empty text gives the field's
    /// blank value (an empty date for dates). Throws std::invalid_argument with a
    /// message naming the field for a text the field cannot take.
    void setFieldText(int column, const QString& text);
    void setFieldValue(int column, const dbf::Value& value);
    /// Throws std::invalid_argument when the field does not accept NULL.
    void setFieldNull(int column);
    /// The edited value of a column (the buffer's, else the stored one).
    dbf::Value editValue(int column) const;
    /// Writes the edited record (appending a new one). Throws with the engine's
    /// message and keeps the edit open when the write fails.
    void post();
    /// Drops the edit; a record being appended disappears.
    void cancel();
    /// Sets the deletion flag of a row's record and adds it to FDeletedRecords.
    void deleteRecord(qint64 row);
    /// Appends a copy of a row's record, written at once; auto-increment fields
    /// take the engine's next value. Returns the new row.
    qint64 cloneRecord(qint64 row);
    /// Clears the deletion flag of a row's record and takes it out of FDeletedRecords.
    void recallRecord(qint64 row);
    /// Whether the field shown in a column accepts NULL (the descriptor's flag).
    bool columnAcceptsNull(int column) const;
    /// True while the edited record holds values not yet posted.
    bool isEditChanged() const;

    // Undo: with the history on, every write of post(), deleteRecord(),
    // recallRecord() and cloneRecord() is made as engine changes whose journal
    // is kept, and undo() rolls the newest back, so the files (header date and
    // memo file included) become byte for byte what they were. redo() makes the
    // write again. Opening, reopening and closing forget the history, since
    // other commands may then have changed the file. Off by default: batch runs
    // and tools keep no history.
    void setUndoEnabled(bool on);
    bool canUndo() const;
    bool canRedo() const;
    /// Undoes the newest kept write; throws std::logic_error while a record is
    /// edited, and the engine's error (forgetting the history) when the write back fails.
    void undo();
    void redo();

    // Filtering.
    /// Keeps the records every non-empty column filter accepts (TableFilterRecord).
    void setColumnFilters(const std::vector<ColumnFilter>& filters, bool caseSensitive, bool partialCompare);
    /// Keeps the records for which `expression`, in the SQL engine's WHERE syntax,
    /// holds. Throws sql::SqlError with the engine's message for a bad expression.
    void setFilterExpression(const QString& expression);
    void clearFilter();
    bool isFiltered() const { return m_filtered; }

    /// The physical record number of a row; 0 for a row out of range.
    uint32_t recordNumber(qint64 row) const;
    /// The row showing a record number, -1 when the filter hides it.
    qint64 rowOfRecord(uint32_t recordNumber) const;
    /// The display text of one cell (of the edit buffer for the row being edited).
    QString displayText(qint64 row, int column) const;
    /// The typed value of one cell (NULL, a blank date, bytes of a blob); the edit
    /// buffer's for the row being edited.
    dbf::Value value(qint64 row, int column) const;

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent) const override; // no default: columnCount() is the dataset's
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /// Editable cells: every column but blobs (G, P, W, Q, binary memos), while the table is writable.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// EditRole: edit(row) when needed, then setFieldText. False (and nothing
    /// changed) for a text the field cannot take; lastEditError() says why.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    const QString& lastEditError() const { return m_lastEditError; }

    // Dataset
    int columnCount() const override { return static_cast<int>(m_columns.size()); }
    const DatasetColumn& column(int index) const override { return m_columns[static_cast<size_t>(index)]; }
    qint64 recordCount() const override;
    void readRecord(qint64 row, DatasetRecord& out) const override;
    /// From the deleted-record set, or while it is being counted, from the record's own flag.
    bool isDeletedRecord(uint32_t recordNumber) const override;
    /// Waits for a scan still running.
    qint64 deletedCount() const override;
    std::string_view text(const DatasetRecord& record, int column, std::string& buffer) const override;
    /// Reads go to the file's memory map and the memo file, neither of which a read changes.
    bool concurrentReads() const override { return true; }

Q_SIGNALS:
    /// A background scan of the deletion flags has delivered the deleted-record set.
    void deletedRecordsCounted();
    /// canUndo() or canRedo() may have changed.
    void undoStateChanged();

private:
    struct DeletedScan;
    struct UndoStep;    // table_model_undo.h
    struct UndoHistory; // table_model_undo.h

    int columnTotal() const { return static_cast<int>(m_columns.size()); }
    void buildColumns();
    /// After a reopen: columns whose field is still there take their old place and width.
    void keepColumnLayout(const std::vector<DatasetColumn>& oldColumns);
    /// The text a numeric or date field shows when the engine cannot read it: its
    /// stored bytes; empty when they are blank too.
    bool rawFallback(uint32_t recordNumber, int column, std::string& out) const;
    void setRows(std::vector<uint32_t> rows);
    bool isEditedRow(qint64 row) const { return m_editRow >= 0 && row == m_editRow; }
    /// Throws std::logic_error unless the table is open for writing.
    void requireEditable() const;
    /// The table field of a column of the edited record; throws when there is none.
    int editField(int column) const;
    void storeEditValue(int column, dbf::Value value);
    void endEdit();
    /// Posts a changed edit and drops an unchanged one, before the rows change.
    void checkBrowseMode();
    /// Brings a record just appended to the file into view as the last row: the
    /// append row becomes it (`fromAppendRow`), or a row is inserted for it.
    void showAppendedRecord(uint32_t recordNumber, bool fromAppendRow);
    /// Deletes or recalls the record of `row`, as a step of the undo history.
    void writeDeletionFlag(qint64 row, bool deleted);
    void emitRowChanged(qint64 row);
    /// Puts a write just made on the undo history and forgets what was undone.
    void keepUndo(UndoStep step);
    void clearUndoHistory();
    /// Shows a record's row as the file has it after an undo or redo of `step`.
    void showUndoneStep(const UndoStep& step, bool undone);
    /// Sets up the background scan of the table just opened (started by
    /// startCountingDeleted or by the first wait).
    void prepareDeletedScan();
    /// Stops a background scan and drops what it found.
    void stopDeletedScan();
    /// Waits for a background scan and takes its result, when one is running.
    void finishDeletedScan() const;
    /// The result of the scan `generation` arrived on the model's thread.
    void deletedScanFinished(quint64 generation);
    /// Takes a scan's result as the deleted-record set; the caller holds m_scanLock.
    void adoptDeletedScan() const;

    std::unique_ptr<dbf::Table> m_table;
    QString m_fileName;
    int m_codePage = 0;
    int m_requestedCodePage = 0;
    std::function<bool(const std::string&)> m_confirmStaleIndex; // kept for reopen()
    std::vector<DatasetColumn> m_columns;
    std::vector<int> m_columnFields;
    QStringList m_fieldTypes;
    // The deleted-record set, filled by the scan of the deletion flags. While a
    // background scan runs, m_deletedKnown is false and only the scan's owner
    // touches m_deleted; readers on other threads look at the flag first.
    mutable DeletedRecords m_deleted;
    mutable std::atomic<bool> m_deletedKnown{true};
    mutable std::shared_ptr<DeletedScan> m_scan; // the running scan, if any
    mutable std::mutex m_scanLock;               // taking a scan's result
    bool m_scanInBackground = false;
    quint64 m_openGeneration = 0; // raised by every open, close and rescan: older results are dropped
    bool m_filtered = false;
    std::vector<uint32_t> m_rows; // record numbers in view while filtered
    // Records the view knows of. The table's own count follows appends made by
    // other handles whenever it looks at the header; the view takes them in at
    // its next reopen, so its rows never change without a signal.
    uint32_t m_recordTotal = 0;
    // What the filter was, to apply it again after a reopen.
    QString m_filterExpression;
    std::vector<ColumnFilter> m_columnFilters;
    bool m_filterCaseSensitive = false;
    bool m_filterPartial = true;
    // The edit buffer.
    qint64 m_editRow = -1;
    uint32_t m_editRecord = 0; // the record being edited, 0 while appending
    bool m_editAppending = false;
    bool m_writable = false;
    std::vector<dbf::Value> m_editValues; // one per table field
    std::vector<bool> m_editChanged;      // per table field
    QString m_lastEditError;
    bool m_undoEnabled = false;
    std::unique_ptr<UndoHistory> m_history;
};

} // namespace dorvak::model
