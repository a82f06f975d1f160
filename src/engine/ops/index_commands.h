#pragma once
// index_commands.h: INDEX ON, REINDEX and DELETE TAG on a table's structural index.
//
// Each writes the whole index anew beside the old one and renames it into place
// (writeCdx), so a failure (a candidate key that repeats, an expression we cannot
// evaluate) leaves the old index as it was. The table's records are not touched;
// its header's index flag (byte 28, bit 0x01) is set when it gets its first tag
// and cleared when its last tag goes with the index file.
//
//   ops::indexOn("orders.dbf", {.name = "CUST", .keyExpression = "UPPER(CUST)"});
//   ops::reindex("orders.dbf");
//   ops::deleteTags("orders.dbf", {"CUST"});   // {} deletes every tag

#include "engine/dbf/cdx_tag.h"

#include <filesystem>
#include <string>
#include <vector>

namespace dorvak::ops {

/// Adds the tag to the table's structural index (creating it), or replaces the tag
/// of the same name. Throws DbfError.
void indexOn(const std::filesystem::path& table, const dbf::CdxTagDef& tag);

/// Rebuilds every tag of the table's structural index from its definition and
/// removes the mark of an index that needed it. Returns the number of tags.
size_t reindex(const std::filesystem::path& table);

/// Removes the named tags (every tag when `names` is empty) from the table's
/// structural index; a name the index lacks is an error and nothing changes.
void deleteTags(const std::filesystem::path& table, const std::vector<std::string>& names);

} // namespace dorvak::ops
