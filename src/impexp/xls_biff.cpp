// xls_biff.cpp: the BIFF8 record stream.
#include "impexp/xls_biff.h"

#include <algorithm>

namespace dorvak::impexp::xls {

// The length goes out before the flag byte and counts UTF-16 units. A short length keeps only the
// low 8 bits of the size, so the caller keeps text within 255 units.
Bytes& Bytes::string(const QString& text, bool shortLength)
{
    if (shortLength)
        u8(static_cast<uint32_t>(text.size()));
    else
        u16(static_cast<uint32_t>(text.size()));
    // A single unit at 0x100 or above makes every unit two bytes. For example "Abé" gives flag 0
    // and 3 bytes, while "Ab€" gives flag 1 and 6 bytes.
    const bool wide = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x100; });
    u8(wide ? 1 : 0);
    for (const QChar c : text) {
        if (wide)
            u16(c.unicode());
        else
            u8(c.unicode());
    }
    return *this;
}

BiffOut::BiffOut(ByteSink* sink)
    : m_sink(sink)
{
    if (m_sink)
        m_buffer.reserve(BufferSize);
}

// The position grows even while measuring, so the counting pass and the writing pass agree on
// every offset. Flushing first keeps the bytes in order. A block of BufferSize or more goes
// straight to the sink.
void BiffOut::raw(const void* data, size_t size)
{
    m_position += size;
    if (measuring())
        return;
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (m_buffer.size() + size > BufferSize)
        flush();
    if (size >= BufferSize) {
        m_sink->write(bytes, size);
        return;
    }
    m_buffer.insert(m_buffer.end(), bytes, bytes + size);
}

// While measuring, the scratch file is never read. Otherwise it is read in chunks of at most
// BufferSize through raw(), which advances the position.
void BiffOut::copy(const ScratchFile& from, uint64_t offset, uint64_t size)
{
    if (measuring()) {
        m_position += size;
        return;
    }
    std::vector<uint8_t> chunk(std::min<uint64_t>(size, BufferSize));
    while (size > 0) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(size, chunk.size()));
        from.read(offset, chunk.data(), n);
        raw(chunk.data(), n);
        offset += n;
        size -= n;
    }
}

void BiffOut::flush()
{
    if (!measuring() && !m_buffer.empty()) {
        m_sink->write(m_buffer.data(), m_buffer.size());
        m_buffer.clear();
    }
}

// room() sends a full record only when more bytes follow. So 10,000 bytes give one record of 8,224
// bytes, and 1,776 bytes wait for finish() or further data.
void SplitRecord::append(const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (size > 0) {
        const size_t n = std::min(size, room());
        std::memcpy(m_data + m_used, bytes, n);
        m_used += n;
        bytes += n;
        size -= n;
    }
}

void SplitRecord::appendFrom(const ScratchFile& file, uint64_t offset, uint64_t size)
{
    while (size > 0) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(size, room()));
        // m_used still grows while measuring, so the record lengths match the real pass.
        if (!m_out.measuring())
            file.read(offset, m_data + m_used, n);
        m_used += n;
        offset += n;
        size -= n;
    }
}

void SplitRecord::finish()
{
    if (m_used > 0)
        sendRecord();
}

size_t SplitRecord::room()
{
    if (m_used == MaxRecordData)
        sendRecord();
    return MaxRecordData - m_used;
}

// Every record after the first is a CONTINUE record.
void SplitRecord::sendRecord()
{
    m_out.record(m_type, m_data, m_used);
    m_type = RecContinue;
    m_used = 0;
}

} // namespace dorvak::impexp::xls
