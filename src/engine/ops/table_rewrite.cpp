// table_rewrite.cpp: the temporary table a rewrite fills, the record copy, and the
// renames that put the result in place.

#include "engine/ops/table_rewrite.h"

#include "engine/ops/cancellation.h"
#include "engine/ops/rewrite_index.h"
#include "engine/ops/temporary_file.h"

#include "engine/codepage/code_page_table.h"
#include "engine/codepage/codec.h"
#include "engine/dbf/byte_order.h"
#include "engine/dbf/companion_files.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace dorvak::ops {

namespace fs = std::filesystem;
using dbf::DbfError;
using dbf::ErrorKind;
using dbf::Field;
using dbf::Header;
using dbf::Value;

namespace {

// appendRecord flushes once the buffer holds at least this many bytes (1 MiB), so records reach
// the file in large writes; the check runs after each append, so a flush can carry slightly more
// than this.
constexpr size_t WriteChunkBytes = 1 << 20;
// Written after the last record, and appended to a raw header so that a newly created file is
// already a valid empty table.
constexpr uint8_t EndMarker = 0x1A;

// Table::create names the file it writes; a rewrite's user knows only the destination.
[[noreturn]] void rethrowFor(const DbfError& error, const fs::path& temporary, const fs::path& destination)
{
    // The message keeps the error's kind but is made to name the destination. For example "cannot
    // create " + quoted temporary + ": " + reason becomes quoted destination + ": " + reason; any
    // other message has each quoted temporary name replaced.
    std::string message = error.what();
    const std::string createPrefix = "cannot create " + dbf::quotedName(temporary) + ": ";
    if (message.starts_with(createPrefix)) {
        message = dbf::quotedName(destination) + ": " + message.substr(createPrefix.size());
    } else {
        const std::string quoted = dbf::quotedName(temporary);
        // The search resumes one character past the start of the last replacement, so the text
        // just inserted is not searched again from its start.
        for (size_t at = message.find(quoted); at != std::string::npos; at = message.find(quoted, at + 1))
            message.replace(at, quoted.size(), dbf::quotedName(destination));
    }
    // The path carried by the error is the destination as well, not the temporary file.
    throw DbfError(error.kind(), destination, message);
}

const codepage::Codec& codecOfMark(uint8_t mark)
{
    // When the mark's number has no codec, the codec of code page 0 is used, so callers always get
    // a codec.
    const codepage::Codec* codec = codepage::Codec::forCodePage(codepage::numberFromMark(mark));
    return codec ? *codec : *codepage::Codec::forCodePage(0);
}

bool nullFlagBit(const uint8_t* record, const Header& header, int bit)
{
    // Bit n of the null-flags field is bit n % 8, counted from the least significant end, of byte
    // n / 8. For example, bit 10 is bit 2 of the field's second byte.
    const Field& flags = header.fields[header.nullFlagsField];
    return (record[flags.offset + bit / 8] >> (bit % 8)) & 1;
}

void setNullFlagBit(uint8_t* record, const Header& header, int bit, bool on)
{
    const Field& flags = header.fields[header.nullFlagsField];
    uint8_t& byte = record[flags.offset + bit / 8];
    // Setting ORs the mask in; clearing ANDs with its complement, so the other seven flags in the
    // byte are kept.
    const uint8_t mask = static_cast<uint8_t>(1u << (bit % 8));
    byte = on ? (byte | mask) : (byte & ~mask);
}

void writeMemoPointer(uint8_t* p, const Field& field, uint32_t block)
{
    // A binary pointer is the block number stored as 4 bytes, little-endian.
    if (field.memoIsBinaryPointer) {
        dbf::writeLe32(p, block);
        return;
    }
    // Text pointers are blank-filled first, so block 0, which stands for no memo, leaves the field
    // all blanks.
    std::memset(p, ' ', field.width);
    if (block == 0)
        return;
    char digits[16];
    // The decimal digits are right-aligned in the field. For example, block 123 in a width-10
    // field gives seven blanks followed by "123".
    const int length = std::snprintf(digits, sizeof digits, "%u", block);
    const size_t take = std::min<size_t>(static_cast<size_t>(length), field.width);
    std::memcpy(p + field.width - take, digits + length - take, take);
}

uint32_t memoBlockType(char type)
{
    // General fields get object blocks and Picture fields picture blocks; every other memo type is
    // stored as text.
    switch (type) {
    case dbf::FieldType::General: return dbf::MemoFile::BlockObject;
    case dbf::FieldType::Picture: return dbf::MemoFile::BlockPicture;
    default: return dbf::MemoFile::BlockText;
    }
}

std::string recode(std::string_view bytes, const codepage::Codec& from, const codepage::Codec& to)
{
    // The bytes are decoded with the source codec and then re-encoded with the target codec, so
    // the byte length can change.
    std::string text;
    from.decodeAppend(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), text);
    std::string out;
    to.encode(text, out); // a character `to` lacks becomes '?'
    return out;
}

} // namespace

// TableRewrite ------------------------------------------------------------------

TableRewrite::TableRewrite(const fs::path& destination, const dbf::TableDefinition& definition)
    : m_destination(destination)
{
    // Table::create writes the empty temporary table. When its header calls for a memo, a
    // companion with .dbt or .fpt is opened in the matching format. The created table is closed
    // when the lambda ends, before start reopens the file.
    start([&] {
        std::unique_ptr<dbf::Table> created = dbf::Table::create(m_temporary, definition);
        if (created->header().memoKind != Header::MemoKind::None) {
            const bool dbt = created->header().memoKind == Header::MemoKind::Dbt;
            m_temporaryMemo = dbf::companionPath(m_temporary, dbt ? ".dbt" : ".fpt");
            m_memo = dbf::MemoFile::open(*m_temporaryMemo,
                                         dbt ? dbf::MemoFile::Format::DbtIII : dbf::MemoFile::Format::Fpt, true);
        }
    });
}

TableRewrite::TableRewrite(const fs::path& destination, std::string header,
                           std::optional<dbf::MemoFile::Format> memoFormat, uint32_t memoBlockSize,
                           std::string_view memoExtension)
    : m_destination(destination)
{
    // The header comes as stored bytes, at least the fixed 32-byte part. The record count at
    // offset 4 is zeroed and the date at bytes 1 to 3 is set to today, formatted according to the
    // version byte 0.
    assert(header.size() >= 32);
    start([&] {
        uint8_t* bytes = reinterpret_cast<uint8_t*>(header.data());
        dbf::writeLe32(bytes + 4, 0);
        const std::array<uint8_t, 3> date = dbf::todayHeaderDate(bytes[0]);
        std::copy(date.begin(), date.end(), bytes + 1);
        // With the end marker appended directly after the header, the file is a valid table with
        // no records.
        header.push_back(static_cast<char>(EndMarker));
        {
            // The scope closes the mapping before start reads the file back with Table::open.
            dbf::MappedFile file(m_temporary, dbf::MappedFile::Mode::Create);
            file.write(0, header.data(), header.size());
        }
        if (memoFormat) {
            m_temporaryMemo = dbf::companionPath(m_temporary, memoExtension);
            m_memo = dbf::MemoFile::create(*m_temporaryMemo, *memoFormat, memoBlockSize, destination.stem().string());
        }
    });
}

// start creates the temporary name and files, reads them back through Table::open to learn the
// header and blank record, and then maps the file raw for the appends. On any failure the memo is
// closed before the files are removed, and a DbfError is rethrown naming the destination.
void TableRewrite::start(const std::function<void()>& createFiles)
{
    // A name of our own: a file the user keeps under a similar name is never
    // written over, nor removed with our temporary files.
    m_temporary = createTemporaryBeside(m_destination, "~");
    try {
        createFiles();
        std::unique_ptr<dbf::Table> created = dbf::Table::open(m_temporary);
        m_header = created->header();
        m_blankRecord = created->blankRecord();
        // The parsed table is closed before the same file is mapped for writing.
        created.reset();
        m_file = std::make_unique<dbf::MappedFile>(m_temporary, dbf::MappedFile::Mode::ReadWrite);
    } catch (const DbfError& error) {
        m_memo.reset();
        removeTemporaryFiles();
        rethrowFor(error, m_temporary, m_destination);
    } catch (...) {
        m_memo.reset();
        removeTemporaryFiles();
        throw;
    }
}

// Once committed, the temporary has been renamed to the destination, so nothing of ours remains to
// remove. Otherwise the handles are closed before the files are deleted.
TableRewrite::~TableRewrite()
{
    if (m_committed)
        return;
    m_file.reset();
    m_memo.reset();
    removeTemporaryFiles();
}

// Both memo extensions are removed as well as m_temporaryMemo, which can carry another extension
// passed to the raw-header constructor. Errors are ignored, because most of these files usually do
// not exist.
void TableRewrite::removeTemporaryFiles()
{
    // Each of these names was free when the temporary table was created, so
    // whatever has them now is ours.
    std::error_code ec;
    fs::remove(m_temporary, ec);
    fs::remove(dbf::companionPath(m_temporary, ".fpt"), ec);
    fs::remove(dbf::companionPath(m_temporary, ".dbt"), ec);
    if (m_temporaryMemo)
        fs::remove(*m_temporaryMemo, ec);
}

// patchHeader only writes inside the header area. It works only until finishRecords, which
// releases m_file.
void TableRewrite::patchHeader(uint32_t offset, std::string_view bytes)
{
    assert(m_file && offset + bytes.size() <= m_header.headerLength);
    m_file->write(offset, bytes.data(), bytes.size());
}

void TableRewrite::setCodePageMark(uint8_t mark)
{
    // Byte 29 of the header holds the code page mark. m_header is updated too, because
    // RecordCopier picks its target codec from this mark when it is constructed, so the mark must
    // be set before the copy.
    patchHeader(29, std::string_view(reinterpret_cast<const char*>(&mark), 1));
    m_header.codePageMark = mark;
}

void TableRewrite::keepHeaderOf(const fs::path& source, const Header& sourceHeader)
{
    // The code page mark is always taken from the source. The table flags at byte 28 are taken
    // only when both tables have the same layout.
    setCodePageMark(sourceHeader.codePageMark);
    if (sourceHeader.layout == m_header.layout) {
        uint8_t flags = sourceHeader.tableFlags;
        // In Visual FoxPro, the HasMemo bit stays the new table's own, since it follows the new
        // field list. For example, a source with HasMemo copied into a table with no memo fields
        // ends with the bit cleared.
        if (m_header.isVisualFoxPro())
            flags = static_cast<uint8_t>((flags & ~dbf::TableFlag::HasMemo) |
                                         (m_header.tableFlags & dbf::TableFlag::HasMemo));
        patchHeader(28, std::string_view(reinterpret_cast<const char*>(&flags), 1));
        m_header.tableFlags = flags;
    }
    if (sourceHeader.isVisualFoxPro() && m_header.isVisualFoxPro()) {
        // The backlink as stored, bytes after its NUL included.
        const uint32_t from = sourceHeader.terminatorOffset + 1;
        // The backlink is read from the source file, up to VfpBacklinkSize bytes or the end of the
        // source header. The buffer is cut to what was actually read.
        if (from < sourceHeader.headerLength) {
            std::string backlink(std::min<size_t>(dbf::VfpBacklinkSize, sourceHeader.headerLength - from), '\0');
            dbf::MappedFile file(source, dbf::MappedFile::Mode::ReadOnly);
            backlink.resize(file.read(from, backlink.data(), backlink.size()));
            // The backlink is written right after the new header's terminator, and the parsed
            // backlink is kept in m_header to match.
            patchHeader(m_header.terminatorOffset + 1, backlink);
            m_header.backlink = sourceHeader.backlink;
        }
    }
}

void TableRewrite::appendRecord(std::string_view record)
{
    // The count rises at once even though the bytes stay buffered; flushBuffer and finishRecords
    // work out file offsets from it.
    assert(record.size() == m_header.recordLength && !m_finished);
    m_buffer.append(record);
    ++m_recordCount;
    if (m_buffer.size() >= WriteChunkBytes)
        flushBuffer();
}

void TableRewrite::flushBuffer()
{
    if (m_buffer.empty())
        return;
    // The buffered records are the last ones counted. For example, with header 296, record length
    // 100, count 30 and 10 records buffered, the write starts at 296 + 20 * 100 = 2296.
    const uint64_t buffered = m_buffer.size() / m_header.recordLength;
    const uint64_t offset = m_header.headerLength + (m_recordCount - buffered) * m_header.recordLength;
    m_file->write(offset, m_buffer.data(), m_buffer.size());
    m_buffer.clear();
}

void TableRewrite::finishRecords()
{
    if (m_finished)
        return;
    // The end marker joins the buffer, so the remaining records and the marker go out in one
    // write. With the same numbers plus the marker (1001 bytes), the offset is 296 + 3000 + 1 -
    // 1001 = 2296. When everything was already flushed, the marker alone lands at 3296.
    m_buffer.push_back(static_cast<char>(EndMarker));
    const uint64_t offset =
        m_header.headerLength + uint64_t{m_recordCount} * m_header.recordLength + 1 - m_buffer.size();
    m_file->write(offset, m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    uint8_t count[4];
    // The real record count reaches the header only here; until then it reads 0. Both files are
    // then synced and closed, and m_finished makes later calls, such as the one in commit, do
    // nothing.
    dbf::writeLe32(count, m_recordCount);
    m_file->write(4, count, 4);
    m_file->sync();
    m_file.reset();
    if (m_memo) {
        m_memo->sync();
        m_memo.reset();
    }
    m_finished = true;
}

std::unique_ptr<dbf::Table> TableRewrite::openWritten()
{
    // openWritten needs finishRecords first, because the raw mapping is closed there and the count
    // is stored.
    assert(m_finished);
    dbf::OpenOptions options;
    options.writable = true;
    return dbf::Table::open(m_temporary, options);
}

void TableRewrite::commit()
{
    finishRecords();
    // The index step is set up while the result still has its temporary name, and it is placed
    // only after the table and memo are in place.
    RewriteIndex index(m_destination, m_header, m_temporary);
    std::error_code ec;
    fs::rename(m_temporary, m_destination, ec);
    // m_committed is set only after this rename succeeds, so a failed rename still lets the
    // destructor remove the temporary files.
    if (ec)
        dbf::throwIoError(m_destination, "replace", ec.value());
    m_committed = true;

    std::optional<fs::path> placedMemo;
    if (m_temporaryMemo) {
        const std::string extension = m_temporaryMemo->extension().string();
        // When the destination already has a companion with this extension, its existing name is
        // reused, so the new memo replaces that file.
        placedMemo =
            dbf::findCompanion(m_destination, extension).value_or(dbf::companionPath(m_destination, extension));
        fs::rename(*m_temporaryMemo, *placedMemo, ec);
        if (ec)
            dbf::throwIoError(*placedMemo, "put the new memo file in place as", ec.value());
    }
    // Any other memo companion of the destination is removed. For example, rewriting a table that
    // had a .dbt into one with an .fpt deletes the .dbt. Removal errors are ignored.
    for (std::string_view extension : {".fpt", ".dbt"}) {
        const std::optional<fs::path> old = dbf::findCompanion(m_destination, extension);
        if (old && old != placedMemo)
            fs::remove(*old, ec);
    }
    index.place();
}

// Copying records ------------------------------------------------------------------

namespace {

// How one field of the new table is filled.
enum class How {
    Blank,  // as in the blank record: blank, NULL or the next auto-increment value
    Raw,    // the source bytes, as they are
    Resize, // single-byte text of another width: cut, or padded with blanks
    Recode, // Character text converted to the new code page
    Memo,   // the memo copied into the new memo file
    Typed,  // read as a value and written by the new table, in the second pass
};

struct Step {
    How how = How::Blank;
    // -1 means the target field has no source and stays as in the blank record.
    int sourceIdx = -1;
    int targetIdx = -1;
    bool recodeMemo = false;
    // Points into plan.fields, which must outlive the copier; copyRecords keeps the plan alive for
    // the whole copy.
    const FieldSource* source = nullptr;
};

// Copies records in two passes: bytes (and memos) in record order into the new
// file, then the values that change form through the new table's encoder.
class RecordCopier {
public:
    RecordCopier(const dbf::Table& source, TableRewrite& rewrite, const CopyPlan& plan)
        : m_source(source), m_rewrite(rewrite), m_from(source.header()), m_to(rewrite.header()),
          m_sourceCodec(source.codec()), m_targetCodec(codecOfMark(m_to.codePageMark)),
          m_recodeText(m_sourceCodec.number() != m_targetCodec.number())
    {
        planSteps(plan);
    }

    // Copies `count` records: those `order` lists, in its order, or else records 1 to `count`.
    void run(bool skipDeleted, uint32_t count, const std::vector<uint32_t>& order)
    {
        // position counts through the list, and recNo is the source record. Cancellation is
        // checked every 4096 records. Records that are skipped consume no auto-increment numbers.
        std::string record;
        for (uint32_t position = 1; position <= count; ++position) {
            if (position % 4096 == 0)
                throwIfCancelled(m_source.path());
            const uint32_t recNo = order.empty() ? position : order[position - 1];
            const std::span<const uint8_t> raw = m_source.rawRecord(recNo);
            if (skipDeleted && raw[0] == '*')
                continue;
            // Each record starts from the blank record, so fields that are not written keep their
            // blank or default bytes.
            record = m_rewrite.blankRecord();
            fillRecord(recNo, raw.data(), reinterpret_cast<uint8_t*>(record.data()));
            m_rewrite.appendRecord(record);
            if (m_typedPass)
                m_sourceRecNos.push_back(recNo);
        }
        // Each numbered field's next value is stored in its field descriptor: descriptors start at
        // byte 32, are 32 bytes each, and hold the value at byte 19. For field 2 that is 32 + 64 +
        // 19 = 115. This must happen before finishRecords closes the mapping.
        for (const auto& [fieldIdx, next] : m_numbered) {
            uint8_t bytes[4];
            dbf::writeLe32(bytes, static_cast<uint32_t>(next));
            m_rewrite.patchHeader(32 + 32 * static_cast<uint32_t>(fieldIdx) + 19,
                                  std::string_view(reinterpret_cast<const char*>(bytes), 4));
        }
        // The typed pass runs after the raw file is finished and closed, because it reopens the
        // file as a Table.
        m_rewrite.finishRecords();
        if (!m_sourceRecNos.empty())
            writeTypedValues();
    }

private:
    void planSteps(const CopyPlan& plan)
    {
        // There is one step per non-system target field, in field order, and plan.fields must
        // match these steps one to one.
        for (size_t fieldIdx = 0; fieldIdx < m_to.fields.size(); ++fieldIdx) {
            if (!m_to.fields[fieldIdx].isSystem())
                m_steps.push_back(Step{How::Blank, -1, static_cast<int>(fieldIdx), false, nullptr});
        }
        assert(m_steps.size() == plan.fields.size());
        for (size_t pos = 0; pos < m_steps.size(); ++pos) {
            Step& step = m_steps[pos];
            step.source = &plan.fields[pos];
            step.sourceIdx = plan.fields[pos].sourceIdx;
            const Field& to = m_to.fields[step.targetIdx];
            if (step.sourceIdx < 0) {
                // Auto-increment fields that start blank are numbered, as appends would number them.
                if (to.isAutoinc())
                    m_numbered.emplace_back(step.targetIdx, to.autoincNext);
                continue;
            }
            const Field& from = m_from.fields[step.sourceIdx];
            const bool recodeText = m_recodeText && !from.isBinary();
            // Cases are tried in order. A convert function forces Typed. For example, C(10) to
            // C(20) with one code page gives Resize, and C(10) to N(10,0) gives Typed.
            if (plan.fields[pos].convert) {
                step.how = How::Typed;
            } else if (from.isMemo() && to.isMemo()) {
                step.how = How::Memo;
                // Only Memo to Memo text is recoded; binary memos, General and Picture fields keep
                // their bytes.
                step.recodeMemo = recodeText && from.type == dbf::FieldType::Memo && to.type == dbf::FieldType::Memo;
            } else if (!from.isMemo() && !to.isMemo() && from.type == to.type && from.width == to.width &&
                       from.decimals == to.decimals && (from.type != dbf::FieldType::Varchar || !recodeText)) {
                // Varchar that needs recoding goes to the typed pass instead, since its length
                // flag depends on the bytes.
                step.how = recodeText && from.type == dbf::FieldType::Character ? How::Recode : How::Raw;
            } else if (from.type == dbf::FieldType::Character && to.type == dbf::FieldType::Character && !recodeText &&
                       m_targetCodec.isSingleByte()) {
                step.how = How::Resize;
            } else {
                step.how = How::Typed;
            }
            m_typedPass = m_typedPass || step.how == How::Typed;
        }
    }

    void fillRecord(uint32_t recNo, const uint8_t* raw, uint8_t* out)
    {
        out[0] = raw[0]; // the deletion flag
        for (const Step& step : m_steps) {
            const Field& to = m_to.fields[step.targetIdx];
            if (step.how == How::Blank) {
                // Blank nullable fields are marked NULL; auto-increment fields are excluded
                // because they are numbered below.
                if (to.nullBit >= 0 && !to.isAutoinc())
                    setNullFlagBit(out, m_to, to.nullBit, true);
                continue;
            }
            // Typed fields keep their blank-record bytes until writeTypedValues fills them.
            if (step.how == How::Typed)
                continue;
            const Field& from = m_from.fields[step.sourceIdx];
            const bool isNull = from.nullBit >= 0 && nullFlagBit(raw, m_from, from.nullBit);
            if (isNull || (step.how == How::Memo && m_source.memoMissing())) {
                // A lost memo is unknown; where NULL cannot be stored the field stays blank.
                if (to.nullBit >= 0)
                    setNullFlagBit(out, m_to, to.nullBit, true);
                continue;
            }
            uint8_t* field = out + to.offset;
            if (step.how == How::Raw) {
                // The Varchar length flag is copied from the source, and is off when the source
                // field has none.
                std::memcpy(field, raw + from.offset, to.width);
                if (to.varLengthBit >= 0) {
                    const bool isShort = from.varLengthBit >= 0 && nullFlagBit(raw, m_from, from.varLengthBit);
                    setNullFlagBit(out, m_to, to.varLengthBit, isShort);
                }
            } else if (step.how == How::Resize) {
                // Resize pads with blanks or cuts. For example, "ABCDEFGHIJ" becomes "ABCD" in
                // C(4), or the same text plus two blanks in C(12).
                std::memset(field, ' ', to.width);
                std::memcpy(field, raw + from.offset, std::min(from.width, to.width));
            } else if (step.how == How::Recode) {
                const std::string bytes =
                    recode(std::string_view(reinterpret_cast<const char*>(raw) + from.offset, from.width),
                           m_sourceCodec, m_targetCodec);
                std::memset(field, ' ', to.width);
                std::memcpy(field, bytes.data(), std::min<size_t>(bytes.size(), to.width));
            } else {
                // An empty memo gets block 0, so its pointer stays blank or zero. Any other memo
                // is appended to the new memo file.
                std::string data = m_source.memoBytes(recNo, step.sourceIdx);
                if (step.recodeMemo && !data.empty())
                    data = recode(data, m_sourceCodec, m_targetCodec);
                const uint32_t block = data.empty() ? 0 : m_rewrite.memoFile()->append(data, memoBlockType(to.type));
                writeMemoPointer(field, to, block);
            }
        }
        // Every record written is numbered, deleted ones included when they are copied. For
        // example, next 5 with step 1 numbers three records 5, 6 and 7, and leaves 8 for the
        // header.
        for (auto& [fieldIdx, next] : m_numbered) {
            const Field& to = m_to.fields[fieldIdx];
            dbf::writeLe32(out + to.offset, static_cast<uint32_t>(next));
            next = static_cast<int32_t>(static_cast<uint32_t>(next) + to.autoincStep);
        }
    }

    void writeTypedValues()
    {
        std::unique_ptr<dbf::Table> table = m_rewrite.openWritten();
        Value value;
        // The new record numbers run from 1 in the order the records were written.
        for (uint32_t newRecNo = 1; newRecNo <= m_sourceRecNos.size(); ++newRecNo) {
            const uint32_t recNo = m_sourceRecNos[newRecNo - 1];
            for (const Step& step : m_steps) {
                if (step.how != How::Typed)
                    continue;
                const Field& from = m_from.fields[step.sourceIdx];
                const Field& to = m_to.fields[step.targetIdx];
                if (from.isMemo() && m_source.memoMissing())
                    value.clear(); // the memo file is gone: the value is unknown
                else
                    m_source.read(recNo, step.sourceIdx, value);
                if (step.source->convert)
                    value = step.source->convert(value, from);
                // Text from a binary source field is encoded back to its source bytes and decoded
                // as the target code page, so the bytes survive. Other text goes through the
                // target codec.
                if (m_recodeText && value.kind == Value::Kind::Text && !to.isBinary()) {
                    // Binary text keeps its bytes; other text loses what the new code page lacks.
                    std::string bytes;
                    (from.isBinary() ? m_sourceCodec : m_targetCodec).encode(value.bytes, bytes);
                    value.bytes = m_targetCodec.decode(bytes);
                }
                // NULL cannot be stored in the target field here, so the field keeps its
                // blank-record contents.
                if (value.isNull() && to.nullBit < 0)
                    continue;
                try {
                    table->setValue(newRecNo, step.targetIdx, value);
                } catch (const DbfError& error) {
                    // Errors are reported against the source record, not the new one.
                    throwForRecord(error, recNo);
                }
            }
        }
        table->flush();
    }

    [[noreturn]] void throwForRecord(const DbfError& error, uint32_t recNo) const
    {
        // The prefix naming the temporary file is stripped. For example, quoted temporary + ": too
        // wide" becomes quoted source + ": record 12: too wide".
        std::string detail = error.what();
        const std::string prefix = dbf::quotedName(m_rewrite.temporaryPath()) + ": ";
        if (detail.starts_with(prefix))
            detail.erase(0, prefix.size());
        throw DbfError(error.kind(), m_source.path(),
                       dbf::quotedName(m_source.path()) + ": record " + std::to_string(recNo) + ": " + detail);
    }

    const dbf::Table& m_source;
    TableRewrite& m_rewrite;
    const Header& m_from;
    const Header& m_to;
    const codepage::Codec& m_sourceCodec;
    const codepage::Codec& m_targetCodec;
    const bool m_recodeText;
    std::vector<Step> m_steps;
    std::vector<std::pair<int, int32_t>> m_numbered; // auto-increment field, its next value
    bool m_typedPass = false;
    std::vector<uint32_t> m_sourceRecNos; // of the records written, when a second pass follows
};

} // namespace

void copyRecords(const dbf::Table& source, TableRewrite& rewrite, const CopyPlan& plan)
{
    RecordCopier copier(source, rewrite, plan);
    // With noRecords, run still finishes the file: it writes the end marker, the auto-increment
    // values and a count of 0.
    const auto count = plan.order.empty() ? source.recordCount() : static_cast<uint32_t>(plan.order.size());
    copier.run(plan.skipDeleted, plan.noRecords ? 0 : count, plan.order);
}

CopyPlan planByName(const dbf::Table& source, const Header& target)
{
    CopyPlan plan;
    for (const Field& field : target.fields) {
        if (field.isSystem())
            continue;
        // Names are matched with fieldIndex. A target field with no source, or whose source is a
        // system field, gets -1 and stays blank.
        const int sourceIdx = source.fieldIndex(field.name);
        plan.fields.push_back(
            FieldSource{sourceIdx >= 0 && !source.fields()[sourceIdx].isSystem() ? sourceIdx : -1, {}});
    }
    return plan;
}

CopyPlan planSameFields(const dbf::Table& source)
{
    CopyPlan plan;
    // Each user field maps to itself, in order, matching the field list that definitionOf builds
    // from the same table.
    for (int fieldIdx : source.userFields())
        plan.fields.push_back(FieldSource{fieldIdx, {}});
    return plan;
}

std::string storedHeader(const dbf::Table& table)
{
    // These are the raw header bytes, cut to what the file holds, as the raw-header TableRewrite
    // constructor expects.
    std::string bytes(table.header().headerLength, '\0');
    dbf::MappedFile file(table.path(), dbf::MappedFile::Mode::ReadOnly);
    bytes.resize(file.read(0, bytes.data(), bytes.size()));
    return bytes;
}

// Definitions and checks --------------------------------------------------------

dbf::FieldSpec specOf(const Field& field)
{
    dbf::FieldSpec fieldSpec;
    fieldSpec.name = field.name;
    fieldSpec.type = field.type;
    fieldSpec.width = field.width;
    fieldSpec.decimals = field.decimals;
    // The spec copies the field's own settings so that definitionOf can rebuild an equal table.
    fieldSpec.nullable = field.acceptsNull();
    fieldSpec.autoinc = field.isAutoinc();
    // Integer, DateTime, Currency and Double carry the binary flag by nature.
    fieldSpec.binary = field.isBinary() && !fieldSpec.autoinc && field.type != 'I' && field.type != 'T' &&
                       field.type != 'Y' && field.type != 'B';
    fieldSpec.autoincNext = field.autoincNext;
    fieldSpec.autoincStep = field.autoincStep;
    return fieldSpec;
}

dbf::TableDefinition definitionOf(dbf::Table& source)
{
    dbf::TableDefinition definition;
    switch (source.layout()) {
    // Layouts other than Visual FoxPro and FoxPro 2 become dBase III.
    case dbf::Layout::VisualFoxPro: definition.layout = dbf::Layout::VisualFoxPro; break;
    case dbf::Layout::FoxPro2: definition.layout = dbf::Layout::FoxPro2; break;
    default: definition.layout = dbf::Layout::DBase3; break;
    }
    definition.codePage = codepage::numberFromMark(source.header().codePageMark);
    // Only an FPT memo's block size is kept; a dBase memo is created with the default.
    if (source.memoFile() && source.memoFile()->format() == dbf::MemoFile::Format::Fpt)
        definition.memoBlockSize = source.memoFile()->blockSize();
    for (int fieldIdx : source.userFields())
        definition.fields.push_back(specOf(source.fields()[fieldIdx]));
    return definition;
}

std::unique_ptr<dbf::Table> openForRewrite(const fs::path& table, bool tolerateMissingMemo)
{
    dbf::OpenOptions options;
    options.writable = true;
    std::unique_ptr<dbf::Table> opened = dbf::Table::open(table, options);
    // Held until the rewrite has renamed its result into place and closed the
    // table: a writer that waited for it then finds the path names another file.
    opened->lockForRewrite();
    // A table whose memo file is lost can be opened for a rewrite only when the caller accepts
    // that loss.
    if (!tolerateMissingMemo)
        requireMemoFile(*opened);
    return opened;
}

void requireMemoFile(const dbf::Table& table)
{
    // The check throws only when the memo is missing and at least one user field is a memo. The
    // message comes from the table's last MissingMemo problem, or else from the general text.
    if (!table.memoMissing())
        return;
    for (int fieldIdx : table.userFields()) {
        if (!table.fields()[fieldIdx].isMemo())
            continue;
        std::string reason = dbf::quotedName(table.path()) + ": its memo file is missing or cannot be read";
        for (const dbf::Problem& problem : table.problems()) {
            if (problem.kind == ErrorKind::MissingMemo)
                reason = problem.message;
        }
        throw DbfError(ErrorKind::MissingMemo, table.path(), reason);
    }
}

int userFieldIndex(const dbf::Table& table, std::string_view name)
{
    const int fieldIdx = table.fieldIndex(name);
    // System fields count as absent, so callers can never address them by name.
    if (fieldIdx < 0 || table.fields()[fieldIdx].isSystem()) {
        throw DbfError(ErrorKind::BadArgument, table.path(),
                       dbf::quotedName(table.path()) + " has no field '" + std::string(name) + "'");
    }
    return fieldIdx;
}

void checkNewFieldName(const dbf::Table& table, std::string_view name, int exceptIdx)
{
    // A name must be nonempty, no longer than MaxFieldNameLength, and must not start with a digit;
    // the loop then admits only letters, digits and '_'. For example, "NAME_1" passes and "2ND"
    // fails.
    bool valid = !name.empty() && name.size() <= static_cast<size_t>(dbf::MaxFieldNameLength) &&
                 !std::isdigit(static_cast<unsigned char>(name[0]));
    for (char c : name)
        valid = valid && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (!valid) {
        throw DbfError(ErrorKind::BadArgument, table.path(),
                       dbf::quotedName(table.path()) + ": '" + std::string(name) +
                           "' is not a valid field name (letters, digits and '_', not starting with a digit, "
                           "at most 10 characters)");
    }
    const int taken = table.fieldIndex(name);
    // exceptIdx lets a field keep a name that fieldIndex finds on that same field, as in a rename.
    if (taken >= 0 && taken != exceptIdx) {
        throw DbfError(ErrorKind::BadArgument, table.path(),
                       dbf::quotedName(table.path()) + " already has a field '" + table.fields()[taken].name + "'");
    }
}

} // namespace dorvak::ops
