// functions_string.cpp: text functions of the dialect as SQLite functions.
//
// Lengths and positions count characters, not bytes: texts are UTF-8 in SQLite,
// and a byte that is not valid UTF-8 counts as one character. Character fields
// arrive with their trailing blanks, and those count too (LEN of a C(10) field is
// 10). Case mapping goes through the C library's wide-character tables of the
// C.UTF-8 locale, which cover the whole of Unicode's simple case mapping, so
// UPPER('жук') is 'ЖУК' and UPPER('été') is 'ÉTÉ'. ALLTRIM, LTRIM and RTRIM are
// SQLite's own trim functions, which remove blanks only.

#include "engine/sql/functions_string.h"

#include "engine/sql/functions_common.h"

#include <sqlite3.h>

#include <algorithm>
#include <clocale>
#include <locale.h>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>
#include <wctype.h>

namespace dorvak::sql {

namespace {

locale_t utf8Locale()
{
    static const locale_t locale = [] {
        locale_t made = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        return made ? made : newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
    }();
    return locale;
}

char32_t mapCase(char32_t c, bool upper)
{
    if (c < 0x80) {
        if (upper)
            return c >= 'a' && c <= 'z' ? c - 32 : c;
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    }
    const auto wide = static_cast<wint_t>(c);
    return static_cast<char32_t>(upper ? towupper_l(wide, utf8Locale()) : towlower_l(wide, utf8Locale()));
}

// Appends `text` with every character mapped by `map(c, index)`; invalid bytes are kept.
template <typename Map>
std::string mapCharacters(std::string_view text, Map map)
{
    std::string out;
    out.reserve(text.size());
    size_t index = 0;
    for (size_t pos = 0; pos < text.size(); ++index) {
        bool valid = true;
        const size_t start = pos;
        const char32_t c = nextChar(text, pos, valid);
        if (valid)
            appendUtf8(out, map(c, index));
        else
            out.append(text.substr(start, pos - start));
    }
    return out;
}

template <bool Upper>
void changeCase(sqlite3_context* context, int, sqlite3_value** args)
{
    if (isNull(args[0]))
        return sqlite3_result_null(context);
    resultText(context, mapCharacters(textOf(args[0]), [](char32_t c, size_t) { return mapCase(c, Upper); }));
}

bool isBlank(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// PROPER: the first letter of each word in upper case, the others in lower case;
// words are separated by blanks, tabs and line ends.
void proper(sqlite3_context* context, int, sqlite3_value** args)
{
    if (isNull(args[0]))
        return sqlite3_result_null(context);
    bool wordStart = true;
    resultText(context, mapCharacters(textOf(args[0]), [&](char32_t c, size_t) {
                   const char32_t mapped = mapCase(c, wordStart);
                   wordStart = isBlank(c);
                   return mapped;
               }));
}

std::vector<char32_t> characters(std::string_view text)
{
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();)
        out.push_back(nextChar(text, pos));
    return out;
}

// '*' matches any run of characters, '?' one character; everything else itself.
bool likeMatch(const std::vector<char32_t>& pattern, const std::vector<char32_t>& text)
{
    size_t p = 0, t = 0, starP = std::string::npos, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == U'*') {
            starP = p++;
            starT = t;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'*')
        ++p;
    return p == pattern.size();
}

void vfpLike(sqlite3_context* context, int argc, sqlite3_value** args)
{
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    sqlite3_result_int(context, likeMatch(characters(textOf(args[0])), characters(textOf(args[1]))) ? 1 : 0);
}

void len(sqlite3_context* context, int, sqlite3_value** args)
{
    if (isNull(args[0]))
        return sqlite3_result_null(context);
    if (sqlite3_value_type(args[0]) == SQLITE_BLOB)
        return sqlite3_result_int64(context, sqlite3_value_bytes(args[0]));
    sqlite3_result_int64(context, static_cast<sqlite3_int64>(characterCount(textOf(args[0]))));
}

// SUBSTR(text, start[, length]): from character `start` (1-based); a start before
// the first character or a negative length gives the empty text.
void substr(sqlite3_context* context, int argc, sqlite3_value** args)
{
    checkArgCount(argc, 2, 3, "SUBSTR");
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const std::string_view text = textOf(args[0]);
    const int64_t start = integerArg(args[1], "SUBSTR");
    const int64_t length = argc > 2 ? integerArg(args[2], "SUBSTR") : INT64_MAX;
    if (start < 1 || length <= 0)
        return resultText(context, {});
    const size_t from = byteOffsetOfChar(text, static_cast<size_t>(start - 1));
    const std::string_view rest = text.substr(from);
    resultText(context, rest.substr(0, byteOffsetOfChar(rest, static_cast<size_t>(length))));
}

void left(sqlite3_context* context, int argc, sqlite3_value** args)
{
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const std::string_view text = textOf(args[0]);
    const int64_t count = integerArg(args[1], "LEFT");
    resultText(context, count <= 0 ? std::string_view() : text.substr(0, byteOffsetOfChar(text, count)));
}

void right(sqlite3_context* context, int argc, sqlite3_value** args)
{
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const std::string_view text = textOf(args[0]);
    const int64_t count = integerArg(args[1], "RIGHT");
    const size_t total = characterCount(text);
    if (count <= 0)
        return resultText(context, {});
    if (static_cast<uint64_t>(count) >= total)
        return resultText(context, text);
    resultText(context, text.substr(byteOffsetOfChar(text, total - static_cast<size_t>(count))));
}

enum class Side { Left, Right, Center };

// PADL/PADR/PADC(text, width[, fill]): the text cut to `width` characters (its
// beginning kept) or filled to it with the first character of `fill` (a blank).
template <Side Pad>
void pad(sqlite3_context* context, int argc, sqlite3_value** args)
{
    static constexpr const char* Name = Pad == Side::Left ? "PADL" : Pad == Side::Right ? "PADR" : "PADC";
    checkArgCount(argc, 2, 3, Name);
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const int64_t width = integerArg(args[1], Name);
    std::string fill = " ";
    if (argc > 2) {
        const std::string_view given = textOf(args[2]);
        if (!given.empty())
            fill = std::string(given.substr(0, byteOffsetOfChar(given, 1)));
    }
    const std::string text(textOf(args[0]));
    if (width <= 0)
        return resultText(context, {});
    const size_t length = characterCount(text);
    if (length >= static_cast<uint64_t>(width))
        return resultText(context, std::string_view(text).substr(0, byteOffsetOfChar(text, width)));
    const size_t missing = static_cast<size_t>(width) - length;
    checkLength(context, text.size() + missing * fill.size(), Name);
    const size_t before = Pad == Side::Left ? missing : Pad == Side::Right ? 0 : missing / 2;
    std::string out;
    out.reserve(text.size() + missing * fill.size());
    for (size_t idx = 0; idx < before; ++idx)
        out += fill;
    out += text;
    for (size_t idx = before; idx < missing; ++idx)
        out += fill;
    resultText(context, out);
}

// The byte offset of the `occurrence`-th match of `needle` (overlapping matches
// count: 'aa' occurs three times in 'aaaa'); npos when there is none.
size_t findOccurrence(std::string_view haystack, std::string_view needle, int64_t occurrence)
{
    size_t pos = haystack.find(needle);
    while (pos != std::string_view::npos && --occurrence > 0) {
        size_t next = pos;
        nextChar(haystack, next);
        pos = haystack.find(needle, next);
    }
    return pos;
}

// AT(needle, haystack[, occurrence]): the character position (1-based) of a match; 0 when absent.
void at(sqlite3_context* context, int argc, sqlite3_value** args)
{
    checkArgCount(argc, 2, 3, "AT");
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const std::string_view needle = textOf(args[0]);
    const std::string_view haystack = textOf(args[1]);
    const int64_t occurrence = argc > 2 ? integerArg(args[2], "AT") : 1;
    if (needle.empty() || occurrence < 1)
        return sqlite3_result_int(context, 0);
    const size_t pos = findOccurrence(haystack, needle, occurrence);
    sqlite3_result_int64(context, pos == std::string_view::npos
                                      ? 0
                                      : static_cast<sqlite3_int64>(characterCount(haystack.substr(0, pos)) + 1));
}

// ATC(needle, haystack[, occurrence]): AT without regard to letter case, in any
// alphabet. Characters are compared where a match could start, ASCII ones by
// their bytes and the others upper-cased, so most positions are passed over at
// the cost of one byte comparison.
void atc(sqlite3_context* context, int argc, sqlite3_value** args)
{
    checkArgCount(argc, 2, 3, "ATC");
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const std::string_view needle = textOf(args[0]);
    const std::string_view haystack = textOf(args[1]);
    int64_t occurrence = argc > 2 ? integerArg(args[2], "ATC") : 1;
    if (needle.empty() || occurrence < 1)
        return sqlite3_result_int(context, 0);
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    const auto matchesAt = [&](size_t at) {
        size_t i = at;
        size_t j = 0;
        while (j < needle.size()) {
            if (i >= haystack.size())
                return false;
            const char h = haystack[i];
            const char n = needle[j];
            if (((h | n) & 0x80) == 0) {
                if (lower(h) != lower(n))
                    return false;
                ++i;
                ++j;
            } else if (mapCase(nextChar(haystack, i), true) != mapCase(nextChar(needle, j), true)) {
                return false;
            }
        }
        return true;
    };
    // Where the needle starts with an ASCII character, a position holding another
    // ASCII character is passed over at once; the rest are compared in full.
    const char first = needle.front();
    const bool asciiFirst = (first & 0x80) == 0;
    int64_t character = 0;
    for (size_t at = 0; at < haystack.size(); ++character) {
        const char h = haystack[at];
        const bool asciiHere = (h & 0x80) == 0;
        if ((!asciiFirst || !asciiHere || lower(h) == lower(first)) && matchesAt(at) && --occurrence == 0)
            return sqlite3_result_int64(context, static_cast<sqlite3_int64>(character + 1));
        if (asciiHere)
            ++at;
        else
            nextChar(haystack, at);
    }
    sqlite3_result_int(context, 0);
}

void occurs(sqlite3_context* context, int argc, sqlite3_value** args)
{
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const std::string_view needle = textOf(args[0]);
    const std::string_view text = textOf(args[1]);
    int64_t count = 0;
    if (!needle.empty()) {
        for (size_t pos = text.find(needle); pos != std::string_view::npos; ++count) {
            nextChar(text, pos);
            pos = text.find(needle, pos);
        }
    }
    sqlite3_result_int64(context, count);
}

// STRTRAN(text, search[, replace[, start[, count[, flags]]]]): replaces the
// matches of `search` (left to right, not overlapping) from the `start`-th on,
// `count` of them; a start below 1 means the first and a negative count means
// all. Flags 1 finds the matches without regard to letter case (any alphabet).
void strtran(sqlite3_context* context, int argc, sqlite3_value** args)
{
    checkArgCount(argc, 2, 6, "STRTRAN");
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const std::string text(textOf(args[0]));
    const std::string search(textOf(args[1]));
    const std::string replacement(argc > 2 ? textOf(args[2]) : std::string_view());
    const int64_t start = std::max<int64_t>(argc > 3 ? integerArg(args[3], "STRTRAN") : 1, 1);
    const int64_t count = argc > 4 ? integerArg(args[4], "STRTRAN") : -1;
    const bool anyCase = argc > 5 && (integerArg(args[5], "STRTRAN") & 1) != 0;
    if (search.empty())
        return resultText(context, text);
    // Without regard to case, the characters are compared upper-cased, one by one,
    // so a match is found in the bytes of the text as it is.
    std::vector<char32_t> folded;
    std::vector<size_t> offsets; // byte offset of each character of `text`, and its end
    std::vector<char32_t> foldedSearch;
    if (anyCase) {
        for (size_t pos = 0; pos < text.size();) {
            offsets.push_back(pos);
            folded.push_back(mapCase(nextChar(text, pos), true));
        }
        offsets.push_back(text.size());
        for (char32_t c : characters(search))
            foldedSearch.push_back(mapCase(c, true));
    }
    // The next match at or after byte `from`: its byte position and length.
    const auto findFrom = [&](size_t from) -> std::pair<size_t, size_t> {
        if (!anyCase)
            return {text.find(search, from), search.size()};
        const auto first = std::lower_bound(offsets.begin(), offsets.end() - 1, from);
        for (size_t index = static_cast<size_t>(first - offsets.begin());
             index + foldedSearch.size() <= folded.size(); ++index) {
            if (std::equal(foldedSearch.begin(), foldedSearch.end(), folded.begin() + static_cast<std::ptrdiff_t>(index)))
                return {offsets[index], offsets[index + foldedSearch.size()] - offsets[index]};
        }
        return {std::string::npos, 0};
    };
    std::string out;
    size_t from = 0;
    int64_t seen = 0, replaced = 0;
    for (auto [pos, length] = findFrom(0); pos != std::string::npos && (count < 0 || replaced < count);
         std::tie(pos, length) = findFrom(pos)) {
        if (++seen < start) {
            pos += length;
            continue;
        }
        out.append(text, from, pos - from);
        out += replacement;
        checkLength(context, out.size(), "STRTRAN");
        pos += length;
        from = pos;
        ++replaced;
    }
    out.append(text, from, std::string::npos);
    resultText(context, out);
}

// CHRTRAN(text, searchChars, replaceChars): each character of the text found in
// searchChars becomes the replaceChars character at the same position, or goes
// when replaceChars is shorter.
void chrtran(sqlite3_context* context, int argc, sqlite3_value** args)
{
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const std::string text(textOf(args[0]));
    const std::vector<char32_t> search = characters(textOf(args[1]));
    const std::vector<char32_t> replace = characters(textOf(args[2]));
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        bool valid = true;
        const size_t start = pos;
        const char32_t c = nextChar(text, pos, valid);
        const auto found = std::find(search.begin(), search.end(), c);
        if (found == search.end()) {
            out.append(text, start, pos - start);
            continue;
        }
        const size_t index = static_cast<size_t>(found - search.begin());
        if (index < replace.size())
            appendUtf8(out, replace[index]);
    }
    resultText(context, out);
}

void replicate(sqlite3_context* context, int argc, sqlite3_value** args)
{
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const std::string text(textOf(args[0]));
    const int64_t times = integerArg(args[1], "REPLICATE");
    if (times <= 0 || text.empty())
        return resultText(context, {});
    checkLength(context, static_cast<uint64_t>(times) * text.size(), "REPLICATE");
    std::string out;
    out.reserve(static_cast<size_t>(times) * text.size());
    for (int64_t idx = 0; idx < times; ++idx)
        out += text;
    resultText(context, out);
}

void space(sqlite3_context* context, int, sqlite3_value** args)
{
    if (isNull(args[0]))
        return sqlite3_result_null(context);
    const int64_t count = integerArg(args[0], "SPACE");
    if (count <= 0)
        return resultText(context, {});
    checkLength(context, static_cast<uint64_t>(count), "SPACE");
    resultText(context, std::string(static_cast<size_t>(count), ' '));
}

} // namespace

void registerStringFunctions(sqlite3* db)
{
    registerFunctionTable(db, {
                                  {"upper", 1, guarded<changeCase<true>>},
                                  {"lower", 1, guarded<changeCase<false>>},
                                  {"vfp_proper", 1, guarded<proper>},
                                  {"vfp_like", 2, guarded<vfpLike>},
                                  {"vfp_len", 1, guarded<len>},
                                  {"vfp_substr", -1, guarded<substr>},
                                  {"vfp_left", 2, guarded<left>},
                                  {"vfp_right", 2, guarded<right>},
                                  {"vfp_padl", -1, guarded<pad<Side::Left>>},
                                  {"vfp_padr", -1, guarded<pad<Side::Right>>},
                                  {"vfp_padc", -1, guarded<pad<Side::Center>>},
                                  {"vfp_at", -1, guarded<at>},
                                  {"vfp_atc", -1, guarded<atc>},
                                  {"vfp_occurs", 2, guarded<occurs>},
                                  {"vfp_strtran", -1, guarded<strtran>},
                                  {"vfp_chrtran", 3, guarded<chrtran>},
                                  {"vfp_replicate", 2, guarded<replicate>},
                                  {"vfp_space", 1, guarded<space>},
                              });
}

} // namespace dorvak::sql
