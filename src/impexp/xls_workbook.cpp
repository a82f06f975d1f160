// xls_workbook.cpp: BIFF8 records, the shared string table, the picture store and
// the compound file around them.
//
// save() runs the same writer twice: first into a counter, which gives the stream
// position of every sheet for the BOUNDSHEET records at the top of the globals,
// then into the compound file. Scratch files are only read on the second run.

#include "impexp/xls_workbook.h"

#include "engine/dbf/dbf_error.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-output.h>
#include <gsf/gsf-utils.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace dorvak::impexp {

namespace {

namespace fs = std::filesystem;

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

constexpr size_t MaxRecordData = 8224; // bytes after the 4-byte header
constexpr size_t MaxTextLength = 32767; // UTF-16 units in one cell
constexpr uint16_t FirstCellXf = 16;    // 0..14 style XFs, 15 the default cell XF
constexpr size_t MaxCellXfs = 4000;
constexpr int MaxPicturesPerSheet = 65535; // object ids are 16-bit
constexpr uint16_t FirstCustomFormat = 164;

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

uint32_t get32(const uint8_t* p)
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
    Bytes& string(const QString& text, bool shortLength)
    {
        if (shortLength)
            u8(static_cast<uint32_t>(text.size()));
        else
            u16(static_cast<uint32_t>(text.size()));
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
    const uint8_t* data() const { return m_data.data(); }
    size_t size() const { return m_data.size(); }
    void clear() { m_data.clear(); }

private:
    std::vector<uint8_t> m_data;
};

} // namespace

/// An unlinked temporary file written through a buffer and read back by offset.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& folder)
        : m_folder(folder)
        , m_buffer(new uint8_t[BufferSize])
    {
        std::string pattern = folder + "/.dorvak-xls-XXXXXX";
        m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (m_fd < 0)
            dbf::throwIoError(m_folder, "create temporary data in", errno);
        ::unlink(pattern.c_str()); // the data lives as long as the descriptor
    }
    ~ScratchFile() { ::close(m_fd); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    void append(const void* data, size_t size)
    {
        if (m_used + size > BufferSize) {
            flush();
            if (size > BufferSize) {
                writeAll(data, size);
                return;
            }
        }
        std::memcpy(m_buffer.get() + m_used, data, size);
        m_used += size;
    }
    uint64_t size() const { return m_flushed + m_used; }

    void flush()
    {
        writeAll(m_buffer.get(), m_used);
        m_used = 0;
    }

    /// Reads flushed bytes.
    void read(uint64_t offset, void* out, size_t size) const
    {
        assert(offset + size <= m_flushed);
        auto* bytes = static_cast<uint8_t*>(out);
        while (size > 0) {
            const ssize_t n = ::pread(m_fd, bytes, size, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                dbf::throwIoError(m_folder, "read temporary data in", n < 0 ? errno : EIO);
            bytes += n;
            offset += static_cast<uint64_t>(n);
            size -= static_cast<size_t>(n);
        }
    }

private:
    static constexpr size_t BufferSize = 1 << 16;

    void writeAll(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        while (size > 0) {
            const ssize_t n = ::write(m_fd, bytes, size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                dbf::throwIoError(m_folder, "write temporary data to", errno);
            bytes += n;
            m_flushed += static_cast<uint64_t>(n);
            size -= static_cast<size_t>(n);
        }
    }

    fs::path m_folder;
    int m_fd = -1;
    std::unique_ptr<uint8_t[]> m_buffer;
    size_t m_used = 0;
    uint64_t m_flushed = 0;
};

/// What a sheet holds besides its name.
struct XlsSheetState {
    struct Picture {
        uint32_t blip; // 0-based position in the workbook's picture store
        uint16_t row;
        uint16_t column;
    };

    std::unique_ptr<ScratchFile> cells; // the cell records, created with the first cell
    int firstRow = XlsSheet::MaxRows, lastRow = -1;
    int firstColumn = XlsSheet::MaxColumns, lastColumn = -1;
    std::array<int32_t, XlsSheet::MaxColumns> widths; // in 1/256 of a digit; -1: not set
    std::vector<Picture> pictures;

    XlsSheetState() { widths.fill(-1); }

    bool startCell(int row, int column, const std::string& scratchFolder)
    {
        if (row < 0 || row >= XlsSheet::MaxRows || column < 0 || column >= XlsSheet::MaxColumns)
            return false;
        if (!cells)
            cells = std::make_unique<ScratchFile>(scratchFolder);
        firstRow = std::min(firstRow, row);
        lastRow = std::max(lastRow, row);
        firstColumn = std::min(firstColumn, column);
        lastColumn = std::max(lastColumn, column);
        return true;
    }
};

namespace {

dbf::DbfError writeError(const fs::path& file, const GError* error)
{
    return dbf::DbfError(dbf::ErrorKind::Io, file,
                         "cannot write '" + file.string() + "'" + (error ? std::string(": ") + error->message : ""));
}

/// The Workbook stream, or a counter of its bytes when there is no stream.
class BiffOut {
public:
    BiffOut(GsfOutput* stream, const fs::path& file)
        : m_stream(stream)
        , m_file(file)
    {
        if (m_stream)
            m_buffer.reserve(BufferSize);
    }
    bool measuring() const { return m_stream == nullptr; }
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

    void raw(const void* data, size_t size)
    {
        m_position += size;
        if (measuring())
            return;
        const auto* bytes = static_cast<const uint8_t*>(data);
        if (m_buffer.size() + size > BufferSize)
            flush();
        if (size >= BufferSize) {
            write(bytes, size);
            return;
        }
        m_buffer.insert(m_buffer.end(), bytes, bytes + size);
    }

    void copy(const ScratchFile& from, uint64_t offset, uint64_t size)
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

    void flush()
    {
        if (!measuring() && !m_buffer.empty()) {
            write(m_buffer.data(), m_buffer.size());
            m_buffer.clear();
        }
    }

private:
    static constexpr size_t BufferSize = 1 << 20;

    void write(const uint8_t* data, size_t size)
    {
        if (!gsf_output_write(m_stream, size, data))
            throw writeError(m_file, gsf_output_error(m_stream));
    }

    GsfOutput* m_stream;
    fs::path m_file;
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
    void append(const void* data, size_t size)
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
    void append(const Bytes& bytes) { append(bytes.data(), bytes.size()); }
    /// Bytes of a scratch file; only read when the stream is really written.
    void appendFrom(const ScratchFile& file, uint64_t offset, uint64_t size)
    {
        while (size > 0) {
            const size_t n = static_cast<size_t>(std::min<uint64_t>(size, room()));
            if (!m_out.measuring())
                file.read(offset, m_data + m_used, n);
            m_used += n;
            offset += n;
            size -= n;
        }
    }
    void finish()
    {
        if (m_used > 0)
            sendRecord();
    }

private:
    size_t room()
    {
        if (m_used == MaxRecordData)
            sendRecord();
        return MaxRecordData - m_used;
    }
    void sendRecord()
    {
        m_out.record(m_type, m_data, m_used);
        m_type = RecContinue;
        m_used = 0;
    }

    BiffOut& m_out;
    uint16_t m_type;
    uint8_t m_data[MaxRecordData];
    size_t m_used = 0;
};

/// The shared string table, laid out into SST and CONTINUE records as texts
/// arrive. Only the record being filled is held in memory; short texts seen
/// lately are looked up in a small cache so repeated values share an entry.
class SharedStrings {
public:
    explicit SharedStrings(const std::string& folder)
        : m_folder(folder)
        , m_cache(new CacheSlot[CacheSize]())
    {
    }

    bool empty() const { return m_unique == 0; }

    /// The index of a text of UTF-16 units (at most 32,767).
    uint32_t add(const char16_t* units, size_t count)
    {
        assert(count <= MaxTextLength);
        CacheSlot* slot = nullptr;
        if (count <= CacheChars) {
            uint32_t hash = 2166136261u;
            for (size_t i = 0; i < count; ++i)
                hash = (hash ^ units[i]) * 16777619u;
            slot = &m_cache[hash & (CacheSize - 1)];
            if (slot->used && slot->length == count && std::equal(units, units + count, slot->units)) {
                ++m_total;
                return slot->index;
            }
        }
        if (!m_file)
            m_file = std::make_unique<ScratchFile>(m_folder);

        const bool wide = std::any_of(units, units + count, [](char16_t u) { return u >= 0x100; });
        const size_t charSize = wide ? 2 : 1;
        // The 3-byte string header and its first character share a record.
        if (m_used + 3 + (count > 0 ? charSize : 0) > MaxRecordData)
            closeRecord();
        if (m_unique % m_bucketSize == 0)
            addBucket();
        put16(m_record + m_used, static_cast<uint32_t>(count));
        m_record[m_used + 2] = wide ? 1 : 0;
        m_used += 3;
        size_t done = 0;
        while (done < count) {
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
        return m_unique++;
    }

    /// Moves the record being filled to the scratch file; called before saving.
    void flushPending()
    {
        if (m_file && m_used > (m_type == RecSst ? 8u : 0u))
            closeRecord();
        if (m_file)
            m_file->flush();
    }

    /// SST, its CONTINUE records and EXTSST; flushPending() first.
    void write(BiffOut& out) const
    {
        if (empty())
            return;
        const uint64_t start = out.position();
        // The first record's counts were left open in the scratch file.
        uint8_t head[12];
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

    void closeRecord()
    {
        uint8_t header[4];
        put16(header, m_type);
        put16(header + 2, static_cast<uint32_t>(m_used));
        m_file->append(header, 4);
        m_file->append(m_record, m_used);
        m_type = RecContinue;
        m_used = 0;
    }

    void addBucket()
    {
        m_buckets.push_back({m_file->size() + 4 + m_used, static_cast<uint16_t>(4 + m_used)});
        // At most 128 buckets: widen them, keeping every other start.
        if (m_buckets.size() > 128) {
            for (size_t i = 0; i * 2 < m_buckets.size(); ++i)
                m_buckets[i] = m_buckets[i * 2];
            m_buckets.resize((m_buckets.size() + 1) / 2);
            m_bucketSize *= 2;
        }
    }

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

// The picture kinds of the OfficeArt BLIP store.
enum class BlipType : uint8_t { Jpeg = 5, Png = 6, Dib = 7 };

struct BlipKind {
    uint16_t recordType;
    uint16_t instance;
};

BlipKind blipKind(BlipType type)
{
    switch (type) {
    case BlipType::Jpeg: return {0xF01D, 0x46A};
    case BlipType::Png: return {0xF01E, 0x6E0};
    case BlipType::Dib: return {0xF01F, 0x7A8};
    }
    return {0xF01E, 0x6E0};
}

/// The picture kind by its first bytes; a BMP is stored without its file header.
std::optional<BlipType> pictureType(std::string_view bytes, size_t& skip)
{
    skip = 0;
    const auto* b = reinterpret_cast<const uint8_t*>(bytes.data());
    static constexpr uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() > 8 && std::memcmp(b, PngSignature, 8) == 0)
        return BlipType::Png;
    if (bytes.size() > 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF)
        return BlipType::Jpeg;
    if (bytes.size() > 26 && b[0] == 'B' && b[1] == 'M') {
        const uint32_t infoSize = get32(b + 14);
        if (infoSize == 12 || infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 64 ||
            infoSize == 108 || infoSize == 124) {
            skip = 14;
            return BlipType::Dib;
        }
    }
    return std::nullopt;
}

// The standard palette (colour indexes 8 to 63), as 0xRRGGBB.
constexpr uint32_t Palette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

uint16_t nearestPaletteIndex(uint32_t rgb)
{
    auto channel = [](uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < 56; ++i) {
        const long dr = channel(rgb, 16) - channel(Palette[i], 16);
        const long dg = channel(rgb, 8) - channel(Palette[i], 8);
        const long db = channel(rgb, 0) - channel(Palette[i], 0);
        const long distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<uint16_t>(8 + best);
}

// Excel's built-in number formats that a format code can name.
struct BuiltinFormat {
    const char* code;
    uint16_t index;
};
constexpr BuiltinFormat BuiltinFormats[] = {
    {"General", 0},   {"0", 1},         {"0.00", 2},        {"#,##0", 3},          {"#,##0.00", 4},
    {"0%", 9},        {"0.00%", 10},    {"0.00E+00", 11},   {"m/d/yy", 14},        {"d-mmm-yy", 15},
    {"d-mmm", 16},    {"mmm-yy", 17},   {"h:mm AM/PM", 18}, {"h:mm:ss AM/PM", 19}, {"h:mm", 20},
    {"h:mm:ss", 21},  {"m/d/yy h:mm", 22}, {"@", 49},
};

/// UTF-8 to UTF-16 units, at most MaxTextLength of them; bad bytes become U+FFFD.
void decodeUtf8(std::string_view in, std::u16string& out)
{
    out.clear();
    const auto* p = reinterpret_cast<const uint8_t*>(in.data());
    const uint8_t* end = p + in.size();
    while (p < end && out.size() < MaxTextLength) {
        const uint8_t c = *p;
        if (c < 0x80) {
            out.push_back(c);
            ++p;
            continue;
        }
        int extra = -1; // continuation bytes after the lead byte
        uint32_t code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            code = c & 0x07;
        }
        bool good = extra > 0 && end - p > extra;
        for (int i = 1; good && i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                good = false;
            else
                code = (code << 6) | (p[i] & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are bad too.
        if (good && ((extra == 2 && (code < 0x800 || (code >= 0xD800 && code < 0xE000))) ||
                     (extra == 3 && (code < 0x10000 || code > 0x10FFFF))))
            good = false;
        if (!good) {
            out.push_back(0xFFFD);
            ++p;
            continue;
        }
        p += extra + 1;
        if (code >= 0x10000) {
            if (out.size() + 2 > MaxTextLength)
                break;
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
}

/// Excel's day number (1900 system) of a Julian day number and time of day.
std::optional<double> excelSerial(int32_t julianDay, int32_t milliseconds)
{
    constexpr int32_t JulianDay18991230 = 2415019;
    int64_t days = static_cast<int64_t>(julianDay) - JulianDay18991230;
    // Excel counts a 29 February 1900 that never was: earlier days are one less.
    if (days < 61)
        --days;
    if (days < 1 || days > 2958465) // 1900-01-01 .. 9999-12-31
        return std::nullopt;
    const int32_t ms = std::clamp(milliseconds, 0, 86399999);
    return static_cast<double>(days) + ms / 86400000.0;
}

} // namespace

struct XlsWorkbookData {
    struct Blip {
        uint64_t offset; // in the picture scratch file
        uint32_t size;
        BlipType type;
        std::array<uint8_t, 16> uid; // MD4 of the bytes, as the format wants
    };

    explicit XlsWorkbookData(const std::string& folder)
        : scratchFolder(folder)
        , strings(folder)
    {
        units.reserve(MaxTextLength);
    }

    std::string scratchFolder;
    std::vector<std::unique_ptr<XlsSheet>> sheets;
    std::vector<XlsCellFormat> formats; // the cell XFs from FirstCellXf on
    SharedStrings strings;
    std::unique_ptr<ScratchFile> pictureData;
    std::vector<Blip> blips;
    std::unordered_map<std::string, uint32_t> blipByUid;
    std::u16string units; // the text of the cell being written

    uint32_t addBlip(std::string_view bytes, BlipType type)
    {
        const QByteArray md4 =
            QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                     QCryptographicHash::Md4);
        const std::string key(md4.constData(), static_cast<size_t>(md4.size()));
        if (const auto found = blipByUid.find(key); found != blipByUid.end())
            return found->second;
        if (!pictureData)
            pictureData = std::make_unique<ScratchFile>(scratchFolder);
        Blip blip{pictureData->size(), static_cast<uint32_t>(bytes.size()), type, {}};
        std::memcpy(blip.uid.data(), md4.constData(), 16);
        pictureData->append(bytes.data(), bytes.size());
        blips.push_back(blip);
        blipByUid.emplace(key, static_cast<uint32_t>(blips.size() - 1));
        return static_cast<uint32_t>(blips.size() - 1);
    }
};

// ---------------------------------------------------------------------------
// Sheets

XlsSheet::XlsSheet(XlsWorkbookData& book, const QString& name)
    : m_book(book)
    , m_name(name)
    , m_state(std::make_unique<XlsSheetState>())
{
}

XlsSheet::~XlsSheet() = default;

void XlsSheet::writeTextCell(int row, int column, uint16_t xf)
{
    if (!m_state->startCell(row, column, m_book.scratchFolder))
        return;
    const uint32_t index = m_book.strings.add(m_book.units.data(), m_book.units.size());
    uint8_t record[14];
    put16(record, RecLabelSst);
    put16(record + 2, 10);
    put16(record + 4, static_cast<uint32_t>(row));
    put16(record + 6, static_cast<uint32_t>(column));
    put16(record + 8, xf);
    put32(record + 10, index);
    m_state->cells->append(record, sizeof record);
}

void XlsSheet::setText(int row, int column, std::string_view utf8, uint16_t xf)
{
    decodeUtf8(utf8, m_book.units);
    writeTextCell(row, column, xf);
}

void XlsSheet::setText(int row, int column, const QString& text, uint16_t xf)
{
    size_t length = std::min<size_t>(static_cast<size_t>(text.size()), MaxTextLength);
    if (length < static_cast<size_t>(text.size()) && text.at(static_cast<qsizetype>(length) - 1).isHighSurrogate())
        --length;
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    m_book.units.assign(units, units + length);
    writeTextCell(row, column, xf);
}

void XlsSheet::setNumber(int row, int column, double value, uint16_t xf)
{
    if (!m_state->startCell(row, column, m_book.scratchFolder))
        return;
    uint8_t record[18];
    put16(record, RecNumber);
    put16(record + 2, 14);
    put16(record + 4, static_cast<uint32_t>(row));
    put16(record + 6, static_cast<uint32_t>(column));
    put16(record + 8, xf);
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    put32(record + 10, static_cast<uint32_t>(bits));
    put32(record + 14, static_cast<uint32_t>(bits >> 32));
    m_state->cells->append(record, sizeof record);
}

bool XlsSheet::setDate(int row, int column, int32_t julianDay, int32_t milliseconds, uint16_t xf)
{
    const std::optional<double> serial = excelSerial(julianDay, milliseconds);
    if (!serial)
        return false;
    setNumber(row, column, *serial, xf);
    return true;
}

void XlsSheet::setEmpty(int row, int column, uint16_t xf)
{
    if (!m_state->startCell(row, column, m_book.scratchFolder))
        return;
    uint8_t record[10];
    put16(record, RecBlank);
    put16(record + 2, 6);
    put16(record + 4, static_cast<uint32_t>(row));
    put16(record + 6, static_cast<uint32_t>(column));
    put16(record + 8, xf);
    m_state->cells->append(record, sizeof record);
}

void XlsSheet::setColumnWidth(int column, int pixels)
{
    if (column < 0 || column >= MaxColumns)
        return;
    // A digit of Arial 10 is 7 pixels wide on a 96-dpi screen, and the stored
    // width (in 1/256 of a digit) already includes the cell's padding.
    const int64_t width = pixels <= 0 ? 0 : (static_cast<int64_t>(pixels) * 256 + 3) / 7;
    m_state->widths[static_cast<size_t>(column)] = static_cast<int32_t>(std::min<int64_t>(width, 255 * 256));
}

bool XlsSheet::addPicture(int row, int column, std::string_view bytes)
{
    size_t skip = 0;
    const std::optional<BlipType> type = pictureType(bytes, skip);
    if (!type || row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns ||
        m_state->pictures.size() >= static_cast<size_t>(MaxPicturesPerSheet))
        return false;
    const uint32_t blip = m_book.addBlip(bytes.substr(skip), *type);
    m_state->pictures.push_back({blip, static_cast<uint16_t>(row), static_cast<uint16_t>(column)});
    return true;
}

// ---------------------------------------------------------------------------
// The workbook

XlsWorkbook::XlsWorkbook(const QString& scratchFolder)
{
    const QString folder = scratchFolder.isEmpty() ? QDir::tempPath() : scratchFolder;
    m_data = std::make_unique<XlsWorkbookData>(QFile::encodeName(folder).toStdString());
    addSheet(QStringLiteral("Sheet1"));
}

XlsWorkbook::~XlsWorkbook() = default;

int XlsWorkbook::sheetCount() const
{
    return static_cast<int>(m_data->sheets.size());
}

XlsSheet& XlsWorkbook::sheet(int index)
{
    return *m_data->sheets.at(static_cast<size_t>(index));
}

int XlsWorkbook::findSheet(const QString& name) const
{
    for (size_t i = 0; i < m_data->sheets.size(); ++i) {
        if (m_data->sheets[i]->name().compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int XlsWorkbook::addSheet(const QString& name)
{
    m_data->sheets.push_back(std::unique_ptr<XlsSheet>(new XlsSheet(*m_data, name)));
    return sheetCount() - 1;
}

void XlsWorkbook::deleteSheet(int index)
{
    if (index >= 0 && index < sheetCount())
        m_data->sheets.erase(m_data->sheets.begin() + index);
}

uint16_t XlsWorkbook::cellFormat(const XlsCellFormat& format)
{
    auto& formats = m_data->formats;
    const auto found = std::find(formats.begin(), formats.end(), format);
    if (found != formats.end())
        return static_cast<uint16_t>(FirstCellXf + (found - formats.begin()));
    if (formats.size() >= MaxCellXfs)
        throw std::length_error("a workbook holds at most 4000 cell formats");
    formats.push_back(format);
    return static_cast<uint16_t>(FirstCellXf + formats.size() - 1);
}

namespace {

/// What save() works out before writing: the fonts, formats and drawings.
struct Layout {
    struct Font {
        QString name;
        int size;
        bool bold, italic, underline, strikeOut;
        uint16_t color; // palette index, 0x7FFF automatic
        bool operator==(const Font&) const = default;
    };
    struct Drawing {
        uint32_t id = 0;          // 0: the sheet has no pictures
        uint32_t firstCluster = 0; // shape ids come in clusters of 1024
    };

    std::vector<const XlsSheetState*> sheets;
    std::vector<QString> sheetNames; // as written: valid and unique
    std::vector<uint32_t> sheetOffsets;
    std::vector<Font> fonts; // font records; index 4 is skipped by the format
    std::vector<uint16_t> xfFonts;
    std::vector<uint16_t> xfNumberFormats;
    std::vector<QString> customFormats; // from FirstCustomFormat on
    std::vector<Drawing> drawings;
    std::vector<uint32_t> blipReferences;
    std::vector<std::pair<uint32_t, uint32_t>> clusters; // drawing id, ids used
    uint32_t shapeCount = 0;
    uint32_t drawingCount = 0;

    static uint32_t shapeId(const Drawing& drawing, uint32_t shape)
    {
        return (drawing.firstCluster + shape / 1024) * 1024 + shape % 1024;
    }
};

/// A sheet name Excel accepts: none of : \ / ? * [ ], no quote at either end, 1
/// to 31 characters, unique without regard to case.
QString validSheetName(const QString& wanted, const std::vector<QString>& taken)
{
    QString name = wanted;
    for (QChar& c : name) {
        if (QStringLiteral(":\\/?*[]").contains(c))
            c = QLatin1Char('_');
    }
    if (name.startsWith(QLatin1Char('\'')))
        name[0] = QLatin1Char('_');
    if (name.endsWith(QLatin1Char('\'')))
        name[name.size() - 1] = QLatin1Char('_');
    if (name.isEmpty())
        name = QStringLiteral("Sheet");
    auto cut = [](QString text, qsizetype length) {
        if (text.size() > length) {
            text.truncate(length);
            if (text.back().isHighSurrogate())
                text.chop(1);
        }
        return text;
    };
    auto isTaken = [&taken](const QString& candidate) {
        return std::any_of(taken.begin(), taken.end(),
                           [&](const QString& t) { return t.compare(candidate, Qt::CaseInsensitive) == 0; });
    };
    QString candidate = cut(name, 31);
    for (int n = 2; isTaken(candidate); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        candidate = cut(name, 31 - suffix.size()) + suffix;
    }
    return candidate;
}

// Records of the globals.

void writeBof(BiffOut& out, uint16_t substreamType)
{
    Bytes b;
    b.u16(0x0600).u16(substreamType).u16(0x0DBB).u16(0x07CC).u32(0).u32(0x06);
    out.record(RecBof, b);
}

enum class XfKind { NormalStyle, OtherStyle, Cell };

void writeXf(BiffOut& out, XfKind kind, uint16_t font, uint16_t numberFormat, XlsHAlign alignment,
             std::optional<uint16_t> fill)
{
    Bytes b;
    b.u16(font).u16(numberFormat);
    b.u16(kind == XfKind::Cell ? 0x0001 : 0xFFF5);  // locked; a style XF has no parent
    b.u8(static_cast<uint8_t>(alignment) | 0x20); // vertical alignment: bottom
    b.u8(0).u8(0);                                // rotation, indent
    // Attribute flags: in a cell XF the ones it sets itself, in a style XF
    // (inverted) the ones a cell of that style takes from the cell's own XF.
    uint8_t used = 0;
    if (kind == XfKind::OtherStyle) {
        used = 0xF4;
    } else if (kind == XfKind::Cell) {
        if (numberFormat != 0)
            used |= 0x04;
        if (font != 0)
            used |= 0x08;
        if (alignment != XlsHAlign::General)
            used |= 0x10;
        if (fill)
            used |= 0x40;
    }
    b.u8(used);
    b.u32(0);                                   // no borders
    b.u32(fill ? 1u << 26 : 0);                 // fill pattern: solid
    b.u16((fill ? *fill : 0x40) | (0x41 << 7)); // pattern colours
    out.record(RecXf, b);
}

void writeFont(BiffOut& out, const Layout::Font& font)
{
    Bytes b;
    b.u16(static_cast<uint32_t>(std::clamp(font.size, 1, 409) * 20));
    b.u16((font.bold ? 0x01 : 0) | (font.italic ? 0x02 : 0) | (font.strikeOut ? 0x08 : 0)); // bit 0 mirrors the weight
    b.u16(font.color);
    b.u16(font.bold ? 700 : 400);
    b.u16(0);                          // no super/subscript
    b.u8(font.underline ? 1 : 0);
    b.u8(0).u8(0).u8(0);               // family, character set, reserved
    b.string(font.name.left(255), true);
    out.record(RecFont, b);
}

/// MSODRAWINGGROUP: the drawing ids and the store of every picture.
void writeDrawingGroup(BiffOut& out, const XlsWorkbookData& book, const Layout& layout)
{
    constexpr uint32_t BseFixed = 36;  // FBSE fields before the picture record
    constexpr uint32_t BlipFixed = 17; // picture record fields before the bytes
    uint64_t storeLength = 0;
    for (const XlsWorkbookData::Blip& blip : book.blips)
        storeLength += 8 + BseFixed + 8 + BlipFixed + blip.size;
    const uint32_t dggLength = 16 + 8 * static_cast<uint32_t>(layout.clusters.size());
    const uint64_t total = (8 + dggLength) + (8 + storeLength) + (8 + 18) + (8 + 16);
    if (total > std::numeric_limits<uint32_t>::max())
        throw std::length_error("the pictures of a workbook take at most 4 GB");

    SplitRecord record(out, RecDrawingGroup);
    Bytes b;
    b.art(0xF, 0, 0xF000, static_cast<uint32_t>(total));
    uint32_t lastShapeId = 0;
    for (size_t i = 0; i < layout.clusters.size(); ++i)
        lastShapeId = static_cast<uint32_t>(i + 1) * 1024 + layout.clusters[i].second;
    b.art(0, 0, 0xF006, dggLength);
    b.u32(lastShapeId).u32(static_cast<uint32_t>(layout.clusters.size()) + 1).u32(layout.shapeCount).u32(
        layout.drawingCount);
    for (const auto& [drawing, used] : layout.clusters)
        b.u32(drawing).u32(used);
    b.art(0xF, static_cast<uint32_t>(book.blips.size()), 0xF001, static_cast<uint32_t>(storeLength));
    record.append(b);
    for (size_t i = 0; i < book.blips.size(); ++i) {
        const XlsWorkbookData::Blip& blip = book.blips[i];
        const BlipKind kind = blipKind(blip.type);
        const uint32_t blipLength = 8 + BlipFixed + blip.size;
        b.clear();
        b.art(2, static_cast<uint32_t>(blip.type), 0xF007, BseFixed + blipLength);
        b.u8(static_cast<uint32_t>(blip.type)).u8(static_cast<uint32_t>(blip.type));
        b.raw(blip.uid.data(), 16).u16(0xFF).u32(blipLength).u32(layout.blipReferences[i]).u32(0);
        b.u8(0).u8(0).u8(0).u8(0);
        b.art(0, kind.instance, kind.recordType, BlipFixed + blip.size);
        b.raw(blip.uid.data(), 16).u8(0xFF);
        record.append(b);
        record.appendFrom(*book.pictureData, blip.offset, blip.size);
    }
    b.clear();
    // Default shape properties: text fitted to its shape, fill and line colours.
    b.art(3, 3, 0xF00B, 18);
    b.u16(0x00BF).u32(0x00080008).u16(0x0181).u32(0x08000041).u16(0x01C0).u32(0x08000040);
    b.art(0, 4, 0xF11E, 16);
    b.u32(0x0800000D).u32(0x0800000C).u32(0x08000017).u32(0x100000F7);
    record.append(b);
    record.finish();
}

void writeGlobals(BiffOut& out, const XlsWorkbookData& book, const Layout& layout)
{
    writeBof(out, 0x0005);
    Bytes b;
    b.u16(1200); // texts are UTF-16
    out.record(RecCodePage, b);
    b.clear();
    b.u16(0x01E0).u16(0x005A).u16(0x3FCF).u16(0x2A4E).u16(0x0038).u16(0).u16(0).u16(1).u16(0x0258);
    out.record(RecWindow1, b);
    b.clear();
    b.u16(0); // days counted from 1900
    out.record(RecDateMode, b);

    for (const Layout::Font& font : layout.fonts)
        writeFont(out, font);
    for (size_t i = 0; i < layout.customFormats.size(); ++i) {
        b.clear();
        b.u16(static_cast<uint32_t>(FirstCustomFormat + i)).string(layout.customFormats[i].left(255), false);
        out.record(RecFormat, b);
    }

    // Style XFs 0..14 (Normal, then the ones Excel reserves for outline levels),
    // the default cell XF 15, then ours.
    writeXf(out, XfKind::NormalStyle, 0, 0, XlsHAlign::General, std::nullopt);
    for (uint16_t i = 1; i < 15; ++i)
        writeXf(out, XfKind::OtherStyle, i <= 2 ? 1 : i <= 4 ? 2 : 0, 0, XlsHAlign::General, std::nullopt);
    writeXf(out, XfKind::Cell, 0, 0, XlsHAlign::General, std::nullopt);
    for (size_t i = 0; i < book.formats.size(); ++i) {
        const XlsCellFormat& format = book.formats[i];
        std::optional<uint16_t> fill;
        if (format.fillColor)
            fill = nearestPaletteIndex(*format.fillColor);
        writeXf(out, XfKind::Cell, layout.xfFonts[i], layout.xfNumberFormats[i], format.alignment, fill);
    }
    b.clear();
    b.u16(0x8000).u8(0).u8(0xFF); // XF 0 is the built-in style Normal
    out.record(RecStyle, b);

    for (size_t i = 0; i < layout.sheets.size(); ++i) {
        b.clear();
        b.u32(layout.sheetOffsets[i]).u8(0).u8(0).string(layout.sheetNames[i], true);
        out.record(RecBoundSheet, b);
    }
    if (layout.shapeCount > 0)
        writeDrawingGroup(out, book, layout);
    book.strings.write(out);
    out.record(RecEof, nullptr, 0);
}

/// MSODRAWING and OBJ records: the sheet's drawing, one picture shape each.
void writeDrawing(BiffOut& out, const std::vector<XlsSheetState::Picture>& pictures, const Layout::Drawing& drawing)
{
    constexpr uint32_t PictureLength = 70;                    // a picture shape container's content
    constexpr uint32_t PatriarchLength = 40;                  // the group shape's
    const auto n = static_cast<uint32_t>(pictures.size());
    const uint32_t groupLength = (8 + PatriarchLength) + n * (8 + PictureLength);

    Bytes b;
    b.art(0xF, 0, 0xF002, 16 + 8 + groupLength);
    b.art(0, drawing.id, 0xF008, 8).u32(n + 1).u32(Layout::shapeId(drawing, n));
    b.art(0xF, 0, 0xF003, groupLength);
    b.art(0xF, 0, 0xF004, PatriarchLength);
    b.art(1, 0, 0xF009, 16).u32(0).u32(0).u32(0).u32(0);
    b.art(2, 0, 0xF00A, 8).u32(Layout::shapeId(drawing, 0)).u32(0x0005); // group, patriarch
    for (uint32_t k = 1; k <= n; ++k) {
        const XlsSheetState::Picture& picture = pictures[k - 1];
        b.art(0xF, 0, 0xF004, PictureLength);
        b.art(2, 75, 0xF00A, 8).u32(Layout::shapeId(drawing, k)).u32(0x0A00); // picture frame with anchor
        b.art(3, 2, 0xF00B, 12);
        b.u16(0x007F).u32(0x00800080); // aspect ratio locked
        b.u16(0x4104).u32(picture.blip + 1); // the picture, 1-based in the store
        // Stretched over the cell: from its top left corner to its bottom right one.
        b.art(0, 0, 0xF010, 18)
            .u16(0)
            .u16(picture.column)
            .u16(0)
            .u16(picture.row)
            .u16(0)
            .u16(picture.column)
            .u16(1023)
            .u16(picture.row)
            .u16(255);
        b.art(0, 0, 0xF011, 0);
        out.record(RecDrawing, b);
        b.clear();
        // OBJ: common data (a picture, locked, printed), clipboard format,
        // picture options, end.
        b.u16(0x15).u16(0x12).u16(8).u16(k).u16(0x6011).u32(0).u32(0).u32(0);
        b.u16(0x07).u16(0x02).u16(0xFFFF);
        b.u16(0x08).u16(0x02).u16(0x0001);
        b.u16(0).u16(0);
        out.record(RecObj, b);
        b.clear();
    }
}

void writeSheet(BiffOut& out, const XlsSheetState& sheet, const Layout::Drawing& drawing, bool selected)
{
    writeBof(out, 0x0010);
    Bytes b;
    for (int column = 0; column < XlsSheet::MaxColumns; ++column) {
        const int32_t width = sheet.widths[static_cast<size_t>(column)];
        if (width < 0)
            continue;
        b.clear();
        b.u16(static_cast<uint32_t>(column)).u16(static_cast<uint32_t>(column)).u16(static_cast<uint32_t>(width));
        b.u16(15).u16(width == 0 ? 0x0001 : 0).u16(0); // default XF; hidden when 0 wide
        out.record(RecColInfo, b);
    }
    b.clear();
    if (sheet.lastRow < 0)
        b.u32(0).u32(0).u16(0).u16(0).u16(0);
    else
        b.u32(static_cast<uint32_t>(sheet.firstRow))
            .u32(static_cast<uint32_t>(sheet.lastRow + 1))
            .u16(static_cast<uint32_t>(sheet.firstColumn))
            .u16(static_cast<uint32_t>(sheet.lastColumn + 1))
            .u16(0);
    out.record(RecDimensions, b);
    if (sheet.cells)
        out.copy(*sheet.cells, 0, sheet.cells->size());
    if (!sheet.pictures.empty())
        writeDrawing(out, sheet.pictures, drawing);
    b.clear();
    // Grid lines, headers, zeros, outline symbols shown; the first sheet is the
    // selected and shown one.
    b.u16(selected ? 0x06B6 : 0x00B6).u16(0).u16(0).u16(0x40).u16(0).u16(0).u16(0).u32(0);
    out.record(RecWindow2, b);
    out.record(RecEof, nullptr, 0);
}

struct GObjectDeleter {
    void operator()(void* object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;

} // namespace

void XlsWorkbook::save(const QString& fileName)
{
    static std::once_flag gsfReady;
    std::call_once(gsfReady, [] { gsf_init(); });

    XlsWorkbookData& book = *m_data;
    const fs::path target = QFile::encodeName(QFileInfo(fileName).absoluteFilePath()).toStdString();

    // A workbook file needs a sheet: an empty one stands in for none.
    std::unique_ptr<XlsSheet> standIn;
    Layout layout;
    for (const auto& sheet : book.sheets) {
        layout.sheets.push_back(sheet->m_state.get());
        layout.sheetNames.push_back(validSheetName(sheet->name(), layout.sheetNames));
    }
    if (layout.sheets.empty()) {
        standIn.reset(new XlsSheet(book, QStringLiteral("Sheet1")));
        layout.sheets.push_back(standIn->m_state.get());
        layout.sheetNames.push_back(standIn->name());
    }

    // Fonts 0..3 are the default one; index 4 does not exist.
    const Layout::Font defaultFont{QStringLiteral("Arial"), 10, false, false, false, false, 0x7FFF};
    layout.fonts.assign(4, defaultFont);
    for (const XlsCellFormat& format : book.formats) {
        const Layout::Font font{format.fontName, format.fontSize, format.bold, format.italic, format.underline,
                                format.strikeOut,
                                format.fontColor ? nearestPaletteIndex(*format.fontColor) : uint16_t(0x7FFF)};
        auto found = std::find(layout.fonts.begin(), layout.fonts.end(), font);
        if (found == layout.fonts.end()) {
            layout.fonts.push_back(font);
            found = layout.fonts.end() - 1;
        }
        const auto position = static_cast<uint16_t>(found - layout.fonts.begin());
        layout.xfFonts.push_back(position < 4 ? position : static_cast<uint16_t>(position + 1));

        uint16_t numberFormat = 0;
        if (!format.numberFormat.isEmpty()) {
            const auto builtin = std::find_if(std::begin(BuiltinFormats), std::end(BuiltinFormats),
                                              [&](const BuiltinFormat& b) { return format.numberFormat == b.code; });
            if (builtin != std::end(BuiltinFormats)) {
                numberFormat = builtin->index;
            } else {
                auto custom = std::find(layout.customFormats.begin(), layout.customFormats.end(), format.numberFormat);
                if (custom == layout.customFormats.end()) {
                    layout.customFormats.push_back(format.numberFormat);
                    custom = layout.customFormats.end() - 1;
                }
                numberFormat = static_cast<uint16_t>(FirstCustomFormat + (custom - layout.customFormats.begin()));
            }
        }
        layout.xfNumberFormats.push_back(numberFormat);
    }
    if (layout.fonts.size() == 4)
        layout.fonts.push_back(defaultFont); // readers expect five at least

    // Drawings: an id per sheet with pictures, shape ids in clusters of 1024
    // (the group shape that holds a sheet's pictures takes the first one).
    layout.blipReferences.assign(book.blips.size(), 0);
    for (const XlsSheetState* sheet : layout.sheets) {
        Layout::Drawing drawing;
        if (!sheet->pictures.empty()) {
            drawing.id = ++layout.drawingCount;
            drawing.firstCluster = static_cast<uint32_t>(layout.clusters.size()) + 1;
            uint32_t shapes = static_cast<uint32_t>(sheet->pictures.size()) + 1;
            layout.shapeCount += shapes;
            while (shapes > 0) {
                const uint32_t used = std::min<uint32_t>(shapes, 1024);
                layout.clusters.emplace_back(drawing.id, used);
                shapes -= used;
            }
            for (const XlsSheetState::Picture& picture : sheet->pictures)
                ++layout.blipReferences[picture.blip];
        }
        layout.drawings.push_back(drawing);
    }

    book.strings.flushPending();
    if (book.pictureData)
        book.pictureData->flush();
    for (const XlsSheetState* sheet : layout.sheets) {
        if (sheet->cells)
            sheet->cells->flush();
    }

    auto writeAll = [&](BiffOut& out) {
        writeGlobals(out, book, layout);
        for (size_t i = 0; i < layout.sheets.size(); ++i) {
            if (out.measuring())
                layout.sheetOffsets[i] = static_cast<uint32_t>(std::min<uint64_t>(out.position(), UINT32_MAX));
            writeSheet(out, *layout.sheets[i], layout.drawings[i], i == 0);
        }
    };

    // First pass: where each sheet starts.
    layout.sheetOffsets.assign(layout.sheets.size(), 0);
    BiffOut measure(nullptr, target);
    writeAll(measure);
    if (measure.position() > std::numeric_limits<uint32_t>::max())
        throw dbf::DbfError(dbf::ErrorKind::Io, target,
                            "cannot write '" + target.string() + "': the workbook would pass 4 GB");

    // Second pass: the compound file, written beside the target.
    std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        dbf::throwIoError(target, "create", errno);
    struct stat existing;
    mode_t mode;
    if (::stat(target.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        dbf::throwIoError(target, "create", error);
    }
    try {
        GObjectPtr<GsfOutput> sink(gsf_output_stdio_new_FILE(temporary.c_str(), file, FALSE));
        if (!sink) {
            std::fclose(file);
            throw writeError(target, nullptr);
        }
        GObjectPtr<GsfOutfile> compound(gsf_outfile_msole_new(sink.get()));
        GObjectPtr<GsfOutput> stream(gsf_outfile_new_child(compound.get(), "Workbook", FALSE));
        // On a failure the outputs are closed all the same (stream first), so
        // none is dropped open; the file is removed below.
        struct Closer {
            GsfOutput* output;
            ~Closer()
            {
                if (!gsf_output_is_closed(output))
                    gsf_output_close(output);
            }
        };
        const Closer closeCompound{GSF_OUTPUT(compound.get())};
        const Closer closeStream{stream.get()};
        BiffOut out(stream.get(), target);
        writeAll(out);
        // Short streams would go to the compound file's small blocks; keep the
        // workbook in ordinary sectors as other writers do.
        static constexpr uint8_t Zeros[512] = {};
        while (out.position() < 4096)
            out.raw(Zeros, std::min<uint64_t>(sizeof Zeros, 4096 - out.position()));
        out.flush();
        const bool closed = gsf_output_close(stream.get()) && gsf_output_close(GSF_OUTPUT(compound.get()));
        if (!closed || gsf_output_error(sink.get()))
            throw writeError(target, gsf_output_error(sink.get()));
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        dbf::throwIoError(target, "replace", error);
    }
}

} // namespace dorvak::impexp
