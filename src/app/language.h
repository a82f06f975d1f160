#pragma once
// language.h: the interface languages and the switch between them.
//
// Every text the user sees is fetched with QCoreApplication::translate(window
// class, English text, id), e.g. translate("TfrmDorvak", "No files found",
// "IDS_83"); the id rides in the disambiguation, so equal ids of different windows
// stay different texts. English is built into the code and is the fallback; each
// other language is resources/translations/dorvak_<code>.ts, compiled into the
// program as :/translations/dorvak_<code>.qm. Switching swaps one QTranslator,
// and Qt then sends every object a LanguageChange event to re-fetch its texts.
#include <QString>
#include <QStringList>

#include <span>

namespace dorvak::app {

/// One interface language.
struct Language {
    const char* name; // as the ApplLang setting stores it and the Options dialog lists it
    const char* code; // suffix of its translation file, a Qt locale name
};

/// The 17 languages in the order of the Options dialog's list; English comes first.
std::span<const Language> languages();

/// The names of languages(), for the Options dialog's language list.
QStringList languageNames();

/// The 1-based position of an ApplLang value in that list (blanks around it and
/// letter case do not count; an empty value counts as English), 0 when unknown.
int languagePosition(const QString& applLang);

/// ":/translations/dorvak_<code>.qm" for an ApplLang value (the embedded files are
/// registered by the first call); empty when unknown.
QString translationFile(const QString& applLang);

/// Makes `applLang` the language of every text fetched from now on, replacing the
/// one in force; English removes the translator. An unknown name, a missing
/// translation or the lack of a QCoreApplication leave English and return false.
/// Call it on the thread of the QCoreApplication; the translator is a child of
/// that application and goes with it.
bool installLanguage(const QString& applLang);

/// The name of the language in force: "English" when no translator is installed.
QString installedLanguage();

} // namespace dorvak::app
