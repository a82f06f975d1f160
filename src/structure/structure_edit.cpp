// structure_edit.cpp: the rows of the structure editor and the queue of changes.
#include "structure/structure_edit.h"

#include <algorithm>

namespace dorvak::structure {

namespace {

// The definition without the name: what an ALTER would change.
QString shape(FieldRow row)
{
    // Both sides of postRow's comparison pass the same row rules and lose their names, so a rename
    // alone never queues an ALTER.
    applyRowRules(row);
    row.name.clear();
    return fieldDefinition(row);
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// Assigning a fresh object also empties the queue, the flags and the undo history.
void StructureEdit::startNew()
{
    *this = StructureEdit();
}

// Each row starts with shown, inTable and original all equal to the field as read, so nothing is
// queued until a posted row differs.
void StructureEdit::startChange(const QString& tablePath, std::vector<FieldRow> rows)
{
    *this = StructureEdit();
    m_newFile = false;
    m_tablePath = tablePath;
    for (FieldRow& field : rows)
        m_rows.push_back(Row{field, field, field.name});
}

std::vector<FieldRow> StructureEdit::rows() const
{
    std::vector<FieldRow> result;
    for (const Row& row : m_rows)
        result.push_back(row.shown);
    return result;
}

void StructureEdit::saveForUndo()
{
    // The whole rows and queue are copied, so undo can restore any kind of change in one step.
    m_history.push_back(Snapshot{m_rows, m_actions, m_state});
}

bool StructureEdit::undo()
{
    if (m_history.empty())
        return false;
    // m_newFile and m_tablePath are not part of the snapshot; only startNew and startChange set
    // them.
    m_rows = std::move(m_history.back().rows);
    m_actions = std::move(m_history.back().actions);
    m_state = m_history.back().state;
    m_history.pop_back();
    return true;
}

void StructureEdit::insertRow(int at)
{
    saveForUndo();
    // An out-of-range position is clamped: with 3 rows, insertRow(7) appends at 3 and
    // insertRow(-2) inserts at 0.
    m_rows.insert(m_rows.begin() + std::clamp(at, 0, rowCount()), Row{});
}

bool StructureEdit::nameTaken(const QString& name, int exceptIdx) const
{
    for (int idx = 0; idx < rowCount(); ++idx) {
        if (idx == exceptIdx)
            continue;
        const Row& row = m_rows[idx];
        // The queued name counts too: a field CODE whose rename to a bad name failed shows the bad
        // name but still holds CODE in the queue, so no other row may take CODE.
        if (sameName(row.shown.name.trimmed(), name) || (row.inTable && sameName(row.inTable->name, name)))
            return true;
    }
    return false;
}

void StructureEdit::queue(QueuedAction::Kind kind, const QString& field, const QString& text)
{
    m_state.wasChanged = true;
    if (kind == QueuedAction::Kind::Alter && !m_actions.empty()) {
        // Only the last definition of a field counts: a new one replaces the ADD or
        // ALTER just before it, and the table is rewritten once for both.
        QueuedAction& last = m_actions.back();
        // Only the action right before is merged; an action on another field in between keeps both
        // rewrites.
        if (sameName(last.field, field) && last.kind == QueuedAction::Kind::Add) {
            last.text = QLatin1String("ADD ") + text;
            return;
        }
        if (sameName(last.field, field) && last.kind == QueuedAction::Kind::Alter) {
            last.text = QLatin1String("ALTER ") + text;
            return;
        }
    }
    // Rename and Drop texts already carry their own verb.
    const char* verb = kind == QueuedAction::Kind::Add ? "ADD " : kind == QueuedAction::Kind::Alter ? "ALTER " : "";
    m_actions.push_back(QueuedAction{kind, field, QLatin1String(verb) + text});
}

StructureEdit::PostResult StructureEdit::postRow(int idx, FieldRow edited)
{
    Row& before = m_rows.at(idx);
    // An unchanged row returns here, saving no undo step and queueing nothing.
    if (before.shown == edited)
        return {NameProblem::None, edited.name.trimmed()};
    // The undo step is saved even when the name check fails below, so undo also takes back a
    // rejected post.
    saveForUndo();
    Row& row = m_rows.at(idx);
    // The rules of the row's type: a new row's blanks get their defaults first.
    if (edited.type.trimmed().isEmpty())
        edited.type = QStringLiteral("Character");
    if (edited.width == 0)
        edited.width = 10;
    applyRowRules(edited);
    const QString name = edited.name.trimmed();
    row.shown = edited;
    // A new table queues nothing; its rows are read at OK through namedRows.
    if (m_newFile) {
        m_state.wasChanged = true;
        return {NameProblem::None, name};
    }
    // A row still without a name waits for one before it is added.
    if (!row.inTable && name.isEmpty())
        return {NameProblem::None, name};

    // The comparison ignores case, so changing "code" to "CODE" is not a rename and queues nothing
    // for the name.
    if (!row.inTable || !sameName(row.inTable->name, name)) {
        NameProblem problem = checkFieldName(name);
        if (problem == NameProblem::None && nameTaken(name, idx))
            problem = NameProblem::Taken;
        if (problem != NameProblem::None) {
            m_state.wrongQuery = true;
            return {problem, name};
        }
        // The ADD carries the whole definition, so no ALTER follows for a row just added.
        if (!row.inTable) {
            queue(QueuedAction::Kind::Add, name, fieldDefinition(edited));
            row.inTable = edited;
            row.inTable->name = name;
            m_state.wrongQuery = false;
            return {NameProblem::None, name};
        }
        // The old name is the queued one, so renaming X to Y and then to Z queues RENAME X TO Y
        // and RENAME Y TO Z.
        queue(QueuedAction::Kind::Rename, row.inTable->name,
              QStringLiteral("RENAME COLUMN [%1] TO [%2]").arg(row.inTable->name, name));
        row.inTable->name = name;
    }
    m_state.wrongQuery = false;
    // Only a change besides the name costs an ALTER; the ALTER's field is the new name, after any
    // rename queued above.
    if (shape(edited) != shape(*row.inTable)) {
        FieldRow altered = edited;
        altered.name = name;
        queue(QueuedAction::Kind::Alter, name, fieldDefinition(altered));
        row.inTable = altered;
    }
    return {NameProblem::None, name};
}

void StructureEdit::deleteRow(int idx)
{
    saveForUndo();
    // Copied before the erase, which would leave a reference dangling.
    const Row row = m_rows.at(idx);
    m_rows.erase(m_rows.begin() + idx);
    // A row never added (still without a name) queues no DROP; the DROP uses the name the queue
    // has given the field.
    if (!m_newFile && row.inTable)
        queue(QueuedAction::Kind::Drop, row.inTable->name, QStringLiteral("DROP [%1]").arg(row.inTable->name));
    m_state.wasChanged = true;
}

bool StructureEdit::canMove(int idx, int delta) const
{
    const int to = idx + delta;
    if (idx < 0 || idx >= rowCount() || to < 0 || to >= rowCount())
        return false;
    // Only a field the table has (or will have) takes a place in its order.
    return m_newFile || m_rows[idx].inTable.has_value();
}

void StructureEdit::moveRow(int idx, int delta)
{
    if (!canMove(idx, delta))
        return;
    saveForUndo();
    // A move queues no action; fieldsWasMoved tells that the rows' order must be restored after
    // the queue has run.
    std::swap(m_rows[idx], m_rows[idx + delta]);
    m_state.wasChanged = true;
    m_state.fieldsWasMoved = true;
}

QStringList StructureEdit::statements() const
{
    QStringList result;
    for (const QueuedAction& action : m_actions)
        result.append(QLatin1String("ALTER TABLE \"") + m_tablePath + QLatin1String("\" ") + action.text);
    return result;
}

QStringList StructureEdit::finalFieldNames() const
{
    QStringList names;
    // Rows without a field in the table, such as unnamed new rows, are left out.
    for (const Row& row : m_rows)
        if (row.inTable)
            names.append(row.inTable->name);
    return names;
}

std::vector<FieldRow> StructureEdit::namedRows() const
{
    std::vector<FieldRow> result;
    for (const Row& row : m_rows)
        if (!row.shown.name.trimmed().isEmpty())
            result.push_back(row.shown);
    return result;
}

} // namespace dorvak::structure
