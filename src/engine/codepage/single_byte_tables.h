#pragma once
// single_byte_tables.h: the generated 256-entry tables of the single-byte code pages.
//
// Entry b is the code point of byte b. Every table is a bijection on the 256 bytes: undefined bytes
// hold U+0080 + n (0x80..0x9F) or U+F700 + byte. single_byte_tables.cpp is written by
// gen_single_byte_tables.py.

#include <array>
#include <cstdint>
#include <span>

namespace dorvak::codepage {

struct SingleByteTable {
    int number;
    const std::array<uint16_t, 256>* codePoints;
};

/// All tables, ordered by code page number.
std::span<const SingleByteTable> singleByteTables();

/// The table of a code page; nullptr when it is not a single-byte code page of the engine.
const std::array<uint16_t, 256>* singleByteTable(int number);

} // namespace dorvak::codepage
