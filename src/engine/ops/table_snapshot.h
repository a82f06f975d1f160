#pragma once
// table_snapshot.h: a table's files copied aside, so that several rewrites in a
// row can be taken back as one.
//
// Each rewrite on its own leaves the old table or the new one; a statement made of
// several (ALTER TABLE with an ADD and a DROP) takes a snapshot first and restores
// it when a later step fails, so the statement as a whole leaves the table as it
// was. The copies sit beside the table under "~undo" names of their own
// (orders~undo4kq0zt.dbf) and go when the snapshot does.

#include <filesystem>
#include <optional>

namespace dorvak::ops {

class TableSnapshot {
public:
    /// Copies the table and its memo file (.fpt or .dbt) aside; throws DbfError(Io).
    explicit TableSnapshot(const std::filesystem::path& table);
    /// Removes the copies unless restore() put them back.
    ~TableSnapshot();
    TableSnapshot(const TableSnapshot&) = delete;
    TableSnapshot& operator=(const TableSnapshot&) = delete;

    /// Puts the copies back in place of the table and whatever memo file it has now.
    void restore();

private:
    std::filesystem::path m_table;
    std::filesystem::path m_tableCopy;
    std::optional<std::filesystem::path> m_memo; // the memo file as it was named
    std::filesystem::path m_memoCopy;
    bool m_restored = false;
};

} // namespace dorvak::ops
