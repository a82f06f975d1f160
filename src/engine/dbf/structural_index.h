#pragma once
// structural_index.h: the compound index a table opens with, kept true by rebuilds.
//
// A table whose header has flag 0x01 (byte 28) opens with the .cdx of its own
// name. After records change, the index is rebuilt from its own tags (names,
// expressions, FOR conditions, key lengths) with writeCdx, beside the index and
// renamed over it. A tag we cannot rebuild (an expression or collation we cannot
// evaluate, a damaged index) makes the write refuse, unless the caller chose to go
// on: then the index is marked as needing a rebuild by a file beside it
// ("orders.cdx.stale") that our REINDEX removes.
//
//   if (auto index = structuralIndexOf(table.path(), table.header()))
//       rebuildIndex(table, *index, *index);

#include "engine/dbf/cdx_tag.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dorvak::dbf {

struct Header;
class Table;

/// The table's structural index: the .cdx of its name (any letter case) when the
/// header says it has one and the file exists.
std::optional<std::filesystem::path> structuralIndexOf(const std::filesystem::path& table, const Header& header);

/// Compiles every tag of `index` against `table`. Throws DbfError naming the first
/// tag we cannot keep, its expression and why.
std::vector<TagKeys> compileTags(const Table& table, const std::filesystem::path& index);

/// Builds the tags of `index` anew for the records of `table` and puts the file at
/// `target` (`index` itself for a rebuild in place; a rewrite builds the index of
/// its new table under a temporary name). Removes the stale mark of `target`.
void rebuildIndex(const Table& table, const std::filesystem::path& index, const std::filesystem::path& target);

/// Writes `tags` as the structural index of `table` at `target`, with the long
/// field names of its database container, and removes the stale mark of `target`.
void writeStructuralIndex(const Table& table, std::span<const CdxTagDef> tags, const std::filesystem::path& target);

/// The file that marks `index` as needing a rebuild.
std::filesystem::path staleMarkOf(const std::filesystem::path& index);
/// Marks `index` as needing a rebuild; `why` goes into the mark.
void markStale(const std::filesystem::path& index, const std::string& why);

} // namespace dorvak::dbf
