// table_changes.cpp: changes that can be undone. Between beginChanges() and
// commitChanges() the first write to a record saves its old bytes in a journal
// (a temporary file) and memos are appended rather than overwritten;
// rollbackChanges() writes the old records back, cuts off appended records and
// memo blocks, and restores the header.

#include "engine/dbf/table.h"

#include "engine/dbf/table_journal.h"

#include <cerrno>

namespace dorvak::dbf {

void Table::beginChanges()
{
    checkWritable();
    if (m_journal)
        throw DbfError(ErrorKind::BadArgument, path(), quotedName(path()) + ": changes are already being recorded");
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
    journal->log = std::tmpfile();
    if (!journal->log)
        throwIoError(path(), "create a journal for", errno);
    if (m_memo) {
        journal->memo = m_memo->mark();
        m_memo->setAppendOnly(true);
    }
    m_journal = std::move(journal);
}

void Table::journalRecord(uint32_t recNo)
{
    Journal& journal = *m_journal;
    if (recNo > journal.recordCount || journal.saved[recNo])
        return; // appended during the changes, or saved already
    const uint8_t* record = recordPtr(recNo);
    if (std::fwrite(&recNo, sizeof recNo, 1, journal.log) != 1 ||
        std::fwrite(record, 1, m_header.recordLength, journal.log) != m_header.recordLength)
        throwIoError(path(), "write the journal of", errno);
    journal.saved[recNo] = true;
}

void Table::commitChanges()
{
    syncIndex(); // a failure leaves the journal, so the caller can still roll back
    if (m_memo)
        m_memo->setAppendOnly(false);
    m_journal.reset();
}

void Table::rollbackChanges()
{
    if (!m_journal)
        return;
    std::unique_ptr<Journal> journal = std::move(m_journal);
    if (m_memo)
        m_memo->setAppendOnly(false);
    std::string record(m_header.recordLength, '\0');
    uint32_t recNo = 0;
    std::rewind(journal->log);
    while (std::fread(&recNo, sizeof recNo, 1, journal->log) == 1) {
        if (std::fread(record.data(), 1, record.size(), journal->log) != record.size())
            throwIoError(path(), "read the journal of", errno);
        m_file.write(m_header.headerLength + uint64_t{recNo - 1} * m_header.recordLength, record.data(), record.size());
    }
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
}

} // namespace dorvak::dbf
