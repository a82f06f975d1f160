// table_model_undo.cpp: TableModel's undo history. A write is undone by the
// engine rolling back its kept journal, which gives the files back byte for
// byte; it is redone by making the same write again, which keeps a new journal.
// The history is a stack: a write undone is always the newest one still done.
#include "model/table_model_undo.h"

#include <algorithm>
#include <stdexcept>

namespace dorvak::model {

void TableModel::setUndoEnabled(bool on)
{
    m_undoEnabled = on;
    if (!on)
        clearUndoHistory();
}

bool TableModel::canUndo() const
{
    return !m_history->done.empty();
}

bool TableModel::canRedo() const
{
    return !m_history->undone.empty();
}

void TableModel::keepUndo(UndoStep step)
{
    m_history->done.push_back(std::move(step));
    m_history->undone.clear();
    Q_EMIT undoStateChanged();
}

void TableModel::clearUndoHistory()
{
    if (m_history->done.empty() && m_history->undone.empty())
        return;
    m_history->done.clear();
    m_history->undone.clear();
    Q_EMIT undoStateChanged();
}

void TableModel::undo()
{
    if (!canUndo())
        return;
    if (isEditing())
        throw std::logic_error("a record is being edited: post or cancel it before undoing");
    finishDeletedScan();
    UndoStep step = std::move(m_history->done.back());
    m_history->done.pop_back();
    try {
        m_table->undoChanges(std::move(step.changes));
    } catch (...) {
        // The older journals describe a file that is no longer there.
        clearUndoHistory();
        throw;
    }
    showUndoneStep(step, true);
    m_history->undone.push_back(std::move(step));
    Q_EMIT undoStateChanged();
}

void TableModel::redo()
{
    if (!canRedo())
        return;
    if (isEditing())
        throw std::logic_error("a record is being edited: post or cancel it before redoing");
    finishDeletedScan();
    UndoStep step = std::move(m_history->undone.back());
    m_history->undone.pop_back();
    try {
        m_table->beginChanges();
        try {
            switch (step.kind) {
            case UndoStep::Kind::Values:
                m_table->setValues(step.recordNumber, step.fields, step.values);
                break;
            case UndoStep::Kind::Delete:
            case UndoStep::Kind::Recall:
                m_table->setDeleted(step.recordNumber, step.kind == UndoStep::Kind::Delete);
                break;
            case UndoStep::Kind::Append:
                step.recordNumber = m_table->appendRecord(step.values);
                break;
            }
            step.changes = m_table->commitChangesKept();
        } catch (...) {
            m_table->rollbackChanges();
            throw;
        }
    } catch (...) {
        clearUndoHistory();
        throw;
    }
    showUndoneStep(step, false);
    m_history->done.push_back(std::move(step));
    Q_EMIT undoStateChanged();
}

void TableModel::showUndoneStep(const UndoStep& step, bool undone)
{
    const uint32_t recNo = step.recordNumber;
    switch (step.kind) {
    case UndoStep::Kind::Values:
        break;
    case UndoStep::Kind::Delete:
    case UndoStep::Kind::Recall:
        if ((step.kind == UndoStep::Kind::Delete) != undone)
            m_deleted.insert(recNo);
        else
            m_deleted.remove(recNo);
        break;
    case UndoStep::Kind::Append:
        if (!undone) {
            showAppendedRecord(recNo, false);
            return;
        }
        // The record was the last one of the file: its row goes.
        if (m_filtered) {
            const auto it = std::find(m_rows.begin(), m_rows.end(), recNo);
            if (it != m_rows.end()) {
                const auto row = static_cast<int>(it - m_rows.begin());
                beginRemoveRows({}, row, row);
                m_rows.erase(it);
                m_recordTotal = std::min(m_recordTotal, recNo - 1);
                endRemoveRows();
            } else {
                m_recordTotal = std::min(m_recordTotal, recNo - 1);
            }
        } else if (recNo == m_recordTotal) {
            beginRemoveRows({}, static_cast<int>(recNo - 1), static_cast<int>(recNo - 1));
            m_recordTotal = recNo - 1;
            endRemoveRows();
        }
        return;
    }
    const qint64 row = rowOfRecord(recNo);
    if (row >= 0)
        emitRowChanged(row);
}

} // namespace dorvak::model
