// table_model_editing.cpp: TableModel's edit buffer: one record at a time is
// edited or appended, its values are held here until post() writes them in one
// piece, and deleting and copying records.
#include "model/table_model.h"

#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"
#include "model/field_text.h"
#include "model/table_model_undo.h"

#include <algorithm>
#include <stdexcept>

namespace dorvak::model {

using dbf::Value;

namespace {

/// Writes to the table so that a failure leaves the files as they were. A
/// record is always written in one piece, after every value of it is encoded;
/// only memos reach the disk before that, so a write that puts memos goes
/// through the table's journal, which appends them and cuts them off again.
template <typename Write>
auto writeWhole(dbf::Table& table, bool writesMemos, Write&& write)
{
    // Without memos the write only touches the record, which the table writes in one piece, so no
    // journal is opened and the write's result is returned as it is.
    if (!writesMemos)
        return write();
    // The journal opened here must be closed by exactly one of commitChanges or rollbackChanges;
    // both paths below do that.
    table.beginChanges();
    try {
        auto result = write();
        table.commitChanges();
        return result;
    } catch (...) {
        try {
            // A failing rollback is swallowed so that the bare throw below rethrows the write's
            // exception, not the rollback's.
            table.rollbackChanges();
        } catch (...) {
            // The write's own error is the one to report.
        }
        throw;
    }
}

/// writeWhole, or with `keep`, the write made as engine changes whose journal
/// goes to *keep, so that it can be undone.
template <typename Write>
auto writeKept(dbf::Table& table, bool writesMemos, dbf::Table::KeptChanges* keep, Write&& write)
{
    // Without a keep the journal is opened only for memos. With one, it is opened even for a write
    // without memos, since the kept journal is what undo later rolls back.
    if (!keep)
        return writeWhole(table, writesMemos, std::forward<Write>(write));
    table.beginChanges();
    try {
        // The journal is kept only when the write returned; a throwing write is rolled back and
        // nothing lands in *keep.
        auto result = write();
        *keep = table.commitChangesKept();
        return result;
    } catch (...) {
        try {
            table.rollbackChanges();
        } catch (...) {
            // The write's own error is the one to report.
        }
        throw;
    }
}

} // namespace

bool TableModel::isEditable() const
{
    // All three must hold: a table is open, the model was allowed to write, and the table itself
    // reports it can be written.
    return m_table && m_writable && m_table->writable();
}

bool TableModel::memoFileMissing() const
{
    // False with no table open; otherwise true when any problem the table recorded is a missing
    // memo file.
    return m_table && std::ranges::any_of(m_table->problems(), [](const dbf::Problem& problem) {
               return problem.kind == dbf::ErrorKind::MissingMemo;
           });
}

void TableModel::requireEditable() const
{
    // No table and a read-only table get separate messages; both are logic errors, since callers
    // are expected to check isEditable first.
    if (!m_table)
        throw std::logic_error("no table is open");
    if (!isEditable())
        throw std::logic_error(dbf::quotedName(m_table->path()) + " is open read-only");
}

int TableModel::editField(int column) const
{
    // Columns need not follow the table's field order, so the column is mapped to its field index
    // through m_columnFields; the edit buffers are indexed by that field index.
    if (!isEditing())
        throw std::logic_error("no record is being edited");
    if (column < 0 || column >= columnTotal())
        throw std::out_of_range("no column " + std::to_string(column));
    return m_columnFields[static_cast<size_t>(column)];
}

void TableModel::edit(qint64 row)
{
    // Editing the row already being edited again keeps the values changed so far instead of
    // reading the record over them.
    if (isEditedRow(row))
        return;
    if (isEditing()) {
        throw std::logic_error("row " + std::to_string(m_editRow + 1)
                               + " is being edited: post or cancel it before editing another");
    }
    requireEditable();
    const uint32_t recNo = recordNumber(row);
    // recordNumber returns 0 for a row outside the view; messages give rows 1-based.
    if (recNo == 0)
        throw std::out_of_range("no row " + std::to_string(row + 1));
    // The buffer has one slot per field of the table but only user fields are read; the other
    // slots stay default so indexes match the field list.
    std::vector<Value> values(m_table->fields().size());
    for (int fieldIdx : m_table->userFields())
        m_table->read(recNo, fieldIdx, values[static_cast<size_t>(fieldIdx)]);
    m_editValues = std::move(values);
    m_editChanged.assign(m_editValues.size(), false);
    m_editRow = row;
    m_editRecord = recNo;
    m_editAppending = false;
}

qint64 TableModel::beginAppend()
{
    requireEditable();
    // A second call while appending returns the same new row; requireEditable is still checked
    // first.
    if (m_editAppending)
        return m_editRow;
    if (isEditing()) {
        throw std::logic_error("row " + std::to_string(m_editRow + 1)
                               + " is being edited: post or cancel it before appending");
    }
    const std::vector<dbf::Field>& fields = m_table->fields();
    std::vector<Value> values(fields.size());
    for (int fieldIdx : m_table->userFields()) {
        const dbf::Field& field = fields[static_cast<size_t>(fieldIdx)];
        // An auto-increment field shows nothing until post() gives it the next value.
        values[static_cast<size_t>(fieldIdx)] =
            field.isAutoinc() ? Value::blankOf(Value::Kind::Integer) : blankValue(field);
    }
    // The new row goes after the last one shown; with 10 rows the appended row is index 10. The
    // edit state is set between beginInsertRows and endInsertRows so views asking about the row
    // find it already held.
    const qint64 row = recordCount();
    beginInsertRows({}, static_cast<int>(row), static_cast<int>(row));
    m_editValues = std::move(values);
    m_editChanged.assign(m_editValues.size(), false);
    m_editRow = row;
    // A new record has no record number until post() writes it.
    m_editRecord = 0;
    m_editAppending = true;
    endInsertRows();
    return row;
}

void TableModel::storeEditValue(int column, Value value)
{
    const auto fieldIdx = static_cast<size_t>(editField(column));
    // While a field is unchanged, a value the engine would store the same way leaves it unmarked;
    // once changed, any later value stays marked, even one equal to the stored value.
    if (!m_editChanged[fieldIdx] && sameStoredValue(m_table->fields()[fieldIdx], m_editValues[fieldIdx], value))
        return; // the text the cell held already
    m_editValues[fieldIdx] = std::move(value);
    m_editChanged[fieldIdx] = true;
    const QModelIndex cell = index(static_cast<int>(m_editRow), column);
    Q_EMIT dataChanged(cell, cell);
}

void TableModel::setFieldText(int column, const QString& text)
{
    const auto fieldIdx = static_cast<size_t>(editField(column));
    const dbf::Field& field = m_table->fields()[fieldIdx];
    // Clearing the text of an auto-increment field in a new record resets its changed flag, which
    // post() reads as a request for the engine's next value.
    if (m_editAppending && field.isAutoinc() && text.trimmed().isEmpty()) {
        // Cleared: the new record takes the engine's next value again.
        m_editValues[fieldIdx] = Value::blankOf(Value::Kind::Integer);
        m_editChanged[fieldIdx] = false;
        const QModelIndex cell = index(static_cast<int>(m_editRow), column);
        Q_EMIT dataChanged(cell, cell);
        return;
    }
    storeEditValue(column, parseFieldText(field, m_columns[static_cast<size_t>(column)], m_table->codec(), text));
}

void TableModel::setFieldValue(int column, const Value& value)
{
    storeEditValue(column, value);
}

void TableModel::setFieldNull(int column)
{
    // Called only for its checks: it throws when nothing is edited or the column is out of range,
    // before m_columns is indexed.
    editField(column);
    const DatasetColumn& c = m_columns[static_cast<size_t>(column)];
    if (!c.acceptsNull)
        throw std::invalid_argument("field " + c.fieldName.toStdString() + " does not accept NULL");
    storeEditValue(column, Value::null());
}

Value TableModel::editValue(int column) const
{
    // Unlike editField, asking outside an edit or for a missing column gives an empty value
    // instead of throwing.
    if (!isEditing() || column < 0 || column >= columnTotal())
        return {};
    return m_editValues[static_cast<size_t>(m_columnFields[static_cast<size_t>(column)])];
}

void TableModel::post()
{
    if (!isEditing())
        return;
    const std::vector<dbf::Field>& fields = m_table->fields();
    if (m_editAppending) {
        std::vector<Value> values;
        // The append takes values in user-field order, one per user field, not indexed by field
        // like the edit buffer.
        values.reserve(m_table->userFields().size());
        bool writesMemos = false;
        for (int fieldIdx : m_table->userFields()) {
            const auto idx = static_cast<size_t>(fieldIdx);
            // NULL asks the engine for the next auto-increment value.
            values.push_back(fields[idx].isAutoinc() && !m_editChanged[idx] ? Value::null() : m_editValues[idx]);
            // A memo with no bytes writes nothing to the memo file, so it does not count toward
            // needing the journal.
            writesMemos = writesMemos || (fields[idx].isMemo() && !values.back().bytes.empty());
        }
        dbf::Table::KeptChanges kept;
        // If the write throws, nothing below runs and the edit stays open with its values, so the
        // user can retry or cancel.
        const uint32_t recNo = writeKept(*m_table, writesMemos, m_undoEnabled ? &kept : nullptr,
                                         [&] { return m_table->appendRecord(values); });
        // With fromAppendRow the row inserted by beginAppend is reused for the new record and the
        // edit is ended there.
        showAppendedRecord(recNo, true);
        if (kept)
            keepUndo({UndoStep::Kind::Append, recNo, {}, std::move(values), std::move(kept)});
        return;
    }

    // Memos go last, so every other value is encoded before a memo is written.
    std::vector<int> changedFields;
    std::vector<Value> changedValues;
    bool writesMemos = false;
    // Two passes put changed non-memo fields first and memos last; with changed fields 0
    // (character), 1 (memo) and 2 (numeric), changedFields becomes {0, 2, 1}.
    for (const bool memoPass : {false, true}) {
        for (int fieldIdx : m_table->userFields()) {
            const auto idx = static_cast<size_t>(fieldIdx);
            if (!m_editChanged[idx] || fields[idx].isMemo() != memoPass)
                continue;
            changedFields.push_back(fieldIdx);
            changedValues.push_back(m_editValues[idx]);
            writesMemos = writesMemos || (memoPass && !m_editValues[idx].bytes.empty());
        }
    }
    dbf::Table::KeptChanges kept;
    // An edit that changed nothing writes nothing and keeps no undo step; the edit is just ended.
    if (!changedFields.empty()) {
        writeKept(*m_table, writesMemos, m_undoEnabled ? &kept : nullptr, [&] {
            m_table->setValues(m_editRecord, changedFields, changedValues);
            return true;
        });
    }
    // Row and record are taken before endEdit clears them.
    const qint64 row = m_editRow;
    const uint32_t recNo = m_editRecord;
    // The edit ends before the views are told, so rows they read back come from the table and not
    // from the buffer.
    endEdit();
    if (!changedFields.empty())
        emitRowChanged(row);
    if (kept)
        keepUndo({UndoStep::Kind::Values, recNo, std::move(changedFields), std::move(changedValues), std::move(kept)});
}

void TableModel::cancel()
{
    if (!isEditing())
        return;
    const qint64 row = m_editRow;
    // A new record was never written, so its row is removed from the views rather than refreshed.
    if (m_editAppending) {
        beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
        endEdit();
        endRemoveRows();
        return;
    }
    // The views showed the edit buffer only for changed fields, so the row is refreshed only when
    // one changed.
    const bool changed = std::find(m_editChanged.begin(), m_editChanged.end(), true) != m_editChanged.end();
    endEdit();
    if (changed)
        emitRowChanged(row);
}

void TableModel::endEdit()
{
    // Resets every edit member and signals nothing; each caller tells the views itself.
    m_editRow = -1;
    m_editRecord = 0;
    m_editAppending = false;
    m_editValues.clear();
    m_editChanged.clear();
}

void TableModel::checkBrowseMode()
{
    if (!isEditing())
        return;
    // An append with no changed field is dropped rather than written as a blank record.
    if (std::find(m_editChanged.begin(), m_editChanged.end(), true) != m_editChanged.end())
        post();
    else
        cancel();
}

// fromAppendRow says the new record's row is already in the views, put there by beginAppend, so it
// is refreshed instead of inserted.
void TableModel::showAppendedRecord(uint32_t recordNumber, bool fromAppendRow)
{
    // Under a filter the new record is put at the end of the rows whether or not the filter would
    // keep it.
    if (m_filtered) {
        // The new record stays in view, after the records the filter chose.
        const auto row = static_cast<qint64>(m_rows.size());
        if (fromAppendRow) {
            endEdit();
            m_rows.push_back(recordNumber);
        } else {
            beginInsertRows({}, static_cast<int>(row), static_cast<int>(row));
            m_rows.push_back(recordNumber);
        }
        m_recordTotal = std::max(m_recordTotal, recordNumber);
        if (fromAppendRow)
            emitRowChanged(row);
        else
            endInsertRows();
        return;
    }
    // Example: 100 records shown and the append returns 103, so records 101 and 102 came from
    // another handle; a reset shows all three.
    if (recordNumber != m_recordTotal + 1) {
        // Another handle appended in the meantime: its records come into view too.
        beginResetModel();
        if (fromAppendRow)
            endEdit();
        m_recordTotal = recordNumber;
        endResetModel();
        return;
    }
    // Here the new record directly follows the last one: with 100 records, record 101 gets row
    // index 100.
    const auto row = static_cast<qint64>(m_recordTotal);
    if (fromAppendRow) {
        endEdit();
        m_recordTotal = recordNumber;
        emitRowChanged(row);
    } else {
        beginInsertRows({}, static_cast<int>(row), static_cast<int>(row));
        m_recordTotal = recordNumber;
        endInsertRows();
    }
}

void TableModel::emitRowChanged(qint64 row)
{
    // The range of cells is only signalled when there is at least one column; the vertical header
    // is told in any case.
    if (columnTotal() > 0)
        Q_EMIT dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), columnTotal() - 1));
    Q_EMIT headerDataChanged(Qt::Vertical, static_cast<int>(row), static_cast<int>(row));
}

void TableModel::deleteRecord(qint64 row)
{
    requireEditable();
    // Deleting the unposted new record just cancels the append, since nothing is on disk to flag.
    if (m_editAppending && isEditedRow(row)) {
        cancel(); // the new record was never written
        return;
    }
    writeDeletionFlag(row, true);
}

void TableModel::writeDeletionFlag(qint64 row, bool deleted)
{
    const uint32_t recNo = recordNumber(row);
    if (recNo == 0)
        throw std::out_of_range("no row " + std::to_string(row + 1));
    // This waits for a background scan that is still running, so the change below is applied to
    // the complete set.
    finishDeletedScan(); // the set takes the record once it is complete
    dbf::Table::KeptChanges kept;
    // Flipping a deletion flag writes no memo, so a journal is opened only when undo keeps one.
    writeKept(*m_table, false, m_undoEnabled ? &kept : nullptr, [&] {
        m_table->setDeleted(recNo, deleted);
        return true;
    });
    // The set is updated only after the write returned; a failed write leaves it as it was.
    if (deleted)
        m_deleted.insert(recNo);
    else
        m_deleted.remove(recNo);
    emitRowChanged(row);
    if (kept)
        keepUndo({deleted ? UndoStep::Kind::Delete : UndoStep::Kind::Recall, recNo, {}, {}, std::move(kept)});
}

void TableModel::recallRecord(qint64 row)
{
    requireEditable();
    // Recalling is refused during any edit, while deleteRecord checks only the appended row.
    if (isEditing())
        throw std::logic_error("row " + std::to_string(m_editRow + 1)
                               + " is being edited: post or cancel it before recalling a record");
    writeDeletionFlag(row, false);
}

qint64 TableModel::cloneRecord(qint64 row)
{
    requireEditable();
    // Copying is refused during an append; an edit of an existing row may stay open.
    if (m_editAppending)
        throw std::logic_error("a new record is being appended: post or cancel it before copying a record");
    const uint32_t source = recordNumber(row);
    if (source == 0)
        throw std::out_of_range("no row " + std::to_string(row + 1));
    std::vector<Value> values;
    m_table->readRecord(source, values);
    const std::vector<dbf::Field>& fields = m_table->fields();
    const std::vector<int>& userFields = m_table->userFields();
    bool writesMemos = false;
    // readRecord gives values in user-field order, so position pos belongs to field
    // userFields[pos].
    for (size_t pos = 0; pos < values.size(); ++pos) {
        const dbf::Field& field = fields[static_cast<size_t>(userFields[pos])];
        if (field.isAutoinc())
            values[pos] = Value::null(); // the copy takes the next value
        writesMemos = writesMemos || (field.isMemo() && !values[pos].bytes.empty());
    }
    dbf::Table::KeptChanges kept;
    const uint32_t recNo = writeKept(*m_table, writesMemos, m_undoEnabled ? &kept : nullptr,
                                     [&] { return m_table->appendRecord(values); });
    showAppendedRecord(recNo, false);
    if (kept)
        keepUndo({UndoStep::Kind::Append, recNo, {}, std::move(values), std::move(kept)});
    // Under a filter the copy sits after the rows the filter chose; otherwise it is the last row.
    return rowOfRecord(recNo);
}

bool TableModel::isEditChanged() const
{
    return std::find(m_editChanged.begin(), m_editChanged.end(), true) != m_editChanged.end();
}

bool TableModel::columnAcceptsNull(int column) const
{
    // A column out of range is reported as not accepting NULL rather than throwing.
    return column >= 0 && column < columnTotal() && m_columns[static_cast<size_t>(column)].acceptsNull;
}

} // namespace dorvak::model
