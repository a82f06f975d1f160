#pragma once
// dbf_vtab_values.h: how the DBF virtual table hands a decoded value to SQLite.
#include "engine/dbf/value.h"

#include <sqlite3.h>

namespace dorvak::sql {

/// Hands a decoded value to SQLite. Blank numbers are 0, blank logicals false, empty
/// dates and datetimes ''; an empty memo is '' (or an empty blob). Only a field whose
/// null flag is set is NULL.
///
/// Texts and blobs are passed SQLITE_TRANSIENT: SQLite copies them into the result
/// register, which keeps its buffer from row to row, so the copy costs a memcpy and no
/// allocation. SQLITE_STATIC would not be safe with our per-column buffers: SQLite
/// treats a static string as valid for the whole statement and keeps the bare pointer
/// when it copies the value, as max() and min() do for their running result.
void resultValue(sqlite3_context* context, const dbf::Value& value);

} // namespace dorvak::sql
