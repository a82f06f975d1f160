#pragma once
// backup.h: the backup copy a command keeps before it repairs or rewrites a table.
//
// The table file alone is copied to the same name with the extension ".bak",
// replacing an older copy; nothing happens while the CreateBackups setting is off.

#include <filesystem>

namespace dorvak::dbf {

/// Copies `table` to its ".bak" name when `createBackups` is true; throws DbfError(Io).
void makeBackupCopy(const std::filesystem::path& table, bool createBackups);

/// The ".bak" name of a table: orders.dbf gives orders.bak.
std::filesystem::path backupPath(const std::filesystem::path& table);

} // namespace dorvak::dbf
