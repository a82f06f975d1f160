// main_window_tools.cpp: the data tools' commands of the main window.
//
// Each dialog is made on first use as a child of the main window and kept for
// the program's lifetime; the table window it works on is the active one.
#include "app/main_window_tools.h"

#include "app/icons.h"
#include "app/main_window.h"
#include "tablewin/qv_db_grid.h"
#include "tablewin/table_window.h"
#include "app/settings.h"
#include "engine/sql/connection.h"
#include "impexp/file_path.h"
#include "tools/busy_dialog.h"
#include "tools/compare_files_dialog.h"
#include "tools/del_dup_dialog.h"
#include "tools/find_dialog.h"
#include "tools/sort_dialog.h"
#include "tools/stat_dialog.h"
#include "tools/statistics.h"
#include "tools/sort_table.h"
#include "tablewin/wait_cursor.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QDir>
#include <QHeaderView>
#include <QTime>
#include <QMessageBox>

namespace dorvak::app::tools_commands {

namespace {

using dorvak::tools::TfrmFind;
using dorvak::tools::TfrmSort;
using tablewin::TfrmTableForm;

using BusyCursor = tablewin::WaitCursor;

// Searches only the window's direct children, matching both the type and the object name, so a
// dialog is found again only if it was made with the main window as its parent. A null result is
// what makes each command below build its dialog on first use.
template <typename Dialog>
Dialog* existing(TfrmDorvak& window, const char* name)
{
    return window.findChild<Dialog*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

} // namespace

void findDialog(TfrmDorvak& window)
{
    // With no active table window, the command does nothing, and no dialog is made.
    tablewin::TfrmTableForm* form = window.activeTableForm();
    if (!form)
        return;
    auto* dialog = existing<TfrmFind>(window, "TfrmFind");
    if (!dialog) {
        // The dialog is shown with show() rather than exec(), as a tool window, so it stays open
        // beside the tables. The status connection is made here, once at creation, so repeated
        // calls never connect it twice.
        dialog = new TfrmFind(&window);
        dialog->setWindowFlag(Qt::Tool);
        dialog->setWindowIcon(commandIcon(QStringLiteral("acFindDialog"), QStringLiteral("edit-find")));
        QObject::connect(dialog, &TfrmFind::statusText, &window, &TfrmDorvak::SetStatus);
    }
    // The dialog is pointed at the active table on every call, so reopening it after switching
    // tabs searches the new table.
    dialog->setTableForm(form);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void findNext(TfrmDorvak& window)
{
    auto* dialog = existing<TfrmFind>(window, "TfrmFind");
    // Find Next without a dialog does nothing, because the search text and options live in the
    // dialog.
    if (!dialog)
        return; // nothing to find before the dialog was used
    tablewin::TfrmTableForm* form = window.activeTableForm();
    // The dialog is moved to the active table only when one exists and differs from its current
    // table; with no active table, the last table stays in use.
    if (form && form != dialog->tableForm())
        dialog->setTableForm(form);
    dialog->refreshAfterMove();
    // The search runs through the dialog's own action, so it runs only under the conditions that
    // enable that action.
    if (dialog->findAction()->isEnabled())
        dialog->findAction()->trigger();
}

bool sortTableForm(TfrmDorvak& window, TfrmTableForm* form, const QString& sortBy)
{
    // This overload takes the backup choice from the settings. The sort dialog passes its own
    // choice to the other overload instead.
    return sortTableForm(window, form, sortBy, window.settings().createBackups());
}

bool sortTableForm(TfrmDorvak& window, TfrmTableForm* form, const QString& sortBy, bool createBackups)
{
    // A pending edit that cannot be posted stops the sort before anything is closed, and the
    // caller gets false.
    if (!form || !form->postEdit())
        return false;
    QString failure;
    {
        // The busy cursor lives only in this block, so the error box below appears with the normal
        // cursor.
        BusyCursor busy;
        window.SetStatus(QCoreApplication::translate("TfrmTableForm", "Sorting, please wait...", "IDS_2"));
        // This lets the status text paint before the long sort blocks the event loop, while clicks
        // and keys are held back from the table.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        form->GetBM();
        // The table is closed before sortPermanently works on the file, and it is reopened below
        // whatever happens.
        form->closeTable();
        try {
            // Parsing a key list fails with an exception like any other sort error, and is
            // reported the same way.
            tools::sortPermanently(form->FFileName(), tools::sortKeysOf(sortBy), form->FCodePage(), createBackups);
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        try {
            // The table is reopened even after a failed sort. Errors from both steps are joined
            // with a newline, so the user sees each one.
            form->openTable();
        } catch (const std::exception& error) {
            failure += (failure.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromUtf8(error.what());
        }
        window.SetStatus(QCoreApplication::translate("TfrmTableForm", "Ready", "IDS_45"));
    }
    // On failure, the order marks of the header are left as they were.
    if (!failure.isEmpty()) {
        QMessageBox::critical(&window, window.windowTitle(),
                              QCoreApplication::translate("TfrmTableForm", "The table was not sorted: %1", "IDS_8")
                                  .arg(failure));
        return false;
    }
    // The marks show the order the file now has.
    form->FOrderCols.clear();
    form->FOrderDirs.clear();
    // The marks are rebuilt from the same parsed list the sort used. For example, a key with field
    // NAME and descending set gives FOrderCols "NAME" and FOrderDirs "desc".
    for (const tools::SortKey& key : tools::sortKeysOf(sortBy)) {
        form->FOrderCols.append(key.field);
        form->FOrderDirs.append(key.descending ? QStringLiteral("desc") : QStringLiteral("asc"));
    }
    // The header's viewport is repainted so that the new marks appear at once.
    form->grid()->horizontalHeader()->viewport()->update();
    return true;
}

void sortDialog(TfrmDorvak& window)
{
    TfrmTableForm* form = window.activeTableForm();
    // Only an open table can be sorted, so the dialog is not even built otherwise.
    if (!form || !form->isTableOpen())
        return;
    auto* dialog = existing<TfrmSort>(window, "TfrmSort");
    if (!dialog) {
        dialog = new TfrmSort(&window);
        dialog->setWindowIcon(commandIcon(QStringLiteral("acSort")));
    }
    // The field list text is split on commas and empty parts are dropped, so "ID,NAME," offers ID
    // and NAME. The backup box starts from the settings on every call.
    dialog->setFields(form->GetFieldListW().split(u',', Qt::SkipEmptyParts), window.settings().createBackups());
    if (dialog->exec() != QDialog::Accepted)
        return;
    // The note is inserted into the question only when a backup will be made.
    const QString note = dialog->createBackup()
                             ? QCoreApplication::translate("TfrmTableForm", " (*.bak-copy will be created)", "IDS_6")
                             : QString();
    // The question defaults to No, so pressing Enter does not rewrite the file.
    const auto answer = QMessageBox::question(
        &window, QApplication::applicationDisplayName(),
        QCoreApplication::translate("TfrmTableForm", "The file will be sorted permanently%1. Proceed?", "IDS_7")
            .arg(note),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // The dialog's keys are turned back into ORDER BY text, which sortTableForm parses again. The
    // dialog's backup choice overrides the settings for this one sort.
    sortTableForm(window, form, tools::orderByText(dialog->sortKeys()), dialog->createBackup());
}

namespace {

// Builds one entry per model column, in column order. A field counts as autoincrement when its
// type text contains "autoinc" in that exact case.
std::vector<tools::StatField> statFields(const TfrmTableForm& form)
{
    std::vector<tools::StatField> fields;
    for (int column = 0; column < form.model()->columnCount(); ++column) {
        const model::DatasetColumn& info = form.model()->column(column);
        fields.push_back({info.fieldName, info.fieldType, info.fieldTypeText.contains(QLatin1String("autoinc"))});
    }
    return fields;
}

} // namespace

void statistics(TfrmDorvak& window)
{
    TfrmTableForm* form = window.activeTableForm();
    // An open table with its pending edit posted is required. Unlike sorting, the table stays open
    // while its statistics are read.
    if (!form || !form->isTableOpen() || !form->postEdit())
        return;
    const std::vector<tools::StatField> fields = statFields(*form);
    // The result goes into the program folder as Statistics_<base name>_<hhmmsszzz>.dbf. For
    // example, customers.dbf at 14:03:07.250 gives Statistics_customers_140307250.dbf. Runs in
    // different milliseconds of the day get different names.
    const QString file = QDir(window.FApplPath())
                             .filePath(QStringLiteral("Statistics_%1_%2.dbf")
                                           .arg(QFileInfo(form->FFileName()).completeBaseName(),
                                                QTime::currentTime().toString(QStringLiteral("hhmmsszzz"))));
    QString failure;
    try {
        // The program folder is created if needed, before anything is written into it.
        QDir().mkpath(window.FApplPath());
        std::vector<std::vector<tools::StatValue>> values;
        // The connection is opened on the table's folder with the table's code page, inside the
        // try block, so a failure to open it is reported like any other error.
        sql::Connection connection(impexp::toPath(QFileInfo(form->FFileName()).absolutePath()), form->FCodePage());
        const bool done = tools::runWithCancel(
            &window, connection, QCoreApplication::translate("TfrmStat", "Counting statistics", "IDS_8"),
            [&] { values = tools::computeAllStatistics(connection, form->FFileName(), fields); });
        // When runWithCancel reports false, the status is reset and the command ends without
        // writing a file or showing a message.
        if (!done) {
            window.SetStatus(QCoreApplication::translate("TfrmTableForm", "Ready", "IDS_45"));
            return;
        }
        // The file is written only after every value has been computed.
        tools::writeStatisticsTable(file, fields, values, form->FCodePage());
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // The status returns to Ready after both success and error.
    window.SetStatus(QCoreApplication::translate("TfrmTableForm", "Ready", "IDS_45"));
    if (!failure.isEmpty()) {
        QMessageBox::critical(&window, window.windowTitle(), failure);
        return;
    }
    // The new statistics file opens in its own table window.
    window.CreateTableForm(file);
}

void statisticsDialog(TfrmDorvak& window)
{
    using tools::TfrmStat;
    TfrmTableForm* form = window.activeTableForm();
    if (!form || !form->isTableOpen() || !form->postEdit())
        return;
    auto* dialog = existing<TfrmStat>(window, "TfrmStat");
    if (!dialog) {
        dialog = new TfrmStat(&window);
        dialog->setWindowIcon(commandIcon(QStringLiteral("acStatEx")));
    }
    // The table, its fields and the current column are handed over on every call, so a reused
    // dialog always shows the active table.
    dialog->setTable(form->FFileName(), form->FCodePage(), statFields(*form), form->currentColumn());
    dialog->exec();
}

void deleteDuplicatesDialog(TfrmDorvak& window)
{
    using tools::TfrmDelDup;
    TfrmTableForm* form = window.activeTableForm();
    // Only an open table is offered. Its pending edit is posted only after the dialog is accepted,
    // so cancelling the dialog leaves the edit untouched.
    if (!form || !form->isTableOpen())
        return;
    auto* dialog = existing<TfrmDelDup>(window, "TfrmDelDup");
    if (!dialog)
        dialog = new TfrmDelDup(&window);
    std::vector<tools::DuplicateField> fields;
    // One entry per model column is built, with the field's name and type, in column order.
    for (int column = 0; column < form->model()->columnCount(); ++column)
        fields.push_back({form->model()->column(column).fieldName, form->model()->column(column).fieldType});
    dialog->setFields(fields);
    if (dialog->exec() != QDialog::Accepted || !form->postEdit())
        return;
    int64_t marked = 0;
    bool done = false;
    QString failure;
    form->GetBM();
    // The table is closed before deleteDuplicates works on its file, and it is reopened below on
    // every path.
    form->closeTable();
    try {
        // The connection is opened inside the try block, so a failure to open the folder is
        // reported like a failure of the run itself.
        sql::Connection connection(impexp::toPath(QFileInfo(form->FFileName()).absolutePath()), form->FCodePage());
        done = tools::runWithCancel(
            &window, connection, QCoreApplication::translate("TfrmDelDup", "Searching duplicates...", "IDS_9"), [&] {
                marked = tools::deleteDuplicates(connection, form->FFileName(), dialog->checkedFields(),
                                                 dialog->caseSensitive(), dialog->keepLast());
            });
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    try {
        // Errors from reopening are appended to any earlier error, separated by a newline.
        form->openTable(); // reads the deletion flags anew
    } catch (const std::exception& error) {
        failure += (failure.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromUtf8(error.what());
    }
    // The row shown in the status bar is refreshed, because the reopened table may hold different
    // deletion flags.
    form->UpdateRowAtStatusBar();
    if (!failure.isEmpty()) {
        // Errors are titled with the dialog's caption, not the main window's.
        QMessageBox::critical(&window, dialog->windowTitle(), failure);
        return;
    }
    // A run that was not completed shows no count.
    if (!done)
        return;
    // A count of 0 shows the no-duplicates text; any other count is inserted into the
    // deleted-records text.
    QMessageBox::information(
        &window, dialog->windowTitle(),
        marked == 0 ? QCoreApplication::translate("TfrmDelDup", "There are no duplicate records", "IDS_5")
                    : QCoreApplication::translate("TfrmDelDup", "%1 record(s) deleted", "IDS_7").arg(marked));
}

void compareFilesDialog(TfrmDorvak& window)
{
    using tools::TfrmCompareFiles;
    TfrmTableForm* form = window.activeTableForm();
    if (!form || !form->isTableOpen())
        return;
    // The file picker starts in the folder of the active table. An empty result means the user
    // cancelled, and no dialog is made.
    const QString second = QFileDialog::getOpenFileName(
        &window, QCoreApplication::translate("TfrmDorvak", "Open a DBF file to compare with", "IDS_41"),
        QFileInfo(form->FFileName()).absolutePath(),
        QCoreApplication::translate("TfrmDorvak", "DBF Files (*.dbf);;Memo-files (*.fpt *.dbt);;All files (*)",
                                    "IDS_61"));
    if (second.isEmpty())
        return;
    auto* dialog = existing<TfrmCompareFiles>(window, "TfrmCompareFiles");
    if (!dialog)
        dialog = new TfrmCompareFiles(&window);
    std::vector<tools::FieldEntry> fields;
    // The comparison gets each field's type text, not its type code.
    for (int column = 0; column < form->model()->columnCount(); ++column)
        fields.push_back({form->model()->column(column).fieldName, form->model()->column(column).fieldTypeText});
    // Both files and the first table's fields are handed over on every call, so a reused dialog
    // always compares the current pair.
    dialog->setFiles(form->FFileName(), fields, form->FCodePage(), second);
    dialog->exec();
}

} // namespace dorvak::app::tools_commands
