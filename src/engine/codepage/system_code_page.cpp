// system_code_page.cpp: derives the "system ANSI code page" on a system that has none, from
// DORVAK_ANSI_CODEPAGE, the application's setting or the locale, and pairs it with its DOS code page.

#include "engine/codepage/system_code_page.h"

#include "engine/codepage/codec.h"

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

namespace dorvak::codepage {

namespace {

// Used when no source names a usable code page, and when the locale's language has no entry below.
constexpr int FallbackAnsiCodePage = 1252;

// The application's setting, where 0 means none. It is read and written with relaxed ordering
// because it guards no other data.
std::atomic<int> g_ansiCodePageSetting{0};

/// A usable code page number: positive (0 would mean "the system one" again) and with a codec.
bool isUsable(int number) { return number > 0 && isSupported(number); }

/// The whole-number value of an environment variable; 0 when unset or not a whole number.
int numberFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr)
        return 0;
    std::string_view text(value);
    int number = 0;
    // from_chars accepts no leading blank or plus sign, and a value outside int range sets an
    // error, so " 1251" and "+1251" both give 0.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check rejects trailing text: "1251x" parses as 1251 but gives 0.
    if (error != std::errc{} || end != text.data() + text.size())
        return 0;
    return number;
}

// Only ASCII letters are lowered, so the comparison does not depend on the C locale.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> candidates) {
    for (std::string_view candidate : candidates) {
        if (equalsIgnoringCase(word, candidate))
            return true;
    }
    return false;
}

} // namespace

int systemAnsiCodePage() {
    int fromEnvironment = numberFromEnvironment("DORVAK_ANSI_CODEPAGE");
    if (isUsable(fromEnvironment))
        return fromEnvironment;

    int fromSetting = g_ansiCodePageSetting.load(std::memory_order_relaxed);
    if (isUsable(fromSetting))
        return fromSetting;

    // Only the first of these variables that is set and non-empty decides. LC_ALL=C with
    // LANG=ru_RU.UTF-8 gives 1252, because "C" matches no language and LANG is never read.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* locale = std::getenv(name);
        if (locale != nullptr && *locale != '\0') {
            int fromLocale = ansiCodePageForLocale(locale);
            // The locale's page may still have no codec, so it is checked again.
            return isUsable(fromLocale) ? fromLocale : FallbackAnsiCodePage;
        }
    }
    return FallbackAnsiCodePage;
}

// The number is not validated here; systemAnsiCodePage skips it when it is unusable.
void setAnsiCodePageSetting(int number) { g_ansiCodePageSetting.store(number, std::memory_order_relaxed); }

int oemCodePageFor(int ansiCodePage) {
    switch (ansiCodePage) {
    case 1250: return 852;
    case 1251: return 866;
    case 1252: return 850;
    case 1253: return 737;
    case 1254: return 857;
    case 1255: return 862;
    case 1256: return 720;
    case 874: return 874;
    case 932: return 932;
    case 936: return 936;
    case 949: return 949;
    case 950: return 950;
    // Every other number, including 0 and 437 itself, maps to 437.
    default: return 437;
    }
}

int systemOemCodePage() { return oemCodePageFor(systemAnsiCodePage()); }

int ansiCodePageForLocale(const char* localeName) {
    if (localeName == nullptr)
        return FallbackAnsiCodePage;
    // "language[_territory][.codeset][@modifier]"
    std::string_view name(localeName);
    // The language is everything before the first '_', '.' or '@'. When there is none, npos makes
    // it the whole name: "sr@latin" gives "sr", and "C" gives "C".
    std::string_view language = name.substr(0, name.find_first_of("_.@"));
    std::string_view territory;
    // A territory exists only when the separator after the language is '_'; it ends at '.' or '@'.
    if (language.size() < name.size() && name[language.size()] == '_') {
        std::string_view rest = name.substr(language.size() + 1);
        territory = rest.substr(0, rest.find_first_of(".@"));
    }

    if (isOneOf(language, {"ru", "uk", "be", "bg", "sr", "mk"}))
        return 1251;
    if (isOneOf(language, {"pl", "cs", "sk", "hu", "sl", "hr", "ro"}))
        return 1250;
    if (isOneOf(language, {"el"}))
        return 1253;
    if (isOneOf(language, {"tr"}))
        return 1254;
    if (isOneOf(language, {"he", "iw"}))
        return 1255;
    if (isOneOf(language, {"ar", "fa"}))
        return 1256;
    if (isOneOf(language, {"th"}))
        return 874;
    if (isOneOf(language, {"ja"}))
        return 932;
    if (isOneOf(language, {"ko"}))
        return 949;
    if (isOneOf(language, {"zh"}))
        return isOneOf(territory, {"TW", "HK"}) ? 950 : 936;
    return FallbackAnsiCodePage;
}

} // namespace dorvak::codepage
