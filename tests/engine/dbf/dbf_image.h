#pragma once
// dbf_image.h: DBF files assembled byte by byte, for tests that need a header or
// record a writer of ours would never produce.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dorvak::test {

struct FieldDef {
    std::string name;
    char type = 'C';
    uint8_t width = 1;
    uint8_t decimals = 0;
    uint8_t flags = 0;
    int32_t autoincNext = 0;
    uint8_t autoincStep = 0;
};

/// A table as bytes: header, descriptors, terminator, optional 263-byte backlink,
/// records (each given with its deletion flag and padded with blanks) and 0x1A.
struct DbfImage {
    uint8_t fileType = 0x30;
    uint8_t tableFlags = 0;
    uint8_t codePage = 0x03;
    std::vector<FieldDef> fields;
    std::optional<std::string> backlink; // set: VFP layout with this text at the start of the backlink
    std::vector<std::string> records;
    std::optional<uint32_t> headerCount; // overrides the record count written at offset 4
    std::optional<uint16_t> headerLength; // overrides the computed header length

    uint16_t computedHeaderLength() const
    {
        return static_cast<uint16_t>(32 + 32 * fields.size() + 1 + (backlink ? 263 : 0));
    }

    uint16_t recordLength() const
    {
        int length = 1;
        for (const FieldDef& field : fields)
            length += field.width;
        return static_cast<uint16_t>(length);
    }

    std::string bytes() const
    {
        std::string out(computedHeaderLength(), '\0');
        auto put = [&out](size_t offset, uint64_t value, int width) {
            for (int i = 0; i < width; ++i)
                out[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        };
        put(0, fileType, 1);
        put(1, 24, 1); // 2024-05-17
        put(2, 5, 1);
        put(3, 17, 1);
        put(4, headerCount.value_or(static_cast<uint32_t>(records.size())), 4);
        put(8, headerLength.value_or(computedHeaderLength()), 2);
        put(10, recordLength(), 2);
        put(28, tableFlags, 1);
        put(29, codePage, 1);
        uint32_t displacement = 1;
        for (size_t i = 0; i < fields.size(); ++i) {
            const FieldDef& field = fields[i];
            size_t at = 32 * (i + 1);
            out.replace(at, field.name.size(), field.name);
            put(at + 11, static_cast<uint8_t>(field.type), 1);
            put(at + 12, displacement, 4);
            put(at + 16, field.width, 1);
            put(at + 17, field.decimals, 1);
            put(at + 18, field.flags, 1);
            put(at + 19, static_cast<uint32_t>(field.autoincNext), 4);
            put(at + 23, field.autoincStep, 1);
            displacement += field.width;
        }
        size_t terminator = 32 + 32 * fields.size();
        out[terminator] = 0x0D;
        if (backlink)
            out.replace(terminator + 1, backlink->size(), *backlink);
        for (const std::string& record : records) {
            std::string padded = record;
            padded.resize(recordLength(), ' ');
            out += padded;
        }
        out += '\x1A';
        return out;
    }
};

inline DbfImage vfpTable(std::vector<FieldDef> fields, std::vector<std::string> records = {})
{
    DbfImage image;
    image.fields = std::move(fields);
    image.records = std::move(records);
    image.backlink = std::string();
    return image;
}

inline DbfImage dBaseTable(uint8_t fileType, std::vector<FieldDef> fields, std::vector<std::string> records = {})
{
    DbfImage image;
    image.fileType = fileType;
    image.fields = std::move(fields);
    image.records = std::move(records);
    return image;
}

} // namespace dorvak::test
