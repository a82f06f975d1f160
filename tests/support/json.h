#pragma once
// json.h: JSON string quoting for the test tools that print tables as JSON.

#include <cstdio>
#include <string>
#include <string_view>

namespace dorvak::test {

/// The text as a JSON string literal, quotes included; bytes >= 0x80 pass as they are.
inline std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
    return out;
}

} // namespace dorvak::test
