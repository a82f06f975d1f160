#pragma once
// codec.h: conversion between the bytes stored in a table and Unicode (UTF-8).
//
// Single-byte code pages convert through 256-entry tables that are bijective: a
// byte the code page leaves undefined decodes to a fixed code point of its own
// (U+0080..U+009F for undefined bytes 0x80..0x9F, U+F700 + byte otherwise) and
// encodes back to the same byte, so decode-then-encode returns the stored bytes.
// The double-byte code pages (932, 936, 949, 950) go through iconv; a byte that
// does not start a valid sequence decodes to U+F700 + byte and encodes back.
// UTF-8 (65001) passes valid text through and treats other bytes the same way.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dorvak::codepage {

/// The number of the UTF-8 codec: no header mark names it, a .cpg file or the
/// table's own bytes do.
inline constexpr int Utf8CodePage = 65001;

class Codec {
public:
    /// The codec for a code page number (0 = the system ANSI code page); nullptr when
    /// the number is not supported. Codecs live for the whole run.
    static const Codec* forCodePage(int number);

    virtual ~Codec() = default;

    int number() const { return m_number; }
    virtual bool isSingleByte() const = 0;

    /// Appends the UTF-8 text of `size` stored bytes to `out`.
    virtual void decodeAppend(const uint8_t* data, size_t size, std::string& out) const = 0;

    /// Appends the stored bytes of a UTF-8 text to `out`. A character the code page
    /// cannot store becomes '?' and makes the result false. Invalid UTF-8 counts as
    /// such a character.
    virtual bool encodeAppend(std::string_view utf8, std::string& out) const = 0;

    std::string decode(std::string_view bytes) const;
    /// Encodes; returns false (and substitutes '?') when some character has no byte.
    bool encode(std::string_view utf8, std::string& out) const;

protected:
    explicit Codec(int number) : m_number(number) {}

private:
    int m_number;
};

/// Shorthands over Codec::forCodePage; an unsupported code page is read as 1252.
std::string decode(int codePage, std::string_view bytes);
std::string encode(int codePage, std::string_view utf8);

/// True when the code page number has a codec.
bool isSupported(int number);

/// The bytes with each valid UTF-8 sequence written in `codec` ('?' for a character
/// it lacks); bytes that start no valid sequence stay as they are. This turns the
/// UTF-8 bytes stored in a table back into its code page.
std::string utf8ToCodePage(std::string_view bytes, const Codec& codec);

/// Appends the UTF-8 form of a code point.
void appendUtf8(std::string& out, char32_t codePoint);

} // namespace dorvak::codepage
