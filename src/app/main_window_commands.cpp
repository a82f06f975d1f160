// main_window_commands.cpp: the command table of the main window, the layouts
// of its menus and tool bar, and what is made from them: the actions, the
// menus, the tool bar, the enabling rule (UpdateActs) and the texts.
//
// Adding a command is adding its row to CommandTable (and its handler, usually
// a member of TfrmDorvak) and its object name to the menu or tool bar layout
// where it belongs. Texts are written with QT_TRANSLATE_NOOP3 in the window
// class "TfrmDorvak", so lupdate finds them and the translations keep matching.
#include "app/main_window_commands.h"

#include "app/icons.h"
#include "app/main_window.h"
#include "app/main_window_tools.h"
#include "engine/dbf/dbf_utils.h"
#include "sql/sql_panel.h"
#include "tablewin/table_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace dorvak::app {

// The rows, in menu order. A row names its handler; the handlers live with the
// topic they belong to (main_window_records.cpp for the record commands...).
const Command TfrmDorvak::CommandTable[] = {
    // File
    {.name = "acNew",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&New...", "acNew"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Create new *.DBF file", "acNew.Hint"),
     .shortcut = "Ctrl+N",
     .icon = "document-new",
     .helpTopic = 4,
     .run = [](TfrmDorvak& window) { window.structureCommand(true); }},
    {.name = "acOpen",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Open", "acOpen"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Open *.DBF file", "acOpen.Hint"),
     .shortcut = "Ctrl+O",
     .icon = "document-open",
     .run = &TfrmDorvak::openCommand},
    {.name = "acReopen",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Reopen", "acReopen"),
     .needs = Need::Table,
     .run = [](TfrmDorvak& window) { window.ReOpenCurrTable(true); }},
    {.name = "acStructure",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Structure...", "acStructure"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Show/modify file structure", "acStructure.Hint"),
     .shortcut = "Ctrl+S",
     .helpTopic = 4,
     .needs = Need::WritableTable,
     .run = [](TfrmDorvak& window) { window.structureCommand(false); }},
    {.name = "acSaveAs",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Sa&ve As...", "acSaveAs"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Save current DBF file as a copy", "acSaveAs.Hint"),
     .shortcut = "Ctrl+Shift+S",
     .icon = "document-save-as",
     .needs = Need::Table,
     .run = &TfrmDorvak::saveAsCommand},
    {.name = "acCloseFile",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Close", "acCloseFile"),
     .shortcut = "Alt+C",
     .icon = "window-close",
     .needs = Need::Table,
     .run = &TfrmDorvak::closeFileCommand},
    {.name = "acCloseAll",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Close &All", "acCloseAll"),
     .needs = Need::Table,
     .run = &TfrmDorvak::closeAllCommand},
    {.name = "acAppendFrom",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Append From...", "acAppendFrom"),
     .needs = Need::WritableTable,
     .run = &TfrmDorvak::appendFromCommand},
    {.name = "acImport",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Import...", "acImport"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Import from a file", "acImport.Hint"),
     .shortcut = "Ctrl+I",
     .icon = "document-import",
     .helpTopic = 59,
     .run = &TfrmDorvak::importCommand},
    {.name = "acExport",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Export...", "acExport"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Export current file", "acExport.Hint"),
     .shortcut = "Ctrl+E",
     .icon = "document-export",
     .needs = Need::Table,
     .run = &TfrmDorvak::exportCommand},
    {.name = "acImportFromServer",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "I&mport From DBMS...", "acImportFromServer"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Import a table from a database server", "acImportFromServer.Hint"),
     .shortcut = "Ctrl+Shift+I",
     .helpTopic = 37,
     .run = &TfrmDorvak::importFromServerCommand},
    {.name = "acExportToServer",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "E&xport To DBMS...", "acExportToServer"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Export current file to a database server", "acExportToServer.Hint"),
     .shortcut = "Ctrl+Shift+E",
     .helpTopic = 37,
     .needs = Need::Table,
     .run = &TfrmDorvak::exportToServerCommand},
    {.name = "acANSIToUTF8",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "ANSI -> UTF-8", "acANSIToUTF8"),
     .hint =
         QT_TRANSLATE_NOOP3("TfrmDorvak", "Convert current file data from ANSI to UTF-8 charset", "acANSIToUTF8.Hint"),
     .helpTopic = 55,
     .needs = Need::OtherTable | Need::WritableTable,
     .run = [](TfrmDorvak& window) { window.convertUtf8Command(true); }},
    {.name = "acUTF8ToANSI",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "UTF-8 -> ANSI", "acUTF8ToANSI"),
     .hint =
         QT_TRANSLATE_NOOP3("TfrmDorvak", "Convert current file data from UTF-8 to ANSI charset", "acUTF8ToANSI.Hint"),
     .helpTopic = 55,
     .needs = Need::OtherTable | Need::WritableTable,
     .run = [](TfrmDorvak& window) { window.convertUtf8Command(false); }},
    {.name = "acEncrypt",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "E&ncrypt...", "acEncrypt"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Encrypt current file", "acEncrypt.Hint"),
     .helpTopic = 38,
     .needs = Need::Table,
     .run = [](TfrmDorvak& window) { window.encryptOrDecrypt(true); }},
    {.name = "acDecrypt",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Decrypt...", "acDecrypt"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Decrypt a file", "acDecrypt.Hint"),
     .helpTopic = 38,
     .run = [](TfrmDorvak& window) { window.encryptOrDecrypt(false); }},
    {.name = "acPrintPreview",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Print Preview...", "acPrintPreview"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Preview and print current file", "acPrintPreview.Hint"),
     .shortcut = "Ctrl+P",
     .icon = "document-print-preview",
     .helpTopic = 27,
     .needs = Need::Table,
     .run = &TfrmDorvak::printPreviewCommand},
    // Bound to Esc when the options ask for it (updateExitKey).
    {.name = "acClose",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "E&xit", "acClose"),
     .icon = "application-exit",
     .run = &TfrmDorvak::exitCommand},

    // Edit
    {.name = "acUndo",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Undo", "acUndo"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Undo the last record edit", "acUndo.Hint"),
     .shortcut = "Ctrl+Z",
     .icon = "edit-undo",
     .helpTopic = 24,
     .needs = Need::WritableTable,
     .run = [](TfrmDorvak& window) { window.activeTableForm()->undo(); }},
    {.name = "acRedo",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Redo", "acRedo"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Redo the last undone record edit", "acRedo.Hint"),
     .shortcut = "Ctrl+Y",
     .icon = "edit-redo",
     .helpTopic = 24,
     .needs = Need::WritableTable,
     .run = [](TfrmDorvak& window) { window.activeTableForm()->redo(); }},
    {.name = "acCut",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Cut", "acCut"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Cut selected cell value", "acCut.Hint"),
     .icon = "edit-cut",
     .helpTopic = 24,
     .needs = Need::WritableTable,
     .run = &TfrmDorvak::cutCommand},
    {.name = "acCopy",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Copy", "acCopy"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Copy selected cell value", "acCopy.Hint"),
     .shortcut = "Ctrl+C",
     .icon = "edit-copy",
     .helpTopic = 24,
     .needs = Need::Table,
     .run = &TfrmDorvak::copyCommand},
    {.name = "acPaste",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Paste", "acPaste"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Paste from clipboard", "acPaste.Hint"),
     .icon = "edit-paste",
     .helpTopic = 24,
     .needs = Need::WritableTable,
     .run = &TfrmDorvak::pasteCommand},
    {.name = "acCopyRec",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Copy Record", "acCopyRec"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Copy selected record", "acCopyRec.Hint"),
     .helpTopic = 24,
     .needs = Need::Table,
     .run = &TfrmDorvak::copyRecordCommand},
    {.name = "acCloneRec",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Clone Record", "acCloneRec"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Clone current record", "acCloneRec.Hint"),
     .helpTopic = 24,
     .needs = Need::WritableTable,
     .run = &TfrmDorvak::cloneRecordCommand},
    {.name = "acSetNull",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Set &NULL", "acSetNull"),
     .helpTopic = 51,
     .needs = Need::WritableTable,
     .run = &TfrmDorvak::setNullCommand},
    {.name = "acSelectDeselectField",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Select or Deselect Field", "acSelectDeselectField"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Use CTRL + field fitle click", "acSelectDeselectField.Hint"),
     .needs = Need::Table,
     .run = &TfrmDorvak::selectDeselectFieldCommand},
    {.name = "acGoTo",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Go to Record...", "acGoTo"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Go to record #", "acGoTo.Hint"),
     .shortcut = "Ctrl+G",
     .icon = "go-jump",
     .helpTopic = 30,
     .needs = Need::Table,
     .run = &TfrmDorvak::goToCommand},
    {.name = "acGoToField",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Go &to Field...", "acGoToField"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Jump to specified field", "acGoToField.Hint"),
     .shortcut = "Ctrl+J",
     .helpTopic = 41,
     .needs = Need::Table,
     .run = &TfrmDorvak::goToFieldCommand},
    {.name = "acFindDialog",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Find and Replace...", "acFindDialog"),
     .shortcut = "Ctrl+F",
     .icon = "edit-find",
     .helpTopic = 25,
     .needs = Need::Table,
     .run = &tools_commands::findDialog},
    {.name = "acFindNext",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Find Next", "acFindNext"),
     .shortcut = "F3",
     .helpTopic = 25,
     .needs = Need::Table,
     .run = &tools_commands::findNext},
    {.name = "acAppIns",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Append/Insert Record", "acAppIns"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Insert (append) new record", "acAppIns.Hint"),
     .shortcut = "Ins",
     .icon = "list-add",
     .needs = Need::WritableTable,
     .run = &TfrmDorvak::appendInsertCommand},
    {.name = "acDelete",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Delete Record", "acDelete"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Delete record", "acDelete.Hint"),
     .shortcut = "Ctrl+Del",
     .icon = "edit-delete",
     .needs = Need::WritableTable,
     .run = &TfrmDorvak::deleteRecordCommand},
    {.name = "acDeleteField",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Delete Field", "acDeleteField"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Delete current field", "acDeleteField.Hint"),
     .helpTopic = 57,
     .needs = Need::WritableTable,
     .run = &TfrmDorvak::deleteFieldCommand},
    {.name = "acDeleteAll",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Delete All Records", "acDeleteAll"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Delete all records", "acDeleteAll.Hint"),
     .needs = Need::WritableTable,
     .run = &TfrmDorvak::deleteAllCommand},
    {.name = "acPack",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Pack Table", "acPack"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Pack current table", "acPack.Hint"),
     .needs = Need::WritableTable,
     .run = &TfrmDorvak::packCommand},
    {.name = "acReindex",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Re&index Table", "acReindex"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Rebuild every tag of the table's index (.cdx) from its definition",
                                "acReindex.Hint"),
     .needs = Need::WritableTable,
     .run = &TfrmDorvak::reindexCommand},
    {.name = "acRecall",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Recall Record", "acRecall"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Recall current record", "acRecall.Hint"),
     .shortcut = "Ctrl+R",
     .icon = "edit-undo",
     .needs = Need::WritableTable,
     .run = &TfrmDorvak::recallCommand},
    {.name = "miRecallAll",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Recall All", "miRecallAll"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Recall all records", "miRecallAll.Hint"),
     .needs = Need::WritableTable,
     .run = &TfrmDorvak::recallAllCommand},

    // View
    {.name = "acSQLPanel",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "SQL Panel", "acSQLPanel"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Hide/show SQL Panel", "acSQLPanel.Hint"),
     .shortcut = "Ctrl+Q",
     .helpTopic = sql::TSQLPanel::HelpTopic,
     .run = &TfrmDorvak::toggleSqlPanel,
     .checkable = true},
    {.name = "acMarkColumn",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Mark Column...", "acMarkColumn"),
     .shortcut = "Ctrl+M",
     .needs = Need::Table,
     .run = &TfrmDorvak::markColumnCommand},
    {.name = "acHideColumn",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Hide Column", "acHideColumn"),
     .shortcut = "Ctrl+H",
     .needs = Need::Table,
     .run = &TfrmDorvak::hideColumnCommand},
    {.name = "acCascade",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Cascade", "acCascade"),
     .shortcut = "Ctrl+Shift+C",
     .needs = Need::Table,
     .run = &TfrmDorvak::cascadeCommand},
    {.name = "acTileHor",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Tile &Horizontal", "acTileHor"),
     .shortcut = "Ctrl+Shift+H",
     .needs = Need::Table,
     .run = [](TfrmDorvak& window) { window.tileWindows(Qt::Vertical); }},
    {.name = "acTileVert",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Tile &Vertical", "acTileVert"),
     .shortcut = "Ctrl+Shift+V",
     .needs = Need::Table,
     .run = [](TfrmDorvak& window) { window.tileWindows(Qt::Horizontal); }},
    {.name = "acNextWindow",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Next Window", "acNextWindow"),
     .shortcut = "Ctrl+Shift+N",
     .icon = "go-next",
     .needs = Need::Table,
     .run = &TfrmDorvak::nextWindowCommand,
     .anyWindow = true},
    {.name = "acPriorWindow",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Previous Window", "acPriorWindow"),
     .shortcut = "Ctrl+Shift+P",
     .icon = "go-previous",
     .needs = Need::Table,
     .run = &TfrmDorvak::priorWindowCommand},
    {.name = "acMaximize",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Maximize/Restore", "acMaximize"),
     .shortcut = "Alt+Return",
     .run = &TfrmDorvak::maximizeCommand},

    // Tools
    {.name = "acAdjustColW",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Auto Fit Columns Width", "acAdjustColW"),
     .shortcut = "Ctrl+W",
     .needs = Need::Table,
     .run = &TfrmDorvak::adjustColumnsCommand},
    {.name = "acFilter",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Filter Records", "acFilter"),
     .shortcut = "Ctrl+L",
     .icon = "view-filter",
     .needs = Need::Table,
     .run = &TfrmDorvak::filterCommand},
    {.name = "acSort",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Sorting...", "acSort"),
     .shortcut = "Ctrl+T",
     .helpTopic = 17,
     .needs = Need::WritableTable,
     .run = &tools_commands::sortDialog},
    {.name = "acStat",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Statistics", "acStat"),
     .helpTopic = 29,
     .needs = Need::Table,
     .run = &tools_commands::statistics},
    {.name = "acStatEx",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Advanced &Statistics", "acStatEx"),
     .helpTopic = 29,
     .needs = Need::Table,
     .run = &tools_commands::statisticsDialog},
    {.name = "acDeleteDuplicates",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Delete Duplicates...", "acDeleteDuplicates"),
     .helpTopic = 26,
     .needs = Need::WritableTable,
     .run = &tools_commands::deleteDuplicatesDialog},
    {.name = "acCompareFiles",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Co&mpare Files...", "acCompareFiles"),
     .helpTopic = 46,
     .needs = Need::Table,
     .run = &tools_commands::compareFilesDialog},
    {.name = "acGenerateSQL",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Generate SQL Scripts...", "acGenerateSQL"),
     .helpTopic = 39,
     .needs = Need::Table,
     .run = &TfrmDorvak::generateSqlCommand},
    {.name = "acSetCP",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Set Code Page...", "acSetCP"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Set current file code page", "acSetCP.Hint"),
     .icon = "preferences-desktop-locale",
     .helpTopic = 28,
     .needs = Need::WritableTable,
     .run = &TfrmDorvak::setCodePageCommand},
    {.name = "LeftTrim1",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Left Trim", "LeftTrim1"),
     .helpTopic = 42,
     .needs = Need::WritableTable,
     .run = [](TfrmDorvak& window) { window.trimSpacesCommand(0); }},
    {.name = "RightTrim1",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Right Trim", "RightTrim1"),
     .helpTopic = 42,
     .needs = Need::WritableTable,
     .run = [](TfrmDorvak& window) { window.trimSpacesCommand(1); }},
    {.name = "AllTrim1",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "All Trim", "AllTrim1"),
     .helpTopic = 42,
     .needs = Need::WritableTable,
     .run = [](TfrmDorvak& window) { window.trimSpacesCommand(2); }},
    {.name = "acNullizeField",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Nullize Field", "acNullizeField"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Fill current field with NULLs", "acNullizeField.Hint"),
     .helpTopic = 44,
     .needs = Need::WritableTable,
     .run = &TfrmDorvak::nullizeFieldCommand},
    {.name = "acSelectDelRec",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Select &Deleted Records", "acSelectDelRec"),
     .needs = Need::Table,
     .run = &TfrmDorvak::selectDeletedRecordsCommand},
    {.name = "acChartWizard",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Chart Wizard...", "acChartWizard"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "The Chart Wizard helps you to build a chart", "acChartWizard.Hint"),
     .helpTopic = 40,
     .needs = Need::Table,
     .run = &TfrmDorvak::chartWizardCommand},
    {.name = "acDBScheme",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Database Scheme...", "acDBScheme"),
     .run = &TfrmDorvak::dbSchemeCommand},
    {.name = "acOptions",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Options...", "acOptions"),
     .shortcut = "F12",
     .icon = "preferences-system",
     .run = &TfrmDorvak::optionsCommand},

    // Help
    {.name = "acHelp",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Help...", "acHelp"),
     .shortcut = "F1",
     .icon = "help-contents",
     .run = &TfrmDorvak::helpCommand},
    {.name = "acQuenvarlHomePage",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Quenvarl Home Page...", "acQuenvarlHomePage"),
     .run =
         [](TfrmDorvak&) {
             // The address goes through QCoreApplication::translate under an id of its own, so a
             // translation file can give a page in its own language. The row uses no window state,
             // so the lambda ignores its argument, and it has no needs and no help topic.
             QDesktopServices::openUrl(
                 QUrl(QCoreApplication::translate("TfrmDorvak", "https://www.quenvarl.com/", "IDS_271")));
         }},
    {.name = "acDorvakHomePage",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Dorvak Home Page...", "acDorvakHomePage"),
     .run =
         [](TfrmDorvak&) {
             // Same pattern as the row above, with another id. The bool that openUrl returns is
             // not checked, so an address the desktop cannot open shows nothing to the user.
             QDesktopServices::openUrl(
                 QUrl(QCoreApplication::translate("TfrmDorvak", "https://www.dorvak.com/", "IDS_272")));
         }},
    {.name = "acContactUs",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Contact Us...", "acContactUs"),
     .run =
         [](TfrmDorvak&) {
             // A third translatable address. As with the two rows above, no helpTopic property is
             // set, so F1 over this item in an open menu finds no topic.
             QDesktopServices::openUrl(
                 QUrl(QCoreApplication::translate("TfrmDorvak", "https://www.dorvak.com/contact/", "IDS_265")));
         }},
    {.name = "acCheckUpdates",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Check for &Updates...", "acCheckUpdates"),
     .helpTopic = 56,
     .run = &TfrmDorvak::checkUpdatesCommand},
    {.name = "acAbout",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&About...", "acAbout"),
     .run = &TfrmDorvak::aboutCommand},

    // The table tabs' menu
    {.name = "acCloseAllButThis",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Close All But This", "acCloseAllButThis"),
     .needs = Need::Table,
     .run = &TfrmDorvak::closeAllButThis},
    {.name = "acOpenTableFolder",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "Open Folder", "acOpenTableFolder"),
     .needs = Need::Table,
     .run = &TfrmDorvak::openTableFolder},

    // Keys of the SQL panel, owned by the window so F5 also works with the panel
    // hidden (it reopens the active table then); the panel's buttons trigger them.
    {.name = "acExecuteSQL",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Execute", "acExecuteSQL"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Execute selected SQL text", "acExecuteSQL.Hint"),
     .shortcut = "F5",
     .icon = "media-playback-start",
     .helpTopic = sql::TSQLPanel::HelpTopic,
     .run = &TfrmDorvak::executeSqlCommand},
    {.name = "acInsertFilename",
     .caption = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Insert Current Filename", "acInsertFilename"),
     .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Insert current file's full name to SQL Panel at the cursor position",
                                "acInsertFilename.Hint"),
     .shortcut = "Ctrl+F5",
     .helpTopic = sql::TSQLPanel::HelpTopic,
     .needs = Need::Table | Need::SqlPanel,
     .run = &TfrmDorvak::insertFilenameCommand},
};

// The span takes its length from the array itself, so adding a row needs no count kept anywhere
// else; callers get read-only access to the rows in table order.
std::span<const Command> TfrmDorvak::commands()
{
    return CommandTable;
}

// The layouts. Every name is a row's or a layout's (the test of the table
// checks it); a menu left empty is not shown, and separators never lead, end
// or double.

// clang-format off: a layout reads best as the menu it makes.
const std::vector<MenuLayout>& menuLayouts()
{
    // This static is built on the first call and never moved afterwards. The pointers that
    // menuLayout returns into it therefore stay valid for the program's life. A layout with no
    // items (pmRecent, miWindows, miMSDOS) is a menu the window fills itself. A .button name lets
    // the tool bar offer that menu as a drop-down.
    static const std::vector<MenuLayout> menus = {
        {.name = "miFile",
         .title = QT_TRANSLATE_NOOP3("TfrmDorvak", "&File", "miFile"),
         .items = {"acNew", "acOpen", "pmRecent", "acReopen", "acStructure", "acSaveAs", "acCloseFile", "acCloseAll", "-",
                   "acAppendFrom", "acImport", "acExport", "acImportFromServer", "acExportToServer", "miConvertTo", "-",
                   "acEncrypt", "acDecrypt", "-",
                   "acPrintPreview", "-",
                   "acClose"}},
        {.name = "pmRecent",
         .title = QT_TRANSLATE_NOOP3("TfrmDorvak", "Recent Files", "pmRecent"),
         .button = "btRecent"},
        {.name = "miConvertTo",
         .title = QT_TRANSLATE_NOOP3("TfrmDorvak", "Conve&rt to...", "miConvertTo"),
         .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Change file data encoding ", "miConvertTo.Hint"),
         .needs = Need::Table,
         .items = {"miWindows", "miMSDOS", "-",
                   "acANSIToUTF8", "acUTF8ToANSI"}},
        // The code pages a table can be converted to, of the other family; filled by the window.
        {.name = "miWindows", .title = {"Windows"}, .needs = Need::DosTable | Need::WritableTable},
        {.name = "miMSDOS", .title = {"MS-DOS"}, .needs = Need::OtherTable | Need::WritableTable},
        {.name = "miEdit",
         .title = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Edit", "miEdit"),
         .items = {"acUndo", "acRedo", "-", "acCut", "acCopy", "acPaste", "acCopyRec", "acCloneRec", "acSetNull", "-",
                   "acSelectDeselectField", "-",
                   "acGoTo", "acGoToField", "-",
                   "acFindDialog", "acFindNext", "-",
                   "acAppIns", "acDelete", "acDeleteField", "acDeleteAll", "acPack", "acReindex", "-",
                   "acRecall", "miRecallAll"}},
        {.name = "miView",
         .title = QT_TRANSLATE_NOOP3("TfrmDorvak", "&View", "miView"),
         .items = {"acSQLPanel", "-",
                   "acMarkColumn", "acHideColumn", "-",
                   "acCascade", "acTileHor", "acTileVert", "acNextWindow", "acPriorWindow", "acMaximize"}},
        {.name = "miTools",
         .title = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Tools", "miTools"),
         .items = {"acAdjustColW", "acFilter", "acSort", "acSetCP", "miTrimSpaces", "acNullizeField", "acSelectDelRec", "-",
                   "acStat", "acStatEx", "acDeleteDuplicates", "acCompareFiles", "acGenerateSQL", "-",
                   "acChartWizard", "acDBScheme", "-",
                   "acOptions"}},
        {.name = "miTrimSpaces",
         .title = QT_TRANSLATE_NOOP3("TfrmDorvak", "Trim S&paces", "miTrimSpaces"),
         .hint = QT_TRANSLATE_NOOP3("TfrmDorvak", "Trim specified spaces in current field", "miTrimSpaces.Hint"),
         .needs = Need::WritableTable,
         .items = {"LeftTrim1", "RightTrim1", "AllTrim1"}},
        {.name = "miHelp",
         .title = QT_TRANSLATE_NOOP3("TfrmDorvak", "&Help", "miHelp"),
         .items = {"acHelp", "-",
                   "acQuenvarlHomePage", "acDorvakHomePage", "acContactUs", "-",
                   "acCheckUpdates", "acAbout"}},
        // The grid's pop-up menu.
        {.name = "PM",
         .items = {"acCut", "acCopy", "acCopyRec", "acCloneRec", "acPaste", "-",
                   "acAppIns", "acDelete", "acRecall", "acDeleteField", "acSetNull", "-",
                   "acSelectDeselectField", "acMarkColumn", "acHideColumn"}},
        // The table tabs' pop-up menu.
        {.name = "pmTables",
         .items = {"acCloseFile", "acCloseAll", "acCloseAllButThis", "-",
                   "acOpenTableFolder"}},
        // The tool bar's tiling drop-down.
        {.name = "pmTile", .items = {"acTileHor", "acTileVert"}, .button = "btTileMenu"},
    };
    return menus;
}

const std::vector<const char*>& menuBarLayout()
{
    // These are the top menus in menu bar order. Each name must be a layout above, since
    // createMenus looks it up with menu() and uses the result without a null test.
    static const std::vector<const char*> menus = {"miFile", "miEdit", "miView", "miTools", "miHelp"};
    return menus;
}

const std::vector<const char*>& toolBarLayout()
{
    // "-" asks for a separator. The bt names are not commands but the .button of a layout
    // (btRecent of pmRecent, btTileMenu of pmTile), and createToolBar turns them into drop-down
    // buttons. A name that is neither is skipped.
    static const std::vector<const char*> items = {
        "acNew", "acOpen", "btRecent", "acStructure", "acSaveAs", "-",
        "acImport", "acExport", "-",
        "acCut", "acCopy", "acPaste", "-",
        "acAppIns", "acDelete", "-",
        "acFindDialog", "acPrintPreview", "-",
        "acCascade", "btTileMenu", "acNextWindow", "-",
        "acFilter", "acSort", "-",
        "acOptions", "acHelp",
    };
    return items;
}
// clang-format on

QString CommandText::text() const
{
    // An empty text, such as a row with no hint or a pop-up layout with no title, gives an empty
    // string. retranslate then clears the tip or title instead of showing a stale one.
    if (isEmpty())
        return {};
    // The texts are checked against the translation files where the rows write
    // them (QT_TRANSLATE_NOOP3); this only fetches them, whichever they are.
    const auto fetch = &QCoreApplication::translate;
    // With an id, the text is looked up in context "TfrmDorvak" with the id as disambiguation,
    // matching what the rows register through QT_TRANSLATE_NOOP3; n = -1 means no plural form.
    // Without an id, the source is shown as written, untranslated. Calling translate through a
    // pointer keeps lupdate, which matches translate calls by name, from taking this line as a
    // text of its own.
    return id ? fetch("TfrmDorvak", source, id, -1) : QString::fromUtf8(source);
}

void CommandHandler::operator()(TfrmDorvak& window) const
{
    // A row's run holds either a pointer to a TfrmDorvak member (&TfrmDorvak::openCommand) or a
    // callable (the lambdas, the tools_commands functions). The member is tried first, and a
    // handler with neither does nothing.
    if (m_member)
        (window.*m_member)();
    else if (m_function)
        m_function(window);
}

// Building the window from the table

void TfrmDorvak::createActions()
{
    // One QAction is made per row, in table order, as a child of the window, so the actions live
    // as long as it does. Menus, tool bar, retranslate and UpdateActs all find actions by name
    // through m_actions, so this must run before any of them.
    for (const Command& command : CommandTable) {
        auto* act = new QAction(this);
        act->setObjectName(QLatin1String(command.name));
        // PortableText reads the row's key text in its fixed English form ("Ctrl+Shift+S",
        // "Alt+Return", "Ins") whatever the user's language. A row without a key gets an empty
        // sequence.
        act->setShortcut(QKeySequence(QLatin1String(command.shortcut), QKeySequence::PortableText));
        // Only acNextWindow sets anyWindow. Its key then fires while any window of the program is
        // active, not just while this one is, which is the default context.
        if (command.anyWindow)
            act->setShortcutContext(Qt::ApplicationShortcut);
        // Pop-up menus show the keys too, whatever the platform's habit.
        act->setShortcutVisibleInContextMenu(true);
        // acSQLPanel is the only checkable row. Qt flips its checked state before emitting
        // triggered, so toggleSqlPanel sees the new state.
        act->setCheckable(command.checkable);
        if (!command.checkable) // a check item shows its check mark in the icon's place
            act->setIcon(commandIcon(act->objectName(), QLatin1String(command.icon)));
        // A topic of 0 means none, and the property is left unset. showMenuHelp then reports no
        // topic, instead of passing 0, which showHelp takes as the contents.
        if (command.helpTopic != 0)
            act->setProperty("helpTopic", command.helpTopic);
        // The lambda keeps a reference to the row. That is sound because CommandTable is a static
        // array that outlives every action. The action is both the sender and a child of this
        // window, so the connection ends with the window.
        connect(act, &QAction::triggered, this, [this, &command] { command.run(*this); });
        // The key is the object name, which is the row's name, so action("acOpen") finds it. Names
        // must be unique, or a later row would replace an earlier one here.
        m_actions.insert(act->objectName(), act);
    }
    // acClose's key depends on the Exit on Esc setting, so it is set only now that the action
    // exists. m_settings must already be loaded at this point.
    updateExitKey();
}

// Returns null for a name never built. The callers in this file use the result without checking
// it, so they rely on createMenus having built every layout.
QMenu* TfrmDorvak::menu(const QString& name) const
{
    return m_menus.value(name);
}

// Builds the menu of one layout, and recursively the submenus it names. Each menu is registered in
// m_menus under its layout name before it is filled, so a submenu named again later is reused, not
// built twice. The menu is returned even when none of its items survived.
QMenu* TfrmDorvak::buildMenu(const MenuLayout& layout)
{
    auto* made = new QMenu(this);
    made->setObjectName(QLatin1String(layout.name));
    m_menus.insert(made->objectName(), made);
    // These are the layouts the window fills later (the recent list, the code page menus). They
    // are left empty here.
    if (layout.items.empty())
        return made; // the window fills it
    bool separatorDue = false;
    for (const char* item : layout.items) {
        const QLatin1String name(item);
        QAction* entry = nullptr;
        if (name == QLatin1String("-")) {
            // A "-" only notes that a separator is wanted, and only once something has been added.
            // A leading separator is dropped, several in a row become one, and a trailing one is
            // never added. Example: items {"-", "acA", "-", "-", "acB", "-"} give acA, one
            // separator, acB.
            separatorDue = !made->isEmpty();
            continue;
        }
        // A command name wins over a layout of the same name. A name that is neither gives no
        // entry and is skipped.
        if (QAction* command = action(name)) {
            entry = command;
        } else if (const MenuLayout* submenu = menuLayout(name)) {
            // The submenu may already exist, built as a submenu of an earlier layout or by
            // createMenus' loop. Reusing it keeps one QMenu per layout.
            QMenu* built = m_menus.value(name);
            if (!built)
                built = buildMenu(*submenu);
            // A submenu with items of its own is added only if some of them survived. One the
            // window fills (no items in its layout) is added even while empty, so Recent Files,
            // Windows and MS-DOS keep their place before they get entries.
            if (!built->isEmpty() || submenu->items.empty())
                entry = built->menuAction();
        }
        if (!entry)
            continue; // an empty submenu
        if (separatorDue)
            made->addSeparator();
        separatorDue = false;
        // A QAction can sit in several menus at once. acCut is in the Edit menu, the grid's pop-up
        // and the tool bar, and all share its enabled state and key.
        made->addAction(entry);
    }
    return made;
}

const MenuLayout* TfrmDorvak::menuLayout(QLatin1String name)
{
    // A linear search by name. The pointer returned points into the static vector; it is null when
    // no layout has that name.
    for (const MenuLayout& layout : menuLayouts())
        if (name == QLatin1String(layout.name))
            return &layout;
    return nullptr;
}

void TfrmDorvak::createMenus()
{
    // Layouts already built as submenus of earlier ones (pmRecent and miConvertTo inside miFile)
    // are skipped. The pop-up layouts (PM, pmTables, pmTile) are built here too, though they go on
    // no menu bar.
    for (const MenuLayout& layout : menuLayouts())
        if (!m_menus.contains(QLatin1String(layout.name)))
            buildMenu(layout);
    // The recent list is filled as tables open (AddRecentFile).
    m_recentMenu = menu(QStringLiteral("pmRecent"));
    // The menu stays registered in m_menus as pmRecent. Only its entry in the File menu gets the
    // name miRecent.
    m_recentMenu->menuAction()->setObjectName(QStringLiteral("miRecent"));
    // The icon set here is also what createToolBar puts on the btRecent button, so createMenus
    // must run before createToolBar.
    m_recentMenu->setIcon(commandIcon(QStringLiteral("recent"), QStringLiteral("document-open-recent")));
    for (const char* name : menuBarLayout()) {
        QMenu* top = menu(QLatin1String(name));
        // A top menu left empty after building is kept off the menu bar.
        if (!top->isEmpty())
            menuBar()->addMenu(top);
    }
}

void TfrmDorvak::createToolBar()
{
    // The title is empty for now; retranslate sets it with the other texts.
    m_toolBar = addToolBar(QString());
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(24, 24));
    // The menu of a drop-down button; null when it has nothing to offer. A menu
    // the window fills is offered even while empty (no recent files yet).
    auto dropDownMenu = [this](QLatin1String button) -> QMenu* {
        // Finds the layout whose .button matches the name. It applies buildMenu's rule: an empty
        // menu is offered only when its layout has no items, as for the recent list before any
        // file is opened.
        for (const MenuLayout& layout : menuLayouts()) {
            if (button != QLatin1String(layout.button))
                continue;
            QMenu* items = menu(QLatin1String(layout.name));
            return items->isEmpty() && !layout.items.empty() ? nullptr : items;
        }
        return nullptr;
    };
    bool separatorDue = false;
    for (const char* item : toolBarLayout()) {
        const QLatin1String name(item);
        if (name == QLatin1String("-")) {
            // Same separator rule as in buildMenu, counted on the tool bar's actions, which
            // include the drop-down buttons added as widgets.
            separatorDue = !m_toolBar->actions().isEmpty();
            continue;
        }
        QAction* command = action(name);
        // A command name becomes an ordinary tool button through its action. Any other name is
        // tried as a drop-down.
        QMenu* dropDown = command ? nullptr : dropDownMenu(name);
        if (!command && !dropDown)
            continue; // a drop-down with nothing in it
        if (separatorDue)
            m_toolBar->addSeparator();
        separatorDue = false;
        if (command) {
            m_toolBar->addAction(command);
            continue;
        }
        auto* button = new QToolButton(m_toolBar);
        button->setObjectName(name);
        // InstantPopup opens the menu on any click on the button; the button has no action of its
        // own to trigger.
        button->setPopupMode(QToolButton::InstantPopup);
        button->setMenu(dropDown);
        button->setAutoRaise(true);
        button->setArrowType(Qt::NoArrow);
        // The button shows the menu's own icon, set for the recent list in createMenus, or else
        // its first entry's icon, as for pmTile. pmTile has items in its layout, so dropDownMenu
        // offers it only when non-empty, and constFirst always has an entry.
        button->setIcon(dropDown->icon().isNull() ? dropDown->actions().constFirst()->icon() : dropDown->icon());
        m_toolBar->addWidget(button);
    }
}

// Qt fires an action's key only while the action sits in a visible widget. This runs after
// createMenus and createToolBar because it reads what they placed.
void TfrmDorvak::addKeysOutOfSight()
{
    // A command's key works where its action is shown: in a menu of the menu bar
    // or on the tool bar. The rest (pop-up menu items, the SQL panel's keys) are
    // keys of the window itself.
    QSet<QAction*> shown(m_toolBar->actions().cbegin(), m_toolBar->actions().cend());
    // Walks every menu reachable from the menu bar through a stack of pending menus. Commands
    // inside submenus, such as the Trim Spaces items, count as shown.
    QList<QMenu*> pending;
    for (QAction* top : menuBar()->actions())
        if (top->menu())
            pending.append(top->menu());
    while (!pending.isEmpty()) {
        for (QAction* item : pending.takeLast()->actions()) {
            shown.insert(item);
            if (item->menu())
                pending.append(item->menu());
        }
    }
    // With the layouts above, this leaves acCloseAllButThis and acOpenTableFolder (only in the
    // tabs' pop-up) and acExecuteSQL and acInsertFilename (in no menu). Added to the window, their
    // keys work while it is active.
    for (QAction* act : std::as_const(m_actions))
        if (!shown.contains(act))
            addAction(act);
}

void TfrmDorvak::retranslate()
{
    // Every text comes from the table through CommandText::text, so calling this again after a
    // translator is installed relabels everything. The actions, menus, tool bar and status panels
    // must all exist first.
    for (const Command& command : CommandTable) {
        QAction* act = action(QLatin1String(command.name));
        const QString caption = command.caption.text();
        const QString hint = command.hint.text();
        act->setText(caption);
        act->setStatusTip(hint);
        // The tool tip is the hint, or else the caption with its & markers removed: "&Cascade"
        // gives "Cascade".
        act->setToolTip(hint.isEmpty() ? QString(caption).remove(u'&') : hint);
    }
    for (const MenuLayout& layout : menuLayouts()) {
        QMenu* made = menu(QLatin1String(layout.name));
        // Pop-up layouts have no title, and an empty title does no harm since they are never shown
        // as a menu bar entry.
        made->setTitle(layout.title.text());
        made->menuAction()->setStatusTip(layout.hint.text());
    }
    m_toolBar->setWindowTitle(QCoreApplication::translate("TfrmDorvak", "Toolbar", "ToolBar"));
    // Panel 0 holds the status text, so createStatusBar must have run before this.
    m_statusPanels[0]->setToolTip(QCoreApplication::translate("TfrmDorvak", "Application status", "IDS_123"));
}

// The enabling rule

Need TfrmDorvak::currentState() const
{
    // Builds the facts the rows' needs are tested against: the active table's code page family,
    // whether it can be written, and whether the SQL panel is showing.
    Need now = Need::Nothing;
    if (tablewin::TfrmTableForm* form = activeTableForm()) {
        // The code page family decides which conversions make sense.
        const bool dos = QString::fromStdString(dbf::CodePagePlatform(std::to_string(form->FCodePage())))
                             .contains(QLatin1String("MS-DOS"));
        // CodePagePlatform names the platform of the code page number, passed as text. A name
        // containing "MS-DOS" marks a DOS table; any other marks OtherTable. This pairs with the
        // layouts: miWindows needs DosTable and miMSDOS needs OtherTable, so a table is offered
        // conversion only to the other family.
        now = now | (dos ? Need::DosTable : Need::OtherTable);
        // A table opened for reading only (a family never written here, or one
        // whose repair was declined) offers no command that changes it.
        if (form->model()->isEditable())
            now = now | Need::WritableTable;
    }
    // The SqlPanel fact holds only while the panel exists and is not hidden, so acInsertFilename,
    // which needs it, is off while the panel is closed.
    if (m_sqlPanel && !m_sqlPanel->isHidden())
        now = now | Need::SqlPanel;
    return now;
}

void TfrmDorvak::UpdateActs()
{
    // The state is computed once and then applied to every row. A change of table, code page,
    // read-only mode or panel visibility shows up only after the next call.
    const Need now = currentState();
    for (const Command& command : CommandTable)
        action(QLatin1String(command.name))->setEnabled(isMet(command.needs, now));
    // Only layouts with needs are touched. Greying the menu's own entry (Convert to, Windows,
    // MS-DOS, Trim Spaces) blocks all its items at once, whatever their own enabled state.
    for (const MenuLayout& layout : menuLayouts())
        if (layout.needs != Need::Nothing)
            menu(QLatin1String(layout.name))->setEnabled(isMet(layout.needs, now));
    // The tab strip is shown only while at least one table window is open.
    m_tabs->setVisible(!tableForms().isEmpty());
}

void TfrmDorvak::updateExitKey()
{
    // acClose's row has no key of its own, so this sets its only key: Esc when the exitOnEsc
    // setting is on, none otherwise. Calling this again after the options change applies the new
    // choice at once.
    action(QStringLiteral("acClose"))
        ->setShortcut(m_settings->exitOnEsc() ? QKeySequence(Qt::Key_Escape) : QKeySequence());
}

} // namespace dorvak::app
