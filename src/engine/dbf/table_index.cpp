// table_index.cpp: keeping the table's structural index true at commit points.
//
// The first write of records looks for the index and compiles its tags; each
// write compares the keys and FOR conditions of the record before and after, and
// notes the record with the bytes the index has it by. At the commit points
// (commitChanges, flush, the destructor) the noted records are taken out of each
// tag and put back with their new keys, in place (cdx_tree.h), the old pages
// journaled with the table's own changes. Past maxInPlaceChanges() records, or for
// a unique tag, or with no change set open to journal with, the index is rebuilt
// instead: a rebuild of a million records with three tags takes about two
// seconds, one key changed in place well under a millisecond.

#include "engine/dbf/table_index.h"

#include "engine/dbf/cdx_file.h"
#include "engine/dbf/cdx_tree.h"
#include "engine/dbf/structural_index.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace dorvak::dbf {

namespace {

/// Records changed (or appended) in one commit beyond which the whole index is
/// rebuilt: measured with bench/cdx_update.cpp, where the in-place updates of
/// that many records take about as long as a rebuild of a million.
/// DORVAK_INDEX_INPLACE_MAX overrides it (the benchmark compares both ways).
size_t maxInPlaceChanges()
{
    if (const char* text = std::getenv("DORVAK_INDEX_INPLACE_MAX"))
        return static_cast<size_t>(std::strtoull(text, nullptr, 10));
    return 50000;
}

} // namespace

void Table::noteStaleIndex()
{
    const std::optional<std::filesystem::path> index = structuralIndexOf(path(), m_header);
    if (!index)
        return;
    std::error_code ec;
    if (!std::filesystem::exists(staleMarkOf(*index), ec))
        return;
    std::string why;
    {
        std::ifstream mark(staleMarkOf(*index));
        std::getline(mark, why);
    }
    const std::string prefix = "This index no longer matches its table and needs REINDEX: ";
    if (why.starts_with(prefix))
        why.erase(0, prefix.size());
    m_problems.push_back({ErrorKind::Corrupted, quotedName(*index) +
                                                    " does not match the records and needs REINDEX before it is used" +
                                                    (why.empty() ? std::string() : " (" + why + ")")});
}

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
        keys->maxInPlace = maxInPlaceChanges();
        for (const TagKeys& tag : keys->tags) {
            if (tag.tagDef().unique)
                keys->inPlace = false;
        }
        m_indexKeys = std::move(keys);
        m_indexPath = *index;
        m_indexStatus = IndexStatus::Kept;
    } catch (const DbfError& error) {
        if (!m_allowStaleIndex && !(m_confirmStaleIndex && m_confirmStaleIndex(error.what())))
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

void Table::noteKeyChange(uint32_t recNo, const uint8_t* before, const uint8_t* after)
{
    if (m_indexStatus != IndexStatus::Kept || !m_indexKeys) {
        if (!m_indexDirty)
            m_indexDirty = !before || keysDiffer(before, after);
        return;
    }
    IndexKeys& keys = *m_indexKeys;
    if (keys.rebuild)
        return;
    if (!before) {
        if (keys.firstAppended == 0 || recNo < keys.firstAppended)
            keys.firstAppended = recNo;
        m_indexDirty = true;
    } else if (keys.firstAppended != 0 && recNo >= keys.firstAppended) {
        return; // appended since: its keys are taken as they are at the commit
    } else if (!keys.changed.contains(recNo)) {
        if (!keysDiffer(before, after))
            return;
        keys.changed.emplace(recNo, std::string(reinterpret_cast<const char*>(before), m_header.recordLength));
        m_indexDirty = true;
    }
    const size_t appended = keys.firstAppended == 0 ? 0 : size_t{m_recordCount} + 1 - keys.firstAppended;
    if (!keys.inPlace || keys.changed.size() + appended > keys.maxInPlace) {
        keys.rebuild = true;
        keys.changed.clear();
    }
}

void Table::forgetKeyChanges()
{
    m_indexDirty = false;
    if (m_indexKeys) {
        m_indexKeys->changed.clear();
        m_indexKeys->firstAppended = 0;
        m_indexKeys->rebuild = false;
    }
}

bool Table::updateIndexInPlace()
{
    IndexKeys& keys = *m_indexKeys;
    if (keys.rebuild || !keys.inPlace || !m_journal)
        return false;
    const uint32_t firstAppended = keys.firstAppended == 0 ? m_recordCount + 1 : keys.firstAppended;
    try {
        const std::unique_ptr<CdxFile> cdx = CdxFile::open(m_indexPath);
        CdxTreeEditor editor(m_indexPath);
        std::string oldKey, newKey;
        for (const TagKeys& tag : keys.tags) {
            const auto stored = std::find_if(cdx->tags().begin(), cdx->tags().end(),
                                             [&tag](const CdxTag& found) { return found.name == tag.name(); });
            if (stored == cdx->tags().end())
                return false;
            const CdxTreeEditor::Tree tree = editor.tree(stored->headerOffset, tag.padByte());
            if (tree.keyLength != tag.keyLength())
                return false;
            // Every old entry goes before any new one comes, so two records may swap keys.
            std::vector<std::pair<uint32_t, std::string>> inserts;
            for (const auto& [recNo, old] : keys.changed) {
                const std::span<const uint8_t> before(reinterpret_cast<const uint8_t*>(old.data()), old.size());
                const std::span<const uint8_t> now = rawRecord(recNo);
                const bool wasIn = tag.includes(before);
                const bool isIn = tag.includes(now);
                if (wasIn)
                    tag.key(before, oldKey);
                if (isIn)
                    tag.key(now, newKey);
                if (wasIn && isIn && oldKey == newKey)
                    continue;
                if (wasIn && !editor.erase(tree, oldKey, recNo))
                    return false; // the index did not hold what the record had: rebuild it
                if (isIn)
                    inserts.emplace_back(recNo, newKey);
            }
            for (uint32_t recNo = firstAppended; recNo <= m_recordCount; ++recNo) {
                const std::span<const uint8_t> now = rawRecord(recNo);
                if (!tag.includes(now))
                    continue;
                tag.key(now, newKey);
                inserts.emplace_back(recNo, newKey);
            }
            for (const auto& [recNo, key] : inserts) {
                if (tag.tagDef().candidate) {
                    if (const std::optional<uint32_t> other = editor.find(tree, key))
                        throw DbfError(ErrorKind::BadValue, m_indexPath,
                                       tag.describe() + ": records " + std::to_string(std::min(*other, recNo)) +
                                           " and " + std::to_string(std::max(*other, recNo)) +
                                           " have the same key, and a candidate tag holds each key once");
                }
                editor.insert(tree, key, recNo);
            }
        }
        keys.pages = editor.commit(path());
    } catch (const DbfError& error) {
        if (error.kind() == ErrorKind::Corrupted)
            return false; // a rebuild gets it right, or says what is wrong
        throw;
    }
    return true;
}

void Table::syncIndex()
{
    if (!m_indexDirty)
        return;
    if (m_indexStatus == IndexStatus::Kept) {
        if (!updateIndexInPlace())
            rebuildIndex(*this, m_indexPath, m_indexPath);
    } else if (m_indexStatus == IndexStatus::CannotKeep) {
        markStale(m_indexPath, m_problems.empty() ? std::string("a tag cannot be kept") : m_problems.back().message);
    }
    forgetKeyChanges();
}

} // namespace dorvak::dbf
