#pragma once
// deleted_records.h: the deleted-record set of an open table (FDeletedRecords),
// and the scan of the deletion flags that fills it.
//
// The set holds record numbers, never texts, in whichever form is smaller: a
// sorted vector (four bytes a deleted record) while deletions are sparse, a
// bitmap (one bit a record up to the highest deleted one) once more than one
// record in 32 is deleted. A ten-million-record table with half a million
// deleted records costs 1.25 MB either way it is asked.
//
// The scan reads the first byte of every record through a descriptor of its
// own, so it can run on a worker thread while the table is read, written and
// remapped on the interface thread; it takes the record layout from the table
// already open and stops between chunks when asked to.
#include <QtGlobal>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace dorvak::model {

class DeletedRecords {
public:
    bool contains(uint32_t recordNumber) const;
    void insert(uint32_t recordNumber);
    void remove(uint32_t recordNumber);
    /// Takes the record numbers of a scan (ascending, no repeats) and keeps them
    /// in the smaller form.
    void assign(std::vector<uint32_t> sorted);
    void clear();
    qint64 size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    /// The record numbers in ascending order.
    std::vector<uint32_t> numbers() const;
    /// Bytes held for the set (tests and benchmarks compare the two forms).
    size_t memoryBytes() const;

private:
    bool isBitmap() const { return !m_bits.empty(); }
    /// Switches to the form that is smaller for the set as it is now.
    void chooseForm(uint32_t highest);

    std::vector<uint32_t> m_numbers; // the sparse form: sorted record numbers
    std::vector<uint64_t> m_bits;    // the dense form: bit n - 1 for record n
    qint64 m_count = 0;
};

/// Where the deletion flags of a table lie.
struct RecordLayout {
    uint64_t headerLength = 0; // file offset of record 1
    uint64_t recordLength = 0; // bytes, including the deletion flag
    uint32_t recordCount = 0;  // records as the header counts them
};

/// The numbers (1-based, ascending) of the records whose deletion flag is "*".
/// A record counts when its flag lies inside the file, so a header promising
/// more records than the file holds is read as far as the file goes. Returns
/// what was found so far when `cancelled` becomes true. Throws dbf::DbfError(Io)
/// when the file cannot be opened.
std::vector<uint32_t> scanDeletionFlags(const std::filesystem::path& file, const RecordLayout& layout,
                                        const std::atomic<bool>* cancelled = nullptr);

} // namespace dorvak::model
