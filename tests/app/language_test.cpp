// language_test.cpp: the interface languages: switching at run time, the embedded translations,
// and the texts of the code checked against the translation files, so a new text cannot be left
// out of them and no translation can lose a placeholder.

#include "app/language.h"

#include "impexp/progress.h"
#include "impexp/xml_map_import.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

namespace dorvak::app {
namespace {

// DORVAK_SOURCE_DIR is a string literal given at build time; the sources and .ts files below are
// read from that tree.
const QString SourceDir = QStringLiteral(DORVAK_SOURCE_DIR);
// The folders whose texts come from the store; the engine reports in plain English, without Qt.
const QStringList TextFolders = {QStringLiteral("src/app"), QStringLiteral("src/impexp"), QStringLiteral("src/tablewin"),
                                 QStringLiteral("src/security"), QStringLiteral("src/sql"),
                                 QStringLiteral("src/structure"), QStringLiteral("src/tools"),
                                 QStringLiteral("src/dbms"), QStringLiteral("src/chart"),
                                 QStringLiteral("src/print"), QStringLiteral("src/update")};

std::string str(const QString& text) { return text.toStdString(); }

/// One text of the store: window class, English text and id.
struct Message {
    // The window class, passed as the context of translate().
    QString context;
    QString source;
    // The id, stored as the comment of a .ts message and passed to translate() as its
    // disambiguation.
    QString id;
    // Ordering by all three fields lets Message key sets and maps; two messages match only when
    // context, text and id all agree.
    friend bool operator<(const Message& a, const Message& b)
    {
        return std::tie(a.context, a.source, a.id) < std::tie(b.context, b.source, b.id);
    }
};

std::string describe(const Message& m)
{
    return str(m.context + u' ' + m.id + QStringLiteral(" \"") + m.source + u'"');
}

/// Each test has an application of its own (other tests of this program make theirs).
class LanguageTest : public ::testing::Test {
protected:
    // QCoreApplication keeps references to argc and argv, which is why they are members that
    // outlive it rather than locals.
    void SetUp() override { m_application = std::make_unique<QCoreApplication>(m_argc, m_argv); }
    // Only one QCoreApplication may exist at a time, so each test's is destroyed before the next
    // SetUp makes another.
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    // 14 chars hold the 13 letters of "language_test" and its terminating zero.
    char m_name[14] = "language_test";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_application;
};

/// Counts the LanguageChange events the application receives.
class LanguageChangeCounter : public QObject {
public:
    int count = 0;
    // Returning false lets every event go on to its target; the filter only watches.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};

TEST_F(LanguageTest, TheListIsTheSeventeenNamesTheSettingsStore)
{
    // The order fixes the positions languagePosition returns, counted from 1: English 1, Dutch 17.
    EXPECT_EQ(languageNames(),
              QStringList({"English", "Russian", "German", "Indonesian", "Serbian", "Ukrainian", "Hungarian", "Polish",
                           "Italian", "Finnish", "Norwegian", "Portuguese", "Chinese Traditional", "Spanish",
                           "Chinese Simplified", "French", "Dutch"}));
    // Names are matched after trimming and regardless of case; 0 means no match, and an empty name
    // counts as English.
    const std::pair<const char*, int> positions[] = {
        {"English", 1},
        {"Dutch", 17},
        {"", 1}, // an empty ApplLang counts as English
        {" chinese SIMPLIFIED ", 15},
        {"Klingon", 0},
        {"Русский", 0},
    };
    for (const auto& [name, position] : positions)
        EXPECT_EQ(languagePosition(QString::fromUtf8(name)), position) << name;
    EXPECT_EQ(str(translationFile(QStringLiteral("Chinese Traditional"))), ":/translations/dorvak_zh_TW.qm");
    EXPECT_TRUE(translationFile(QStringLiteral("Klingon")).isEmpty());
}

struct SwitchCase {
    const char* language;
    const char* id;
    const char* english;
    const char* translated;
};

// gtest prints parameters with this, so a failure names the language and id instead of raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.language << ' ' << c.id; }

class LanguageSwitchTest : public LanguageTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(LanguageSwitchTest, ChangesTheFetchedTextAndEnglishRestoresIt)
{
    const SwitchCase& c = GetParam();
    // The text is fetched as the window TfrmDorvak would, with the id as disambiguation.
    auto fetch = [&] { return str(QCoreApplication::translate("TfrmDorvak", c.english, c.id)); };
    LanguageChangeCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);

    ASSERT_TRUE(installLanguage(QString::fromUtf8(c.language)));
    EXPECT_EQ(str(installedLanguage()), c.language);
    EXPECT_EQ(fetch(), c.translated);
    EXPECT_GE(counter.count, 1) << "open windows are told to fetch their texts again";

    const int before = counter.count;
    EXPECT_TRUE(installLanguage(QString::fromUtf8(c.language)));
    EXPECT_EQ(counter.count, before) << "the language in force is not installed twice";

    ASSERT_TRUE(installLanguage(QStringLiteral("English")));
    EXPECT_EQ(str(installedLanguage()), "English");
    EXPECT_EQ(fetch(), c.english);
    // Going back to English has to notify the windows again.
    EXPECT_GT(counter.count, before);
}

// Parameter names may hold only letters, digits and underscores, so blanks are removed: "Chinese
// Simplified" with "IDS_145" becomes ChineseSimplified_IDS_145.
INSTANTIATE_TEST_SUITE_P(
    Language, LanguageSwitchTest,
    ::testing::Values(
        SwitchCase{"Russian", "IDS_69", "Incorrect or missing parameter(s)", "Неверные или отсутствующие параметры"},
        SwitchCase{"German", "IDS_130", "File \"%1\" does not exist", "Die Datei \"%1\" existiert nicht"},
        SwitchCase{"Chinese Simplified", "IDS_145", "CSV file is empty!", "CSV 文件为空！"},
        SwitchCase{"French", "IDS_76", "Error: ", "Erreur : "}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) {
        std::string name = info.param.language;
        std::erase(name, ' ');
        return name + "_" + info.param.id;
    });

TEST_F(LanguageTest, TheProgramsOwnMessagesFollowTheLanguage)
{
    const QString missing = QStringLiteral("/nonexistent/orders.xml");
    ASSERT_TRUE(installLanguage(QStringLiteral("Ukrainian")));
    // With Ukrainian installed, the import of a missing file returns its error as a translated
    // text with the file name put into the quotes.
    EXPECT_EQ(str(impexp::ImportXMLMapped(missing, QStringLiteral("/tmp/t.dbf"), QStringLiteral("/tmp/m.dbf"), true,
                                          false, nullptr)),
              "Файл \"/nonexistent/orders.xml\" не знайдено");
    // %1 and %2 are left unfilled in the returned format; only the file name is put in.
    EXPECT_EQ(str(impexp::exportMessageFormat(QStringLiteral("/data/t.csv"))),
              "Експорт даних до \"/data/t.csv\" \r\n(оброблено %1 з %2 записів)");
    // An empty name installs English and still reports success.
    ASSERT_TRUE(installLanguage(QString()));
    EXPECT_EQ(str(impexp::exportMessageFormat(QStringLiteral("/data/t.csv"))),
              "Export data to \"/data/t.csv\" \r\n(%1 of %2 records completed)");
}

TEST_F(LanguageTest, AnUnknownNameFallsBackToEnglish)
{
    ASSERT_TRUE(installLanguage(QStringLiteral("Russian")));
    // An unknown name is refused, yet Russian does not stay in force: English replaces it, as the
    // untranslated text below shows.
    EXPECT_FALSE(installLanguage(QStringLiteral("Klingon")));
    EXPECT_EQ(str(installedLanguage()), "English");
    EXPECT_EQ(str(QCoreApplication::translate("TfrmDorvak", "No files found", "IDS_83")), "No files found");
}

TEST_F(LanguageTest, EveryLanguageIsEmbeddedAndLoads)
{
    for (const QString& name : languageNames()) {
        QTranslator translator;
        // The file is loaded through the resource path translationFile gives, so this checks that
        // each .qm is embedded and not empty.
        EXPECT_TRUE(translator.load(translationFile(name))) << str(name);
        EXPECT_FALSE(translator.isEmpty()) << str(name);
        EXPECT_TRUE(installLanguage(name)) << str(name);
        EXPECT_EQ(str(installedLanguage()), str(name));
    }
}

// --- The texts of the code against the translation files -------------------------------------

/// The code with its comments blanked out (line breaks kept); string and character literals stay.
QString withoutComments(const QString& code)
{
    // A literal is consumed whole, so a // inside "a//b" stays text rather than starting a
    // comment; the lookbehind keeps the ' of a digit separator such as 1'000 from opening a
    // character literal.
    static const QRegularExpression token(
        QStringLiteral(R"re("(?:[^"\\\n]|\\.)*"|(?<![\w])'(?:[^'\\\n]|\\.)*'|//[^\n]*|/\*[\s\S]*?\*/)re"));
    QString out;
    qsizetype done = 0;
    for (auto it = token.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(code).mid(done, match.capturedStart() - done);
        const QString text = match.captured();
        // A comment is replaced by only its line breaks, so the line numbers computed from this
        // text still match the file.
        out += text.startsWith(u'/') ? QString(text.count(u'\n'), u'\n') : text;
        done = match.capturedEnd();
    }
    return out + QStringView(code).mid(done).toString();
}

/// The text of one or more adjacent C++ string literals.
QString literalText(const QString& literals)
{
    // Each match is one quoted piece; adjacent pieces such as "a" "b" are joined into ab.
    static const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    // Known escapes become their character; any other keeps the character after the backslash, so
    // \x41 yields x41, not A.
    static const std::map<QChar, QChar> escapes = {{u'n', u'\n'}, {u'r', u'\r'}, {u't', u'\t'},
                                                   {u'"', u'"'},  {u'\'', u'\''}, {u'\\', u'\\'}};
    QString text;
    for (auto it = piece.globalMatch(literals); it.hasNext();) {
        const QString raw = it.next().captured(1);
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] == u'\\' && i + 1 < raw.size()) {
                const auto known = escapes.find(raw[++i]);
                text += known != escapes.end() ? known->second : raw[i];
            } else {
                text += raw[i];
            }
        }
    }
    return text;
}

/// Every translate() call of the text folders, and every text marked for a later translate()
/// with QT_TRANSLATE_NOOP3 (the rows of the command table). A call the scan cannot read (a text
/// not written as a literal, a missing id) or a tr() call is a failure: the translation files
/// could not be checked against it.
std::set<Message> textsOfTheCode()
{
    // A member call (painter.translate, polygon.translate) is not a text.
    static const QRegularExpression call(
        QStringLiteral(R"re((?<![.>\w])(translate|tr|QT_TRANSLATE_NOOP3)\s*\()re"));
    // Three groups after the opening parenthesis: the context literal, one or more adjacent text
    // literals, the id literal, then the closing parenthesis; any other shape, such as a variable
    // or a two-argument call, does not match.
    static const QRegularExpression arguments(QStringLiteral(
        R"re(\s*("(?:[^"\\]|\\.)*")\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+),\s*("(?:[^"\\]|\\.)*")\s*\))re"));
    std::set<Message> found;
    for (const QString& folder : TextFolders) {
        QDirIterator files(SourceDir + u'/' + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << str(path);
            // Comments are blanked before scanning, so a call only mentioned in a comment is not
            // counted.
            const QString code = withoutComments(QString::fromUtf8(file.readAll()));
            for (auto it = call.globalMatch(code); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                // Counting line breaks before the match gives its 1-based line; a match on the
                // first line has none and gets 1.
                const qsizetype line = code.left(match.capturedStart()).count(u'\n') + 1;
                const QString where = path.mid(SourceDir.size() + 1) + u':' + QString::number(line);
                if (match.captured(1) == QLatin1String("tr")) {
                    ADD_FAILURE() << str(where) << ": texts are fetched with translate(window class, text, id)";
                    continue;
                }
                // Anchoring at the offset just past the parenthesis makes the arguments start
                // right there; without it the pattern could match the arguments of a later call.
                const QRegularExpressionMatch args =
                    arguments.match(code, match.capturedEnd(), QRegularExpression::NormalMatch,
                                    QRegularExpression::AnchorAtOffsetMatchOption);
                if (!args.hasMatch()) {
                    ADD_FAILURE() << str(where) << ": translate() needs literal window class, text and id";
                    continue;
                }
                // The set merges a text used in several places into one message.
                found.insert(
                    {literalText(args.captured(1)), literalText(args.captured(2)), literalText(args.captured(3))});
            }
        }
    }
    return found;
}

/// The messages of a .ts file with their translations. A message whose text has left the code
/// (lupdate marks its translation "vanished") is kept for the day the text comes back; it is
/// not compiled into the program, so it is not read here.
std::map<Message, QString> translationsIn(const QString& tsFile)
{
    std::map<Message, QString> messages;
    QFile file(tsFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << str(tsFile);
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    QString translation;
    bool vanished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            // The context set here carries over to every following message until the next <name>.
            if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("message")) {
                // Each message starts from the current context with empty text, id and
                // translation, and not vanished.
                message = Message{context, {}, {}};
                translation.clear();
                vanished = false;
            }
            else if (name == QLatin1String("source"))
                message.source = xml.readElementText();
            else if (name == QLatin1String("comment"))
                message.id = xml.readElementText();
            else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                // A translation marked obsolete is skipped just like one marked vanished.
                vanished = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
                translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && !vanished) {
            // A message is stored when its element ends, once text, id and translation are read;
            // emplace returns false on an existing key, so a duplicate fails here.
            EXPECT_TRUE(messages.emplace(message, translation).second)
                << "twice in " << str(tsFile) << ": " << describe(message);
        }
    }
    // A broken .ts file shows as a parse error rather than only as missing texts.
    EXPECT_FALSE(xml.hasError()) << str(tsFile) << ": " << str(xml.errorString());
    return messages;
}

QString tsFileOf(const Language& language)
{
    // The path is built from the language's code, so a code of en gives
    // resources/translations/dorvak_en.ts.
    return SourceDir + QStringLiteral("/resources/translations/dorvak_") + QLatin1String(language.code) +
           QStringLiteral(".ts");
}

TEST(LanguageFiles, EveryTextOfTheCodeIsInEveryLanguage)
{
    const std::set<Message> code = textsOfTheCode();
    ASSERT_FALSE(code.empty()) << "the scan found no texts at all";

    // The first entry of languages() is read as English, the reference every other file is
    // compared with.
    const std::map<Message, QString> english = translationsIn(tsFileOf(languages()[0]));
    for (const Message& message : code) {
        const auto entry = english.find(message);
        if (entry == english.end())
            ADD_FAILURE() << "not in dorvak_en.ts: " << describe(message);
        else
            EXPECT_EQ(str(entry->second), str(message.source)) << "English is the text itself: " << describe(message);
    }
    // This reverse check covers only messages not marked vanished or obsolete, since
    // translationsIn leaves those out.
    for (const auto& [message, translation] : english)
        EXPECT_TRUE(code.contains(message)) << "no longer in the code, drop it from every .ts: " << describe(message);

    // subspan(1) skips English, which is the reference.
    for (const Language& language : languages().subspan(1)) {
        const std::map<Message, QString> translated = translationsIn(tsFileOf(language));
        for (const auto& [message, translation] : english) {
            const auto entry = translated.find(message);
            // A message present with an empty translation counts as lacking too.
            EXPECT_TRUE(entry != translated.end() && !entry->second.isEmpty())
                << language.name << " lacks " << describe(message);
        }
        for (const auto& [message, translation] : translated)
            EXPECT_TRUE(english.contains(message)) << language.name << " has a text English lacks: " << describe(message);
    }
}

/// What a translation must keep of its English text for the code that fills and joins it.
QString markupLost(const QString& english, const QString& translation)
{
    // Placeholders are compared as multisets: the order may change, but "%1 of %2" against "%1 of
    // %1" fails, since %2 is lost and %1 doubled.
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    auto placeholders = [](const QString& text) {
        std::multiset<QString> found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found.insert(it.next().captured());
        return found;
    };
    if (placeholders(english) != placeholders(translation))
        return QStringLiteral("its placeholders");
    // Only the count of double quotes is compared, not where they stand.
    if (english.count(u'"') != translation.count(u'"'))
        return QStringLiteral("its double quotes (a file name is appended after an opening one)");
    // Only a trailing blank is compared; the English "Error: " needs a translation ending in a
    // blank, as "Erreur : " does.
    if (english.endsWith(u' ') != translation.endsWith(u' '))
        return QStringLiteral("its final blank (the message follows directly)");
    // Each mark is checked on its own: both texts contain it, or neither does.
    for (const QLatin1String mark : {QLatin1String("<!--"), QLatin1String("-->")})
        if (english.contains(mark) != translation.contains(mark))
            return QStringLiteral("the XML comment marks");
    // An empty string means nothing was lost; otherwise the first lost item found is named.
    return QString();
}

TEST_F(LanguageTest, EveryTranslationKeepsPlaceholdersAndQuotes)
{
    // The texts come from the code, so only messages the program actually fetches are checked.
    const std::set<Message> code = textsOfTheCode();
    for (const Language& language : languages()) {
        QTranslator translator;
        // The compiled translations are loaded, so this checks what the program will show rather
        // than the .ts text.
        ASSERT_TRUE(translator.load(translationFile(QLatin1String(language.name)))) << language.name;
        for (const Message& message : code) {
            // QTranslator returns an empty string for a message it lacks, which the next check
            // skips.
            const QString translation = translator.translate(message.context.toUtf8().constData(),
                                                             message.source.toUtf8().constData(),
                                                             message.id.toUtf8().constData());
            if (translation.isEmpty())
                continue; // reported by EveryTextOfTheCodeIsInEveryLanguage
            const QString lost = markupLost(message.source, translation);
            EXPECT_TRUE(lost.isEmpty()) << language.name << " \"" << str(translation) << "\" loses " << str(lost)
                                        << " of " << describe(message);
        }
    }
}

} // namespace
} // namespace dorvak::app
