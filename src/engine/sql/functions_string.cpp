// functions_string.cpp: text functions of the dialect as SQLite functions.
//
// Case mapping goes through the C library's wide-character tables of the
// C.UTF-8 locale, which cover the whole of Unicode's simple case mapping, so
// UPPER('жук') is 'ЖУК' and UPPER('été') is 'ÉTÉ'. Texts are UTF-8 in SQLite.

#include "engine/sql/functions_string.h"

#include "engine/sql/sql_error.h"

#include <sqlite3.h>

#include <clocale>
#include <locale.h>
#include <string>
#include <string_view>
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

// Decodes one UTF-8 character; an invalid byte stands for itself (U+FFFD is not
// used, so texts with stray bytes keep them through UPPER and LOWER).
char32_t nextChar(std::string_view text, size_t& pos, bool& valid)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    valid = true;
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || pos + length > text.size()) {
        valid = false;
        ++pos;
        return lead;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int idx = 1; idx < length; ++idx) {
        const auto next = static_cast<unsigned char>(text[pos + idx]);
        if ((next & 0xC0) != 0x80) {
            valid = false;
            ++pos;
            return lead;
        }
        c = (c << 6) | (next & 0x3F);
    }
    pos += length;
    return c;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

template <bool Upper>
void changeCase(sqlite3_context* context, int, sqlite3_value** args)
{
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    const std::string_view text(data ? data : "", static_cast<size_t>(sqlite3_value_bytes(args[0])));
    std::string out;
    out.reserve(text.size());
    const locale_t locale = utf8Locale();
    for (size_t pos = 0; pos < text.size();) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            const char c = text[pos++];
            out += Upper ? static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c)
                         : static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            continue;
        }
        bool valid = true;
        const size_t start = pos;
        const char32_t c = nextChar(text, pos, valid);
        if (!valid) {
            out.append(text.substr(start, pos - start));
            continue;
        }
        const auto mapped = static_cast<char32_t>(Upper ? towupper_l(static_cast<wint_t>(c), locale)
                                                        : towlower_l(static_cast<wint_t>(c), locale));
        appendUtf8(out, mapped);
    }
    sqlite3_result_text(context, out.data(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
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

std::vector<char32_t> characters(sqlite3_value* value)
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
    const std::string_view text(data ? data : "", static_cast<size_t>(sqlite3_value_bytes(value)));
    std::vector<char32_t> out;
    bool valid = true;
    for (size_t pos = 0; pos < text.size();)
        out.push_back(nextChar(text, pos, valid));
    return out;
}

void vfpLike(sqlite3_context* context, int, sqlite3_value** args)
{
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(context, likeMatch(characters(args[0]), characters(args[1])) ? 1 : 0);
}

} // namespace

void registerStringFunctions(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    const struct {
        const char* name;
        int args;
        void (*function)(sqlite3_context*, int, sqlite3_value**);
    } functions[] = {
        {"upper", 1, changeCase<true>},
        {"lower", 1, changeCase<false>},
        {"vfp_like", 2, vfpLike},
    };
    for (const auto& function : functions) {
        if (sqlite3_create_function_v2(db, function.name, function.args, flags, nullptr, function.function, nullptr,
                                       nullptr, nullptr) != SQLITE_OK)
            throw SqlError(std::string("cannot register the function ") + function.name + ": " + sqlite3_errmsg(db));
    }
}

} // namespace dorvak::sql
