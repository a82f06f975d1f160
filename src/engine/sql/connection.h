#pragma once
// connection.h: a connection of the SQL engine: the data source folder, the code
// page texts are read in, the deleted-records setting, and the SQLite database in
// memory where statements run over the "dbf" virtual tables.
//
// Each table a statement names is attached as a virtual table for that statement
// (a table another program changed or replaced in between is read afresh); SET
// DELETED decides whether those tables show records flagged deleted. Changes (INSERT, UPDATE, DELETE) are written to
// the files by the storage engine, each statement as a whole or not at all; DDL
// and file commands rewrite files natively. After a statement has changed or
// replaced a file, its virtual tables are attached afresh.

#include "engine/dbf/value.h"
#include "engine/sql/function_catalog.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dorvak::dbf {
class Table;
}

namespace dorvak::sql {

struct SelectStatement;
struct Statement;
struct Expr;

struct QueryResult {
    std::vector<std::string> columns;
    std::vector<std::vector<dbf::Value>> rows; // NULL, Integer, Double, Text or Binary

    /// Index of a column by name, any letter case; -1 when absent.
    int columnIndex(std::string_view name) const;
    /// The value of a row's column by name; throws SqlError when there is no such column.
    const dbf::Value& value(size_t row, std::string_view column) const;
};

class Connection {
public:
    /// `codePage` 0 reads every table in its own code page (the system ANSI code
    /// page when the header names none).
    explicit Connection(std::filesystem::path dataFolder, int codePage = 0);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const std::filesystem::path& dataFolder() const { return m_folder; }
    int codePage() const { return m_codePage; }

    /// SET DELETED ON (the default) hides records flagged deleted from statements.
    void setDeleted(bool hideDeleted) { m_hideDeleted = hideDeleted; }
    bool hidesDeleted() const { return m_hideDeleted; }
    /// SET INDEXSTALE ON: a write to a table whose structural index has a tag we
    /// cannot keep goes on and marks the index as needing REINDEX (off: refused).
    void setIndexStale(bool allow) { m_allowStaleIndex = allow; }
    bool allowsStaleIndex() const { return m_allowStaleIndex; }

    /// Binds the named parameter `:name` (or `:"a -> b"`) of later statements: the
    /// value's kind is its type. Names are matched without regard to letter case.
    void setParameter(const std::string& name, dbf::Value value);
    void clearParameters() { m_parameters.clear(); }

    /// Runs one statement of any kind (a SELECT without INTO just counts its rows).
    /// Returns the rows affected, also kept as lastRowsAffected(), which is 0 after
    /// a failure. Throws SqlError with the engine's message.
    int64_t execute(std::string_view statement);
    int64_t lastRowsAffected() const { return m_lastRowsAffected; }

    /// Runs a SELECT statement (without INTO) and returns its rows. Throws SqlError.
    QueryResult query(std::string_view statement);

    /// Stops the statement running on another thread as soon as it can; the
    /// statement fails with "interrupted" and its table is left as it was.
    void interrupt();

    /// The full path of a table named in a statement: a path as given (relative to
    /// the data source folder), a bare name with or without ".dbf", found in any
    /// letter case. Throws SqlError naming the table when no such file exists.
    std::filesystem::path resolveTable(const std::string& name) const;
    /// Where a new table named in a statement goes: as resolveTable, but the file
    /// need not exist; ".dbf" is added to a name without extension.
    std::filesystem::path newTablePath(const std::string& name) const;

    /// The name of the virtual table that presents `file` under the current
    /// deleted setting, attaching it on first use.
    std::string attachTable(const std::filesystem::path& file);
    /// Drops the virtual tables of `file` (before it is rewritten or replaced).
    void detachTable(const std::filesystem::path& file);
    void detachAll();

    /// The SQLite text of a parsed SELECT, with its tables attached.
    std::string translate(const SelectStatement& select);
    /// The SQLite text of an expression over the tables already in scope.
    std::string translateExpression(const Expr& expr);
    /// The type letter of the field a column names among the tables the statement
    /// being translated reads (the qualifier picks one by alias); 0 when unknown.
    char fieldTypeOf(const std::string& qualifier, const std::string& name);
    /// Whether grouping the one table in scope by the fields `columns` names (qualifier,
    /// name) likely gives few groups (see fewGroupsLikely); false when a name is unknown.
    bool fewGroupsLikely(const std::vector<std::pair<std::string, std::string>>& columns);
    /// Notes that the statement being translated reads `file` under `alias`.
    void addToScope(const std::string& alias, const std::filesystem::path& file);

    /// The SQLite marker of parameter `name` in the statement being translated.
    std::string parameterMarker(const std::string& name);

private:
    friend class ScriptRunner;
    friend class SelectInto;
    /// Records appended with one write by INSERT ... SELECT and SELECT ... INTO.
    static constexpr size_t WriteBatch = 1024;
    /// A prepared SQLite statement, finalized on every path out.
    struct Prepared {
        sqlite3_stmt* handle = nullptr;
        Prepared() = default;
        Prepared(const Prepared&) = delete;
        Prepared& operator=(const Prepared&) = delete;
        ~Prepared();
    };

    int64_t run(const Statement& statement);
    int64_t runSelect(const SelectStatement& select);
    int64_t runInsert(const Statement& statement);
    int64_t runUpdate(const Statement& statement);
    int64_t runDelete(const Statement& statement);
    int64_t runSelectInto(const SelectStatement& select);
    int64_t runDdl(const Statement& statement);
    /// INDEX ON, REINDEX and DELETE TAG on `table` (run_index.cpp).
    int64_t runIndexCommand(const Statement& statement, const std::filesystem::path& table);
    int64_t runScript(const Statement& statement);

    /// Prepares translated SQL and binds the parameters it names.
    std::unique_ptr<Prepared> prepare(const std::string& sql);
    /// Steps a prepared statement: true for a row, false at the end; throws SqlError.
    bool step(Prepared& prepared);
    /// Evaluates an expression that needs no table (EXECSCRIPT's text).
    dbf::Value evaluate(const Expr& expr);
    void checkInterrupted() const;
    /// Opens a table for writing, with the message the engine gives when it cannot.
    std::unique_ptr<dbf::Table> openForWriting(const std::filesystem::path& file);
    /// The table an INSERT, UPDATE or DELETE changes: opened for writing, in scope
    /// for the statement's expressions, with the FROM clause that reads it.
    struct ChangeTarget {
        std::filesystem::path file;
        std::unique_ptr<dbf::Table> table;
        std::string from; // " FROM temp.<virtual table> AS <base name>"
    };
    ChangeTarget openTarget(const std::string& name);
    int workingCodePageOf(const std::filesystem::path& file) const;
    /// A name of a statement as a path: '\\' read as '/', relative to the data folder.
    std::filesystem::path pathInFolder(const std::string& name) const;

    std::filesystem::path m_folder;
    int m_codePage = 0;
    bool m_hideDeleted = true;
    bool m_allowStaleIndex = false;
    int64_t m_lastRowsAffected = 0;
    std::atomic<bool> m_interrupted{false};
    FunctionContext m_functions;
    sqlite3* m_db = nullptr;
    std::map<std::string, std::string> m_attached; // "path|deleted" -> virtual table name
    int m_attachCounter = 0;
    std::map<std::string, dbf::Value> m_parameters; // upper-case name -> value
    std::vector<std::string> m_boundNames;          // parameters of the statement being translated
    struct ScopeTable {
        std::string alias;
        std::unique_ptr<dbf::Table> table;
    };
    std::string m_memoDamage;                       // the first memo a scan could not read
    std::vector<ScopeTable> m_scope;                // tables of the statement being translated
};

} // namespace dorvak::sql
