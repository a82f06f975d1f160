#pragma once
// server_conn_dialog.h: TfrmServerConn, the dialog in which the user chooses
// the server, the server table and the options of a transfer between the active
// DBF table and a database server, in either direction.
//
// It keeps a history of connection strings (without passwords: the caller loads
// and stores it with the settings), connects, lists the server's tables,
// previews up to 100 rows of the chosen one, reports the field names both sides
// share and shows the equivalent batch command line. A password is typed in the
// dialog and, when the user asks, kept in the desktop's secret store. What the
// transfer needs comes out as a TransferRequest.
#include "dbms/server_connection.h"
#include "dbms/transfer_request.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace dorvak::dbms {

class TfrmServerConn : public QDialog {
    Q_OBJECT
public:
    explicit TfrmServerConn(QWidget* parent = nullptr);
    ~TfrmServerConn() override;

    // Set by the command before showing.
    /// True: from the server to a DBF file (FFromServerToDBF).
    void setImportMode(bool import);
    bool importMode() const { return m_import; }
    void setCaption(const QString& caption);
    /// The text of the label over the table list (lbTables).
    void setTablesLabel(const QString& text);
    /// The text of the start button (btStart).
    void setStartText(const QString& text);
    /// The active table: its file and field names; an empty file: no table window.
    void setActiveTable(const QString& fileName, const QStringList& fieldNames);

    /// The connection-string history, in list order (loaded from the settings).
    void setConnectionHistory(const QStringList& history);
    /// The history as it is kept: trimmed, without passwords, blank entries dropped.
    QStringList connectionHistory() const;

    /// What the transfer is asked to do (valid after OK).
    TransferRequest request() const;
    /// The open connection (the import reads through it); null when not connected.
    ServerConnection* connection() const { return m_connection.get(); }
    bool isConnected() const;

    /// Connect: opens the connection string of cbConnStr and lists the tables.
    void Connect();
    /// The batch command line the choices make (edCommLine).
    QString commandLine() const;
    /// Why OK was refused or failed, the last time; empty when it was accepted.
    const QString& lastError() const { return m_lastError; }

    /// A connection string from the parts of the Build form; kind 0 SQLite file,
    /// 1 PostgreSQL, 2 MariaDB/MySQL, 3 ODBC data source. Names are percent-encoded
    /// where the form is a URL, so any character survives.
    static QString buildConnectionString(int kind, const QString& host, int port, const QString& database,
                                         const QString& user);
    /// The ODBC data sources unixODBC knows (odbcinst -q -s); empty when none.
    static QStringList odbcDataSources();

    void done(int result) override;

Q_SIGNALS:
    /// The dialog closed: the history to store, in its kept form.
    void historyToSave(const QStringList& history);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void resetStatus();
    void tableSelected();
    void tableTextEdited();
    void updateCommandLine();
    void buildClicked();
    void chooseDataSource();
    void browseDestination();
    void setServerTableName();
    QString createEntry() const;
    bool isCreateChosen() const;
    QString activeTableName() const;
    /// The password for a connection: the one typed, else the kept one.
    QString passwordFor(const QString& connectionString);
    void showError(const QString& message);

    QComboBox* m_connStr = nullptr;
    QToolButton* m_build = nullptr;
    QPushButton* m_connect = nullptr;
    QLabel* m_status = nullptr;
    QLineEdit* m_password = nullptr;
    QCheckBox* m_savePassword = nullptr;
    QLabel* m_tablesLabel = nullptr;
    QComboBox* m_tables = nullptr;
    QLabel* m_dbmsLabel = nullptr;
    QComboBox* m_dbms = nullptr;
    QCheckBox* m_quote = nullptr;
    QCheckBox* m_emptyTable = nullptr;
    QCheckBox* m_sysTables = nullptr;
    QCheckBox* m_omitDeleted = nullptr;
    QLabel* m_quotesLabel = nullptr;
    QComboBox* m_quotes = nullptr;
    QCheckBox* m_serverSideCursor = nullptr;
    QLabel* m_dstLabel = nullptr;
    QLineEdit* m_dstFilename = nullptr;
    QToolButton* m_dstBrowse = nullptr;
    QLabel* m_preview = nullptr;
    QTableView* m_grid = nullptr;
    QStandardItemModel* m_rows = nullptr;
    QLabel* m_fields = nullptr;
    QLineEdit* m_commLine = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_cancel = nullptr;

    std::unique_ptr<ServerConnection> m_connection;
    bool m_import = false;     // FFromServerToDBF
    QString m_serverTableName; // FServerTablename
    QString m_commFields;      // FCommFields
    QString m_activeFile;
    QStringList m_activeFields;
    QString m_tablesText; // lbTables, as the command set it
    QString m_startText;  // btStart, as the command set it
    QString m_lastError;
    bool m_filling = false; // lists being filled: no table selection
};

} // namespace dorvak::dbms
