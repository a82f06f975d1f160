// main_window_dbms.cpp: the main window's commands for database servers and
// SQL scripts.
//
// The Generate SQL Scripts dialog is made on first use as a child of the main
// window and kept, with its options, until the program ends; each showing makes
// the script of the active table anew.
#include "app/main_window.h"

#include "app/icons.h"
#include "dbms/generate_sql_dialog.h"
#include "dbms/server_conn_dialog.h"
#include "dbms/transfer.h"
#include "impexp/progress.h"
#include "impexp/progress_window.h"
#include "model/table_model.h"
#include "tablewin/table_window.h"
#include "tablewin/wait_cursor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace dorvak::app {

// Shows the Generate SQL Scripts dialog for the active table, and does nothing when no table
// window or no model is open. The kept dialog is found again only by its object name
// "TfrmGenerateSQL" and only among the window's direct children.
void TfrmDorvak::generateSqlCommand()
{
    tablewin::TfrmTableForm* form = activeTableForm();
    if (!form || !form->model())
        return;
    auto* dialog = findChild<dbms::TfrmGenerateSQL*>(QStringLiteral("TfrmGenerateSQL"), Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new dbms::TfrmGenerateSQL(this);
        dialog->setWindowIcon(commandIcon(QStringLiteral("acGenerateSQL"), QStringLiteral("text-x-sql")));
    }
    dialog->setTable(form->model(), form->FFileName());
    dialog->exec();
    // Clearing the table after the dialog closes leaves the kept dialog with no pointer to a model
    // whose window may be closed before the next showing.
    dialog->setTable(nullptr, QString());
}

namespace {

using tablewin::WaitCursor;

// Gives the field names in column order. The list is empty when there is no form or no model,
// which is the case for an import started with no table window open.
QStringList fieldNamesOf(const tablewin::TfrmTableForm* form)
{
    QStringList names;
    if (!form || !form->model())
        return names;
    const model::Dataset& data = *form->model();
    for (int column = 0; column < data.columnCount(); ++column)
        names << data.column(column).fieldName;
    return names;
}

// Compares absolute paths without regard to case, so "data/T.DBF" and the absolute path of
// "data/t.dbf" in the same folder match. An empty first name never matches anything, not even
// another empty name.
bool sameFile(const QString& a, const QString& b)
{
    return !a.isEmpty() && QFileInfo(a).absoluteFilePath().compare(QFileInfo(b).absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

} // namespace

void TfrmDorvak::exportToServerCommand() { serverTransferCommand(false); }

void TfrmDorvak::importFromServerCommand() { serverTransferCommand(true); }

// Export needs an active table window, while import runs with or without one. Any window that is
// open must first post its pending edit, or nothing happens.
void TfrmDorvak::serverTransferCommand(bool import)
{
    tablewin::TfrmTableForm* form = activeTableForm();
    if ((!import && !form) || (form && !form->postEdit()))
        return;
    // The connection history is read from the settings only when the dialog is made. After that,
    // the dialog's historyToSave signal writes the history back each time it is emitted.
    auto* dialog = findChild<dbms::TfrmServerConn*>(QStringLiteral("TfrmServerConn"), Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new dbms::TfrmServerConn(this);
        dialog->setConnectionHistory(settings().connectionStrings());
        connect(dialog, &dbms::TfrmServerConn::historyToSave, this, [this](const QStringList& history) {
            settings().setConnectionStrings(history);
            settings().saveConnectionStrings();
        });
    }
    dialog->setImportMode(import);
    if (import) {
        dialog->setCaption(QCoreApplication::translate("TfrmDorvak", "Import From Server", "IDS_37"));
        dialog->setTablesLabel(QCoreApplication::translate("TfrmDorvak", "Select a table to be imported:", "IDS_38"));
        dialog->setStartText(QCoreApplication::translate("TfrmDorvak", "&Import", "IDS_39"));
    } else {
        dialog->setCaption(QCoreApplication::translate("TfrmDorvak", "Export To Server", "IDS_33"));
        dialog->setTablesLabel(
            QCoreApplication::translate("TfrmDorvak", "Select a table accepting the data:", "IDS_35"));
        dialog->setStartText(QCoreApplication::translate("TfrmDorvak", "&Export", "IDS_36"));
    }
    // With no table window, the dialog gets an empty name and an empty field list.
    dialog->setActiveTable(form ? form->FFileName() : QString(), fieldNamesOf(form));
    if (dialog->exec() != QDialog::Accepted)
        return;
    dbms::TransferRequest request = dialog->request();
    // An export always takes its rows from the active table's file, whatever file the dialog's
    // request holds.
    if (!import)
        request.dbfFile = form->FFileName();
    // The dialog's own connection served the table list and the preview; the
    // transfer opens its own, so the server sees one writer.
    if (dbms::ServerConnection* connection = dialog->connection(); import && connection)
        connection->close();

    // A window showing the destination lets go of its table while the rows go in.
    tablewin::TfrmTableForm* shown = nullptr;
    // If several windows show the destination, the last one in tableForms() order is the one
    // closed and reopened.
    if (import)
        for (tablewin::TfrmTableForm* candidate : tableForms())
            if (sameFile(candidate->FFileName(), request.dbfFile))
                shown = candidate;
    if (shown)
        shown->closeTable();

    WaitCursor wait;
    SetStatus(import ? QCoreApplication::translate("TfrmDorvak", "Importing table, please wait...", "ImportingTable")
                     : QCoreApplication::translate("TfrmDorvak", "Exporting table, please wait...", "IDS_43"));
    if (form && !import)
        form->GetBM();
    // The progress window is shown on the first callback, because only then is the total known.
    // Whatever UpdateProgress returns goes back to transferDbms as the callback's result.
    bool shownProgress = false;
    const QString fullFormat = import ? impexp::importMessageFormat(request.serverTable, impexp::recordsCompletedText())
                                      : impexp::exportMessageFormat(request.serverTable);
    const dbms::TransferResult result =
        dbms::transferDbms(request, [this, &shownProgress, &fullFormat](int64_t done, int64_t total) {
            if (!shownProgress) {
                m_progress->ShowProgress(0, total, fullFormat);
                shownProgress = true;
            }
            return m_progress->UpdateProgress(done);
        });
    // HideProgress runs even when no callback came and nothing was shown.
    m_progress->HideProgress();
    if (form && !import)
        form->SetBM();
    // A failed import with no window showing the destination opens no new window.
    if (shown)
        reopenAfterTransfer(shown);
    else if (import && result.ok)
        CreateTableForm(request.dbfFile);
    SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
    Flash();
    // Refused rows are listed even when the rest went in (the transaction turned off).
    if (!result.cancelled && !result.error.isEmpty())
        QMessageBox::warning(this, windowTitle(), result.error);
    else if (!result.cancelled && !result.ok)
        QMessageBox::warning(this, windowTitle(),
                             QCoreApplication::translate("TfrmDorvak", "Error while data transfer:", "IDS_160"));
}

// A failure to reopen is shown in its own box and not thrown, so serverTransferCommand still goes
// on to reset the status and report the transfer's result.
void TfrmDorvak::reopenAfterTransfer(tablewin::TfrmTableForm* form)
{
    try {
        form->openTable();
    } catch (const std::exception& error) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
    }
}

} // namespace dorvak::app
