// server_conn_dialog.cpp: TfrmServerConn, choosing the server side of a
// transfer.
//
// The connection is opened through server_connection.h; the tables come from
// the driver's catalogue and the preview reads at most 100 rows of the chosen
// table with its name quoted by the driver. Passwords never reach the history,
// the command line or a message: the history and the command line hold the
// connection string without its password, and a typed password lives only in
// its masked edit (and, when ticked, in the desktop's secret store).
#include "dbms/server_conn_dialog.h"

#include "dbms/secret_store.h"
#include "tablewin/wait_cursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace dorvak::dbms {

namespace {

// Caps the preview: it is sent as LIMIT for non-ODBC servers, and the row loop in tableSelected
// stops at this count for every kind.
constexpr int PreviewRows = 100;

using BusyCursor = tablewin::WaitCursor;

void setColour(QLabel* label, const char* colour)
{
    // A null colour clears the style sheet, so the label goes back to the palette's text colour.
    label->setStyleSheet(colour ? QStringLiteral("color: %1;").arg(QLatin1String(colour)) : QString());
}

QString stripQuotes(const QString& name)
{
    // Removes every double quote, not only the outer pair, so "\"-create\"" becomes "-create" and
    // can be compared with the marker that setServerTableName makes.
    QString result = name;
    result.remove(QLatin1Char('"'));
    return result;
}

/// An ODBC attribute value, in braces when it holds a character that would end it.
QString odbcValue(const QString& value)
{
    // A value such as a;b becomes {a;b}, and x}y becomes {x}}y}: inside braces, a closing brace is
    // doubled.
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('{')) && !value.contains(QLatin1Char('}')))
        return value;
    QString inner = value;
    return QLatin1Char('{') + inner.replace(QLatin1Char('}'), QStringLiteral("}}")) + QLatin1Char('}');
}

} // namespace

TfrmServerConn::TfrmServerConn(QWidget* parent)
    : QDialog(parent)
    , m_connection(std::make_unique<ServerConnection>())
{
    setObjectName(QStringLiteral("TfrmServerConn"));
    setProperty("helpTopic", 37);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    const auto newLabel = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        return label;
    };
    const auto newCheck = [this](const char* name) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QLatin1String(name));
        return box;
    };

    auto* connLabel = newLabel("lbConnStr");
    m_connStr = new QComboBox(this);
    m_connStr->setObjectName(QStringLiteral("cbConnStr"));
    m_connStr->setEditable(true);
    // Typed strings are not added to the list by Qt. Connect adds the password-free form itself,
    // and only after the connection succeeds.
    m_connStr->setInsertPolicy(QComboBox::NoInsert);
    m_connStr->setMaxVisibleItems(20);
    m_connStr->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connLabel->setBuddy(m_connStr);
    m_build = new QToolButton(this);
    m_build->setObjectName(QStringLiteral("btBuild"));
    // Clicking the button itself opens buildClicked; the arrow opens the menu with the ODBC data
    // source action.
    m_build->setPopupMode(QToolButton::MenuButtonPopup);
    auto* buildMenu = new QMenu(m_build);
    QAction* dataSource = buildMenu->addAction(QString());
    dataSource->setObjectName(QStringLiteral("udl1"));
    m_build->setMenu(buildMenu);
    m_connect = new QPushButton(this);
    m_connect->setObjectName(QStringLiteral("btConnect"));
    m_status = newLabel("lbStatus");
    auto* passwordLabel = newLabel("lbPassword");
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("edPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    passwordLabel->setBuddy(m_password);
    m_savePassword = newCheck("cbSavePassword");

    m_tablesLabel = newLabel("lbTables");
    m_tables = new QComboBox(this);
    m_tables->setObjectName(QStringLiteral("cbTables"));
    m_tables->setEditable(true);
    m_tables->setInsertPolicy(QComboBox::NoInsert);
    m_tables->setMaxVisibleItems(20);
    m_tablesLabel->setBuddy(m_tables);
    m_dbmsLabel = newLabel("lbDBMS");
    m_dbms = new QComboBox(this);
    m_dbms->setObjectName(QStringLiteral("cbDBMS"));
    for (const char* name : {"MS SQL Server", "Postgre SQL", "Visual FoxPro", "MySQL", "Oracle", "MS Access"})
        m_dbms->addItem(QLatin1String(name));
    // No DBMS is chosen at first. done() asks for one only when a new table is to be created. The
    // item order is the order of the flags in commandLine and of the indices given to
    // dbmsFromIndex.
    m_dbms->setCurrentIndex(-1);
    m_dbmsLabel->setBuddy(m_dbms);
    m_quote = newCheck("cbQuote");
    m_emptyTable = newCheck("cbEmptyTable");
    m_sysTables = newCheck("cbSysTables");
    m_omitDeleted = newCheck("cbOmitDeleted");
    m_quotesLabel = newLabel("lbQuotes");
    m_quotes = new QComboBox(this);
    m_quotes->setObjectName(QStringLiteral("cbQuotes"));
    // The empty first item means no enclosing characters. commandLine looks only at the first
    // character, so the empty item adds no flag.
    m_quotes->addItems({QString(), QStringLiteral("[Square brackets]"), QStringLiteral("\"Double quotes\""),
                        QStringLiteral("`Back quotes`")});
    m_quotesLabel->setBuddy(m_quotes);
    m_serverSideCursor = newCheck("cbServerSideCursor");
    m_dstLabel = newLabel("lbDstFilename");
    m_dstFilename = new QLineEdit(this);
    m_dstFilename->setObjectName(QStringLiteral("edDstFilename"));
    m_dstLabel->setBuddy(m_dstFilename);
    m_dstBrowse = new QToolButton(this);
    m_dstBrowse->setObjectName(QStringLiteral("btDstFilename"));
    m_dstBrowse->setText(QStringLiteral("..."));

    m_preview = newLabel("lbPreview");
    m_rows = new QStandardItemModel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grServer"));
    m_grid->setModel(m_rows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 4);
    m_preview->setBuddy(m_grid);
    m_fields = newLabel("lbFields");
    m_fields->setWordWrap(true);
    // The report can be selected with the mouse so that the list of common fields can be copied.
    m_fields->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_commLine = new QLineEdit(this);
    m_commLine->setObjectName(QStringLiteral("edCommLine"));
    m_commLine->setReadOnly(true);
    m_start = new QPushButton(this);
    m_start->setObjectName(QStringLiteral("btStart"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btCancel"));
    // Enter in the connection string connects; it must not press a button too.
    for (QPushButton* button : {m_connect, m_start, m_cancel})
        button->setAutoDefault(false);

    auto* connRow = new QHBoxLayout;
    connRow->addWidget(m_connStr, 1);
    connRow->addWidget(m_build);
    connRow->addWidget(m_connect);
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(passwordLabel);
    passwordRow->addWidget(m_password, 1);
    passwordRow->addWidget(m_savePassword);
    passwordRow->addStretch();
    passwordRow->addWidget(m_status);

    auto* options = new QGridLayout;
    options->addWidget(m_tablesLabel, 0, 0);
    options->addWidget(m_tables, 0, 1);
    options->addWidget(m_dbmsLabel, 1, 0);
    options->addWidget(m_dbms, 1, 1);
    options->addWidget(m_quotesLabel, 2, 0);
    options->addWidget(m_quotes, 2, 1);
    options->addWidget(m_quote, 0, 2);
    options->addWidget(m_emptyTable, 1, 2);
    options->addWidget(m_sysTables, 2, 2);
    options->addWidget(m_omitDeleted, 0, 3);
    options->addWidget(m_serverSideCursor, 1, 3);
    auto* dstRow = new QHBoxLayout;
    dstRow->addWidget(m_dstFilename, 1);
    dstRow->addWidget(m_dstBrowse);
    options->addWidget(m_dstLabel, 3, 0);
    options->addLayout(dstRow, 3, 1, 1, 3);
    options->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(connLabel);
    layout->addLayout(connRow);
    layout->addLayout(passwordRow);
    layout->addLayout(options);
    layout->addWidget(m_preview);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_fields);
    layout->addWidget(m_commLine);
    layout->addLayout(buttons);

    connect(m_connect, &QPushButton::clicked, this, &TfrmServerConn::Connect);
    connect(m_connStr->lineEdit(), &QLineEdit::returnPressed, this, &TfrmServerConn::Connect);
    // Picking an entry from the history connects at once. The m_filling checks keep
    // setConnectionHistory and Connect from triggering these handlers while they change the box's
    // text themselves.
    connect(m_connStr, &QComboBox::activated, this, [this] {
        if (!m_filling)
            Connect();
    });
    connect(m_connStr, &QComboBox::editTextChanged, this, [this] {
        if (!m_filling)
            updateCommandLine();
    });
    connect(m_build, &QToolButton::clicked, this, &TfrmServerConn::buildClicked);
    connect(dataSource, &QAction::triggered, this, &TfrmServerConn::chooseDataSource);
    connect(m_tables, &QComboBox::activated, this, [this] {
        if (!m_filling)
            tableSelected();
    });
    // textEdited fires only for typing, not for setEditText, so this runs only when the user
    // changes the table name.
    connect(m_tables->lineEdit(), &QLineEdit::textEdited, this, &TfrmServerConn::tableTextEdited);
    // The choices that change what is listed or how it is read connect again;
    // before a connection they only change the command line.
    for (QCheckBox* box : {m_quote, m_sysTables, m_serverSideCursor, m_emptyTable, m_omitDeleted})
        connect(box, &QCheckBox::clicked, this, [this] {
            if (isConnected())
                Connect();
            else
                updateCommandLine();
        });
    // The DBMS, the quoting and the destination file do not change what the server lists, so they
    // only rebuild the command line.
    connect(m_dbms, &QComboBox::currentIndexChanged, this, &TfrmServerConn::updateCommandLine);
    connect(m_quotes, &QComboBox::currentIndexChanged, this, &TfrmServerConn::updateCommandLine);
    connect(m_dstFilename, &QLineEdit::textChanged, this, &TfrmServerConn::updateCommandLine);
    connect(m_dstBrowse, &QToolButton::clicked, this, &TfrmServerConn::browseDestination);
    // Start goes through accept() to done(), which checks the choices before the dialog is allowed
    // to close.
    connect(m_start, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    retranslate();
    resetStatus();
    // The dialog starts in export mode: the destination file row is hidden and the DBMS box is
    // enabled only when the create entry is chosen.
    setImportMode(false);
    resize(684, 552);
}

TfrmServerConn::~TfrmServerConn() = default;

void TfrmServerConn::retranslate()
{
    findChild<QLabel*>(QStringLiteral("lbConnStr"))
        ->setText(QCoreApplication::translate(
            "TfrmServerConn", "Please specify the connection string to connect to a server:", "Label1"));
    m_connStr->lineEdit()->setPlaceholderText(QCoreApplication::translate(
        "TfrmServerConn", "sqlite:/path/file.db, postgresql://user@host:port/database, mysql://..., DSN=...;",
        "cbConnStr.Hint"));
    m_build->setText(QCoreApplication::translate("TfrmServerConn", "&Build...", "btBuild"));
    m_build->setToolTip(
        QCoreApplication::translate("TfrmServerConn", "Build a connection string from its parts", "btBuild.Hint"));
    m_build->menu()->actions().constFirst()->setText(
        QCoreApplication::translate("TfrmServerConn", "Choose ODBC Data Source...", "udl1"));
    m_connect->setText(QCoreApplication::translate("TfrmServerConn", "C&onnect", "btConnect"));
    findChild<QLabel*>(QStringLiteral("lbPassword"))
        ->setText(QCoreApplication::translate("TfrmServerConn", "&Password:", "lbPassword"));
    m_password->setToolTip(QCoreApplication::translate(
        "TfrmServerConn", "Used instead of a password in the connection string; never stored in a file",
        "edPassword.Hint"));
    m_savePassword->setText(
        QCoreApplication::translate("TfrmServerConn", "&Keep in the desktop's password store", "cbSavePassword"));
    m_dbmsLabel->setText(QCoreApplication::translate("TfrmServerConn", "&DBMS:", "lbDBMS"));
    m_quote->setText(QCoreApplication::translate("TfrmServerConn", "Use double &quotes in table names", "cbQuote"));
    m_emptyTable->setText(QCoreApplication::translate("TfrmServerConn", "&Empty destination table", "cbEmptyTable"));
    m_emptyTable->setToolTip(QCoreApplication::translate(
        "TfrmServerConn", "Delete all records from the destination table before the export or import",
        "cbEmptyTable.Hint"));
    m_sysTables->setText(QCoreApplication::translate("TfrmServerConn", "&Show system tables", "cbSysTables"));
    m_omitDeleted->setText(QCoreApplication::translate("TfrmServerConn", "&Omit deleted records", "cbOmitDeleted"));
    m_quotesLabel->setText(QCoreApplication::translate("TfrmServerConn", "Enclose field names in:", "lbQuotes"));
    m_serverSideCursor->setText(
        QCoreApplication::translate("TfrmServerConn", "S&erver-side cursor", "cbServerSideCursor"));
    m_serverSideCursor->setToolTip(QCoreApplication::translate(
        "TfrmServerConn", "Client-side (by default) or server-side cursor location", "cbServerSideCursor.Hint"));
    m_dstLabel->setText(QCoreApplication::translate("TfrmServerConn", "Destination DBF file name:", "lbDstFilename"));
    // Once tableSelected has written a record count into the preview label, a language change
    // leaves that text alone.
    if (m_preview->text().isEmpty())
        m_preview->setText(QCoreApplication::translate("TfrmServerConn", "Table Preview:", "lbPreview"));
    m_fields->setToolTip(QCoreApplication::translate("TfrmServerConn", "Common fields", "lbFields.Hint"));
    m_commLine->setToolTip(QCoreApplication::translate(
        "TfrmServerConn", "Command line for using in batch data transfer", "edCommLine.Hint"));
    m_cancel->setText(QCoreApplication::translate("TfrmServerConn", "&Cancel", "btCancel"));
    // A label set by the caller through setStartText is kept instead of the default text.
    if (m_startText.isEmpty())
        m_start->setText(QCoreApplication::translate("TfrmServerConn", "&Start", "btStart"));
    // Only the text is set here; the red or green colour stays as resetStatus or Connect left it.
    if (!isConnected()) {
        m_status->setText(QCoreApplication::translate("TfrmServerConn", "Not connected", "IDS_1"));
    } else {
        m_status->setText(QCoreApplication::translate("TfrmServerConn", "Connected!", "IDS_3"));
    }
    updateCommandLine();
}

void TfrmServerConn::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TfrmServerConn::setImportMode(bool import)
{
    // The table list of one direction is no good for the other ("<Create new
    // table...>" is an export entry): a connection kept from the other mode is
    // closed, so that showing the dialog connects and lists the tables again.
    if (import != m_import && m_connection)
        m_connection->close();
    m_import = import;
    // The DBMS matters only when a new table is created, which happens only in export mode with
    // the create entry chosen.
    m_dbms->setEnabled(!import && isCreateChosen());
    m_dbmsLabel->setEnabled(m_dbms->isEnabled());
    m_quotes->setEnabled(!import);
    m_quotesLabel->setEnabled(!import);
    m_omitDeleted->setEnabled(!import);
    m_dstLabel->setVisible(import);
    m_dstFilename->setVisible(import);
    m_dstBrowse->setVisible(import);
    updateCommandLine();
}

void TfrmServerConn::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void TfrmServerConn::setTablesLabel(const QString& label)
{
    m_tablesText = label;
    m_tablesLabel->setText(label);
}

void TfrmServerConn::setStartText(const QString& label)
{
    m_startText = label;
    m_start->setText(label);
}

void TfrmServerConn::setActiveTable(const QString& fileName, const QStringList& fieldNames)
{
    // The DBF file and its field names. tableSelected compares the server's fields with them;
    // commandLine, request and buildClicked use the file path.
    m_activeFile = fileName;
    m_activeFields = fieldNames;
}

void TfrmServerConn::setConnectionHistory(const QStringList& history)
{
    m_filling = true;
    const QString current = m_connStr->currentText();
    m_connStr->clear();
    for (const QString& entry : history) {
        // Passwords are stripped and empty entries dropped; duplicates are kept. The typed text
        // survives the clear, and m_filling stops the box's signals from connecting or rebuilding
        // the command line meanwhile.
        const QString kept = withoutPassword(entry).trimmed();
        if (!kept.isEmpty())
            m_connStr->addItem(kept);
    }
    m_connStr->setCurrentIndex(-1);
    m_connStr->setEditText(current);
    m_filling = false;
}

QStringList TfrmServerConn::connectionHistory() const
{
    // Returned in the box's order. Connect inserts new strings at the top, so the most recently
    // added comes first.
    QStringList history;
    for (int row = 0; row < m_connStr->count(); ++row) {
        const QString kept = withoutPassword(m_connStr->itemText(row)).trimmed();
        if (!kept.isEmpty())
            history << kept;
    }
    return history;
}

bool TfrmServerConn::isConnected() const
{
    return m_connection && m_connection->isOpen();
}

void TfrmServerConn::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Reapplies the enabled states of the current mode; in import mode the destination file
    // defaults to the active file.
    setImportMode(m_import);
    if (m_import && m_dstFilename->text().isEmpty())
        m_dstFilename->setText(m_activeFile);
    // The dialog connects on showing only when an entry of the history is current.
    // setConnectionHistory leaves the index at -1, so text that was merely typed waits for Connect
    // or Enter.
    if (m_connStr->currentIndex() < 0 && !isConnected())
        resetStatus();
    else if (!isConnected())
        Connect();
    updateCommandLine();
}

void TfrmServerConn::resetStatus()
{
    // Does not close the connection; callers that need it closed do so themselves. The typed table
    // name survives the clearing of the list.
    m_status->setText(QCoreApplication::translate("TfrmServerConn", "Not connected", "IDS_1"));
    setColour(m_status, "red");
    m_filling = true;
    const QString typed = m_tables->currentText();
    m_tables->clear();
    m_tables->setEditText(typed);
    m_filling = false;
    m_fields->clear();
}

QString TfrmServerConn::passwordFor(const QString& connectionString)
{
    // A typed password always wins. Otherwise the secret store is asked only for a parseable,
    // non-SQLite connection string that carries no password of its own. When nothing is found or
    // the lookup fails, the result is empty.
    if (!m_password->text().isEmpty())
        return m_password->text();
    const std::optional<ConnectionTarget> target = parseConnectionString(connectionString, nullptr);
    if (!target || target->kind == ServerKind::Sqlite || !target->password.isEmpty())
        return {};
    return secret_store::lookup(connectionString).value_or(QString());
}

void TfrmServerConn::showError(const QString& message)
{
    // The message is kept in m_lastError as well as shown.
    m_lastError = message;
    QMessageBox::critical(this, windowTitle(), message);
}

void TfrmServerConn::Connect()
{
    BusyCursor busy;
    // Lets the busy cursor appear before a possibly slow open. The old connection is closed first,
    // so a failed attempt leaves the dialog unconnected.
    QCoreApplication::processEvents();
    m_connection->close();
    const QString connectionString = m_connStr->currentText().trimmed();
    if (connectionString.isEmpty()) {
        showError(QCoreApplication::translate("TfrmServerConn", "Empty connection string is not allowed!", "IDS_2"));
        resetStatus();
        return;
    }
    QString error;
    if (!m_connection->open(connectionString, passwordFor(connectionString), &error, 60)) {
        resetStatus();
        updateCommandLine();
        showError(error);
        return;
    }
    m_status->setText(QCoreApplication::translate("TfrmServerConn", "Connected!", "IDS_3"));
    setColour(m_status, "green");

    const QString kept = withoutPassword(connectionString).trimmed();
    m_filling = true;
    // Only the password-free form goes into the history, and only once (exact, case-sensitive
    // match). Inserting into an empty box makes the new item current and replaces the edit text,
    // so the typed string is set back afterwards.
    if (m_connStr->findText(kept, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) {
        m_connStr->insertItem(0, kept);
    }
    m_connStr->setEditText(connectionString);
    m_filling = false;
    // Stored only when the box is ticked and a password was typed. A store failure only warns; the
    // connection stays open.
    if (m_savePassword->isChecked() && !m_password->text().isEmpty()) {
        QString storeError;
        if (!secret_store::store(connectionString, m_password->text(), &storeError))
            QMessageBox::warning(
                this, windowTitle(),
                QCoreApplication::translate(
                    "TfrmServerConn", "The password could not be kept in the desktop's password store: %1", "IDS_12")
                    .arg(storeError));
    }

    // Tables and views, plus system tables when asked for, without duplicates and sorted without
    // regard to case.
    QSql::TableType types = QSql::Tables;
    QStringList names = m_connection->database().tables(types);
    names << m_connection->database().tables(QSql::Views);
    if (m_sysTables->isChecked())
        names << m_connection->database().tables(QSql::SystemTables);
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    const QString typed = m_tables->currentText();
    m_filling = true;
    m_tables->clear();
    // In export mode the create entry goes first; isCreateChosen relies on it being at index 0.
    if (!m_import)
        m_tables->addItem(createEntry());
    m_tables->addItems(names);
    m_tables->setCurrentIndex(-1);
    m_tables->setEditText(QString());
    m_filling = false;
    updateCommandLine();

    // A table typed before connecting is selected again only on an exact, case-sensitive match;
    // otherwise the edit stays empty. With nothing typed, the list drops down so the user can pick
    // a table.
    if (!typed.isEmpty()) {
        const int row = m_tables->findText(typed, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (row >= 0) {
            m_tables->setCurrentIndex(row);
            tableSelected();
        }
    } else if (isVisible()) {
        m_tables->showPopup();
    }
}

void TfrmServerConn::tableTextEdited()
{
    // Changing the table name while connected drops the connection and the list but keeps the
    // text. The next Connect lists the tables again and selects the typed table if it matches one.
    if (isConnected()) {
        const QString typed = m_tables->currentText();
        resetStatus();
        m_connection->close();
        m_tables->setEditText(typed);
    }
    updateCommandLine();
}

QString TfrmServerConn::createEntry() const
{
    return QCoreApplication::translate("TfrmServerConn", "<Create new table...>", "IDS_5");
}

bool TfrmServerConn::isCreateChosen() const
{
    // Always false in import mode, where the create entry is never added.
    return !m_import && m_tables->count() > 0 && m_tables->currentIndex() == 0 &&
           m_tables->currentText() == createEntry();
}

QString TfrmServerConn::activeTableName() const
{
    // Drops the folder and the last extension: "/data/sales.old.dbf" gives "sales.old".
    return QFileInfo(m_activeFile).completeBaseName();
}

void TfrmServerConn::setServerTableName()
{
    // "-create" marks a new table for the command line. With m_quote ticked the name is wrapped in
    // double quotes, so "orders" becomes "\"orders\"" and the marker becomes "\"-create\"".
    const QString name = isCreateChosen() ? QStringLiteral("-create") : m_tables->currentText().trimmed();
    m_serverTableName = m_quote->isChecked() && !name.isEmpty() ? QLatin1Char('"') + name + QLatin1Char('"') : name;
}

void TfrmServerConn::tableSelected()
{
    if (!isConnected())
        return;
    const bool create = isCreateChosen();
    m_dbms->setEnabled(!m_import && create);
    m_dbmsLabel->setEnabled(m_dbms->isEnabled());
    m_rows->clear();
    setServerTableName();

    // A new table has no rows to preview. Every field of the active table counts as common, and
    // the report names the table after the active file.
    if (create) {
        m_preview->setText(
            QCoreApplication::translate("TfrmServerConn", "Table Preview (%1 records):", "IDS_4").arg(0));
        setColour(m_fields, nullptr);
        m_fields->setText(QCoreApplication::translate(
                              "TfrmServerConn",
                              "New table named \"%1\" will be created. If the table already exists, it will be "
                              "overwritten.",
                              "IDS_6")
                              .arg(activeTableName()));
        m_commFields = m_activeFields.join(QLatin1Char(','));
        updateCommandLine();
        return;
    }

    const QString table = m_tables->currentText().trimmed();
    QSqlDatabase db = m_connection->database();
    // The name goes into the statement quoted by the driver, whatever it holds.
    const QString quoted = table.startsWith(QLatin1Char('"')) || table.startsWith(QLatin1Char('['))
                               ? table
                               : db.driver()->escapeIdentifier(table, QSqlDriver::TableName);
    QString statement = QStringLiteral("SELECT * FROM ") + quoted;
    // ODBC statements get no LIMIT clause; the row loop below caps the preview at PreviewRows for
    // every kind.
    if (m_connection->target().kind != ServerKind::Odbc)
        statement += QStringLiteral(" LIMIT %1").arg(PreviewRows);
    int rows = 0;
    QStringList serverFields;
    {
        BusyCursor busy;
        QSqlQuery query(db);
        // Forward-only: the rows are read once, in order, so the driver need not keep them for
        // going back.
        query.setForwardOnly(true);
        if (!query.exec(statement)) {
            m_preview->setText(
                QCoreApplication::translate("TfrmServerConn", "Table Preview (%1 records):", "IDS_4").arg(0));
            m_fields->clear();
            updateCommandLine();
            showError(query.lastError().text());
            return;
        }
        const QSqlRecord record = query.record();
        for (int column = 0; column < record.count(); ++column)
            serverFields << record.fieldName(column);
        m_rows->setColumnCount(static_cast<int>(serverFields.size()));
        m_rows->setHorizontalHeaderLabels(serverFields);
        while (rows < PreviewRows && query.next()) {
            QList<QStandardItem*> items;
            for (int column = 0; column < record.count(); ++column) {
                const QVariant value = query.value(column);
                // NULL shows as "(NULL)", so it can be told apart from an empty string.
                items << new QStandardItem(value.isNull() ? QStringLiteral("(NULL)") : value.toString());
            }
            m_rows->appendRow(items);
            ++rows;
        }
    }
    m_grid->resizeColumnsToContents();
    m_preview->setText(QCoreApplication::translate("TfrmServerConn", "Table Preview (%1 records):", "IDS_4").arg(rows));

    // The names both sides have, compared without regard to case.
    QStringList common;
    QStringList missing;
    for (const QString& name : serverFields) {
        // Without an active file every server field counts as common. Example: server fields ID,
        // Name, Extra and DBF fields id, NAME give "2 of 3 ...:\nID,Name" followed by "Missing
        // fields (1): Extra".
        const bool known = m_activeFile.isEmpty() || m_activeFields.contains(name, Qt::CaseInsensitive);
        (known ? common : missing) << name;
    }
    m_commFields = common.join(QLatin1Char(','));
    QString report =
        QCoreApplication::translate("TfrmServerConn",
                                    "%1 of %2 server table field names are equal to DBF file field names%3", "IDS_7")
            .arg(common.size())
            .arg(serverFields.size())
            .arg(common.isEmpty() ? QStringLiteral("!") : QStringLiteral(":\n") + m_commFields);
    if (!missing.isEmpty())
        report += QLatin1Char('\n') + QCoreApplication::translate("TfrmServerConn", "Missing fields (%1): %2", "IDS_9")
                                          .arg(missing.size())
                                          .arg(missing.join(QLatin1Char(',')));
    // Red when nothing matches; done() then refuses Start because m_commFields is empty.
    setColour(m_fields, common.isEmpty() ? "red" : nullptr);
    m_fields->setText(report);
    updateCommandLine();
}

QString TfrmServerConn::commandLine() const
{
    // Placeholders stand in for a missing table or connection, and the connection never carries
    // its password. Example: export of /d/a.dbf into orders on sqlite:/d/a.db with brackets and an
    // emptied table gives -edb "/d/a.dbf" orders "sqlite:/d/a.db" -sb -edt.
    const QString table = m_serverTableName.isEmpty()
                              ? QCoreApplication::translate("TfrmServerConn", "<database table>", "IDS_10")
                              : m_serverTableName;
    const QString typed = m_connStr->currentText().trimmed();
    const QString connection = typed.isEmpty()
                                   ? QCoreApplication::translate("TfrmServerConn", "<connection string>", "IDS_11")
                                   : withoutPassword(typed);
    QString line = m_import ? QStringLiteral("-idb %1 \"%2\" \"%3\"").arg(table, m_dstFilename->text(), connection)
                            : QStringLiteral("-edb \"%1\" %2 \"%3\"").arg(m_activeFile, table, connection);
    if (stripQuotes(table) == QStringLiteral("-create")) {
        // Follows the order of the items in m_dbms; the flag is added only for the create marker.
        // DBMS index 3, for example, adds " -mysql".
        static const char* const flags[] = {" -mssql", " -postgre", " -vfp", " -mysql", " -oracle", " -msaccess"};
        const int index = m_dbms->currentIndex();
        if (index >= 0 && index < 6)
            line += QLatin1String(flags[index]);
    }
    if (m_serverSideCursor->isChecked())
        line += QStringLiteral(" -ssc");
    const QString quotes = m_quotes->currentText();
    // Only the first character of the chosen entry decides the flag: '[' gives -sb, '"' gives -dq,
    // '`' gives -bq.
    if (quotes.startsWith(QLatin1Char('[')))
        line += QStringLiteral(" -sb");
    else if (quotes.startsWith(QLatin1Char('"')))
        line += QStringLiteral(" -dq");
    else if (quotes.startsWith(QLatin1Char('`')))
        line += QStringLiteral(" -bq");
    if (m_emptyTable->isChecked())
        line += QStringLiteral(" -edt");
    return line;
}

void TfrmServerConn::updateCommandLine()
{
    if (m_commLine)
        m_commLine->setText(commandLine());
}

TransferRequest TfrmServerConn::request() const
{
    // Unlike the history and the command line, the request carries the typed password. Deleted
    // records and field quoting apply only to exports.
    TransferRequest result;
    result.connectionString = m_connStr->currentText().trimmed();
    result.password = m_password->text();
    result.serverTable = m_serverTableName;
    result.dbfFile = m_import ? m_dstFilename->text().trimmed() : m_activeFile;
    result.dbms = dbmsFromIndex(m_dbms->currentIndex());
    result.import = m_import;
    result.omitDeleted = !m_import && m_omitDeleted->isChecked();
    result.emptyTable = m_emptyTable->isChecked();
    result.serverSideCursor = m_serverSideCursor->isChecked();
    result.quotes = m_import ? QString() : m_quotes->currentText();
    return result;
}

void TfrmServerConn::done(int result)
{
    // The history is emitted on every close, Start or Cancel. Failed checks either reject the
    // dialog (no connection, no common fields) or return and leave it open so the user can correct
    // the choice (table, DBMS, destination file).
    Q_EMIT historyToSave(connectionHistory());
    m_lastError.clear();
    if (result != QDialog::Accepted) {
        QDialog::done(result);
        return;
    }
    if (!isConnected()) {
        showError(QCoreApplication::translate("TfrmServerConn", "No connection available", "IDS_13"));
        QDialog::done(QDialog::Rejected);
        return;
    }
    if (m_tables->currentText().trimmed().isEmpty()) {
        m_lastError = QCoreApplication::translate("TfrmServerConn", "Please select a table", "IDS_14");
        QMessageBox::information(this, windowTitle(), m_lastError);
        if (isVisible())
            m_tables->showPopup();
        return;
    }
    if (m_commFields.isEmpty()) {
        showError(QCoreApplication::translate("TfrmServerConn", "There are no equal field names at all", "IDS_15"));
        QDialog::done(QDialog::Rejected);
        return;
    }
    if (isCreateChosen() && m_dbms->currentIndex() < 0) {
        m_lastError = QCoreApplication::translate("TfrmServerConn", "Please select a DBMS to be used", "IDS_16");
        QMessageBox::information(this, windowTitle(), m_lastError);
        if (isVisible())
            m_dbms->showPopup();
        return;
    }
    // Recomputed here so that request() reflects the final table and quoting choices.
    setServerTableName();
    if (m_import && m_dstFilename->text().trimmed().isEmpty()) {
        m_lastError = QCoreApplication::translate("TfrmServerConn", "Please specify a destination DBF file", "IDS_17");
        QMessageBox::information(this, windowTitle(), m_lastError);
        m_dstFilename->setFocus();
        return;
    }
    QDialog::done(result);
}

QString TfrmServerConn::buildConnectionString(int kind, const QString& host, int port, const QString& database,
                                              const QString& user)
{
    switch (kind) {
    case 0:
        return QStringLiteral("sqlite:") + QString::fromLatin1(QUrl::toPercentEncoding(database, "/"));
    case 1:
    case 2: {
        QUrl url;
        url.setScheme(kind == 1 ? QStringLiteral("postgresql") : QStringLiteral("mariadb"));
        url.setUserName(user);
        url.setHost(host.isEmpty() ? QStringLiteral("localhost") : host);
        if (port > 0)
            url.setPort(port);
        url.setPath(QLatin1Char('/') + database);
        return url.toString(QUrl::FullyEncoded);
    }
    default: {
        QString result = QStringLiteral("DSN=") + odbcValue(database) + QLatin1Char(';');
        if (!user.isEmpty())
            result += QStringLiteral("UID=") + odbcValue(user) + QLatin1Char(';');
        return result;
    }
    }
}

QStringList TfrmServerConn::odbcDataSources()
{
    QProcess process;
    process.start(QStringLiteral("odbcinst"), {QStringLiteral("-q"), QStringLiteral("-s")});
    // Waits at most ten seconds. A program that does not start, times out or crashes yields an
    // empty list.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    QStringList sources;
    static const QRegularExpression section(QStringLiteral(R"(^\s*\[(.+)\]\s*$)"));
    for (const QString& line : QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = section.match(line);
        // Only section lines count: "[Sales]" yields "Sales", and every other line of the output
        // is ignored.
        if (match.hasMatch())
            sources << match.captured(1);
    }
    return sources;
}

void TfrmServerConn::buildClicked()
{
    QDialog form(this);
    form.setObjectName(QStringLiteral("TfrmBuildConnection"));
    form.setWindowTitle(QCoreApplication::translate("TfrmServerConn", "Build Connection String", "Build.Caption"));
    auto* kind = new QComboBox(&form);
    kind->setObjectName(QStringLiteral("cbKind"));
    kind->addItems(
        {QCoreApplication::translate("TfrmServerConn", "SQLite file (a new file is made when missing)", "Build.Sqlite"),
         QStringLiteral("PostgreSQL"), QStringLiteral("MariaDB / MySQL"),
         QCoreApplication::translate("TfrmServerConn", "ODBC data source", "Build.Odbc")});
    auto* host = new QLineEdit(&form);
    host->setObjectName(QStringLiteral("edHost"));
    auto* port = new QSpinBox(&form);
    port->setObjectName(QStringLiteral("edPort"));
    port->setRange(0, 65535);
    port->setSpecialValueText(QCoreApplication::translate("TfrmServerConn", "default", "Build.DefaultPort"));
    auto* database = new QLineEdit(&form);
    database->setObjectName(QStringLiteral("edDatabase"));
    auto* browse = new QToolButton(&form);
    browse->setText(QStringLiteral("..."));
    auto* user = new QLineEdit(&form);
    user->setObjectName(QStringLiteral("edUser"));
    auto* databaseRow = new QHBoxLayout;
    databaseRow->addWidget(database, 1);
    databaseRow->addWidget(browse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &form);
    auto* layout = new QFormLayout(&form);
    layout->addRow(QCoreApplication::translate("TfrmServerConn", "Kind:", "Build.Kind"), kind);
    layout->addRow(QCoreApplication::translate("TfrmServerConn", "Host:", "Build.Host"), host);
    layout->addRow(QCoreApplication::translate("TfrmServerConn", "Port:", "Build.Port"), port);
    layout->addRow(QCoreApplication::translate("TfrmServerConn", "Database:", "Build.Database"), databaseRow);
    layout->addRow(QCoreApplication::translate("TfrmServerConn", "User:", "Build.User"), user);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &form, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &form, &QDialog::reject);

    // Host and port apply only to PostgreSQL and MariaDB, the user to every kind but SQLite, and
    // the browse button only to SQLite.
    const auto kindChanged = [=](int index) {
        host->setEnabled(index == 1 || index == 2);
        port->setEnabled(index == 1 || index == 2);
        user->setEnabled(index != 0);
        browse->setVisible(index == 0);
    };
    connect(kind, &QComboBox::currentIndexChanged, &form, kindChanged);
    connect(browse, &QToolButton::clicked, &form, [&form, database] {
        // Picking an existing database file asks no overwrite question.
        const QString file = QFileDialog::getSaveFileName(&form, QString(), database->text(),
                                                          QStringLiteral("SQLite (*.db *.sqlite);;* (*)"), nullptr,
                                                          QFileDialog::DontConfirmOverwrite);
        if (!file.isEmpty())
            database->setText(file);
    });

    // Start from the connection string in the box, else from a new SQLite file
    // beside the active table, which needs no server.
    const std::optional<ConnectionTarget> current = parseConnectionString(m_connStr->currentText(), nullptr);
    // An ODBC string yields only its DSN value: when current->database holds "DSN=Sales;UID=x",
    // the box shows "Sales". A string that does not parse suggests a SQLite file beside the active
    // table, so /d/a.dbf gives /d/a.db.
    if (current && current->kind != ServerKind::Odbc) {
        kind->setCurrentIndex(current->kind == ServerKind::Sqlite       ? 0
                              : current->kind == ServerKind::PostgreSql ? 1
                                                                        : 2);
        host->setText(current->host);
        // A negative port is shown as 0, which the spin box displays as "default".
        port->setValue(std::max(0, current->port));
        database->setText(current->database);
        user->setText(current->user);
    } else if (current) {
        kind->setCurrentIndex(3);
        static const QRegularExpression dsn(QStringLiteral(R"((?:^|;)\s*DSN\s*=\s*([^;]*))"),
                                            QRegularExpression::CaseInsensitiveOption);
        database->setText(dsn.match(current->database).captured(1));
    } else {
        kind->setCurrentIndex(0);
        if (!m_activeFile.isEmpty()) {
            const QFileInfo table(m_activeFile);
            database->setText(table.absolutePath() + QLatin1Char('/') + table.completeBaseName() +
                              QStringLiteral(".db"));
        }
    }
    // Called directly because setting index 0 on a list that is already at 0 emits no
    // currentIndexChanged.
    kindChanged(kind->currentIndex());
    if (form.exec() != QDialog::Accepted)
        return;
    m_connStr->setEditText(buildConnectionString(kind->currentIndex(), host->text().trimmed(), port->value(),
                                                 database->text().trimmed(), user->text().trimmed()));
    Connect();
}

void TfrmServerConn::chooseDataSource()
{
    const QStringList sources = odbcDataSources();
    if (sources.isEmpty()) {
        QMessageBox::information(
            this, windowTitle(),
            QCoreApplication::translate("TfrmServerConn", "No ODBC data source is defined (odbcinst -q -s lists none).",
                                        "IDS_18"));
        return;
    }
    bool ok = false;
    const QString source = QInputDialog::getItem(
        this, windowTitle(), QCoreApplication::translate("TfrmServerConn", "ODBC data source:", "IDS_19"), sources, 0,
        false, &ok);
    if (!ok || source.isEmpty())
        return;
    // Kind 3 turns the chosen name into "DSN=name;", which is then connected at once.
    m_connStr->setEditText(buildConnectionString(3, {}, 0, source, {}));
    Connect();
}

void TfrmServerConn::browseDestination()
{
    // Suggests the server table name without its quotes; the create marker gives no suggestion.
    QString suggested = stripQuotes(m_serverTableName);
    if (suggested == QStringLiteral("-create"))
        suggested.clear();
    const QString file = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("TfrmServerConn", "Please specify a destination DBF file", "IDS_17"),
        suggested, QCoreApplication::translate("TfrmServerConn", "DBF Files (*.dbf);;All files (*)", "IDS_73"));
    if (file.isEmpty())
        return;
    m_dstFilename->setText(file);
    updateCommandLine();
}

} // namespace dorvak::dbms
