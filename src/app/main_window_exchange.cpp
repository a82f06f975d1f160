// main_window_exchange.cpp: the main window's commands that move data in and
// out of a table or change its encoding: export (with the CSV options and the
// progress window), save as, append from, code page setting and conversion,
// encryption; and the small dialogs of the table commands (go to, value
// editors, options, about, help).
#include "app/main_window.h"

#include "app/about_window.h"
#include "app/code_page_dialog.h"
#include "app/help_window.h"
#include "app/options_dialog.h"
#include "engine/dbf/backup.h"
#include "engine/dbf/code_page_ranking.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "engine/ops/code_page_conversion.h"
#include "impexp/csv_dialog.h"
#include "impexp/export.h"
#include "impexp/file_conversion.h"
#include "impexp/file_path.h"
#include "impexp/progress_window.h"
#include "security/enc_dec_file.h"
#include "security/password_dialog.h"
#include "tablewin/go_to_dialog.h"
#include "tablewin/memo_editor_dialog.h"
#include "tablewin/picture_editor_dialog.h"
#include "tablewin/qv_db_grid.h"
#include "tablewin/table_window.h"
#include "tablewin/wait_cursor.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>

namespace dorvak::app {

using tablewin::TfrmTableForm;

namespace {

using tablewin::WaitCursor;

// Drops only the last extension and keeps the folder, so "C:/data/t.backup.dbf" becomes
// "C:/data/t.backup".
QString withoutExtension(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.dir().filePath(info.completeBaseName());
}

} // namespace

// menu() must already find "miWindows" and "miMSDOS" when this runs, because fillCodePageMenus
// adds items to them straight away.
void TfrmDorvak::connectExchangeCommands()
{
    // The progress window is application-modal, so no command can start while
    // it is shown; the menus and the toolbar show that they are out of reach.
    m_progress = std::make_unique<impexp::WindowProgress>(this, [this](bool suspended) {
        // The callback gets true while the progress window is shown and false once it is hidden.
        // IsExporting follows the same flag.
        menuBar()->setEnabled(!suspended);
        m_toolBar->setEnabled(!suspended);
        IsExporting = suspended;
    });
    fillCodePageMenus();
}

// The two lists share one numbering, rows 0 to 21 of the code page table. For that reason DOS row
// 10 sits between Windows rows 9 and 11.
void TfrmDorvak::fillCodePageMenus()
{
    // An item's tag is the row of the code page table.
    static const std::pair<int, const char*> windowsPages[] = {{9, "874 Thai Windows"},
                                                               {11, "932 Japanese Windows"},
                                                               {12, "936 Chinese Simplified Windows"},
                                                               {13, "949 Korean Windows"},
                                                               {14, "950 Traditional Chinese Windows"},
                                                               {15, "1250 Eastern European Windows"},
                                                               {16, "1251 Russian Windows"},
                                                               {17, "1252 Windows ANSI"},
                                                               {18, "1253 Greek Windows"},
                                                               {19, "1254 Turkish Windows"},
                                                               {20, "1255 Hebrew Windows"},
                                                               {21, "1256 Arabic Windows"}};
    static const std::pair<int, const char*> dosPages[] = {{0, "437 U.S. MS-DOS"},
                                                           {1, "620 Mazovia (Polish) MS-DOS"},
                                                           {2, "737 Greek MS-DOS (437G)"},
                                                           {3, "850 International MS-DOS"},
                                                           {4, "852 Eastern European MS-DOS"},
                                                           {5, "857 Turkish MS-DOS"},
                                                           {6, "861 Icelandic MS-DOS"},
                                                           {7, "865 Nordic MS-DOS"},
                                                           {8, "866 Russian MS-DOS"},
                                                           {10, "895 Kamenicky (Czech) MS-DOS"}};
    auto fill = [this](QMenu* target, std::span<const std::pair<int, const char*>> pages) {
        for (const auto& [tag, text] : pages) {
            QAction* item = target->addAction(QString::fromLatin1(text));
            item->setData(tag);
            // The handler passes the item's text, not its tag. convertToCodePage keeps only the
            // first word after removing any '&', so "866 Russian MS-DOS" gives "866".
            connect(item, &QAction::triggered, this, [this, item] { convertToCodePage(item->text()); });
        }
    };
    fill(menu(QStringLiteral("miWindows")), windowsPages);
    fill(menu(QStringLiteral("miMSDOS")), dosPages);
}

// Help is shown for the modal dialog if one is open, and otherwise for the widget that has
// keyboard focus.
void TfrmDorvak::helpCommand()
{
    showHelpFor(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::focusWidget());
}

// Shows a numbered topic in the one shared help window, which is made on first use.
void TfrmDorvak::showHelp(int topic)
{
    if (!m_help)
        m_help = new TfrmHelp(this);
    m_help->showTopic(topic);
}

// Walks up from the widget to the first ancestor that carries "helpTopic" or "helpPage". On a
// single widget the topic is checked before the page. With no such ancestor, or a null widget,
// showPage is called with an empty page.
void TfrmDorvak::showHelpFor(QWidget* window)
{
    QVariant topic;
    QString page;
    for (QWidget* w = window; w; w = w->parentWidget()) {
        if (w->property("helpTopic").isValid()) {
            topic = w->property("helpTopic");
            break;
        }
        if (w->property("helpPage").isValid()) {
            page = w->property("helpPage").toString();
            break;
        }
    }
    // Over a dialog that holds the input, the help comes as a dialog of its own.
    QWidget* modal = QApplication::activeModalWidget();
    TfrmHelp* help = nullptr;
    // A window parented to the main window could not take input while an application-modal dialog
    // is up. So this help is itself application-modal, is made anew for each call and is deleted
    // when it closes.
    if (modal) {
        help = new TfrmHelp(modal);
        help->setAttribute(Qt::WA_DeleteOnClose);
        help->setWindowModality(Qt::ApplicationModal);
    } else {
        if (!m_help)
            m_help = new TfrmHelp(this);
        help = m_help;
    }
    if (topic.isValid())
        help->showTopic(topic.toInt());
    else
        help->showPage(page);
}

// Export

void TfrmDorvak::exportCommand()
{
    // The save dialog opens in the table's folder with the table's base name filled in. A pending
    // edit must be posted first, or the command stops.
    TfrmTableForm* form = activeTableForm();
    if (!form || !form->postEdit())
        return;
    QFileDialog dialog(this, QCoreApplication::translate("TfrmDorvak", "Export", "acExport.Dialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The filters are translated as one string and split on ";;", so a translation must keep those
    // separators.
    dialog.setNameFilters(QCoreApplication::translate("TfrmDorvak",
                                                      "Microsoft Excel Files (*.xlsx);;Microsoft Excel 2003-XP Files "
                                                      "(*.xls);;HTML Files (*.html);;XML Files (*.xml);;Comma "
                                                      "Separated Files (*.csv)",
                                                      "IDS_42")
                              .split(QStringLiteral(";;")));
    dialog.setDirectory(QFileInfo(form->FFileName()).absolutePath());
    dialog.selectFile(QFileInfo(form->FFileName()).completeBaseName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString chosen = dialog.selectedFiles().first();
    // A name typed without an extension takes the one of the chosen filter.
    if (QFileInfo(chosen).suffix().isEmpty()) {
        CorrectFileName(dialog);
        // The name is read again from the dialog after CorrectFileName has changed it.
        chosen = dialog.selectedFiles().first();
    }

    // The format is chosen from the extension alone.
    const std::optional<impexp::ExportFormat> format = impexp::exportFormatOf(chosen);
    if (!format)
        return; // nothing is written for another extension
    // The extension is written as listed: a chosen "t.CSV" writes "t.csv".
    const QString output = withoutExtension(chosen) + impexp::exportExtension(*format);

    // No sheet name and all records; the CSV options come from their dialog.
    impexp::ExportOptions options;
    // The CSV dialog is kept, so it still holds the options of the last export. Cancelling it
    // stops the export before anything is written.
    if (*format == impexp::ExportFormat::Csv) {
        if (!m_csvDialog)
            m_csvDialog = new impexp::TfrmCSVDialog(this);
        m_csvDialog->setProperty("helpPage", QStringLiteral("export.html"));
        if (m_csvDialog->exec() != QDialog::Accepted)
            return;
        options.csv = m_csvDialog->options();
    }
    WaitCursor wait;
    SetStatus(QCoreApplication::translate("TfrmDorvak", "Exporting table, please wait...", "IDS_43"));
    form->GetBM();
    QString error;
    try {
        // Memo damage found while reading is reported after the file has been written. The message
        // is the quoted table path, a comma, and then the damage text.
        impexp::exportDataset(*form->model(), output, options, m_progress.get());
        if (const dbf::Table* table = form->model()->table(); table && !table->memoDamage().empty())
            error = QString::fromStdString(dbf::quotedName(table->path()) + ", " + table->memoDamage());
    } catch (const std::exception& failure) {
        error = QString::fromUtf8(failure.what());
    }
    // Because the exception was caught above, the progress window is hidden and SetBM runs after a
    // failure too.
    m_progress->HideProgress();
    form->SetBM();
    SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
    Flash();
    if (!error.isEmpty())
        QMessageBox::critical(this, windowTitle(), error);
}

// Save as and append from

void TfrmDorvak::saveAsCommand()
{
    TfrmTableForm* form = activeTableForm();
    if (!form || !form->postEdit())
        return;
    // A name typed without an extension gets ".dbf", so "backup" becomes "backup.dbf", while
    // "backup.old" is kept as typed.
    const QString target = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("TfrmDorvak", "Save As", "acSaveAs.Dialog"),
        QFileInfo(form->FFileName()).absolutePath(),
        QCoreApplication::translate("TfrmDorvak", "DBF Files (*.dbf);;All files (*)", "IDS_73"));
    if (target.isEmpty())
        return;
    const QString name = QFileInfo(target).suffix().isEmpty() ? target + QStringLiteral(".dbf") : target;
    const QString source = form->FFileName();
    if (QFileInfo(name).absoluteFilePath() == QFileInfo(source).absoluteFilePath()) {
        // Copying a table onto itself would truncate it.
        MessageDlgHelp(QCoreApplication::translate("TfrmDorvak", "Please, specify different files", "IDS_49"),
                       QMessageBox::Critical, QMessageBox::Ok, 38);
        return;
    }
    // Pending events are handled so the closed file dialog is repainted away before the wait
    // starts.
    QCoreApplication::processEvents();
    {
        WaitCursor wait;
        SetStatus(QCoreApplication::translate("TfrmDorvak", "Saving the file, please wait...", "IDS_74"));
        // The source window is closed before copying and is not reopened; the window for the copy
        // takes its place.
        CloseTableForm(source);
        try {
            impexp::SaveAsCopy(source, name);
        } catch (const std::exception&) {
            // Opening the copy reports what went wrong.
        }
    }
    CreateTableForm(name, false, false);
    SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
}

// CommonFields compares the two tables. An empty result means no field is shared, and then nothing
// is appended.
void TfrmDorvak::appendFromCommand()
{
    TfrmTableForm* form = activeTableForm();
    if (!form || !form->postEdit())
        return;
    const QString source = QFileDialog::getOpenFileName(
        this, QCoreApplication::translate("TfrmDorvak", "Append from", "acAppendFrom.Dialog"),
        QFileInfo(form->FFileName()).absolutePath(),
        QCoreApplication::translate("TfrmDorvak", "DBF Files (*.dbf)", "IDS_70"));
    if (source.isEmpty())
        return;
    qint64 added = 0;
    const QString common =
        QString::fromStdString(dbf::CommonFields(impexp::toPath(form->FFileName()), impexp::toPath(source)));
    if (common.isEmpty()) {
        MessageDlgWeb(QCoreApplication::translate("TfrmDorvak", "No common fields", "fixed"), QMessageBox::Information,
                      QStringLiteral("https://www.dorvak.com/help/"), QMessageBox::Ok);
    } else {
        WaitCursor wait;
        SetStatus(QCoreApplication::translate("TfrmDorvak", " Processing file, please wait...", "IDS_131"));
        QCoreApplication::processEvents();
        // The table is closed before AppendFrom writes to its file. ReOpenCurrTable below runs on
        // every path, including the one with no common fields.
        form->closeTable();
        try {
            added = impexp::AppendFrom(form->FFileName(), source);
        } catch (const std::exception&) {
            added = 0; // the status shows that nothing came in
        }
    }
    ReOpenCurrTable(true);
    // The count is 0 after a failure or when no fields were common.
    SetStatus(QCoreApplication::translate("TfrmDorvak", "Added %1 record(s)", "fixed").arg(added));
}

// Code pages

void TfrmDorvak::applyCodePageLine(const QString& line)
{
    // Only the first word of the line is used, so "1251 Russian Windows" passes "1251" to
    // CodePageIndex. The name is then read back from the file, so status panel 6 and the form's
    // code page show what was actually written. The table is closed for the write and opened again
    // afterwards.
    TfrmTableForm* form = activeTableForm();
    if (!form)
        return;
    WaitCursor wait;
    form->closeTable();
    const std::filesystem::path path = impexp::toPath(form->FFileName());
    try {
        dbf::WriteCodePage(path, dbf::CodePageIndex(line.section(u' ', 0, 0).toStdString()));
        const QString written = QString::fromStdString(dbf::CodePageName(path));
        form->setStatusPanelText(6, written);
        form->setCodePage(dbf::CodePageFromName(written.toStdString()));
        form->ResizeStatusBar();
        form->openTable();
    } catch (const std::exception& error) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
    }
    SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
}

// The dialog is given a ranking of likely code pages from a sample of the table's characters, the
// current code page line and the stored preview state. It calls applyCodePageLine through the
// callback, and the preview state it ends with is saved.
void TfrmDorvak::setCodePageCommand()
{
    TfrmTableForm* form = activeTableForm();
    if (!form || !form->postEdit())
        return;
    if (!m_codePageDialog) {
        m_codePageDialog = new TfrmCodePage(this);
        m_codePageDialog->setProperty("helpTopic", 28);
    }
    const QString oldLine = QString::fromStdString(dbf::CodePageName(impexp::toPath(form->FFileName())));
    std::vector<std::pair<QString, int>> ranking;
    try {
        for (const dbf::CodePageLikelihood& likely :
             dbf::rankCodePages(dbf::characterSample(impexp::toPath(form->FFileName()))))
            ranking.emplace_back(QString::fromStdString(likely.line), likely.percent);
    } catch (const std::exception&) {
        // A table that cannot be sampled is still given the list.
    }
    m_codePageDialog->setLikelihoods(ranking);
    m_codePageDialog->chooseCodePage(oldLine, m_settings->cpPreview(),
                                     [this](const QString& line) { applyCodePageLine(line); });
    m_settings->setCpPreview(m_codePageDialog->previewState());
    // The code page's family decides whether DosTable and OtherTable are met, so the enabled
    // commands are worked out again.
    UpdateActs();
}

void TfrmDorvak::convertToCodePage(const QString& caption)
{
    TfrmTableForm* form = activeTableForm();
    if (!form || !form->postEdit())
        return;
    const QString file = form->FFileName();
    const std::filesystem::path path = impexp::toPath(file);
    QString message;
    {
        WaitCursor wait;
        SetStatus(QCoreApplication::translate("TfrmDorvak", "Converting file, please wait...", "IDS_24"));
        QCoreApplication::processEvents();
        const std::string from = dbf::CodePageNumberText(path);
        // The target comes from the menu item's text: "&1250 Eastern European Windows" loses the
        // '&' and gives "1250".
        const std::string to = QString(caption).remove(u'&').section(u' ', 0, 0).toStdString();
        if (!ops::ValidCodePage(from) || !ops::ValidCodePage(to)) {
            message = QCoreApplication::translate("TfrmDorvak", "Incorrect codepage", "IDS_55");
        } else if (dbf::CodePagePlatform(from) == dbf::CodePagePlatform(to)) {
            message = QCoreApplication::translate("TfrmDorvak", "Current file is a %1-file already", "IDS_22")
                          .arg(QString::fromStdString(dbf::CodePagePlatform(from)));
        } else {
            // The backup is made, as the createBackups setting asks, before the window is closed.
            // The window is closed so the file is not held open during the conversion, and it is
            // reopened even when the conversion fails.
            dbf::makeBackupCopy(path, m_settings->createBackups());
            CloseTableForm(file);
            QString error;
            try {
                ops::ConvertCodePage(path, from, to);
            } catch (const std::exception& failure) {
                error = QString::fromUtf8(failure.what());
            }
            CreateTableForm(file, false, false);
            if (!error.isEmpty()) {
                // A conversion that did not happen is not reported as a success.
                SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
                QMessageBox::critical(this, windowTitle(), error);
                return;
            }
        }
    }
    // Flash runs for a success and for a refusal, but not for a conversion that threw, since that
    // path has already returned.
    Flash();
    if (!message.isEmpty()) {
        SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
        QMessageBox::warning(this, windowTitle(), message);
        return;
    }
    QMessageBox::information(this, windowTitle(),
                             QCoreApplication::translate("TfrmDorvak", "Conversion completed successfully!", "IDS_44"));
}

// toUtf8 true converts the table into UTF-8, and false converts it out of UTF-8. A backup is made
// first, as the createBackups setting asks.
void TfrmDorvak::convertUtf8Command(bool toUtf8)
{
    TfrmTableForm* form = activeTableForm();
    if (!form || !form->postEdit())
        return;
    const std::filesystem::path path = impexp::toPath(form->FFileName());
    QString error;
    {
        WaitCursor wait;
        SetStatus(QCoreApplication::translate("TfrmDorvak", "Converting file, please wait...", "IDS_24"));
        QCoreApplication::processEvents();
        dbf::makeBackupCopy(path, m_settings->createBackups());
        form->closeTable();
        try {
            ops::ConvertUtf8(path, toUtf8);
        } catch (const std::exception& failure) {
            error = QString::fromUtf8(failure.what());
        }
        // Reopening has its own try, so the table comes back even after a failed conversion. An
        // error while reopening replaces the conversion's error, so only the last one is shown.
        try {
            ReOpenCurrTable(true);
        } catch (const std::exception& failure) {
            error = QString::fromUtf8(failure.what());
        }
    }
    // The encoding's family changes, so the enabled commands are worked out again.
    UpdateActs();
    SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
    Flash();
    if (!error.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), error);
        return;
    }
    QMessageBox::information(this, windowTitle(),
                             QCoreApplication::translate("TfrmDorvak", "Conversion completed successfully!", "IDS_44"));
}

// Encryption

void TfrmDorvak::encryptOrDecrypt(bool encrypt)
{
    const QString filter = QCoreApplication::translate("TfrmDorvak", "DBF Files (*.dbf)", "IDS_31");
    QString source;
    QString target;
    // When encrypting, the source is the active table and the target defaults to a file beside it,
    // so "C:/d/t.dbf" suggests "C:/d/t_Enc.dbf". When decrypting, the source is picked, memo files
    // included, and "_Dec.dbf" is suggested.
    if (encrypt) {
        TfrmTableForm* form = activeTableForm();
        if (!form || !form->postEdit())
            return;
        source = form->FFileName();
        target = QFileDialog::getSaveFileName(this, QString(), withoutExtension(source) + QStringLiteral("_Enc.dbf"),
                                              filter);
    } else {
        source = QFileDialog::getOpenFileName(
            this, QCoreApplication::translate("TfrmDorvak", "Open a file to decrypt", "IDS_46"), m_lastFileName,
            QCoreApplication::translate("TfrmDorvak", "DBF Files (*.dbf);;Memo-files (*.fpt *.dbt);;All files (*)",
                                        "IDS_61"));
        if (source.isEmpty())
            return;
        target = QFileDialog::getSaveFileName(this, QString(), withoutExtension(source) + QStringLiteral("_Dec.dbf"),
                                              filter);
    }
    // Cancelling either file dialog stops the command here.
    if (source.isEmpty() || target.isEmpty())
        return;
    if (QFileInfo(source).absoluteFilePath() == QFileInfo(target).absoluteFilePath()) {
        MessageDlgHelp(QCoreApplication::translate("TfrmDorvak", "Please, specify different files", "IDS_49"),
                       QMessageBox::Critical, QMessageBox::Ok, 38);
        return;
    }
    if (!m_passwordDialog) {
        m_passwordDialog = new security::TfrmPassword(this);
        m_passwordDialog->setProperty("helpTopic", 38);
    }
    // The password dialog is kept between calls, and an empty password is treated like a cancel.
    if (m_passwordDialog->askPassword() != QDialog::Accepted || m_passwordDialog->password().isEmpty())
        return;
    QString error;
    {
        WaitCursor wait;
        QCoreApplication::processEvents();
        SetStatus(encrypt ? QCoreApplication::translate("TfrmDorvak", "Encrypting file, please wait...", "IDS_32")
                          : QCoreApplication::translate("TfrmDorvak", "Decrypting file, please wait...", "IDS_45"));
        try {
            security::EncDecFile(source, target, m_passwordDialog->password(), encrypt, true);
        } catch (const std::exception& failure) {
            error = QString::fromUtf8(failure.what());
        }
        SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
        Flash();
    }
    if (!error.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), error);
        return;
    }
    // Only a decrypted file is offered for opening; an encrypted one is never opened.
    if (encrypt) {
        MessageDlgHelp(QCoreApplication::translate("TfrmDorvak", "The file has been encrypted!", "IDS_47"),
                       QMessageBox::Information, QMessageBox::Ok, 38);
    } else if (MessageDlgHelp(QCoreApplication::translate(
                                  "TfrmDorvak", "Decryption has been completed. Open the decrypted file?", "IDS_50"),
                              QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, 38) == QMessageBox::Yes) {
        CreateTableForm(target, false, false);
    }
}

// Small dialogs of the table commands

void TfrmDorvak::goToCommand()
{
    // The dialog is made once, reused, and given the active form each time; with no table window
    // nothing happens.
    if (TfrmTableForm* form = activeTableForm()) {
        if (!m_goTo) {
            m_goTo = new tablewin::TfrmGoTo(this);
            m_goTo->setProperty("helpTopic", 30);
        }
        m_goTo->goTo(*form);
    }
}

void TfrmDorvak::goToFieldCommand()
{
    if (TfrmTableForm* form = activeTableForm()) {
        if (!m_goToField) {
            m_goToField = new tablewin::TfrmGoToField(this);
            m_goToField->setProperty("helpTopic", 41);
        }
        m_goToField->goToField(*form);
    }
}

void TfrmDorvak::editValue(TfrmTableForm* form, int column)
{
    // Needs a current row and a posted edit. Blob columns go to the picture editor and all other
    // columns go to the memo editor, each made once with its own help topic.
    if (!form || form->currentRow() < 0 || !form->postEdit())
        return;
    if (form->model()->column(column).isBlob()) {
        if (!m_blobEditor) {
            m_blobEditor = new tablewin::TfrmBlobFieldValue(this);
            m_blobEditor->setProperty("helpTopic", 49);
        }
        m_blobEditor->editValue(*form, form->currentRow(), column);
    } else {
        if (!m_memoEditor) {
            m_memoEditor = new tablewin::TfrmMemoFieldValue(this);
            m_memoEditor->setProperty("helpTopic", 48);
        }
        m_memoEditor->editValue(*form, form->currentRow(), column);
    }
    // The grid is repainted so the edited cell shows its new value.
    form->grid()->viewport()->update();
}

void TfrmDorvak::optionsCommand()
{
    // The signals are connected only once, when the dialog is made. The settings are applied on
    // each "applied" signal and again after showOptions returns, whatever button closed it.
    if (!m_options) {
        m_options = new TfrmOptions(*m_settings, this);
        m_options->setProperty("helpPage", QStringLiteral("options.html"));
        connect(m_options, &TfrmOptions::themeChanged, this, [this](int theme) { SetTheme(theme); });
        connect(m_options, &TfrmOptions::applied, this, [this] { applySettingsToWindows(); });
        connect(m_options, &TfrmOptions::languagePreviewed, this, [this] {
            if (TfrmTableForm* form = activeTableForm())
                form->ResizeStatusBar();
        });
    }
    m_options->showOptions();
    // The check boxes are written at exit as the dialog was left.
    applySettingsToWindows();
}

void TfrmDorvak::applySettingsToWindows()
{
    placeSqlPanel();
    updateExitKey();
    for (TfrmTableForm* form : tableForms()) {
        applyGridOptions(form);
        // A tab belongs to a window when its data equals the window's tag, so a form with tag 3
        // renames the tab whose data is 3. The tab shows the full path or only the file name, as
        // the setting asks.
        for (int i = 0; i < m_tabs->count(); ++i)
            if (m_tabs->tabData(i).toInt() == form->tag())
                m_tabs->setTabText(i, m_settings->tabTitleContainsPath() ? form->FFileName()
                                                                         : QFileInfo(form->FFileName()).fileName());
        form->adjustColumns();
    }
}

void TfrmDorvak::aboutCommand()
{
    // The dialog is made once with the program's version and shown modally each time.
    if (!m_about)
        m_about = new TfrmAbout(GetVersion(), this);
    m_about->exec();
}

} // namespace dorvak::app
