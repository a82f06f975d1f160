#pragma once
// connection.h: a connection of the SQL engine: the data source folder, the code
// page texts are read in, the deleted-records setting, and the SQLite database in
// memory where statements run over the "dbf" virtual tables.
//
// Each table a statement names is attached once per connection as a virtual
// table and reused by later statements; SET DELETED decides whether those tables
// show records flagged deleted.

#include "engine/dbf/value.h"
#include "engine/sql/function_catalog.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace dorvak::sql {

struct SelectStatement;

struct QueryResult {
    std::vector<std::string> columns;
    std::vector<std::vector<dbf::Value>> rows; // NULL, Integer, Double, Text or Binary
};

class Connection {
public:
    /// `codePage` 0 reads every table in its own code page (the system ANSI code
    /// page when the header names none).
    explicit Connection(std::filesystem::path dataFolder, int codePage = 0);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// SET DELETED ON (the default) hides records flagged deleted from statements.
    void setDeleted(bool hideDeleted) { m_hideDeleted = hideDeleted; }
    bool hidesDeleted() const { return m_hideDeleted; }

    /// Runs a SELECT statement (without INTO) and returns its rows. Throws SqlError.
    QueryResult query(std::string_view statement);

    /// The full path of a table named in a statement: a path as given (relative to
    /// the data source folder), a bare name with or without ".dbf", found in any
    /// letter case. Throws SqlError naming the table when no such file exists.
    std::filesystem::path resolveTable(const std::string& name) const;

    /// The name of the virtual table that presents `file` under the current
    /// deleted setting, attaching it on first use.
    std::string attachTable(const std::filesystem::path& file);

    /// The SQLite text of a parsed SELECT, with its tables attached.
    std::string translate(const SelectStatement& select);

private:
    std::filesystem::path m_folder;
    int m_codePage = 0;
    bool m_hideDeleted = true;
    FunctionContext m_functions;
    sqlite3* m_db = nullptr;
    std::map<std::string, std::string> m_attached; // "path|deleted" -> virtual table name
};

} // namespace dorvak::sql
