// main_window_structure.cpp: the structure editor from the main window: New
// (a table designed from nothing) and Structure (the fields of the active table).
//
// The dialog is made on first use and kept. While it applies a change the table
// window's cursor is closed, since the table's files are replaced; afterwards the
// window reopens the table, converts it to the file type the dialog shows when
// that differs, and adds the statements that ran to the SQL panel when the
// options ask for it.
#include "app/main_window.h"

#include "engine/codepage/system_code_page.h"
#include "engine/dbf/dbf_utils.h"
#include "impexp/file_conversion.h"
#include "impexp/file_path.h"
#include "sql/sql_panel.h"
#include "structure/struct_dialog.h"
#include "tablewin/table_window.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace dorvak::app {

using tablewin::TfrmTableForm;

void TfrmDorvak::structureCommand(bool newFile)
{
    TfrmTableForm* form = activeTableForm();
    if ((!newFile && !form) || (form && !form->postEdit()))
        return;
    if (!m_structDialog)
        m_structDialog = new structure::TfrmStruct(this);
    structure::TfrmStruct* dialog = m_structDialog;
    dialog->setWindowIcon(action(QLatin1String(newFile ? "acNew" : "acStructure"))->icon());
    const auto status = [this](const QString& text) {
        SetStatus(text);
        QCoreApplication::processEvents();
    };
    const auto addQueries = [this](const QStringList& statements) {
        if (!m_settings->addQueriesToSqlPanel() || statements.isEmpty())
            return;
        for (const QString& statement : statements)
            m_sqlPanel->appendLine(statement);
    };

    if (newFile) {
        dialog->setHooks({.status = status});
        dialog->prepareNew(form ? QFileInfo(form->FFileName()).absolutePath() : QString(),
                           codepage::systemAnsiCodePage());
        if (dialog->exec() != QDialog::Accepted)
            return;
        addQueries(dialog->executedStatements());
        CreateTableForm(dialog->createdFile(), false, false);
        return;
    }

    const QString file = form->FFileName();
    const int codePage = form->FCodePage(); // as before the editor: the conversion keeps it
    const QString typeName = QString::fromStdString(dbf::FileTypeName(impexp::toPath(file)));
    QPointer<TfrmTableForm> guard(form);
    dialog->setHooks({.releaseTable =
                          [guard] {
                              if (guard)
                                  guard->closeTable();
                          },
                      .restoreTable =
                          [this, guard] {
                              if (!guard)
                                  return;
                              try {
                                  guard->openTable();
                              } catch (const std::exception& error) {
                                  QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
                              }
                          },
                      .status = status});
    try {
        dialog->prepareChange(file, codePage, typeName, form->currentColumn());
    } catch (const std::exception& error) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
        return;
    }
    dialog->exec();
    if (!guard)
        return;
    if (dialog->changesApplied()) {
        addQueries(dialog->executedStatements());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        SetStatus(QCoreApplication::translate("TfrmDorvak", "Converting file, please wait...", "IDS_24"));
        IsExporting = true;
        const bool toVfp = dialog->fileTypeIndex() == 0 && typeName.contains(QLatin1String("dBase III plus"));
        const bool toDBase =
            dialog->fileTypeIndex() == 1 && typeName.contains(QLatin1String("FoxPro"), Qt::CaseInsensitive);
        QString error;
        if (toVfp || toDBase) {
            guard->closeTable();
            try {
                impexp::ConvertFileType(toDBase, file, QString::number(codePage), m_settings->createBackups());
            } catch (const std::exception& failure) {
                error = QString::fromUtf8(failure.what());
            }
        }
        IsExporting = false;
        QApplication::restoreOverrideCursor();
        if (!error.isEmpty())
            QMessageBox::critical(this, windowTitle(), error);
        // A dropped or renamed field no longer sorts the window.
        const QStringList fields = QString::fromStdString(dbf::FieldNames(impexp::toPath(file))).split(u',');
        for (qsizetype idx = guard->FOrderCols.size() - 1; idx >= 0; --idx) {
            if (fields.contains(guard->FOrderCols[idx], Qt::CaseInsensitive))
                continue;
            guard->FOrderCols.removeAt(idx);
            if (idx < guard->FOrderDirs.size())
                guard->FOrderDirs.removeAt(idx);
        }
    }
    // In every case the window reads its table again.
    try {
        if (guard->isTableOpen())
            ReOpenCurrTable(true);
        else
            guard->openTable();
        guard->setStatusPanelText(5, QString::fromStdString(dbf::FileTypeName(impexp::toPath(file))));
        guard->ResizeStatusBar();
    } catch (const std::exception& failure) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(failure.what()));
    }
    SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
    UpdateActs();
}

} // namespace dorvak::app
