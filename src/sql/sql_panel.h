#pragma once
// sql_panel.h: the SQL panel: a toolbar, up to ten SQL tabs and the messages log.
//
// The panel edits and keeps SQL text; it does not run it. Execute (F5) and
// Ctrl+Enter hand the text to whoever listens, which runs it and reports back
// through logLine(). The tabs survive a restart as Dorvak<n>.log files
// (UTF-16 LE with a byte-order mark) in a folder the caller names.
#include <QFont>
#include <QWidget>

class QAction;
class QMenu;
class QPlainTextEdit;
class QTabWidget;

namespace dorvak::sql {

class TSQLEditor;

/// The SQL panel "panSQL" of the main window.
class TSQLPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxSQLTabs = 10;
    static constexpr int HelpTopic = 100; // the SQL help page

    explicit TSQLPanel(QWidget* parent = nullptr);

    /// An action of the panel by object name: acExecuteSQL, acNewSQL, acOpenSQL,
    /// acSaveAsSQL, acInsertFilename, acSQLHelp, and the tab menu's miCloseTab,
    /// miCloseAllTabs, miCloseAllButThis; null for any other name.
    QAction* action(const QString& name) const;

    /// The editor of the active SQL tab; the messages log never is.
    QPlainTextEdit* activeEditor() const;
    QPlainTextEdit* messagesLog() const;
    QTabWidget* pageControl() const { return m_pages; }
    int sqlTabCount() const;

    /// Adds a SQL tab before the messages tab and makes it active; refused
    /// (returns false) when there are MaxSQLTabs already.
    bool NewSQLTab();

    /// Replaces the active editor's selection by `text`; the caret ends after it.
    void InsertAtCaret(const QString& text);

    /// Appends `line` to the active editor and puts the caret at the end.
    void appendLine(const QString& line);

    /// The selected text of the active editor, or all of it; lines end with "\n".
    QString executionText() const;

    /// The statement under the caret: the run of non-blank lines around the
    /// caret line, joined with "\n"; empty when the caret line is blank.
    QString statementUnderCaret() const;

    void clearLog();
    /// Each entry is an empty line followed by the text.
    void logLine(const QString& text);
    void showMessagesTab();

    /// Replaces the active editor's text by the file's. A byte-order mark picks
    /// UTF-8 or UTF-16; without one the text is UTF-8 when it is valid UTF-8 and
    /// the system ANSI code page otherwise. False when the file cannot be read.
    bool loadFile(const QString& fileName);
    /// Writes the active editor's text as UTF-8; false on an error.
    bool saveFile(const QString& fileName) const;

    /// Writes every SQL tab whose text is not blank to `folder` as Dorvak<n>.log,
    /// n its position from 1, after deleting the Dorvak*.log files of earlier
    /// sessions. An error ends the saving silently.
    void SaveSQLTabs(const QString& folder) const;
    /// Replaces the SQL tabs by one per Dorvak1..10.log in `folder` (caret at the
    /// end); a Dorvak.log of old versions is taken as Dorvak1.log. One empty tab
    /// when there is no file.
    void RestoreSQLTabs(const QString& folder);

    void updateColors(const QPalette& palette);

public Q_SLOTS:
    /// The SQL tab menu; each does nothing when its rule does not allow it.
    void closeTab();
    void closeAllTabs();
    void closeAllButThis();

Q_SIGNALS:
    void executeRequested(const QString& text);
    void executeStatementRequested(const QString& statement);
    /// Ctrl+F5: the window answers with InsertAtCaret and the table's name.
    void insertFilenameRequested();
    void helpRequested(int topic);
    void hideRequested();

private:
    QAction* makeAction(const char* name, const QString& text, const QString& hint, const QKeySequence& key);
    void buildActions();
    void buildToolbar();
    void buildPages();
    void onCurrentTabChanged(int index);
    void onTabBarMenu(const QPoint& pos);
    void updateActionStates();
    void removeSQLTab(TSQLEditor* editor);
    TSQLEditor* editorAt(int index) const;
    void openWithDialog();
    void saveWithDialog();

    QTabWidget* m_pages = nullptr;
    QPlainTextEdit* m_log = nullptr;
    TSQLEditor* m_activeEditor = nullptr; // FActiveSQLEdit
    QMenu* m_toolsMenu = nullptr;         // the Tools button and the editors' context menu
    QMenu* m_tabMenu = nullptr;
    QFont m_font;

    QAction* m_acExecuteSQL = nullptr;
    QAction* m_acNewSQL = nullptr;
    QAction* m_acOpenSQL = nullptr;
    QAction* m_acSaveAsSQL = nullptr;
    QAction* m_acInsertFilename = nullptr;
    QAction* m_acSQLHelp = nullptr;
    QAction* m_miCloseTab = nullptr;
    QAction* m_miCloseAllTabs = nullptr;
    QAction* m_miCloseAllButThis = nullptr;
};

} // namespace dorvak::sql
