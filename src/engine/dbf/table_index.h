#pragma once
// table_index.h: the compiled tags a table keeps to tell whether a write changes
// a key of its structural index, and the changes noted for the next commit point
// (table_index.cpp).

#include "engine/dbf/cdx_page_journal.h"
#include "engine/dbf/cdx_tag.h"
#include "engine/dbf/table.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dorvak::dbf {

struct Table::IndexKeys {
    std::vector<TagKeys> tags;
    mutable std::string before;
    mutable std::string after;
    /// False when a tag is kept by rebuilds only (unique tags: which record holds
    /// a key depends on records the change does not touch).
    bool inPlace = true;
    /// Records whose keys changed since the index was last brought up to date,
    /// with the bytes the index still has them by.
    std::map<uint32_t, std::string> changed;
    uint32_t firstAppended = 0; // 0: none appended since
    bool rebuild = false;       // too many changes: the index is rebuilt
    size_t maxInPlace = 0;      // changes kept in place at most, per commit
    /// The old bytes of the index pages the commit in progress wrote in place.
    std::unique_ptr<CdxPageJournal> pages;
};

/// Makes the write of one record outside changes its own changes when the table
/// has a structural index: commit() brings the index up to date, and without it
/// (the write or the index update failed) the record is put back.
class Table::OwnChanges {
public:
    explicit OwnChanges(Table& table)
        : m_table(table)
    {
        if (table.m_journal || !table.m_file.writable())
            return;
        if (table.m_indexStatus == IndexStatus::Unchecked)
            table.checkIndex();
        if (table.m_indexStatus == IndexStatus::None)
            return;
        table.beginChanges();
        m_began = true;
    }
    ~OwnChanges()
    {
        if (!m_began)
            return;
        try {
            m_table.rollbackChanges();
        } catch (...) {
            // The write's own error is the one to report.
        }
    }
    OwnChanges(const OwnChanges&) = delete;
    OwnChanges& operator=(const OwnChanges&) = delete;

    void commit()
    {
        if (!m_began)
            return;
        m_table.commitChanges();
        m_began = false;
    }

private:
    Table& m_table;
    bool m_began = false;
};

} // namespace dorvak::dbf
