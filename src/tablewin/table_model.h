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
// Qt Core only: batch runs use it without a display.
#include "impexp/dataset.h"
#include "tablewin/record_filter.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace dorvak::dbf {
class Table;
}

namespace dorvak::tablewin {

/// Record numbers whose deletion flag is set, kept sorted: a set that costs four
/// bytes a record and answers by binary search.
class DeletedRecords {
public:
    bool contains(uint32_t recordNumber) const;
    void insert(uint32_t recordNumber);
    void remove(uint32_t recordNumber);
    void assign(std::vector<uint32_t> sorted) { m_numbers = std::move(sorted); }
    void clear() { m_numbers.clear(); }
    qint64 size() const { return static_cast<qint64>(m_numbers.size()); }
    bool isEmpty() const { return m_numbers.empty(); }
    const std::vector<uint32_t>& numbers() const { return m_numbers; }

private:
    std::vector<uint32_t> m_numbers;
};

class TableModel : public QAbstractTableModel, public impexp::Dataset {
    Q_OBJECT
public:
    /// The data role that gives a cell's value as the typed dbf::Value (in a QVariant).
    static constexpr int ValueRole = Qt::UserRole + 1;
    /// The role that gives a cell's physical record number.
    static constexpr int RecordNumberRole = Qt::UserRole + 2;

    explicit TableModel(QObject* parent = nullptr);
    ~TableModel() override;

    /// Opens a table read-only, in the code page of its header (`codePage` 0) or
    /// the one given. Throws dbf::DbfError naming the file.
    void open(const QString& fileName, int codePage = 0);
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
    DeletedRecords& FDeletedRecords() { return m_deleted; }
    const DeletedRecords& FDeletedRecords() const { return m_deleted; }
    /// Reads the deletion flags of the file again.
    void rescanDeleted();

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
    /// The table field (index into Table::fields()) a column shows.
    int columnField(int column) const { return m_columnFields[static_cast<size_t>(column)]; }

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
    /// The display text of one cell.
    QString displayText(qint64 row, int column) const;
    /// The value of one cell as stored (NULL, a blank date, bytes of a blob).
    dbf::Value value(qint64 row, int column) const;

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent) const override; // no default: columnCount() is the dataset's
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // impexp::Dataset
    int columnCount() const override { return static_cast<int>(m_columns.size()); }
    const impexp::DatasetColumn& column(int index) const override { return m_columns[static_cast<size_t>(index)]; }
    qint64 recordCount() const override;
    void readRecord(qint64 row, impexp::DatasetRecord& out) const override;
    bool isDeletedRecord(uint32_t recordNumber) const override { return m_deleted.contains(recordNumber); }
    qint64 deletedCount() const override { return m_deleted.size(); }
    std::string_view text(const impexp::DatasetRecord& record, int column, std::string& buffer) const override;
    /// Reads go to the file's memory map and the memo file, neither of which a read changes.
    bool concurrentReads() const override { return true; }

private:
    int columnTotal() const { return static_cast<int>(m_columns.size()); }
    void buildColumns();
    /// The text a numeric or date field shows when the engine cannot read it: its
    /// stored bytes; empty when they are blank too.
    bool rawFallback(uint32_t recordNumber, int column, std::string& out) const;
    void setRows(std::vector<uint32_t> rows);

    std::unique_ptr<dbf::Table> m_table;
    QString m_fileName;
    int m_codePage = 0;
    int m_requestedCodePage = 0;
    std::vector<impexp::DatasetColumn> m_columns;
    std::vector<int> m_columnFields;
    QStringList m_fieldTypes;
    DeletedRecords m_deleted;
    bool m_filtered = false;
    std::vector<uint32_t> m_rows; // record numbers in view while filtered
    // What the filter was, to apply it again after a reopen.
    QString m_filterExpression;
    std::vector<ColumnFilter> m_columnFilters;
    bool m_filterCaseSensitive = false;
    bool m_filterPartial = true;
};

} // namespace dorvak::tablewin
