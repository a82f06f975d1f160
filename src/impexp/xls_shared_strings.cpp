// xls_shared_strings.cpp: the shared string table of an XLS workbook.
#include "impexp/xls_shared_strings.h"

#include <algorithm>
#include <cassert>

namespace dorvak::impexp::xls {

// The trailing () value-initializes the slots, so each starts with used false.
SharedStrings::SharedStrings(const std::string& folder)
    : m_folder(folder)
    , m_cache(new CacheSlot[CacheSize]())
{
}

uint32_t SharedStrings::add(const char16_t* units, size_t count)
{
    assert(count <= MaxTextLength);
    CacheSlot* slot = nullptr;
    // Only texts of up to CacheChars units are looked up: an FNV-1a hash masked to CacheSize picks
    // one slot, and a newer text in the same slot replaces the older, so a repeat of a replaced
    // text gets a new index.
    if (count <= CacheChars) {
        uint32_t hash = 2166136261u;
        for (size_t i = 0; i < count; ++i)
            hash = (hash ^ units[i]) * 16777619u;
        slot = &m_cache[hash & (CacheSize - 1)];
        if (slot->used && slot->length == count && std::equal(units, units + count, slot->units)) {
            // A hit counts toward the total of references but not toward the unique texts.
            ++m_total;
            return slot->index;
        }
    }
    if (!m_file)
        m_file = std::make_unique<ScratchFile>(m_folder);

    // The 8-bit form is used only when every unit is below 0x100; otherwise each character takes
    // two bytes.
    const bool wide = std::any_of(units, units + count, [](char16_t u) { return u >= 0x100; });
    const size_t charSize = wide ? 2 : 1;
    // The 3-byte string header and its first character share a record.
    if (m_used + 3 + (count > 0 ? charSize : 0) > MaxRecordData)
        closeRecord();
    // The bucket is noted before the header is written, so its offsets point at this string's
    // start.
    if (m_unique % m_bucketSize == 0)
        addBucket();
    put16(m_record + m_used, static_cast<uint32_t>(count));
    m_record[m_used + 2] = wide ? 1 : 0;
    m_used += 3;
    size_t done = 0;
    while (done < count) {
        // Room is counted in whole characters: a wide text with one free byte gets 0 and moves on
        // to a CONTINUE record.
        size_t room = (MaxRecordData - m_used) / charSize;
        if (room == 0) {
            // The characters go on in a CONTINUE record that starts with
            // their compression flag.
            closeRecord();
            m_record[m_used++] = wide ? 1 : 0;
            room = (MaxRecordData - m_used) / charSize;
        }
        const size_t n = std::min(room, count - done);
        uint8_t* out = m_record + m_used;
        if (wide) {
            for (size_t i = 0; i < n; ++i)
                put16(out + 2 * i, units[done + i]);
        } else {
            for (size_t i = 0; i < n; ++i)
                out[i] = static_cast<uint8_t>(units[done + i]);
        }
        m_used += n * charSize;
        done += n;
    }
    if (slot) {
        slot->used = true;
        slot->length = static_cast<uint8_t>(count);
        std::copy(units, units + count, slot->units);
        slot->index = m_unique;
    }
    ++m_total;
    // The new index is the count of unique texts before this one.
    return m_unique++;
}

void SharedStrings::flushPending()
{
    // An SST record holding only its 8 reserved count bytes is not written out.
    if (m_file && m_used > (m_type == RecSst ? 8u : 0u))
        closeRecord();
    if (m_file)
        m_file->flush();
}

void SharedStrings::write(BiffOut& out) const
{
    if (empty())
        return;
    const uint64_t start = out.position();
    // The first record's counts were left open in the scratch file.
    uint8_t head[12];
    // Bytes 0..3 are the first record's type and length; bytes 4..11 become the totals, and the
    // rest is copied from offset 12 on.
    m_file->read(0, head, 4);
    put32(head + 4, m_total);
    put32(head + 8, m_unique);
    out.raw(head, sizeof head);
    out.copy(*m_file, sizeof head, m_file->size() - sizeof head);

    Bytes ext;
    ext.u16(m_bucketSize);
    for (const Bucket& bucket : m_buckets)
        ext.u32(static_cast<uint32_t>(start + bucket.position)).u16(bucket.recordOffset).u16(0);
    out.record(RecExtSst, ext);
}

void SharedStrings::closeRecord()
{
    uint8_t header[4];
    put16(header, m_type);
    put16(header + 2, static_cast<uint32_t>(m_used));
    m_file->append(header, 4);
    m_file->append(m_record, m_used);
    // Every record after the first is a CONTINUE.
    m_type = RecContinue;
    m_used = 0;
}

void SharedStrings::addBucket()
{
    // The scratch file starts with the SST record, so its size plus this record's 4-byte header
    // plus the bytes used is the string's offset from the SST start.
    m_buckets.push_back({m_file->size() + 4 + m_used, static_cast<uint16_t>(4 + m_used)});
    // At most 128 buckets: widen them, keeping every other start.
    if (m_buckets.size() > 128) {
        // Entries 0, 2, 4 and so on are kept: 129 buckets become 65 and the bucket size doubles,
        // from 8 to 16.
        for (size_t i = 0; i * 2 < m_buckets.size(); ++i)
            m_buckets[i] = m_buckets[i * 2];
        m_buckets.resize((m_buckets.size() + 1) / 2);
        m_bucketSize *= 2;
    }
}

} // namespace dorvak::impexp::xls
