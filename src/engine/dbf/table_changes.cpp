// table_changes.cpp: changes that can be undone, and that another process never
// sees half made. beginChanges() takes the table's lock and starts the rollback
// journal beside the table; the first write to a record saves its old bytes
// there, and memos are appended rather than overwritten. commitChanges() syncs
// the table and deletes the journal; rollbackChanges() writes the old records
// back, cuts off appended records and memo blocks, and restores the header. A
// process that dies in between leaves the journal for the next open to roll back
// (rollback_journal.h).
//
// commitChangesKept() keeps what the journal saved (in memory, so a long undo
// history holds no files), and undoChanges() puts it back later, itself as a
// change set of its own: that is how edits made in a window are undone.

#include "engine/dbf/table.h"

#include "engine/dbf/table_index.h"
#include "engine/dbf/table_journal.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace dorvak::dbf {

namespace {

/// How long a writer waits for another to finish with the table.
std::chrono::milliseconds lockWait()
{
    if (const char* text = std::getenv("DORVAK_LOCK_WAIT_MS"))
        return std::chrono::milliseconds(std::strtol(text, nullptr, 10));
    return std::chrono::seconds(15);
}

constexpr uintmax_t MaxKeptIndexBytes = 16u << 20;

std::string readIndexFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (!in && !in.eof())
        throw DbfError(ErrorKind::Io, path, "cannot read " + quotedName(path));
    return bytes;
}

/// Replaces an index file by writing a new one beside it and renaming it into place.
void writeIndexFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::path temporary = path;
    temporary += ".undo-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            throw DbfError(ErrorKind::Io, path, "cannot write " + quotedName(temporary));
        }
    }
    std::filesystem::rename(temporary, path);
}

} // namespace

void Table::lockForWriting()
{
    if (m_locked)
        return;
    if (!m_file.lockExclusive(lockWait()))
        throw DbfError(ErrorKind::Io, path(),
                       quotedName(path()) + " is being changed by another program; try again when it has finished");
    if (!m_file.stillAtPath()) {
        m_file.unlock();
        throw DbfError(ErrorKind::Io, path(),
                       quotedName(path()) +
                           " was replaced by another program (a pack or a structure change) while this change "
                           "waited for it; nothing was written, run the change again");
    }
    m_locked = true;
    refresh();
}

void Table::unlockAfterWriting()
{
    if (!m_locked || m_keepLock)
        return;
    m_file.unlock();
    m_locked = false;
}

void Table::beginChanges()
{
    checkWritable();
    if (m_journal)
        throw DbfError(ErrorKind::BadArgument, path(), quotedName(path()) + ": changes are already being recorded");
    lockForWriting();
    try {
        syncIndex(); // writes made before are kept, whatever becomes of these
        refresh();
        auto journal = std::make_unique<Journal>();
        journal->header.resize(m_header.headerLength);
        if (m_file.read(0, journal->header.data(), journal->header.size()) != journal->header.size())
            throw DbfError(ErrorKind::Corrupted, path(), quotedName(path()) + ": the header cannot be read");
        journal->recordCount = m_recordCount;
        journal->fileSize = m_file.size();
        if (journal->fileSize > 0)
            m_file.read(journal->fileSize - 1, &journal->lastByte, 1);
        journal->saved.assign(m_recordCount + size_t{1}, false);
        journal->headerDirty = m_headerDirty;

        RollbackJournal::Start start;
        start.header = journal->header;
        start.recordLength = m_header.recordLength;
        start.fileSize = journal->fileSize;
        start.lastByte = journal->lastByte;
        if (m_memo) {
            journal->memo = m_memo->mark();
            start.memo = std::filesystem::absolute(m_memo->path());
            start.memoHead = m_memo->headBytes();
            start.memoSize = journal->memo->size;
        }
        // An index journal with no table journal beside it is a commit's left-over.
        discardIndexJournal(path());
        journal->file = std::make_unique<RollbackJournal>(m_file, start);
        if (m_memo)
            m_memo->setAppendOnly(true);
        m_journal = std::move(journal);
    } catch (...) {
        unlockAfterWriting();
        throw;
    }
}

void Table::journalRecord(uint32_t recNo)
{
    Journal& journal = *m_journal;
    if (recNo > journal.recordCount || journal.saved[recNo])
        return; // appended during the changes, or saved already
    journal.file->save(recNo, {recordPtr(recNo), m_header.recordLength});
    journal.saved[recNo] = true;
}

void Table::commitChanges()
{
    syncIndex(); // a failure leaves the journal, so the caller can still roll back
    dropJournalFile();
    m_journal.reset();
    unlockAfterWriting();
}

void Table::dropJournalFile()
{
    if (m_memo) {
        m_memo->setAppendOnly(false);
        m_memo->sync();
    }
    // The new records must be on disk before the journal that can undo them goes.
    m_file.sync();
    m_journal->file->remove();
    if (m_indexKeys && m_indexKeys->pages) {
        m_indexKeys->pages->remove();
        m_indexKeys->pages.reset();
    }
}

void Table::rollbackChanges()
{
    if (!m_journal)
        return;
    std::unique_ptr<Journal> journal = std::move(m_journal);
    restore(*journal, false);
    cutBack(*journal);
    // Index pages a failed commit wrote go back before the journal that covers the records goes.
    if (m_indexKeys && m_indexKeys->pages) {
        m_indexKeys->pages->restore();
        m_indexKeys->pages.reset();
    }
    forgetKeyChanges(); // the records are as the index has them
    refresh();
    m_file.sync();
    if (m_memo)
        m_memo->sync();
    journal->file->remove();
    unlockAfterWriting();
}

Table::KeptChanges::KeptChanges() = default;
Table::KeptChanges::KeptChanges(KeptChanges&&) noexcept = default;
Table::KeptChanges& Table::KeptChanges::operator=(KeptChanges&&) noexcept = default;
Table::KeptChanges::~KeptChanges() = default;

Table::KeptChanges Table::commitChangesKept()
{
    Journal& journal = *m_journal;
    std::string log;
    journal.file->forEachSaved([&log](uint32_t recNo, std::span<const uint8_t> record) {
        log.append(reinterpret_cast<const char*>(&recNo), sizeof recNo);
        log.append(reinterpret_cast<const char*>(record.data()), record.size());
    });
    // The index file as it is before the commit rebuilds it: its undo puts these
    // bytes back, since a rebuild need not lay the file out as it was. A big
    // index is rebuilt instead, to keep the history small.
    std::optional<std::string> index;
    if (m_indexDirty && m_indexStatus == IndexStatus::Kept) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(m_indexPath, ec);
        if (!ec && size <= MaxKeptIndexBytes)
            index = readIndexFile(m_indexPath);
    }
    // From here on as commitChanges(), but the journal's contents stay.
    syncIndex();
    dropJournalFile();
    KeptChanges kept;
    kept.m_journal = std::move(m_journal);
    kept.m_journal->file.reset();
    kept.m_journal->keptLog = std::move(log);
    kept.m_journal->index = std::move(index);
    unlockAfterWriting();
    return kept;
}

void Table::undoChanges(KeptChanges changes)
{
    checkWritable();
    if (!changes.m_journal)
        return;
    if (m_journal)
        throw DbfError(ErrorKind::BadArgument, path(), quotedName(path()) + ": changes are being recorded");
    Journal& journal = *changes.m_journal;
    // The undo is a change set of its own: a crash half-way through it leaves the
    // table as it was before the undo. The records appended by the changes, and
    // their memo blocks, are cut off once the rest is on disk; a crash before the
    // cut leaves only bytes after the last record the header counts.
    beginChanges();
    try {
        // The index was brought up to date when the changes were committed: it is
        // rebuilt only when the records put back have other keys, or records go.
        if (journal.recordCount < m_recordCount) {
            if (m_indexStatus == IndexStatus::Unchecked)
                checkIndex();
            m_indexDirty = m_indexStatus != IndexStatus::None;
            if (m_indexKeys)
                m_indexKeys->rebuild = true; // records go: their keys are no longer at hand
        }
        restore(journal, true);
        dropJournalFile();
        m_journal.reset();
        cutBack(journal);
    } catch (...) {
        if (m_journal)
            rollbackChanges();
        unlockAfterWriting();
        throw;
    }
    unlockAfterWriting();
    m_headerDirty = journal.headerDirty;
    refresh();
    if (journal.index) {
        writeIndexFile(m_indexPath, *journal.index);
        forgetKeyChanges();
    }
    syncIndex();
}

void Table::restore(Journal& journal, bool noteKeys)
{
    if (m_memo)
        m_memo->setAppendOnly(false);
    const size_t recordLength = m_header.recordLength;
    const auto putBack = [&](uint32_t recNo, const uint8_t* bytes) {
        if (m_journal && recNo <= m_recordCount)
            journalRecord(recNo);
        if (noteKeys && recNo <= m_recordCount)
            noteIndexedWrite(recNo, recordPtr(recNo), bytes);
        m_file.write(m_header.headerLength + uint64_t{recNo - 1} * recordLength, bytes, recordLength);
    };
    if (journal.file) {
        journal.file->forEachSaved(
            [&](uint32_t recNo, std::span<const uint8_t> record) { putBack(recNo, record.data()); });
    } else {
        const std::string& log = journal.keptLog;
        for (size_t pos = 0; pos + sizeof(uint32_t) + recordLength <= log.size();
             pos += sizeof(uint32_t) + recordLength) {
            uint32_t recNo = 0;
            std::memcpy(&recNo, log.data() + pos, sizeof recNo);
            putBack(recNo, reinterpret_cast<const uint8_t*>(log.data() + pos + sizeof recNo));
        }
    }
    m_file.write(0, journal.header.data(), journal.header.size());
}

void Table::cutBack(const Journal& journal)
{
    if (m_file.refreshSize() > journal.fileSize) {
        m_file.truncate(journal.fileSize);
        if (journal.fileSize > 0)
            m_file.write(journal.fileSize - 1, &journal.lastByte, 1);
    }
    if (m_memo && journal.memo)
        m_memo->rollbackTo(*journal.memo);
}

} // namespace dorvak::dbf
