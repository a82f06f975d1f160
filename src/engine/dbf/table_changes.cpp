// table_changes.cpp: changes that can be undone, and that another process never
// sees half made. beginChanges() takes the table's lock and starts the rollback
// journal beside the table; the first write to a record saves its old bytes
// there, and memos are appended rather than overwritten. commitChanges() syncs
// the table and deletes the journal; rollbackChanges() writes the old records
// back, cuts off appended records and memo blocks, and restores the header. A
// process that dies in between leaves the journal for the next open to roll back
// (rollback_journal.h).

#include "engine/dbf/table.h"

#include "engine/dbf/table_journal.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace dorvak::dbf {

namespace {

/// How long a writer waits for another to finish with the table.
std::chrono::milliseconds lockWait()
{
    if (const char* text = std::getenv("DORVAK_LOCK_WAIT_MS"))
        return std::chrono::milliseconds(std::strtol(text, nullptr, 10));
    return std::chrono::seconds(15);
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
    if (m_memo) {
        m_memo->setAppendOnly(false);
        m_memo->sync();
    }
    // The new records must be on disk before the journal that can undo them goes.
    m_file.sync();
    m_journal->file->remove();
    m_journal.reset();
    unlockAfterWriting();
}

void Table::rollbackChanges()
{
    if (!m_journal)
        return;
    std::unique_ptr<Journal> journal = std::move(m_journal);
    if (m_memo)
        m_memo->setAppendOnly(false);
    journal->file->forEachSaved([this](uint32_t recNo, std::span<const uint8_t> record) {
        m_file.write(m_header.headerLength + uint64_t{recNo - 1} * m_header.recordLength, record.data(),
                     record.size());
    });
    m_file.write(0, journal->header.data(), journal->header.size());
    if (m_file.refreshSize() > journal->fileSize) {
        m_file.truncate(journal->fileSize);
        if (journal->fileSize > 0)
            m_file.write(journal->fileSize - 1, &journal->lastByte, 1);
    }
    if (m_memo && journal->memo)
        m_memo->rollbackTo(*journal->memo);
    m_indexDirty = false; // the records are as the index has them
    refresh();
    m_file.sync();
    if (m_memo)
        m_memo->sync();
    journal->file->remove();
    unlockAfterWriting();
}

} // namespace dorvak::dbf
