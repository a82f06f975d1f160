#pragma once
// xls_biff.h: writing a BIFF8 record stream: the record types we write, the
// little-endian byte builders, and the stream itself.
//
// A record is a 2-byte type, a 2-byte length and at most 8,224 bytes of data;
// longer data goes on in CONTINUE records (SplitRecord). The stream is written
// twice by the same code: first into a counter (no sink), which tells where
// every sheet starts, then into the workbook's file.
#include "impexp/xls_scratch_file.h"

#include <QString>

#include <cassert>
#include <cstdint>
#include <vector>

namespace dorvak::impexp::xls {

// Record types.
constexpr uint16_t RecBof = 0x0809;
constexpr uint16_t RecEof = 0x000A;
constexpr uint16_t RecCodePage = 0x0042;
constexpr uint16_t RecWindow1 = 0x003D;
constexpr uint16_t RecDateMode = 0x0022;
constexpr uint16_t RecFont = 0x0031;
constexpr uint16_t RecFormat = 0x041E;
constexpr uint16_t RecXf = 0x00E0;
constexpr uint16_t RecStyle = 0x0293;
constexpr uint16_t RecBoundSheet = 0x0085;
constexpr uint16_t RecDrawingGroup = 0x00EB;
constexpr uint16_t RecDrawing = 0x00EC;
constexpr uint16_t RecObj = 0x005D;
constexpr uint16_t RecSst = 0x00FC;
constexpr uint16_t RecExtSst = 0x00FF;
constexpr uint16_t RecContinue = 0x003C;
constexpr uint16_t RecColInfo = 0x007D;
constexpr uint16_t RecDimensions = 0x0200;
constexpr uint16_t RecWindow2 = 0x023E;
constexpr uint16_t RecLabelSst = 0x00FD;
constexpr uint16_t RecNumber = 0x0203;
constexpr uint16_t RecBlank = 0x0201;

constexpr size_t MaxRecordData = 8224;  // bytes after the 4-byte header
constexpr size_t MaxTextLength = 32767; // UTF-16 units in one cell

inline void put16(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

inline void put32(uint8_t* p, uint32_t v)
{
    put16(p, v);
    put16(p + 2, v >> 16);
}

inline uint32_t get32(const uint8_t* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

/// The bytes of one record (or of an OfficeArt structure) being put together.
class Bytes {
public:
    Bytes& u8(uint32_t v)
    {
        m_data.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Bytes& u16(uint32_t v) { return u8(v).u8(v >> 8); }
    Bytes& u32(uint32_t v) { return u16(v).u16(v >> 16); }
    Bytes& raw(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        m_data.insert(m_data.end(), bytes, bytes + size);
        return *this;
    }
    /// An OfficeArt record header.
    Bytes& art(uint32_t version, uint32_t instance, uint32_t type, uint32_t length)
    {
        return u16(version | (instance << 4)).u16(type).u32(length);
    }
    /// A string with a 1-byte (Short) or 2-byte length, compressed when it can be.
    Bytes& string(const QString& text, bool shortLength);
    const uint8_t* data() const { return m_data.data(); }
    size_t size() const { return m_data.size(); }
    void clear() { m_data.clear(); }

private:
    std::vector<uint8_t> m_data;
};

/// Where the bytes of a stream go.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    /// Writes all of `data` or throws.
    virtual void write(const uint8_t* data, size_t size) = 0;
};

/// The Workbook stream, or a counter of its bytes when there is no sink.
class BiffOut {
public:
    explicit BiffOut(ByteSink* sink);
    bool measuring() const { return m_sink == nullptr; }
    uint64_t position() const { return m_position; }

    void record(uint16_t type, const void* data, size_t size)
    {
        assert(size <= MaxRecordData);
        uint8_t header[4];
        put16(header, type);
        put16(header + 2, static_cast<uint32_t>(size));
        raw(header, 4);
        raw(data, size);
    }
    void record(uint16_t type, const Bytes& bytes) { record(type, bytes.data(), bytes.size()); }

    void raw(const void* data, size_t size);
    /// Bytes of a scratch file; only read when the stream is really written.
    void copy(const ScratchFile& from, uint64_t offset, uint64_t size);
    /// Hands the buffered bytes to the sink.
    void flush();

private:
    static constexpr size_t BufferSize = 1 << 20;

    ByteSink* m_sink;
    std::vector<uint8_t> m_buffer;
    uint64_t m_position = 0;
};

/// A record whose data may pass 8,224 bytes: the rest goes into CONTINUE records.
class SplitRecord {
public:
    SplitRecord(BiffOut& out, uint16_t type)
        : m_out(out)
        , m_type(type)
    {
    }
    void append(const void* data, size_t size);
    void append(const Bytes& bytes) { append(bytes.data(), bytes.size()); }
    /// Bytes of a scratch file; only read when the stream is really written.
    void appendFrom(const ScratchFile& file, uint64_t offset, uint64_t size);
    void finish();

private:
    size_t room();
    void sendRecord();

    BiffOut& m_out;
    uint16_t m_type;
    uint8_t m_data[MaxRecordData];
    size_t m_used = 0;
};

} // namespace dorvak::impexp::xls
