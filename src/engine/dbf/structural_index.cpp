// structural_index.cpp: finding, checking and rebuilding a table's structural index.

#include "engine/dbf/structural_index.h"

#include "engine/dbf/cdx_file.h"
#include "engine/dbf/cdx_writer.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/dbc_field_names.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"

#include <fstream>

namespace dorvak::dbf {

namespace fs = std::filesystem;

std::optional<fs::path> structuralIndexOf(const fs::path& table, const Header& header)
{
    // Only a table whose header carries the structural-index bit is looked at; a .cdx beside a
    // table without it is ignored.
    if ((header.tableFlags & TableFlag::StructuralIndex) == 0)
        return std::nullopt;
    // dBase IV tables name an .mdx with the same bit: not ours.
    if (header.layout == Layout::DBase4)
        return std::nullopt;
    // The bit alone is not enough: the .cdx must also be found beside the table, or nothing is
    // returned.
    return findCompanion(table, ".cdx");
}

namespace {

std::vector<std::string> namesFor(const Table& table)
{
    std::vector<std::string> names = longFieldNames(table);
    // The long names are used only when there is exactly one per field; any mismatch passes an
    // empty list rather than a misaligned one.
    return names.size() == table.fields().size() ? names : std::vector<std::string>{};
}

} // namespace

std::vector<TagKeys> compileTags(const Table& table, const fs::path& index)
{
    const std::vector<CdxTagDef> tagDefs = tagDefsOf(*CdxFile::open(index));
    const std::vector<std::string> names = namesFor(table);
    std::vector<TagKeys> tags;
    tags.reserve(tagDefs.size());
    for (const CdxTagDef& tagDef : tagDefs)
        tags.emplace_back(tagDef, table, index, names);
    return tags;
}

void rebuildIndex(const Table& table, const fs::path& index, const fs::path& target)
{
    // The tag definitions are read from `index` before `target` is written, so the two may be the
    // same path.
    writeStructuralIndex(table, tagDefsOf(*CdxFile::open(index)), target);
}

void writeStructuralIndex(const Table& table, std::span<const CdxTagDef> tags, const fs::path& target)
{
    CdxWriteOptions options;
    options.structural = true;
    options.longFieldNames = namesFor(table);
    writeCdx(table, tags, target, options);
    std::error_code ec;
    // A failed remove is ignored: usually there is no mark to remove.
    fs::remove(staleMarkOf(target), ec);
}

fs::path staleMarkOf(const fs::path& index)
{
    fs::path mark = index;
    // Appending keeps the extension, so orders.cdx gives orders.cdx.stale.
    mark += ".stale";
    return mark;
}

void markStale(const fs::path& index, const std::string& why)
{
    std::ofstream out(staleMarkOf(index), std::ios::trunc);
    out << "This index no longer matches its table and needs REINDEX: " << why << '\n';
    // Checked after the write, so a file that could not be opened or written both throw.
    if (!out)
        throw DbfError(ErrorKind::Io, index,
                       "cannot mark " + quotedName(index) + " as needing a rebuild (" + why + ")");
}

} // namespace dorvak::dbf
