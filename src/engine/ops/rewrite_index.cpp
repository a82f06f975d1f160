// rewrite_index.cpp: building a rewrite's index before the rewrite is put in place.

#include "engine/ops/rewrite_index.h"

#include "engine/dbf/cdx_file.h"
#include "engine/dbf/cdx_writer.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/dbc_field_names.h"
#include "engine/dbf/structural_index.h"
#include "engine/dbf/table.h"

#include <system_error>

namespace dorvak::ops {

namespace fs = std::filesystem;
using dbf::DbfError;

namespace {

// The long names of the old table's fields, given to the new table's fields of the same short name.
std::vector<std::string> carriedLongNames(const dbf::Table& oldTable, const dbf::Table& newTable)
{
    const std::vector<std::string> old = dbf::longFieldNames(oldTable);
    if (old.size() != oldTable.fields().size())
        return {};
    std::vector<std::string> names;
    for (const dbf::Field& field : newTable.fields()) {
        const int oldIdx = oldTable.fieldIndex(field.name);
        names.push_back(oldIdx >= 0 ? old[static_cast<size_t>(oldIdx)] : std::string());
    }
    return names;
}

} // namespace

RewriteIndex::RewriteIndex(const fs::path& destination, const dbf::Header& newHeader, const fs::path& temporaryTable)
{
    if ((newHeader.tableFlags & dbf::TableFlag::StructuralIndex) == 0 || newHeader.layout == dbf::Layout::DBase4)
        return;
    m_index = dbf::findCompanion(destination, ".cdx");
    if (!m_index)
        return;
    const std::unique_ptr<dbf::Table> table = dbf::Table::open(temporaryTable);
    std::vector<std::string> names;
    if (fs::exists(destination))
        names = carriedLongNames(*dbf::Table::open(destination), *table);
    const fs::path temporary = dbf::companionPath(temporaryTable, ".cdx");
    dbf::CdxWriteOptions options;
    options.longFieldNames = std::move(names);
    try {
        const std::vector<dbf::CdxTagDef> tagDefs = dbf::tagDefsOf(*dbf::CdxFile::open(*m_index));
        m_temporary = temporary;
        dbf::writeCdx(*table, tagDefs, temporary, options);
    } catch (const DbfError& error) {
        // An index already marked as needing a rebuild is wrong whatever the rewrite
        // does: the rewrite goes on and the mark stays. Any other index is kept true
        // or the rewrite refused.
        std::error_code ec;
        if (fs::exists(dbf::staleMarkOf(*m_index), ec)) {
            std::error_code removed;
            fs::remove(temporary, removed);
            m_temporary.reset();
            m_staleReason = error.what();
            return;
        }
        throw DbfError(error.kind(), destination,
                       "cannot change " + dbf::quotedName(destination) + ": " + error.what() +
                           "; the new table cannot keep that tag (DELETE TAG removes it first)");
    }
}

RewriteIndex::~RewriteIndex()
{
    if (m_temporary) {
        std::error_code ec;
        fs::remove(*m_temporary, ec);
    }
}

void RewriteIndex::place()
{
    if (m_staleReason) {
        // The old index stays, still marked; the mark says why now.
        dbf::markStale(*m_index, "after a rewrite of its table: " + *m_staleReason);
        return;
    }
    if (!m_temporary)
        return;
    std::error_code ec;
    fs::rename(*m_temporary, *m_index, ec);
    if (ec) {
        try {
            dbf::markStale(*m_index, "the rebuilt index could not replace it");
        } catch (const DbfError&) {
            // The error below says what matters.
        }
        dbf::throwIoError(*m_index, "replace", ec.value());
    }
    m_temporary.reset();
    fs::remove(dbf::staleMarkOf(*m_index), ec);
}

} // namespace dorvak::ops
