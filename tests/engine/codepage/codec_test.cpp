// codec_test.cpp: conversion between stored bytes and UTF-8 for the single-byte tables and the
// double-byte code pages, including the markers that carry undefined bytes through a round trip.

#include "engine/codepage/codec.h"
#include "engine/codepage/code_page_table.h"
#include "engine/codepage/single_byte_tables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace dorvak::codepage {
namespace {

// Prints each byte as two uppercase hex digits and a space, e.g. "\x93\xFA" becomes "93 FA ", so a
// failed comparison shows bytes rather than raw text; cell holds those three characters plus the
// terminator.
std::string hex(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        char cell[4];
        std::snprintf(cell, sizeof cell, "%02X ", c);
        out += cell;
    }
    return out;
}

// Turns a missing codec into an exception, so the test fails with the number instead of
// dereferencing null.
const Codec& codec(int number) {
    const Codec* found = Codec::forCodePage(number);
    if (found == nullptr)
        throw std::runtime_error("no codec for " + std::to_string(number));
    return *found;
}

// For each single-byte table the 256 one-byte decodes must all differ, which makes the mapping
// one-to-one, so encode can invert every byte exactly.
TEST(Codec, EverySingleByteTableDecodesAll256BytesToDistinctCharactersThatEncodeBack) {
    for (const SingleByteTable& table : singleByteTables()) {
        SCOPED_TRACE("code page " + std::to_string(table.number));
        const Codec* single = Codec::forCodePage(table.number);
        ASSERT_NE(single, nullptr);
        EXPECT_TRUE(single->isSingleByte());

        std::set<std::string> seen;
        std::string all, joined;
        for (int byte = 0; byte < 256; ++byte) {
            all.push_back(char(byte));
            std::string text = single->decode(std::string(1, char(byte)));
            // insert(...).second is false when an earlier byte already decoded to the same text.
            EXPECT_TRUE(seen.insert(text).second) << "byte " << byte << " shares " << hex(text);
            std::string stored;
            EXPECT_TRUE(single->encode(text, stored)) << "byte " << byte;
            EXPECT_EQ(stored, std::string(1, char(byte))) << "byte " << byte;
            joined += text;
        }
        // Decoding all 256 bytes in one call must equal the joined single-byte results, so decode
        // keeps no state from one byte to the next.
        EXPECT_EQ(single->decode(all), joined);
        std::string stored;
        EXPECT_TRUE(single->encode(joined, stored));
        EXPECT_EQ(stored, all);
    }
}

// Every header number except the unknown row's 0 needs a codec; 720 and 862 are checked separately
// because they have no row but oemCodePageFor returns them.
TEST(Codec, EveryCodePageOfTheHeaderTableHasACodec) {
    for (const CodePageRow& row : codePageRows()) {
        if (row.number != 0) {
            EXPECT_TRUE(isSupported(row.number)) << row.line;
        }
    }
    for (int dosCompanion : {720, 862})
        EXPECT_TRUE(isSupported(dosCompanion)) << dosCompanion;
    EXPECT_FALSE(isSupported(12345));
    EXPECT_EQ(Codec::forCodePage(12345), nullptr);
    EXPECT_FALSE(codec(932).isSingleByte());
}

struct KnownText {
    int codePage;
    std::string stored;
    std::string text;
};

TEST(Codec, KnownBytesDecodeToTheirCharactersAndEncodeBack) {
    // Each pair must convert exactly in both directions. In 1252 the undefined byte 0x81 decodes
    // to U+0081 and returns directly, while undefined bytes in 874 and 1253 decode to markers;
    // embedded NUL bytes pass through single-byte and double-byte codecs without ending the text.
    const std::vector<KnownText> cases = {
        {866, "\x8F\xE0\xA8\xA2\xA5\xE2", "Привет"},
        {1251, "\xCF\xF0\xE8\xE2\xE5\xF2", "Привет"},
        {620, "\x86", "ą"},
        {620, "\x9B", "\u00A2"},
        {620, "\x98\xD7\x88\x89\xE7\xF5\x9E", "Ś╫êëτ⌡ś"},
        {895, "\x8D", "\u013A"},
        {895, "\x80\x9B\xAD", "ČŠ§"},
        {1252, "\x80", "€"},
        {1252, "\x81", "\u0081"},
        {874, "\xDB", "\uF7DB"},
        {1253, "\xFF", "\uF7FF"},
        {437, std::string("A\0B", 3), std::string("A\0B", 3)},
        {932, "\x93\xFA\x96\x7B", "日本"},
        {932, "\xB1", "\uFF71"},
        {932, std::string("\x93\xFA\0\x96\x7B", 5), std::string("日\0本", 7)},
        {936, "\xC4\xE3\xBA\xC3", "你好"},
        {949, "\xC7\xD1\xB1\xB9", "한국"},
        {950, "\xA4\xA4\xA4\xE5", "中文"},
    };
    for (const KnownText& known : cases) {
        SCOPED_TRACE(std::to_string(known.codePage) + ": " + hex(known.stored));
        EXPECT_EQ(hex(codec(known.codePage).decode(known.stored)), hex(known.text));
        std::string stored;
        EXPECT_TRUE(codec(known.codePage).encode(known.text, stored));
        EXPECT_EQ(hex(stored), hex(known.stored));
    }
}

// A byte that cannot start or finish a double-byte character decodes to U+F700 plus the byte (0xFF
// to U+F7FF), and encode turns the marker back into that byte. After a lead byte whose follower
// cannot trail, only the lead becomes a marker and the follower is read again, so in "\x81 " the
// space stays a space.
TEST(Codec, BytesThatStartNoDoubleByteCharacterSurviveARoundTripAsMarkers) {
    const std::vector<KnownText> cases = {
        {932, "AB\x81", "AB\uF781"},                  // lone lead byte at the end
        {932, "\xFF", "\uF7FF"},                      // never a character
        {932, "\x81 \x93\xFA", "\uF781 日"},          // lead byte followed by a byte that cannot trail
        {932, "\x80\xA0", "\uF780\uF7A0"},
        {936, "\xFF\xC4\xE3", "\uF7FF你"},
        {936, "\xC4", "\uF7C4"},
        {949, "\xC7\xD1\xC7", "한\uF7C7"},
        {950, "\xFF\xA4", "\uF7FF\uF7A4"},
        {950, "\xC6\xF0", "\uF7C6\uF7F0"},           // user-defined area: would collide with the markers
    };
    for (const KnownText& known : cases) {
        SCOPED_TRACE(std::to_string(known.codePage) + ": " + hex(known.stored));
        std::string text = codec(known.codePage).decode(known.stored);
        EXPECT_EQ(hex(text), hex(known.text));
        std::string stored;
        EXPECT_TRUE(codec(known.codePage).encode(text, stored));
        EXPECT_EQ(hex(stored), hex(known.stored));
    }
}

TEST(Codec, LongDoubleByteTextWithInvalidBytesRoundTrips) {
    std::string stored;
    for (int i = 0; i < 3000; ++i)
        stored += i % 700 == 0 ? "\xFF" : "\x93\xFA\x96\x7B";
    stored += "\x81";
    std::string text = codec(932).decode(stored);
    // i % 700 == 0 at i = 0, 700, 1400, 2100 and 2800, giving 5 lone 0xFF bytes of 3 UTF-8 bytes
    // each; the other 2995 pieces hold two 3-byte characters, 6 bytes; the trailing 0x81 adds one
    // more 3-byte marker: 17970 + 15 + 3 = 17988.
    EXPECT_EQ(text.size(), (3000 - 5) * 6 + 5 * 3 + 3);
    std::string back;
    EXPECT_TRUE(codec(932).encode(text, back));
    EXPECT_EQ(back, stored);
}

struct Unstorable {
    int codePage;
    std::string text;
    std::string stored;
};

// encode returns false when anything could not be stored, writes '?' for it and converts the rest.
// A truncated sequence yields one '?', but each byte of an overlong or surrogate form yields its
// own. A marker whose byte already decodes to a character of its own (0xDB in 1252, 0xB1 in 932)
// has no byte.
TEST(Codec, CharactersWithoutAByteAndInvalidUtf8BecomeQuestionMarksAndReportFailure) {
    const std::vector<Unstorable> cases = {
        {1252, "a€Ж", "a\x80?"},
        {866, "€", "?"},
        {895, "€ů", "?\x96"},
        {1252, "\uF7DB", "?"},                // 0xDB is a letter in 1252, so its marker has no byte
        {1252, "\uF781", "?"},                // 0x81 is undefined, but it reads as U+0081
        {1251, "\U0001F600", "?"},
        {1251, "a\xFF" "b", "a?b"},           // invalid UTF-8 lead byte
        {1251, "\xE6\x97", "?"},              // truncated sequence: one character
        {1251, "\xC0\xAF", "??"},             // overlong forms
        {1251, "\xE0\x80\xAF", "???"},
        {1251, "\xED\xA0\x80", "???"},        // surrogate
        {932, "日ก本", "\x93\xFA?\x96\x7B"},
        {932, "\uF7B1", "?"},                 // 0xB1 is a katakana on its own
        {932, "\uF741", "?"},
        {932, "\xE6\x97" "A", "?A"},
        {950, "中\xFF", "\xA4\xA4?"},
    };
    for (const Unstorable& c : cases) {
        SCOPED_TRACE(std::to_string(c.codePage) + ": " + hex(c.text));
        // Starting from non-empty text checks that encode replaces its output instead of appending
        // to it.
        std::string stored = "left over";
        EXPECT_FALSE(codec(c.codePage).encode(c.text, stored));
        EXPECT_EQ(hex(stored), hex(c.stored));
    }
}

// decodeAppend, which takes a pointer and a length, and encodeAppend only add to the end of their
// output, so results of different codecs can be chained into one string.
TEST(Codec, AppendingKeepsWhatIsAlreadyThere) {
    std::string out = "x";
    codec(1251).decodeAppend(reinterpret_cast<const uint8_t*>("\xCF"), 1, out);
    codec(932).decodeAppend(reinterpret_cast<const uint8_t*>("\x93\xFA"), 2, out);
    EXPECT_EQ(out, "xП日");
    std::string stored = "y";
    EXPECT_TRUE(codec(932).encodeAppend("日", stored));
    EXPECT_TRUE(codec(1251).encodeAppend("П", stored));
    EXPECT_EQ(stored, "y\x93\xFA\xCF");
}

// The free decode and encode fall back to 1252 for a number without a codec, such as 12345. They
// return only the string, so a character 1251 cannot store shows up only as "?".
TEST(Codec, UnsupportedCodePagesConvertAs1252) {
    EXPECT_EQ(decode(12345, "\x80\xE9"), "€é");
    EXPECT_EQ(encode(12345, "€é"), "\x80\xE9");
    EXPECT_EQ(encode(1251, "Жx€"), "\xC6x\x88");
    EXPECT_EQ(encode(1251, "Ω"), "?");
}

// Eight threads each make 500 round trips, starting at offset t in the four samples, so each
// double-byte codec is used by several threads at once. Trailing 0xFF and 0x81 also run the marker
// path. Each thread writes only its own failures slot, so the counts need no lock.
TEST(Codec, ThreadsConvertDoubleByteTextConcurrently) {
    const std::vector<std::pair<int, std::string>> samples = {
        {932, "\x93\xFA\x96\x7B\xFF"},
        {936, "\xC4\xE3\xBA\xC3\x81"},
        {949, "\xC7\xD1\xB1\xB9"},
        {950, "\xA4\xA4\xA4\xE5"},
    };
    std::vector<std::thread> threads;
    std::vector<int> failures(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                const auto& [codePage, stored] = samples[size_t(t + i) % samples.size()];
                std::string back;
                codec(codePage).encode(codec(codePage).decode(stored), back);
                // The bool adds 1 for each round trip that differs.
                failures[size_t(t)] += back != stored;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(failures[size_t(t)], 0) << "thread " << t;
}

// Each run of valid UTF-8 was encoded into the same output, which encode()
// clears: everything before the last invalid byte was lost ("ab\xFFcd\xFEef"
// came back as "cd\xFEef").
TEST(Codec, Utf8ToCodePageKeepsEveryRunAroundInvalidBytes) {
    // utf8ToCodePage copies the stray bytes 0xFF and 0xFE through unchanged and encodes the valid
    // runs around them where they stand.
    EXPECT_EQ(utf8ToCodePage("ab\xFF" "cd\xFE" "ef", codec(1252)), "ab\xFF" "cd\xFE" "ef");
    // The runs on both sides of the stray byte are converted with 1251, while the byte itself
    // passes through as it is.
    EXPECT_EQ(utf8ToCodePage("\xD0\x96\xFF\xD0\xAF", codec(1251)), "\xC6\xFF\xDF") << "Ж, a stray byte, Я";
    EXPECT_EQ(utf8ToCodePage("plain", codec(866)), "plain");
}

} // namespace
} // namespace dorvak::codepage

