#pragma once
// record_filter.h: the per-column filter edits of a table window.
//
// Each edit holds a text F that a column's display text V must satisfy: V holds
// F (Partial Compare) or equals it; a leading "=" is dropped; ">", "<", "<>",
// ">=" and "<=" compare the texts by character code, case-sensitively, so "9"
// is greater than "10". A record is kept when every edit with a text keeps it.
#include <QString>

#include <vector>

namespace dorvak::model {

struct ColumnFilter {
    int column = 0; // the column whose text is tested
    QString text;   // as typed; an empty text is no filter
};

/// One edit's test of one value (`filterText` as typed, trimmed here).
bool filterAccepts(const QString& filterText, const QString& value, bool caseSensitive, bool partialCompare);

} // namespace dorvak::model
