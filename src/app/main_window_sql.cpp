// main_window_sql.cpp: the SQL panel in the main window: its place (above or
// below the tables, shown or hidden), its tabs kept across runs, and running its
// statements through sql::StatementRunner with the main window as the host.
//
// A statement runs on a worker thread while the window keeps handling its
// events; the commands are out of reach meanwhile, and the Stop button in the
// status bar (or Esc) interrupts the statement between two records.
#include "app/main_window.h"

#include "app/hand_off.h"
#include "app/help_window.h"
#include "engine/sql/connection.h"
#include "impexp/file_path.h"
#include "impexp/progress_window.h"
#include "sql/sql_panel.h"
#include "sql/statement_execution.h"
#include "tablewin/table_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QThread>
#include <QToolBar>

#include <chrono>
#include <future>

namespace dorvak::app {

using tablewin::TfrmTableForm;

/// What a run of statements needs from the main window.
class TfrmDorvak::SqlHost : public sql::ExecutionHost {
public:
    explicit SqlHost(TfrmDorvak& window)
        : m_window(window)
    {
    }

    QStringList openTables() const override
    {
        QStringList files;
        for (TfrmTableForm* form : m_window.tableForms())
            files.append(form->FFileName());
        return files;
    }
    QString activeTable() const override
    {
        TfrmTableForm* form = m_window.activeTableForm();
        return form ? form->FFileName() : QString();
    }
    QString lastFileName() const override { return m_window.m_lastFileName; }
    void setLastFileName(const QString& file) override { m_window.m_lastFileName = file; }

    QString locateTable(const QString& proposed) override
    {
        QApplication::restoreOverrideCursor();
        const QString chosen = QFileDialog::getOpenFileName(
            &m_window, QCoreApplication::translate("TfrmDorvak", "Open", "OpenDialog"), proposed,
            QCoreApplication::translate("TfrmDorvak", "DBF Files (*.dbf);;Memo-files (*.fpt *.dbt);;All files (*)",
                                        "IDS_61"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return chosen;
    }
    bool confirmOverwrite(const QString& file) override
    {
        QApplication::restoreOverrideCursor();
        const bool yes =
            QMessageBox::question(
                &m_window, m_window.windowTitle(),
                QCoreApplication::translate("TfrmDorvak", "File %1 already exists. Overwrite it?", "IDS_34").arg(file),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return yes;
    }
    bool closeTable(const QString& file) override
    {
        if (TfrmTableForm* form = formOf(file)) {
            form->closeTable();
            return true;
        }
        return false;
    }
    void reopenTable(const QString& file, bool /*changed: opening reads the deletion flags anew*/) override
    {
        TfrmTableForm* form = formOf(file);
        if (!form)
            return;
        try {
            form->openTable();
        } catch (const std::exception& error) {
            QMessageBox::critical(&m_window, m_window.windowTitle(), QString::fromUtf8(error.what()));
        }
    }
    void openTable(const QString& file) override
    {
        const QFileInfo info(file);
        if ((info.absolutePath() + u'/').compare(m_window.m_applPath, Qt::CaseInsensitive) == 0 &&
            !m_window.m_cursorTables.contains(info.fileName()))
            m_window.m_cursorTables.append(info.fileName());
        m_window.CreateTableForm(file, false, false);
    }
    void log(const QString& text) override { m_window.m_sqlPanel->logLine(text); }
    void status(const QString& text) override { m_window.SetStatus(text); }
    void showMessages() override { m_window.m_sqlPanel->showMessagesTab(); }
    void flash() override
    {
        m_window.Flash();
        QCoreApplication::processEvents();
    }
    qint64 execute(const QString& folder, int codePage, const QString& statement) override
    {
        return m_window.executeInBackground(folder, codePage, statement);
    }

private:
    TfrmTableForm* formOf(const QString& file) const
    {
        const QString wanted = QFileInfo(file).absoluteFilePath();
        for (TfrmTableForm* form : m_window.tableForms())
            if (QFileInfo(form->FFileName()).absoluteFilePath().compare(wanted, Qt::CaseInsensitive) == 0)
                return form;
        return nullptr;
    }

    TfrmDorvak& m_window;
};

// Here, where every member's type is complete.
TfrmDorvak::~TfrmDorvak()
{
    qApp->removeEventFilter(this);
}

void TfrmDorvak::createSqlPanel()
{
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setObjectName(QStringLiteral("splSQL"));
    m_splitter->setChildrenCollapsible(false);
    m_sqlPanel = new sql::TSQLPanel(m_splitter);
    m_splitter->addWidget(m_tableArea);
    m_splitter->addWidget(m_sqlPanel);
    setCentralWidget(m_splitter);

    m_sqlHost = std::make_unique<SqlHost>(*this);
    m_runner = std::make_unique<sql::StatementRunner>(*m_sqlHost, m_applPath);

    // F5, Ctrl+F5 and the panel's F1 are the main window's keys (F5 also works with
    // the panel hidden); the panel's buttons trigger the same commands.
    releaseCommandKeys(m_sqlPanel);
    connect(m_sqlPanel, &sql::TSQLPanel::executeRequested, this, [this](const QString& text) { executeSql(text); });
    connect(m_sqlPanel, &sql::TSQLPanel::executeStatementRequested, this,
            [this](const QString& statement) { executeSql(statement); });
    connect(m_sqlPanel, &sql::TSQLPanel::insertFilenameRequested, this, &TfrmDorvak::insertFilenameCommand);
    connect(m_sqlPanel, &sql::TSQLPanel::helpRequested, this, [this](int topic) { showHelp(topic); });
    connect(m_sqlPanel, &sql::TSQLPanel::hideRequested, this, [this] { setSqlPanelShown(false); });

    m_stopButton = new QPushButton(statusBar());
    m_stopButton->setObjectName(QStringLiteral("btStopSQL"));
    m_stopButton->setText(QCoreApplication::translate("TfrmDorvak", "&Stop", "btStopSQL"));
    m_stopButton->setToolTip(
        QCoreApplication::translate("TfrmDorvak", "Stop the statement that runs", "btStopSQL.Hint"));
    m_stopButton->hide();
    statusBar()->addPermanentWidget(m_stopButton);
    connect(m_stopButton, &QPushButton::clicked, this, &TfrmDorvak::stopSql);

    // The panel's Tools button would take Alt+T from the Tools menu.
    for (QAbstractButton* button : m_sqlPanel->findChildren<QAbstractButton*>())
        if (button->text().contains(u'&'))
            button->setText(button->text().remove(u'&'));

    m_sqlPanel->RestoreSQLTabs(m_applPath);
    placeSqlPanel();
}

void TfrmDorvak::placeSqlPanel()
{
    const int height = std::max(60, m_settings->sqlPanelHeight());
    const bool atTop = m_settings->sqlPanelIsAtTop();
    m_splitter->insertWidget(atTop ? 0 : 1, m_sqlPanel);
    m_splitter->setStretchFactor(atTop ? 1 : 0, 1);
    m_splitter->setStretchFactor(atTop ? 0 : 1, 0);
    const int total = std::max(m_splitter->height(), height + 200);
    m_splitter->setSizes(atTop ? QList<int>{height, total - height} : QList<int>{total - height, height});
    setSqlPanelShown(m_settings->showSqlPanel());
}

void TfrmDorvak::setSqlPanelShown(bool shown)
{
    m_settings->setShowSqlPanel(shown);
    m_sqlPanel->setVisible(shown);
    // The check mark follows the panel, however it was shown or hidden.
    action(QStringLiteral("acSQLPanel"))->setChecked(shown);
    UpdateActs();
}

void TfrmDorvak::toggleSqlPanel()
{
    setSqlPanelShown(m_sqlPanel->isHidden());
}

void TfrmDorvak::executeSqlCommand()
{
    if (m_sqlPanel->isHidden()) {
        ReOpenCurrTable(true); // without the panel, F5 reads the table again
        return;
    }
    executeSql(m_sqlPanel->executionText());
}

void TfrmDorvak::insertFilenameCommand()
{
    if (TfrmTableForm* form = activeTableForm(); form && !m_sqlPanel->isHidden())
        m_sqlPanel->InsertAtCaret(u'"' + form->FFileName() + u'"');
}

void TfrmDorvak::executeSql(const QString& text)
{
    if (m_sqlRunning || text.trimmed().isEmpty())
        return;
    if (TfrmTableForm* form = activeTableForm(); form && !form->postEdit())
        return;
    m_sqlRunning = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_sqlPanel->clearLog();
    m_runner->setAutoOpenQueryFiles(m_settings->autoOpenQueryFiles());
    QWidget* focus = QApplication::focusWidget();
    m_runner->run(text);
    QApplication::restoreOverrideCursor();
    m_sqlRunning = false;
    // The editor that had the focus gets it back.
    if (focus && m_sqlPanel->isAncestorOf(focus))
        focus->setFocus();
    UpdateActs();
}

qint64 TfrmDorvak::executeInBackground(const QString& folder, int codePage, const QString& statement)
{
    auto connection = std::make_shared<sql::Connection>(impexp::toPath(folder), codePage);
    m_runningConnection = connection;
    // Nothing else may start meanwhile; the Stop button stays in reach.
    menuBar()->setEnabled(false);
    m_toolBar->setEnabled(false);
    m_tableArea->setEnabled(false);
    m_sqlPanel->setEnabled(false);
    m_stopButton->show();
    QApplication::setOverrideCursor(Qt::BusyCursor);

    auto result = std::async(std::launch::async,
                             [connection, text = statement.toStdString()] { return connection->execute(text); });
    while (result.wait_for(std::chrono::milliseconds(15)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 15);

    QApplication::restoreOverrideCursor();
    m_stopButton->hide();
    m_sqlPanel->setEnabled(true);
    m_tableArea->setEnabled(true);
    m_toolBar->setEnabled(true);
    menuBar()->setEnabled(true);
    m_runningConnection.reset();
    return result.get(); // the engine's error reaches the runner
}

void TfrmDorvak::stopSql()
{
    if (m_runningConnection)
        m_runningConnection->interrupt();
}

} // namespace dorvak::app
