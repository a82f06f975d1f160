#pragma once
// backup.h: the backup copy a command keeps before it repairs or rewrites a table.
//
// The table file alone is copied to the same name with the extension ".bak",
// replacing an older copy (a repair numbers its copies instead); nothing happens
// while the CreateBackups setting is off.

#include <filesystem>

namespace dorvak::dbf {

/// Copies `table` to its ".bak" name when `createBackups` is true; throws DbfError(Io).
void makeBackupCopy(const std::filesystem::path& table, bool createBackups);

/// Copies `table` to the first ".bak" name no file has: orders.bak, orders.1.bak,
/// orders.2.bak... and returns it. Repairs keep their copies so: a second repair
/// never replaces the copy of the table as it was before the first. Throws DbfError(Io).
std::filesystem::path makeNumberedBackupCopy(const std::filesystem::path& table);

/// The ".bak" name of a table: orders.dbf gives orders.bak.
std::filesystem::path backupPath(const std::filesystem::path& table);

} // namespace dorvak::dbf
