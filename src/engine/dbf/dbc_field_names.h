#pragma once
// dbc_field_names.h: the long field names a database container gives a table.
//
// A table that belongs to a database container stores field names of at most ten
// characters; the container keeps the names its index expressions use
// ("contact_type_id" for the stored CONTACT_TY). The container is found through the
// table's backlink; its Table record is the one named like the table's file, and
// its Field records, children of that Table record, are in the table's field order.

#include <string>
#include <vector>

namespace dorvak::dbf {

class Table;

/// One name per entry of table.fields() ("" for system fields), or an empty list
/// when the table has no container, the container cannot be read, or its field
/// list does not match the table's.
std::vector<std::string> longFieldNames(const Table& table);

} // namespace dorvak::dbf
