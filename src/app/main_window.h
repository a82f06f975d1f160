#pragma once
// main_window.h: TfrmDorvak, the frame of the windowed program.
//
// It owns the command set (one QAction per row of its command table, named as
// the command), the menus, toolbar and pop-up menus made from the table, the
// strip of table tabs over the workspace of table windows, the status bar, the
// recent-file list, drag and drop, and the enabling rule (UpdateActs). The table
// commands act on the active table window. Settings are loaded when the window
// is made and saved when it closes.
#include "app/hand_off.h"
#include "app/main_window_commands.h"
#include "app/settings.h"

#include <QHash>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

#include <functional>
#include <memory>
#include <span>

class QAction;
class QFileDialog;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QSplitter;
class QMenu;
class QTabBar;
class QToolBar;

namespace dorvak::tablewin {
class TfrmBlobFieldValue;
class TfrmGoTo;
class TfrmGoToField;
class TfrmMemoFieldValue;
class TfrmTableForm;
} // namespace dorvak::tablewin
namespace dorvak::impexp {
class TfrmCSVDialog;
class WindowProgress;
} // namespace dorvak::impexp
namespace dorvak::security {
class TfrmPassword;
}
namespace dorvak::structure {
class TfrmStruct;
}
namespace dorvak::update {
class TfrmUpdate;
}
namespace dorvak::sql {
class Connection;
struct ExecutionHost;
class StatementRunner;
class TSQLPanel;
} // namespace dorvak::sql

namespace dorvak::app {

class TfrmAbout;
class TfrmCodePage;
class TfrmHelp;
class TfrmOptions;

class TfrmDorvak : public QMainWindow {
    Q_OBJECT
public:
    /// `settings` null: the user's own settings key.
    explicit TfrmDorvak(std::unique_ptr<Settings> settings = nullptr, QWidget* parent = nullptr);
    ~TfrmDorvak() override;

    Settings& settings() { return *m_settings; }
    /// The command of that name ("acOpen"); null for an unknown name.
    QAction* action(const QString& name) const { return m_actions.value(name); }
    /// The command table: one row per command, in menu order.
    static std::span<const Command> commands();

    // Opening (the window side of opening a table).
    /// Opens a table in a window of its own, or brings forward the window that
    /// shows it. Silent: problems raise std::runtime_error (repairs only with
    /// `yes`); else they are shown. False when no window shows the table afterwards.
    bool CreateTableForm(const QString& tableName, bool silentMode = false, bool yes = false);
    /// Closes and opens the active table window's table again.
    void ReOpenCurrTable(bool recalcDeleted);
    /// Closes the first table window showing `fileName` (case-insensitive).
    bool CloseTableForm(const QString& fileName);
    /// The receiving side of a hand-off: batch command or tables to open.
    HandOffResult receiveHandOff(int mode, const QString& text);
    /// Starts listening for hand-offs from later starts; false when another instance listens.
    bool listenForHandOffs();

    // Table windows.
    tablewin::TfrmTableForm* activeTableForm() const;
    QList<tablewin::TfrmTableForm*> tableForms() const;
    QTabBar* tabs() const { return m_tabs; }

    // Helpers other windows call.
    void SetStatus(const QString& text);
    QString statusText() const;
    void UpdateActs();
    void UpdateSB();
    bool ConfirmDeletion(const QString& question);
    void Flash();
    int MessageDlgWeb(const QString& message, QMessageBox::Icon type, const QString& helpAddress,
                      QMessageBox::StandardButtons buttons);
    /// A message box with a Help button that opens the help topic over it (the box stays open).
    int MessageDlgHelp(const QString& message, QMessageBox::Icon type, QMessageBox::StandardButtons buttons,
                       int helpTopic);
    static QString GetVersion();
    /// "4.5.0.123" gives "4.5.123": a third component 0 is left out.
    static QString versionFromFileVersion(const QString& fileVersion);
    /// Fetches a status text in the language in force, to translate it again.
    using StatusMessage = QString (*)();
    /// The values of the Theme setting.
    enum Theme { ThemeLight = 0, ThemeDark = 1, ThemeSystem = 2 };
    void SetTheme(int index);
    /// Whether the desktop asks for dark windows (what ThemeSystem follows).
    static bool desktopPrefersDark();
    void AddRecentFile(const QString& fileName, int position);
    QStringList recentFileNames() const;
    /// Replaces `target`'s companion of that extension by `source`'s, when `source` has one.
    static bool MoveCompanionFile(const QString& target, const QString& source, const QString& extension);
    /// Replaces the extension of the dialog's file by the first extension of the selected filter.
    static void CorrectFileName(QFileDialog& dialog);

    /// The progress window of imports and exports (suspends the commands while shown).
    impexp::WindowProgress* progress() const { return m_progress.get(); }
    /// Opens the help viewer at a topic (0: the contents).
    void showHelp(int topic);
    /// F1: the help of the window in front, found by its "helpTopic" (a number)
    /// or "helpPage" (a page name) property; the contents when it has neither.
    void showHelpFor(QWidget* window);

    /// The SQL panel (panSQL) and running its statements.
    sql::TSQLPanel* sqlPanel() const { return m_sqlPanel; }
    void setSqlPanelShown(bool shown);
    /// Runs statements of the panel (F5: the selection or all; Ctrl+Enter: the one under the caret).
    void executeSql(const QString& text);
    /// Stops the statement that runs (the engine checks between records).
    void stopSql();
    bool isSqlRunning() const { return m_sqlRunning; }

    const QString& FApplPath() const { return m_applPath; }
    const QString& FLastFileName() const { return m_lastFileName; }
    int FTableCounter() const { return m_tableCounter; }
    bool IsExporting = false;

    /// The update check of a start (main_window_update.cpp): runs in the
    /// background; the update window shows only when there is an update, and
    /// errors are ignored.
    void checkUpdatesAtStartUp();
    /// The update window, once a check has made it (kept for the program's life).
    update::TfrmUpdate* updateWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // main_window_commands.cpp: the command table and what is made from it.
    static const Command CommandTable[];
    void createActions();
    void createMenus();
    void createToolBar();
    void addKeysOutOfSight();
    void retranslate();
    QMenu* menu(const QString& name) const;
    QMenu* buildMenu(const MenuLayout& layout);
    static const MenuLayout* menuLayout(QLatin1String name);
    /// What is true now, for the commands' Need.
    Need currentState() const;
    /// Esc ends the program only when the options ask for it.
    void updateExitKey();

    // main_window.cpp: the frame, the table windows and their tabs, recent files.
    void createStatusBar();
    void loadRecentMenu();
    void saveRecentList();
    void recentClicked(const QString& fileName);
    void openCommand();
    void exitCommand();
    void closeFileCommand();
    void closeAllCommand();
    void closeAllButThis();
    void openTableFolder();
    void cascadeCommand();
    /// Qt::Vertical: one above the other (Tile Horizontal); Qt::Horizontal: side by side.
    void tileWindows(Qt::Orientation direction);
    void nextWindowCommand();
    void priorWindowCommand();
    void maximizeCommand();
    void adjustColumnsCommand();
    void selectDeselectFieldCommand();
    void tabChanged(int index);
    void subWindowActivated(QMdiSubWindow* window);
    /// Takes from a part of the window (a table window's frame, the SQL panel) the keys that commands have.
    void releaseCommandKeys(QWidget* part);
    void tableFormActivated(tablewin::TfrmTableForm* form);
    void tableFormClosing(tablewin::TfrmTableForm* form);
    void showTabMenu(const QPoint& position);
    void updateLockPanels(QKeyEvent* event);
    void showGridMenu(const QPoint& position);
    /// F1 over an open menu: the help topic of its highlighted command; false when it has none.
    bool showMenuHelp(QObject* watched);
    /// A dialog of this window was shown or hidden: the focus is noted, and
    /// given back with the window's activation once the last dialog is gone.
    void dialogShownOrHidden(QWidget* dialog, bool shown);
    void restoreFocusAfterDialog();
    /// Applies the system theme again when the desktop changed its preference.
    void followDesktopTheme();

    // main_window_theme.cpp: the look of the program and of the grids.
    void applyGridOptions(tablewin::TfrmTableForm* form);

    // main_window_records.cpp: the record and table commands.
    void packCommand();
    void reindexCommand();
    void deleteRecordCommand();
    void recallCommand();
    void recallAllCommand();
    void deleteAllCommand();
    void deleteFieldCommand();
    void nullizeFieldCommand();
    void setNullCommand();
    void trimSpacesCommand(int tag);
    void selectDeletedRecordsCommand();
    void appendInsertCommand();
    void cloneRecordCommand();
    void copyRecordCommand();
    void copyCommand();
    void cutCommand();
    void pasteCommand();
    void hideColumnCommand();
    void markColumnCommand();
    void filterCommand();

    // main_window_exchange.cpp: files in and out, code pages, encryption, dialogs.
    void exportCommand();
    void saveAsCommand();
    void appendFromCommand();
    void encryptOrDecrypt(bool encrypt);
    void convertToCodePage(const QString& caption);
    void convertUtf8Command(bool toUtf8);
    void setCodePageCommand();
    void goToCommand();

    // main_window_print.cpp: the print preview of the active table.
    void printPreviewCommand();
    void goToFieldCommand();
    void optionsCommand();
    void aboutCommand();
    void helpCommand();
    void editValue(tablewin::TfrmTableForm* form, int column);
    /// Applies a code page line to the active table's header (close, write, reopen).
    void applyCodePageLine(const QString& line);
    void applySettingsToWindows();
    void connectExchangeCommands();
    /// The Windows and MS-DOS code pages of the Convert to menu.
    void fillCodePageMenus();

    // main_window_update.cpp: the update check (acCheckUpdates).
    void checkUpdatesCommand();
    void startUpdateCheck(bool onDemand);

    // main_window_structure.cpp: the structure editor (acNew, acStructure).
    void structureCommand(bool newFile);

    // main_window_import.cpp: the import wizard and the database scheme.
    void importCommand();
    void dbSchemeCommand();

    // main_window_chart.cpp: the Chart Wizard.
    void chartWizardCommand();

    // main_window_dbms.cpp: database servers and SQL scripts.
    void generateSqlCommand();
    void exportToServerCommand();
    void importFromServerCommand();
    /// The connection dialog in export or import mode, then the transfer it asks for.
    void serverTransferCommand(bool import);
    void reopenAfterTransfer(tablewin::TfrmTableForm* form);

    // main_window_sql.cpp: the SQL panel.
    class SqlHost;
    void createSqlPanel();
    void toggleSqlPanel();
    /// F5: runs the panel's text, or reopens the active table when the panel is hidden.
    void executeSqlCommand();
    void insertFilenameCommand();
    /// Puts the panel above or below the tables, as the settings say.
    void placeSqlPanel();
    /// Runs one statement off the window's thread; the window stays responsive.
    qint64 executeInBackground(const QString& folder, int codePage, const QString& statement);
    /// Runs the statement `statement` makes on a connection of its own in the
    /// table's folder and code page; returns the engine's message, or why a file
    /// name could not be put into the statement, empty on success.
    QString executeStatement(const std::function<QString()>& statement, int codePage);

    std::unique_ptr<Settings> m_settings;
    QHash<QString, QAction*> m_actions;
    QMdiArea* m_mdiArea = nullptr;
    QTabBar* m_tabs = nullptr;     // pcTables
    QHash<QString, QMenu*> m_menus; // every menu of the layouts, by object name
    QMenu* m_recentMenu = nullptr;  // pmRecent
    QToolBar* m_toolBar = nullptr;
    QLabel* m_statusPanels[4] = {};
    QString m_applPath;
    QString m_lastFileName;
    int m_tableCounter = -1;
    int m_customColorSlot = 0;
    std::unique_ptr<HandOffServer> m_handOffServer;
    std::unique_ptr<impexp::WindowProgress> m_progress;
    QWidget* m_tableArea = nullptr;
    QSplitter* m_splitter = nullptr;
    sql::TSQLPanel* m_sqlPanel = nullptr;
    std::unique_ptr<sql::ExecutionHost> m_sqlHost; // a SqlHost
    std::unique_ptr<sql::StatementRunner> m_runner;
    std::shared_ptr<sql::Connection> m_runningConnection; // while a statement runs
    QPushButton* m_stopButton = nullptr;
    bool m_sqlRunning = false;
    QStringList m_cursorTables; // INTO CURSOR results in the data folder, deleted at exit
    // Dialogs made on first use and kept, so they remember their last state.
    QPointer<impexp::TfrmCSVDialog> m_csvDialog;
    QPointer<security::TfrmPassword> m_passwordDialog;
    QPointer<structure::TfrmStruct> m_structDialog;
    QPointer<TfrmHelp> m_help;
    QPointer<TfrmOptions> m_options;
    QPointer<TfrmAbout> m_about;
    QPointer<TfrmCodePage> m_codePageDialog;
    QPointer<update::TfrmUpdate> m_update;
    bool m_updateCheckOnDemand = false; // the running check was asked for: its answer is shown
    QPointer<tablewin::TfrmGoTo> m_goTo;
    QPointer<tablewin::TfrmGoToField> m_goToField;
    QPointer<tablewin::TfrmMemoFieldValue> m_memoEditor;
    QPointer<tablewin::TfrmBlobFieldValue> m_blobEditor;
    QPointer<tablewin::TfrmTableForm> m_activeForm;
    bool m_closing = false;
    int m_theme = -1; // the theme applied last (SetTheme)
    StatusMessage m_statusMessage = nullptr; // what the status text says, when it is a standing message
    QPointer<QWidget> m_focusBeforeDialog; // where the keys went when the first dialog opened
};

} // namespace dorvak::app
