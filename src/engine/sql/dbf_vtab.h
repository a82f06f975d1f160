#pragma once
// dbf_vtab.h: the "dbf" SQLite virtual-table module, which presents one DBF file as a table.
//
//   CREATE VIRTUAL TABLE temp.t0 USING dbf('/data/orders.dbf', 0, 0);
//   SELECT NAME, recno FROM t0 WHERE recno IN (2, 5);
//
// Arguments: the file (quoted or not), the code page to read texts in (0: the header's
// own) and `deleted` (1 shows deleted records, 0 hides them; 0 when left out). The file
// is opened read-only; writes through the table fail.

#include <string>
#include <vector>

struct sqlite3;

namespace dorvak::dbf {
class Table;
}

namespace dorvak::sql {

/// Registers the module "dbf" on a connection; throws SqlError when SQLite refuses.
/// `memoDamage`, when given, receives the first memo that a scan could not read
/// ("'t.dbf', record 2, field NOTES: ..."), so the caller can fail the statement
/// that read it instead of passing on an empty memo.
void registerDbfModule(sqlite3* db, std::string* memoDamage = nullptr);

/// The SQL column names the module gives a table: one per user field, in order, then
/// the hidden record-number and deletion-flag columns ("recno" and "deleted"). A field
/// keeps its stored name; a name used twice gets "_2", "_3"..., an empty one "FIELDn",
/// and a hidden column whose name a field already took gets leading underscores
/// ("_deleted"), so a field named DELETED stays reachable under its own name.
std::vector<std::string> dbfColumnNames(const dbf::Table& table);

/// Whether grouping `table` by the fields `fieldIdxs` (indexes into fields()) is likely
/// to give few groups, judged from a sample of records spread over the file: a few
/// hundred groups in a million records pays to bucket by hash, one per record does not.
/// False for a small table, where sorting costs less than the sample.
bool fewGroupsLikely(const dbf::Table& table, const std::vector<int>& fieldIdxs);

} // namespace dorvak::sql
