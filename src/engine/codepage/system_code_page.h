#pragma once
// system_code_page.h: the "system ANSI code page" and its DOS companion.
//
// Linux has no ANSI code page, so it is derived: the environment variable
// DORVAK_ANSI_CODEPAGE wins (tests use it), then the value the application set
// from its settings, then the language of the locale (LC_ALL, LC_CTYPE, LANG):
// ru/uk/be/bg/sr/mk 1251, pl/cs/sk/hu/sl/hr/ro 1250, el 1253, tr 1254, he 1255,
// ar/fa 1256, th 874, ja 932, zh_CN 936, ko 949, zh_TW 950, anything else 1252.

namespace dorvak::codepage {

/// The system ANSI code page by the rule above.
int systemAnsiCodePage();

/// The code page from the settings; 0 clears it. Called by the application at start-up.
void setAnsiCodePageSetting(int number);

/// The DOS (OEM) companion of an ANSI code page: 1251 gives 866, 1252 gives 850, ...
int oemCodePageFor(int ansiCodePage);

/// The OEM code page of the system: the companion of systemAnsiCodePage().
int systemOemCodePage();

/// The code page for a locale name such as "ru_RU.UTF-8"; 1252 when nothing matches.
int ansiCodePageForLocale(const char* localeName);

} // namespace dorvak::codepage
