// qv_system_test.cpp: the application data folder, the settings-key readers, the string
// conversions between code pages and the bytes AppendLineToFile writes.

#include "app/qv_system.h"

#include "support/temp_dir.h"
#include "support/environment.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace dorvak::app {
namespace {

using dorvak::test::readFile;
using dorvak::test::TempDir;
using dorvak::test::writeFile;

using dorvak::test::EnvironmentOverride;

QByteArray bytes(const char* data) { return QByteArray(data); }

// --- application data folder -------------------------------------------------------------------------------

TEST(ApplDataFolder, IsTheTitleFolderOfTheDataHomeCreatedWithItsParents)
{
    TempDir dir;
    // The data home starts under a folder that does not exist yet, so GetApplDataFolder has to
    // create every missing parent and not only the last level.
    const std::filesystem::path dataHome = dir / "no such/data";
    // The override stays in force for the rest of the test body, so both calls to
    // GetApplDataFolder below see the temporary data home.
    EnvironmentOverride xdg("XDG_DATA_HOME", dataHome.c_str());

    const QString folder = GetApplDataFolder();
    // The expected result is the data home joined with the title folder, with a trailing slash, so
    // a file name can be appended to it directly.
    EXPECT_EQ(folder, QString::fromStdString((dataHome / "Dorvak Professional").string()) + "/");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(GetApplDataFolder(), folder) << "a second call finds the folder made by the first";
}

// --- settings-key readers ----------------------------------------------------------------------------------

class RegistryReaderTest : public ::testing::Test {
protected:
    // Points QSettings' native user path at the temporary folder and writes the organisation file
    // Dorvak/Dorvak.conf there. The keys cover a plain integer, a negative one, one past the
    // 32-bit range, a word, 0/1/2 flags, text with and without quotes and a byte array, plus the
    // [Recent] and [ConnStr] groups that the subkey test reads.
    void SetUp() override
    {
        // This must happen before any reader opens the key, because QSettings::setPath only
        // affects QSettings objects created after it.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path().string()));
        std::filesystem::create_directories(dir / "Dorvak");
        // Huge is 2147483648, one more than the largest 32-bit int. The quotes around "a, b" keep
        // the comma from turning the value into a list.
        writeFile(dir / "Dorvak" / "Dorvak.conf", "[General]\n"
                                                  "Height=250\n"
                                                  "Negative=-1\n"
                                                  "Huge=2147483648\n"
                                                  "Word=seven\n"
                                                  "On=1\n"
                                                  "Two=2\n"
                                                  "Off=0\n"
                                                  "Text=Segoe UI\n"
                                                  "Quoted=\"a, b\"\n"
                                                  "Blob=@ByteArray(abc)\n"
                                                  "[Recent]\n"
                                                  "Count=3\n"
                                                  "[ConnStr]\n"
                                                  "CS0=DSN=sales\n");
    }
    void TearDown() override
    {
        // Back to the folder the environment names, for whatever test runs next.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    TempDir dir;
};

TEST_F(RegistryReaderTest, ValuesOrTheirDefaults)
{
    // A registry-style path with backslashes; the readers map it onto the organisation file
    // written in SetUp.
    const QString key = QStringLiteral("Software\\Dorvak");
    EXPECT_EQ(RegReadInteger(key, "Height", 100), 250);
    EXPECT_EQ(RegReadInteger(key, "Negative", 7), -1);
    EXPECT_EQ(RegReadInteger(key, "Absent", 100), 100);
    // 2147483648 does not fit in an int, so the default comes back rather than a wrapped negative
    // number.
    EXPECT_EQ(RegReadInteger(key, "Huge", 5), 5) << "beyond 32 bits";
    EXPECT_EQ(RegReadInteger(key, "Word", 5), 5);
    // A byte-array value is not an integer, so the default is returned.
    EXPECT_EQ(RegReadInteger(key, "Blob", 5), 5);

    EXPECT_TRUE(RegReadBool(key, "On", false));
    EXPECT_TRUE(RegReadBool(key, "Two", false)) << "non-zero is true";
    EXPECT_FALSE(RegReadBool(key, "Off", true));
    // "seven" is not a number. The default true is returned, so non-numeric text never becomes
    // false.
    EXPECT_TRUE(RegReadBool(key, "Word", true));
    EXPECT_FALSE(RegReadBool(key, "Absent", false));

    EXPECT_EQ(RegReadString(key, "Text", "x"), "Segoe UI");
    EXPECT_EQ(RegReadString(key, "Quoted", "x"), "a, b");
    // The string reader returns a numeric value as its text, while the byte-array value below
    // falls back to the default.
    EXPECT_EQ(RegReadString(key, "Height", "x"), "250");
    EXPECT_EQ(RegReadString(key, "Blob", "x"), "x");
    EXPECT_EQ(RegReadString(key, "Absent", "English"), "English");
}

TEST_F(RegistryReaderTest, SubkeysAreGroupsOfTheOrganisationFile)
{
    // Each key level after the organisation becomes a group of the organisation file. Both
    // separators and either case of "Software" reach the same group.
    EXPECT_EQ(RegReadInteger("Software\\Dorvak\\Recent", "Count", 0), 3);
    EXPECT_EQ(RegReadInteger("Software/Dorvak/Recent", "Count", 0), 3);
    EXPECT_EQ(RegReadString("SOFTWARE\\Dorvak\\ConnStr", "CS0", ""), "DSN=sales");
    // Height lives in [General], and a group does not inherit it, so the default is returned.
    EXPECT_EQ(RegReadInteger("Software\\Dorvak\\Recent", "Height", 1), 1) << "a value of the parent key";
    EXPECT_EQ(RegReadInteger("Software\\Dorvak\\NoSuchKey", "Count", 9), 9);
    // "Software\Other" names a different organisation file, which does not exist in the temporary
    // folder.
    EXPECT_EQ(RegReadInteger("Software\\Other", "Height", 9), 9) << "another organisation's file";
}

// --- conversions -------------------------------------------------------------------------------------------

struct ConversionCase {
    const char* name;
    int codePage;
    // The encoded bytes in the case's code page, compared against the result of WideToAnsi.
    QByteArray stored;
    QString text;
};

// Gives gtest the case name to print in failure messages instead of a dump of the struct.
void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.name; }

class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, BothWays)
{
    // Code page 0 is the system ANSI code page, here set to Cyrillic.
    EnvironmentOverride ansi("DORVAK_ANSI_CODEPAGE", "1251");
    const ConversionCase& c = GetParam();
    EXPECT_EQ(AnsiToWide(c.stored, c.codePage), c.text);
    // Both sides are compared as hex with spaces, so a failure shows the differing bytes in a
    // readable form.
    EXPECT_EQ(WideToAnsi(c.text, c.codePage).toHex(' '), c.stored.toHex(' '));
}

// Every case is checked in both directions. The last argument names each generated test after its
// case.
INSTANTIATE_TEST_SUITE_P(
    QvSystem, ConversionTest,
    ::testing::Values(
        ConversionCase{"SystemAnsiCyrillic", 0, bytes("\xCF\xF0\xE8\xE2\xE5\xF2, \xB8\xE6"), "Привет, ёж"},
        ConversionCase{"ExplicitWestern", 1252, bytes("caf\xE9 \x80 \x9C"), "café € œ"},
        ConversionCase{"DosCyrillic", 866, bytes("\x8F\xE0\xA8\xA2\xA5\xE2 \xC9\xCD"), "Привет ╔═"},
        // 0x98 is undefined in 1251; it reads as a character of its own and writes back as itself.
        ConversionCase{"UndefinedByteSurvives", 0, bytes("a\x98z"), QStringLiteral("a") + QChar(0x0098) + "z"},
        ConversionCase{"Utf8", 65001, bytes("\xD0\x96 \xE2\x82\xAC"), "Ж €"},
        ConversionCase{"Empty", 0, QByteArray(), QString()}),
    [](const ::testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.name); });

TEST(Conversion, CharactersTheCodePageLacksBecomeQuestionMarks)
{
    EnvironmentOverride ansi("DORVAK_ANSI_CODEPAGE", "1251");
    // Code page 0 resolves to 1251 here, which has Ж but not ü. Under 1252 it is the other way
    // round, so the question mark moves.
    EXPECT_EQ(WideToAnsi("Zürich Ж", 0), bytes("Z?rich \xC6"));
    EXPECT_EQ(WideToAnsi("Zürich Ж", 1252), bytes("Z\xFCrich ?"));
    // The emoji is one character made of a surrogate pair, and it becomes a single '?', not two.
    EXPECT_EQ(WideToAnsi("😀", 1252), bytes("?"));
}

TEST(Conversion, WideToUtf8)
{
    EXPECT_EQ(WideToUtf8("A€"), bytes("A\xE2\x82\xAC"));
    EXPECT_EQ(WideToUtf8("😀"), bytes("\xF0\x9F\x98\x80")) << "a surrogate pair is one character";
    // A high surrogate with no low half after it, which has no valid UTF-8 form on its own.
    const QChar lone[] = {QChar(u'a'), QChar(0xD83D), QChar(u'b')};
    // The lone surrogate becomes U+FFFD, whose UTF-8 bytes are EF BF BD. The literal is split
    // before "b" so the hex escape cannot swallow it.
    EXPECT_EQ(WideToUtf8(QString(lone, 3)), bytes("a\xEF\xBF\xBD" "b"));
}

// --- AppendLineToFile --------------------------------------------------------------------------------------

struct AppendCase {
    const char* name;
    // nullopt and an empty QByteArray differ: one means no file at all, the other means a file
    // holding nothing.
    std::optional<QByteArray> before; // nullopt: no file yet
    QString line;
    // Decides the encoding only when the file is created; an existing file keeps its own encoding,
    // as the cases below show.
    NewFileEncoding newFileEncoding;
    // The exact bytes the file must hold afterwards.
    QByteArray after;
};

void PrintTo(const AppendCase& c, std::ostream* out) { *out << c.name; }

class AppendLineTest : public ::testing::TestWithParam<AppendCase> {};

TEST_P(AppendLineTest, WritesTheseBytes)
{
    EnvironmentOverride ansi("DORVAK_ANSI_CODEPAGE", "1251");
    const AppendCase& c = GetParam();
    TempDir dir;
    const std::filesystem::path file = dir / "batch.log";
    // With before left empty no file is written, so AppendLineToFile takes its new-file path.
    if (c.before)
        writeFile(file, c.before->toStdString());
    // An empty QString is the success result; on failure the text describes the error, as the last
    // test shows.
    EXPECT_EQ(AppendLineToFile(c.line, QString::fromStdString(file.string()), c.newFileEncoding), QString());
    EXPECT_EQ(QByteArray::fromStdString(readFile(file)).toHex(' '), c.after.toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    QvSystem, AppendLineTest,
    ::testing::Values(
        AppendCase{"NewFileInAnsiWithoutByteOrderMark", std::nullopt, "Ошибка: 1", NewFileEncoding::Ansi,
                   bytes("\xCE\xF8\xE8\xE1\xEA\xE0: 1\r\n")},
        AppendCase{"NewFileInUtf8GetsAByteOrderMark", std::nullopt, "Ошибка", NewFileEncoding::Utf8,
                   bytes("\xEF\xBB\xBF\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0\r\n")},
        AppendCase{"EmptyFile", QByteArray(), "x", NewFileEncoding::Ansi, bytes("x\r\n")},
        AppendCase{"LastLineWithoutBreakGetsOne", bytes("a\r\nb"), "c", NewFileEncoding::Ansi,
                   bytes("a\r\nb\r\nc\r\n")},
        AppendCase{"EveryLineBreakBecomesCrLf", bytes("a\nb\rc\r\n"), "d", NewFileEncoding::Ansi,
                   bytes("a\r\nb\r\nc\r\nd\r\n")},
        AppendCase{"EmptyLinesStay", bytes("a\r\n\r\n"), "", NewFileEncoding::Ansi, bytes("a\r\n\r\n\r\n")},
        // An existing file without a byte-order mark is ANSI even when a new one would be UTF-8; the
        // undefined byte 0x98 of 1251 comes back unchanged.
        AppendCase{"AnsiFileKeepsItsBytes", bytes("\xC0\x98\r\n"), "Я", NewFileEncoding::Utf8,
                   bytes("\xC0\x98\r\n\xDF\r\n")},
        AppendCase{"Utf8FileStaysUtf8", bytes("\xEF\xBB\xBFx\n"), "é", NewFileEncoding::Ansi,
                   bytes("\xEF\xBB\xBFx\r\n\xC3\xA9\r\n")},
        AppendCase{"Utf16LeFileStaysUtf16Le", QByteArray("\xFF\xFE" "a\0\r\0\n\0", 8), "Ж",
                   NewFileEncoding::Ansi, QByteArray("\xFF\xFE" "a\0\r\0\n\0\x16\x04\r\0\n\0", 14)},
        AppendCase{"Utf16BeFileStaysUtf16Be", QByteArray("\xFE\xFF\0a", 4), "b", NewFileEncoding::Ansi,
                   QByteArray("\xFE\xFF\0a\0\r\0\n\0b\0\r\0\n", 14)}),
    [](const ::testing::TestParamInfo<AppendCase>& info) { return std::string(info.param.name); });

TEST(AppendLine, RepeatedCallsBuildALogThatKeepsItsPermissions)
{
    TempDir dir;
    const QString file = QString::fromStdString((dir / "log.txt").string());
    // With no encoding argument the default new-file encoding applies; plain ASCII gives the same
    // bytes in either encoding.
    ASSERT_EQ(AppendLineToFile("one", file), QString());
    // The file is rewritten through a new file; a private log must not become readable by others.
    const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    // The permissions are narrowed only after the first write, so the following appends must carry
    // them over to the rewritten file.
    std::filesystem::permissions(dir / "log.txt", ownerOnly);
    for (const char* line : {"two", "three"})
        ASSERT_EQ(AppendLineToFile(line, file), QString());
    EXPECT_EQ(readFile(dir / "log.txt"), "one\r\ntwo\r\nthree\r\n");
    // The full permission set is compared, so any group or other bit added on rewrite fails the
    // test.
    EXPECT_EQ(std::filesystem::status(dir / "log.txt").permissions(), ownerOnly);
}

TEST(AppendLine, AFileThatCannotBeWrittenIsReported)
{
    TempDir dir;
    // The parent folder is missing, so the file cannot be opened for writing.
    const QString missingFolder = QString::fromStdString((dir / "no folder" / "log.txt").string());
    const QString error = AppendLineToFile("x", missingFolder);
    // The error names the path in quotes, followed by a reason after the colon.
    EXPECT_TRUE(error.startsWith("cannot write '" + missingFolder + "': ")) << error.toStdString();
    // A failed append leaves no file behind, not even an empty one.
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
}

} // namespace
} // namespace dorvak::app
