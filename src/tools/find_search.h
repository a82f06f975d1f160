#pragma once
// find_search.h: the text search of the find dialog, without the dialog.
//
// A search runs in two stages: a statement of the SQL engine finds the next
// record in which some chosen field holds the text (the engine reads the table,
// so a table of millions of records is searched without reading it here), and
// the cell test then decides which cell of that record is the hit, on the text
// the grid shows. Replace All is one UPDATE statement: every cell changes, or
// none does.
#include <QString>

#include <cstdint>
#include <vector>

namespace dorvak::tools {

/// One field the search may look at, in grid column order.
struct FindField {
    QString name;
    char type = 'C'; // the field's type letter
    int width = 0;
    int decimals = 0;
    bool checked = true;
};

struct FindOptions {
    QString text;
    bool caseSensitive = false;
    bool partial = true; // the text may be part of the value; else it is the whole (trimmed) value
    bool up = false;     // search towards the first record
};

/// The alias the search statements give the table.
inline constexpr const char* FindAlias = "t";

/// The WHERE condition that holds for a record in which a checked field holds the
/// text: an OR of one LIKE per field, over the field's value as text. Binary
/// fields are never searched. Empty when no field can be searched.
QString findCondition(const std::vector<FindField>& fields, const FindOptions& options);
/// The same over fields named with `alias` (none when empty).
QString findCondition(const std::vector<FindField>& fields, const FindOptions& options, const QString& alias);

/// The statement that answers the record number of the next candidate after
/// `recordNumber` (before it when searching up), NULL when there is none.
/// `tableFile` is the table's full name.
QString nextCandidateStatement(const QString& tableFile, const QString& condition, bool up, uint32_t recordNumber);

/// The cell test: whether the text a cell shows holds the find text.
bool cellMatches(const QString& cellText, const FindOptions& options);

/// A cell's text with every occurrence of the find text replaced (the whole value
/// when the search compares whole values).
QString replaceInText(const QString& cellText, const FindOptions& options, const QString& replacement);

/// Whether Replace All can change a field of this type: texts and text memos.
bool isReplaceable(char type);

/// The two statements of Replace All: one counting the cells that change, and the
/// UPDATE that changes them. Empty texts when no checked field can be replaced.
struct ReplaceAllStatements {
    QString count;
    QString update;
};
ReplaceAllStatements replaceAllStatements(const QString& tableFile, const std::vector<FindField>& fields,
                                          const FindOptions& options, const QString& replacement);

/// A text as a literal of the engine: single quotes, inner quotes doubled.
QString sqlLiteral(const QString& text);

} // namespace dorvak::tools
