// table_index.cpp: keeping the table's structural index true at commit points.
//
// The first write of records looks for the index and compiles its tags; each
// write compares the keys and FOR conditions of the record before and after, and
// the commit points (commitChanges, flush, the destructor) rebuild the index when
// one changed (an append always does). A rebuild of a million records with three
// tags takes about two seconds; a write that changes no key costs no rebuild.

#include "engine/dbf/table_index.h"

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
        auto keys = std::make_unique<IndexKeys>();
        keys->tags = compileTags(*this, *index);
        m_indexKeys = std::move(keys);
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

bool Table::keysDiffer(const uint8_t* before, const uint8_t* after) const
{
    if (!m_indexKeys)
        return true;
    const std::span<const uint8_t> old(before, m_header.recordLength);
    const std::span<const uint8_t> now(after, m_header.recordLength);
    for (const TagKeys& tag : m_indexKeys->tags) {
        try {
            const bool wasIn = tag.includes(old);
            if (wasIn != tag.includes(now))
                return true;
            if (!wasIn)
                continue;
            tag.key(old, m_indexKeys->before);
            tag.key(now, m_indexKeys->after);
            if (m_indexKeys->before != m_indexKeys->after)
                return true;
        } catch (const DbfError&) {
            return true; // the rebuild reports it
        }
    }
    return false;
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
