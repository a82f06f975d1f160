#pragma once
// rollback_journal.h: the file beside a table that makes its in-place changes
// all or nothing, even when the process dies half-way.
//
// A change set (Table::beginChanges) first writes the journal's start: the
// table's header, its size and last byte, the memo file's head and size, and
// which file all this belongs to; the start is synced before the table is
// touched. Before a record is overwritten for the first time its old bytes are
// copied into the journal (through a shared map of the file, so a killed process
// leaves them there), and the journal is synced every 64 MB or every second,
// well before the kernel writes the table's own changed pages back. A commit syncs the table and deletes the journal. A journal left
// behind by a process that died is "hot": the next open of the table rolls the
// table back with it and deletes it. A live writer holds the table's lock, so
// its journal is never taken for a hot one.
//
// The journal is named after the table: orders.dbf-journal.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace dorvak::dbf {

class MappedFile;

class RollbackJournal {
public:
    /// What the table was when the changes began.
    struct Start {
        std::string header;          // the header bytes
        uint32_t recordLength = 0;
        uint64_t fileSize = 0;
        uint8_t lastByte = 0;        // the end marker, which an append overwrites
        std::filesystem::path memo;  // the memo file; empty when there is none
        std::string memoHead;        // its first 8 bytes (the next free block)
        uint64_t memoSize = 0;
    };

    static std::filesystem::path pathFor(const std::filesystem::path& table);

    /// Creates the journal of `table` (open as `file`) and makes its start
    /// durable. Refuses, with DbfError(Io), when a file of its name exists.
    RollbackJournal(const MappedFile& file, const Start& start);
    ~RollbackJournal();
    RollbackJournal(const RollbackJournal&) = delete;
    RollbackJournal& operator=(const RollbackJournal&) = delete;

    /// Saves the old bytes of record `recNo` before it is overwritten.
    void save(uint32_t recNo, std::span<const uint8_t> record);
    /// Calls `restore` with every saved record, in the order saved.
    void forEachSaved(const std::function<void(uint32_t recNo, std::span<const uint8_t> record)>& restore) const;
    /// Makes everything saved so far durable.
    void sync();
    /// Deletes the journal: the changes are final or have been undone.
    void remove();

private:
    /// Makes room for `bytes` more: the file grows in steps whose blocks are
    /// allocated at once, so a full disk is an error here and never a fault when
    /// the map is written.
    void reserve(uint64_t bytes);

    std::filesystem::path m_path;
    int m_fd = -1;
    uint32_t m_recordLength = 0;
    uint64_t m_startBytes = 0;
    // The saved records are written through a shared map of the file: no call per
    // record, and what is copied there is the kernel's, so it outlives a killed process.
    uint8_t* m_map = nullptr;
    uint64_t m_capacity = 0;
    uint64_t m_used = 0;
    uint64_t m_synced = 0;
    int64_t m_lastSync = 0; // steady clock, milliseconds
};

/// Rolls `table` back with a hot journal beside it. Returns a note to show when
/// it did; an empty text when there was nothing to roll back (no journal, one a
/// live writer holds, or one whose start never became durable, which is deleted,
/// since the table was not touched). Throws DbfError when a hot journal cannot be
/// applied (the table cannot be opened for writing): the table stays as the
/// interrupted change left it, and the journal with it.
std::string rollBackInterruptedChanges(const std::filesystem::path& table);

} // namespace dorvak::dbf
