// alter_table.cpp: adding, dropping and renaming fields.

#include "engine/ops/alter_table.h"

#include "engine/ops/table_rewrite.h"

#include <algorithm>
#include <cctype>

namespace dorvak::ops {

namespace {

// Rewrites `table` as `definition`, carrying each field over by name.
void rewriteAs(std::unique_ptr<dbf::Table> source, const dbf::TableDefinition& definition)
{
    // The path is copied out because `source` is released before the commit.
    const std::filesystem::path table = source->path();
    TableRewrite rewrite(table, definition);
    rewrite.keepHeaderOf(table, source->header());
    copyRecords(*source, rewrite, planByName(*source, rewrite.header()));
    // The source table is closed before commit() puts the rewritten file in its place.
    source.reset();
    rewrite.commit();
}

} // namespace

void addColumn(const std::filesystem::path& table, const dbf::FieldSpec& field)
{
    std::unique_ptr<dbf::Table> source = openForRewrite(table);
    checkNewFieldName(*source, field.name);
    dbf::TableDefinition definition = definitionOf(*source);
    definition.fields.push_back(field);
    rewriteAs(std::move(source), definition);
}

void dropColumn(const std::filesystem::path& table, std::string_view name)
{
    std::unique_ptr<dbf::Table> source = openForRewrite(table, true);
    const int droppedIdx = userFieldIndex(*source, name);
    const std::vector<int>& userFields = source->userFields();
    // A table must keep at least one field, so dropping its only field is refused before anything
    // is written.
    if (userFields.size() == 1) {
        throw dbf::DbfError(dbf::ErrorKind::BadArgument, table,
                            dbf::quotedName(table) + ": cannot drop field '" + source->fields()[droppedIdx].name +
                                "', the only field of the table");
    }
    // requireMemoFile is called only when some memo field other than the dropped one survives, so
    // dropping the last memo field goes ahead whatever the state of the memo file.
    const bool memoRemains = std::any_of(userFields.begin(), userFields.end(), [&](int fieldIdx) {
        return fieldIdx != droppedIdx && source->fields()[fieldIdx].isMemo();
    });
    if (memoRemains)
        requireMemoFile(*source);
    dbf::TableDefinition definition = definitionOf(*source);
    // definition.fields follows userFields() order, so the dropped field's place in that list is
    // its index here. Example: userFields {0, 2, 3} with droppedIdx 2 erases definition.fields[1].
    definition.fields.erase(definition.fields.begin() +
                            (std::find(userFields.begin(), userFields.end(), droppedIdx) - userFields.begin()));
    rewriteAs(std::move(source), definition);
}

void renameColumn(const std::filesystem::path& table, std::string_view from, std::string_view to)
{
    // Descriptors start after the 32-byte header and take 32 bytes each, so field index 2 gives
    // offset 32 + 64 = 96.
    uint32_t descriptorOffset = 0;
    {
        std::unique_ptr<dbf::Table> source = openForRewrite(table, true);
        const int fieldIdx = userFieldIndex(*source, from);
        checkNewFieldName(*source, to, fieldIdx);
        descriptorOffset = 32 + 32 * static_cast<uint32_t>(fieldIdx);
    }
    // The buffer is zero-filled, so the name slot is padded with NUL bytes after the name.
    char name[11] = {};
    for (size_t idx = 0; idx < to.size(); ++idx)
        name[idx] = static_cast<char>(std::toupper(static_cast<unsigned char>(to[idx])));
    dbf::MappedFile file(table, dbf::MappedFile::Mode::ReadWrite);
    file.write(descriptorOffset, name, sizeof name);
    // The sync flushes the 11 written bytes to the file before returning.
    file.sync();
}

} // namespace dorvak::ops
