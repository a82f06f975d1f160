#pragma once
// quoting.h: the one place where texts and names become SQL literals: a text in
// single quotes, a name in double quotes, the quote character doubled inside.

#include <string>

namespace dorvak::sql {

inline std::string quoteWith(const std::string& text, char quote)
{
    std::string out(1, quote);
    for (char c : text) {
        out += c;
        if (c == quote)
            out += quote;
    }
    out += quote;
    return out;
}

/// 'it''s'
inline std::string quoteString(const std::string& text) { return quoteWith(text, '\''); }
/// "NAME"
inline std::string quoteIdentifier(const std::string& name) { return quoteWith(name, '"'); }

} // namespace dorvak::sql
