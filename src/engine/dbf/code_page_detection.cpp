// code_page_detection.cpp: the .cpg file, the UTF-8 sample and how both are described.

#include "engine/dbf/code_page_detection.h"

#include "engine/codepage/code_page_table.h"
#include "engine/codepage/codec.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/table.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <vector>

namespace dorvak::dbf {

namespace {

// Bytes of records read from each end of the table to decide on UTF-8.
constexpr uint64_t SampleBytes = 256 * 1024;

// Drops a leading UTF-8 byte order mark, upper-cases each byte with std::toupper, then trims
// whitespace at both ends; for example " utf-8\n" becomes "UTF-8".
std::string upperTrimmed(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::string out;
    for (const char c : text)
        out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    const auto notBlank = [](unsigned char c) { return !std::isspace(c); };
    out.erase(out.begin(), std::find_if(out.begin(), out.end(), notBlank));
    out.erase(std::find_if(out.rbegin(), out.rend(), notBlank).base(), out.end());
    return out;
}

// Ascii means no byte at or above 0x80, Valid means at least one well-formed multi-byte sequence,
// and Invalid means a bad lead or continuation byte.
enum class Utf8Check { Ascii, Valid, Invalid };

/// Checks one field's bytes, trailing blanks and NULs left out. An incomplete
/// last character is accepted: a writer that cuts at the byte width leaves one.
Utf8Check checkUtf8(const uint8_t* p, size_t size)
{
    while (size > 0 && (p[size - 1] == ' ' || p[size - 1] == 0))
        --size;
    Utf8Check result = Utf8Check::Ascii;
    size_t at = 0;
    while (at < size) {
        const uint8_t lead = p[at];
        if (lead < 0x80) {
            ++at;
            continue;
        }
        result = Utf8Check::Valid;
        size_t length = 0;
        uint8_t low = 0x80;
        uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // These leads narrow the second byte's range, so overlong forms, surrogates (after
            // 0xED) and code points past U+10FFFF (after 0xF4) are invalid; for example E0 80
            // fails because 0x80 is below 0xA0.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            // Stray continuation bytes, the overlong leads C0 and C1, and leads from F5 up all end
            // the check here.
            return Utf8Check::Invalid;
        }
        for (size_t idx = 1; idx < length; ++idx) {
            // The lead byte has already set the result to Valid, so a cut-off sequence still
            // counts as UTF-8.
            if (at + idx >= size)
                return result; // cut short at the end of the field
            const uint8_t next = p[at + idx];
            if (next < low || next > high)
                return Utf8Check::Invalid;
            // Only the first continuation byte has a narrowed range; later ones take any byte from
            // 0x80 to 0xBF.
            low = 0x80;
            high = 0xBF;
        }
        at += length;
    }
    return result;
}

} // namespace

// UTF-8 spellings and 65001 give the UTF-8 number; other names must reduce to one to five digits
// naming a supported code page, and anything else gives 0.
int codePageFromCpgText(std::string_view text)
{
    std::string name = upperTrimmed(text);
    if (name == "UTF-8" || name == "UTF8" || name == "65001")
        return codepage::Utf8CodePage;
    // One prefix at most is removed, and "WINDOWS-" is tried before "WINDOWS"; for example "CP
    // 866" becomes " 866", and the loop below strips the space.
    for (const std::string_view prefix : {"WINDOWS-", "WINDOWS", "ANSI", "OEM", "IBM", "CP"}) {
        if (name.starts_with(prefix)) {
            name.erase(0, prefix.size());
            break;
        }
    }
    while (!name.empty() && (name.front() == ' ' || name.front() == '-' || name.front() == '_'))
        name.erase(0, 1);
    // The five-digit limit keeps std::stoi from overflowing an int.
    if (name.empty() || name.size() > 5 || !std::all_of(name.begin(), name.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        return 0;
    const int number = std::stoi(name);
    return number != 0 && codepage::isSupported(number) ? number : 0;
}

// The table's path with its extension replaced by .cpg, passed to findIgnoringCase, whose result
// is returned unchanged.
std::optional<std::filesystem::path> cpgFileOf(const std::filesystem::path& table)
{
    std::filesystem::path cpg = table;
    cpg.replace_extension(".cpg");
    return findIgnoringCase(cpg);
}

// True only when no field name or sampled text value is invalid UTF-8 and at least one holds a
// multi-byte sequence; a table that is all ASCII gives false. Only C and V fields that are neither
// system nor binary are sampled.
bool looksLikeUtf8(const Header& header, uint32_t recordCount, const ByteReader& read)
{
    bool nonAscii = false;
    for (const Field& field : header.fields) {
        const Utf8Check check =
            checkUtf8(reinterpret_cast<const uint8_t*>(field.name.data()), field.name.size());
        if (check == Utf8Check::Invalid)
            return false;
        nonAscii |= check == Utf8Check::Valid;
    }
    std::vector<const Field*> texts;
    for (const Field& field : header.fields) {
        if ((field.type == 'C' || field.type == 'V') && !field.isSystem() && !field.isBinary())
            texts.push_back(&field);
    }
    const uint32_t length = header.recordLength;
    if (!texts.empty() && recordCount > 0 && length > 0) {
        // With a record length of 100, perEnd is 2621 records at each end; a record longer than
        // SampleBytes still gets one sampled.
        const uint64_t perEnd = std::max<uint64_t>(1, SampleBytes / length);
        auto checkRange = [&](uint64_t first, uint64_t count) {
            std::vector<uint8_t> bytes;
            // Records are read about 64 KiB at a time; with length 100 that is 655 records a read.
            // After a short read, only whole records are checked.
            const uint64_t chunk = std::max<uint64_t>(1, 65536 / length);
            for (uint64_t rec = first; rec < first + count; rec += chunk) {
                const uint64_t n = std::min(chunk, first + count - rec);
                bytes.resize(static_cast<size_t>(n * length));
                const size_t got = read(header.headerLength + rec * length, bytes.data(), bytes.size());
                for (size_t at = 0; at + length <= got; at += length) {
                    for (const Field* field : texts) {
                        if (field->offset + field->width > length)
                            continue;
                        const Utf8Check check = checkUtf8(bytes.data() + at + field->offset, field->width);
                        if (check == Utf8Check::Invalid)
                            return false;
                        nonAscii |= check == Utf8Check::Valid;
                    }
                }
            }
            return true;
        };
        const uint64_t head = std::min<uint64_t>(recordCount, perEnd);
        if (!checkRange(0, head))
            return false;
        // The tail starts no earlier than the head's end, so no record is checked twice. With 3000
        // records and perEnd 2621, the tail covers records 2621 to 2999. With 1000 records, the
        // tail is empty.
        const uint64_t tailStart = std::max<uint64_t>(head, recordCount > perEnd ? recordCount - perEnd : 0);
        if (!checkRange(tailStart, recordCount - tailStart))
            return false;
    }
    return nonAscii;
}

// A known number is replaced by its row's line from the code page table, then a label for the
// source is appended. SystemDefault leaves the switch and gets the last label.
std::string describeCodePage(int number, CodePageSource source, const std::filesystem::path& table)
{
    std::string text = std::to_string(number);
    if (number == codepage::Utf8CodePage) {
        text += " UTF-8";
    } else {
        for (const codepage::CodePageRow& row : codepage::codePageRows()) {
            // Number 0 never takes a row's text.
            if (row.number == number && number != 0) {
                text = std::string(row.line);
                break;
            }
        }
    }
    switch (source) {
    case CodePageSource::Given:
        return text + " (chosen when opened)";
    case CodePageSource::CpgFile: {
        const auto cpg = cpgFileOf(table);
        return text + " (from " + (cpg ? cpg->filename().string() : std::string("the .cpg file")) + ")";
    }
    case CodePageSource::Mark:
        return text + " (header mark)";
    case CodePageSource::Detected:
        return text + " (detected: the header names no code page, the text is UTF-8)";
    case CodePageSource::SystemDefault:
        break;
    }
    return text + " (system default: the header names no code page)";
}

// Opens the whole table only to read the code page it settled on and where that came from.
EffectiveCodePage effectiveCodePage(const std::filesystem::path& table)
{
    const auto opened = Table::open(table);
    return {opened->codePage(), opened->codePageSource()};
}

} // namespace dorvak::dbf
