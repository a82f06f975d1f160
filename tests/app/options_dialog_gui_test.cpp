// The Options dialog driven as a user drives it, over a settings file of the test's own: what OK
// and Cancel leave in the file, the language and theme previews, Reset, the file association, and
// the About window.

#include "app/about_window.h"
#include "app/options_dialog.h"

#include "app/language.h"
#include "app/settings.h"

#include "support/environment.h"
#include "support/modal_answerer.h"
#include "support/temp_dir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

namespace dorvak::app {
namespace {

using namespace dorvak::test;

// Native-string QString of a path, used for the settings file name.
QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// std::string form, so gtest prints both sides readably on failure.
std::string str(const QString& text)
{
    return text.toStdString();
}

// Members are built in declaration order: dir first, then fileName inside it, then settings on
// that file; reordering them would read fileName before it is set.
class OptionsDialogTest : public ::testing::Test {
protected:
    OptionsDialogTest()
    {
        // Reads the file once, before any test writes to it, so every test starts from what the
        // fresh folder gives.
        settings.LoadParameters();
    }

    /// Shows the dialog and runs `whileShown` once it is up; the result of the dialog.
    int showOptions(TfrmOptions& dialog, const std::function<void()>& whileShown)
    {
        // With zero delay the call runs once showOptions has entered its modal loop; having the
        // dialog as context drops the call if the dialog is gone.
        QTimer::singleShot(0, &dialog, whileShown);
        return dialog.showOptions();
    }

    template <typename Widget>
    static Widget* child(const QWidget& dialog, const char* name)
    {
        // EXPECT, not ASSERT, since ASSERT cannot leave a function that returns a value; a missing
        // child is reported by its name.
        auto* widget = dialog.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    static void click(const QWidget& dialog, const char* buttonName)
    {
        // Clicks through QTest's mouse events, as a user would, rather than calling click().
        QTest::mouseClick(child<QPushButton>(dialog, buttonName), Qt::LeftButton);
    }

    static void toggle(const QWidget& dialog, const char* checkBoxName)
    {
        // Space sent to the box toggles it through its own key handling, as the keyboard does.
        QTest::keyClick(child<QCheckBox>(dialog, checkBoxName), Qt::Key_Space);
    }

    /// The value as the file holds it; invalid when absent.
    QVariant stored(const char* key) const
    {
        // A separate QSettings reads the file itself, so the value is what reached the disk, not
        // what the Settings object holds.
        return QSettings(fileName, QSettings::IniFormat).value(QLatin1String(key));
    }

    TempDir dir;
    QString fileName = q(dir / "Dorvak.conf");
    Settings settings{fileName};
};

TEST_F(OptionsDialogTest, OkStoresTheControlsAndCancelKeepsTheSettings)
{
    TfrmOptions dialog(settings);
    QSignalSpy applied(&dialog, &TfrmOptions::applied);

    // Cancel first: the changed check box is not taken over, and nothing is written.
    EXPECT_EQ(showOptions(dialog, [&] {
                  toggle(dialog, "cbExEsc");
                  click(dialog, "btCancel");
              }),
              QDialog::Rejected);
    EXPECT_FALSE(settings.exitOnEsc());
    // An invalid value means the key was never written.
    EXPECT_FALSE(stored("ExitOnEsc").isValid());
    EXPECT_EQ(applied.count(), 0);

    // Showing again fills the controls from the settings, so the box starts unticked once more.
    EXPECT_EQ(showOptions(dialog, [&] {
                  EXPECT_FALSE(child<QCheckBox>(dialog, "cbExEsc")->isChecked());
                  toggle(dialog, "cbExEsc");
                  toggle(dialog, "cbCheckUpdatesEvery");
                  // The update box starts ticked, so toggling it turns it off and disables the day
                  // count; off is then stored as -1.
                  EXPECT_FALSE(child<QSpinBox>(dialog, "edCheckUpdatesEvery")->isEnabled());
                  child<QRadioButton>(dialog, "rbTop")->click();
                  toggle(dialog, "cbCreateBackups");
                  click(dialog, "btOK");
              }),
              QDialog::Accepted);
    EXPECT_EQ(applied.count(), 1);
    EXPECT_EQ(stored("ExitOnEsc").toInt(), 1);
    EXPECT_EQ(stored("CheckUpdatesEvery").toInt(), -1);
    EXPECT_EQ(stored("SQLPanelIsAtTop").toInt(), 1);
    EXPECT_EQ(stored("CreateBackups").toInt(), 0);
    EXPECT_TRUE(settings.exitOnEsc());
    EXPECT_FALSE(settings.checkUpdates());
    // The row colours are written as colour values the next load reads back.
    EXPECT_TRUE(QColor::fromString(stored("OddColor").toString()).isValid());
}

TEST_F(OptionsDialogTest, UpdateDayCountIsShownFromTheStoredPeriod)
{
    // Each case gives the period written to the file, then whether the box is ticked, whether the
    // day count is enabled, and the count shown.
    struct Case {
        const char* name;
        int stored;
        bool checked;
        int days;
    };
    const Case cases[] = {
        {"checks off show the default count, disabled", -1, false, 7},
        {"a period of 30 days is shown as it is", 30, true, 30},
        {"a period of 0 counts as off", 0, false, 7},
        {"a period beyond the up-down's range is shown at its end", 1000, true, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the raw period straight into the file and reloads, so Settings sees it as stored;
        // a new dialog then fills its controls from it.
        QSettings(fileName, QSettings::IniFormat).setValue("CheckUpdatesEvery", c.stored);
        settings.LoadParameters();
        TfrmOptions dialog(settings);
        showOptions(dialog, [&] {
            auto* box = child<QCheckBox>(dialog, "cbCheckUpdatesEvery");
            auto* days = child<QSpinBox>(dialog, "edCheckUpdatesEvery");
            EXPECT_EQ(box->isChecked(), c.checked);
            EXPECT_EQ(days->isEnabled(), c.checked);
            // For example, 0 shows unticked with the default 7, and 1000 shows ticked with 365,
            // the spin box's end.
            EXPECT_EQ(days->value(), c.days);
            click(dialog, "btCancel");
        });
    }
}

TEST_F(OptionsDialogTest, PickedLanguageIsPreviewedAndCancelRestoresIt)
{
    ASSERT_EQ(installedLanguage(), QStringLiteral("English"));
    TfrmOptions dialog(settings);
    QSignalSpy previewed(&dialog, &TfrmOptions::languagePreviewed);
    showOptions(dialog, [&] {
        auto* languages = child<QComboBox>(dialog, "scLang");
        // The combo lists 17 languages and starts on the installed one.
        EXPECT_EQ(languages->count(), 17);
        EXPECT_EQ(languages->currentText(), QStringLiteral("English"));
        languages->setCurrentIndex(languages->findText(QStringLiteral("Russian")));
        // Choosing a language installs it at once, before OK or Cancel.
        EXPECT_EQ(str(installedLanguage()), "Russian");
        click(dialog, "btCancel");
    });
    EXPECT_EQ(str(installedLanguage()), "English");
    EXPECT_EQ(str(settings.applLang()), "English");
    // Two previews: Russian on picking, English when Cancel restores the language; the stored
    // choice stays English throughout.
    ASSERT_EQ(previewed.count(), 2);
    EXPECT_EQ(previewed.at(0).at(0).toString(), QStringLiteral("Russian"));
    EXPECT_EQ(previewed.at(1).at(0).toString(), QStringLiteral("English"));
}

TEST_F(OptionsDialogTest, TheDialogTakesTheSizeOfItsTextsInEachLanguageAndComesBackToItsFirstSize)
{
    TfrmOptions dialog(settings);
    showOptions(dialog, [&] {
        auto* languages = child<QComboBox>(dialog, "scLang");
        const QSize english = dialog.size();
        // German comes twice, so a language met again must size the same, and the run ends in
        // English to compare with the first size.
        for (const char* language : {"German", "Russian", "Finnish", "German", "English"}) {
            languages->setCurrentIndex(languages->findText(QLatin1String(language)));
            // Lets the retranslation and relayout take effect before the size is read.
            QApplication::processEvents();
            // Every text has its room, and no more than it needs.
            EXPECT_GE(dialog.width(), dialog.minimumSizeHint().width()) << language;
            // The size must be exactly the size hint, grown to the minimum hint where that is
            // larger.
            EXPECT_EQ(dialog.size(), dialog.sizeHint().expandedTo(dialog.minimumSizeHint())) << language;
        }
        EXPECT_EQ(dialog.size(), english) << "back in English, the dialog is as it was";
        click(dialog, "btCancel");
    });
}

TEST_F(OptionsDialogTest, ResetRemovesTheAppearanceValues)
{
    // Appearance values and one other value, ExitOnEsc, are saved first, so Reset can be seen to
    // remove only the former.
    settings.setGridFontName(QStringLiteral("DejaVu Serif"));
    settings.setGridFont(GridFont{14, GridFont::Bold, 0x0000FF});
    settings.setOddColor(QStringLiteral("#102030"));
    settings.setEvenColor(QStringLiteral("#405060"));
    settings.setExitOnEsc(true);
    ASSERT_TRUE(settings.SaveParameters());

    TfrmOptions dialog(settings);
    showOptions(dialog, [&] {
        EXPECT_EQ(str(child<QLabel>(dialog, "lbFont")->text()), "DejaVu Serif 14pt");
        // Reset shows the default font at once; the label gives the name and the point size.
        click(dialog, "btResetAppearance");
        EXPECT_EQ(str(child<QLabel>(dialog, "lbFont")->text()), "Segoe UI 9pt");
        click(dialog, "btCancel");
    });
    // Reset writes to the file itself: the keys are gone even though the dialog was cancelled.
    for (const char* key : {"GridFont", "GridFontName", "OddColor", "EvenColor"})
        EXPECT_FALSE(stored(key).isValid()) << key;
    EXPECT_EQ(stored("ExitOnEsc").toInt(), 1); // the other values stay
    const QString base = QApplication::palette().color(QPalette::Base).name();
    // With no stored colours, both row colours fall back to the palette's Base colour.
    EXPECT_EQ(settings.oddColor(), base);
    EXPECT_EQ(settings.evenColor(), base);
}

TEST_F(OptionsDialogTest, ThemeChoiceActsAtOnceWithoutAskingForARestart)
{
    const QPalette previous = QApplication::palette();
    TfrmOptions dialog(settings);
    // The main window applies the theme when told; a dark Base stands for that here.
    QList<int> themes;
    // Records each theme index sent and sets a dark Base, as the main window's theme change would.
    QObject::connect(&dialog, &TfrmOptions::themeChanged, &dialog, [&](int theme) {
        themes.append(theme);
        QPalette dark = previous;
        dark.setColor(QPalette::Base, QColor(30, 30, 32));
        QApplication::setPalette(dark);
    });
    ModalAnswerer answerer;
    showOptions(dialog, [&] {
        child<QComboBox>(dialog, "cbTheme")->setCurrentIndex(1);
        click(dialog, "btCancel");
    });
    // Restores the palette so later tests start from the one they had.
    QApplication::setPalette(previous);

    // Picking index 1 emits themeChanged once, with 1.
    EXPECT_EQ(themes, QList<int>{1});
    EXPECT_EQ(answerer.asked(), QStringList{}) << "the theme is in force: no restart to ask for";
    // The choice stands even though the dialog was cancelled.
    EXPECT_EQ(settings.theme(), 1);
    // The row colours follow the new Base: QColor(30, 30, 32) is #1e1e20, 0x1e being 30 and 0x20
    // being 32, for both colours alike.
    EXPECT_EQ(str(settings.oddColor()), "#1e1e20");
    EXPECT_EQ(str(settings.evenColor()), "#1e1e20");
}

TEST(OptionsAssociation, ExecArgumentIsQuotedAndEscaped)
{
    struct Case {
        const char* path;
        const char* exec;
    };
    // Counting characters rather than C++ escapes: a plain path stays as it is; a space, an
    // apostrophe, a double quote or a dollar sign puts it in double quotes. Inside the quotes a
    // double quote, a dollar sign or a backslash gets a backslash, and every backslash is then
    // doubled, so a"b becomes a\\"b and one backslash becomes four. A percent sign is doubled in
    // both the quoted and the unquoted case.
    const Case cases[] = {
        {"/usr/bin/dorvak", "/usr/bin/dorvak"},
        {"/opt/Dorvak Pro/dorvak", "\"/opt/Dorvak Pro/dorvak\""},
        {"/opt/it's/dorvak", "\"/opt/it's/dorvak\""},
        {"/opt/a\"b/dorvak", "\"/opt/a\\\\\"b/dorvak\""},
        {"/opt/$HOME/dorvak", "\"/opt/\\\\$HOME/dorvak\""},
        {"/opt/back\\slash", "\"/opt/back\\\\\\\\slash\""},
        {"/opt/100%/dorvak", "/opt/100%%/dorvak"},
        {"/opt/%f dir/dorvak", "\"/opt/%%f dir/dorvak\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(str(TfrmOptions::desktopExecArgument(QString::fromUtf8(c.path))), c.exec) << c.path;
}

TEST(OptionsAssociation, AssociateWritesTheDesktopEntryAndTheMimeTypes)
{
    TempDir data;
    // Points XDG_DATA_HOME into the test folder, so the entry and the MIME package are written
    // under data/share.
    EnvironmentOverride dataHome("XDG_DATA_HOME", (data.path() / "share").c_str());
    Settings settings(q(data / "Dorvak.conf"));
    TfrmOptions dialog(settings);
    // The path holds a space, so Exec must quote it and then add the %f file placeholder.
    dialog.setProgramPath(QStringLiteral("/opt/Dorvak Pro/dorvak"));
    ASSERT_TRUE(dialog.associate());

    const QString entry = QString::fromStdString(readFile(data / "share/applications/dorvak-professional.desktop"));
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n"))) << str(entry);
    EXPECT_TRUE(entry.contains(QStringLiteral("\nExec=\"/opt/Dorvak Pro/dorvak\" %f\n"))) << str(entry);
    EXPECT_TRUE(entry.contains(QStringLiteral("\nMimeType=application/x-dbf;application/x-dbase-memo;\n")))
        << str(entry);

    // Walks the whole package and collects each glob's pattern in document order; hasError after
    // the loop catches a malformed file.
    QXmlStreamReader xml(QByteArray::fromStdString(readFile(data / "share/mime/packages/dorvak-professional.xml")));
    QStringList globs;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("glob"))
            globs.append(xml.attributes().value(QLatin1String("pattern")).toString());
    }
    EXPECT_FALSE(xml.hasError()) << str(xml.errorString());
    // Exactly these three patterns, in this order.
    EXPECT_EQ(globs, (QStringList{"*.dbf", "*.fpt", "*.dbt"}));
}

TEST(OptionsAssociation, AWriteFailureIsReported)
{
    TempDir data;
    // XDG_DATA_HOME names a plain file, so no folder can be made under it and associate must fail.
    writeFile(data / "not-a-folder", "x");
    EnvironmentOverride dataHome("XDG_DATA_HOME", (data.path() / "not-a-folder").c_str());
    Settings settings(q(data / "Dorvak.conf"));
    TfrmOptions dialog(settings);
    ModalAnswerer answerer;
    EXPECT_FALSE(dialog.associate());
    // The failure is told to the user in exactly one message.
    EXPECT_EQ(answerer.asked(),
              QStringList{QStringLiteral("Could not create file associations. Administrator privileges required")});
}

TEST(AboutWindow, ShowsVersionAndHomePages)
{
    // The third part of "4.5.123" is shown as the build number: "Version 4.5 (Build 123)".
    TfrmAbout about(QStringLiteral("4.5.123"));
    about.show();
    EXPECT_EQ(str(about.findChild<QLabel*>(QStringLiteral("lbVersion"))->text()), "Version 4.5 (Build 123)");
    for (const char* name : {"lbDorvakHomePage", "lbQuenvarlHomePage"}) {
        const auto* link = about.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(link, nullptr) << name;
        // Each home page label opens its https link by itself, outside the program.
        EXPECT_TRUE(link->openExternalLinks()) << name;
        EXPECT_TRUE(link->text().contains(QStringLiteral("href=\"https://"))) << name;
    }
    QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("btOK")), Qt::LeftButton);
    // OK hides the window and leaves Accepted as its result.
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

} // namespace
} // namespace dorvak::app
