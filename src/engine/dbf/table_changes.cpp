// table_changes.cpp: changes that can be undone. Between beginChanges() and
// commitChanges() the first write to a record saves its old bytes in a journal
// (a temporary file) and memos are appended rather than overwritten;
// rollbackChanges() writes the old records back, cuts off appended records and
// memo blocks, and restores the header. commitChangesKept() keeps the journal
// (its log read into memory, so a long undo history holds no open files), and
// undoChanges() rolls it back later, which is how edits made in a window are undone.

#include "engine/dbf/table.h"

#include "engine/dbf/table_journal.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <cstring>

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
    journal->headerDirty = m_headerDirty;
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
    restore(*journal, false);
    m_indexDirty = false; // the records are as the index has them
    refresh();
}

namespace {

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

Table::KeptChanges::KeptChanges() = default;
Table::KeptChanges::KeptChanges(KeptChanges&&) noexcept = default;
Table::KeptChanges& Table::KeptChanges::operator=(KeptChanges&&) noexcept = default;
Table::KeptChanges::~KeptChanges() = default;

Table::KeptChanges Table::commitChangesKept()
{
    Journal& journal = *m_journal;
    const long length = std::ftell(journal.log);
    std::string log(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    std::rewind(journal.log);
    if (!log.empty() && std::fread(log.data(), 1, log.size(), journal.log) != log.size())
        throwIoError(path(), "read the journal of", errno);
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
    syncIndex(); // a failure leaves the journal, so the caller can still roll back
    if (m_memo)
        m_memo->setAppendOnly(false);
    KeptChanges kept;
    kept.m_journal = std::move(m_journal);
    std::fclose(kept.m_journal->log);
    kept.m_journal->log = nullptr;
    kept.m_journal->keptLog = std::move(log);
    kept.m_journal->index = std::move(index);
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
    // The index was brought up to date when the changes were committed: it is
    // rebuilt only when the records put back have other keys, or records go.
    if (journal.recordCount < m_recordCount) {
        if (m_indexStatus == IndexStatus::Unchecked)
            checkIndex();
        m_indexDirty = m_indexStatus != IndexStatus::None;
    }
    restore(journal, true);
    m_headerDirty = journal.headerDirty;
    refresh();
    if (journal.index) {
        writeIndexFile(m_indexPath, *journal.index);
        m_indexDirty = false;
    }
    syncIndex();
}

void Table::restore(Journal& journal, bool noteKeys)
{
    if (m_memo)
        m_memo->setAppendOnly(false);
    const size_t recordLength = m_header.recordLength;
    const auto putBack = [&](uint32_t recNo, const char* bytes) {
        if (noteKeys)
            noteIndexedWrite(recordPtr(recNo), reinterpret_cast<const uint8_t*>(bytes));
        m_file.write(m_header.headerLength + uint64_t{recNo - 1} * recordLength, bytes, recordLength);
    };
    if (journal.log) {
        std::string record(recordLength, '\0');
        uint32_t recNo = 0;
        std::rewind(journal.log);
        while (std::fread(&recNo, sizeof recNo, 1, journal.log) == 1) {
            if (std::fread(record.data(), 1, record.size(), journal.log) != record.size())
                throwIoError(path(), "read the journal of", errno);
            putBack(recNo, record.data());
        }
    } else {
        const std::string& log = journal.keptLog;
        for (size_t pos = 0; pos + sizeof(uint32_t) + recordLength <= log.size();
             pos += sizeof(uint32_t) + recordLength) {
            uint32_t recNo = 0;
            std::memcpy(&recNo, log.data() + pos, sizeof recNo);
            putBack(recNo, log.data() + pos + sizeof recNo);
        }
    }
    m_file.write(0, journal.header.data(), journal.header.size());
    if (m_file.refreshSize() > journal.fileSize) {
        m_file.truncate(journal.fileSize);
        if (journal.fileSize > 0)
            m_file.write(journal.fileSize - 1, &journal.lastByte, 1);
    }
    if (m_memo && journal.memo)
        m_memo->rollbackTo(*journal.memo);
}

} // namespace dorvak::dbf
