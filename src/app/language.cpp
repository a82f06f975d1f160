// language.cpp: the language list and the translator swap.
//
// The translations are embedded by a resource file of this static library; its
// initialiser is called here by name, so the linker keeps it in every program
// that switches languages.
#include "app/language.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include <array>
#include <mutex>

// Q_INIT_RESOURCE declares the initialiser where it stands, so this lives
// outside every namespace.
static void registerTranslations()
{
    static std::once_flag registered;
    std::call_once(registered, [] { Q_INIT_RESOURCE(dorvak_translations); });
}

namespace dorvak::app {

namespace {

const QString English = QStringLiteral("English");

constexpr std::array<Language, 17> Languages{{
    {"English", "en"},
    {"Russian", "ru"},
    {"German", "de"},
    {"Indonesian", "id"},
    {"Serbian", "sr"},
    {"Ukrainian", "uk"},
    {"Hungarian", "hu"},
    {"Polish", "pl"},
    {"Italian", "it"},
    {"Finnish", "fi"},
    {"Norwegian", "nb"},
    {"Portuguese", "pt"},
    {"Chinese Traditional", "zh_TW"},
    {"Spanish", "es"},
    {"Chinese Simplified", "zh_CN"},
    {"French", "fr"},
    {"Dutch", "nl"},
}};

/// The translator in force; null while English is. Its object name is its language.
QPointer<QTranslator> g_translator;

const Language* find(const QString& applLang)
{
    const int position = languagePosition(applLang);
    return position > 0 ? &Languages[position - 1] : nullptr;
}

void removeTranslator()
{
    if (g_translator) {
        QCoreApplication::removeTranslator(g_translator);
        delete g_translator;
    }
}

} // namespace

std::span<const Language> languages()
{
    return Languages;
}

QStringList languageNames()
{
    QStringList names;
    for (const Language& language : Languages)
        names.append(QLatin1String(language.name));
    return names;
}

int languagePosition(const QString& applLang)
{
    const QString name = applLang.trimmed();
    if (name.isEmpty())
        return 1;
    for (size_t idx = 0; idx < Languages.size(); ++idx)
        if (name.compare(QLatin1String(Languages[idx].name), Qt::CaseInsensitive) == 0)
            return static_cast<int>(idx) + 1;
    return 0;
}

QString translationFile(const QString& applLang)
{
    const Language* language = find(applLang);
    if (!language)
        return QString();
    registerTranslations();
    return QStringLiteral(":/translations/dorvak_%1.qm").arg(QLatin1String(language->code));
}

bool installLanguage(const QString& applLang)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    const Language* language = find(applLang);
    if (!language || language == &Languages[0]) {
        removeTranslator();
        return language != nullptr;
    }
    const QString name = QLatin1String(language->name);
    if (g_translator && g_translator->objectName() == name)
        return true; // no LanguageChange for a language already in force
    auto* translator = new QTranslator(application);
    translator->setObjectName(name);
    if (!translator->load(translationFile(name))) {
        delete translator;
        removeTranslator();
        return false;
    }
    removeTranslator();
    QCoreApplication::installTranslator(translator);
    g_translator = translator;
    return true;
}

QString installedLanguage()
{
    return g_translator ? g_translator->objectName() : English;
}

} // namespace dorvak::app
