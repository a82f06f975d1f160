#pragma once
// cdx_page_journal.h: the old bytes of the index pages a change set overwrites.
//
// An index updated in place (cdx_tree.h) is part of its table's change set: before
// any page of the .cdx is written, the bytes it had, and the length of the file,
// go to a journal beside the table (orders.dbf-index-journal), synced. The journal
// lives exactly as long as the table's own rollback journal: it is deleted right
// after that one on commit, and a journal the next open finds hot puts the index
// back together with the records. A left-over index journal with no table journal
// beside it belongs to a commit that was done; the next change set deletes it
// before it starts its own journal.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dorvak::dbf {

class CdxPageJournal {
public:
    static std::filesystem::path pathFor(const std::filesystem::path& table);

    /// Starts the journal of `table` for the index `index`, whose length is
    /// `indexSize` before the change. Throws DbfError(Io).
    CdxPageJournal(const std::filesystem::path& table, const std::filesystem::path& index, uint64_t indexSize);
    ~CdxPageJournal();
    CdxPageJournal(const CdxPageJournal&) = delete;
    CdxPageJournal& operator=(const CdxPageJournal&) = delete;

    /// Keeps the old bytes (512) of the page at `offset`.
    void save(uint32_t offset, const uint8_t* page);
    /// Writes everything kept so far and makes it durable: only then may the pages change.
    void sync();
    /// Puts the saved pages back into the index, cuts it to its old length and
    /// deletes the journal.
    void restore();
    /// Deletes the journal: the change is final.
    void remove();

private:
    std::filesystem::path m_path;
    std::filesystem::path m_index;
    uint64_t m_indexSize = 0;
    int m_fd = -1;
    std::string m_pending; // entries not yet written
    std::vector<std::pair<uint32_t, std::string>> m_saved;
};

/// Puts the index back with the index journal beside `table`, if there is a whole
/// one; deletes the journal. Called under the table's lock while its hot rollback
/// journal is applied.
void rollBackIndexPages(const std::filesystem::path& table);
/// Deletes an index journal of ours beside `table` (a commit's left-over).
void discardIndexJournal(const std::filesystem::path& table);

} // namespace dorvak::dbf
