// system_code_page_test.cpp: how the system ANSI code page is derived from the environment, the
// application's setting and the locale, and which DOS code page goes with it.

#include "engine/codepage/system_code_page.h"

#include "engine/codepage/codec.h"
#include "support/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace dorvak::codepage {
namespace {

using dorvak::test::EnvironmentOverride;

/// Clears the application's setting again when a test ends.
struct SettingOverride {
    // Setting 0 counts as no setting (the cases with setting 0 fall through to the locale), so the
    // destructor leaves the next test unaffected.
    explicit SettingOverride(int number) { setAnsiCodePageSetting(number); }
    ~SettingOverride() { setAnsiCodePageSetting(0); }
};

// The language prefix decides, and only when it matches exactly, so "rus", "kok_IN" and "zhx_TW"
// fall back to 1252. For zh the territory also counts: TW and HK give 950, others 936. The codeset
// and the @ modifier are ignored, so "hu_HU.ISO-8859-2" still gives 1250. An empty name, C, POSIX
// and null all give 1252.
TEST(SystemCodePage, LocaleLanguageAndTerritoryChooseTheAnsiCodePage) {
    const std::vector<std::pair<const char*, int>> cases = {
        {"ru_RU.UTF-8", 1251}, {"uk_UA", 1251},          {"be_BY.UTF-8", 1251},  {"bg_BG", 1251},
        {"sr_RS@latin", 1251}, {"mk_MK.UTF-8", 1251},    {"pl_PL.UTF-8", 1250},  {"cs_CZ", 1250},
        {"sk_SK", 1250},       {"hu_HU.ISO-8859-2", 1250}, {"sl_SI", 1250},      {"hr", 1250},
        {"ro_RO.UTF-8", 1250}, {"el_GR.UTF-8", 1253},    {"tr_TR", 1254},        {"he_IL.UTF-8", 1255},
        {"iw_IL", 1255},       {"ar_EG.UTF-8", 1256},    {"fa_IR", 1256},        {"th_TH.UTF-8", 874},
        {"ja_JP.UTF-8", 932},  {"ja", 932},              {"zh_CN.UTF-8", 936},   {"zh_SG", 936},
        {"zh", 936},           {"zh_TW.UTF-8", 950},     {"zh_HK.BIG5-HKSCS", 950}, {"ko_KR.EUC-KR", 949},
        {"en_US.UTF-8", 1252}, {"de_DE@euro", 1252},     {"C", 1252},            {"POSIX", 1252},
        {"C.UTF-8", 1252},     {"", 1252},               {"rus", 1252},          {"kok_IN", 1252},
        {"zhx_TW", 1252},
    };
    for (const auto& [locale, expected] : cases)
        EXPECT_EQ(ansiCodePageForLocale(locale), expected) << '"' << locale << '"';
    EXPECT_EQ(ansiCodePageForLocale(nullptr), 1252);
}

struct Environment {
    const char* ansiVariable; // DORVAK_ANSI_CODEPAGE; nullptr = unset
    // The application's setting; 0 means none.
    int setting;
    // For the three locale variables nullptr means unset, while "" means set but empty, which is
    // skipped.
    const char* lcAll;
    const char* lcCtype;
    const char* lang;
    int expected;
    const char* what;
};

// Sources are tried in order: the variable, but only if it parses completely as a supported
// nonzero number; then a supported setting; then the first non-empty of LC_ALL, LC_CTYPE and LANG;
// then 1252. A rejected value falls through to the next source rather than to the default, e.g.
// "12345" with setting 1250 gives 1250.
TEST(SystemCodePage, VariableBeatsSettingWhichBeatsTheLocale) {
    const std::vector<Environment> cases = {
        {"1251", 1250, "pl_PL", nullptr, nullptr, 1251, "a supported variable wins"},
        {"12345", 1250, "el_GR", nullptr, nullptr, 1250, "an unsupported variable is ignored"},
        {"1251x", 1250, nullptr, nullptr, nullptr, 1250, "a variable with trailing text is ignored"},
        {"0", 0, "tr_TR", nullptr, nullptr, 1254, "a zero variable is ignored"},
        {"", 0, nullptr, nullptr, "he_IL", 1255, "an empty variable is ignored"},
        {nullptr, 1253, "ru_RU", nullptr, nullptr, 1253, "the setting beats the locale"},
        {nullptr, 12345, "ru_RU", nullptr, nullptr, 1251, "an unsupported setting is ignored"},
        {nullptr, 0, "ja_JP.UTF-8", "ru_RU", "pl_PL", 932, "LC_ALL comes first"},
        {nullptr, 0, "", "", "el_GR.UTF-8", 1253, "empty locale variables are skipped"},
        {nullptr, 0, nullptr, "zh_TW", "ru_RU", 950, "LC_CTYPE before LANG"},
        {nullptr, 0, nullptr, nullptr, nullptr, 1252, "nothing set"},
    };
    for (const Environment& c : cases) {
        SCOPED_TRACE(c.what);
        // All four variables and the setting are set again in each iteration, so every case states
        // its whole environment.
        EnvironmentOverride ansi("DORVAK_ANSI_CODEPAGE", c.ansiVariable);
        EnvironmentOverride lcAll("LC_ALL", c.lcAll);
        EnvironmentOverride lcCtype("LC_CTYPE", c.lcCtype);
        EnvironmentOverride lang("LANG", c.lang);
        SettingOverride setting(c.setting);
        EXPECT_EQ(systemAnsiCodePage(), c.expected);
        // The DOS page and the codec for number 0 must follow the page just derived. They change
        // from case to case within one process, so they are evaluated on each call.
        EXPECT_EQ(systemOemCodePage(), oemCodePageFor(c.expected));
        ASSERT_NE(Codec::forCodePage(0), nullptr);
        EXPECT_EQ(Codec::forCodePage(0)->number(), c.expected);
    }
}

// Number 0 stands for the system page in decode, encode and isSupported alike.
TEST(SystemCodePage, CodePageZeroConvertsWithTheSystemCodePage) {
    EnvironmentOverride ansi("DORVAK_ANSI_CODEPAGE", "1251");
    EXPECT_EQ(decode(0, "\xCF"), "П");
    EXPECT_EQ(encode(0, "П"), "\xCF");
    EXPECT_TRUE(isSupported(0));
}

// Each ANSI page maps to its DOS companion. The double-byte pages and 874 map to themselves, and
// anything unlisted, including 0, 1257 and the DOS page 866, gets 437. Every result must itself
// have a codec.
TEST(SystemCodePage, EachAnsiCodePageHasItsDosCompanion) {
    const std::vector<std::pair<int, int>> cases = {
        {1250, 852}, {1251, 866}, {1252, 850}, {1253, 737}, {1254, 857}, {1255, 862}, {1256, 720},
        {874, 874},  {932, 932},  {936, 936},  {949, 949},  {950, 950},  {1257, 437}, {0, 437}, {866, 437},
    };
    for (const auto& [ansi, oem] : cases) {
        EXPECT_EQ(oemCodePageFor(ansi), oem) << ansi;
        EXPECT_TRUE(isSupported(oem)) << oem;
    }
}

} // namespace
} // namespace dorvak::codepage
