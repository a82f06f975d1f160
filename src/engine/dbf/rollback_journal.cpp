// rollback_journal.cpp: writing the journal of a change set, and rolling a table
// back with one a dead process left behind.
//
// Layout, little-endian: the start (magic, version, header length, record
// length, file size, device and inode of the table, last byte, memo size, memo
// head, header bytes, memo path, then a checksum of all of it), then one entry
// per saved record: record number, the record's bytes, a checksum of both. An
// entry cut short or whose checksum fails ends the list: its record was not
// overwritten yet, since the entry is written before the record.

#include "engine/dbf/rollback_journal.h"

#include "engine/dbf/byte_order.h"
#include "engine/dbf/cdx_page_journal.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/journal_io.h"
#include "engine/dbf/mapped_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dorvak::dbf {

namespace {

constexpr char Magic[16] = {'D', 'o', 'r', 'v', 'a', 'k', ' ', 'j', 'o', 'u', 'r', 'n', 'a', 'l', '\n', '\x1A'};
constexpr uint32_t Version = 1;
// Fixed part of the start: magic, version, header length, record length,
// memo path length, file size, device, inode, memo size, memo head, last byte.
constexpr size_t FixedStart = 16 + 4 * 4 + 8 * 4 + 8 + 1;
// What may be lost with the machine (not with the process) is bounded by these.
constexpr uint64_t SyncEveryBytes = 64u << 20;
constexpr int64_t SyncEveryMilliseconds = 1000;

using journal::checksum;
using journal::syncFolderOf;

std::string readJournal(const std::filesystem::path& path)
{
    std::optional<std::string> bytes = journal::readWhole(path);
    if (!bytes)
        throwIoError(path, "open", errno);
    return std::move(*bytes);
}

int64_t nowMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void writeAll(int fd, const std::filesystem::path& path, const void* data, size_t length)
{
    const char* p = static_cast<const char*>(data);
    while (length > 0) {
        const ssize_t n = ::write(fd, p, length);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwIoError(path, "write", errno);
        }
        p += n;
        length -= static_cast<size_t>(n);
    }
}

struct FileId {
    uint64_t device = 0;
    uint64_t inode = 0;
};

FileId idOf(int fd)
{
    struct stat st{};
    if (::fstat(fd, &st) != 0)
        return {};
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

/// A journal as read back: its start, and where its entries begin.
struct ParsedStart {
    RollbackJournal::Start start;
    FileId table;
    size_t entriesAt = 0;
};

std::optional<ParsedStart> parseStart(const std::string& bytes)
{
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    if (bytes.size() < FixedStart + 4 || std::memcmp(p, Magic, sizeof Magic) != 0 || readLe32(p + 16) != Version)
        return std::nullopt;
    ParsedStart parsed;
    const uint32_t headerLength = readLe32(p + 20);
    parsed.start.recordLength = readLe32(p + 24);
    const uint32_t memoPathLength = readLe32(p + 28);
    parsed.start.fileSize = readLe64(p + 32);
    parsed.table.device = readLe64(p + 40);
    parsed.table.inode = readLe64(p + 48);
    parsed.start.memoSize = readLe64(p + 56);
    parsed.start.memoHead.assign(bytes, 64, 8);
    parsed.start.lastByte = p[72];
    const size_t end = FixedStart + size_t{headerLength} + memoPathLength;
    if (bytes.size() < end + 4 || readLe32(p + end) != checksum(p, end) || parsed.start.recordLength == 0)
        return std::nullopt;
    parsed.start.header.assign(bytes, FixedStart, headerLength);
    parsed.start.memo = std::filesystem::path(bytes.substr(FixedStart + headerLength, memoPathLength));
    parsed.entriesAt = end + 4;
    return parsed;
}

/// Calls `visit` with each whole entry from `at` on, until one is cut short or damaged.
void walkEntries(std::string_view bytes, size_t at, uint32_t recordLength,
                 const std::function<void(uint32_t, std::span<const uint8_t>)>& visit)
{
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t entryLength = 4 + size_t{recordLength} + 4;
    for (; at + entryLength <= bytes.size(); at += entryLength) {
        if (readLe32(p + at + 4 + recordLength) != checksum(p + at, 4 + size_t{recordLength}))
            return;
        visit(readLe32(p + at), {p + at + 4, recordLength});
    }
}

} // namespace

std::filesystem::path RollbackJournal::pathFor(const std::filesystem::path& table)
{
    std::filesystem::path journal = table;
    journal += "-journal";
    return journal;
}

RollbackJournal::RollbackJournal(const MappedFile& file, const Start& start)
    : m_path(pathFor(file.path())), m_recordLength(start.recordLength)
{
    // O_EXCL: a file of this name that is not ours is never written over.
    m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        const int err = errno;
        if (err == EEXIST)
            throw DbfError(ErrorKind::Io, file.path(),
                           quotedName(file.path()) + " cannot be changed: " + quotedName(m_path) +
                               " exists beside it and is not a journal this program can use; move it away first");
        throwIoError(m_path, "create", err);
    }
    try {
        const std::string memoPath = start.memo.string();
        std::string bytes(FixedStart, '\0');
        auto* p = reinterpret_cast<uint8_t*>(bytes.data());
        std::memcpy(p, Magic, sizeof Magic);
        writeLe32(p + 16, Version);
        writeLe32(p + 20, static_cast<uint32_t>(start.header.size()));
        writeLe32(p + 24, start.recordLength);
        writeLe32(p + 28, static_cast<uint32_t>(memoPath.size()));
        writeLe64(p + 32, start.fileSize);
        const FileId id = idOf(file.fd());
        writeLe64(p + 40, id.device);
        writeLe64(p + 48, id.inode);
        writeLe64(p + 56, start.memoSize);
        std::memcpy(p + 64, start.memoHead.data(), std::min<size_t>(8, start.memoHead.size()));
        p[72] = start.lastByte;
        bytes += start.header;
        bytes += memoPath;
        uint8_t check[4];
        writeLe32(check, checksum(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        bytes.append(reinterpret_cast<const char*>(check), 4);
        writeAll(m_fd, m_path, bytes.data(), bytes.size());
        m_startBytes = bytes.size();
        m_used = m_synced = m_startBytes;
        if (::fdatasync(m_fd) != 0)
            throwIoError(m_path, "sync", errno);
        syncFolderOf(m_path);
        m_lastSync = nowMilliseconds();
    } catch (...) {
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_path.c_str());
        throw;
    }
}

RollbackJournal::~RollbackJournal()
{
    if (m_map)
        ::munmap(m_map, m_capacity);
    if (m_fd >= 0)
        ::close(m_fd);
}

void RollbackJournal::reserve(uint64_t bytes)
{
    if (m_used + bytes <= m_capacity)
        return;
    const uint64_t capacity = std::max<uint64_t>({m_used + bytes, m_capacity * 2, m_startBytes + (4u << 20)});
    if (const int err = ::posix_fallocate(m_fd, 0, static_cast<off_t>(capacity)); err != 0)
        throwIoError(m_path, "write", err);
    void* map = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_SHARED, m_fd, 0);
    if (map == MAP_FAILED)
        throwIoError(m_path, "map", errno);
    if (m_map)
        ::munmap(m_map, m_capacity);
    m_map = static_cast<uint8_t*>(map);
    m_capacity = capacity;
}

void RollbackJournal::save(uint32_t recNo, std::span<const uint8_t> record)
{
    const size_t length = 4 + record.size() + 4;
    reserve(length);
    uint8_t* p = m_map + m_used;
    writeLe32(p, recNo);
    std::memcpy(p + 4, record.data(), record.size());
    writeLe32(p + 4 + record.size(), checksum(p, 4 + record.size()));
    m_used += length;
    if (m_used - m_synced >= SyncEveryBytes || nowMilliseconds() - m_lastSync >= SyncEveryMilliseconds)
        sync();
}

void RollbackJournal::forEachSaved(const std::function<void(uint32_t, std::span<const uint8_t>)>& restore) const
{
    if (!m_map)
        return;
    walkEntries({reinterpret_cast<const char*>(m_map), m_used}, m_startBytes, m_recordLength, restore);
}

void RollbackJournal::sync()
{
    if (m_map && m_used > m_synced && ::msync(m_map, m_used, MS_SYNC) != 0)
        throwIoError(m_path, "sync", errno);
    // What is on disk leaves this process's memory (a rollback reads it back).
    const uint64_t page = static_cast<uint64_t>(::sysconf(_SC_PAGESIZE));
    if (m_map && m_used / page > m_synced / page)
        ::madvise(m_map + m_synced / page * page, (m_used / page - m_synced / page) * page, MADV_DONTNEED);
    m_synced = m_used;
    m_lastSync = nowMilliseconds();
}

void RollbackJournal::remove()
{
    if (m_map) {
        ::munmap(m_map, m_capacity);
        m_map = nullptr;
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    ::unlink(m_path.c_str());
    syncFolderOf(m_path);
}

std::string rollBackInterruptedChanges(const std::filesystem::path& table)
{
    const std::filesystem::path journalPath = RollbackJournal::pathFor(table);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(journalPath, ec))
        return {};
    const std::string bytes = readJournal(journalPath);
    if (bytes.size() < sizeof Magic || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0)
        return {}; // not ours: left alone (a change set refuses to start beside it)

    std::unique_ptr<MappedFile> file;
    try {
        file = std::make_unique<MappedFile>(table, MappedFile::Mode::ReadWrite);
    } catch (const DbfError& error) {
        throw DbfError(ErrorKind::Io, table,
                       quotedName(table) + " was left half-changed by a program that stopped; " +
                           quotedName(journalPath) + " can put it back, but the table cannot be opened for writing (" +
                           error.what() + ")");
    }
    if (!file->lockExclusive(std::chrono::milliseconds(0)))
        return {}; // a writer is at work: its journal is live
    // Taken under the lock: the writer may have finished and deleted it meanwhile.
    if (!std::filesystem::is_regular_file(journalPath, ec))
        return {};
    const std::string current = readJournal(journalPath);
    const std::optional<ParsedStart> parsed = parseStart(current);
    const FileId id = idOf(file->fd());
    if (!parsed || parsed->table.device != id.device || parsed->table.inode != id.inode) {
        // A start that never became durable: the table was not touched. A journal
        // of a file that has since been replaced belongs to nothing.
        ::unlink(journalPath.c_str());
        return {};
    }
    // Index pages changed in place with these records go back with them.
    rollBackIndexPages(table);
    const RollbackJournal::Start& start = parsed->start;
    const uint64_t headerLength = start.header.size();
    walkEntries(current, parsed->entriesAt, start.recordLength, [&](uint32_t recNo, std::span<const uint8_t> record) {
        file->write(headerLength + uint64_t{recNo - 1} * start.recordLength, record.data(), record.size());
    });
    file->write(0, start.header.data(), start.header.size());
    if (file->refreshSize() > start.fileSize) {
        file->truncate(start.fileSize);
        if (start.fileSize > 0)
            file->write(start.fileSize - 1, &start.lastByte, 1);
    }
    file->sync();
    if (!start.memo.empty() && std::filesystem::exists(start.memo, ec)) {
        MappedFile memo(start.memo, MappedFile::Mode::ReadWrite);
        memo.write(0, start.memoHead.data(), start.memoHead.size());
        if (memo.refreshSize() > start.memoSize)
            memo.truncate(start.memoSize);
        memo.sync();
    }
    ::unlink(journalPath.c_str());
    syncFolderOf(journalPath);
    return quotedName(table) + ": a change that was interrupted has been undone (from " + quotedName(journalPath) +
           ")";
}

} // namespace dorvak::dbf
