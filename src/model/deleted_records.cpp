/*
 * Keeps an open table's deleted record numbers in a sorted vector or a bitmap, and fills the set
 * from a raw scan of the file's deletion flags. assign picks the form by comparing the bytes each
 * would take. insert and remove keep whichever form is current, and isBitmap tells the two apart
 * by whether the bitmap has any words. scanDeletionFlags reads the file in chunks of about a
 * megabyte through a ReadOnlyFile, whose destructor closes the descriptor even when a read throws.
 */
#include "model/deleted_records.h"

#include "engine/dbf/dbf_error.h"

#include <algorithm>
#include <bit>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace dorvak::model {

namespace {

constexpr uint8_t DeletedFlag = '*';
constexpr size_t ScanChunkBytes = 1 << 20;

// Record 1 is bit 0 of word 0, and record 65 is bit 0 of word 1. contains and insert turn 0 away
// before these run, since 0 - 1 would wrap.
size_t wordOf(uint32_t recordNumber) { return (recordNumber - 1) / 64; }
uint64_t bitOf(uint32_t recordNumber) { return uint64_t{1} << ((recordNumber - 1) % 64); }

/// A read-only descriptor closed on every way out.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path& file)
        : m_file(file)
        , m_fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC))
    {
        if (m_fd < 0)
            dbf::throwIoError(file, "open", errno);
        ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    ~ReadOnlyFile() { ::close(m_fd); }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    /// Reads up to `size` bytes at `offset`; returns how many the file had.
    size_t readAt(uint64_t offset, uint8_t* out, size_t size) const
    {
        size_t done = 0;
        // pread may return fewer bytes than asked, so the loop resumes where it stopped. EINTR
        // retries and any other error throws. A return of 0 means end of file, which leaves `done`
        // short.
        while (done < size) {
            const ssize_t got = ::pread(m_fd, out + done, size - done, static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                dbf::throwIoError(m_file, "read", errno);
            if (got == 0)
                break;
            done += static_cast<size_t>(got);
        }
        return done;
    }

private:
    std::filesystem::path m_file;
    int m_fd;
};

} // namespace

bool DeletedRecords::contains(uint32_t recordNumber) const
{
    if (recordNumber == 0)
        return false;
    if (isBitmap()) {
        const size_t word = wordOf(recordNumber);
        return word < m_bits.size() && (m_bits[word] & bitOf(recordNumber)) != 0;
    }
    return std::binary_search(m_numbers.begin(), m_numbers.end(), recordNumber);
}

void DeletedRecords::insert(uint32_t recordNumber)
{
    if (recordNumber == 0 || contains(recordNumber))
        return;
    if (isBitmap()) {
        const size_t word = wordOf(recordNumber);
        if (word >= m_bits.size())
            m_bits.resize(word + 1, 0);
        m_bits[word] |= bitOf(recordNumber);
    } else {
        // Sorted insertion keeps binary_search valid; each insert shifts every later number.
        m_numbers.insert(std::lower_bound(m_numbers.begin(), m_numbers.end(), recordNumber), recordNumber);
    }
    ++m_count;
}

void DeletedRecords::remove(uint32_t recordNumber)
{
    if (!contains(recordNumber))
        return;
    // The bitmap form only clears the bit and keeps its words, so the set stays a bitmap even once
    // it is empty.
    if (isBitmap())
        m_bits[wordOf(recordNumber)] &= ~bitOf(recordNumber);
    else
        m_numbers.erase(std::lower_bound(m_numbers.begin(), m_numbers.end(), recordNumber));
    --m_count;
}

void DeletedRecords::assign(std::vector<uint32_t> sorted)
{
    // The old bitmap goes before chooseForm runs, because isBitmap reads it; the count is the
    // input's size because the input has no repeats.
    std::vector<uint64_t>().swap(m_bits);
    m_count = static_cast<qint64>(sorted.size());
    m_numbers = std::move(sorted);
    chooseForm(m_numbers.empty() ? 0 : m_numbers.back());
}

void DeletedRecords::clear()
{
    // Assigning {} would keep the capacity: the memory goes with a swap.
    std::vector<uint32_t>().swap(m_numbers);
    std::vector<uint64_t>().swap(m_bits);
    m_count = 0;
}

void DeletedRecords::chooseForm(uint32_t highest)
{
    const size_t vectorBytes = m_numbers.size() * sizeof(uint32_t);
    const size_t bitmapBytes = (static_cast<size_t>(highest) + 63) / 64 * sizeof(uint64_t);
    // The bitmap wins when count × 4 exceeds ceil(highest / 64) × 8, roughly one deleted record in
    // 32. Example: 3 records up to 1000 cost 12 bytes as a vector against 128 as a bitmap, so the
    // vector stays, trimmed to its size.
    if (m_numbers.empty() || vectorBytes <= bitmapBytes) {
        m_numbers.shrink_to_fit();
        return;
    }
    std::vector<uint64_t> bits(wordOf(highest) + 1, 0);
    for (const uint32_t recordNumber : m_numbers)
        bits[wordOf(recordNumber)] |= bitOf(recordNumber);
    std::vector<uint32_t>().swap(m_numbers);
    m_bits = std::move(bits);
}

std::vector<uint32_t> DeletedRecords::numbers() const
{
    if (!isBitmap())
        return m_numbers;
    std::vector<uint32_t> result;
    result.reserve(static_cast<size_t>(m_count));
    for (size_t word = 0; word < m_bits.size(); ++word) {
        // bits &= bits - 1 clears the lowest set bit and countr_zero gives its position, so word 1
        // holding 0b101 yields records 65 and 67.
        for (uint64_t bits = m_bits[word]; bits != 0; bits &= bits - 1)
            result.push_back(static_cast<uint32_t>(word * 64 + static_cast<size_t>(std::countr_zero(bits)) + 1));
    }
    return result;
}

size_t DeletedRecords::memoryBytes() const
{
    return m_numbers.capacity() * sizeof(uint32_t) + m_bits.capacity() * sizeof(uint64_t);
}

std::vector<uint32_t> scanDeletionFlags(const std::filesystem::path& file, const RecordLayout& layout,
                                        const std::atomic<bool>* cancelled)
{
    std::vector<uint32_t> deleted;
    if (layout.recordCount == 0 || layout.recordLength == 0)
        return deleted;
    const ReadOnlyFile input(file);
    // Example: 100-byte records give 10,485 records a chunk and a 1,048,500-byte buffer; a record
    // longer than a megabyte still gets a chunk of one.
    const uint64_t perChunk = std::max<uint64_t>(1, ScanChunkBytes / layout.recordLength);
    std::vector<uint8_t> buffer(static_cast<size_t>(perChunk * layout.recordLength));
    for (uint64_t next = 1; next <= layout.recordCount;) {
        // Cancellation is checked only between chunks, so a read already under way finishes first.
        if (cancelled && cancelled->load(std::memory_order_relaxed))
            break;
        const uint64_t wanted = std::min<uint64_t>(perChunk, layout.recordCount - next + 1);
        const size_t got = input.readAt(layout.headerLength + (next - 1) * layout.recordLength, buffer.data(),
                                        static_cast<size_t>(wanted * layout.recordLength));
        // A record counts when its flag lies inside the file.
        const uint64_t present = std::min<uint64_t>(wanted, (got + layout.recordLength - 1) / layout.recordLength);
        const uint8_t* flag = buffer.data();
        for (uint64_t i = 0; i < present; ++i, flag += layout.recordLength)
            if (*flag == DeletedFlag)
                deleted.push_back(static_cast<uint32_t>(next + i));
        if (present < wanted)
            break;
        next += wanted;
    }
    return deleted;
}

} // namespace dorvak::model
