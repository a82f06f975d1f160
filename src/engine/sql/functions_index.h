#pragma once
// functions_index.h: TAGCOUNT and TAG, which read the tag names of a compound index file.

struct sqlite3;

namespace dorvak::sql {

struct FunctionContext;

/// Registers vfp_tagcount(cdxFile) and vfp_tag(cdxFile, n). A relative file name is
/// taken against context->dataFolder; `context` must outlive the database. Throws SqlError.
void registerIndexFunctions(sqlite3* db, FunctionContext* context);

} // namespace dorvak::sql
