// The look of the main window as the user meets it: a theme is in force at
// once and after a restart, the empty workspace behind the tables included;
// the system theme takes the desktop's preference for light or dark; and the
// status message is said again in a language chosen later.

#include "app/main_window.h"

#include "app/language.h"
#include "app/settings.h"

#include "support/temp_dir.h"

#include <QApplication>
#include <QMdiArea>
#include <QTest>

#include <gtest/gtest.h>

namespace dorvak::app {
namespace {

using namespace dorvak::test;

bool isDark(const QColor& color)
{
    return color.lightness() < 100;
}

class MainWindowThemeTest : public ::testing::Test {
protected:
    std::unique_ptr<TfrmDorvak> makeWindow(int theme)
    {
        const QString file = QString::fromStdString((dir / "Dorvak.conf").string());
        {
            Settings settings(file);
            settings.LoadParameters();
            settings.setTheme(theme);
            settings.SaveParameters();
        }
        auto window = std::make_unique<TfrmDorvak>(std::make_unique<Settings>(file));
        window->show();
        return window;
    }

    static QColor workspace(const TfrmDorvak& window)
    {
        return window.findChild<QMdiArea*>("mdiArea")->background().color();
    }

    void TearDown() override
    {
        qunsetenv("GTK_THEME");
        TfrmDorvak(std::make_unique<Settings>(QString::fromStdString((dir / "light.conf").string())))
            .SetTheme(TfrmDorvak::ThemeLight); // the next tests start light
    }

    TempDir dir;
};

TEST_F(MainWindowThemeTest, EachThemeIsInForceFromTheStartWorkspaceIncluded)
{
    struct Case {
        const char* name;
        int theme;
        const char* gtkTheme; // the desktop's preference, as the environment names it
        bool dark;
    };
    const Case cases[] = {
        {"light", TfrmDorvak::ThemeLight, "Adwaita:dark", false},
        {"dark", TfrmDorvak::ThemeDark, "", true},
        {"system on a dark desktop", TfrmDorvak::ThemeSystem, "Adwaita:dark", true},
        {"system on a light desktop", TfrmDorvak::ThemeSystem, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qputenv("GTK_THEME", c.gtkTheme);
        auto window = makeWindow(c.theme);
        EXPECT_EQ(isDark(QApplication::palette().color(QPalette::Base)), c.dark);
        EXPECT_EQ(isDark(workspace(*window)), c.dark);
    }
}

TEST_F(MainWindowThemeTest, ChangingTheThemeRepaintsTheOpenWindowAtOnce)
{
    auto window = makeWindow(TfrmDorvak::ThemeLight);
    ASSERT_FALSE(isDark(workspace(*window)));
    window->SetTheme(TfrmDorvak::ThemeDark);
    QApplication::processEvents(); // the palette reaches the widgets
    EXPECT_TRUE(isDark(workspace(*window)));
    EXPECT_TRUE(isDark(window->palette().color(QPalette::Window)));
    window->SetTheme(TfrmDorvak::ThemeLight);
    EXPECT_FALSE(isDark(workspace(*window)));
}

TEST_F(MainWindowThemeTest, TheStandingStatusMessageFollowsTheLanguage)
{
    auto window = makeWindow(TfrmDorvak::ThemeLight);
    EXPECT_EQ(window->statusText(), "Open a file please");
    window->SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
    ASSERT_TRUE(installLanguage(QStringLiteral("German")));
    QApplication::processEvents(); // the language change reaches the window
    EXPECT_EQ(window->statusText(), "Bereit");
    ASSERT_TRUE(installLanguage(QStringLiteral("English")));
    QApplication::processEvents();
    EXPECT_EQ(window->statusText(), "Ready");
}

} // namespace
} // namespace dorvak::app
