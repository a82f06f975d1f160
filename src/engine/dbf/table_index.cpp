// table_index.cpp: keeping the table's structural index true at commit points.
//
// The first write of records looks for the index and compiles its tags; the
// commit points (commitChanges, flush, the destructor) rebuild it when records
// changed. A rebuild of a million records with three tags takes about a second.

#include "engine/dbf/table.h"

#include "engine/dbf/structural_index.h"

namespace dorvak::dbf {

void Table::checkIndex()
{
    std::optional<std::filesystem::path> index = structuralIndexOf(path(), m_header);
    if (!index) {
        m_indexStatus = IndexStatus::None;
        return;
    }
    try {
        checkTagsKeepable(*this, *index);
        m_indexPath = *index;
        m_indexStatus = IndexStatus::Kept;
    } catch (const DbfError& error) {
        if (!m_allowStaleIndex)
            throw DbfError(error.kind(), path(),
                           quotedName(path()) + " is not changed: " + error.what() +
                               ". A write would leave that index wrong; SET INDEXSTALE ON writes anyway "
                               "and marks the index as needing REINDEX");
        m_indexPath = *index;
        m_indexStatus = IndexStatus::CannotKeep;
        m_problems.push_back({error.kind(), quotedName(path()) + ": " + error.what() + "; the index " +
                                                quotedName(*index) + " is marked as needing REINDEX"});
    }
}

void Table::syncIndex()
{
    if (!m_indexDirty)
        return;
    if (m_indexStatus == IndexStatus::Kept)
        rebuildIndex(*this, m_indexPath, m_indexPath);
    else if (m_indexStatus == IndexStatus::CannotKeep)
        markStale(m_indexPath, m_problems.empty() ? std::string("a tag cannot be kept") : m_problems.back().message);
    m_indexDirty = false;
}

} // namespace dorvak::dbf
