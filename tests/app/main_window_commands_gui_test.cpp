// The command table of the main window and what it makes: the table itself
// (names, keys, texts in every language, help pages, layouts), the enabling of
// the commands with and without a table, the keys reaching their commands, and
// the SQL panel shown and hidden with View > SQL Panel.

#include "app/main_window.h"

#include "app/language.h"
#include "sql/sql_panel.h"
#include "tablewin/qv_db_grid.h"
#include "tablewin/table_window.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <set>

// Registers the help resources built into the test binary so that ":/help/..." paths resolve.
// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper sits at file scope, and each
// help test calls it before touching QFile.
static void initHelpPages()
{
    Q_INIT_RESOURCE(dorvak_help);
}

namespace dorvak::app {
namespace {

using namespace dorvak::test;

// Converts to std::string so gtest can compare and print the value readably in failure messages.
std::string str(const QString& text)
{
    return text.toStdString();
}

// Turns a filesystem path into the QString the window's API takes, by way of its narrow string.
QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// The keys the window and its parts handle themselves, beside the commands:
// Esc (exit when the options say so, or stop a statement), the statement under
// the caret in the SQL editor, the jump between the grid and the SQL editor,
// the grid's own cut, paste and end of editing, and the close key of a table
// window's frame.
const char* const KeysOfTheWindow[] = {"Esc",    "Ctrl+Return", "Ctrl+Enter", "Ctrl+Tab",
                                       "Ctrl+X", "Ctrl+V",      "Return",     "Ctrl+F4"};

// Checks the command table against itself. Each name appears once, each command has a caption, and
// each written shortcut reads back unchanged through QKeySequence's portable text. No shortcut is
// shared with another command, or with a key of KeysOfTheWindow, which are seeded first under the
// owner "the window".
TEST(CommandTable, NamesAndKeysAreUniqueAndReadable)
{
    std::set<std::string> names;
    // Maps each claimed key to its owner, so a second claim can report both the newcomer and the
    // first owner.
    std::map<QString, std::string> keys;
    for (const char* key : KeysOfTheWindow)
        keys.emplace(QString::fromLatin1(key), "the window");
    for (const Command& command : TfrmDorvak::commands()) {
        EXPECT_TRUE(names.insert(command.name).second) << command.name << " has two rows";
        EXPECT_FALSE(command.caption.isEmpty()) << command.name;
        // An empty shortcut means the command has no key; skipping it keeps key-less commands from
        // colliding with each other.
        const QString shortcut = QString::fromLatin1(command.shortcut);
        if (shortcut.isEmpty())
            continue;
        // A key the parser does not read back as written is a typing error.
        const QKeySequence sequence(shortcut, QKeySequence::PortableText);
        // For example, a row written "ctrl+s" would come back as "Ctrl+S" and fail here.
        EXPECT_EQ(str(sequence.toString(QKeySequence::PortableText)), str(shortcut)) << command.name;
        // emplace leaves an existing entry untouched and returns it, so other->second names the
        // first owner whenever added is false.
        const auto [other, added] = keys.emplace(shortcut, command.name);
        EXPECT_TRUE(added) << command.name << " and " << other->second << " both claim " << str(shortcut);
    }
}

// Collects every command caption and hint and every menu title and hint. It then loads each
// language's translation file and requires a non-empty translation for each text, under the
// "TfrmDorvak" context, keyed by the text's source and id.
TEST(CommandTable, EveryTextIsTranslatedInEveryLanguage)
{
    std::vector<CommandText> texts;
    // Both texts go in even when empty; the inner loop filters those out.
    for (const Command& command : TfrmDorvak::commands())
        texts.insert(texts.end(), {command.caption, command.hint});
    for (const MenuLayout& layout : menuLayouts())
        texts.insert(texts.end(), {layout.title, layout.hint});
    for (const Language& language : languages()) {
        QTranslator translator;
        // ASSERT leaves the whole test at the first language whose file does not load, since every
        // lookup after it would only report missing texts.
        ASSERT_TRUE(translator.load(translationFile(QLatin1String(language.name)))) << language.name;
        for (const CommandText& text : texts) {
            if (text.isEmpty() || !text.id)
                continue; // no text, or one shown as it is ("MS-DOS")
            // QTranslator::translate returns an empty string when no entry matches, and that empty
            // result is what marks a gap here.
            EXPECT_FALSE(translator.translate("TfrmDorvak", text.source, text.id).isEmpty())
                << language.name << " lacks " << text.id << " \"" << text.source << '"';
        }
    }
}

// Each command with a non-zero helpTopic must have a page named topic_<n>.html among the help
// resources; a zero topic means the command has no page.
TEST(CommandTable, EveryHelpTopicHasItsPage)
{
    initHelpPages();
    for (const Command& command : TfrmDorvak::commands()) {
        if (command.helpTopic == 0)
            continue;
        // For example, a helpTopic of 30 requires ":/help/topic_30.html" to exist.
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/topic_%1.html").arg(command.helpTopic)))
            << command.name << ": topic " << command.helpTopic;
    }
}

// Cross-checks the layouts against the command table. Menu names are unique, and each menu item is
// "-", a command or another menu. The menu bar lists only menus, and each tool-bar item is "-", a
// command or a menu's button name.
TEST(CommandTable, LayoutsNameOnlyKnownCommandsAndMenus)
{
    std::set<std::string> commands;
    for (const Command& command : TfrmDorvak::commands())
        commands.insert(command.name);
    std::set<std::string> menus;
    std::set<std::string> buttons;
    for (const MenuLayout& layout : menuLayouts()) {
        EXPECT_TRUE(menus.insert(layout.name).second) << layout.name << " is laid out twice";
        // Only a non-empty button string becomes a valid tool-bar item; a layout whose button is
        // empty adds nothing.
        if (*layout.button)
            buttons.insert(layout.button);
    }
    // A name is known if it is "-", a command name, or in the second set, which is menus for menu
    // items and buttons for the tool bar.
    auto known = [&](const std::string& name, const std::set<std::string>& others) {
        return name == "-" || commands.contains(name) || others.contains(name);
    };
    // Menus are all collected before this pass, so a menu may name a submenu that is laid out
    // after it.
    for (const MenuLayout& layout : menuLayouts())
        for (const char* item : layout.items)
            EXPECT_TRUE(known(item, menus)) << layout.name << " names " << item;
    for (const char* name : menuBarLayout())
        EXPECT_TRUE(menus.contains(name)) << "the menu bar names " << name;
    for (const char* item : toolBarLayout())
        EXPECT_TRUE(known(item, buttons)) << "the tool bar names " << item;
}

// Reads the help index from the resources. Each relative link to an .html page must resolve under
// ":/help/". Each key in the "Keyboard shortcuts" table must be owned by some command, apart from
// the two keys added by hand below.
TEST(HelpIndex, LinksOnlyToPagesThatExistAndKeysOfCommands)
{
    initHelpPages();
    QFile index(QStringLiteral(":/help/index.html"));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(index.readAll());
    // A target holding '#' or ':' cannot match, because the pattern needs the closing quote right
    // after ".html". Anchored and absolute links are therefore not checked, only plain relative
    // page names.
    static const QRegularExpression link(QStringLiteral(R"re(href="([^"#:]+\.html)")re"));
    int links = 0;
    // links is counted in the loop's increment, so after the loop it equals the number of links
    // checked.
    for (auto it = link.globalMatch(page); it.hasNext(); ++links) {
        const QString target = it.next().captured(1);
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + target)) << "index.html links to " << str(target);
    }
    // Guards against a pattern that finds nothing, since with zero links the loop above would pass
    // without checking anything.
    EXPECT_GT(links, 10);

    // The table of shortcuts lists keys that some command has.
    std::set<QString> keys;
    // Commands without a key add an empty string, which no <kbd> match can equal, because the
    // pattern needs at least one character.
    for (const Command& command : TfrmDorvak::commands())
        keys.insert(QString::fromLatin1(command.shortcut));
    keys.insert(QStringLiteral("Alt+Enter")); // how the page writes Alt+Return
    keys.insert(QStringLiteral("Esc"));
    // The shortcut table is the text from this heading up to the next </table>. A missing heading
    // stops the test, rather than scanning from -1.
    const qsizetype start = page.indexOf(QStringLiteral("<h2>Keyboard shortcuts</h2>"));
    ASSERT_GE(start, 0);
    // If no </table> follows, indexOf gives -1 and the length comes out negative, which
    // QString::mid treats as the rest of the page.
    const QString table = page.mid(start, page.indexOf(QStringLiteral("</table>"), start) - start);
    static const QRegularExpression key(QStringLiteral("<kbd>([^<]+)</kbd>"));
    for (auto it = key.globalMatch(table); it.hasNext();) {
        const QString shown = it.next().captured(1);
        EXPECT_TRUE(keys.contains(shown)) << "index.html lists " << str(shown) << ", which no command has";
    }
}

// Fixture giving each test a temporary folder for the settings file and the tables, so windows
// read and write nothing outside it.
class CommandWindowTest : public ::testing::Test {
protected:
    // Builds a window over Dorvak.conf in the temporary folder, shows it and waits until it is
    // active, because the key clicks below need an active window. A timeout is recorded as a
    // failure, but the window is still returned.
    std::unique_ptr<TfrmDorvak> makeWindow()
    {
        auto window = std::make_unique<TfrmDorvak>(std::make_unique<Settings>(q(dir / "Dorvak.conf")));
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    // Writes people.dbf with NAME C(10) and QTY N(5) holding Tom 1 and Ann 2, with nothing deleted
    // and the given code page. The default 1252 gives a table with a Windows code page.
    std::filesystem::path people(int codePage = 1252)
    {
        return makeTable(dir / "people.dbf", {field("NAME", 'C', 10), field("QTY", 'N', 5)},
                         {{text("Tom"), integer(1)}, {text("Ann"), integer(2)}}, {}, codePage);
    }

    TempDir dir;
};

// Compares each action's enabled state with its row's needs in three states: no table, a writable
// Windows table, and a table opened for reading only.
TEST_F(CommandWindowTest, EveryCommandIsEnabledExactlyInTheStateItsRowNames)
{
    auto window = makeWindow();
    // The panel starts shown; this matters at the end, where hiding it changes two commands.
    ASSERT_FALSE(window->sqlPanel()->isHidden());
    // A regression: the clipboard commands were enabled with no table to act on.
    for (const char* name : {"acCut", "acCopy", "acPaste"})
        EXPECT_FALSE(window->action(name)->isEnabled()) << name;
    // With no table, exactly the commands whose needs do not include Need::Table are enabled.
    for (const Command& command : TfrmDorvak::commands()) {
        const bool needsTable = isMet(Need::Table, command.needs);
        EXPECT_EQ(window->action(command.name)->isEnabled(), !needsTable) << command.name << " without a table";
    }

    // With a writable 1252 table, only the rows needing an MS-DOS table, alone or together with a
    // writable one, stay disabled.
    ASSERT_TRUE(window->CreateTableForm(q(people(1252))));
    for (const Command& command : TfrmDorvak::commands())
        EXPECT_EQ(window->action(command.name)->isEnabled(),
                  command.needs != Need::DosTable && command.needs != (Need::DosTable | Need::WritableTable))
            << command.name << " with a Windows table";
    // The Windows/MS-DOS submenus follow the same rule.
    EXPECT_FALSE(window->findChild<QMenu*>("miWindows")->isEnabled());
    EXPECT_TRUE(window->findChild<QMenu*>("miMSDOS")->isEnabled());

    // A table opened for reading only (here one without fields) offers nothing that changes it.
    std::string noFields(33, '\0');
    noFields[0] = 0x03;
    noFields[8] = 33;
    noFields[10] = 1;
    noFields[32] = 0x0D;
    // These exact bytes are compared again after the checks, so opening the table must leave the
    // file unchanged.
    writeFile(dir / "nofields.dbf", noFields + '\x1A');
    // The expectations below describe this newly opened table, which becomes the active window.
    ASSERT_TRUE(window->CreateTableForm(q(dir / "nofields.dbf")));
    for (const char* name : {"acPack", "acDelete", "acRecall", "acSetCP", "acStructure", "acSort", "acUndo", "acPaste"})
        EXPECT_FALSE(window->action(name)->isEnabled()) << name << " on a table opened for reading";
    for (const char* name : {"acExport", "acSaveAs", "acCopy", "acFilter", "acStat", "acCloseFile"})
        EXPECT_TRUE(window->action(name)->isEnabled()) << name << " on a table opened for reading";
    EXPECT_FALSE(window->findChild<QMenu*>("miMSDOS")->isEnabled());
    EXPECT_EQ(readFile(dir / "nofields.dbf"), noFields + '\x1A');

    // Hiding the panel changes two commands without any change in the tables: inserting a file
    // name needs the panel, while executing SQL stays enabled.
    window->setSqlPanelShown(false);
    EXPECT_FALSE(window->action("acInsertFilename")->isEnabled()) << "it writes into the panel";
    EXPECT_TRUE(window->action("acExecuteSQL")->isEnabled()) << "F5 reopens the table then";
}

// Both server commands must sit in the File menu. No separate import or export tool button may
// exist, while the tile button does. Each menu-bar menu must have items and no misplaced
// separators.
TEST_F(CommandWindowTest, MenusHoldTheServerCommandsAndNoEmptyPlaces)
{
    auto window = makeWindow();
    const QList<QAction*> fileItems = window->findChild<QMenu*>("miFile")->actions();
    for (const char* name : {"acImportFromServer", "acExportToServer"}) {
        ASSERT_NE(window->action(name), nullptr) << name;
        EXPECT_TRUE(fileItems.contains(window->action(name))) << name;
    }
    EXPECT_TRUE(window->action("acImportFromServer")->isEnabled()) << "it may create the table it imports into";
    EXPECT_EQ(window->findChild<QToolButton*>("btImportMenu"), nullptr);
    EXPECT_EQ(window->findChild<QToolButton*>("btExportMenu"), nullptr);
    EXPECT_NE(window->findChild<QToolButton*>("btTileMenu"), nullptr);
    // Every menu of the menu bar has items; no separator leads, ends or doubles.
    for (QAction* top : window->menuBar()->actions()) {
        const QList<QAction*> items = top->menu()->actions();
        ASSERT_FALSE(items.isEmpty()) << str(top->menu()->objectName());
        EXPECT_FALSE(items.first()->isSeparator() || items.last()->isSeparator()) << str(top->menu()->objectName());
        // Starting at 1 compares each item with the one before it; a menu of one item skips the
        // loop.
        for (qsizetype i = 1; i < items.size(); ++i)
            EXPECT_FALSE(items[i]->isSeparator() && items[i - 1]->isSeparator()) << str(top->menu()->objectName());
    }
}

// The attribute that hides shortcuts in context menus is set only while the window is built, then
// cleared so later tests are unaffected. Each action must therefore have set its own visibility
// flag during construction.
TEST_F(CommandWindowTest, MenusShowTheKeysEvenWherePopUpsUsuallyHideThem)
{
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, true);
    auto window = makeWindow();
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, false);
    for (const Command& command : TfrmDorvak::commands())
        EXPECT_TRUE(window->action(command.name)->isShortcutVisibleInContextMenu()) << command.name;
    // NativeText is the form a menu displays; it is checked here for the copy command.
    const QString copy = window->action("acCopy")->shortcut().toString(QKeySequence::NativeText);
    EXPECT_EQ(str(copy), "Ctrl+C");
}

// Sends Ctrl+W to the focused grid and counts the triggers of acAdjustColW. Exactly one shows the
// key reached the command and not the frame, while Ctrl+F4 still closes the table window.
TEST_F(CommandWindowTest, CtrlWFitsTheColumnsFromTheGrid)
{
    // A regression: Ctrl+W was claimed twice ("Ambiguous shortcut overload"),
    // so Auto Fit did nothing from the keyboard.
    auto window = makeWindow();
    ASSERT_TRUE(window->CreateTableForm(q(people())));
    tablewin::TQvDBGrid* grid = window->activeTableForm()->grid();
    grid->setFocus();
    // QSignalSpy records each triggered emission, so its count is the number of times the key
    // reached the command.
    QSignalSpy fitted(window->action("acAdjustColW"), &QAction::triggered);
    QTest::keyClick(grid, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(fitted.count(), 1);
    EXPECT_EQ(window->tableForms().size(), 1) << "the table window stays open";
    // The frame keeps its other close key.
    QTest::keyClick(grid, Qt::Key_F4, Qt::ControlModifier);
    // The table window's removal completes only once pending events run, so they are flushed
    // before the list is read.
    QApplication::processEvents();
    EXPECT_TRUE(window->tableForms().isEmpty());
}

// Hides the panel with its own button and brings it back with Ctrl+Q; the action's check mark and
// the editor text must follow. It then hides the panel from the action and reopens the window over
// the same settings, where the hidden state and the SQL text persist.
TEST_F(CommandWindowTest, TheSqlPanelClosedWithItsButtonComesBackWithCtrlQ)
{
    {
        auto window = makeWindow();
        QAction* toggle = window->action("acSQLPanel");
        ASSERT_TRUE(toggle->isEnabled());
        EXPECT_TRUE(toggle->isChecked());
        window->sqlPanel()->activeEditor()->setPlainText("select * from people");

        // The panel's own button is a path apart from the action; the check that follows shows the
        // action is kept in step.
        window->sqlPanel()->findChild<QToolButton*>("btHideSQL")->click();
        EXPECT_TRUE(window->sqlPanel()->isHidden());
        EXPECT_FALSE(toggle->isChecked()) << "the check mark follows the panel";

        QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(window->sqlPanel()->isHidden());
        EXPECT_TRUE(toggle->isChecked());
        // Hiding keeps the editor, so its text comes back unchanged.
        EXPECT_EQ(str(window->sqlPanel()->activeEditor()->toPlainText()), "select * from people");

        // Hidden from the menu this time, and the window closes so.
        toggle->trigger();
        EXPECT_TRUE(window->sqlPanel()->isHidden());
        // Closing lets the window store its state, and the second window below reads it.
        window->close();
    }
    // A new start keeps it hidden, and it can still be brought back.
    auto window = makeWindow();
    EXPECT_TRUE(window->sqlPanel()->isHidden());
    EXPECT_FALSE(window->action("acSQLPanel")->isChecked());
    EXPECT_TRUE(window->action("acSQLPanel")->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->sqlPanel()->isHidden());
    EXPECT_TRUE(window->action("acSQLPanel")->isChecked());
    // Trimmed so that only the statement is compared after the restart.
    EXPECT_EQ(str(window->sqlPanel()->activeEditor()->toPlainText().trimmed()), "select * from people");
}

// Opens the Edit menu, highlights acGoTo and presses F1 in the menu. The help dialog must open on
// topic_30.html, and the menu must close.
TEST_F(CommandWindowTest, F1OnAMenuItemShowsTheHelpOfItsCommand)
{
    auto window = makeWindow();
    ASSERT_TRUE(window->CreateTableForm(q(people())));
    QMenu* edit = window->findChild<QMenu*>("miEdit");
    // popup returns at once, unlike exec, so the test keeps control; it then waits for the menu to
    // be exposed before sending keys.
    edit->popup(window->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
    // Setting the active action stands in for hovering the item, and it decides whose help F1
    // shows.
    edit->setActiveAction(window->action("acGoTo"));
    QTest::keyClick(edit, Qt::Key_F1);
    auto* help = window->findChild<QDialog*>("TfrmHelp");
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(str(help->findChild<QTextBrowser*>("Browser")->source().fileName()), "topic_30.html");
    EXPECT_FALSE(edit->isVisible());
    help->close();
}

} // namespace
} // namespace dorvak::app
