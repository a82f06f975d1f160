#pragma once
// alter_table.h: adding, dropping and renaming fields.
//
// Adding and dropping rewrite the table through TableRewrite, copying the other
// fields byte for byte and their memos into a fresh memo file; a table left
// without memo fields loses its memo file. Renaming changes the 11 name bytes of
// the field's descriptor in place: nothing else in the file depends on the name.
// Field names are stored in capitals, as tables are created.

#include "engine/dbf/table.h"

#include <filesystem>
#include <string_view>

namespace dorvak::ops {

/// Rewrites `table` with `field` added after the last field. Existing records get
/// the field blank, or NULL when it accepts NULL; an auto-increment field numbers
/// them from its next value instead. Throws DbfError (BadArgument when the name is
/// taken, in any letter case, or is not a valid name).
void addColumn(const std::filesystem::path& table, const dbf::FieldSpec& field);

/// Rewrites `table` without the field `name`; the data of the other fields is
/// kept. Throws DbfError (BadArgument for an unknown field or the only field).
void dropColumn(const std::filesystem::path& table, std::string_view name);

/// Renames the field `from` to `to` in place (an 11-byte write of the descriptor).
/// Throws DbfError(BadArgument) for an unknown field, an invalid name, or a name
/// another field has.
void renameColumn(const std::filesystem::path& table, std::string_view from, std::string_view to);

} // namespace dorvak::ops
