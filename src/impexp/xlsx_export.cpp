#include "impexp/xlsx_export.h"

#include "engine/dbf/date_time.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/dbf_utils.h"
#include "impexp/file_path.h"
#include "impexp/output_file.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdlib.h>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace dorvak::impexp {

using model::Dataset;
using model::DatasetColumn;
using model::DatasetRecord;

namespace fs = std::filesystem;

namespace {

constexpr std::string_view MainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view RelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view PackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";

// Julian day of 1899-12-30, day 0 of the serial numbers.
constexpr int32_t SerialEpoch = 2415019;

/// The distinct texts of the sheet, in order of first use, looked up by hash.
/// Texts live end to end in one buffer: a million short texts cost their bytes
/// and a few words each, not a heap block each. A slot keeps 32 bits of its text's
/// hash beside the index, so a probe that meets another text rejects it (and a
/// table that grows moves it) without touching the text itself.
class SharedStrings {
public:
    /// Appends without looking (the column titles).
    void append(std::string_view text)
    {
        const uint32_t index = add(text);
        insertSlot(hashOf(text), index);
    }
    /// The position of `text`, appended when new.
    uint32_t indexOf(std::string_view text)
    {
        if ((m_offsets.size() + 1) * 2 > m_slots.size())
            grow();
        const uint32_t hash = hashOf(text);
        const size_t mask = m_slots.size() - 1;
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const uint64_t held = m_slots[slot];
            if (held == 0) {
                const uint32_t index = add(text);
                m_slots[slot] = pack(hash, index);
                return index;
            }
            if (static_cast<uint32_t>(held >> 32) == hash && entry(indexIn(held)) == text)
                return indexIn(held);
        }
    }
    size_t size() const { return m_offsets.size(); }
    /// From now on each new text is also appended to `xml` as its <si> element.
    void setSink(std::string* xml) { m_xml = xml; }
    std::string_view entry(size_t index) const
    {
        const uint64_t begin = m_offsets[index];
        const uint64_t end = index + 1 < m_offsets.size() ? m_offsets[index + 1] : m_text.size();
        return std::string_view(m_text).substr(begin, end - begin);
    }

private:
    static uint32_t hashOf(std::string_view text)
    {
        return static_cast<uint32_t>(std::hash<std::string_view>{}(text));
    }
    // A slot: the hash in the high half, the index + 1 in the low half; 0 is free.
    static uint64_t pack(uint32_t hash, uint32_t index) { return (uint64_t{hash} << 32) | (uint64_t{index} + 1); }
    static uint32_t indexIn(uint64_t slot) { return static_cast<uint32_t>(slot) - 1; }

    uint32_t add(std::string_view text)
    {
        if (m_xml) {
            *m_xml += "<si><t>";
            *m_xml += text;
            *m_xml += "</t></si>";
        }
        m_offsets.push_back(m_text.size());
        m_text.append(text);
        return static_cast<uint32_t>(m_offsets.size() - 1);
    }
    void insertSlot(uint32_t hash, uint32_t index)
    {
        if ((m_offsets.size() + 1) * 2 > m_slots.size())
            grow();
        const size_t mask = m_slots.size() - 1;
        size_t slot = hash & mask;
        while (m_slots[slot] != 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = pack(hash, index);
    }
    void grow()
    {
        std::vector<uint64_t> fresh(std::max<size_t>(64, m_slots.size() * 2), 0);
        const size_t mask = fresh.size() - 1;
        for (const uint64_t held : m_slots) {
            if (held == 0)
                continue;
            size_t slot = static_cast<uint32_t>(held >> 32) & mask;
            while (fresh[slot] != 0)
                slot = (slot + 1) & mask;
            fresh[slot] = held;
        }
        m_slots.swap(fresh);
    }

    std::string m_text;
    std::vector<uint64_t> m_offsets;
    std::vector<uint64_t> m_slots;
    std::string* m_xml = nullptr;
};

std::string xmlDeclaration(bool standalone)
{
    return standalone ? "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                      : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
}

void writeFixedPart(const fs::path& file, const std::string& content)
{
    OutputFile out(file, OutputFile::Mode::Truncate);
    out.write(xmlDeclaration(false));
    out.write(content);
    out.write("\r\n");
    out.commit();
}

std::string contentTypes()
{
    auto override = [](std::string_view type, std::string_view part) {
        return "<Override ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml." + std::string(type)
               + "+xml\" PartName=\"" + std::string(part) + "\"/>";
    };
    return "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           + override("sheet.main", "/xl/workbook.xml") + override("styles", "/xl/styles.xml")
           + override("worksheet", "/xl/worksheets/sheet1.xml")
           + override("sharedStrings", "/xl/sharedStrings.xml") + "</Types>";
}

std::string relationship(std::string_view target, std::string_view type, std::string_view id)
{
    return "<Relationship Target=\"" + std::string(target) + "\" Type=\"" + std::string(RelNs) + "/"
           + std::string(type) + "\" Id=\"" + std::string(id) + "\"/>";
}

std::string packageRelationships()
{
    return "<Relationships xmlns=\"" + std::string(PackageRelNs) + "\">"
           + relationship("xl/workbook.xml", "officeDocument", "rId1") + "</Relationships>";
}

std::string workbookRelationships()
{
    return "<Relationships xmlns=\"" + std::string(PackageRelNs) + "\">" + relationship("styles.xml", "styles", "rId1")
           + relationship("worksheets/sheet1.xml", "worksheet", "rId2")
           + relationship("sharedStrings.xml", "sharedStrings", "rId3") + "</Relationships>";
}

std::string styles()
{
    return "<styleSheet xmlns=\"" + std::string(MainNs)
           + "\"><fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
             "<font><color indexed=\"60\"/><b/></font></fonts>"
             "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill>"
             "<fill><patternFill patternType=\"gray125\"/></fill>"
             "<fill><patternFill patternType=\"solid\"><fgColor indexed=\"47\"/></patternFill></fill></fills>"
             "<borders count=\"3\"><border><left/><right/><top/><bottom/><diagonal/></border><border/><border/>"
             "</borders>"
             "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
             "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
             "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"2\" borderId=\"1\" xfId=\"0\" applyFont=\"true\" "
             "applyFill=\"true\" applyAlignment=\"true\"><alignment vertical=\"center\"/></xf>"
             "<xf numFmtId=\"14\" fontId=\"0\" fillId=\"0\" borderId=\"2\" xfId=\"0\" applyNumberFormat=\"true\"/>"
             "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
             "</styleSheet>";
}

std::string workbook(const std::string& sheetName)
{
    return "<workbook xmlns:r=\"" + std::string(RelNs) + "\" xmlns=\"" + std::string(MainNs)
           + "\"><workbookPr/><bookViews><workbookView activeTab=\"0\"/></bookViews><sheets><sheet name=\""
           + sheetName + "\" sheetId=\"1\" r:id=\"rId2\"/></sheets>"
           + "<calcPr calcId=\"144525\" fullCalcOnLoad=\"true\"/></workbook>";
}

/// The scratch folder, removed with its content on every way out.
class ScratchFolder {
public:
    /// A new folder beside `target`, under a name no file had.
    explicit ScratchFolder(const fs::path& target)
    {
        std::string name = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
        if (!::mkdtemp(name.data()))
            dbf::throwIoError(target, "create a folder beside", errno);
        m_path = name;
        std::error_code error;
        for (const char* sub : {"_rels", "xl/_rels", "xl/worksheets"}) {
            fs::create_directories(m_path / sub, error);
            if (error)
                dbf::throwIoError(m_path, "create the folder", error.value());
        }
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

/// What a finished deflate stream holds: the sizes and CRC the archive records.
struct DeflatedPart {
    std::string head;       // raw deflate data that comes before the file's (may be empty)
    fs::path file;          // raw deflate data
    uint64_t size = 0;      // bytes before compression
    uint64_t compressedSize = 0; // head and file
    uint32_t crc = 0;
};

/// One raw deflate stream (the fastest level, as for the other parts) written to a
/// file, with the CRC and sizes of what went in.
class DeflateStream {
public:
    explicit DeflateStream(const fs::path& file) : m_out(file, OutputFile::Mode::Truncate)
    {
        m_part.file = file;
        if (deflateInit2(&m_stream, 1, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::bad_alloc();
    }
    ~DeflateStream() { deflateEnd(&m_stream); }
    DeflateStream(const DeflateStream&) = delete;
    DeflateStream& operator=(const DeflateStream&) = delete;

    void compress(std::string_view data) { run(data, Z_NO_FLUSH); }
    DeflatedPart finish()
    {
        run({}, Z_FINISH);
        m_out.commit();
        m_part.compressedSize = m_out.size();
        return m_part;
    }

private:
    void run(std::string_view data, int flush)
    {
        // (crc32_z of a null pointer is not a no-op: it returns the initial value.)
        if (!data.empty())
            m_part.crc = static_cast<uint32_t>(crc32_z(m_part.crc, reinterpret_cast<const Bytef*>(data.data()), data.size()));
        m_part.size += data.size();
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        m_stream.avail_in = static_cast<uInt>(data.size()); // blocks are a few megabytes at most
        char buffer[1 << 16];
        int rc = Z_OK;
        do {
            m_stream.next_out = reinterpret_cast<Bytef*>(buffer);
            m_stream.avail_out = sizeof buffer;
            rc = deflate(&m_stream, flush);
            if (rc == Z_STREAM_ERROR)
                throw dbf::DbfError(dbf::ErrorKind::Io, m_part.file, "cannot compress '" + m_part.file.string() + "'");
            m_out.write(std::string_view(buffer, sizeof buffer - m_stream.avail_out));
        } while (m_stream.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
    }

    OutputFile m_out;
    DeflatedPart m_part;
    z_stream m_stream{};
};

/// The deflate data of `text` as the first blocks of a longer stream: flushed to a byte
/// boundary and not final, so another stream's blocks may follow it directly.
std::string deflatedHead(std::string_view text)
{
    z_stream stream{};
    if (deflateInit2(&stream, 1, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    std::string out(deflateBound(&stream, text.size()) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&stream, Z_SYNC_FLUSH);
    out.resize(out.size() - stream.avail_out);
    deflateEnd(&stream);
    if (rc != Z_OK || stream.avail_in != 0)
        throw std::bad_alloc();
    return out;
}

/// Compresses parts while they are being written: blocks of XML go through a short
/// queue to a thread that deflates them into their part's stream, so formatting
/// and compressing share the cores and memory stays a few blocks deep. Small
/// sheets are compressed on the calling thread instead. The archive takes the
/// streams as they are (see DeflatedSource).
class PartCompressor {
public:
    PartCompressor(const std::vector<fs::path>& files, bool threaded)
    {
        for (const fs::path& file : files)
            m_streams.push_back(std::make_unique<DeflateStream>(file));
        if (threaded)
            m_thread = std::thread([this] { run(); });
    }
    ~PartCompressor() { stop(); }
    PartCompressor(const PartCompressor&) = delete;
    PartCompressor& operator=(const PartCompressor&) = delete;

    /// Takes the bytes of `block` for stream `stream` (left empty, its buffer ready
    /// for reuse when one is free). Throws what the compressing thread met.
    void write(size_t stream, std::string& block)
    {
        if (block.empty())
            return;
        if (!m_thread.joinable()) {
            m_streams[stream]->compress(block);
            block.clear();
            return;
        }
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_queue.size() < QueueDepth || m_error || m_done; });
        if (m_error)
            std::rethrow_exception(m_error);
        m_queue.emplace_back(stream, std::move(block));
        block.clear();
        if (!m_spare.empty()) {
            block.swap(m_spare.back());
            m_spare.pop_back();
        }
        m_changed.notify_all();
    }

    /// Ends every stream and closes its file; returns what the archive needs, in the
    /// order of the files given.
    std::vector<DeflatedPart> finish()
    {
        if (m_thread.joinable()) {
            {
                std::lock_guard lock(m_mutex);
                m_closing = true;
            }
            m_changed.notify_all();
            m_thread.join();
            if (m_error)
                std::rethrow_exception(m_error);
        }
        std::vector<DeflatedPart> parts;
        for (const auto& stream : m_streams)
            parts.push_back(stream->finish());
        return parts;
    }

private:
    static constexpr size_t QueueDepth = 4;

    void run()
    {
        std::pair<size_t, std::string> item;
        while (true) {
            {
                std::unique_lock lock(m_mutex);
                if (item.second.capacity() > 0 && m_spare.size() < QueueDepth) {
                    item.second.clear();
                    m_spare.push_back(std::move(item.second));
                }
                item.second = std::string();
                m_changed.wait(lock, [&] { return !m_queue.empty() || m_closing || m_done; });
                if (m_done || m_queue.empty())
                    return; // stopped, or closing with every block compressed
                item = std::move(m_queue.front());
                m_queue.pop_front();
            }
            m_changed.notify_all();
            try {
                m_streams[item.first]->compress(item.second);
            } catch (...) {
                std::lock_guard lock(m_mutex);
                m_error = std::current_exception();
                m_done = true;
                m_changed.notify_all();
                return;
            }
        }
    }

    void stop()
    {
        if (!m_thread.joinable())
            return;
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    std::vector<std::unique_ptr<DeflateStream>> m_streams;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::pair<size_t, std::string>> m_queue; // blocks waiting for the compressing thread
    std::vector<std::string> m_spare; // emptied blocks, their buffers to reuse
    std::exception_ptr m_error;
    bool m_closing = false; // no more blocks will come
    bool m_done = false;    // stop now (failure or abandon)
};

/// A zip source that hands libzip a part already deflated, with its sizes and CRC,
/// so that the archive stores the stream as it is instead of compressing it again.
struct DeflatedSource {
    DeflatedPart part;
    std::FILE* file = nullptr;
    size_t headRead = 0; // bytes of part.head handed out
    zip_error_t error{};

    static zip_int64_t callback(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto* self = static_cast<DeflatedSource*>(userdata);
        switch (command) {
        case ZIP_SOURCE_OPEN:
            self->headRead = 0;
            self->file = std::fopen(self->part.file.c_str(), "rb");
            if (!self->file) {
                zip_error_set(&self->error, ZIP_ER_OPEN, errno);
                return -1;
            }
            return 0;
        case ZIP_SOURCE_READ: {
            if (self->headRead < self->part.head.size()) {
                const size_t take = std::min<size_t>(length, self->part.head.size() - self->headRead);
                std::memcpy(data, self->part.head.data() + self->headRead, take);
                self->headRead += take;
                return static_cast<zip_int64_t>(take);
            }
            const size_t got = std::fread(data, 1, length, self->file);
            if (got < length && std::ferror(self->file)) {
                zip_error_set(&self->error, ZIP_ER_READ, errno);
                return -1;
            }
            return static_cast<zip_int64_t>(got);
        }
        case ZIP_SOURCE_CLOSE:
            if (self->file)
                std::fclose(self->file);
            self->file = nullptr;
            return 0;
        case ZIP_SOURCE_STAT: {
            auto* st = static_cast<zip_stat_t*>(data);
            zip_stat_init(st);
            st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC |
                        ZIP_STAT_ENCRYPTION_METHOD | ZIP_STAT_MTIME;
            st->size = self->part.size;
            st->comp_size = self->part.compressedSize;
            st->comp_method = ZIP_CM_DEFLATE;
            st->encryption_method = ZIP_EM_NONE;
            st->crc = self->part.crc;
            st->mtime = std::time(nullptr);
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&self->error, data, length);
        case ZIP_SOURCE_FREE:
            if (self->file)
                std::fclose(self->file);
            zip_error_fini(&self->error);
            delete self;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_READABLE;
        default:
            zip_error_set(&self->error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }
};

/// Zips the parts into `target`, through an archive in the scratch folder renamed
/// over it at the end, so a failed export leaves an existing file as it was. The parts
/// named in `deflated` are taken already compressed; the others are files of `scratch`.
struct DeflatedEntry {
    std::string name;
    DeflatedPart part;
};

void packParts(const fs::path& scratch, const fs::path& target, const std::vector<std::string>& parts,
               const std::vector<DeflatedEntry>& deflated)
{
    const fs::path temporary = scratch / "book.zip";
    std::error_code ignored;
    int code = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw dbf::DbfError(dbf::ErrorKind::Io, target, "cannot create '" + target.string() + "': " + message);
    }
    auto fail = [&](const std::string& what) {
        const std::string message = what + ": " + zip_strerror(archive);
        zip_discard(archive);
        fs::remove(temporary, ignored);
        throw dbf::DbfError(dbf::ErrorKind::Io, target, "cannot write '" + target.string() + "': " + message);
    };
    for (const std::string& part : parts) {
        const auto found = std::find_if(deflated.begin(), deflated.end(),
                                        [&](const DeflatedEntry& entry) { return entry.name == part; });
        const bool isDeflated = found != deflated.end();
        zip_source_t* source = nullptr;
        if (isDeflated) {
            auto* data = new DeflatedSource{found->part};
            source = zip_source_function(archive, &DeflatedSource::callback, data);
            if (!source)
                delete data;
        } else {
            source = zip_source_file(archive, (scratch / part).c_str(), 0, -1);
        }
        if (!source)
            fail(part);
        const zip_int64_t index = zip_file_add(archive, part.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            fail(part);
        }
        // The sheet repeats the same markup for every cell: the fastest deflate
        // level packs it nearly as small as the default and many times faster.
        if (!isDeflated &&
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1) < 0)
            fail(part);
    }
    if (zip_close(archive) != 0)
        fail("closing the archive");
    fs::rename(temporary, target, ignored);
    if (ignored) {
        fs::remove(temporary);
        dbf::throwIoError(target, "replace", ignored.value());
    }
}

void appendNumber(std::string& out, uint64_t number)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, result.ptr);
}

/// `text` with the five XML special characters escaped, as dbf::XmlEscape writes it:
/// the text itself when it has none, else `buffer` filled with the escaped form.
std::string_view xmlEscaped(std::string_view text, std::string& buffer)
{
    if (text.find_first_of("&<>\"'") == std::string_view::npos)
        return text;
    buffer.clear();
    for (const char c : text) {
        switch (c) {
        case '&': buffer += "&amp;"; break;
        case '<': buffer += "&lt;"; break;
        case '>': buffer += "&gt;"; break;
        case '"': buffer += "&quot;"; break;
        case '\'': buffer += "&apos;"; break;
        default: buffer += c;
        }
    }
    return buffer;
}

} // namespace

std::string ColumnLetters(int column)
{
    auto letter = [](int n) { return static_cast<char>('A' + n - 1); };
    if (column <= 26)
        return std::string(1, letter(column));
    if (column % 26 != 0)
        return std::string{letter(column / 26), letter(column % 26)};
    return std::string{letter(column / 26 - 1), 'Z'};
}

void ExportXLSX(const Dataset& grid, const QString& fileName, const QString& sheetName, bool omitDeleted,
                Progress* progress)
{
    const fs::path target = fs::absolute(toPath(fileName));
    ScratchFolder scratch(target);
    const fs::path& dir = scratch.path();

    writeFixedPart(dir / "[Content_Types].xml", contentTypes());
    writeFixedPart(dir / "_rels/.rels", packageRelationships());
    writeFixedPart(dir / "xl/styles.xml", styles());
    // The name is escaped: a sheet name holding & or < must not break the part.
    writeFixedPart(dir / "xl/workbook.xml",
                   workbook(dbf::XmlEscape(sheetName.isEmpty() ? "Sheet1" : sheetName.toStdString())));
    writeFixedPart(dir / "xl/_rels/workbook.xml.rels", workbookRelationships());

    const qint64 count = grid.recordCount();
    qint64 lastRow = count + 1;
    if (omitDeleted)
        lastRow -= grid.deletedCount();

    // The sheet and the shared strings (their <si> elements, as texts are met) go out
    // in blocks of about a megabyte; for a big sheet they are compressed on another
    // core while the next block is formatted. The head of the shared strings, which
    // holds their counts, is compressed at the end and put before them.
    constexpr size_t BlockSize = 1 << 20;
    constexpr qint64 ThreadFrom = 20000; // rows; below this a thread costs more than it saves
    enum Stream : size_t { SheetStream = 0, StringsStream = 1 };
    std::vector<DeflatedPart> compressed;
    uint64_t stringCount = 0;
    SharedStrings strings;
    {
        PartCompressor compressor({dir / "sheet1.deflate", dir / "strings.deflate"}, count >= ThreadFrom);
        std::string block;
        block.reserve(BlockSize + 4096);
        std::string stringsBlock;
        strings.setSink(&stringsBlock);
        struct BlockWriter {
            PartCompressor& compressor;
            std::string& block;
            std::string& stringsBlock;
            void write(std::string_view bytes)
            {
                block.append(bytes);
                if (block.size() >= BlockSize)
                    compressor.write(SheetStream, block);
                if (stringsBlock.size() >= BlockSize)
                    compressor.write(StringsStream, stringsBlock);
            }
        } sheet{compressor, block, stringsBlock};

        const int columns = grid.columnCount();
        std::vector<std::string> letters;
        for (int c = 0; c < columns; ++c) {
            letters.push_back(ColumnLetters(c + 1));
            strings.append(grid.column(c).title.toStdString());
        }
        stringCount = static_cast<uint64_t>(columns);

        sheet.write(xmlDeclaration(true));
        sheet.write("<worksheet xmlns=\"" + std::string(MainNs) + "\" xmlns:r=\"" + std::string(RelNs)
                    + "\"><dimension ref=\"A1:" + (columns > 0 ? letters.back() : std::string("A"))
                    + std::to_string(lastRow) + "\"/><sheetFormatPr defaultRowHeight=\"15\"/><sheetData>");
        std::string row = "<row r=\"1\">";
        for (int c = 0; c < columns; ++c)
            row += "<c r=\"" + letters[static_cast<size_t>(c)] + "1\" t=\"s\"><v>" + std::to_string(c)
                   + "</v></c>\r";
        row += "</row>\r";
        sheet.write(row);

        DatasetRecord record;
        std::string value;
        std::string escaped;
        std::string rowNumber;
        qint64 counter = 1;
        for (qint64 r = 0; r < count; ++r) {
            grid.readRecord(r, record);
            if (omitDeleted && grid.isDeletedRecord(record.recordNumber))
                continue;
            rowNumber = std::to_string(counter + 1);
            row.clear();
            row += "<row r=\"";
            row += rowNumber;
            row += "\">";
            for (int c = 0; c < columns; ++c) {
                const DatasetColumn& column = grid.column(c);
                const dbf::Value& v = record.values[static_cast<size_t>(c)];
                auto cellStart = [&] {
                    row += "<c r=\"";
                    row += letters[static_cast<size_t>(c)];
                    row += rowNumber;
                    row += '"';
                };
                auto stringCell = [&](std::string_view text) {
                    cellStart();
                    row += " t=\"s\"><v>";
                    appendNumber(row, strings.indexOf(xmlEscaped(text, escaped)));
                    row += "</v></c>\r";
                    ++stringCount;
                };
                switch (column.fieldType) {
                case 'N': case 'F': case 'B': case 'Y': case 'I': {
                    const std::string_view number = grid.text(record, c, value);
                    cellStart();
                    if (number.empty()) {
                        // A NULL or blank number: an empty cell, not an empty value Excel refuses.
                        row += "/>\r";
                    } else {
                        row += "><v>";
                        const size_t at = row.size();
                        row += number;
                        if (const size_t comma = number.find(','); comma != std::string_view::npos)
                            row[at + comma] = '.';
                        row += "</v></c>\r";
                    }
                    break;
                }
                case 'D': case 'T': {
                    const bool isDate = !v.isNull() && !v.blank;
                    // Excel counts a 29 February 1900 that never was: the days
                    // before it are one less than the days since the epoch.
                    const int64_t days = isDate ? int64_t{v.julianDay} - SerialEpoch : 0;
                    const double serial = isDate ? static_cast<double>(days < 61 ? days - 1 : days)
                                                       + (column.fieldType == 'T' ? v.milliseconds / 86400000.0 : 0.0)
                                                 : 0.0;
                    if (serial > 0) {
                        // As printf's %.15g writes it.
                        char digits[32];
                        const auto printed =
                            std::to_chars(digits, digits + sizeof digits, serial, std::chars_format::general, 15);
                        cellStart();
                        row += " s=\"2\"><v>";
                        row.append(digits, printed.ptr);
                        row += "</v></c>\r";
                    } else {
                        stringCell(grid.text(record, c, value));
                    }
                    break;
                }
                default:
                    stringCell(column.isBlob() ? std::string_view() : grid.text(record, c, value));
                }
            }
            row += "</row>\r";
            sheet.write(row);
            ++counter;
            if (counter % 100 == 0 && progress && !progress->UpdateProgress(counter))
                break;
        }
        sheet.write("</sheetData></worksheet>");
        compressor.write(SheetStream, block);
        stringsBlock += "</sst>";
        compressor.write(StringsStream, stringsBlock);
        strings.setSink(nullptr);
        compressed = compressor.finish();
    }
    DeflatedPart& stringsPart = compressed[StringsStream];
    const std::string stringsHead = xmlDeclaration(true) + "<sst xmlns=\"" + std::string(MainNs) + "\" count=\"" +
                                    std::to_string(stringCount) + "\" uniqueCount=\"" +
                                    std::to_string(strings.size()) + "\">";
    stringsPart.head = deflatedHead(stringsHead);
    stringsPart.crc = static_cast<uint32_t>(
        crc32_combine(crc32_z(0, reinterpret_cast<const Bytef*>(stringsHead.data()), stringsHead.size()),
                      stringsPart.crc, static_cast<z_off_t>(stringsPart.size)));
    stringsPart.size += stringsHead.size();
    stringsPart.compressedSize += stringsPart.head.size();

    packParts(dir, target,
              {"[Content_Types].xml", "_rels/.rels", "xl/sharedStrings.xml", "xl/styles.xml", "xl/workbook.xml",
               "xl/_rels/workbook.xml.rels", "xl/worksheets/sheet1.xml"},
              {{"xl/sharedStrings.xml", compressed[StringsStream]}, {"xl/worksheets/sheet1.xml", compressed[SheetStream]}});
}

} // namespace dorvak::impexp
