#pragma once
// cdx_writer.h: building a whole compound index file from a table and its tags.
//
//   std::vector<CdxTagDef> tags = tagDefsOf(*CdxFile::open("orders.cdx"));
//   writeCdx(*table, tags, "orders.cdx"); // REINDEX
//
// The file is laid out as the owner of the format lays it out: the directory's
// header at 0 and its root at 1024, then each tag in the given order, its header
// followed by its leaves and interior nodes, the root last. Keys of every tag are
// in ascending byte order, ties by record number; a descending tag is the same
// tree with its header's descending flag set. Leaves are packed full. The file is
// written under a unique temporary name beside the target and renamed over it
// only when complete, so a failure leaves the old index as it was.

#include "engine/dbf/cdx_tag.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace dorvak::dbf {

class Table;

struct CdxWriteOptions {
    /// The table's structural index (opened with the table); else an independent one.
    bool structural = true;
    /// Names the table's database container gives its fields (see IndexExpression::compile).
    std::vector<std::string> longFieldNames;
};

/// Builds the compound index of `table` holding `tags` and puts it at `target`.
/// Throws DbfError: from TagKeys for a tag we cannot keep (nothing is written),
/// BadValue for a candidate tag whose key repeats or a record whose key cannot be
/// made, Io when the file cannot be written.
void writeCdx(const Table& table, std::span<const CdxTagDef> tags, const std::filesystem::path& target,
              const CdxWriteOptions& options = {});

} // namespace dorvak::dbf
