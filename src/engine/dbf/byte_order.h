#pragma once
// byte_order.h: reading and writing integers of a given byte order in file bytes.
// DBF headers, records and dBase memo headers are little-endian; FPT memo headers
// and the record and child numbers of index interior nodes are big-endian.

#include <cstdint>

namespace dorvak::dbf {

inline uint16_t readLe16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

inline uint32_t readLe32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

inline uint64_t readLe64(const uint8_t* p)
{
    return static_cast<uint64_t>(readLe32(p)) | (static_cast<uint64_t>(readLe32(p + 4)) << 32);
}

inline uint32_t readBe32(const uint8_t* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

inline void writeLe16(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

inline void writeLe32(uint8_t* p, uint32_t v)
{
    for (int idx = 0; idx < 4; ++idx)
        p[idx] = static_cast<uint8_t>(v >> (8 * idx));
}

inline void writeLe64(uint8_t* p, uint64_t v)
{
    writeLe32(p, static_cast<uint32_t>(v));
    writeLe32(p + 4, static_cast<uint32_t>(v >> 32));
}

inline void writeBe32(uint8_t* p, uint32_t v)
{
    for (int idx = 0; idx < 4; ++idx)
        p[idx] = static_cast<uint8_t>(v >> (24 - 8 * idx));
}

} // namespace dorvak::dbf
