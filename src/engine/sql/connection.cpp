// connection.cpp: opening the in-memory SQLite database, attaching tables, and
// running queries.

#include "engine/sql/connection.h"

#include "engine/dbf/companion_files.h"
#include "engine/sql/dbf_vtab.h"
#include "engine/sql/function_catalog.h"
#include "engine/sql/parser.h"
#include "engine/sql/quoting.h"
#include "engine/sql/sql_error.h"

#include <sqlite3.h>

namespace dorvak::sql {

namespace {


// Statements are finalized on every path out of query().
struct Statement {
    sqlite3_stmt* handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

} // namespace

Connection::Connection(std::filesystem::path dataFolder, int codePage)
    : m_folder(std::move(dataFolder)), m_codePage(codePage)
{
    m_functions.dataFolder = m_folder;
    if (sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw SqlError("cannot open the statement engine: " + message);
    }
    // A double-quoted name that matches no column must be an error, not a string.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    registerDbfModule(m_db);
    registerFunctions(m_db, &m_functions);
}

Connection::~Connection()
{
    sqlite3_close(m_db);
}

std::filesystem::path Connection::resolveTable(const std::string& name) const
{
    std::string text = name;
    for (char& c : text) {
        if (c == '\\')
            c = '/';
    }
    std::filesystem::path path(text);
    if (path.is_relative())
        path = m_folder / path;
    if (auto found = dbf::findIgnoringCase(path))
        return *found;
    if (!path.has_extension() || path.extension() != ".dbf") {
        std::filesystem::path withExtension = path;
        withExtension += ".dbf";
        if (auto found = dbf::findIgnoringCase(withExtension))
            return *found;
    }
    throw SqlError("table '" + name + "' does not exist (looked for '" + path.string() + "')");
}

std::string Connection::attachTable(const std::filesystem::path& file)
{
    const std::string key = file.string() + (m_hideDeleted ? "|0" : "|1");
    if (auto it = m_attached.find(key); it != m_attached.end())
        return it->second;
    const std::string name = "dbf_" + std::to_string(m_attached.size() + 1);
    const std::string sql = "CREATE VIRTUAL TABLE temp.\"" + name + "\" USING dbf(" + quoteString(file.string()) + ", " +
                            std::to_string(m_codePage) + ", " + (m_hideDeleted ? "0" : "1") + ")";
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(m_db);
        sqlite3_free(error);
        throw SqlError(message);
    }
    m_attached.emplace(key, name);
    return name;
}

QueryResult Connection::query(std::string_view text)
{
    const auto select = Parser::parseSelect(text);
    if (select->into != IntoKind::None)
        throw SqlError("SELECT ... INTO is not available yet");
    const std::string sql = translate(*select);
    Statement statement;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &statement.handle, nullptr) != SQLITE_OK)
        throw SqlError(sqlite3_errmsg(m_db));
    QueryResult result;
    const int columnCount = sqlite3_column_count(statement.handle);
    for (int column = 0; column < columnCount; ++column)
        result.columns.emplace_back(sqlite3_column_name(statement.handle, column));
    for (;;) {
        const int step = sqlite3_step(statement.handle);
        if (step == SQLITE_DONE)
            break;
        if (step != SQLITE_ROW)
            throw SqlError(sqlite3_errmsg(m_db));
        std::vector<dbf::Value>& row = result.rows.emplace_back(columnCount);
        for (int column = 0; column < columnCount; ++column) {
            dbf::Value& value = row[column];
            switch (sqlite3_column_type(statement.handle, column)) {
            case SQLITE_INTEGER:
                value = dbf::Value::fromInteger(sqlite3_column_int64(statement.handle, column));
                break;
            case SQLITE_FLOAT:
                value = dbf::Value::fromDouble(sqlite3_column_double(statement.handle, column));
                break;
            case SQLITE_TEXT:
                value = dbf::Value::fromText(std::string_view(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement.handle, column)),
                    static_cast<size_t>(sqlite3_column_bytes(statement.handle, column))));
                break;
            case SQLITE_BLOB: {
                const void* data = sqlite3_column_blob(statement.handle, column);
                value = dbf::Value::fromBinary(std::string_view(
                    static_cast<const char*>(data), static_cast<size_t>(sqlite3_column_bytes(statement.handle, column))));
                break;
            }
            default:
                value = dbf::Value::null();
            }
        }
    }
    return result;
}

} // namespace dorvak::sql
