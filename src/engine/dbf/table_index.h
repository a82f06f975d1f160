#pragma once
// table_index.h: the compiled tags a table keeps to tell whether a write changes
// a key of its structural index (table_index.cpp).

#include "engine/dbf/cdx_tag.h"
#include "engine/dbf/table.h"

#include <string>
#include <vector>

namespace dorvak::dbf {

struct Table::IndexKeys {
    std::vector<TagKeys> tags;
    mutable std::string before;
    mutable std::string after;
};

/// Makes the write of one record outside changes its own changes when the table
/// has a structural index: commit() rebuilds the index, and without it (the write
/// or the rebuild failed) the record is put back.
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
