// index_expression_functions.cpp: the functions index expressions may call.
//
// Arguments that fix a result's width (the n of LEFT, PADR, STR, SUBSTR, BINTOC)
// must be constants, because every key of a tag has one length. Texts are bytes in
// the table's code page; UPPER and LOWER map them through per-code-page tables made
// from the C library's Unicode case rules, and are refused for the double-byte code
// pages, whose case rules we do not reproduce. Where a function's result depends on
// a setting (DTOC and TTOC without the 1 that selects the sortable form), it is
// refused too.

#include "engine/dbf/index_expression_nodes.h"

#include "engine/codepage/codec.h"
#include "engine/dbf/date_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <locale.h>
#include <map>
#include <mutex>
#include <wctype.h>

namespace dorvak::dbf::indexexpr {

namespace {

std::string plural(size_t count, std::string_view word)
{
    // Builds counted words for messages, e.g. plural(1, "argument") gives "1 argument" and
    // plural(3, "argument") gives "3 arguments".
    return std::to_string(count) + " " + std::string(word) + (count == 1 ? "" : "s");
}

std::string trimmed(const std::string& text)
{
    // Drops leading blanks only, which is all that formatStr's right-aligned text carries: "
    // 42" becomes "42", and an all-blank text becomes empty.
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Checks the argument count before any argument is read, so later code may index args freely; for
// PADR with one argument the message is "PADR() takes 2 to 3 arguments, not 1".
void expectArgs(std::string_view name, const std::vector<NodePtr>& args, size_t least, size_t most)
{
    if (args.size() >= least && args.size() <= most)
        return;
    const std::string wanted = least == most ? plural(least, "argument")
                                             : std::to_string(least) + " to " + plural(most, "argument");
    invalid(std::string(name) + "() takes " + wanted + ", not " + std::to_string(args.size()));
}

// `position` is 1-based, as the messages show it.
void expectType(std::string_view name, const NodePtr& arg, Type type, int position)
{
    if (arg->type() != type)
        invalid("argument " + std::to_string(position) + " of " + std::string(name) + "() must be " +
                std::string(typeName(type)) + ", not " + std::string(typeName(arg->type())));
}

// The value of a constant whole-number argument.
int constantInt(std::string_view name, const NodePtr& arg, int position)
{
    // The type is checked before constness, so a non-numeric argument is a type error even when it
    // is not a constant.
    expectType(name, arg, Type::Numeric, position);
    // A column or other varying argument is refused as unsupported, not invalid: the width of
    // every key of a tag must be known when compiling.
    if (!arg->isConstant())
        unsupported("argument " + std::to_string(position) + " of " + std::string(name) +
                    "() must be a constant: the key length depends on it");
    Val value;
    // A constant node reads no record, so it is evaluated once here with no record at all.
    arg->eval(nullptr, value);
    // Only finite whole numbers up to 65535 in magnitude pass, so the cast below is exact: 2.5 and
    // 1e6 are both rejected, and -3 passes.
    if (!std::isfinite(value.number) || std::trunc(value.number) != value.number || std::fabs(value.number) > 65535)
        invalid("argument " + std::to_string(position) + " of " + std::string(name) + "() must be a whole number");
    return static_cast<int>(value.number);
}

std::string constantText(std::string_view name, const NodePtr& arg, int position)
{
    expectType(name, arg, Type::Character, position);
    if (!arg->isConstant())
        unsupported("argument " + std::to_string(position) + " of " + std::string(name) + "() must be a constant");
    Val value;
    // The value's text may point into the node's own buffer; returning a std::string copies the
    // bytes out of it.
    arg->eval(nullptr, value);
    return std::string(value.text);
}

// Maps each byte through a 256-entry table, one byte to one byte, so width and fixedness are the
// argument's. m_map refers into a CaseMaps held by caseMapsFor's cache, which never removes
// entries.
class CaseNode final : public Node {
public:
    CaseNode(NodePtr arg, const std::array<uint8_t, 256>& map)
        : Node(Type::Character, arg->width()), m_arg(std::move(arg)), m_map(map)
    {
        m_fixedWidth = m_arg->fixedWidth();
        m_mayBeNull = m_arg->mayBeNull();
    }
    void eval(const uint8_t* record, Val& out) override
    {
        m_arg->eval(record, out);
        // A NULL passes through unchanged.
        if (out.null)
            return;
        // The mapped bytes live in this node's buffer and out.text views them, so a result stays
        // valid only until this node evaluates again.
        m_buffer.resize(out.text.size());
        for (size_t idx = 0; idx < out.text.size(); ++idx)
            m_buffer[idx] = static_cast<char>(m_map[static_cast<uint8_t>(out.text[idx])]);
        out.text = m_buffer;
    }

private:
    NodePtr m_arg;
    const std::array<uint8_t, 256>& m_map;
    std::string m_buffer;
};

// m_left is set for ALLTRIM and LTRIM, m_right for every name but LTRIM. The width stays the
// argument's as an upper bound, and fixedWidth is cleared so the expression reports
// variableWidth().
class TrimNode final : public Node {
public:
    TrimNode(NodePtr arg, bool left, bool right)
        : Node(Type::Character, arg->width()), m_arg(std::move(arg)), m_left(left), m_right(right)
    {
        m_fixedWidth = false;
        m_mayBeNull = m_arg->mayBeNull();
    }
    void eval(const uint8_t* record, Val& out) override
    {
        m_arg->eval(record, out);
        std::string_view text = out.text;
        if (m_left)
            text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        if (m_right)
            text = text.substr(0, text.find_last_not_of(' ') + 1);
        // Trimming only narrows the view over the argument's bytes; nothing is copied.
        out.text = text;
    }

private:
    NodePtr m_arg;
    bool m_left, m_right;
};

// LEFT, RIGHT and SUBSTR: a part of the argument's bytes, counted from the start
// (`from`, 0-based) or, for RIGHT, from the end.
class SliceNode final : public Node {
public:
    SliceNode(NodePtr arg, size_t from, size_t count, bool fromEnd)
        : Node(Type::Character, 0), m_arg(std::move(arg)), m_from(from), m_count(count), m_fromEnd(fromEnd)
    {
        const size_t argWidth = static_cast<size_t>(m_arg->width());
        // Worked widths: SUBSTR(x,3,5) on a 10-byte field has from 2 and width min(5, 8) = 5;
        // LEFT(x,20) gives 10; RIGHT(x,4) gives 4; a start past the end gives 0.
        m_width = static_cast<int>(fromEnd ? std::min(count, argWidth)
                                           : (from >= argWidth ? 0 : std::min(count, argWidth - from)));
        m_fixedWidth = m_arg->fixedWidth();
        m_mayBeNull = m_arg->mayBeNull();
    }
    void eval(const uint8_t* record, Val& out) override
    {
        m_arg->eval(record, out);
        const std::string_view text = out.text;
        // RIGHT takes the last min(count, size) bytes, so RIGHT("abc",5) yields "abc".
        if (m_fromEnd)
            out.text = text.substr(text.size() - std::min(m_count, text.size()));
        else
            out.text = m_from >= text.size() ? std::string_view() : text.substr(m_from, m_count);
    }

private:
    NodePtr m_arg;
    size_t m_from, m_count;
    bool m_fromEnd;
};

// Every result has exactly the requested length, filled with m_fill.
class PadNode final : public Node {
public:
    enum class Side { Right, Left, Both };
    PadNode(NodePtr arg, int length, char fill, Side side)
        : Node(Type::Character, length), m_arg(std::move(arg)), m_fill(fill), m_side(side)
    {
        m_mayBeNull = m_arg->mayBeNull();
    }
    void eval(const uint8_t* record, Val& out) override
    {
        m_arg->eval(record, out);
        if (out.null)
            return;
        const size_t length = static_cast<size_t>(m_width);
        // A longer text is cut to the length first, so `missing` cannot go below zero.
        const std::string_view text = out.text.substr(0, length);
        const size_t missing = length - text.size();
        // PADC puts the odd fill after the text: length 6 and "abc" give missing 3, before 1,
        // after 2, that is " abc  ".
        const size_t before = m_side == Side::Left ? missing : (m_side == Side::Both ? missing / 2 : 0);
        m_buffer.assign(before, m_fill);
        m_buffer.append(text);
        m_buffer.append(missing - before, m_fill);
        out.text = m_buffer;
    }

private:
    NodePtr m_arg;
    char m_fill;
    Side m_side;
    std::string m_buffer;
};

class StrNode final : public Node {
public:
    StrNode(NodePtr arg, int length, int decimals)
        : Node(Type::Character, length), m_arg(std::move(arg)), m_decimals(decimals)
    {
        m_mayBeNull = m_arg->mayBeNull();
    }
    void eval(const uint8_t* record, Val& out) override
    {
        m_arg->eval(record, out);
        if (out.null)
            return;
        // formatStr right-aligns the number in m_width bytes, or fills it with '*' when it cannot
        // fit.
        m_buffer = formatStr(out.number, m_width, m_decimals);
        out.text = m_buffer;
    }

private:
    NodePtr m_arg;
    int m_decimals;
    std::string m_buffer;
};

// DTOS, DTOC(d, 1) and TTOC(t, 1): "YYYYMMDD" or "YYYYMMDDhhmmss"; blanks when empty.
class DateTextNode final : public Node {
public:
    DateTextNode(NodePtr arg, bool withTime)
        : Node(Type::Character, withTime ? 14 : 8), m_arg(std::move(arg)), m_withTime(withTime)
    {
        m_mayBeNull = m_arg->mayBeNull();
    }
    void eval(const uint8_t* record, Val& out) override
    {
        m_arg->eval(record, out);
        if (out.null)
            return;
        const bool dateTime = m_arg->type() == Type::DateTime;
        int32_t day = out.day;
        int64_t seconds = 0;
        if (dateTime) {
            // Files carry milliseconds a little off a whole second: take the nearest.
            seconds = (static_cast<int64_t>(out.ms) + 500) / 1000;
            if (seconds >= 86400) {
                seconds -= 86400;
                ++day;
            }
        }
        // Emptiness is judged on the stored values, before rounding moved the day.
        const bool empty = dateTime ? out.day == 0 && out.ms == 0 : out.day == 0;
        char text[32];
        if (empty) {
            std::fill(text, text + m_width, ' ');
        } else {
            const CivilDate date = civilFromJulianDay(day);
            // The format always writes 14 digits, with seconds 0 for a Date; only the first
            // m_width bytes are kept below, so DTOS drops the time. year % 10000 keeps the year to
            // four digits.
            std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", date.year % 10000, date.month, date.day,
                          static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                          static_cast<int>(seconds % 60));
        }
        m_buffer.assign(text, static_cast<size_t>(m_width));
        out.text = m_buffer;
    }

private:
    NodePtr m_arg;
    bool m_withTime;
    std::string m_buffer;
};

// BINTOC(n, size): the integer in `size` bytes, big-endian with the sign bit
// inverted, so byte order is numeric order.
class BintocNode final : public Node {
public:
    BintocNode(NodePtr arg, int size) : Node(Type::Character, size), m_arg(std::move(arg))
    {
        m_mayBeNull = m_arg->mayBeNull();
    }
    void eval(const uint8_t* record, Val& out) override
    {
        m_arg->eval(record, out);
        if (out.null)
            return;
        // limit is 2 to the power 8*size-1: size 2 gives 32768, so the accepted range is -32768 to
        // 32767.
        const double limit = std::ldexp(1.0, 8 * m_width - 1);
        const double whole = std::trunc(out.number);
        // Written as a negation so that NaN, which fails both comparisons, is refused as well.
        if (!(whole >= -limit && whole < limit))
            throw DbfError(ErrorKind::BadValue, {},
                           "BINTOC(): " + trimmed(formatStr(out.number, 24, 0)) + " does not fit in " +
                               plural(static_cast<size_t>(m_width), "byte"));
        // Adding limit inverts the sign bit: with size 2, -1 becomes 0x7FFF and 0 becomes 0x8000,
        // so negative values sort before positive ones.
        const auto biased = static_cast<uint64_t>(static_cast<int64_t>(whole) + static_cast<int64_t>(limit));
        m_buffer.resize(static_cast<size_t>(m_width));
        for (int idx = 0; idx < m_width; ++idx)
            m_buffer[idx] = static_cast<char>(biased >> (8 * (m_width - 1 - idx)));
        out.text = m_buffer;
    }

private:
    NodePtr m_arg;
    std::string m_buffer;
};

class DeletedNode final : public Node {
public:
    DeletedNode() : Node(Type::Logical, 0) {}
    void eval(const uint8_t* record, Val& out) override
    {
        out.null = false;
        // The record's first byte is its deletion flag; '*' marks a deleted record. The result is
        // never NULL.
        out.logical = record[0] == '*';
    }
};

class EmptyNode final : public Node {
public:
    explicit EmptyNode(NodePtr arg) : Node(Type::Logical, 0), m_arg(std::move(arg)) {}
    void eval(const uint8_t* record, Val& out) override
    {
        m_arg->eval(record, out);
        bool empty = false;
        if (!out.null) {
            switch (m_arg->type()) {
            case Type::Character:
                // A text of blanks, tabs, CRs and LFs only, including an empty one, is empty.
                empty = out.text.find_first_not_of(" \t\r\n") == std::string_view::npos;
                break;
            case Type::Numeric: empty = out.number == 0; break;
            case Type::Date: empty = out.day == 0; break;
            case Type::DateTime: empty = out.day == 0 && out.ms == 0; break;
            case Type::Logical: empty = !out.logical; break;
            }
        }
        out.null = false; // EMPTY(.NULL.) is .F.
        out.logical = empty;
    }

private:
    NodePtr m_arg;
};

class IsNullNode final : public Node {
public:
    explicit IsNullNode(NodePtr arg) : Node(Type::Logical, 0), m_arg(std::move(arg)) {}
    void eval(const uint8_t* record, Val& out) override
    {
        m_arg->eval(record, out);
        // The NULL flag of the argument becomes the logical result, and the result itself is never
        // NULL.
        out.logical = out.null;
        out.null = false;
    }

private:
    NodePtr m_arg;
};

class IifNode final : public Node {
public:
    IifNode(NodePtr condition, NodePtr whenTrue, NodePtr whenFalse)
        : Node(whenTrue->type(), std::max(whenTrue->width(), whenFalse->width())), m_condition(std::move(condition)),
          m_true(std::move(whenTrue)), m_false(std::move(whenFalse))
    {
        // Fixed only when both branches are fixed at the same width: IIF(c, "ab", "abc") varies
        // per record.
        m_fixedWidth = m_true->fixedWidth() && m_false->fixedWidth() && m_true->width() == m_false->width();
        m_mayBeNull = m_true->mayBeNull() || m_false->mayBeNull();
    }
    void eval(const uint8_t* record, Val& out) override
    {
        m_condition->eval(record, out);
        // A NULL condition chooses the false branch.
        const bool chosen = !out.null && out.logical;
        (chosen ? m_true : m_false)->eval(record, out);
    }

private:
    NodePtr m_condition, m_true, m_false;
};

NodePtr caseFunction(std::string_view name, std::vector<NodePtr>& args, const FunctionContext& context, bool upper)
{
    expectArgs(name, args, 1, 1);
    expectType(name, args[0], Type::Character, 1);
    // caseMaps is null when the code page has no single-byte codec or the C library lacks Unicode
    // case tables; the function is then refused rather than approximated.
    if (!context.caseMaps)
        unsupported(std::string(name) + "() in code page " + std::to_string(context.codePage) +
                    ", whose case rules we do not know");
    return std::make_unique<CaseNode>(std::move(args[0]), upper ? context.caseMaps->upper : context.caseMaps->lower);
}

NodePtr padFunction(std::string_view name, std::vector<NodePtr>& args, PadNode::Side side)
{
    expectArgs(name, args, 2, 3);
    expectType(name, args[0], Type::Character, 1);
    const int length = constantInt(name, args[1], 2);
    // A length of zero passes and yields an empty text; only negative lengths are refused.
    if (length < 0)
        invalid(std::string(name) + "() cannot make a text of " + std::to_string(length) + " characters");
    char fill = ' ';
    if (args.size() == 3) {
        const std::string text = constantText(name, args[2], 3);
        // Only the first byte of the fill text is used; an empty fill text falls back to a blank.
        fill = text.empty() ? ' ' : text[0];
    }
    return std::make_unique<PadNode>(std::move(args[0]), length, fill, side);
}

NodePtr dateTextFunction(std::string_view name, std::vector<NodePtr>& args, bool withTime)
{
    // DTOS takes one argument; DTOC and TTOC take up to two.
    const bool sortable = name == "DTOS";
    expectArgs(name, args, 1, sortable ? 1 : 2);
    if (args[0]->type() != Type::Date && args[0]->type() != Type::DateTime)
        invalid("argument 1 of " + std::string(name) + "() must be a Date or DateTime, not " +
                std::string(typeName(args[0]->type())));
    // With one argument the size test short-circuits, so constantInt is never asked for a missing
    // argument.
    if (!sortable && (args.size() < 2 || constantInt(name, args[1], 2) != 1))
        unsupported(std::string(name) + "() without 1 as its second argument follows SET DATE");
    return std::make_unique<DateTextNode>(std::move(args[0]), withTime);
}

// UTF-8 of one code point, and back; the case maps go through Unicode.
std::string utf8Of(char32_t c)
{
    std::string out;
    codepage::appendUtf8(out, c);
    return out;
}

// The one code point of a UTF-8 text, or 0 when it holds not exactly one.
char32_t singleCodePoint(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte fixes the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and 11110xxx is
    // 4; anything else gives 0.
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || length != text.size())
        return 0;
    // For "é", C3 A9: lead & 0x1F is 3, then (3 << 6) | 0x29 gives 0xE9.
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (size_t idx = 1; idx < length; ++idx)
        c = (c << 6) | (static_cast<unsigned char>(text[idx]) & 0x3F);
    return c;
}

std::unique_ptr<CaseMaps> buildCaseMaps(const codepage::Codec& codec)
{
    // Static, so the locale is created once per process; newlocale yields null when C.UTF-8 is not
    // available.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    // Without Unicode case tables the maps would quietly cover ASCII only.
    if (!locale || towupper_l(0xE9, locale) != 0xC9)
        return nullptr;
    auto maps = std::make_unique<CaseMaps>();
    for (int byte = 0; byte < 256; ++byte) {
        // Every byte maps to itself unless a case partner is found, so bytes with no single code
        // point, or whose partner has no single byte in this code page, keep their value.
        maps->upper[byte] = maps->lower[byte] = static_cast<uint8_t>(byte);
        const uint8_t stored = static_cast<uint8_t>(byte);
        // Each byte is decoded alone; a byte that does not decode to exactly one code point is
        // skipped.
        const char32_t c = singleCodePoint(codec.decode(std::string_view(reinterpret_cast<const char*>(&stored), 1)));
        if (c == 0)
            continue;
        auto mapTo = [&](char32_t mapped, uint8_t& slot) {
            // A character that is already in the wanted case keeps its own byte.
            if (mapped == c)
                return;
            std::string bytes;
            // The partner is taken only when it encodes to exactly one byte, which keeps the map
            // byte for byte and the width unchanged.
            if (codec.encode(utf8Of(mapped), bytes) && bytes.size() == 1)
                slot = static_cast<uint8_t>(bytes[0]);
        };
        mapTo(static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), locale)), maps->upper[byte]);
        mapTo(static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), locale)), maps->lower[byte]);
    }
    return maps;
}

} // namespace

const CaseMaps* caseMapsFor(int codePage)
{
    // Maps are built once per code page, under the lock, and null results are cached too, so a
    // code page without maps is not tried again. Entries are never erased, so the returned
    // pointers and the references CaseNode keeps stay valid.
    static std::mutex lock;
    static std::map<int, std::unique_ptr<CaseMaps>> made;
    const std::lock_guard<std::mutex> guard(lock);
    auto found = made.find(codePage);
    if (found == made.end()) {
        const codepage::Codec* codec = codepage::Codec::forCodePage(codePage);
        // Only single-byte codecs get maps; the double-byte code pages map to null.
        found = made.emplace(codePage, codec && codec->isSingleByte() ? buildCaseMaps(*codec) : nullptr).first;
    }
    return found->second.get();
}

// Tries the requested decimals, then fewer, until the text fits: formatStr(123.456, 5, 2) gives
// "123.46" (6 bytes), then "123.5". If even no decimals do not fit, the result is all '*', as with
// formatStr(123456, 4, 0), which gives "****".
std::string formatStr(double value, int length, int decimals)
{
    if (length <= 0)
        return {};
    if (!std::isfinite(value))
        return std::string(static_cast<size_t>(length), '*');
    // Negative decimals become 0 and more than 18 become 18.
    decimals = std::clamp(decimals, 0, 18);
    for (int places = decimals;; --places) {
        char text[400];
        // Halves round away from zero, as STR() does; with decimals the text is
        // the exactly rounded binary value.
        if (places == 0)
            std::snprintf(text, sizeof text, "%.0f", std::round(value));
        else
            std::snprintf(text, sizeof text, "%.*f", places, value);
        std::string result = text;
        // A rounded negative zero such as "-0.00" loses its sign and becomes "0.00".
        if (result[0] == '-' && result.find_first_not_of("-0.") == std::string::npos)
            result.erase(0, 1); // no "-0"
        if (result.size() <= static_cast<size_t>(length))
            return std::string(static_cast<size_t>(length) - result.size(), ' ') + result;
        if (places == 0)
            return std::string(static_cast<size_t>(length), '*');
    }
}

// The arguments come already compiled and are moved into the new node. Each branch checks counts,
// types and constant widths before building, so a refused call builds nothing.
NodePtr makeFunction(std::string_view name, std::vector<NodePtr> args, const FunctionContext& context)
{
    if (name == "UPPER" || name == "LOWER")
        return caseFunction(name, args, context, name == "UPPER");
    if (name == "ALLTRIM" || name == "LTRIM" || name == "RTRIM" || name == "TRIM") {
        expectArgs(name, args, 1, 1);
        expectType(name, args[0], Type::Character, 1);
        return std::make_unique<TrimNode>(std::move(args[0]), name == "ALLTRIM" || name == "LTRIM", name != "LTRIM");
    }
    if (name == "PADR")
        return padFunction(name, args, PadNode::Side::Right);
    if (name == "PADL")
        return padFunction(name, args, PadNode::Side::Left);
    if (name == "PADC")
        return padFunction(name, args, PadNode::Side::Both);
    if (name == "LEFT" || name == "RIGHT") {
        expectArgs(name, args, 2, 2);
        expectType(name, args[0], Type::Character, 1);
        // A negative count is taken as 0.
        const int count = std::max(0, constantInt(name, args[1], 2));
        return std::make_unique<SliceNode>(std::move(args[0]), 0, static_cast<size_t>(count), name == "RIGHT");
    }
    if (name == "SUBSTR") {
        expectArgs(name, args, 2, 3);
        expectType(name, args[0], Type::Character, 1);
        const int start = constantInt(name, args[1], 2);
        if (start < 1)
            invalid("SUBSTR() starts at position 1 or later, not " + std::to_string(start));
        // Without a third argument the count is npos, which runs to the end of the text; the width
        // is then the argument's width minus the start.
        size_t count = std::string::npos;
        if (args.size() == 3)
            count = static_cast<size_t>(std::max(0, constantInt(name, args[2], 3)));
        return std::make_unique<SliceNode>(std::move(args[0]), static_cast<size_t>(start - 1), count, false);
    }
    if (name == "STR") {
        expectArgs(name, args, 1, 3);
        expectType(name, args[0], Type::Numeric, 1);
        // The defaults are length 10 and no decimals, so STR(n) is 10 bytes wide.
        const int length = args.size() >= 2 ? constantInt(name, args[1], 2) : 10;
        const int decimals = args.size() == 3 ? constantInt(name, args[2], 3) : 0;
        if (length < 1 || length > 255)
            invalid("STR() makes texts of 1 to 255 characters, not " + std::to_string(length));
        // Negative decimals are taken as 0.
        return std::make_unique<StrNode>(std::move(args[0]), length, std::max(0, decimals));
    }
    if (name == "DTOS" || name == "DTOC")
        return dateTextFunction(name, args, false);
    if (name == "TTOC")
        return dateTextFunction(name, args, true);
    if (name == "BINTOC") {
        expectArgs(name, args, 1, 2);
        expectType(name, args[0], Type::Numeric, 1);
        // A non-numeric second argument is the flags form of BINTOC, which is refused.
        if (args.size() == 2 && args[1]->type() != Type::Numeric)
            unsupported("BINTOC() with flags");
        // The default size is 4 bytes.
        const int size = args.size() == 2 ? constantInt(name, args[1], 2) : 4;
        if (size != 1 && size != 2 && size != 4)
            unsupported("BINTOC() with a size of " + std::to_string(size) + " bytes");
        return std::make_unique<BintocNode>(std::move(args[0]), size);
    }
    if (name == "DELETED") {
        expectArgs(name, args, 0, 0);
        return std::make_unique<DeletedNode>();
    }
    if (name == "EMPTY") {
        expectArgs(name, args, 1, 1);
        // EMPTY accepts an argument of any type.
        return std::make_unique<EmptyNode>(std::move(args[0]));
    }
    if (name == "ISNULL") {
        expectArgs(name, args, 1, 1);
        return std::make_unique<IsNullNode>(std::move(args[0]));
    }
    if (name == "IIF") {
        expectArgs(name, args, 3, 3);
        expectType(name, args[0], Type::Logical, 1);
        // Both branches must share one type, because IifNode takes its type from the true branch.
        if (args[1]->type() != args[2]->type())
            invalid("IIF() yields " + std::string(typeName(args[1]->type())) + " or " +
                    std::string(typeName(args[2]->type())) + ": both must have one type");
        return std::make_unique<IifNode>(std::move(args[0]), std::move(args[1]), std::move(args[2]));
    }
    // Any name not matched above is refused as unsupported, not as a syntax error.
    unsupported("unknown function '" + std::string(name) + "'");
}

} // namespace dorvak::dbf::indexexpr
