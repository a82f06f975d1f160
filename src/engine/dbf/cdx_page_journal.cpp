// cdx_page_journal.cpp: writing and applying the journal of index pages.
//
// Layout, little-endian: magic, version, the index's length before the change,
// the length of its path, the path, a checksum of all of it; then one entry per
// page: offset, the page's 512 old bytes, a checksum of both. An entry cut short
// or whose checksum fails ends the list; since every entry is synced before the
// first page is written, a short list means the index was not touched yet.

#include "engine/dbf/cdx_page_journal.h"

#include "engine/dbf/byte_order.h"
#include "engine/dbf/cdx_node.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/journal_io.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvak::dbf {

namespace {

constexpr char Magic[16] = {'D', 'o', 'r', 'v', 'a', 'k', ' ', 'c', 'd', 'x', 'p', 'a', 'g', 'e', '\n', '\x1A'};
constexpr uint32_t Version = 1;
// 32 bytes precede the path: 16 of magic, a 4-byte version at 16, the 8-byte old index length at
// 20 and the 4-byte path length at 28; the path follows, then a 4-byte checksum of everything
// before it.
constexpr size_t FixedStart = 16 + 4 + 8 + 4;
// One journal entry: a 4-byte offset, one page of old bytes, then a 4-byte checksum of those two
// parts.
constexpr size_t EntryLength = 4 + cdx::PageSize + 4;

using journal::checksum;
using journal::syncFolderOf;

// A missing or unreadable file comes back as an empty string, which isOurs rejects, so callers
// need no separate existence check.
std::string readWhole(const std::filesystem::path& path) { return journal::readWhole(path).value_or(std::string()); }

// Writes the whole buffer even when pwrite writes only part of it; EINTR retries, and a write of
// zero bytes is reported as ENOSPC so the loop cannot spin.
void writeAll(int fd, const std::filesystem::path& path, const void* data, size_t length, uint64_t offset)
{
    const char* p = static_cast<const char*>(data);
    while (length > 0) {
        const ssize_t n = ::pwrite(fd, p, length, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throwIoError(path, "write", n < 0 ? errno : ENOSPC);
        p += n;
        offset += static_cast<uint64_t>(n);
        length -= static_cast<size_t>(n);
    }
}

// Only files that start with the full 16-byte magic are ever deleted or applied; anything shorter
// is never ours.
bool isOurs(const std::string& bytes)
{
    return bytes.size() >= sizeof Magic && std::memcmp(bytes.data(), Magic, sizeof Magic) == 0;
}

/// Writes the pages back and cuts the index to `size`.
void putBack(const std::filesystem::path& index, uint64_t size,
             const std::vector<std::pair<uint32_t, const uint8_t*>>& pages)
{
    // No O_CREAT: putting pages back needs the index to exist already.
    const int fd = ::open(index.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        throwIoError(index, "open", errno);
    try {
        // Pages go out in list order, so if an offset appears twice the later entry's bytes are
        // the ones left in the file.
        for (const auto& [offset, page] : pages)
            writeAll(fd, index, page, cdx::PageSize, offset);
        // The file is only ever cut, never grown: pages past the old length were added by the
        // change, so cutting drops them; if fstat fails the cut is skipped.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && static_cast<uint64_t>(st.st_size) > size && ::ftruncate(fd, static_cast<off_t>(size)) != 0)
            throwIoError(index, "write", errno);
        // The index is synced before putBack returns, so callers delete the journal only once the
        // old pages are durable.
        if (::fsync(fd) != 0)
            throwIoError(index, "sync", errno);
    } catch (...) {
        ::close(fd);
        // The descriptor is closed on every path, and the original error goes on to the caller.
        throw;
    }
    ::close(fd);
}

} // namespace

// The table's full path plus a suffix, e.g. "orders.dbf" gives "orders.dbf-index-journal"; the
// journal is found through the table, not through the index.
std::filesystem::path CdxPageJournal::pathFor(const std::filesystem::path& table)
{
    std::filesystem::path journal = table;
    journal += "-index-journal";
    return journal;
}

// The index path is made absolute because rollBackIndexPages opens the path stored in the journal,
// which may run from another working directory.
CdxPageJournal::CdxPageJournal(const std::filesystem::path& table, const std::filesystem::path& index,
                               uint64_t indexSize)
    : m_path(pathFor(table)), m_index(std::filesystem::absolute(index)), m_indexSize(indexSize)
{
    // O_EXCL keeps an existing file from being truncated or reused by accident.
    m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (m_fd < 0 && errno == EEXIST) {
        // A journal of ours left by a commit that was done is of no use; a file of
        // another program's is never written over.
        if (isOurs(readWhole(m_path)))
            ::unlink(m_path.c_str());
        // If the existing file was not ours it is still there, this open fails with EEXIST again,
        // and the constructor throws.
        m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    }
    if (m_fd < 0)
        throwIoError(m_path, "create", errno);
    const std::string indexPath = m_index.string();
    std::string start(FixedStart, '\0');
    auto* p = reinterpret_cast<uint8_t*>(start.data());
    std::memcpy(p, Magic, sizeof Magic);
    writeLe32(p + 16, Version);
    writeLe64(p + 20, indexSize);
    // Lengths are stored as 32 bits; rollBackIndexPages reads back exactly this many path bytes.
    writeLe32(p + 28, static_cast<uint32_t>(indexPath.size()));
    start += indexPath;
    uint8_t check[4];
    // The checksum covers the magic, version, length, path length and path, so a torn header is
    // recognised on rollback.
    writeLe32(check, checksum(reinterpret_cast<const uint8_t*>(start.data()), start.size()));
    start.append(reinterpret_cast<const char*>(check), 4);
    // Nothing reaches the file yet: the header waits in m_pending with the entries until sync
    // writes them together.
    m_pending = std::move(start);
}

CdxPageJournal::~CdxPageJournal()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Each entry is queued for the file and also copied into m_saved, so restore can put the pages
// back without reading the journal.
void CdxPageJournal::save(uint32_t offset, const uint8_t* page)
{
    uint8_t entry[EntryLength];
    writeLe32(entry, offset);
    std::memcpy(entry + 4, page, cdx::PageSize);
    // The entry's checksum covers its offset and page, so a half-written last entry fails the
    // check and ends the list on rollback.
    writeLe32(entry + 4 + cdx::PageSize, checksum(entry, 4 + cdx::PageSize));
    m_pending.append(reinterpret_cast<const char*>(entry), EntryLength);
    m_saved.emplace_back(offset, std::string(reinterpret_cast<const char*>(page), cdx::PageSize));
}

void CdxPageJournal::sync()
{
    // After remove the journal is closed and sync does nothing.
    if (m_fd < 0)
        return;
    struct stat st {};
    // Pending bytes are appended after whatever earlier syncs wrote, so sync may be called more
    // than once.
    const uint64_t at = ::fstat(m_fd, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
    writeAll(m_fd, m_path, m_pending.data(), m_pending.size(), at);
    // Cleared only after the write succeeded; if writeAll throws, the bytes stay pending.
    m_pending.clear();
    if (::fdatasync(m_fd) != 0)
        throwIoError(m_path, "sync", errno);
    // The file's data is synced, then its folder, so the newly created journal's name survives a
    // crash too.
    syncFolderOf(m_path);
}

void CdxPageJournal::restore()
{
    std::vector<std::pair<uint32_t, const uint8_t*>> pages;
    for (const auto& [offset, bytes] : m_saved)
        pages.emplace_back(offset, reinterpret_cast<const uint8_t*>(bytes.data()));
    // The journal is deleted only after putBack succeeded; if putBack throws it stays for the next
    // open to apply.
    putBack(m_index, m_indexSize, pages);
    remove();
}

void CdxPageJournal::remove()
{
    // Closing and unlinking happen at most once, because m_fd becomes -1; the destructor only
    // closes, so a journal neither restored nor removed stays on disk.
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_path.c_str());
    }
}

void rollBackIndexPages(const std::filesystem::path& table)
{
    const std::filesystem::path path = CdxPageJournal::pathFor(table);
    const std::string bytes = readWhole(path);
    if (!isOurs(bytes))
        return;
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    // A wrong version or a header too short to hold the path length skips straight to deleting the
    // journal without touching the index.
    if (bytes.size() >= FixedStart + 4 && readLe32(p + 16) == Version) {
        const uint64_t indexSize = readLe64(p + 20);
        const size_t pathLength = readLe32(p + 28);
        const size_t end = FixedStart + pathLength;
        // The stored checksum must match; a header that fails means the journal was never
        // completely written, so the index was not touched.
        if (bytes.size() >= end + 4 && readLe32(p + end) == checksum(p, end)) {
            const std::filesystem::path index(bytes.substr(FixedStart, pathLength));
            std::vector<std::pair<uint32_t, const uint8_t*>> pages;
            // Entries are read until the bytes run out or one fails its checksum; everything
            // before that point is applied, the rest is ignored.
            for (size_t at = end + 4; at + EntryLength <= bytes.size(); at += EntryLength) {
                if (readLe32(p + at + 4 + cdx::PageSize) != checksum(p + at, 4 + cdx::PageSize))
                    break;
                pages.emplace_back(readLe32(p + at), p + at + 4);
            }
            std::error_code ec;
            // Nothing is written when no entry survived or the index is gone; the journal is
            // deleted either way.
            if (!pages.empty() && std::filesystem::exists(index, ec))
                putBack(index, indexSize, pages);
        }
    }
    ::unlink(path.c_str());
    // The folder is synced so the deletion is durable before the table is used again.
    syncFolderOf(path);
}

void discardIndexJournal(const std::filesystem::path& table)
{
    const std::filesystem::path path = CdxPageJournal::pathFor(table);
    std::error_code ec;
    // The existence check keeps the usual case, with no journal, from reading the file at all.
    if (!std::filesystem::exists(path, ec))
        return;
    // Only a file that begins with our magic is deleted; a foreign file with the same name is left
    // alone.
    if (isOurs(readWhole(path)))
        ::unlink(path.c_str());
}

} // namespace dorvak::dbf
