#pragma once
// apply_structure.h: carrying out what the structure editor designed: a new
// table, or the queued changes of an existing one, all or nothing.
//
// The changes of an existing table run on a copy beside it (table, memo file and
// structural index, under a "~" name of their own), through the SQL engine, one
// statement after the other, followed by a reordering copy when the field order
// of the rows differs from the table's. Only when every step succeeded are the
// copies renamed over the table's files; otherwise they are removed and the
// table, its memo file and its index are left exactly as they were. A new table
// is likewise made under a temporary name and renamed into place.
#include "structure/field_row.h"
#include "structure/structure_edit.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <vector>

namespace dorvak::structure {

struct ApplyOutcome {
    bool ok = true;
    QString message;   // the engine's message when a step failed
    QString statement; // the statement that failed, naming the table; empty for a step of our own
};

/// Applies `actions` (as queued by StructureEdit) to `table`, then puts its fields
/// in the order `fieldOrder` names (when it differs). `codePage` is the code page
/// the statements are read in (0: the table's own).
ApplyOutcome applyStructureChanges(const QString& table, const std::vector<QueuedAction>& actions,
                                   const QStringList& fieldOrder, int codePage);

/// Rewrites `table` with its fields in the order of `names` (every field, any
/// letter case), keeping records, memos, deletion flags, auto-increment values,
/// code page and backlink. Throws dbf::DbfError.
void reorderFields(const std::filesystem::path& table, const QStringList& names);

/// Creates `target` with the fields of `rows` in `codePage` (the table's code page
/// mark), as a Visual FoxPro table or, with `toDBase`, a dBase III plus table,
/// replacing a table of that name (and its memo file and index) only on success.
ApplyOutcome createNewTable(const QString& target, const std::vector<FieldRow>& rows, int codePage, bool toDBase);

} // namespace dorvak::structure
