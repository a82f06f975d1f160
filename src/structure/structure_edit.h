#pragma once
// structure_edit.h: the rows of the structure editor and the changes they queue.
//
// For a new table the rows are all there is: OK turns them into one CREATE TABLE.
// For an existing table every posted row, deletion and move is turned at once
// into the ALTER TABLE action it needs (ADD, ALTER, RENAME COLUMN, DROP), in the
// order made, so renaming a field twice queues two renames. Each row remembers
// the field as the table will hold it once the queue has run, which decides
// between ADD, RENAME and ALTER; an ALTER right after an ADD or ALTER of the same
// field replaces it, since only the last definition counts and each one costs a
// rewrite of the table. The field order of the rows is restored afterwards by a
// reordering copy when it differs from the table's.
//
// Every change saves the state before it, so the last edits can be taken back
// one by one (undo) while nothing has run yet.
#include "structure/field_row.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dorvak::structure {

/// One queued change of an existing table: "ADD [x] C(10,0)", "DROP [x]"...
struct QueuedAction {
    enum class Kind { Add, Alter, Rename, Drop };
    Kind kind = Kind::Add;
    QString field; // the field it acts on (the new name for Add, the old one for Rename)
    QString text;  // what follows ALTER TABLE "path"
};

class StructureEdit {
public:
    /// Starts the design of a new table, with no rows.
    void startNew();
    /// Starts changing `tablePath`, whose fields are `rows` in order.
    void startChange(const QString& tablePath, std::vector<FieldRow> rows);

    bool isNewFile() const { return m_newFile; }
    const QString& tablePath() const { return m_tablePath; }

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    const FieldRow& row(int idx) const { return m_rows.at(idx).shown; }
    std::vector<FieldRow> rows() const;
    /// The name the row's field has in the table as it is now; empty for a new row.
    const QString& originalName(int idx) const { return m_rows.at(idx).original; }
    /// True when the row's field is in the table (or will be, once the queue ran).
    bool isInTable(int idx) const { return m_rows.at(idx).inTable.has_value(); }

    /// Inserts a new row (Character, width 10, NULL accepted, no name) before `at`
    /// (at == rowCount(): appends).
    void insertRow(int at);

    struct PostResult {
        NameProblem problem = NameProblem::None;
        QString name; // the trimmed name that was checked
    };
    /// Posts an edit of row `idx`: the row rules are applied and, for an existing
    /// table, the change queued. A name that fails its check leaves the row posted
    /// but queues nothing and sets wrongQuery() until a name passes.
    PostResult postRow(int idx, FieldRow edited);
    /// Deletes row `idx`, queueing the drop of its field.
    void deleteRow(int idx);
    /// Whether row `idx` can move by `delta` (-1 up, +1 down).
    bool canMove(int idx, int delta) const;
    void moveRow(int idx, int delta);

    /// Takes back the last insert, post, delete or move; false when there is none.
    bool undo();
    bool canUndo() const { return !m_history.empty(); }

    const std::vector<QueuedAction>& actions() const { return m_actions; }
    /// The queued statements in full: ALTER TABLE "path" + action.
    QStringList statements() const;
    /// The names the table's fields have once the queue ran, in the rows' order.
    QStringList finalFieldNames() const;
    /// The rows a new table is created with: those that have a name.
    std::vector<FieldRow> namedRows() const;

    bool wasChanged() const { return m_state.wasChanged; }
    bool fieldsWasMoved() const { return m_state.fieldsWasMoved; }
    bool wrongQuery() const { return m_state.wrongQuery; }

private:
    struct Row {
        FieldRow shown;
        std::optional<FieldRow> inTable; // the field as the table holds it after the queue
        QString original;                // its name in the table now; empty for a new row
    };
    struct Flags {
        bool wasChanged = false;
        bool fieldsWasMoved = false;
        bool wrongQuery = false;
    };
    struct Snapshot {
        std::vector<Row> rows;
        std::vector<QueuedAction> actions;
        Flags state;
    };

    void saveForUndo();
    void queue(QueuedAction::Kind kind, const QString& field, const QString& text);
    bool nameTaken(const QString& name, int exceptIdx) const;

    bool m_newFile = true;
    QString m_tablePath;
    std::vector<Row> m_rows;
    std::vector<QueuedAction> m_actions;
    Flags m_state;
    std::vector<Snapshot> m_history;
};

} // namespace dorvak::structure
