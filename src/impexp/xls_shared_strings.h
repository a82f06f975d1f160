#pragma once
// xls_shared_strings.h: the shared string table of an XLS workbook (SST and
// EXTSST records).
//
// Every text cell names its text by an index into this table. The table is laid
// out into SST and CONTINUE records as texts arrive, so only the record being
// filled is held in memory; short texts seen lately are looked up in a small
// cache so repeated values share an entry. A text is never split between its
// 3-byte header and its first character, and characters that go on in a
// CONTINUE record are preceded there by their compression flag.
#include "impexp/xls_biff.h"

#include <memory>
#include <string>
#include <vector>

namespace dorvak::impexp::xls {

class SharedStrings {
public:
    explicit SharedStrings(const std::string& folder);

    bool empty() const { return m_unique == 0; }

    /// The index of a text of UTF-16 units (at most 32,767).
    uint32_t add(const char16_t* units, size_t count);

    /// Moves the record being filled to the scratch file; called before saving.
    void flushPending();

    /// SST, its CONTINUE records and EXTSST; flushPending() first.
    void write(BiffOut& out) const;

private:
    static constexpr size_t CacheSize = 4096; // a power of two
    static constexpr size_t CacheChars = 16;
    struct CacheSlot {
        uint32_t index;
        uint8_t length;
        bool used;
        char16_t units[CacheChars];
    };
    // EXTSST: where every m_bucketSize-th string starts.
    struct Bucket {
        uint64_t position;     // from the start of the SST record
        uint16_t recordOffset; // from the start of its record, header included
    };

    void closeRecord();
    void addBucket();

    std::string m_folder;
    std::unique_ptr<ScratchFile> m_file;
    uint8_t m_record[MaxRecordData];
    size_t m_used = 8; // the SST record starts with its two counts
    uint16_t m_type = RecSst;
    uint32_t m_total = 0;
    uint32_t m_unique = 0;
    uint32_t m_bucketSize = 8;
    std::vector<Bucket> m_buckets;
    std::unique_ptr<CacheSlot[]> m_cache;
};

} // namespace dorvak::impexp::xls
