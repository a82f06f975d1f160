#pragma once
// table_info.h: "dorvak --info table.dbf": a table's facts in a fixed layout.
#include <QString>

namespace dorvak::app {

/// Prints the file type, code page, memo file, record and deleted counts and the
/// fields (name, type, width, decimals, NULL, autoinc), and the tags of its
/// structural index (name, key, FOR, flags) to stdout; 0 on success,
/// 1 with a message on stderr when the file cannot be read. With `detect`, also
/// the code pages its character data most likely is in, best first.
int printTableInfo(const QString& file, bool detect = false);

} // namespace dorvak::app
