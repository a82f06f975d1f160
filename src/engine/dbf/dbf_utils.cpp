// dbf_utils.cpp: header facts read and patched in place, the fixed name tables,
// and the small text helpers of the exporters and importers.
//
// Each call opens the file with plain POSIX calls and reads only the bytes it
// needs at fixed offsets; a read past the end of a short file gives zeros. The
// deleted-record scan streams the records through one buffer, so its memory does
// not grow with the size of the table.

#include "engine/dbf/dbf_utils.h"

#include "engine/codepage/code_page_table.h"
#include "engine/codepage/codec.h"
#include "engine/codepage/system_code_page.h"
#include "engine/dbf/backup.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/field.h"
#include "engine/dbf/header.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvak::dbf {

namespace fs = std::filesystem;

namespace {

// Fixed header offsets.
constexpr uint64_t TypeOffset = 0;
// The record count at this offset is 32-bit little-endian; the header and record lengths at 8 and
// 10 are 16-bit.
constexpr uint64_t CountOffset = 4;
constexpr uint64_t HeaderLengthOffset = 8;
constexpr uint64_t RecordLengthOffset = 10;
constexpr uint64_t FlagsOffset = 28;
constexpr uint64_t CodePageOffset = 29;

// Descriptor i starts at 32 * (i + 1); these are the file offsets of its parts for i = 0.
constexpr uint64_t DescriptorSize = 32;
// Descriptor index i adds 32 * i to each base: descriptor 2 has its type letter at 43 + 64 = 107
// and its width at 48 + 64 = 112.
constexpr uint64_t TypeLetterBase = 43;
constexpr uint64_t WidthBase = 48;
constexpr uint64_t DecimalsBase = 49;
constexpr uint64_t FieldFlagsBase = 50;
constexpr uint64_t AutoincNextBase = 51;
constexpr uint64_t AutoincStepBase = 55;
constexpr size_t NameFieldSize = 11;

constexpr uint8_t Terminator = 0x0D;
constexpr uint8_t DeletedFlag = '*';
// FieldTypeNameOf compares the whole flags byte with this value, so 0x0E (the same bits plus
// Nullable) is named plain "Integer".
constexpr uint8_t AutoincFieldFlags = 0x0C;
// The deleted-record scan reads this many bytes per call, rounded down to whole records.
constexpr size_t ScanBufferSize = 1 << 20;

constexpr std::string_view UnknownName = "<Unknown>";
// Letter i belongs to TypeNameList()[i], and both Integer names map to 'I', so the two lists must
// keep the same order and length.
constexpr std::string_view TypeLetters = "CYDTBFGIILMN";

/// One open file descriptor for the length of a call.
class OpenFile {
public:
    OpenFile(const fs::path& file, int flags) : m_file(file)
    {
        // O_CLOEXEC keeps the descriptor from passing into a program started with exec while the
        // call runs.
        m_fd = ::open(file.c_str(), flags | O_CLOEXEC);
        // The constructor throws here, so no object exists and the destructor never closes -1.
        if (m_fd < 0)
            throwIoError(file, "open", errno);
    }
    ~OpenFile() { ::close(m_fd); }
    // Copies are deleted because two objects would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // Asks fstat each time instead of caching, so writeAt clamps against the length the file has
    // now.
    uint64_t size() const
    {
        struct stat st {};
        if (::fstat(m_fd, &st) != 0)
            throwIoError(m_file, "read", errno);
        return static_cast<uint64_t>(st.st_size);
    }

    /// Reads up to `size` bytes at `offset`, zero-filling what lies past the end;
    /// returns the number of bytes the file had.
    size_t readAt(uint64_t offset, void* buffer, size_t size) const
    {
        auto* out = static_cast<uint8_t*>(buffer);
        size_t done = 0;
        while (done < size) {
            // pread takes an absolute offset and leaves the descriptor position alone, so reads at
            // scattered offsets need no seek; a short count loops for the rest.
            ssize_t got = ::pread(m_fd, out + done, size - done, static_cast<off_t>(offset + done));
            if (got < 0) {
                // A read interrupted by a signal is retried rather than reported.
                if (errno == EINTR)
                    continue;
                throwIoError(m_file, "read", errno);
            }
            if (got == 0)
                break;
            done += static_cast<size_t>(got);
        }
        // Example: reading 4 bytes at offset 18 of a 20-byte file gets 2, zeroes the last 2 and
        // returns 2.
        std::fill(out + done, out + size, uint8_t{0});
        return done;
    }

    uint8_t byteAt(uint64_t offset) const
    {
        uint8_t value = 0;
        readAt(offset, &value, 1);
        return value;
    }

    uint32_t u16At(uint64_t offset) const
    {
        uint8_t b[2];
        readAt(offset, b, sizeof b);
        // Little-endian: bytes 0x61 0x01 give 0x0161 = 353.
        return b[0] | (uint32_t{b[1]} << 8);
    }

    uint32_t u32At(uint64_t offset) const
    {
        uint8_t b[4];
        readAt(offset, b, sizeof b);
        return b[0] | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24);
    }

    /// Writes `size` bytes at `offset`, never past the end of the file: a header
    /// patch must not lengthen a file that is shorter than the header.
    void writeAt(uint64_t offset, const void* data, size_t size)
    {
        // An offset at or past the end writes nothing and reports no error.
        uint64_t fileSize = this->size();
        if (offset >= fileSize)
            return;
        // Example: 10 bytes at offset 35 of a 40-byte file write only the first 5.
        size = static_cast<size_t>(std::min<uint64_t>(size, fileSize - offset));
        const auto* in = static_cast<const uint8_t*>(data);
        size_t done = 0;
        while (done < size) {
            ssize_t put = ::pwrite(m_fd, in + done, size - done, static_cast<off_t>(offset + done));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                throwIoError(m_file, "write", errno);
            }
            done += static_cast<size_t>(put);
        }
    }

    void writeByte(uint64_t offset, uint8_t value) { writeAt(offset, &value, 1); }

    /// Shortens the file to `size` bytes.
    void truncateTo(uint64_t size)
    {
        // ftruncate could also lengthen the file; TruncateFile only passes sizes at or below the
        // current one.
        if (::ftruncate(m_fd, static_cast<off_t>(size)) != 0)
            throwIoError(m_file, "truncate", errno);
    }

    /// Tells the kernel the file is read front to back, so it reads ahead generously.
    void adviseSequential() const { ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_SEQUENTIAL); }

private:
    // Kept to name the file in DbfError messages.
    fs::path m_file;
    int m_fd = -1;
};

/// The header bytes up to the header length, cut at the end of the file.
std::string readHeaderBytes(const OpenFile& file)
{
    // At least 32 bytes even when the stored header length is smaller or 0, at most the file size:
    // a header length of 1000 in a 500-byte file gives 500 bytes.
    uint64_t length = std::max<uint64_t>(file.u16At(HeaderLengthOffset), DescriptorSize);
    length = std::min(length, file.size());
    std::string bytes(length, '\0');
    size_t got = file.readAt(0, bytes.data(), bytes.size());
    // readAt reports how many bytes the file really had, fewer when the file shrank after size()
    // was taken.
    bytes.resize(got);
    return bytes;
}

/// A field name from a descriptor slot as stored: up to the first NUL, trailing blanks removed.
struct FieldSlot {
    // Index 0 is the first descriptor, at offset 32, which readFieldSlots calls slot 1; it is what
    // fieldOffset expects.
    int index = 0; // descriptor index, 0-based
    std::string name;
};

/// The descriptor slots from 1 to (header length - 33) div 32, up to the terminator
/// and the end of the file, leaving out the _NullFlags system field.
std::vector<FieldSlot> readFieldSlots(const OpenFile& file)
{
    std::string header = readHeaderBytes(file);
    int headerLength = static_cast<int>(file.u16At(HeaderLengthOffset));
    // Example: a 97-byte header (32 fixed bytes, two descriptors, a terminator) gives (97 - 33) /
    // 32 = 2 slots; a header length below 33 gives 0 or a negative count and no slots.
    int slotCount = (headerLength - 33) / 32;
    std::vector<FieldSlot> slots;
    for (int slot = 1; slot <= slotCount; ++slot) {
        size_t start = DescriptorSize * static_cast<size_t>(slot);
        // Slot k starts at 32 * k; the terminator ends the scan even when the header length leaves
        // room for more slots.
        if (start >= header.size() || static_cast<uint8_t>(header[start]) == Terminator)
            break;
        // substr clamps, so a name field cut off by the end of the header yields the bytes that
        // are there.
        std::string_view rest = std::string_view(header).substr(start, NameFieldSize);
        std::string name(rest.substr(0, rest.find('\0')));
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        // Empty names and any name containing "_NullFlags" (a case-sensitive search) are skipped;
        // skipped slots still advance the index, so later indexes match their descriptors.
        if (name.empty() || name.find(NullFlagsName) != std::string::npos)
            continue;
        slots.push_back({slot - 1, std::move(name)});
    }
    return slots;
}

// Only A to Z change; bytes above 0x7F, such as parts of decoded non-ASCII names, stay as they
// are.
std::string asciiLower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

char asciiLowerChar(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

/// Position of `sub` in `text` from `from` on, ignoring ASCII letter case.
size_t findIgnoringCase(std::string_view text, std::string_view sub, size_t from)
{
    // An empty pattern or one longer than the text never matches; a start past the end returns
    // npos because the loop condition fails at once.
    if (sub.empty() || text.size() < sub.size())
        return std::string_view::npos;
    // Tries every start position with letters folded by asciiLowerChar, so the cost is text length
    // times pattern length.
    for (size_t i = from; i + sub.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < sub.size() && asciiLowerChar(text[i + k]) == asciiLowerChar(sub[k]))
            ++k;
        if (k == sub.size())
            return i;
    }
    return std::string_view::npos;
}

/// Replaces every occurrence of `from` in one pass from the left.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to, bool ignoreCase)
{
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (true) {
        size_t hit = ignoreCase ? findIgnoringCase(text, from, pos) : text.find(from, pos);
        // The empty check matters on the case-sensitive path: text.find with an empty pattern
        // returns pos itself and the loop would never end.
        if (hit == std::string_view::npos || from.empty())
            break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        // Scanning resumes after the match, so replacement text is never searched again within one
        // call.
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

// Commas without blanks; an empty list gives "", which splitNames turns back into an empty list.
std::string joinNames(const std::vector<std::string>& names)
{
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += ',';
        text += names[i];
    }
    return text;
}

std::vector<std::string> splitNames(std::string_view text)
{
    std::vector<std::string> names;
    if (text.empty())
        return names;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        // When no comma is left, comma is npos and substr takes the rest: "a,,b" gives "a", "" and
        // "b".
        names.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return names;
}

/// The number part of a code page line: before the first blank, "0" for a line without one.
std::string_view numberPart(std::string_view line)
{
    size_t blank = line.find(' ');
    // Example: "123 abc" gives "123"; a line with no blank gives "0".
    return blank == std::string_view::npos ? std::string_view("0") : line.substr(0, blank);
}

std::string_view codePageLineOfMark(uint8_t mark)
{
    // Indexes the table directly, so it relies on rowFromMark giving a row inside it for every
    // mark.
    return codepage::codePageRows()[static_cast<size_t>(codepage::rowFromMark(mark))].line;
}

// Compares the whole flags byte: 2, 3, 6 and 7 count as memo, a value such as 0x12 does not.
bool isMemoTableFlags(uint8_t flags) { return flags == 2 || flags == 3 || flags == 6 || flags == 7; }

uint64_t fieldOffset(uint64_t base, int index) { return base + DescriptorSize * static_cast<uint64_t>(index); }

std::string fieldTypeTextAt(const OpenFile& file, int index)
{
    // A negative index reads nothing; an index past the end of the file reads zeros, which also
    // give "<Unknown>(0,0)".
    if (index < 0)
        return std::string(UnknownName) + "(0,0)";
    char letter = static_cast<char>(file.byteAt(fieldOffset(TypeLetterBase, index)));
    uint8_t flags = file.byteAt(fieldOffset(FieldFlagsBase, index));
    // Example: letter 'N', width 10, decimals 2 give "Numeric(10,2)"; width and decimals are
    // printed as numbers.
    return FieldTypeNameOf(letter, flags) + "(" + std::to_string(file.byteAt(fieldOffset(WidthBase, index))) + ","
        + std::to_string(file.byteAt(fieldOffset(DecimalsBase, index))) + ")";
}

/// The offset of the first backlink byte, or 0 when the header has no terminator above offset 32.
uint64_t backlinkStart(const std::string& header, uint32_t headerLength)
{
    // Scans down from the last header byte to offset 33, so the last 0x0D wins and a terminator at
    // 32 (no fields) is not found; with two fields the terminator at 96 gives 97.
    for (int64_t pos = static_cast<int64_t>(headerLength) - 1; pos >= 33; --pos)
        if (static_cast<size_t>(pos) < header.size() && static_cast<uint8_t>(header[pos]) == Terminator)
            return static_cast<uint64_t>(pos) + 1;
    return 0;
}

} // namespace

// Header readers.

std::string FileTypeName(const fs::path& file)
{
    OpenFile f(file, O_RDONLY);
    // Each reader opens its own descriptor, and the destructor closes it when the call returns,
    // also on an exception.
    return FileTypeNameOf(f.byteAt(TypeOffset));
}

std::string CodePageName(const fs::path& file)
{
    OpenFile f(file, O_RDONLY);
    return std::string(codePageLineOfMark(f.byteAt(CodePageOffset)));
}

std::string CodePageNumberText(const fs::path& file)
{
    return std::string(numberPart(CodePageName(file)));
}

std::string FieldNames(const fs::path& file)
{
    OpenFile f(file, O_RDONLY);
    std::vector<std::string> names;
    // Names are decoded with the system ANSI code page, not the one the table's header marks.
    int ansi = codepage::systemAnsiCodePage();
    for (const FieldSlot& slot : readFieldSlots(f))
        names.push_back(codepage::decode(ansi, slot.name));
    // Lowercased after joining, so "ID,Name" comes back as "id,name"; CommonFields compares these
    // forms.
    return asciiLower(joinNames(names));
}

std::string FieldTypeText(const fs::path& file, int index)
{
    OpenFile f(file, O_RDONLY);
    return fieldTypeTextAt(f, index);
}

std::string FieldAcceptsNull(const fs::path& file, int index)
{
    OpenFile f(file, O_RDONLY);
    uint8_t flags = index < 0 ? 0 : f.byteAt(fieldOffset(FieldFlagsBase, index));
    // Only the whole flags values 2 and 6 give "True"; the answer is text, not a bool.
    return flags == 2 || flags == 6 ? "True" : "False";
}

int32_t AutoincNextValue(const fs::path& file, int index)
{
    OpenFile f(file, O_RDONLY);
    // The four bytes are read unsigned and reinterpreted, so 0xFFFFFFFF shows as -1.
    return index < 0 ? 0 : static_cast<int32_t>(f.u32At(fieldOffset(AutoincNextBase, index)));
}

int AutoincStep(const fs::path& file, int index)
{
    OpenFile f(file, O_RDONLY);
    return index < 0 ? 0 : f.byteAt(fieldOffset(AutoincStepBase, index));
}

bool HasMemo(const fs::path& file)
{
    OpenFile f(file, O_RDONLY);
    uint8_t type = f.byteAt(TypeOffset);
    // The type byte itself says "with memo" for dBase III, dBase IV and FoxPro 2
    // tables, whose table flags stay 0; only Visual FoxPro keeps it in the flags.
    if (type == FileTypeByte::DBase3Memo || type == FileTypeByte::DBase4Memo ||
        type == FileTypeByte::DBase4SqlTableMemo || type == FileTypeByte::FoxPro2Memo)
        return true;
    // Other types whose name contains "dBase", such as the no-memo variants, are judged by the
    // type byte alone; FoxBASE and unknown type bytes fall through to the table flags.
    if (IsDBaseType(FileTypeNameOf(type)))
        return false;
    return isMemoTableFlags(f.byteAt(FlagsOffset));
}

bool EndsWithCrLf(const fs::path& file)
{
    OpenFile f(file, O_RDONLY);
    uint64_t size = f.size();
    if (size < 2)
        return false;
    uint8_t last[2];
    f.readAt(size - 2, last, sizeof last);
    // Tests the last two bytes of the whole file, not of the header.
    return last[0] == 0x0D && last[1] == 0x0A;
}

std::string ReadBacklink(const fs::path& file)
{
    OpenFile f(file, O_RDONLY);
    uint32_t headerLength = f.u16At(HeaderLengthOffset);
    std::string header = readHeaderBytes(f);
    uint64_t start = backlinkStart(header, headerLength);
    // No terminator, or nothing after it within the bytes read, gives an empty string.
    if (start == 0 || start >= header.size())
        return {};
    // The length headerLength - start is clamped by substr to the bytes actually read.
    std::string_view link = std::string_view(header).substr(start, headerLength - start);
    link = link.substr(0, link.find('\0'));
    return codepage::decode(codepage::systemAnsiCodePage(), link);
}

std::vector<uint32_t> ScanDeletedRecords(const fs::path& file)
{
    OpenFile f(file, O_RDONLY);
    // The stored count decides how many records are expected; a file cut short ends the scan
    // earlier.
    const uint32_t count = f.u32At(CountOffset);
    const uint64_t headerLength = f.u16At(HeaderLengthOffset);
    const uint64_t recordLength = f.u16At(RecordLengthOffset);
    std::vector<uint32_t> deleted;
    if (count == 0 || recordLength == 0)
        return deleted;

    f.adviseSequential();
    // Whole records per buffer, at least one so a record longer than the buffer still works:
    // record length 100 gives 10485 records per read.
    const uint64_t perChunk = std::max<uint64_t>(1, ScanBufferSize / recordLength);
    std::vector<uint8_t> buffer(perChunk * recordLength);
    uint64_t next = 1; // the record the buffer starts with
    while (next <= count) {
        uint64_t wanted = std::min<uint64_t>(perChunk, count - next + 1);
        // Record n starts at headerLength + (n - 1) * recordLength.
        size_t got = f.readAt(headerLength + (next - 1) * recordLength, buffer.data(), wanted * recordLength);
        // A record is scanned when its deletion flag lies inside the file.
        uint64_t present = std::min<uint64_t>(wanted, (got + recordLength - 1) / recordLength);
        const uint8_t* flag = buffer.data();
        for (uint64_t i = 0; i < present; ++i, flag += recordLength)
            if (*flag == DeletedFlag)
                deleted.push_back(static_cast<uint32_t>(next + i));
        // A short read means the file ended before the stated count, so later records are not
        // looked at.
        if (present < wanted)
            break;
        next += wanted;
    }
    return deleted;
}

std::string CommonFields(const fs::path& file1, const fs::path& file2)
{
    // Case is ignored only as far as FieldNames lowercases ASCII; the result keeps file1's order
    // and repeats a name for each time it occurs in file1.
    std::vector<std::string> first = splitNames(FieldNames(file1));
    std::vector<std::string> second = splitNames(FieldNames(file2));
    std::vector<std::string> common;
    for (const std::string& name : first)
        if (std::find(second.begin(), second.end(), name) != second.end())
            common.push_back(name);
    return joinNames(common);
}

std::vector<std::string> MemoFieldNames(const fs::path& file)
{
    OpenFile f(file, O_RDONLY);
    std::vector<std::string> names;
    // Names stay as stored, not decoded or lowercased as in FieldNames; of the names fieldTypeName
    // gives, only "Memo" contains "Memo", so General and Blob fields are left out.
    for (const FieldSlot& slot : readFieldSlots(f))
        if (fieldTypeTextAt(f, slot.index).find("Memo") != std::string::npos)
            names.push_back(slot.name);
    return names;
}

// Fixed tables by name.

std::string FileTypeNameOf(uint8_t fileTypeByte)
{
    // IsDBaseType, HasMemo and ClearMemoFlag depend on these texts: a name containing "dBase"
    // marks that family.
    switch (fileTypeByte) {
    case 0x02:
    case 0xFB: return "FoxBASE";
    case 0x03: return "dBase III plus, no memo";
    case 0x30: return "Visual FoxPro";
    case 0x31: return "Visual FoxPro, autoinc";
    case 0x32: return "Visual FoxPro (Varchar, Varbinary, or Blob)";
    case 0x43: return "dBase IV SQL table files, no memo";
    case 0x63: return "dBase IV SQL system files, no memo";
    case 0x83: return "dBase III plus, with memo";
    case 0x8B: return "dBase IV with memo";
    case 0xCB: return "dBase IV SQL table files, with memo";
    case 0xF5: return "FoxPro 2.x (or earlier) with memo";
    default: return std::string(UnknownName);
    }
}

std::string FieldTypeNameOf(char typeLetter, uint8_t fieldFlags)
{
    // Only the exact flags value 0x0C gives the autoinc name.
    if (typeLetter == FieldType::Integer && fieldFlags == AutoincFieldFlags)
        return "Integer autoinc";
    return std::string(fieldTypeName(typeLetter));
}

const std::vector<std::string>& TypeNameList()
{
    // Built once on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<std::string> names = {
        "Character", "Currency", "Date",    "DateTime",        "Double",  "Float",
        "General",   "Integer",  "Integer autoinc", "Logical", "Memo",    "Numeric",
    };
    return names;
}

char TypeLetterOfName(std::string_view typeName)
{
    const std::vector<std::string>& names = TypeNameList();
    // Example: "Integer autoinc" is at index 8 and gives TypeLetters[8] = 'I'; a name not in the
    // list gives '\0'.
    for (size_t i = 0; i < names.size(); ++i)
        if (equalsIgnoringCase(names[i], typeName))
            return TypeLetters[i];
    return '\0';
}

bool IsDBaseType(std::string_view fileTypeName) { return fileTypeName.find("dBase") != std::string_view::npos; }

// Code page helpers.

int CodePageFromName(std::string_view line)
{
    size_t blank = line.find(' ');
    // Needs a blank after at least one character and a part before it that parses fully as an int:
    // "437 abc" gives 437, while "abc def" or a line without a blank gives the system ANSI code
    // page.
    if (blank != std::string_view::npos && blank > 0) {
        std::string_view digits = line.substr(0, blank);
        int number = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error == std::errc() && end == digits.data() + digits.size())
            return number;
    }
    return codepage::systemAnsiCodePage();
}

int CodePageIndex(std::string_view numberText)
{
    const auto& rows = codepage::codePageRows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (numberPart(rows[i].line) == numberText)
            return static_cast<int>(i);
    return -1;
}

std::string CodePagePlatform(std::string_view numberText)
{
    std::string_view trimmed = numberText;
    while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t'))
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t'))
        trimmed.remove_suffix(1);
    // Blanks and tabs are trimmed only for this test: empty text or "0" gives "<Unknown>".
    if (trimmed.empty() || trimmed == "0")
        return std::string(UnknownName);
    for (const codepage::CodePageRow& row : codepage::codePageRows())
        if (row.line.find(numberText) != std::string_view::npos)
            return row.line.find("MS-DOS") != std::string_view::npos ? "MS-DOS" : "Windows";
    return {};
}

std::vector<std::string> CodePageLines()
{
    std::vector<std::string> lines;
    for (const codepage::CodePageRow& row : codepage::codePageRows())
        lines.emplace_back(row.line);
    return lines;
}

// Header writers.

void WriteCodePage(const fs::path& file, int index)
{
    OpenFile f(file, O_WRONLY);
    // Write-only is enough because writeAt needs only fstat; a file shorter than 30 bytes is left
    // untouched.
    f.writeByte(CodePageOffset, codepage::markFromRow(index));
}

void TruncateFile(const fs::path& file, int count, bool createBackups)
{
    // The backup comes before the count is checked, so it runs even when nothing is cut.
    makeBackupCopy(file, createBackups);
    OpenFile f(file, O_WRONLY);
    uint64_t size = f.size();
    uint64_t cut = static_cast<uint64_t>(std::max(count, 0));
    if (cut == 0)
        return;
    // Example: 1000 bytes with count 1 become 999; a count above the size empties the file.
    f.truncateTo(size > cut ? size - cut : 0);
}

void ClearBacklink(const fs::path& file)
{
    OpenFile f(file, O_RDWR);
    uint32_t headerLength = f.u16At(HeaderLengthOffset);
    std::string header = readHeaderBytes(f);
    uint64_t start = backlinkStart(header, headerLength);
    // Nothing is cleared when no terminator was found or it stands in the last two header bytes.
    if (start == 0 || start + 1 >= headerLength)
        return;
    // Zeroes from start up to headerLength - 2 and leaves the final header byte: headerLength 360
    // with start 97 writes 262 zeros.
    std::string zeros(headerLength - 1 - start, '\0');
    f.writeAt(start, zeros.data(), zeros.size());
}

void ClearMemoFlag(const fs::path& file)
{
    OpenFile f(file, O_RDWR);
    const uint8_t type = f.byteAt(TypeOffset);
    // Every type named dBase, also the no-memo ones, and FoxPro 2 with memo get the dBase III type
    // byte; other types keep their type byte and lose the memo flags.
    if (IsDBaseType(FileTypeNameOf(type)) || type == FileTypeByte::FoxPro2Memo)
        f.writeByte(TypeOffset, FileTypeByte::DBase3);
    else if (isMemoTableFlags(f.byteAt(FlagsOffset)))
        f.writeByte(FlagsOffset, 0);
}

// Text helpers.

std::string StripTags(std::string_view text, int count)
{
    std::string out(text);
    // Each round removes the first remaining tag: "<b>x</b>" with count 1 gives "x</b>"; a count
    // of 0 or less changes nothing.
    for (int round = 0; round < count; ++round) {
        size_t open = out.find('<');
        if (open == std::string::npos)
            break;
        size_t close = out.find('>', open + 1);
        // A '<' with no later '>' is kept, and the rounds left find it again and change nothing.
        if (close != std::string::npos)
            out.erase(open, close - open + 1);
    }
    return out;
}

std::string FirstTag(std::string_view text)
{
    size_t open = text.find('<');
    if (open == std::string_view::npos)
        return {};
    size_t close = text.find('>', open + 1);
    if (close == std::string_view::npos)
        return {};
    // The brackets are included: "a<b>c" gives "<b>".
    return std::string(text.substr(open, close - open + 1));
}

int CountOccurrences(std::string_view text, std::string_view sub)
{
    if (sub.empty())
        return 0;
    int count = 0;
    // Searching resumes after each hit, so matches never overlap: "aa" occurs once in "aaa".
    for (size_t pos = text.find(sub); pos != std::string_view::npos; pos = text.find(sub, pos + sub.size()))
        ++count;
    return count;
}

std::string HtmlDecode(std::string_view text)
{
    // &amp; is replaced after &lt;, so "&amp;lt;" becomes "&lt;" and not "<": the &lt; pass ran
    // before that ampersand appeared.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> entities = {{
        {"&quot;", "\""},
        {"&gt;", ">"},
        {"&lt;", "<"},
        {"&amp;", "&"},
        {"&apos;", "'"},
        {"&nbsp;", " "},
    }};
    std::string out(text);
    for (const auto& [entity, replacement] : entities)
        out = replaceAll(out, entity, replacement, true);
    return out;
}

std::string XmlEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Each character is mapped once, so text that is already escaped is escaped again: "&lt;"
    // becomes "&amp;lt;".
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace dorvak::dbf
