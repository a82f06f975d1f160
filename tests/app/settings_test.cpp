// settings_test.cpp: the settings key as files on disk: defaults, round trips, the stored forms of
// booleans and binary values, damaged values, the recent-file list and the connection-string history.

#include "app/settings.h"

#include "app/qv_system.h"

#include "support/temp_dir.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

namespace dorvak::app {
namespace {

using dorvak::test::readFile;
using dorvak::test::TempDir;
using dorvak::test::writeFile;

/// Points the user's configuration folder (XDG_CONFIG_HOME and QSettings' user path) at a temporary
/// folder for one test, so the real user's settings are never read or written.
class UserConfigOverride {
public:
    // Remembers the previous XDG_CONFIG_HOME so the destructor can put it back, then redirects
    // both the variable and QSettings' native user path.
    explicit UserConfigOverride(const std::filesystem::path& folder)
    {
        // getenv returns null when the variable is unset. m_old then stays empty, and the
        // destructor unsets the variable instead of setting it to an empty value.
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            m_old = old;
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        // QSettings' user path is set on its own, apart from the environment variable, so both
        // have to be redirected.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder.string()));
    }
    ~UserConfigOverride()
    {
        if (m_old)
            setenv("XDG_CONFIG_HOME", m_old->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        // The path goes back to the standard writable config location, not to whatever was set
        // before construction.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    // A copy would run the destructor twice and restore the environment twice.
    UserConfigOverride(const UserConfigOverride&) = delete;
    UserConfigOverride& operator=(const UserConfigOverride&) = delete;

private:
    // Holds the previous value, or nothing when the variable was unset.
    std::optional<std::string> m_old;
};

class SettingsTest : public ::testing::Test {
protected:
    // Absolute name of a file inside the test's temporary folder.
    QString path(const std::string& name) const { return QString::fromStdString((dir / name).string()); }
    /// A file holding `text` as the settings file would, then loaded.
    Settings loadedFrom(const std::string& name, const std::string& text) const
    {
        writeFile(dir / name, text);
        Settings settings(path(name));
        // The settings are read from the file just written, so every test starts from exactly the
        // given text.
        settings.LoadParameters();
        return settings;
    }
    /// An existing (empty) file.
    QString touch(const std::string& name) const
    {
        // Writes a zero-length file, so existence checks in the recent-file list succeed.
        writeFile(dir / name, "");
        return path(name);
    }

    TempDir dir;
};

/// Every value changed from its default.
Settings changedEverywhere(const QString& fileName)
{
    // Every setter below gives a value that differs from the defaults, so a round trip cannot pass
    // by falling back to a default.
    Settings settings(fileName);
    // The negative left coordinate checks that signed values survive.
    settings.setBoundsRect({-8, 20, 1280, 1000});
    settings.setMaximized(false);
    settings.setGridFont({14, GridFont::Bold | GridFont::StrikeOut, 0x00112233});
    settings.setGridFontName(QStringLiteral("DejaVu Sans Mono"));
    settings.setOddColor(QStringLiteral("#f0f0ff"));
    settings.setEvenColor(QStringLiteral("#ffffe1"));
    settings.setTabTitleContainsPath(false);
    settings.setShowSqlPanel(false);
    settings.setSqlPanelIsAtTop(true);
    settings.setSqlPanelHeight(240);
    settings.setExitOnEsc(true);
    settings.setPackImmediately(true);
    settings.setNotConfDel(true);
    settings.setCreateBackups(false);
    settings.setOpenInExistInst(false);
    settings.setAddQueriesToSqlPanel(true);
    settings.setAutoOpenQueryFiles(false);
    settings.setApplLang(QStringLiteral("Русский"));
    settings.setCheckUpdates(true);
    settings.setUpdateCheckPeriod(30);
    settings.setTheme(1);
    settings.setCpPreview(false);
    // LastUpdateCheck and SilentMode are written only by their own save calls, not by
    // SaveParameters.
    settings.setLastUpdateCheck(45000);
    // The blank and the comma check quoting. An unquoted comma would make the file read the value
    // as a list.
    settings.setSilentMode(QStringLiteral("/var/log/dorvak batch, nightly.log"));
    settings.setYesInSilentMode(true);
    // A non-zero code page is needed, because 0 is left out of the file.
    settings.setAnsiCodePage(1251);
    return settings;
}

// Compares every getter one by one. A new setting needs a line here, or its round trip goes
// unchecked.
void expectSameValues(const Settings& actual, const Settings& expected)
{
    EXPECT_EQ(actual.boundsRect(), expected.boundsRect());
    EXPECT_EQ(actual.isMaximized(), expected.isMaximized());
    EXPECT_EQ(actual.gridFont(), expected.gridFont());
    EXPECT_EQ(actual.gridFontName(), expected.gridFontName());
    EXPECT_EQ(actual.oddColor(), expected.oddColor());
    EXPECT_EQ(actual.evenColor(), expected.evenColor());
    EXPECT_EQ(actual.tabTitleContainsPath(), expected.tabTitleContainsPath());
    EXPECT_EQ(actual.showSqlPanel(), expected.showSqlPanel());
    EXPECT_EQ(actual.sqlPanelIsAtTop(), expected.sqlPanelIsAtTop());
    EXPECT_EQ(actual.sqlPanelHeight(), expected.sqlPanelHeight());
    EXPECT_EQ(actual.exitOnEsc(), expected.exitOnEsc());
    EXPECT_EQ(actual.packImmediately(), expected.packImmediately());
    EXPECT_EQ(actual.notConfDel(), expected.notConfDel());
    EXPECT_EQ(actual.createBackups(), expected.createBackups());
    EXPECT_EQ(actual.openInExistInst(), expected.openInExistInst());
    EXPECT_EQ(actual.addQueriesToSqlPanel(), expected.addQueriesToSqlPanel());
    EXPECT_EQ(actual.autoOpenQueryFiles(), expected.autoOpenQueryFiles());
    EXPECT_EQ(actual.applLang(), expected.applLang());
    EXPECT_EQ(actual.checkUpdates(), expected.checkUpdates());
    EXPECT_EQ(actual.updateCheckPeriod(), expected.updateCheckPeriod());
    EXPECT_EQ(actual.theme(), expected.theme());
    EXPECT_EQ(actual.cpPreview(), expected.cpPreview());
    EXPECT_EQ(actual.lastUpdateCheck(), expected.lastUpdateCheck());
    EXPECT_EQ(actual.silentMode(), expected.silentMode());
    EXPECT_EQ(actual.yesInSilentMode(), expected.yesInSilentMode());
    EXPECT_EQ(actual.ansiCodePage(), expected.ansiCodePage());
}

// --- defaults and round trips ------------------------------------------------------------------------------

TEST_F(SettingsTest, AFreshUserGetsTheDefaults)
{
    // The file does not exist, so every value must come from the defaults, some of them from the
    // display.
    Settings settings(path("absent.conf"));
    DisplayDefaults display;
    display.bounds = {0, 0, 2560, 1440};
    display.gridFont = {10, GridFont::Italic, 0x00202020};
    display.windowColor = QStringLiteral("#fcfcfc");
    // Set before LoadParameters, because the bounds, the grid font and both row colours fall back
    // to these display values.
    settings.setDisplayDefaults(display);
    settings.LoadParameters();

    EXPECT_EQ(settings.boundsRect(), (BoundsRect{0, 0, 2560, 1440}));
    EXPECT_TRUE(settings.isMaximized());
    EXPECT_EQ(settings.gridFont(), display.gridFont);
    EXPECT_EQ(settings.gridFontName(), "Segoe UI");
    EXPECT_EQ(settings.oddColor(), "#fcfcfc");
    // Both row colours default to the display's window colour.
    EXPECT_EQ(settings.evenColor(), "#fcfcfc");
    EXPECT_TRUE(settings.tabTitleContainsPath());
    // The SQL panel is shown at the bottom, 100 pixels high.
    EXPECT_TRUE(settings.showSqlPanel());
    EXPECT_FALSE(settings.sqlPanelIsAtTop());
    EXPECT_EQ(settings.sqlPanelHeight(), 100);
    EXPECT_FALSE(settings.exitOnEsc());
    EXPECT_FALSE(settings.packImmediately());
    EXPECT_FALSE(settings.notConfDel());
    EXPECT_TRUE(settings.createBackups());
    EXPECT_TRUE(settings.openInExistInst());
    EXPECT_FALSE(settings.addQueriesToSqlPanel());
    EXPECT_TRUE(settings.autoOpenQueryFiles());
    EXPECT_EQ(settings.applLang(), "English");
    EXPECT_TRUE(settings.checkUpdates());
    EXPECT_EQ(settings.updateCheckPeriod(), 7);
    EXPECT_EQ(settings.theme(), 0);
    EXPECT_TRUE(settings.cpPreview());
    EXPECT_EQ(settings.lastUpdateCheck(), -1);
    EXPECT_EQ(settings.silentMode(), "");
    EXPECT_FALSE(settings.yesInSilentMode());
    EXPECT_EQ(settings.ansiCodePage(), 0);
    EXPECT_FALSE(QFileInfo::exists(path("absent.conf"))) << "loading must not create the file";
}

TEST_F(SettingsTest, EveryValueSurvivesARoundTrip)
{
    Settings written = changedEverywhere(path("s.conf"));
    ASSERT_TRUE(written.SaveParameters());
    // These two values have their own save calls, and SaveParameters alone would not store them.
    ASSERT_TRUE(written.saveLastUpdateCheck());
    ASSERT_TRUE(written.saveSilentMode());

    Settings read(path("s.conf"));
    read.LoadParameters();
    expectSameValues(read, written);

    // And back to the defaults, which must overwrite rather than leave the old values behind.
    Settings defaults(path("s.conf"));
    ASSERT_TRUE(defaults.SaveParameters());
    ASSERT_TRUE(defaults.saveLastUpdateCheck());
    ASSERT_TRUE(defaults.saveSilentMode());
    Settings reread(path("s.conf"));
    // A non-default value is set first, so the check below fails if loading keeps it instead of
    // reading the stored default, true.
    reread.setMaximized(false); // must not survive the load
    reread.LoadParameters();
    // A Settings on a missing file that is never loaded holds the constructor defaults, which
    // serve as the reference here.
    expectSameValues(reread, Settings(path("elsewhere.conf")));
}

// checkUpdates and updateCheckPeriod are stored together in CheckUpdatesEvery. Off is written as
// -1, so the period is lost and reads back as -1.
TEST_F(SettingsTest, UpdateCheckPeriodAndFlagShareOneValue)
{
    struct Case {
        bool checks;
        int period;
        const char* stored;
        bool checksRead;
        int periodRead;
    };
    const Case cases[] = {
        {true, 7, "CheckUpdatesEvery=7", true, 7},
        {true, 0, "CheckUpdatesEvery=0", true, 0}, // zero still counts as on
        {false, 7, "CheckUpdatesEvery=-1", false, -1},
    };
    // Each case writes its own file, so a value from an earlier case cannot leak into a later one.
    int fileIdx = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const QString file = path("u" + std::to_string(fileIdx++) + ".conf");
        Settings settings(file);
        settings.setCheckUpdates(c.checks);
        settings.setUpdateCheckPeriod(c.period);
        ASSERT_TRUE(settings.SaveParameters());
        // The stored line is looked for as raw text, which checks the single shared key directly.
        EXPECT_NE(readFile(file.toStdString()).find(c.stored), std::string::npos);
        Settings read(file);
        read.LoadParameters();
        EXPECT_EQ(read.checkUpdates(), c.checksRead);
        EXPECT_EQ(read.updateCheckPeriod(), c.periodRead);
    }
}

TEST_F(SettingsTest, BooleansAndIntegersAreStoredAsNumbers)
{
    Settings settings = changedEverywhere(path("n.conf"));
    ASSERT_TRUE(settings.SaveParameters());
    ASSERT_TRUE(settings.saveSilentMode());
    const std::string text = readFile(dir / "n.conf");
    for (const char* line : {"IsMaximized=0\n", "TabTitleContainsPath=0\n", "ShowSQLPanel=0\n", "SQLPanelIsAtTop=1\n",
                             "ExitOnEsc=1\n", "PackImmediately=1\n", "NotConfDel=1\n", "CreateBackups=0\n",
                             "OpenInExistInst=0\n", "AddQueriesToSQLPanel=1\n", "AutoOpenQueryFiles=0\n",
                             "CPPreview=0\n", "YesInSilentMode=1\n", "SQLPanelHeight=240\n", "Theme=1\n",
                             "AnsiCodePage=1251\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " missing from\n" << text;
    // Booleans are written as 0 or 1, never as the words true or false.
    EXPECT_EQ(text.find("true"), std::string::npos) << text;
    EXPECT_EQ(text.find("false"), std::string::npos) << text;
}

TEST_F(SettingsTest, TheValuesOfWindowsNotCreatedAreNotWritten)
{
    Settings settings(path("scope.conf"));
    settings.setSqlPanelIsAtTop(true);
    // The scope says which dialogs exist. The values of a dialog that was never created are left
    // out of the file.
    Settings::SaveScope scope;
    scope.optionsDialogCreated = false;
    scope.codePageDialogCreated = false;
    ASSERT_TRUE(settings.SaveParameters(scope));
    const std::string text = readFile(dir / "scope.conf");

    for (const char* key : {"ExitOnEsc=", "PackImmediately=", "NotConfDel=", "CreateBackups=", "OpenInExistInst=",
                            "AddQueriesToSQLPanel=", "AutoOpenQueryFiles=", "CPPreview=",
                            // written by their owners only, never by SaveParameters
                            "LastUpdateCheck=", "SilentMode=", "YesInSilentMode=",
                            // 0 means "from the locale" and is left out
                            "AnsiCodePage="})
        EXPECT_EQ(text.find(key), std::string::npos) << key << " written:\n" << text;
    // The values outside those dialogs are still written, including defaults such as ApplLang.
    for (const char* line : {"SQLPanelIsAtTop=1\n", "ApplLang=English\n", "ShowSQLPanel=1\n", "IsMaximized=1\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " missing from\n" << text;
}

TEST_F(SettingsTest, TheUserKeyIsTheOrganisationFileUnderTheConfigurationFolder)
{
    // A default-constructed Settings uses the user key, which now lies in the temporary folder.
    UserConfigOverride config(dir.path());
    Settings settings;
    settings.setSqlPanelHeight(321);
    settings.setOpenInExistInst(false);
    ASSERT_TRUE(settings.SaveParameters());
    settings.setSilentMode(QStringLiteral("/tmp/batch.log"));
    ASSERT_TRUE(settings.saveSilentMode());

    // The user key is the file <configuration folder>/Dorvak/Dorvak.conf.
    const std::string text = readFile(dir / "Dorvak" / "Dorvak.conf");
    EXPECT_NE(text.find("SQLPanelHeight=321"), std::string::npos) << text;
    // The start-up and the batch read single values of the same key.
    const QString key = QString::fromLatin1(SettingsKey);
    // RegReadInteger, RegReadBool and RegReadString read the values that Settings wrote, through
    // the registry-style key.
    EXPECT_EQ(RegReadInteger(key, QStringLiteral("SQLPanelHeight"), 0), 321);
    EXPECT_FALSE(RegReadBool(key, QStringLiteral("OpenInExistInst"), true));
    EXPECT_EQ(RegReadString(key, QStringLiteral("SilentMode"), QString()), "/tmp/batch.log");
}

// --- binary values -----------------------------------------------------------------------------------------

TEST(SettingsBinary, BoundsRectAndGridFontHaveTheirByteLayouts)
{
    // A window on a monitor left of the main one has negative coordinates.
    const BoundsRect rect{-1928, -8, 0x01020304, 1032};
    // Four little-endian 32-bit ints in two's complement: -1928 is 0xFFFFF878 (78 F8 FF FF), -8 is
    // F8 FF FF FF, 0x01020304 is 04 03 02 01 and 1032 is 0x408 (08 04 00 00). The length is given
    // because of the zero bytes.
    const QByteArray rectBytes("\x78\xF8\xFF\xFF"
                               "\xF8\xFF\xFF\xFF"
                               "\x04\x03\x02\x01"
                               "\x08\x04\x00\x00",
                               16);
    EXPECT_EQ(encodeBoundsRect(rect).toHex(' '), rectBytes.toHex(' '));
    // Decoding is the exact inverse of encoding for a valid rectangle.
    EXPECT_EQ(decodeBoundsRect(rectBytes), rect);

    const GridFont font{11, GridFont::Bold | GridFont::Underline, 0x00CC8844};
    // Three little-endian ints: size 11 (0B), style word 5 for Bold|Underline, and colour
    // 0x00CC8844 stored low byte first as 44 88 CC 00.
    const QByteArray fontBytes("\x0B\x00\x00\x00"
                               "\x05\x00\x00\x00"
                               "\x44\x88\xCC\x00",
                               12);
    EXPECT_EQ(encodeGridFont(font).toHex(' '), fontBytes.toHex(' '));
    EXPECT_EQ(decodeGridFont(fontBytes), font);
}

TEST_F(SettingsTest, TheFileHoldsTheBinaryLayouts)
{
    Settings settings(path("b.conf"));
    settings.setBoundsRect({10, 20, 810, 620});
    settings.setGridFont({12, GridFont::Italic, 0x000000FF});
    ASSERT_TRUE(settings.SaveParameters());

    // The file is read directly as INI to see what Settings stored, without decoding through
    // Settings.
    QSettings raw(path("b.conf"), QSettings::IniFormat);
    // The value is a byte array (@ByteArray in the file), not text.
    EXPECT_EQ(raw.value("BoundsRect").typeId(), QMetaType::QByteArray);
    // 10 is 0a, 20 is 14, 810 is 0x32A (2a 03) and 620 is 0x26C (6c 02), each padded to four
    // bytes.
    EXPECT_EQ(raw.value("BoundsRect").toByteArray(), QByteArray::fromHex("0a000000 14000000 2a030000 6c020000"));
    // Size 12 is 0c, Italic is style word 2, and the colour 0xFF is stored as ff 00 00 00.
    EXPECT_EQ(raw.value("GridFont").toByteArray(), QByteArray::fromHex("0c000000 02000000 ff000000"));
}

// --- damaged values ----------------------------------------------------------------------------------------

struct DamageCase {
    const char* name;
    const char* iniText;                         // the [General] lines of the file
    // Checks only the damaged value. The test body checks separately that the other values are
    // unharmed.
    std::function<bool(const Settings&)> isDefault; // the damaged value reads as its default
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

// Combines the file helpers of SettingsTest with a damage case as the parameter.
class SettingsDamageTest : public SettingsTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SettingsDamageTest, ReadsAsTheDefault)
{
    // The damaged line is followed by a valid SQLPanelHeight, which must still be read.
    Settings settings = loadedFrom("damaged.conf", std::string("[General]\n") + GetParam().iniText + "\n"
                                                       "SQLPanelHeight=150\n");
    EXPECT_TRUE(GetParam().isDefault(settings));
    EXPECT_EQ(settings.sqlPanelHeight(), 150) << "a damaged value must not spoil the others";
}

// The values a DisplayDefaults holds when nothing is set. The damage cases expect these, since
// their Settings never receive display defaults.
const BoundsRect DefaultBounds = DisplayDefaults().bounds;
const GridFont DefaultFont = DisplayDefaults().gridFont;

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsDamageTest,
    ::testing::Values(
        DamageCase{"BooleanAsWord", "IsMaximized=false", [](const Settings& s) { return s.isMaximized(); }},
        DamageCase{"BooleanAsText", "CreateBackups=no", [](const Settings& s) { return s.createBackups(); }},
        DamageCase{"IntegerBeyond32Bits", "Theme=4294967296", [](const Settings& s) { return s.theme() == 0; }},
        DamageCase{"IntegerWithFraction", "CheckUpdatesEvery=7.5",
                   [](const Settings& s) { return s.checkUpdates() && s.updateCheckPeriod() == 7; }},
        DamageCase{"IntegerAsBytes", "LastUpdateCheck=@ByteArray(1)",
                   [](const Settings& s) { return s.lastUpdateCheck() == -1; }},
        DamageCase{"BoundsTooShort", "BoundsRect=@ByteArray(\\0\\0\\0\\0)",
                   [](const Settings& s) { return s.boundsRect() == DefaultBounds; }},
        DamageCase{"BoundsAsText", "BoundsRect=0123456789abcdef",
                   [](const Settings& s) { return s.boundsRect() == DefaultBounds; }},
        // right < left: a window nobody could see
        DamageCase{"BoundsInsideOut",
                   "BoundsRect=@ByteArray(d\\0\\0\\0\\0\\0\\0\\0\\n\\0\\0\\0\\xc8\\0\\0\\0)",
                   [](const Settings& s) { return s.boundsRect() == DefaultBounds; }},
        DamageCase{"FontTooLong", "GridFont=@ByteArray(\\v\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0)",
                   [](const Settings& s) { return s.gridFont() == DefaultFont; }},
        DamageCase{"FontOfSizeZero", "GridFont=@ByteArray(\\0\\0\\0\\0\\x1\\0\\0\\0\\0\\0\\0\\0)",
                   [](const Settings& s) { return s.gridFont() == DefaultFont; }},
        DamageCase{"FontOfNegativeSize",
                   "GridFont=@ByteArray(\\xf5\\xff\\xff\\xff\\0\\0\\0\\0\\0\\0\\0\\0)",
                   [](const Settings& s) { return s.gridFont() == DefaultFont; }},
        DamageCase{"FontNameAsBytes", "GridFontName=@ByteArray(Mono)",
                   [](const Settings& s) { return s.gridFontName() == "Segoe UI"; }},
        DamageCase{"EmptyLanguage", "ApplLang=", [](const Settings& s) { return s.applLang() == "English"; }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, HandEditedValuesThatStillMeanSomethingAreRead)
{
    const char* text = "[General]\n"
                       "ExitOnEsc=2\n"               // non-zero is true
                       "SQLPanelHeight= 180 \n"      // blanks around a number
                       "SilentMode=/logs/a, b.log\n" // unquoted comma: the file reads a list
                       "GridFont=@ByteArray(\\n\\0\\0\\0\\xf3\\xaa\\xbb\\xcc\\0\\0\\0\\0)\n";
    // Each of these values deviates from the written form but still has one clear meaning, so it
    // is accepted.
    Settings settings = loadedFrom("edited.conf", text);
    EXPECT_TRUE(settings.exitOnEsc());
    EXPECT_EQ(settings.sqlPanelHeight(), 180);
    // The list is joined back with a plain comma, so the blank after the comma is lost.
    EXPECT_EQ(settings.silentMode(), "/logs/a,b.log");
    // Padding bytes and unknown style bits are ignored.
    EXPECT_EQ(settings.gridFont(), (GridFont{10, 0x03, 0}));
}

// resetAppearance removes the font, the font name and both colours from the file and from memory,
// and leaves the other values alone.
TEST_F(SettingsTest, ResetRemovesTheAppearanceValuesOnly)
{
    Settings settings = changedEverywhere(path("r.conf"));
    ASSERT_TRUE(settings.SaveParameters());
    ASSERT_TRUE(settings.resetAppearance());

    // A Settings on another file that is never loaded holds the constructor defaults.
    const Settings defaults(path("other.conf"));
    EXPECT_EQ(settings.gridFont(), defaults.gridFont());
    EXPECT_EQ(settings.gridFontName(), "Segoe UI");
    EXPECT_EQ(settings.oddColor(), defaults.oddColor());
    EXPECT_EQ(settings.evenColor(), defaults.evenColor());
    // The panel height and the window bounds are not appearance values, so they keep the changed
    // values.
    EXPECT_EQ(settings.sqlPanelHeight(), 240);
    EXPECT_EQ(settings.boundsRect(), (BoundsRect{-8, 20, 1280, 1000}));
    const std::string text = readFile(dir / "r.conf");
    for (const char* key : {"GridFont=", "GridFontName=", "OddColor=", "EvenColor="})
        EXPECT_EQ(text.find(key), std::string::npos) << key;
}

// --- recent files ------------------------------------------------------------------------------------------

TEST_F(SettingsTest, TheRecentListKeepsTheNewestTwenty)
{
    Settings settings(path("recent.conf"));
    QStringList opened;
    // Twenty-two files are opened, two more than the list holds, newest first.
    for (int fileIdx = 1; fileIdx <= 22; ++fileIdx) {
        opened.append(touch("t" + std::to_string(fileIdx) + ".dbf"));
        // The application data folder is passed for exclusion, and these files lie outside it.
        EXPECT_TRUE(settings.addRecentFile(opened.last(), path("appdata")));
    }
    ASSERT_EQ(settings.recentFiles().size(), Settings::MaxRecentFiles);
    EXPECT_EQ(settings.recentFiles().first(), opened.at(21));
    // With t22 at the front and t3 at the back, the list holds exactly the newest twenty.
    EXPECT_EQ(settings.recentFiles().last(), opened.at(2)) << "t1 and t2 were pushed out";

    // Opened again, with other capitals: not added twice, and it does not move either.
    EXPECT_FALSE(settings.addRecentFile(opened.at(10).toUpper(), path("appdata")));
    // The list runs from t22 down, so t11 sits at index 22 - 11 = 11.
    EXPECT_EQ(settings.recentFiles().indexOf(opened.at(10)), 11);
    // Chosen from the recent menu: moves to the top.
    settings.moveRecentFileToTop(opened.at(10));
    EXPECT_EQ(settings.recentFiles().first(), opened.at(10));
    settings.removeRecentFile(opened.at(10));
    EXPECT_FALSE(settings.recentFiles().contains(opened.at(10)));
}

TEST_F(SettingsTest, FilesOfTheApplicationDataFolderNeverEnterTheRecentList)
{
    std::filesystem::create_directories(dir / "appdata" / "sub");
    Settings settings(path("recent.conf"));
    // The trailing slash and the "/./" still match the folder, so the folder names are compared
    // after normalising.
    EXPECT_FALSE(settings.addRecentFile(touch("appdata/Query.dbf"), path("appdata") + "/"));
    EXPECT_FALSE(settings.addRecentFile(touch("appdata/Sort_1.dbf"), path("appdata/./")));
    // Only the folder itself counts, not the ones below it.
    EXPECT_TRUE(settings.addRecentFile(touch("appdata/sub/kept.dbf"), path("appdata")));
    EXPECT_EQ(settings.recentFiles(), QStringList{path("appdata/sub/kept.dbf")});
}

TEST_F(SettingsTest, TheRecentListSkipsFilesThatHaveGone)
{
    const QString first = touch("one.dbf");
    const QString second = touch("two.dbf");
    const QString third = touch("three.dbf");
    Settings settings(path("recent.conf"));
    // Added in reverse order, so first ends up at the top of the list.
    for (const QString& name : {third, second, first})
        settings.addRecentFile(name, QString());
    // The file disappears after it was added and before the save, so it is dropped when the list
    // is saved.
    std::filesystem::remove(dir / "two.dbf");
    ASSERT_TRUE(settings.saveRecentFiles());

    QSettings raw(path("recent.conf"), QSettings::IniFormat);
    raw.beginGroup("Recent");
    // Numbering starts at 1 and leaves no gaps. Count matches the entries written, and no Path3 is
    // left over.
    EXPECT_EQ(raw.value("Count").toInt(), 2);
    EXPECT_EQ(raw.value("Path1").toString(), first);
    EXPECT_EQ(raw.value("Path2").toString(), third);
    EXPECT_FALSE(raw.contains("Path3"));

    Settings read(path("recent.conf"));
    read.loadRecentFiles();
    EXPECT_EQ(read.recentFiles(), (QStringList{first, third}));
}

TEST_F(SettingsTest, AHandEditedRecentGroupIsReadByNumberUpToCount)
{
    const std::string a = touch("a.dbf").toStdString();
    const std::string b = touch("b.dbf").toStdString();
    const std::string c = touch("c.dbf").toStdString();
    const std::string folder = dir.path().string();
    // Out-of-order, empty, folder and oddly numbered entries test how the loader matches names.
    writeFile(dir / "recent.conf", "[Recent]\n"
                                   "Count=2147483647\n" // damaged: only the names present are visited
                                   "Path7=" + c + "\n"
                                   "Path2=" + b + "\n"
                                   "Path01=" + c + "\n" // not how 1 is written: ignored
                                   "Path3=\n"
                                   "Path4=" + folder + "\n" // a folder is no file
                                   "Path1=" + a + "\n");
    Settings settings(path("recent.conf"));
    settings.loadRecentFiles();
    // Read in number order: Path1 a, Path2 b, Path3 empty and Path4 a folder are skipped, then
    // Path7 c. Path01 does not match the number 1.
    EXPECT_EQ(settings.recentFiles(), (QStringList{QString::fromStdString(a), QString::fromStdString(b),
                                                   QString::fromStdString(c)}));

    writeFile(dir / "recent2.conf", "[Recent]\nCount=1\nPath1=" + a + "\nPath2=" + b + "\n");
    Settings limited(path("recent2.conf"));
    limited.loadRecentFiles();
    EXPECT_EQ(limited.recentFiles(), QStringList{QString::fromStdString(a)}) << "entries beyond Count are not read";
}

// --- connection strings ------------------------------------------------------------------------------------

struct HistoryCase {
    const char* name;
    const char* given;
    const char* stored;
};

void PrintTo(const HistoryCase& c, std::ostream* out) { *out << c.name; }

class HistoryFormTest : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(HistoryFormTest, LeavesThePasswordOut)
{
    // historyForm removes every password pair and keeps the rest of the string in its order.
    EXPECT_EQ(Settings::historyForm(QString::fromUtf8(GetParam().given)), QString::fromUtf8(GetParam().stored));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, HistoryFormTest,
    ::testing::Values(
        HistoryCase{"OdbcPwd", "Driver={PostgreSQL Unicode};Server=db;Uid=ann;Pwd=s3cret;",
                    "Driver={PostgreSQL Unicode};Server=db;Uid=ann;"},
        HistoryCase{"BracedPasswordWithSeparators", "DSN=sales;PWD={a;b}}c};UID=ann", "DSN=sales;UID=ann"},
        HistoryCase{"QuotedPassword", "Provider=SQLOLEDB;Password=\"x;\"\"y\";User ID=sa",
                    "Provider=SQLOLEDB;User ID=sa"},
        HistoryCase{"SpacedKeyInOtherCase", "Server=db; pwd = x ;Database=d", "Server=db;Database=d"},
        HistoryCase{"KeyContainingPassword", "Jet OLEDB:Database Password=x;Data Source=/data/a.mdb",
                    "Data Source=/data/a.mdb"},
        HistoryCase{"OnlyAPassword", "PWD=x", ""},
        HistoryCase{"NoPassword", "  DSN=sales;UID=ann  ", "DSN=sales;UID=ann"},
        HistoryCase{"UrlUserInfo", "postgresql://ann:s3cret@db:5432/sales", "postgresql://ann@db:5432/sales"},
        HistoryCase{"UrlQuery", "postgresql://db/sales?sslmode=require&password=s3cret#x",
                    "postgresql://db/sales?sslmode=require#x"},
        HistoryCase{"UrlQueryOnlyPassword", "mysql://ann@db/sales?password=s3cret", "mysql://ann@db/sales"},
        HistoryCase{"UrlWithoutSecret", "sqlite:/home/ann/my;db.sqlite", "sqlite:/home/ann/my;db.sqlite"}),
    [](const ::testing::TestParamInfo<HistoryCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, TheHistoryIsStoredWithoutPasswordsOrBlanks)
{
    Settings settings(path("cs.conf"));
    // The blank-only entry and the passwords must be dropped when the list is saved.
    settings.setConnectionStrings({QStringLiteral("DSN=a;PWD=s3cret"), QStringLiteral("   "),
                                   QStringLiteral("postgresql://ann:s3cret@db/sales")});
    // The entry is trimmed and put first. true means it was new.
    EXPECT_TRUE(settings.rememberConnectionString(QStringLiteral(" sqlite:/tmp/x.sqlite ")));
    // Entries are compared in their history form, so this one matches "DSN=a" even though its
    // password differs.
    EXPECT_FALSE(settings.rememberConnectionString(QStringLiteral("DSN=a;PWD=other"))) << "already in the history";
    ASSERT_TRUE(settings.saveConnectionStrings());

    const std::string text = readFile(dir / "cs.conf");
    EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
    QSettings raw(path("cs.conf"), QSettings::IniFormat);
    raw.beginGroup("ConnStr");
    // The blank entry is gone, leaving three. CS numbering starts at 0, unlike Recent's Path1.
    EXPECT_EQ(raw.value("Count").toInt(), 3);
    EXPECT_EQ(raw.value("CS0").toString(), "sqlite:/tmp/x.sqlite");
    EXPECT_EQ(raw.value("CS1").toString(), "DSN=a");
    EXPECT_EQ(raw.value("CS2").toString(), "postgresql://ann@db/sales");

    Settings read(path("cs.conf"));
    read.loadConnectionStrings();
    EXPECT_EQ(read.connectionStrings(), (QStringList{"sqlite:/tmp/x.sqlite", "DSN=a", "postgresql://ann@db/sales"}));
}

TEST_F(SettingsTest, AnOldHistoryLosesItsPasswordsAndStaleEntriesOnTheNextSave)
{
    // Count=2 covers CS0 and CS1. CS1 is empty and skipped, and CS2 lies beyond the count.
    writeFile(dir / "old.conf", "[ConnStr]\nCount=2\nCS0=DSN=a;PWD=s3cret\nCS1=\nCS2=DSN=b;PWD=s3cret\n");
    Settings settings(path("old.conf"));
    settings.loadConnectionStrings();
    EXPECT_EQ(settings.connectionStrings(), QStringList{"DSN=a"}) << "CS2 lies beyond Count";
    ASSERT_TRUE(settings.saveConnectionStrings());
    // The save rewrites the group, so even the password in CS2 beyond Count disappears from the
    // file.
    EXPECT_EQ(readFile(dir / "old.conf").find("s3cret"), std::string::npos);
}

} // namespace
} // namespace dorvak::app
