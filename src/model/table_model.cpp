// table_model.cpp: opening, reopening and closing a table, and the item-model
// side of TableModel (rows, cells, titles, flags) that grids read.
#include "model/table_model.h"

#include "engine/dbf/table.h"
#include "model/field_text.h"
#include "model/table_model_undo.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace dorvak::model {

using dbf::Value;

TableModel::TableModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_history(std::make_unique<UndoHistory>())
{
}

// Stops a running background scan before the members it fills are destroyed.
TableModel::~TableModel()
{
    stopDeletedScan();
}

// Carries the kept stale-index callback into the options, so a reopen asks the same way the first
// opening did.
void TableModel::open(const QString& fileName, int codePage, bool writable)
{
    dbf::OpenOptions options;
    options.codePage = codePage;
    options.writable = writable;
    options.confirmStaleIndex = m_confirmStaleIndex;
    open(fileName, options);
}

void TableModel::open(const QString& fileName, const dbf::OpenOptions& options)
{
    // Table::open throws before anything below runs, so a failed opening leaves the current table,
    // rows and scan untouched.
    auto table = dbf::Table::open(fileName.toStdString(), options);
    // A scan done here fails before anything changed, as the opening would.
    std::vector<uint32_t> deleted;
    if (!m_scanInBackground)
        deleted = scanDeletionFlags(table->path(), {table->header().headerLength, table->header().recordLength,
                                                    table->header().recordCount});

    // Stop the old scan before raising the generation; a result that arrives late from an older
    // scan is dropped.
    stopDeletedScan();
    beginResetModel();
    ++m_openGeneration;
    m_table = std::move(table);
    m_fileName = QFileInfo(fileName).absoluteFilePath();
    m_requestedCodePage = options.codePage;
    m_writable = options.writable;
    m_confirmStaleIndex = options.confirmStaleIndex;
    m_recordTotal = m_table->recordCount();
    // Any edit and undo history belong to the previous file state, which another command may have
    // changed.
    endEdit();
    clearUndoHistory();
    // The code page actually in use; m_requestedCodePage keeps 0 so that a reopen reads the
    // header's code page again.
    m_codePage = m_table->codePage();
    if (m_scanInBackground) {
        prepareDeletedScan();
    } else {
        m_deleted.assign(std::move(deleted));
        m_deletedKnown.store(true, std::memory_order_release);
    }
    // The filter is cleared here; reopen() restores it from its own copies.
    m_filtered = false;
    m_rows.clear();
    m_filterExpression.clear();
    m_columnFilters.clear();
    // buildColumns fits widths by reading row 0, so it needs m_table set and the unfiltered row
    // mapping in place first.
    buildColumns();
    endResetModel();
}

void TableModel::reopen()
{
    if (!m_table)
        return;
    // Copies are taken before open() clears the layout and the filter.
    const std::vector<DatasetColumn> oldColumns = m_columns;
    const QString expression = m_filterExpression;
    const std::vector<ColumnFilter> filters = m_columnFilters;
    const bool wasFiltered = m_filtered;
    open(m_fileName, m_requestedCodePage, m_writable);
    keepColumnLayout(oldColumns);

    if (!wasFiltered)
        return;
    try {
        // A non-empty expression takes precedence over the column filters.
        if (!expression.isEmpty())
            setFilterExpression(expression);
        else
            setColumnFilters(filters, m_filterCaseSensitive, m_filterPartial);
    } catch (const std::exception&) {
        clearFilter(); // the filter names a field that is gone
    }
}

void TableModel::close()
{
    stopDeletedScan();
    beginResetModel();
    ++m_openGeneration;
    endEdit();
    clearUndoHistory();
    m_table.reset();
    m_recordTotal = 0;
    m_writable = false;
    m_columns.clear();
    m_columnFields.clear();
    m_fieldTypes.clear();
    m_deleted.clear();
    // Marked known with an empty set, so nothing waits for a scan after closing.
    m_deletedKnown.store(true, std::memory_order_release);
    m_rows.clear();
    m_filtered = false;
    endResetModel();
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // The append row adds one. Qt rows are int, so the count is clamped: 3,000,000,000 records
    // report 2,147,483,647 rows.
    const qint64 rows = recordCount() + (m_editAppending ? 1 : 0);
    return static_cast<int>(std::min<qint64>(rows, std::numeric_limits<int>::max()));
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columnTotal();
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_table)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const DatasetColumn& c = m_columns[static_cast<size_t>(index.column())];
        // Blob columns show no text in a cell; their bytes come through ValueRole.
        if (c.isBlob())
            return {};
        return displayText(index.row(), index.column());
    }
    case Qt::TextAlignmentRole: {
        const Alignment a = m_columns[static_cast<size_t>(index.column())].alignment;
        const Qt::Alignment h = a == Alignment::Right    ? Qt::AlignRight
                                : a == Alignment::Center ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
        // Vertical centring is added to the column's horizontal alignment.
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    case ValueRole:
        return QVariant::fromValue(value(index.row(), index.column()));
    case RecordNumberRole:
        return static_cast<qulonglong>(recordNumber(index.row()));
    default:
        return {};
    }
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    // Editability is judged by the table field behind the column, which is found through
    // m_columnFields, because columns may have been moved.
    if (index.isValid() && index.column() < columnTotal() && isEditable()
        && !isBlobField(m_table->fields()[static_cast<size_t>(m_columnFields[static_cast<size_t>(index.column())])]))
        result |= Qt::ItemIsEditable;
    return result;
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_table)
        return false;
    // Cleared first, so lastEditError describes only this call.
    m_lastEditError.clear();
    bool startedHere = false;
    try {
        requireEditable();
        // Moving to another row posts the one left; the window posts the last one.
        if (isEditing() && !isEditedRow(index.row()))
            post();
        if (!isEditing()) {
            edit(index.row());
            // Only an edit this call began is cancelled on failure, so an edit already in progress
            // keeps its earlier values when one text is refused.
            startedHere = true;
        }
        setFieldText(index.column(), value.toString());
    } catch (const std::exception& error) {
        m_lastEditError = QString::fromUtf8(error.what());
        if (startedHere)
            cancel(); // nothing was changed yet
        return false;
    }
    return true;
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < columnTotal() ? m_columns[static_cast<size_t>(section)].title : QVariant();
    if (m_editAppending && isEditedRow(section))
        return QStringLiteral("*"); // the new record has no number until it is posted
    // Row titles are physical record numbers, which differ from row + 1 while a filter is active.
    return static_cast<qulonglong>(recordNumber(section));
}

} // namespace dorvak::model
