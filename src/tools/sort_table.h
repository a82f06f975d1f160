#pragma once
// sort_table.h: the permanent sort: a table rewritten with its records in a new
// order, beside itself, and renamed into place.
//
// The SQL engine decides the order (so a sort agrees with ORDER BY in every
// detail of collation and NULLs) and writes only the record numbers, into a
// scratch table; the records are then copied as bytes in that order, with their
// memos, deletion flags, header (code page, backlink, auto-increment values) and
// a structural index rebuilt for the new file. Records that compare equal keep
// their file order. A sort that fails leaves the table as it was.
#include <QString>

#include <vector>

namespace dorvak::tools {

struct SortKey {
    QString field;
    bool descending = false;
};

/// The ORDER BY list of the keys: "NAME, CITY DESC".
QString orderByText(const std::vector<SortKey>& keys);

/// The keys of an ORDER BY list as orderByText writes it (ASC or DESC after a name, any case).
std::vector<SortKey> sortKeysOf(const QString& orderBy);

/// Sorts `tableFile` permanently. With `createBackups`, the unsorted table is
/// kept as <name>.bak and its memo file as <name>.tbk. `codePage` is the one the
/// table window reads the table in (0: the table's own). Throws std::exception
/// with the reason; the table is then unchanged.
void sortPermanently(const QString& tableFile, const std::vector<SortKey>& keys, int codePage, bool createBackups);

} // namespace dorvak::tools
