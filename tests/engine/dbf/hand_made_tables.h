#pragma once
// hand_made_tables.h: small tables of families no real file at hand shows,
// written byte by byte from the format facts (header, descriptors, records).

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace dorvak::test {

struct HandField {
    std::string name; // bytes as stored
    char type = 'C';
    int width = 0;
    int decimals = 0;
};

inline void putLe16(std::string& bytes, size_t at, uint32_t value)
{
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

inline void putLe32(std::string& bytes, size_t at, uint32_t value)
{
    putLe16(bytes, at, value & 0xFFFF);
    putLe16(bytes, at + 2, value >> 16);
}

inline int recordLengthOf(const std::vector<HandField>& fields)
{
    int length = 1;
    for (const HandField& field : fields)
        length += field.width;
    return length;
}

/// The records' bytes: a blank deletion flag, then each field's bytes as given,
/// padded with blanks to its width.
inline std::string recordBytes(const std::vector<HandField>& fields, const std::vector<std::vector<std::string>>& records)
{
    std::string bytes;
    for (const auto& record : records) {
        bytes += ' ';
        for (size_t idx = 0; idx < fields.size(); ++idx) {
            std::string value = record[idx];
            value.resize(static_cast<size_t>(fields[idx].width), ' ');
            bytes += value;
        }
    }
    return bytes;
}

inline std::filesystem::path writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

/// dBase III (type 0x03): 32-byte header, 32-byte descriptors, 0x0D, records, 0x1A.
/// `recordLength` 0 states the fields' sum.
inline std::string dBase3Bytes(uint8_t mark, const std::vector<HandField>& fields,
                               const std::vector<std::vector<std::string>>& records, int recordLength = 0)
{
    const int headerLength = 32 + 32 * static_cast<int>(fields.size()) + 1;
    std::string bytes(32, '\0');
    bytes[0] = 0x03;
    bytes[1] = 124;
    bytes[2] = 1;
    bytes[3] = 1;
    putLe32(bytes, 4, static_cast<uint32_t>(records.size()));
    putLe16(bytes, 8, static_cast<uint32_t>(headerLength));
    putLe16(bytes, 10, static_cast<uint32_t>(recordLength ? recordLength : recordLengthOf(fields)));
    bytes[29] = static_cast<char>(mark);
    for (const HandField& field : fields) {
        std::string descriptor(32, '\0');
        descriptor.replace(0, field.name.size(), field.name);
        descriptor[11] = field.type;
        descriptor[16] = static_cast<char>(field.width);
        descriptor[17] = static_cast<char>(field.decimals);
        bytes += descriptor;
    }
    bytes += '\x0D';
    return bytes + recordBytes(fields, records) + '\x1A';
}

/// dBase II (type 0x02): count u16 at 1, month, day, year at 3-5, record length
/// u16 at 6, 16-byte descriptors from 8 (name 11, type, length, address 2,
/// decimals), 0x0D after the last, records from 521.
inline std::string dBase2Bytes(const std::vector<HandField>& fields, const std::vector<std::vector<std::string>>& records)
{
    std::string bytes(521, '\0');
    bytes[0] = 0x02;
    putLe16(bytes, 1, static_cast<uint32_t>(records.size()));
    bytes[3] = 7;
    bytes[4] = 14;
    bytes[5] = 84;
    putLe16(bytes, 6, static_cast<uint32_t>(recordLengthOf(fields)));
    size_t at = 8;
    uint32_t address = 1;
    for (const HandField& field : fields) {
        bytes.replace(at, field.name.size(), field.name);
        bytes[at + 11] = field.type;
        bytes[at + 12] = static_cast<char>(field.width);
        putLe16(bytes, at + 13, address);
        bytes[at + 15] = static_cast<char>(field.decimals);
        address += static_cast<uint32_t>(field.width);
        at += 16;
    }
    bytes[at] = '\x0D';
    return bytes + recordBytes(fields, records) + '\x1A';
}

/// dBase 7 (type 0x04): 68-byte header (language driver name at 32), 48-byte
/// descriptors (name 32, type, length, decimals, ..., next autoincrement value at
/// 40), 0x0D, a field properties block the header length skips, records.
inline std::string dBase7Bytes(const std::vector<HandField>& fields, const std::vector<std::vector<std::string>>& records,
                               uint8_t fileType = 0x04)
{
    const std::string properties(16, '\x01');
    const int headerLength = 68 + 48 * static_cast<int>(fields.size()) + 1 + static_cast<int>(properties.size());
    std::string bytes(68, '\0');
    bytes[0] = static_cast<char>(fileType);
    bytes[1] = 124;
    bytes[2] = 3;
    bytes[3] = 5;
    putLe32(bytes, 4, static_cast<uint32_t>(records.size()));
    putLe16(bytes, 8, static_cast<uint32_t>(headerLength));
    putLe16(bytes, 10, static_cast<uint32_t>(recordLengthOf(fields)));
    bytes.replace(32, 8, "DB437US0");
    for (const HandField& field : fields) {
        std::string descriptor(48, '\0');
        descriptor.replace(0, field.name.size(), field.name);
        descriptor[32] = field.type;
        descriptor[33] = static_cast<char>(field.width);
        descriptor[34] = static_cast<char>(field.decimals);
        if (field.type == '+')
            putLe32(descriptor, 40, static_cast<uint32_t>(records.size() + 1));
        bytes += descriptor;
    }
    bytes += '\x0D';
    bytes += properties;
    return bytes + recordBytes(fields, records) + '\x1A';
}

/// Big-endian bytes of a dBase 7 long (I, +): the sign bit inverted.
inline std::string dBase7Long(int32_t value)
{
    const uint32_t bits = static_cast<uint32_t>(value) ^ 0x80000000u;
    std::string bytes(4, '\0');
    for (int idx = 0; idx < 4; ++idx)
        bytes[static_cast<size_t>(idx)] = static_cast<char>((bits >> (24 - 8 * idx)) & 0xFF);
    return bytes;
}

/// Big-endian bytes of a dBase 7 double (O, @): the sign bit set on a positive
/// value, every bit inverted on a negative one.
inline std::string dBase7Double(double value)
{
    uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    bits = (bits & 0x8000000000000000ull) ? ~bits : bits | 0x8000000000000000ull;
    std::string bytes(8, '\0');
    for (int idx = 0; idx < 8; ++idx)
        bytes[static_cast<size_t>(idx)] = static_cast<char>((bits >> (56 - 8 * idx)) & 0xFF);
    return bytes;
}

} // namespace dorvak::test
