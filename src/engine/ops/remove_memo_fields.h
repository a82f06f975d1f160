#pragma once
// remove_memo_fields.h: the repair of a table whose memo file is lost.
//
// Each memo field becomes a Character field of 254 bytes that accepts NULL (in a
// dBase table, which has no NULL, a plain one), through the column rewrite of
// alter_column.h; the memo file (.fpt) and its
// backup (.tbk) are deleted and the header's memo flag is cleared, whatever
// became of the fields. The name is the one the program's DBF helpers give it.

#include <filesystem>

namespace dorvak::ops {

/// Turns every memo field of `file` into C(254) NULL, deletes the memo file and
/// clears the memo flag; keeps a numbered ".bak" copy first (dbf::makeNumberedBackupCopy),
/// which goes once the table opens unless `createBackups` is set.
/// A field that cannot be rewritten stays as it is. Throws DbfError.
void RemoveMemoFields(const std::filesystem::path& file, bool createBackups);

} // namespace dorvak::ops
