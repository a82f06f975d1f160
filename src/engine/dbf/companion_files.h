#pragma once
// companion_files.h: finding the files that belong beside a table.
//
// Tables come from Windows and DOS, where names ignore letter case, so the memo
// file of orders.dbf may be ORDERS.FPT or Orders.fpt. The exact name is tried
// first; otherwise the folder is searched for a name equal without regard to case.

#include <filesystem>
#include <optional>
#include <string_view>

namespace dorvak::dbf {

/// The existing file in `path`'s folder whose name equals `path`'s name ignoring
/// ASCII letter case, exact match first; nullopt when there is none.
std::optional<std::filesystem::path> findIgnoringCase(const std::filesystem::path& path);

/// The table's path with its extension replaced by `extension` (".fpt"), found in
/// any letter case; nullopt when no such file exists.
std::optional<std::filesystem::path> findCompanion(const std::filesystem::path& table, std::string_view extension);

/// The path a new companion file gets: the table's name with `extension`, in the
/// letter case of the table's own extension (ORDERS.DBF gives ORDERS.FPT).
std::filesystem::path companionPath(const std::filesystem::path& table, std::string_view extension);

/// True when two ASCII texts are equal without regard to letter case.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace dorvak::dbf
