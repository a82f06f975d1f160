// codec.cpp: the codecs between stored bytes and UTF-8.
//
// Single-byte code pages decode by copying precomputed UTF-8 bytes per byte value and encode through a
// two-level reverse table. The double-byte code pages go through iconv with one handle pair per thread;
// bytes iconv rejects become U+F700 + byte so that decode-then-encode gives back the stored bytes.
// U+F700 + b encodes to b only where b stands for that marker: an undefined byte of a single-byte code
// page, or a byte >= 0x80 that is no character on its own in a double-byte one. Elsewhere it has no byte.

#include "engine/codepage/codec.h"

#include "engine/codepage/ascii.h"
#include "engine/codepage/single_byte_tables.h"
#include "engine/codepage/system_code_page.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include <iconv.h>

namespace dorvak::codepage {

namespace {

constexpr int FallbackCodePage = 1252;
constexpr char32_t MarkerBase = 0xF700;
constexpr char Substitute = '?';

using codepage::asciiPrefix;

size_t asciiPrefix(std::string_view text) {
    return asciiPrefix(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

/// Writes the UTF-8 form of a code point to `out` and returns its length (1..4).
size_t writeUtf8(char32_t codePoint, char* out) {
    if (codePoint < 0x80) {
        out[0] = char(codePoint);
        return 1;
    }
    if (codePoint < 0x800) {
        out[0] = char(0xC0 | (codePoint >> 6));
        out[1] = char(0x80 | (codePoint & 0x3F));
        return 2;
    }
    if (codePoint < 0x10000) {
        out[0] = char(0xE0 | (codePoint >> 12));
        out[1] = char(0x80 | ((codePoint >> 6) & 0x3F));
        out[2] = char(0x80 | (codePoint & 0x3F));
        return 3;
    }
    out[0] = char(0xF0 | (codePoint >> 18));
    out[1] = char(0x80 | ((codePoint >> 12) & 0x3F));
    out[2] = char(0x80 | ((codePoint >> 6) & 0x3F));
    out[3] = char(0x80 | (codePoint & 0x3F));
    return 4;
}

/// Appends the marker of a byte iconv could not place: U+F700 + byte, or the byte itself below 0x80.
void appendMarker(std::string& out, uint8_t byte) {
    char utf8[4];
    out.append(utf8, writeUtf8(byte < 0x80 ? char32_t(byte) : MarkerBase + byte, utf8));
}

bool isMarkerCodePoint(char32_t codePoint) { return codePoint >= MarkerBase && codePoint <= MarkerBase + 0xFF; }

/// True when UTF-8 text holds a code point in U+F700..U+F7FF (EF 9C 80 .. EF 9F BF).
bool holdsMarkerCodePoint(const char* begin, const char* end) {
    for (const char* p = begin; p + 1 < end; ++p) {
        p = static_cast<const char*>(std::memchr(p, 0xEF, size_t(end - p - 1)));
        if (p == nullptr)
            return false;
        uint8_t next = uint8_t(p[1]);
        if (next >= 0x9C && next <= 0x9F)
            return true;
    }
    return false;
}

struct Utf8Char {
    char32_t codePoint;
    uint8_t length; // bytes consumed; for ill-formed input the maximal ill-formed part, at least 1
    bool valid;
};

/// Reads one character of UTF-8 text at p (p < end), rejecting overlong forms, surrogates and values
/// above U+10FFFF.
Utf8Char readUtf8(const char* p, const char* end) {
    uint8_t lead = uint8_t(p[0]);
    if (lead < 0x80)
        return {lead, 1, true};
    int length;
    char32_t codePoint;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {0, 1, false};
    }
    for (int i = 1; i < length; ++i) {
        if (p + i >= end)
            return {0, uint8_t(i), false};
        uint8_t next = uint8_t(p[i]);
        if (next < low || next > high)
            return {0, uint8_t(i), false};
        codePoint = (codePoint << 6) | (next & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return {codePoint, uint8_t(length), true};
}

// ---------------------------------------------------------------------------------------------------------
// Single-byte code pages

class SingleByteCodec final : public Codec {
public:
    SingleByteCodec(int number, const std::array<uint16_t, 256>& codePoints) : Codec(number) {
        m_pages.emplace_back();
        m_pages[0].fill(NoByte);
        m_pageOfHighByte.fill(0);
        for (int byte = 0; byte < 256; ++byte) {
            char32_t codePoint = codePoints[byte];
            Utf8Bytes& entry = m_utf8[byte];
            entry.bytes.fill(0);
            entry.length = uint8_t(writeUtf8(codePoint, entry.bytes.data()));

            uint8_t& page = m_pageOfHighByte[codePoint >> 8];
            if (page == 0) {
                page = uint8_t(m_pages.size());
                m_pages.emplace_back();
                m_pages.back().fill(NoByte);
            }
            m_pages[page][codePoint & 0xFF] = int16_t(byte);
        }
    }

    bool isSingleByte() const override { return true; }

    void decodeAppend(const uint8_t* data, size_t size, std::string& out) const override {
        size_t ascii = asciiPrefix(data, size);
        out.append(reinterpret_cast<const char*>(data), ascii);
        // The rest goes through a stack buffer in slices, so the string only ever
        // grows by what it receives. Every entry is copied whole (three bytes) and
        // the end moves by its length; ASCII bytes are copied as they are.
        static constexpr size_t Slice = 256;
        char buffer[3 * Slice];
        size_t i = ascii;
        while (i < size) {
            const size_t sliceEnd = std::min(size, i + Slice);
            char* dst = buffer;
            while (i < sliceEnd) {
                // Eight ASCII bytes at a time: text after an accented letter is
                // mostly plain letters and the field's blank padding.
                if (i + 8 <= sliceEnd) {
                    uint64_t word;
                    std::memcpy(&word, data + i, 8);
                    if ((word & 0x8080808080808080ull) == 0) {
                        std::memcpy(dst, data + i, 8);
                        dst += 8;
                        i += 8;
                        continue;
                    }
                }
                const uint8_t byte = data[i++];
                if (byte < 0x80) {
                    *dst++ = char(byte);
                    continue;
                }
                const Utf8Bytes& entry = m_utf8[byte];
                std::memcpy(dst, entry.bytes.data(), 3);
                dst += entry.length;
            }
            out.append(buffer, size_t(dst - buffer));
        }
    }

    bool encodeAppend(std::string_view utf8, std::string& out) const override {
        out.reserve(out.size() + utf8.size());
        bool complete = true;
        const char* p = utf8.data();
        const char* end = p + utf8.size();
        while (p < end) {
            // ASCII stands for itself in every single-byte code page: copy runs of it.
            const size_t ascii = asciiPrefix(std::string_view(p, size_t(end - p)));
            out.append(p, ascii);
            p += ascii;
            if (p == end)
                break;
            Utf8Char c = readUtf8(p, end);
            p += c.length;
            int byte = c.valid ? byteFor(c.codePoint) : NoByte;
            if (byte == NoByte) {
                out.push_back(Substitute);
                complete = false;
            } else {
                out.push_back(char(byte));
            }
        }
        return complete;
    }

private:
    static constexpr int16_t NoByte = -1;

    struct Utf8Bytes {
        std::array<char, 3> bytes;
        uint8_t length;
    };

    int byteFor(char32_t codePoint) const {
        if (codePoint > 0xFFFF)
            return NoByte;
        return m_pages[m_pageOfHighByte[codePoint >> 8]][codePoint & 0xFF];
    }

    std::array<Utf8Bytes, 256> m_utf8;
    std::array<uint8_t, 256> m_pageOfHighByte; // index into m_pages by code point >> 8; page 0 is empty
    std::vector<std::array<int16_t, 256>> m_pages;
};

// ---------------------------------------------------------------------------------------------------------
// Double-byte code pages

const iconv_t InvalidIconv = reinterpret_cast<iconv_t>(-1);
constexpr int DoubleByteSlots = 4;

/// An iconv handle opened on first use and closed with its thread.
class IconvHandle {
public:
    IconvHandle() = default;
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;
    ~IconvHandle() {
        if (m_handle != InvalidIconv)
            iconv_close(m_handle);
    }

    /// The handle in its initial state; InvalidIconv when iconv cannot open the conversion.
    iconv_t get(const char* to, const char* from) {
        if (m_handle == InvalidIconv)
            m_handle = iconv_open(to, from);
        else
            iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        return m_handle;
    }

private:
    iconv_t m_handle = InvalidIconv;
};

struct ThreadIconvHandles {
    std::array<IconvHandle, DoubleByteSlots> decoders;
    std::array<IconvHandle, DoubleByteSlots> encoders;
};

ThreadIconvHandles& threadIconvHandles() {
    thread_local ThreadIconvHandles handles;
    return handles;
}

/// Runs iconv once over [in, in + inLeft) through a stack buffer and appends the output to `out`; returns
/// errno (E2BIG when the buffer filled up) or 0. `in` and `inLeft` advance past what was converted.
int convertInto(iconv_t handle, char*& in, size_t& inLeft, std::string& out) {
    char buffer[1024];
    char* o = buffer;
    size_t oLeft = sizeof buffer;
    size_t result = iconv(handle, &in, &inLeft, &o, &oLeft);
    int error = result == size_t(-1) ? errno : 0;
    out.append(buffer, size_t(o - buffer));
    return error;
}

class DoubleByteCodec final : public Codec {
public:
    /// The codec, or nullptr when iconv knows none of the names.
    static std::unique_ptr<DoubleByteCodec> open(int number, int slot, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            iconv_t decoder = iconv_open("UTF-8", name);
            if (decoder == InvalidIconv)
                continue;
            iconv_t encoder = iconv_open(name, "UTF-8");
            if (encoder == InvalidIconv) {
                iconv_close(decoder);
                continue;
            }
            iconv_close(encoder);
            std::unique_ptr<DoubleByteCodec> codec(new DoubleByteCodec(number, slot, name));
            codec->findMarkerBytes(decoder);
            iconv_close(decoder);
            return codec;
        }
        return nullptr;
    }

    bool isSingleByte() const override { return false; }

    void decodeAppend(const uint8_t* data, size_t size, std::string& out) const override {
        size_t ascii = asciiPrefix(data, size);
        out.append(reinterpret_cast<const char*>(data), ascii);
        if (ascii == size)
            return;
        iconv_t handle = threadIconvHandles().decoders[m_slot].get("UTF-8", m_iconvName);
        const uint8_t* p = data + ascii;
        const uint8_t* end = data + size;
        if (handle == InvalidIconv) {
            for (; p < end; ++p)
                appendMarker(out, *p);
            return;
        }
        out.reserve(out.size() + 2 * size_t(end - p));
        while (p < end) {
            char* in = reinterpret_cast<char*>(const_cast<uint8_t*>(p));
            size_t inLeft = size_t(end - p);
            size_t before = out.size();
            int error = convertInto(handle, in, inLeft, out);
            const uint8_t* converted = reinterpret_cast<const uint8_t*>(in);
            if (holdsMarkerCodePoint(out.data() + before, out.data() + out.size())) {
                out.resize(before);
                decodeOneByOne(handle, p, converted, out);
            }
            p = converted;
            if (error != 0 && error != E2BIG && p < end) {
                // EILSEQ or EINVAL: the byte at p starts no valid (or no complete) sequence.
                appendMarker(out, *p++);
                iconv(handle, nullptr, nullptr, nullptr, nullptr);
            }
        }
    }

    bool encodeAppend(std::string_view utf8, std::string& out) const override {
        size_t ascii = asciiPrefix(utf8);
        out.append(utf8.data(), ascii);
        if (ascii == utf8.size())
            return true;
        iconv_t handle = threadIconvHandles().encoders[m_slot].get(m_iconvName, "UTF-8");
        out.reserve(out.size() + utf8.size());
        bool complete = true;
        const char* p = utf8.data() + ascii;
        const char* end = utf8.data() + utf8.size();
        const char* run = p; // start of the text not yet given to iconv
        while (p < end) {
            if (uint8_t(*p) < 0x80) {
                ++p;
                continue;
            }
            Utf8Char c = readUtf8(p, end);
            if (c.valid && !isMarkerCodePoint(c.codePoint) && handle != InvalidIconv) {
                p += c.length;
                continue;
            }
            complete &= convertRun(handle, run, p, out);
            if (c.valid && isMarkerCodePoint(c.codePoint) && m_markerByte[c.codePoint - MarkerBase]) {
                out.push_back(char(c.codePoint - MarkerBase));
            } else {
                out.push_back(Substitute);
                complete = false;
            }
            p += c.length;
            run = p;
        }
        complete &= convertRun(handle, run, end, out);
        return complete;
    }

private:
    DoubleByteCodec(int number, int slot, const char* iconvName)
        : Codec(number), m_iconvName(iconvName), m_slot(slot) {}

    /// A byte >= 0x80 stands for its marker when iconv does not read it as a character on its own.
    void findMarkerBytes(iconv_t decoder) {
        m_markerByte.fill(false);
        for (int byte = 0x80; byte < 0x100; ++byte) {
            char input = char(byte);
            char* in = &input;
            size_t inLeft = 1;
            char output[8];
            char* o = output;
            size_t oLeft = sizeof output;
            iconv(decoder, nullptr, nullptr, nullptr, nullptr);
            bool character = iconv(decoder, &in, &inLeft, &o, &oLeft) != size_t(-1) && inLeft == 0 && o != output;
            m_markerByte[byte] = !character;
        }
    }

    /// Decodes [p, end), known to be free of invalid sequences, one character at a time. A character that
    /// iconv maps into U+F700..U+F7FF (user-defined characters of 950) is given as the markers of its bytes
    /// instead, so that it does not encode back as single bytes.
    static void decodeOneByOne(iconv_t handle, const uint8_t* p, const uint8_t* end, std::string& out) {
        while (p < end) {
            if (*p < 0x80) {
                out.push_back(char(*p++));
                continue;
            }
            size_t length = 0;
            for (size_t tryLength = 1; tryLength <= 4 && p + tryLength <= end; ++tryLength) {
                char* in = reinterpret_cast<char*>(const_cast<uint8_t*>(p));
                size_t inLeft = tryLength;
                size_t before = out.size();
                iconv(handle, nullptr, nullptr, nullptr, nullptr);
                int error = convertInto(handle, in, inLeft, out);
                if (error == 0 && inLeft == 0) {
                    length = tryLength;
                    if (holdsMarkerCodePoint(out.data() + before, out.data() + out.size())) {
                        out.resize(before);
                        for (size_t i = 0; i < length; ++i)
                            appendMarker(out, p[i]);
                    }
                    break;
                }
                out.resize(before);
                if (error != EINVAL)
                    break;
            }
            if (length == 0) {
                appendMarker(out, *p);
                length = 1;
            }
            p += length;
        }
        iconv(handle, nullptr, nullptr, nullptr, nullptr);
    }

    /// Encodes valid UTF-8 text without markers; a character iconv cannot store becomes '?'.
    static bool convertRun(iconv_t handle, const char* begin, const char* end, std::string& out) {
        if (begin == end)
            return true;
        if (handle == InvalidIconv) { // then runs hold ASCII only
            out.append(begin, end);
            return true;
        }
        bool complete = true;
        char* in = const_cast<char*>(begin);
        size_t inLeft = size_t(end - begin);
        while (inLeft > 0) {
            int error = convertInto(handle, in, inLeft, out);
            if (error == 0 || error == E2BIG)
                continue;
            out.push_back(Substitute);
            complete = false;
            size_t skip = readUtf8(in, in + inLeft).length;
            in += skip;
            inLeft -= skip;
            iconv(handle, nullptr, nullptr, nullptr, nullptr);
        }
        return complete;
    }

    const char* m_iconvName;
    int m_slot;
    std::array<bool, 256> m_markerByte; // bytes whose U+F700 + byte marker encodes back to them
};

// ---------------------------------------------------------------------------------------------------------
// UTF-8 (65001): tables other tools wrote in UTF-8 without a code page mark. Valid sequences pass as
// they are; a byte that starts none decodes to U+F700 + byte and encodes back to that byte, so a field
// another writer cut inside a character keeps its bytes.

class Utf8Codec final : public Codec {
public:
    Utf8Codec() : Codec(Utf8CodePage) {}

    bool isSingleByte() const override { return false; }

    void decodeAppend(const uint8_t* data, size_t size, std::string& out) const override {
        const char* p = reinterpret_cast<const char*>(data);
        const char* end = p + size;
        const char* run = p;
        while (p < end) {
            if (uint8_t(*p) < 0x80) {
                ++p;
                continue;
            }
            const Utf8Char c = readUtf8(p, end);
            if (c.valid && !isMarkerCodePoint(c.codePoint)) {
                p += c.length;
                continue;
            }
            out.append(run, p);
            // A marker code point stored as such is not told apart from a lone byte: both are rare.
            appendMarker(out, uint8_t(*p));
            ++p;
            run = p;
        }
        out.append(run, end);
    }

    bool encodeAppend(std::string_view utf8, std::string& out) const override {
        const char* p = utf8.data();
        const char* end = p + utf8.size();
        const char* run = p;
        bool complete = true;
        while (p < end) {
            if (uint8_t(*p) < 0x80) {
                ++p;
                continue;
            }
            const Utf8Char c = readUtf8(p, end);
            if (c.valid && !isMarkerCodePoint(c.codePoint)) {
                p += c.length;
                continue;
            }
            out.append(run, p);
            if (c.valid && c.codePoint >= MarkerBase + 0x80) {
                out.push_back(char(c.codePoint - MarkerBase));
            } else {
                out.push_back(Substitute);
                complete = false;
            }
            p += c.length;
            run = p;
        }
        out.append(run, end);
        return complete;
    }
};

// ---------------------------------------------------------------------------------------------------------

class Registry {
public:
    Registry() {
        for (const SingleByteTable& table : singleByteTables())
            m_codecs.push_back(std::make_unique<SingleByteCodec>(table.number, *table.codePoints));
        addDoubleByte(932, 0, {"CP932"});
        addDoubleByte(936, 1, {"CP936", "GBK"});
        addDoubleByte(949, 2, {"CP949"});
        addDoubleByte(950, 3, {"CP950"});
        m_codecs.push_back(std::make_unique<Utf8Codec>());
    }

    const Codec* find(int number) const {
        for (const auto& codec : m_codecs) {
            if (codec->number() == number)
                return codec.get();
        }
        return nullptr;
    }

private:
    void addDoubleByte(int number, int slot, std::initializer_list<const char*> names) {
        if (auto codec = DoubleByteCodec::open(number, slot, names))
            m_codecs.push_back(std::move(codec));
    }

    std::vector<std::unique_ptr<Codec>> m_codecs;
};

const Registry& registry() {
    static const Registry instance;
    return instance;
}

const Codec& codecOrFallback(int codePage) {
    const Codec* codec = Codec::forCodePage(codePage);
    return codec != nullptr ? *codec : *Codec::forCodePage(FallbackCodePage);
}

} // namespace

const Codec* Codec::forCodePage(int number) {
    if (number == 0)
        number = systemAnsiCodePage();
    return registry().find(number);
}

std::string Codec::decode(std::string_view bytes) const {
    std::string out;
    out.reserve(bytes.size());
    decodeAppend(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out);
    return out;
}

bool Codec::encode(std::string_view utf8, std::string& out) const {
    out.clear();
    return encodeAppend(utf8, out);
}

std::string decode(int codePage, std::string_view bytes) { return codecOrFallback(codePage).decode(bytes); }

std::string encode(int codePage, std::string_view utf8) {
    std::string out;
    codecOrFallback(codePage).encode(utf8, out);
    return out;
}

bool isSupported(int number) { return Codec::forCodePage(number) != nullptr; }

namespace {

/// The length of the UTF-8 sequence at `pos` (1 for ASCII), or 0 when the byte
/// there starts no complete sequence of a lead byte and its continuation bytes.
size_t utf8SequenceLength(std::string_view bytes, size_t pos) {
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    if (lead < 0x80)
        return 1;
    const size_t length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || pos + length > bytes.size())
        return 0;
    for (size_t idx = 1; idx < length; ++idx) {
        if ((static_cast<unsigned char>(bytes[pos + idx]) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

} // namespace

void appendUtf8(std::string& out, char32_t codePoint) {
    char utf8[4];
    out.append(utf8, writeUtf8(codePoint, utf8));
}

std::string utf8ToCodePage(std::string_view bytes, const Codec& codec) {
    std::string out;
    out.reserve(bytes.size());
    std::string run; // encode() replaces its output, so each run is encoded apart
    size_t runStart = 0;
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t length = utf8SequenceLength(bytes, pos);
        if (length > 0) {
            pos += length;
            continue;
        }
        codec.encode(bytes.substr(runStart, pos - runStart), run);
        out += run;
        out += bytes[pos];
        runStart = ++pos;
    }
    codec.encode(bytes.substr(runStart), run);
    return out + run;
}

} // namespace dorvak::codepage
