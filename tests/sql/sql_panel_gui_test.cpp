// The SQL panel: the ten-tab limit, the tab menu's rules, tabs kept across a
// restart in Dorvak<n>.log files, the editor's keys, the texts handed out for
// execution and the log's entry layout.
#include "sql/sql_panel.h"

#include "support/temp_dir.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace dorvak::sql {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Converts a std::filesystem path to the QString form that SaveSQLTabs and RestoreSQLTabs take.
QString qpath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

/// UTF-16 LE bytes with a byte-order mark, as the tab files are written.
std::string utf16File(const QString& text)
{
    // The bytes are built by hand so that the tests compare exact file contents and can plant
    // files the panel never wrote.
    std::string bytes = "\xFF\xFE";
    // Each UTF-16 code unit is written low byte first; for example, '€' (U+20AC) gives 0xAC and
    // then 0x20.
    for (const QChar ch : text) {
        bytes += static_cast<char>(ch.unicode() & 0xFF);
        bytes += static_cast<char>(ch.unicode() >> 8);
    }
    return bytes;
}

// Replaces the active editor's text and places the caret at caretPosition, or at the end of the
// text when it is negative; for example, "pack t" with the default puts the caret at 6.
void setText(TSQLPanel& panel, const QString& text, int caretPosition = -1)
{
    QPlainTextEdit* editor = panel.activeEditor();
    editor->setPlainText(text);
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(caretPosition < 0 ? static_cast<int>(text.size()) : caretPosition);
    editor->setTextCursor(cursor);
}

QString caption(const TSQLPanel& panel, int index)
{
    return panel.pageControl()->tabText(index);
}

TEST(SqlPanel, StartsWithOneTabAndTheMessagesTabLast)
{
    // Tab captions carry '&' as Qt's mnemonic marker, so "SQL&1" shows as SQL1 with Alt+1 as its
    // shortcut.
    TSQLPanel panel;
    EXPECT_EQ(panel.objectName(), QStringLiteral("panSQL"));
    ASSERT_EQ(panel.sqlTabCount(), 1);
    EXPECT_EQ(caption(panel, 0), QStringLiteral("SQL&1"));
    EXPECT_EQ(caption(panel, 1), QStringLiteral("&Messages"));
    EXPECT_NE(panel.activeEditor(), nullptr);
    EXPECT_NE(panel.activeEditor(), panel.messagesLog());
    EXPECT_TRUE(panel.messagesLog()->isReadOnly());
    // Nothing to execute in an empty editor.
    EXPECT_FALSE(panel.action(QStringLiteral("acExecuteSQL"))->isEnabled());
    setText(panel, QStringLiteral("pack t"));
    EXPECT_TRUE(panel.action(QStringLiteral("acExecuteSQL"))->isEnabled());
}

TEST(SqlPanel, TheEleventhTabIsRefused)
{
    TSQLPanel panel;
    QAction* newSql = panel.action(QStringLiteral("acNewSQL"));
    // The panel starts with one tab, so the loop triggers MaxSQLTabs - 1 times and reaches the
    // limit exactly.
    for (int count = 2; count <= TSQLPanel::MaxSQLTabs; ++count) {
        ASSERT_TRUE(newSql->isEnabled()) << count;
        newSql->trigger();
    }
    EXPECT_EQ(panel.sqlTabCount(), 10);
    EXPECT_EQ(caption(panel, 9), QStringLiteral("SQL&10"));
    // Each new tab becomes the current one, so the tenth is selected.
    EXPECT_EQ(panel.pageControl()->currentIndex(), 9);
    EXPECT_FALSE(newSql->isEnabled());
    // A direct call at the limit is refused as well, not only the disabled action.
    EXPECT_FALSE(panel.NewSQLTab());
    EXPECT_EQ(panel.sqlTabCount(), 10);

    // Closing any tab frees a slot, and the action is enabled again at once.
    panel.closeTab();
    EXPECT_TRUE(newSql->isEnabled());
}

TEST(SqlPanel, TabMenuRules)
{
    TSQLPanel panel;
    QTabWidget* pages = panel.pageControl();
    // One SQL tab and the messages tab: Close Tab does nothing.
    panel.closeTab();
    EXPECT_EQ(panel.sqlTabCount(), 1);

    panel.NewSQLTab();
    panel.NewSQLTab();
    // Widget 1 is the second SQL tab; the messages tab is always last, at index 3 here.
    QPlainTextEdit* second = qobject_cast<QPlainTextEdit*>(pages->widget(1));
    // Not while the messages tab is active; the active editor stays a SQL tab.
    panel.showMessagesTab();
    // With the log shown, activeEditor still reports the last SQL editor, so actions never run on
    // the read-only log.
    EXPECT_NE(panel.activeEditor(), panel.messagesLog());
    EXPECT_FALSE(panel.action(QStringLiteral("miCloseTab"))->isEnabled());
    panel.closeTab();
    EXPECT_EQ(panel.sqlTabCount(), 3);

    pages->setCurrentIndex(1);
    EXPECT_EQ(panel.activeEditor(), second);
    EXPECT_TRUE(panel.action(QStringLiteral("miCloseTab"))->isEnabled());
    panel.closeTab();
    ASSERT_EQ(panel.sqlTabCount(), 2);
    // Captions are not renumbered on close, so after closing SQL2 the tabs read SQL1 and SQL3.
    EXPECT_EQ(caption(panel, 0), QStringLiteral("SQL&1"));
    EXPECT_EQ(caption(panel, 1), QStringLiteral("SQL&3"));
    // After the close, the active editor must match whatever page became current.
    EXPECT_EQ(panel.activeEditor(), pages->widget(pages->currentIndex()));

    // The last SQL tab closed hands over to its left neighbour, not to the log.
    pages->setCurrentIndex(1);
    // After removal, index 1 would fall on the messages tab; the panel selects index 0 instead.
    panel.closeTab();
    EXPECT_EQ(panel.sqlTabCount(), 1);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(panel.activeEditor(), pages->widget(0));

    // Close All But This keeps the active tab only and selects it.
    panel.NewSQLTab();
    panel.NewSQLTab();
    pages->setCurrentIndex(1);
    setText(panel, QStringLiteral("kept"));
    QPlainTextEdit* kept = panel.activeEditor();
    // The messages tab is shown first to check that Close All But This keeps the last SQL editor,
    // not the log page.
    panel.showMessagesTab();
    panel.closeAllButThis();
    ASSERT_EQ(panel.sqlTabCount(), 1);
    EXPECT_EQ(pages->widget(0), kept);
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(panel.activeEditor(), kept);

    // Close All Tabs leaves one new, empty tab.
    panel.NewSQLTab();
    panel.closeAllTabs();
    ASSERT_EQ(panel.sqlTabCount(), 1);
    // Numbering restarts after Close All, so the fresh tab is SQL1 again.
    EXPECT_EQ(caption(panel, 0), QStringLiteral("SQL&1"));
    EXPECT_TRUE(panel.activeEditor()->toPlainText().isEmpty());
    EXPECT_EQ(panel.activeEditor(), pages->widget(0));
}

TEST(SqlPanel, TabsSurviveSaveAndRestore)
{
    TempDir dir;
    const QString folder = qpath(dir.path());
    // A stale numbered tab file and an unrelated log are planted to check that saving removes only
    // files that follow the Dorvak<n>.log pattern.
    test::writeFile(dir / "Dorvak7.log", utf16File(QStringLiteral("stale")));
    test::writeFile(dir / "server.log", "not ours");
    {
        TSQLPanel panel;
        setText(panel, QStringLiteral("select *\n  from a"));
        panel.NewSQLTab();
        // A text made only of blanks and line breaks counts as blank, so the second tab writes no
        // file.
        setText(panel, QStringLiteral("  \n "));
        panel.NewSQLTab();
        // Non-ASCII characters check that the UTF-16 file round-trips them.
        setText(panel, QStringLiteral("update b set c = 'Größe €'"));
        panel.SaveSQLTabs(folder);
    }
    EXPECT_TRUE(fs::exists(dir / "Dorvak1.log"));
    EXPECT_FALSE(fs::exists(dir / "Dorvak2.log")) << "a blank tab leaves no file";
    EXPECT_TRUE(fs::exists(dir / "Dorvak3.log")) << "files are named by position";
    EXPECT_FALSE(fs::exists(dir / "Dorvak7.log"));
    EXPECT_EQ(test::readFile(dir / "server.log"), "not ours");
    // Line breaks are stored as CRLF on disk, and the editor gets "\n" back on restore.
    EXPECT_EQ(test::readFile(dir / "Dorvak1.log"), utf16File(QStringLiteral("select *\r\n  from a")));

    TSQLPanel restored;
    // The restore replaces the panel's existing tab instead of adding to it.
    setText(restored, QStringLiteral("replaced by the restore"));
    restored.RestoreSQLTabs(folder);
    ASSERT_EQ(restored.sqlTabCount(), 2);
    EXPECT_EQ(caption(restored, 0), QStringLiteral("SQL&1"));
    // Restored tabs are numbered afresh: Dorvak1 and Dorvak3 become SQL1 and SQL2.
    EXPECT_EQ(caption(restored, 1), QStringLiteral("SQL&2"));
    auto* first = qobject_cast<QPlainTextEdit*>(restored.pageControl()->widget(0));
    EXPECT_EQ(first->toPlainText(), QStringLiteral("select *\n  from a"));
    // characterCount counts the document's closing paragraph separator, so minus one is the
    // position just after the last character.
    EXPECT_EQ(first->textCursor().position(), first->document()->characterCount() - 1);
    // The last restored tab ends up active.
    EXPECT_EQ(restored.activeEditor()->toPlainText(), QStringLiteral("update b set c = 'Größe €'"));
}

TEST(SqlPanel, RestoreTakesAnOldDorvakLogAsTheFirstTab)
{
    TempDir dir;
    const QString folder = qpath(dir.path());
    // A file named without a number is taken as tab 1 and moved to Dorvak1.log.
    test::writeFile(dir / "Dorvak.log", utf16File(QStringLiteral("pack t")));
    TSQLPanel panel;
    panel.RestoreSQLTabs(folder);
    ASSERT_EQ(panel.sqlTabCount(), 1);
    EXPECT_EQ(panel.activeEditor()->toPlainText(), QStringLiteral("pack t"));
    EXPECT_TRUE(fs::exists(dir / "Dorvak1.log"));
    EXPECT_FALSE(fs::exists(dir / "Dorvak.log"));

    // An existing Dorvak1.log wins; the old file is left alone.
    test::writeFile(dir / "Dorvak.log", utf16File(QStringLiteral("old")));
    panel.RestoreSQLTabs(folder);
    ASSERT_EQ(panel.sqlTabCount(), 1);
    EXPECT_EQ(panel.activeEditor()->toPlainText(), QStringLiteral("pack t"));
    EXPECT_TRUE(fs::exists(dir / "Dorvak.log"));

    TempDir empty;
    // A folder with no tab files leaves one empty tab.
    panel.RestoreSQLTabs(qpath(empty.path()));
    ASSERT_EQ(panel.sqlTabCount(), 1);
    EXPECT_TRUE(panel.activeEditor()->toPlainText().isEmpty());
}

TEST(SqlPanel, EditorKeys)
{
    TSQLPanel panel;
    QPlainTextEdit* editor = panel.activeEditor();

    // Down on a last line with text appends an empty line and moves into it.
    setText(panel, QStringLiteral("select 1"), 3);
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("select 1\n"));
    EXPECT_EQ(editor->textCursor().blockNumber(), 1);
    // ... but not on a blank last line.
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("select 1\n"));

    // Enter keeps the indent, Tab inserts blanks to the next stop of four.
    setText(panel, QStringLiteral("  where a = 1"));
    QTest::keyClick(editor, Qt::Key_Return);
    // After Enter the caret sits at column 2 of the copied indent; Tab adds two blanks to reach
    // column 4.
    QTest::keyClick(editor, Qt::Key_Tab);
    QTest::keyClicks(editor, QStringLiteral("and"));
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("  where a = 1\n    and"));

    // Backspace inside an indent of blanks goes back one Tab stop.
    setText(panel, QStringLiteral("      x"), 6);
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("    x"));
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("x"));

    setText(panel, QStringLiteral("  where a = 1\n    and"));
    // Home goes to the first non-blank, then to column 0, then back.
    QTest::keyClick(editor, Qt::Key_Home);
    // The caret starts at the end of "    and", so the first Home lands on column 4, the first
    // non-blank.
    EXPECT_EQ(editor->textCursor().positionInBlock(), 4);
    QTest::keyClick(editor, Qt::Key_Home);
    EXPECT_EQ(editor->textCursor().positionInBlock(), 0);
    QTest::keyClick(editor, Qt::Key_Home);
    EXPECT_EQ(editor->textCursor().positionInBlock(), 4);
}

TEST(SqlPanel, InsertAtCaretReplacesTheSelection)
{
    TSQLPanel panel;
    setText(panel, QStringLiteral("select * from XX where"));
    QTextCursor cursor = panel.activeEditor()->textCursor();
    // Positions 14 to 16 select "XX", because "select * from " is 14 characters long.
    cursor.setPosition(14);
    cursor.setPosition(16, QTextCursor::KeepAnchor);
    panel.activeEditor()->setTextCursor(cursor);
    panel.InsertAtCaret(QStringLiteral("\"/data/t.dbf\""));
    EXPECT_EQ(panel.activeEditor()->toPlainText(), QStringLiteral("select * from \"/data/t.dbf\" where"));
    // The insert is 13 characters, so the caret ends at 14 + 13 = 27 with no selection left.
    EXPECT_EQ(panel.activeEditor()->textCursor().position(), 27);
    EXPECT_FALSE(panel.activeEditor()->textCursor().hasSelection());
}

TEST(SqlPanel, ExecutionTexts)
{
    TSQLPanel panel;
    const QString text = QStringLiteral("select * from a\nwhere x = 1\n\n  \nupdate b\nset c = 2\n");
    // Without a selection, executionText is the whole editor text, including the trailing line
    // break.
    setText(panel, text, 0);
    EXPECT_EQ(panel.executionText(), text);
    // A statement is the run of lines around the caret, bounded by blank lines; a line of blanks
    // counts as a boundary, and the edge line breaks are dropped.
    EXPECT_EQ(panel.statementUnderCaret(), QStringLiteral("select * from a\nwhere x = 1"));

    setText(panel, text, static_cast<int>(text.indexOf(u'c', text.indexOf(QStringLiteral("set")))));
    EXPECT_EQ(panel.statementUnderCaret(), QStringLiteral("update b\nset c = 2"));
    // Caret one past the start of the "  \n" line, inside that blank line.
    setText(panel, text, static_cast<int>(text.indexOf(QStringLiteral("  \n")) + 1));
    EXPECT_TRUE(panel.statementUnderCaret().isEmpty()) << "the caret on a blank line";

    // A selection over a line break is handed out with "\n".
    QTextCursor cursor = panel.activeEditor()->textCursor();
    // Position 9 is the 'f' of "from" and 21 is the end of "where". QTextCursor::selectedText
    // gives U+2029 for a line break, so the expected text shows that the panel converts it.
    cursor.setPosition(9);
    cursor.setPosition(21, QTextCursor::KeepAnchor);
    panel.activeEditor()->setTextCursor(cursor);
    EXPECT_EQ(panel.executionText(), QStringLiteral("from a\nwhere"));
}

TEST(SqlPanel, KeysRequestExecution)
{
    TSQLPanel panel;
    // Key events reach the editor's shortcuts only in an active window with focus, so the test
    // waits for activation.
    panel.show();
    panel.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panel));
    QPlainTextEdit* editor = panel.activeEditor();
    editor->setFocus();
    setText(panel, QStringLiteral("select 1\n\nselect 2"));

    QSignalSpy execute(&panel, &TSQLPanel::executeRequested);
    QSignalSpy statement(&panel, &TSQLPanel::executeStatementRequested);
    QTest::keyClick(editor, Qt::Key_F5);
    ASSERT_EQ(execute.count(), 1);
    // F5 hands out executionText, here the whole text, because there is no selection.
    EXPECT_EQ(execute.at(0).at(0).toString(), QStringLiteral("select 1\n\nselect 2"));

    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(statement.count(), 1);
    // Ctrl+Enter sends the statement under the caret; setText left the caret at the end, inside
    // "select 2".
    EXPECT_EQ(statement.at(0).at(0).toString(), QStringLiteral("select 2"));
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("select 1\n\nselect 2")) << "Ctrl+Enter inserts no line";

    QSignalSpy help(&panel, &TSQLPanel::helpRequested);
    QTest::keyClick(editor, Qt::Key_F1);
    ASSERT_EQ(help.count(), 1);
    EXPECT_EQ(help.at(0).at(0).toInt(), 100);
}

TEST(SqlPanel, EveryLogEntryFollowsAnEmptyLine)
{
    TSQLPanel panel;
    panel.logLine(QStringLiteral("Selected 3 record(s) in 0 second(s)"));
    panel.logLine(QStringLiteral("-> File not found"));
    EXPECT_EQ(panel.messagesLog()->toPlainText().toStdString(),
              "\nSelected 3 record(s) in 0 second(s)\n\n-> File not found");
    panel.clearLog();
    panel.logLine(QStringLiteral("Unknown command"));
    // clearLog empties the log entirely, so the next entry again starts with a single line break.
    EXPECT_EQ(panel.messagesLog()->toPlainText(), QStringLiteral("\nUnknown command"));
}

} // namespace
} // namespace dorvak::sql
