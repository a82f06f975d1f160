// main_window_records.cpp: the commands that change records, fields or the
// whole file of the active table window: delete, recall and pack, delete all,
// drop fields, NULLs, trimming, append, clone and copy, the clipboard, and the
// extract of the deleted records.
//
// Statements run on a connection of their own while the window's table is
// closed, and the table is opened again in every case, so the window never
// stays closed after an error and always shows the file as it is.
#include "app/main_window.h"

#include "engine/dbf/byte_order.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/ops/index_commands.h"
#include "engine/sql/connection.h"
#include "impexp/file_path.h"
#include "tablewin/qv_db_grid.h"
#include "tablewin/table_window.h"
#include "tablewin/wait_cursor.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace dorvak::app {

using impexp::quotedFileName;
using impexp::QuotedIn;
using tablewin::TfrmTableForm;

namespace {

using BusyCursor = tablewin::WaitCursor;

/// Writes a blank over the deletion flag ("*", the first byte of the record)
/// of each record given, straight into the file. Returns the file's error, empty
/// on success.
QString clearDeletionFlags(const QString& fileName, const std::vector<uint32_t>& recordNumbers)
{
    // The file is opened for both reading and writing because the same handle reads each flag and
    // then overwrites it. If opening fails, the file's error text is returned for the caller to
    // show.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite))
        return file.errorString();
    // The first twelve bytes of a dBase header are enough here: bytes 8–9 hold the header length
    // and bytes 10–11 the record length, both little-endian, read with dbf::readLe16.
    uchar header[12] = {};
    // A header shorter than twelve bytes ends the pass with nothing written and no error text.
    if (file.read(reinterpret_cast<char*>(header), sizeof header) != sizeof header)
        return {};
    const qint64 headerLength = dbf::readLe16(header + 8);
    const qint64 recordLength = dbf::readLe16(header + 10);
    for (uint32_t recordNumber : recordNumbers) {
        // Records are numbered from 1 and lie one after another behind the header. With a 264-byte
        // header and 50-byte records, record 3 starts at 264 + 2 × 50 = 364.
        const qint64 at = headerLength + (static_cast<qint64>(recordNumber) - 1) * recordLength;
        char flag = 0;
        // Only a byte that reads '*' is overwritten. A record that is not deleted is left alone,
        // and so is a number past the end of the file, where the seek or the read fails.
        if (file.seek(at) && file.getChar(&flag) && flag == '*') {
            // Reading the flag moved the position on by one byte, so the position is set again
            // before the blank goes over it.
            file.seek(at);
            file.putChar(' ');
        }
    }
    return {};
}

/// Opens the window's table again, reporting a failure instead of leaving the window empty.
void reopen(TfrmTableForm* form)
{
    try {
        form->openTable();
    } catch (const std::exception& error) {
        // The error is shown here rather than passed on, so each command that calls this still
        // goes on to update its status bar after a failed reopen.
        QMessageBox::critical(form, QApplication::applicationDisplayName(), QString::fromUtf8(error.what()));
    }
}

} // namespace

// The statement text is built inside the try, so a file name that cannot be quoted comes back as
// the returned message, just like a failed execution. An empty result means the statement ran.
QString TfrmDorvak::executeStatement(const std::function<QString()>& statement, int codePage)
{
    try {
        const QString text = statement(); // may refuse a file name it cannot quote
        // A new connection is made for each statement, on the application folder and with the
        // window's code page, and it lives only for this call.
        sql::Connection connection(impexp::toPath(m_applPath), codePage);
        connection.execute(text.toStdString());
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

void TfrmDorvak::packCommand()
{
    TfrmTableForm* form = activeTableForm();
    // Confirmation is skipped when the settings turn off deletion questions (see ConfirmDeletion).
    if (!form || !ConfirmDeletion(
                     QCoreApplication::translate("TfrmDorvak", "Are you sure you want to pack the table?", "IDS_1")))
        return;
    QString error;
    {
        // The busy cursor ends with this block, so any error box below is shown with the normal
        // cursor.
        BusyCursor busy;
        // The window's own table is closed so the separate connection can rewrite the file. The
        // table is reopened whatever the statement returned.
        form->closeTable();
        error = executeStatement([form] { return QStringLiteral("PACK ") + quotedFileName(form->FFileName()); },
                                 form->FCodePage());
        reopen(form);
        // Packing changes the record count and positions, so the status bar is refreshed from the
        // reopened table.
        form->UpdateRowAtStatusBar();
        form->ResizeStatusBar();
        SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
    }
    if (!error.isEmpty())
        QMessageBox::critical(this, windowTitle(), error);
}

void TfrmDorvak::reindexCommand()
{
    TfrmTableForm* form = activeTableForm();
    if (!form || !form->postEdit())
        return;
    QString error;
    // Holds the number of index tags ops::reindex rebuilt; it is reported in the status bar on
    // success.
    size_t tags = 0;
    {
        BusyCursor busy;
        form->closeTable();
        try {
            // The index is rebuilt on the closed file directly, not through a statement
            // connection.
            tags = ops::reindex(impexp::toPath(form->FFileName()));
        } catch (const std::exception& failure) {
            error = QString::fromUtf8(failure.what());
        }
        reopen(form);
    }
    if (!error.isEmpty()) {
        SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
        QMessageBox::critical(this, windowTitle(), error);
        return;
    }
    SetStatus(QCoreApplication::translate("TfrmDorvak", "Index rebuilt: %1 tag(s)", "reindexed").arg(tags));
}

void TfrmDorvak::deleteRecordCommand()
{
    TfrmTableForm* form = activeTableForm();
    if (!form)
        return;
    const int row = form->currentRow();
    const uint32_t recordNumber = form->currentRecordNumber();
    // Nothing happens when there is no current row, when the record number is 0, or when the
    // record is already listed as deleted.
    if (row < 0 || recordNumber == 0 || form->FDeletedRecords().contains(recordNumber))
        return;
    if (!ConfirmDeletion(
            QCoreApplication::translate("TfrmDorvak", "Are you sure you want to delete current record?", "IDS_111")))
        return;
    // A pending edit is posted first; if posting fails, the delete is abandoned.
    if (!form->postEdit())
        return;
    // GetBM is called before the delete and SetBM after it, even when the delete threw.
    form->GetBM();
    try {
        form->model()->deleteRecord(row);
    } catch (const std::exception& error) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
    }
    form->SetBM();
    // With immediate packing on, a full pack follows. It asks its own question unless deletion
    // confirmations are off.
    if (m_settings->packImmediately())
        packCommand();
    form->UpdateRowAtStatusBar();
    form->ResizeStatusBar();
}

void TfrmDorvak::recallCommand()
{
    TfrmTableForm* form = activeTableForm();
    if (!form)
        return;
    const uint32_t recordNumber = form->currentRecordNumber();
    // Only a record listed as deleted can be recalled; record number 0 means there is no current
    // record.
    if (recordNumber == 0 || !form->FDeletedRecords().contains(recordNumber))
        return;
    if (!form->postEdit())
        return;
    // Through the window's model, so that the recall can be undone.
    QString error;
    try {
        form->model()->recallRecord(form->currentRow());
    } catch (const std::exception& failure) {
        error = QString::fromUtf8(failure.what());
    }
    form->UpdateRowAtStatusBar();
    SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
    if (!error.isEmpty())
        QMessageBox::critical(this, windowTitle(), form->FFileName() + QStringLiteral(": ") + error);
}

void TfrmDorvak::recallAllCommand()
{
    TfrmTableForm* form = activeTableForm();
    if (!form || !form->postEdit())
        return;
    QString error;
    {
        BusyCursor busy;
        // The numbers are taken while the table is still open, before closeTable.
        const std::vector<uint32_t> deleted = form->FDeletedRecords().numbers();
        // The flags are written straight into the file, so the table must be closed first and
        // reopened afterwards.
        form->closeTable();
        // Only the records listed as deleted can carry the flag.
        error = clearDeletionFlags(form->FFileName(), deleted);
        reopen(form);
        SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
    }
    // The file name is put in front of the error, since the message comes from the file layer.
    if (!error.isEmpty())
        QMessageBox::critical(this, windowTitle(), form->FFileName() + QStringLiteral(": ") + error);
}

void TfrmDorvak::deleteAllCommand()
{
    TfrmTableForm* form = activeTableForm();
    if (!form || !ConfirmDeletion(QCoreApplication::translate(
                     "TfrmDorvak", "Are you sure you want to delete all records?", "IDS_109")))
        return;
    if (!form->postEdit())
        return;
    {
        BusyCursor busy;
        // Deleting all records runs as one statement on the closed file.
        form->closeTable();
        executeStatement([form] { return QStringLiteral("DELETE FROM ") + quotedFileName(form->FFileName()); },
                         form->FCodePage());
        // The deleted-record list is read from the file, so it shows what the statement did.
        reopen(form);
    }
    // The pack runs after the busy block ends, so its confirmation appears with the normal cursor.
    if (m_settings->packImmediately())
        packCommand();
    form->UpdateRowAtStatusBar();
    form->ResizeStatusBar();
}

void TfrmDorvak::deleteFieldCommand()
{
    TfrmTableForm* form = activeTableForm();
    // The last remaining field is never dropped: the command needs at least two columns.
    if (!form || form->model()->columnCount() <= 1)
        return;
    QStringList names;
    // With no columns selected, only the current field is offered. Otherwise all selected columns
    // are dropped after one shared question.
    if (form->FSelectedColumns.isEmpty()) {
        if (MessageDlgHelp(
                QCoreApplication::translate("TfrmDorvak", "Are you sure you want to delete current field?", "IDS_112"),
                QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, 57) == QMessageBox::Yes)
            names.append(form->currentFieldName());
    } else if (MessageDlgHelp(QCoreApplication::translate("TfrmDorvak",
                                                          "Are you sure you want to delete selected fields?", "fixed"),
                              QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, 57) == QMessageBox::Yes) {
        names = form->FSelectedColumns;
    }
    if (!names.isEmpty()) {
        BusyCursor busy;
        form->closeTable();
        // One ALTER TABLE runs per field, each on its own connection. Each name is also taken out
        // of the selected and hidden lists before the window reopens without that column.
        for (const QString& name : names) {
            executeStatement(
                [&] { return QStringLiteral("ALTER TABLE %1 DROP [%2]").arg(quotedFileName(form->FFileName()), name); },
                form->FCodePage());
            form->FSelectedColumns.removeAll(name);
            form->FHiddenColumns.removeAll(name);
        }
        reopen(form);
    }
    SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
}

void TfrmDorvak::nullizeFieldCommand()
{
    TfrmTableForm* form = activeTableForm();
    if (!form || form->model()->columnCount() == 0)
        return;
    const int column = form->currentColumn();
    const QString name = form->currentFieldName();
    // The field's own NULL rule is checked first. A dBase-type file is refused next, whatever the
    // field allows.
    if (!form->model()->columnAcceptsNull(column)) {
        MessageDlgHelp(
            QCoreApplication::translate("TfrmDorvak", "Field \"%1\" does not accept NULL values", "IDS_51").arg(name),
            QMessageBox::Critical, QMessageBox::Ok, 44);
        return;
    }
    // The file type is read from the file on disk, by its name.
    if (dbf::IsDBaseType(dbf::FileTypeName(impexp::toPath(form->FFileName())))) {
        MessageDlgHelp(
            QCoreApplication::translate("TfrmDorvak", "dBase-type file does not accept null values", "IDS_13"),
            QMessageBox::Critical, QMessageBox::Ok, 44);
        return;
    }
    if (MessageDlgHelp(
            QCoreApplication::translate("TfrmDorvak", "Do you really want to fill current field with NULLs?", "IDS_18"),
            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, 44) != QMessageBox::Yes)
        return;
    if (!form->postEdit())
        return;
    BusyCursor busy;
    // processEvents paints the status text before the table closes and the long update starts.
    SetStatus(QCoreApplication::translate("TfrmDorvak", " Processing file, please wait...", "IDS_131"));
    QCoreApplication::processEvents();
    form->closeTable();
    // One UPDATE sets the field to null in every record of the file.
    executeStatement(
        [&] { return QStringLiteral("UPDATE %1 SET %2=null").arg(quotedFileName(form->FFileName()), name); },
        form->FCodePage());
    reopen(form);
    SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
}

void TfrmDorvak::setNullCommand()
{
    TfrmTableForm* form = activeTableForm();
    // Unlike nullizeFieldCommand, this changes only the current cell, through the model, with the
    // table kept open.
    if (!form || form->currentRow() < 0)
        return;
    const int column = form->currentColumn();
    if (!form->model()->columnAcceptsNull(column)) {
        MessageDlgHelp(QCoreApplication::translate("TfrmDorvak", "Field \"%1\" does not accept NULL values", "IDS_51")
                           .arg(form->currentFieldName()),
                       QMessageBox::Critical, QMessageBox::Ok, 51);
        return;
    }
    model::TableModel* model = form->model();
    // The value is set with edit, setFieldNull and post in that order. Any failure cancels the
    // edit, so the row is not left in edit mode.
    try {
        model->edit(form->currentRow());
        model->setFieldNull(column);
        model->post();
    } catch (const std::exception&) {
        model->cancel();
        MessageDlgHelp(QCoreApplication::translate("TfrmDorvak", "Could not paste the NULL value", "IDS_65"),
                       QMessageBox::Critical, QMessageBox::Ok, 51);
    }
    // The viewport is repainted in both cases, so the cell shows either NULL or its old value
    // again.
    form->grid()->viewport()->update();
}

void TfrmDorvak::trimSpacesCommand(int tag)
{
    TfrmTableForm* form = activeTableForm();
    if (!form || form->model()->columnCount() == 0)
        return;
    // Trimming applies only to character (C), memo (M) and varchar (V) fields; any other type gets
    // a message instead.
    const char type = form->model()->column(form->currentColumn()).fieldType;
    if (type != 'C' && type != 'M' && type != 'V') {
        MessageDlgHelp(
            QCoreApplication::translate("TfrmDorvak", "This command is available for string fields only", "IDS_5"),
            QMessageBox::Information, QMessageBox::Ok, 42);
        return;
    }
    if (!form->postEdit())
        return;
    static const char* const prefixes[] = {"L", "R", "ALL"};
    const QString prefix = QString::fromLatin1(prefixes[std::clamp(tag, 0, 2)]);
    const QString name = form->currentFieldName();
    BusyCursor busy;
    SetStatus(QCoreApplication::translate("TfrmDorvak", " Processing file, please wait...", "IDS_131"));
    QCoreApplication::processEvents();
    form->closeTable();
    executeStatement(
        [&] {
            return QStringLiteral("UPDATE %1 SET %2=%3TRIM(%2)").arg(quotedFileName(form->FFileName()), name, prefix);
        },
        form->FCodePage());
    reopen(form);
    SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
}

void TfrmDorvak::selectDeletedRecordsCommand()
{
    TfrmTableForm* form = activeTableForm();
    // A window already showing the extract file is not extracted from again.
    if (!form ||
        QFileInfo(form->FFileName()).fileName().compare(QLatin1String("QueryDeleted.dbf"), Qt::CaseInsensitive) == 0)
        return;
    if (form->FDeletedRecords().isEmpty()) {
        QMessageBox::information(
            this, windowTitle(),
            QCoreApplication::translate("TfrmDorvak", "The file doesn't contain deleted records", "IDS_238"));
        return;
    }
    if (!form->postEdit())
        return;
    // The extract always goes to one fixed file in the application folder. Any window showing it
    // is closed first, through CloseTableForm.
    const QString target = m_applPath + QStringLiteral("QueryDeleted.dbf");
    QString error;
    {
        BusyCursor busy;
        CloseTableForm(target);
        // SET DELETED OFF runs inside the same script, joined by CHR(13), so the SELECT can see
        // the deleted records. The names are quoted for use within a script.
        error = executeStatement(
            [&] {
                return QStringLiteral("EXECSCRIPT([SET DELETED OFF] + CHR(13) + [SELECT * FROM %1 WHERE "
                                      "DELETED() INTO TABLE %2])")
                    .arg(quotedFileName(form->FFileName(), QuotedIn::Script), quotedFileName(target, QuotedIn::Script));
            },
            form->FCodePage());
    }
    SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
    if (!error.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), error);
        return;
    }
    // The extract opens only after a successful run, and not in silent mode, so problems are asked
    // about or shown.
    CreateTableForm(target, false, false);
}

void TfrmDorvak::appendInsertCommand()
{
    // Records are only ever added at the end of a table file: an insert at the
    // current position appends too.
    TfrmTableForm* form = activeTableForm();
    // Adding needs an editable model and a posted edit.
    if (!form || !form->model()->isEditable() || !form->postEdit())
        return;
    try {
        // beginAppend returns the new row, and the grid moves there in the current column, ready
        // for typing.
        const qint64 row = form->model()->beginAppend();
        const QModelIndex index = form->model()->index(static_cast<int>(row), form->currentColumn());
        form->grid()->setCurrentIndex(index);
        form->grid()->scrollTo(index);
        form->grid()->setFocus();
        form->UpdateRowAtStatusBar();
    } catch (const std::exception& error) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
    }
}

void TfrmDorvak::cloneRecordCommand()
{
    TfrmTableForm* form = activeTableForm();
    if (!form || form->currentRow() < 0 || !form->postEdit())
        return;
    try {
        // cloneRecord returns the copy's row; the window then goes to that row's record number.
        const qint64 row = form->model()->cloneRecord(form->currentRow());
        form->goToRecord(form->model()->recordNumber(row));
        form->UpdateRowAtStatusBar();
    } catch (const std::exception& error) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
    }
}

void TfrmDorvak::copyRecordCommand()
{
    TfrmTableForm* form = activeTableForm();
    if (!form || form->currentRow() < 0)
        return;
    // Each column's text is followed by a tab, the last one included. Fields "A" and "B" give
    // "A\tB\t".
    QString text;
    for (int column = 0; column < form->model()->columnCount(); ++column) {
        text += form->cellText(form->currentRow(), column);
        text += u'\t';
    }
    QApplication::clipboard()->setText(text);
}

void TfrmDorvak::copyCommand()
{
    QWidget* focus = QApplication::focusWidget();
    // Clipboard commands act on the focused widget: the active window's grid, a line edit or a
    // plain text editor. Any other focus does nothing.
    if (auto* grid = qobject_cast<tablewin::TQvDBGrid*>(focus)) {
        TfrmTableForm* form = activeTableForm();
        // A grid belonging to another, inactive table window is ignored.
        if (!form || form->grid() != grid || form->currentRow() < 0)
            return;
        // The current cell's text is put on the clipboard first; CopySelectedFieldValues is called
        // after it.
        QApplication::clipboard()->setText(form->cellText(form->currentRow(), form->currentColumn()));
        form->CopySelectedFieldValues();
    } else if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        edit->copy();
    } else if (auto* editor = qobject_cast<QPlainTextEdit*>(focus)) {
        editor->copy();
    }
}

void TfrmDorvak::cutCommand()
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* grid = qobject_cast<tablewin::TQvDBGrid*>(focus)) {
        try {
            // In the grid, cutting goes through the grid's own Ctrl+X handling. An error cancels
            // the model's pending edit before the message is shown.
            grid->ctrlKey(Qt::Key_X);
        } catch (const std::exception& error) {
            if (grid->tableModel())
                grid->tableModel()->cancel();
            QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        edit->cut();
    } else if (auto* editor = qobject_cast<QPlainTextEdit*>(focus)) {
        editor->cut();
    }
}

void TfrmDorvak::pasteCommand()
{
    QWidget* focus = QApplication::focusWidget();
    if (auto* grid = qobject_cast<tablewin::TQvDBGrid*>(focus)) {
        try {
            // Pasting uses the grid's Ctrl+V handling. A failure cancels the pending edit, and the
            // user is pointed at the field type.
            grid->ctrlKey(Qt::Key_V);
        } catch (const std::exception&) {
            if (grid->tableModel())
                grid->tableModel()->cancel();
            MessageDlgHelp(QCoreApplication::translate(
                               "TfrmDorvak", "Could not paste the data. Please check the field type", "IDS_3"),
                           QMessageBox::Critical, QMessageBox::Ok, 24);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        edit->paste();
    } else if (auto* editor = qobject_cast<QPlainTextEdit*>(focus)) {
        editor->paste();
    }
}

void TfrmDorvak::hideColumnCommand()
{
    if (TfrmTableForm* form = activeTableForm())
        form->hideColumns();
}

void TfrmDorvak::markColumnCommand()
{
    TfrmTableForm* form = activeTableForm();
    if (!form)
        return;
    // Yellow is preselected; cancelling the dialog gives an invalid colour, and then nothing is
    // marked.
    const QColor color =
        QColorDialog::getColor(Qt::yellow, this, QCoreApplication::translate("TfrmDorvak", "Mark Column", "fixed"));
    if (!color.isValid())
        return;
    // The chosen colours fill the dialog's custom slots in turn.
    QColorDialog::setCustomColor(m_customColorSlot, color);
    // The slot cycles through the dialog's sixteen custom colours: after slot 15 the next colour
    // goes to slot 0.
    m_customColorSlot = (m_customColorSlot + 1) % 16;
    form->markColumns(color);
}

void TfrmDorvak::filterCommand()
{
    // The filter panel is toggled on the active table window only; with none active, nothing
    // happens.
    if (TfrmTableForm* form = activeTableForm())
        form->toggleFilterPanel();
}

} // namespace dorvak::app
