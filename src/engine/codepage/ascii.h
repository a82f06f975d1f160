#pragma once
// ascii.h: finding runs of ASCII bytes fast. Every code page we convert keeps
// bytes below 0x80 as ASCII, so such a run needs no table at all.

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dorvak::codepage {

/// The length of the leading run of bytes below 0x80.
inline size_t asciiPrefix(const uint8_t* data, size_t size)
{
    size_t i = 0;
#if defined(__SSE2__)
    // Sixteen bytes at a time: the sign bits of a block say where a high byte is.
    for (; i + 16 <= size; i += 16) {
        const int mask = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i)));
        if (mask != 0)
            return i + size_t(__builtin_ctz(unsigned(mask)));
    }
#endif
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, 8);
        if (word & 0x8080808080808080ull)
            break;
    }
    while (i < size && data[i] < 0x80)
        ++i;
    return i;
}

} // namespace dorvak::codepage
