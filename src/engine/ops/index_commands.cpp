// index_commands.cpp: INDEX ON, REINDEX and DELETE TAG.

#include "engine/ops/index_commands.h"

#include "engine/dbf/cdx_file.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/mapped_file.h"
#include "engine/dbf/structural_index.h"
#include "engine/dbf/table.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace dorvak::ops {

namespace fs = std::filesystem;
using dbf::DbfError;
using dbf::ErrorKind;

namespace {

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::unique_ptr<dbf::Table> openIndexed(const fs::path& table)
{
    std::unique_ptr<dbf::Table> opened = dbf::Table::open(table);
    // Only the other layouts reach the index writers; DBase4 and DBase2 tables are refused.
    if (opened->layout() == dbf::Layout::DBase4 || opened->layout() == dbf::Layout::DBase2)
        throw DbfError(ErrorKind::Unsupported, table,
                       dbf::quotedName(table) + ": compound index tags are kept for FoxPro and dBase III tables only");
    return opened;
}

std::vector<dbf::CdxTagDef> existingTags(const fs::path& table)
{
    // With no .cdx beside the table, the list is empty, so indexOn starts a fresh index.
    if (std::optional<fs::path> index = dbf::findCompanion(table, ".cdx"))
        return dbf::tagDefsOf(*dbf::CdxFile::open(*index));
    return {};
}

void setIndexFlag(const fs::path& table, bool on)
{
    dbf::MappedFile file(table, dbf::MappedFile::Mode::ReadWrite);
    uint8_t flags = 0;
    // Byte 28 of the header holds the table flags, and one bit marks a structural index.
    if (file.read(28, &flags, 1) != 1)
        throw DbfError(ErrorKind::Corrupted, table, dbf::quotedName(table) + ": the header cannot be read");
    const uint8_t wanted = on ? (flags | dbf::TableFlag::StructuralIndex) : (flags & ~dbf::TableFlag::StructuralIndex);
    // The byte is written only when the bit actually changes.
    if (wanted != flags)
        file.write(28, &wanted, 1);
}

fs::path indexPathOf(const fs::path& table)
{
    // An existing .cdx is rewritten where it was found; otherwise the new one goes at the
    // companion path.
    return dbf::findCompanion(table, ".cdx").value_or(dbf::companionPath(table, ".cdx"));
}

} // namespace

void indexOn(const fs::path& table, const dbf::CdxTagDef& tag)
{
    const std::unique_ptr<dbf::Table> opened = openIndexed(table);
    std::vector<dbf::CdxTagDef> tags = existingTags(table);
    const std::string name = upper(tag.name);
    // Tag names compare case-blind: a new tag "NAME" replaces an old "name", and the new
    // definition goes last.
    std::erase_if(tags, [&name](const dbf::CdxTagDef& old) { return upper(old.name) == name; });
    tags.push_back(tag);
    // The whole index file is rebuilt from the complete tag list, not just the new tag.
    dbf::writeStructuralIndex(*opened, tags, indexPathOf(table));
    // The flag is set only after the index has been written, so a failed write leaves the header
    // untouched.
    setIndexFlag(table, true);
}

size_t reindex(const fs::path& table)
{
    const std::unique_ptr<dbf::Table> opened = openIndexed(table);
    const std::optional<fs::path> index = dbf::findCompanion(table, ".cdx");
    if (!index)
        throw DbfError(ErrorKind::BadArgument, table, dbf::quotedName(table) + " has no index to rebuild");
    const std::vector<dbf::CdxTagDef> tags = existingTags(table);
    dbf::writeStructuralIndex(*opened, tags, *index);
    // The count returned is the number of tags rebuilt from the old index's definitions.
    return tags.size();
}

void deleteTags(const fs::path& table, const std::vector<std::string>& names)
{
    const std::unique_ptr<dbf::Table> opened = openIndexed(table);
    const std::optional<fs::path> index = dbf::findCompanion(table, ".cdx");
    if (!index)
        throw DbfError(ErrorKind::BadArgument, table, dbf::quotedName(table) + " has no index tags");
    std::vector<dbf::CdxTagDef> tags = existingTags(table);
    // Each name must match a remaining tag. A name listed twice fails on its second match, and any
    // failure throws before anything is written.
    for (const std::string& name : names) {
        const auto found = std::find_if(tags.begin(), tags.end(),
                                        [&name](const dbf::CdxTagDef& tag) { return upper(tag.name) == upper(name); });
        if (found == tags.end())
            throw DbfError(ErrorKind::BadArgument, *index,
                           dbf::quotedName(*index) + " has no tag '" + upper(name) + "'");
        tags.erase(found);
    }
    // An empty name list drops every tag, as does removing the last tag. Either way the flag is
    // cleared first, then the index file and its stale mark are removed.
    if (names.empty() || tags.empty()) {
        setIndexFlag(table, false);
        std::error_code ec;
        // Errors from the removals are ignored, so a file that is already gone does not fail the
        // command.
        fs::remove(*index, ec);
        fs::remove(dbf::staleMarkOf(*index), ec);
        return;
    }
    dbf::writeStructuralIndex(*opened, tags, *index);
}

} // namespace dorvak::ops
