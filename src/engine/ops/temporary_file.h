#pragma once
// temporary_file.h: names for the files a command writes beside a table before
// it renames them into place.
//
// A fixed name (orders~.dbf) would be shared with whatever file of that name
// the user keeps beside the table, and a rewrite would delete or replace it.
// Each name is therefore new: random letters after the table's name, and the
// file created exclusively, so it cannot be a file that existed before.

#include <filesystem>
#include <string_view>

namespace dorvak::ops {

/// Creates an empty file beside `file`, named after it with `tag` and six random
/// letters or digits before its extension (orders.dbf, "~" gives orders~k3x9qa.dbf),
/// and returns its path. The name is taken only when no file had it, nor the same
/// name with a memo extension (.fpt, .dbt, any letter case) other than `file`'s
/// own, so the memo file a new table may get is new as well. Its mode is 0666 less the umask, as for any
/// new table. Throws DbfError(Io) naming `file`.
std::filesystem::path createTemporaryBeside(const std::filesystem::path& file, std::string_view tag);

} // namespace dorvak::ops
