// main_window_opening.cpp: opening a table in a window of its own, reopening
// it, and the receiving side of a command line handed over by a later start.
//
// A sound table is opened once: the window's model reads the header, and the
// status bar's file type and code page come from that same header. Only a table
// the storage engine refuses (a strict open fails) goes through the checks of
// ops::prepareTableForOpeningAsking: each damage found is put to the user as a
// question, and repaired on Yes. A failed opening leaves no window behind.
#include "app/main_window.h"
#include "app/main_window_tools.h"

#include "app/batch.h"
#include "app/hand_off.h"
#include "app/icons.h"
#include "engine/codepage/code_page_table.h"
#include "engine/dbf/code_page_detection.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "engine/ops/table_opening.h"
#include "impexp/file_path.h"
#include "tablewin/qv_db_grid.h"
#include "tablewin/table_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QThread>
#include <QTime>

#include <stdexcept>

namespace dorvak::app {

using tablewin::TfrmTableForm;

namespace {

/// The question (or, for a table of a restricted database, the advice) of one check.
QString checkQuestion(const ops::OpenCheck& check, bool createBackups)
{
    const QString subject = QString::fromStdString(check.subject);
    const QString backupNote =
        createBackups ? QCoreApplication::translate("TfrmDorvak", " (*.bak-copy will be created)", "IDS_7") : QString();
    switch (check.repair) {
    case ops::OpenRepair::None:
        return QCoreApplication::translate(
                   "TfrmDorvak",
                   "Perhaps, %1 belongs to a database that restricts access to it. To open the file, please try to "
                   "copy it to an empty directory",
                   "IDS_273")
            .arg(subject);
    case ops::OpenRepair::ClearBacklink:
        return QCoreApplication::translate(
                   "TfrmDorvak", "The database file \"%1\" was not found. Remove the link and free the table?",
                   "IDS_52")
            .arg(subject);
    case ops::OpenRepair::RemoveMemoFields:
        return QCoreApplication::translate("TfrmDorvak", "Memo file \"%1\" is missing. Convert to file without Memo?",
                                           "IDS_11")
            .arg(subject);
    case ops::OpenRepair::TruncateLineBreak:
        return QCoreApplication::translate("TfrmDorvak", "The file has become corrupted. Try to repair?%1", "IDS_48")
            .arg(backupNote);
    case ops::OpenRepair::RepairCorrupted:
        return subject + QCoreApplication::translate("TfrmDorvak", ". Try to repair?", "fixed") + backupNote;
    }
    return QString::fromStdString(check.question);
}

/// The table named by the user as the window knows it: a full name, without
/// quotes, the table rather than its memo file.
QString tableFileName(const QString& tableName)
{
    QString name = QString::fromStdString(ops::FullFilename(impexp::toPath(tableName).string()).string());
    name.remove(u'"');
    // A memo file stands for its table.
    const QString suffix = QFileInfo(name).suffix();
    if (suffix.toUpper() == QLatin1String("FPT") || suffix.toUpper() == QLatin1String("DBT"))
        name = name.left(name.size() - suffix.size()) + QStringLiteral("dbf");
    return QFileInfo(name).absoluteFilePath();
}

/// Opens the window's table. A table the engine opens strictly is opened once;
/// one it refuses goes through the checks and repairs first (`yes` answers every
/// question in silent mode, `confirm` asks the user otherwise) and is then opened
/// as the engine can read it.
void openTableChecked(TfrmTableForm* form, const std::filesystem::path& path, bool silentMode, bool yes,
                      bool createBackups, const ops::ConfirmRepair& confirm)
{
    try {
        form->openTable(true);
        return;
    } catch (const dbf::DbfError&) {
        // Damage the checks below recognise, or an error they report again.
    }
    if (silentMode)
        ops::prepareTableForOpening(path, yes, createBackups);
    else
        ops::prepareTableForOpeningAsking(path, createBackups, confirm);
    form->openTable();
}

/// The file name, file type and code page panels, from the header the window's model read.
void showHeaderFacts(TfrmTableForm* form, const QString& name)
{
    const dbf::Header& header = form->model()->table()->header();
    const auto row = static_cast<size_t>(codepage::rowFromMark(header.codePageMark));
    const QString codePageLine = QString::fromUtf8(codepage::codePageRows()[row].line);
    form->setStatusPanelText(6, codePageLine);
    form->setCodePage(dbf::CodePageFromName(codePageLine.toStdString()));
    // A .cpg file beside the table, or UTF-8 text under a mark that names no
    // code page, decides over the mark.
    const dbf::Table& table = *form->model()->table();
    if (table.codePageSource() == dbf::CodePageSource::CpgFile ||
        table.codePageSource() == dbf::CodePageSource::Detected) {
        form->setCodePage(table.codePage());
        form->setStatusPanelText(6, QString::fromStdString(dbf::describeCodePage(
                                        table.codePage(), table.codePageSource(), impexp::toPath(name))));
    }
    form->setStatusPanelText(1, name);
    form->setStatusPanelText(5, QString::fromStdString(dbf::FileTypeNameOf(header.fileType)));
}

void waitProcessingEvents(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

} // namespace

bool TfrmDorvak::CreateTableForm(const QString& tableName, bool silentMode, bool yes)
{
    if (tableName.isEmpty())
        return false;
    if (!QFileInfo::exists(tableName)) {
        const QString message =
            QCoreApplication::translate("TfrmDorvak", "File \"%1\" does not exist", "IDS_130").arg(tableName);
        if (silentMode)
            throw std::runtime_error(message.toStdString());
        MessageDlgHelp(message, QMessageBox::Critical, QMessageBox::Ok, 0);
        return false;
    }
    const QString name = tableFileName(tableName);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct CursorGuard {
        ~CursorGuard() { QApplication::restoreOverrideCursor(); }
    } cursorGuard;

    for (TfrmTableForm* form : tableForms()) {
        if (form->FFileName().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!form->isTableOpen()) {
            try {
                form->openTable();
            } catch (const std::exception&) {
            }
        }
        if (auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            m_mdiArea->setActiveSubWindow(window);
        tableFormActivated(form);
        SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
        return true;
    }

    QCoreApplication::processEvents();
    if (TfrmTableForm* active = activeTableForm(); active && active->FLoading) {
        waitProcessingEvents(1000);
    }

    auto* form = new TfrmTableForm;
    form->FLoading = true;
    form->setObjectName(QStringLiteral("T") + QTime::currentTime().toString(QStringLiteral("hhmmsszzz")));
    form->setFileName(name);
    const QFileInfo info(name);
    if ((info.absolutePath() + u'/').compare(m_applPath, Qt::CaseInsensitive) != 0)
        m_lastFileName = name;
    form->setWindowTitle(info.completeBaseName());
    form->setWindowIcon(commandIcon(QStringLiteral("table")));
    form->setProperty("helpPage", QStringLiteral("table_window.html"));
    applyGridOptions(form);

    bool opened = false;
    bool declined = false; // a repair was offered and the user said No
    QString failure;
    try {
        const auto askRepair = [this, &declined](const ops::OpenCheck& check) {
            const QString text = checkQuestion(check, m_settings->createBackups());
            QApplication::restoreOverrideCursor();
            bool answer = false;
            const int topic = check.repair == ops::OpenRepair::ClearBacklink      ? 5
                              : check.repair == ops::OpenRepair::RemoveMemoFields ? 48
                                                                                  : 0;
            if (check.repair == ops::OpenRepair::None)
                MessageDlgHelp(text, QMessageBox::Information, QMessageBox::Ok, topic);
            else
                answer = MessageDlgHelp(text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, topic) ==
                         QMessageBox::Yes;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            declined = declined || (check.repair != ops::OpenRepair::None && !answer);
            return answer;
        };
        openTableChecked(form, impexp::toPath(name), silentMode, yes, m_settings->createBackups(), askRepair);
        showHeaderFacts(form, name);
        opened = true;
    } catch (const ops::OpenCheckError& error) {
        // The user was told already (or, in silent mode, the caller is).
        if (silentMode) {
            delete form;
            throw std::runtime_error(error.what());
        }
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // Declining a repair need not mean giving up the data: the table is shown as
    // it can be read (memo cells say when the memo file is gone), to look at or
    // to copy with Save As.
    if (!opened && declined && !silentMode) {
        QApplication::restoreOverrideCursor();
        const bool read =
            MessageDlgHelp(QCoreApplication::translate("TfrmDorvak",
                                                       "The table was not repaired. Open it read-only, as it can be "
                                                       "read? Nothing will be written to it.",
                                                       "open read-only"),
                           QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, 5) == QMessageBox::Yes;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (read) {
            try {
                form->openTableForReading();
                showHeaderFacts(form, name);
                opened = true;
                failure.clear();
            } catch (const std::exception& error) {
                failure = QString::fromUtf8(error.what());
            }
        } else {
            failure.clear(); // the user has seen the problem in the question
        }
    }

    if (!opened) {
        delete form;
        UpdateActs();
        SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
        if (!failure.isEmpty()) {
            if (silentMode)
                throw std::runtime_error(failure.toStdString());
            QApplication::restoreOverrideCursor();
            MessageDlgHelp(failure, QMessageBox::Critical, QMessageBox::Ok, 5);
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        return false;
    }

    ++m_tableCounter;
    form->setTag(m_tableCounter);
    QMdiSubWindow* window = m_mdiArea->addSubWindow(form);
    window->setWindowIcon(form->windowIcon());
    connect(form, &TfrmTableForm::activated, this, &TfrmDorvak::tableFormActivated);
    connect(form, &TfrmTableForm::closing, this, &TfrmDorvak::tableFormClosing);
    connect(form, &TfrmTableForm::statusText, this, &TfrmDorvak::SetStatus);
    connect(form, &TfrmTableForm::sortRequested, this,
            [this](TfrmTableForm* window, const QString& sortBy) { tools_commands::sortTableForm(*this, window, sortBy); });
    connect(form, &TfrmTableForm::valueEditorRequested, this,
            [this](TfrmTableForm* window, int column) { editValue(window, column); });
    form->grid()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(form->grid(), &QWidget::customContextMenuRequested, this, &TfrmDorvak::showGridMenu);

    const int tab = m_tabs->addTab(commandIcon(QStringLiteral("table")),
                                   m_settings->tabTitleContainsPath() ? name : info.fileName());
    m_tabs->setTabData(tab, m_tableCounter);
    m_tabs->setTabToolTip(tab, name);
    window->showMaximized();
    m_activeForm = form;
    {
        const QSignalBlocker block(m_tabs);
        m_tabs->setCurrentIndex(tab);
    }
    m_mdiArea->setActiveSubWindow(window);
    QCoreApplication::processEvents();
    form->goToRecord(1, 0);
    form->ResizeStatusBar();
    form->grid()->setFocus();
    bool listed = false;
    for (const QString& recent : recentFileNames())
        listed = listed || recent.compare(name, Qt::CaseInsensitive) == 0;
    if (!listed && (info.absolutePath() + u'/').compare(m_applPath, Qt::CaseInsensitive) != 0) {
        AddRecentFile(name, 0);
        const QList<QAction*> items = m_recentMenu->actions();
        for (qsizetype i = items.size() - 1; i >= Settings::MaxRecentFiles; --i) {
            m_recentMenu->removeAction(items[i]);
            items[i]->deleteLater();
        }
    }
    form->FLoading = false;
    tableFormActivated(form);
    UpdateActs();
    SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
    return true;
}

void TfrmDorvak::ReOpenCurrTable(bool recalcDeleted)
{
    TfrmTableForm* form = activeTableForm();
    if (!form)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        form->reopenTable(recalcDeleted);
    } catch (...) {
        SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
        QApplication::restoreOverrideCursor();
        throw;
    }
    SetStatus(QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"));
    QApplication::restoreOverrideCursor();
}

bool TfrmDorvak::CloseTableForm(const QString& fileName)
{
    for (TfrmTableForm* form : tableForms()) {
        if (form->FFileName().compare(QFileInfo(fileName).absoluteFilePath(), Qt::CaseInsensitive) != 0)
            continue;
        if (auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            window->close();
        QCoreApplication::processEvents();
        return true;
    }
    return false;
}

bool TfrmDorvak::listenForHandOffs()
{
    m_handOffServer = std::make_unique<HandOffServer>(
        HandOffServer::CommandHandler(
            [this](HandOffMode mode, const QString& text) { return receiveHandOff(static_cast<int>(mode), text); }),
        this);
    return m_handOffServer->listen();
}

HandOffResult TfrmDorvak::receiveHandOff(int mode, const QString& text)
{
    const QStringList lines = HandOffLines(text);
    if (text.isEmpty())
        return {};
    if (IsBatchSwitch(lines[0])) {
        // The sender prints the errors and exits with the code.
        HandOffResult result;
        result.exitCode = RunBatchCommand(lines, *m_settings, QCoreApplication::applicationFilePath(),
                                          [&result](const QString& line) { result.errors += line + u'\n'; });
        return result;
    }
    if (QFileInfo(lines[0]).isFile()) {
        for (const QString& line : lines) {
            if (line.isEmpty())
                continue;
            try {
                CreateTableForm(line, false, false);
            } catch (const std::exception& error) {
                QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
            }
        }
        Q_UNUSED(mode);
        // A table was handed over: the window comes forward.
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
    }
    return {};
}

} // namespace dorvak::app
