// connection.cpp: opening the in-memory SQLite database, attaching tables,
// preparing statements and dispatching each statement to what runs it.

#include "engine/sql/connection.h"

#include "engine/codepage/code_page_table.h"
#include "engine/codepage/system_code_page.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/table.h"
#include "engine/ops/cancellation.h"
#include "engine/sql/dbf_vtab.h"
#include "engine/sql/operators.h"
#include "engine/sql/parser.h"
#include "engine/sql/quoting.h"
#include "engine/sql/sql_error.h"
#include "engine/sql/statement.h"
#include "engine/sql/value_binding.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>

namespace dorvak::sql {

namespace {

// Parameter names are stored upper-cased, so :Name and :NAME are one parameter. Each byte goes
// through unsigned char because toupper on a negative char is undefined.
std::string upperName(std::string name)
{
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

// Finalizing releases the prepared statement and the virtual-table scans it holds open.
Connection::Prepared::~Prepared()
{
    sqlite3_finalize(handle);
}

// The search ignores letter case and returns the first match, or -1 when no column has the name.
int QueryResult::columnIndex(std::string_view name) const
{
    for (size_t idx = 0; idx < columns.size(); ++idx) {
        if (dbf::equalsIgnoringCase(columns[idx], name))
            return static_cast<int>(idx);
    }
    return -1;
}

// at() throws std::out_of_range for a row or column past the end.
const dbf::Value& QueryResult::value(size_t row, std::string_view column) const
{
    const int idx = columnIndex(column);
    if (idx < 0)
        throw SqlError("the result has no column '" + std::string(column) + "'");
    return rows.at(row).at(static_cast<size_t>(idx));
}

// A code page of 0 lets each table's own code page decide (see workingCodePageOf).
Connection::Connection(std::filesystem::path dataFolder, int codePage)
    : m_folder(std::move(dataFolder)), m_codePage(codePage)
{
    m_functions.dataFolder = m_folder;
    // On failure, open may still hand back a handle, which must be closed. A null handle means the
    // allocation itself failed.
    if (sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw SqlError("cannot open the statement engine: " + message);
    }
    // A double-quoted name that matches no column must be an error, not a string.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // The LIKE operator tells letter case apart: texts compare by code.
    sqlite3_exec(m_db, "PRAGMA case_sensitive_like = ON", nullptr, nullptr, nullptr);
    // These registrations keep pointers into this object, m_memoDamage and m_functions, for the
    // life of the database. Scans record memo read failures in m_memoDamage, and each statement
    // checks it once its rows are done.
    registerDbfModule(m_db, &m_memoDamage);
    registerFunctions(m_db, &m_functions);
    registerOperators(m_db);
}

// close_v2 defers the close until every prepared statement still open is finalized.
Connection::~Connection()
{
    sqlite3_close_v2(m_db);
}

// The value stays until it is set again, and it is bound each time a statement using the name is
// prepared.
void Connection::setParameter(const std::string& name, dbf::Value value)
{
    m_parameters[upperName(name)] = std::move(value);
}

// Each distinct name gets one numbered SQLite parameter in order of first use: :a, :b, :a gives
// ?1, ?2, ?1. m_boundNames must be cleared before a statement is translated, and run, query and
// evaluate do so.
std::string Connection::parameterMarker(const std::string& name)
{
    const std::string key = upperName(name);
    auto it = std::find(m_boundNames.begin(), m_boundNames.end(), key);
    if (it == m_boundNames.end())
        it = m_boundNames.insert(m_boundNames.end(), key);
    return "?" + std::to_string(it - m_boundNames.begin() + 1);
}

// The flag reaches code outside SQLite, through checkInterrupted and the CancelScope set up in
// execute. sqlite3_interrupt stops a step that is running.
void Connection::interrupt()
{
    m_interrupted = true;
    sqlite3_interrupt(m_db);
}

void Connection::checkInterrupted() const
{
    if (m_interrupted)
        throw SqlError("interrupted");
}

// Backslashes become slashes so that Windows-style names work. A relative name resolves against
// the data folder, and an absolute one is kept as given.
std::filesystem::path Connection::pathInFolder(const std::string& name) const
{
    std::string text = name;
    std::replace(text.begin(), text.end(), '\\', '/');
    std::filesystem::path path(text);
    return path.is_relative() ? m_folder / path : path;
}

// The name as given is tried first, in any letter case, but it must be a regular file. Otherwise
// .dbf is added unless the name already ends in .dbf, so "orders" can find ORDERS.DBF.
std::filesystem::path Connection::resolveTable(const std::string& name) const
{
    const std::filesystem::path path = pathInFolder(name);
    if (auto found = dbf::findIgnoringCase(path); found && std::filesystem::is_regular_file(*found))
        return *found;
    if (!path.has_extension() || !dbf::equalsIgnoringCase(path.extension().string(), ".dbf")) {
        std::filesystem::path withExtension = path;
        withExtension += ".dbf";
        if (auto found = dbf::findIgnoringCase(withExtension))
            return *found;
    }
    throw SqlError("File '" + path.string() + "' does not exist.");
}

// For a table about to be created, .dbf is added only when there is no extension. An existing file
// differing only in letter case is reused, so a second such file never appears.
std::filesystem::path Connection::newTablePath(const std::string& name) const
{
    std::filesystem::path path = pathInFolder(name);
    if (!path.has_extension())
        path += ".dbf";
    if (auto found = dbf::findIgnoringCase(path))
        return *found;
    return path;
}

// There is one virtual table per file and deleted-record setting, keyed like "/data/orders.dbf|0"
// when deleted records are hidden. Names run dbf_1, dbf_2 and so on, and the counter never goes
// back, so a new name never repeats an earlier one.
std::string Connection::attachTable(const std::filesystem::path& file)
{
    const std::string key = file.string() + (m_hideDeleted ? "|0" : "|1");
    if (auto it = m_attached.find(key); it != m_attached.end())
        return it->second;
    const std::string name = "dbf_" + std::to_string(++m_attachCounter);
    // The module gets the quoted path, the code page, and 0 to hide deleted records or 1 to show
    // them.
    const std::string sql = "CREATE VIRTUAL TABLE temp.\"" + name + "\" USING dbf(" + quoteString(file.string()) + ", " +
                            std::to_string(m_codePage) + ", " + (m_hideDeleted ? "0" : "1") + ")";
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(m_db);
        // The message text from sqlite3_exec is owned by SQLite and must be freed, and it is
        // copied first.
        sqlite3_free(error);
        throw SqlError(message);
    }
    m_attached.emplace(key, name);
    return name;
}

void Connection::detachTable(const std::filesystem::path& file)
{
    // Both settings are dropped, so no view of the file stays attached. A failed DROP is ignored.
    for (const char* setting : {"|0", "|1"}) {
        const auto it = m_attached.find(file.string() + setting);
        if (it == m_attached.end())
            continue;
        const std::string sql = "DROP TABLE temp." + quoteIdentifier(it->second);
        sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
        m_attached.erase(it);
    }
}

// A fixed code page wins. Otherwise the table's own code page is used, and when the table cannot
// be opened, the system ANSI code page.
int Connection::workingCodePageOf(const std::filesystem::path& file) const
{
    if (m_codePage)
        return m_codePage;
    try {
        return dbf::Table::open(file)->codePage();
    } catch (const std::exception&) {
        return codepage::systemAnsiCodePage();
    }
}

std::unique_ptr<Connection::Prepared> Connection::prepare(const std::string& sql)
{
    auto prepared = std::make_unique<Prepared>();
    if (sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &prepared->handle, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(m_db);
        // "SELECT *" over tables without fields (shapefile attribute tables) has
        // no columns to give, which SQLite words as if there were no table.
        if (message == "no tables specified") {
            for (const ScopeTable& entry : m_scope) {
                if (entry.table->userFields().empty())
                    throw SqlError(dbf::quotedName(entry.table->path()) +
                                   " has no fields, so * selects nothing; name what to select, such as COUNT(*) "
                                   "or RECNO()");
            }
        }
        throw SqlError(message);
    }
    // Every name collected during translation is bound under the number parameterMarker gave it. A
    // name with no setParameter value fails here, before any row is read.
    for (size_t idx = 0; idx < m_boundNames.size(); ++idx) {
        const auto it = m_parameters.find(m_boundNames[idx]);
        if (it == m_parameters.end())
            throw SqlError("parameter :" + m_boundNames[idx] + " has no value");
        bindValue(prepared->handle, static_cast<int>(idx + 1), it->second);
    }
    return prepared;
}

bool Connection::step(Prepared& prepared)
{
    const int rc = sqlite3_step(prepared.handle);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Once interrupt() has set the flag, any failure reports as "interrupted", whatever code
    // SQLite returned.
    if (rc == SQLITE_INTERRUPT || m_interrupted)
        throw SqlError("interrupted");
    throw SqlError(sqlite3_errmsg(m_db));
}

// Numbering starts afresh, and the expression runs as a SELECT without FROM. When no row comes
// back, the result is NULL.
dbf::Value Connection::evaluate(const Expr& expr)
{
    m_boundNames.clear();
    const std::unique_ptr<Prepared> prepared = prepare("SELECT " + translateExpression(expr));
    if (!step(*prepared))
        return dbf::Value::null();
    return valueFromSqlite(sqlite3_column_value(prepared->handle, 0));
}

void Connection::detachAll()
{
    for (const auto& [key, name] : m_attached) {
        const std::string sql = "DROP TABLE temp." + quoteIdentifier(name);
        sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    m_attached.clear();
}

// Parsing happens before the try, so parser errors pass out as the parser throws them. The
// statement then runs under a CancelScope tied to m_interrupted, and attachments are rebuilt for
// each statement.
int64_t Connection::execute(std::string_view text)
{
    m_lastRowsAffected = 0;
    m_interrupted = false;
    m_memoDamage.clear();
    detachAll();
    const std::unique_ptr<Statement> statement = Parser::parseStatement(text);
    try {
        const ops::CancelScope cancel(&m_interrupted);
        m_lastRowsAffected = run(*statement);
        // What could be written is written; a memo that could not be read is not
        // passed off as an empty one.
        if (!m_memoDamage.empty())
            throw SqlError(m_memoDamage);
    } catch (const SqlError&) {
        // An SqlError passes unchanged, while any other std::exception is rewrapped as an SqlError
        // with the same message.
        throw;
    } catch (const std::exception& error) {
        // The storage engine's DbfError and the file system's errors: the caller
        // catches one kind of error from a statement.
        throw SqlError(error.what());
    }
    return m_lastRowsAffected;
}

// A table that cannot be opened is left out of the scope; its error surfaces when the virtual
// table is created.
void Connection::addToScope(const std::string& alias, const std::filesystem::path& file)
{
    try {
        m_scope.push_back({alias, dbf::Table::open(file, dbf::OpenOptions{false, false, m_codePage})});
    } catch (const dbf::DbfError&) {
        // The virtual table reports what is wrong with the file.
    }
}

// Returns the type of the first user field with that name among scope tables, restricted to the
// alias when a qualifier is given. It returns 0 when none matches.
char Connection::fieldTypeOf(const std::string& qualifier, const std::string& name)
{
    for (const ScopeTable& entry : m_scope) {
        if (!qualifier.empty() && !dbf::equalsIgnoringCase(qualifier, entry.alias))
            continue;
        const int idx = entry.table->fieldIndex(name);
        if (idx >= 0 && !entry.table->fields()[idx].isSystem())
            return entry.table->fields()[idx].type;
    }
    return 0;
}

// A guess is made only for a single-table scope whose columns are all user fields of that table.
// Any other qualifier, an unknown name or a system field gives false.
bool Connection::fewGroupsLikely(const std::vector<std::pair<std::string, std::string>>& columns)
{
    if (m_scope.size() != 1)
        return false;
    const dbf::Table& table = *m_scope.front().table;
    std::vector<int> fieldIdxs;
    for (const auto& [qualifier, name] : columns) {
        if (!qualifier.empty() && !dbf::equalsIgnoringCase(qualifier, m_scope.front().alias))
            return false;
        const int idx = table.fieldIndex(name);
        if (idx < 0 || table.fields()[static_cast<size_t>(idx)].isSystem())
            return false;
        fieldIdxs.push_back(idx);
    }
    return sql::fewGroupsLikely(table, fieldIdxs);
}

// Parameter numbering and the scope are cleared for each statement. SELECT with INTO goes to
// runSelectInto, and every kind not listed goes to runDdl.
int64_t Connection::run(const Statement& statement)
{
    m_boundNames.clear();
    m_scope.clear();
    switch (statement.kind) {
    case Statement::Kind::Select:
        return statement.select->into == IntoKind::None ? runSelect(*statement.select)
                                                        : runSelectInto(*statement.select);
    case Statement::Kind::Insert: return runInsert(statement);
    case Statement::Kind::Update: return runUpdate(statement);
    case Statement::Kind::Delete: return runDelete(statement);
    case Statement::Kind::ExecScript: return runScript(statement);
    default: return runDdl(statement);
    }
}

// Rows are stepped only to count them; their values are not read.
int64_t Connection::runSelect(const SelectStatement& select)
{
    const std::unique_ptr<Prepared> prepared = prepare(translate(select));
    int64_t rows = 0;
    while (step(*prepared))
        ++rows;
    return rows;
}

QueryResult Connection::query(std::string_view text)
{
    m_lastRowsAffected = 0;
    m_interrupted = false;
    m_memoDamage.clear();
    detachAll();
    const auto select = Parser::parseSelect(text);
    if (select->into != IntoKind::None)
        throw SqlError("a query returns its rows: run SELECT ... INTO as a statement");
    m_boundNames.clear();
    m_scope.clear();
    std::unique_ptr<Prepared> prepared = prepare(translate(*select));
    QueryResult result;
    // Column names are taken as SQLite reports them, aliases included.
    const int columnCount = sqlite3_column_count(prepared->handle);
    for (int column = 0; column < columnCount; ++column)
        result.columns.emplace_back(sqlite3_column_name(prepared->handle, column));
    while (step(*prepared)) {
        std::vector<dbf::Value>& row = result.rows.emplace_back();
        row.reserve(static_cast<size_t>(columnCount));
        for (int column = 0; column < columnCount; ++column)
            row.push_back(valueFromSqlite(sqlite3_column_value(prepared->handle, column)));
    }
    m_lastRowsAffected = static_cast<int64_t>(result.rows.size());
    // The statement is finalized before memo damage is checked, so a read failure recorded while
    // the scans close is reported too.
    prepared.reset(); // closes the scans
    if (!m_memoDamage.empty())
        throw SqlError(m_memoDamage);
    return result;
}

} // namespace dorvak::sql
