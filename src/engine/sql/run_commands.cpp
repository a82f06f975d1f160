// run_commands.cpp: DDL and file commands, run natively on the files, and
// EXECSCRIPT with the commands a script may hold.
//
// A script is a text of commands separated by carriage returns (CHR(13)) or line
// feeds. USE opens a table for the commands after it, EXCLUSIVE or under SET
// EXCLUSIVE ON; ZAP and PACK need it opened so, as COPY TO does not. SET DELETED
// holds for the rest of the script, after which the connection's own setting
// returns. A table with a dBase memo file (.dbt) opened exclusively is converted
// to a FoxPro memo file (.fpt) on the way.

#include "engine/sql/connection.h"

#include "engine/codepage/system_code_page.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/table.h"
#include "engine/ops/alter_column.h"
#include "engine/ops/alter_table.h"
#include "engine/ops/copy_to.h"
#include "engine/ops/memo_conversion.h"
#include "engine/ops/pack.h"
#include "engine/ops/table_snapshot.h"
#include "engine/sql/parser.h"
#include "engine/sql/sql_error.h"
#include "engine/sql/statement.h"

#include <optional>

namespace dorvak::sql {

namespace {

// Negative width or decimals mean the column gave none, and they become 0.
dbf::FieldSpec fieldSpecOf(const ColumnDefinition& column)
{
    dbf::FieldSpec field;
    field.name = column.name;
    field.type = column.type;
    field.width = column.width < 0 ? 0 : column.width;
    field.decimals = column.decimals < 0 ? 0 : column.decimals;
    // B(d) declares a double by its decimals alone; B(8,d) says the same.
    if (column.type == 'B') {
        // Worked examples: B(4) gives width -1 → decimals 4, width 0; B(8,2) gives decimals 2,
        // width 0; a bare B gives decimals 0.
        field.decimals = column.decimals >= 0 ? column.decimals : (column.width >= 0 ? column.width : 0);
        field.width = 0;
    }
    field.nullable = column.nullable;
    field.binary = column.binary;
    field.autoinc = column.autoinc;
    field.autoincNext = column.autoincNext;
    field.autoincStep = static_cast<uint8_t>(column.autoincStep);
    return field;
}

// [[noreturn]] lets callers use it as the last step of a branch without a return.
[[noreturn]] void needsExclusive(const std::filesystem::path& file)
{
    throw SqlError("File must be opened exclusively: " + dbf::quotedName(file));
}

} // namespace

/// The state of one EXECSCRIPT: the table in use and the settings it changed.
class ScriptRunner {
public:
    // The connection's settings are captured at the start so the destructor can put them back;
    // this also happens while an exception unwinds, so a failed script leaves them as they were.
    explicit ScriptRunner(Connection& connection)
        : m_connection(connection), m_hideDeleted(connection.m_hideDeleted),
          m_allowStaleIndex(connection.m_allowStaleIndex)
    {
    }
    ~ScriptRunner()
    {
        m_connection.m_hideDeleted = m_hideDeleted;
        m_connection.m_allowStaleIndex = m_allowStaleIndex;
    }

    // Lines are parsed and run one at a time. A parse or run error stops the script, and the
    // commands before it stay done. The result is the count of the last command that ran, not a
    // sum.
    int64_t run(const std::string& script)
    {
        int64_t affected = 0;
        size_t start = 0;
        while (start <= script.size()) {
            // Trace for "USE t\r\nPACK": the lines are "USE t", "" and "PACK", and the empty one
            // is skipped. A trailing newline or an empty script yields one empty line, which is
            // also skipped.
            size_t end = script.find_first_of("\r\n", start);
            if (end == std::string::npos)
                end = script.size();
            const std::string line = script.substr(start, end - start);
            start = end + 1;
            if (line.find_first_not_of(" \t") == std::string::npos)
                continue;
            const std::unique_ptr<Statement> statement = Parser::parseStatement(line);
            affected = command(*statement);
        }
        return affected;
    }

private:
    int64_t command(const Statement& statement)
    {
        switch (statement.kind) {
        // USE with no name only closes the table in use. m_exclusive keeps its old value, but no
        // command reads it until another USE sets it again.
        case Statement::Kind::Use:
            if (statement.table.name.empty()) {
                m_inUse.reset();
                return 0;
            }
            m_inUse = m_connection.resolveTable(statement.table.name);
            // SET EXCLUSIVE affects only a later USE; a table already in use keeps the mode it was
            // opened with.
            m_exclusive = statement.exclusive || m_setExclusive;
            if (m_exclusive) {
                // The table is detached from the connection before its memo file is converted in
                // place.
                m_connection.detachTable(*m_inUse);
                ops::convertMemoToFpt(*m_inUse);
            }
            return 0;
        case Statement::Kind::Set:
            if (statement.option == "DELETED") {
                m_connection.m_hideDeleted = statement.on;
            } else if (statement.option == "EXCLUSIVE") {
                m_setExclusive = statement.on;
            } else if (statement.option == "INDEXSTALE") {
                m_connection.m_allowStaleIndex = statement.on;
            } else if (statement.option != "SAFETY" && statement.option != "TALK") {
                throw SqlError("SET " + statement.option + " is not supported");
            }
            return 0;
        case Statement::Kind::Zap:
        case Statement::Kind::Pack: {
            // A ZAP or PACK that names its table runs as on the connection, without the in-use and
            // exclusive checks.
            if (!statement.table.name.empty())
                return m_connection.run(statement);
            if (!m_inUse)
                throw SqlError(std::string(statement.kind == Statement::Kind::Zap ? "ZAP" : "PACK") +
                               ": no table is in use");
            if (!m_exclusive)
                needsExclusive(*m_inUse);
            // Detached first, because ZAP and PACK rewrite the file.
            m_connection.detachTable(*m_inUse);
            if (statement.kind == Statement::Kind::Zap) {
                ops::zap(*m_inUse);
                return 0;
            }
            return static_cast<int64_t>(ops::pack(*m_inUse));
        }
        case Statement::Kind::CopyTo: {
            if (!m_inUse)
                throw SqlError("COPY TO: no table is in use");
            const std::filesystem::path target = m_connection.newTablePath(statement.target.name);
            // The comparison ignores case, so COPY TO cannot write onto the table in use under a
            // differently cased name.
            if (dbf::equalsIgnoringCase(target.string(), m_inUse->string()))
                throw SqlError("COPY TO: " + dbf::quotedName(target) + " is the table in use");
            ops::CopyOptions options;
            options.foxplus = statement.foxplus;
            options.codePage = statement.codePage;
            // Deleted records are skipped exactly when SET DELETED is ON at this point in the
            // script.
            options.skipDeleted = m_connection.m_hideDeleted;
            m_connection.detachTable(target);
            ops::copyTo(*m_inUse, target, options);
            // The count is read back by opening the new copy.
            return dbf::Table::open(target)->recordCount();
        }
        case Statement::Kind::IndexOn:
        case Statement::Kind::Reindex:
        case Statement::Kind::DeleteTag:
            if (!statement.table.name.empty())
                return m_connection.run(statement);
            if (!m_inUse)
                throw SqlError("no table is in use for the index command");
            return m_connection.runIndexCommand(statement, *m_inUse);
        // Statements with no script-specific handling run as they would outside a script.
        default: return m_connection.run(statement);
        }
    }

    Connection& m_connection;
    const bool m_hideDeleted;
    const bool m_allowStaleIndex;
    // Empty until a USE names a table, and emptied again by a USE with no name.
    std::optional<std::filesystem::path> m_inUse;
    bool m_exclusive = false;
    bool m_setExclusive = false;
};

int64_t Connection::runScript(const Statement& statement)
{
    const dbf::Value script = evaluate(*statement.script);
    if (script.kind != dbf::Value::Kind::Text)
        throw SqlError("EXECSCRIPT needs a text of commands");
    // The text's raw bytes are split and parsed, with no code page conversion in between.
    return ScriptRunner(*this).run(script.bytes);
}

int64_t Connection::runDdl(const Statement& statement)
{
    switch (statement.kind) {
    case Statement::Kind::CreateTable: {
        const std::filesystem::path file = newTablePath(statement.table.name);
        if (std::filesystem::exists(file))
            throw SqlError("File " + dbf::quotedName(file) + " already exists.");
        dbf::TableDefinition definition;
        definition.layout = dbf::Layout::VisualFoxPro;
        // A code page of 0 means unset, so the order is: the statement's, then the connection's,
        // then the system ANSI code page.
        definition.codePage =
            statement.codePage ? statement.codePage : (m_codePage ? m_codePage : codepage::systemAnsiCodePage());
        for (const ColumnDefinition& column : statement.definitions)
            definition.fields.push_back(fieldSpecOf(column));
        dbf::Table::create(file, definition);
        return 0;
    }
    case Statement::Kind::AlterTable: {
        const std::filesystem::path file = resolveTable(statement.table.name);
        detachTable(file);
        // Each action is a rewrite of its own; several are taken back together.
        std::optional<ops::TableSnapshot> snapshot;
        // With one action there is no snapshot; that action's own rewrite is all that is taken
        // back. With several, a failure in any of them restores the state from before the first.
        if (statement.actions.size() > 1)
            snapshot.emplace(file);
        try {
            for (const AlterAction& action : statement.actions) {
                switch (action.kind) {
                case AlterAction::Kind::Add: ops::addColumn(file, fieldSpecOf(action.column)); break;
                case AlterAction::Kind::Alter:
                    ops::alterColumn(file, action.column.name, fieldSpecOf(action.column));
                    break;
                case AlterAction::Kind::Drop: ops::dropColumn(file, action.name); break;
                case AlterAction::Kind::Rename: ops::renameColumn(file, action.name, action.newName); break;
                }
            }
        } catch (...) {
            if (snapshot)
                snapshot->restore();
            // The original exception is rethrown after the restore, so the caller sees why the
            // action failed.
            throw;
        }
        return 0;
    }
    case Statement::Kind::DropTable: {
        const std::filesystem::path file = resolveTable(statement.table.name);
        detachTable(file);
        // Companion files are removed before the table itself; if one removal throws, the .dbf is
        // still there.
        for (const char* extension : {".fpt", ".dbt", ".cdx"}) {
            if (auto companion = dbf::findCompanion(file, extension))
                std::filesystem::remove(*companion);
        }
        std::filesystem::remove(file);
        return 0;
    }
    case Statement::Kind::Pack:
    case Statement::Kind::Zap: {
        // Outside a script no table is in use, so ZAP and PACK must name theirs.
        if (statement.table.name.empty())
            throw SqlError(std::string(statement.kind == Statement::Kind::Zap ? "ZAP" : "PACK") +
                           ": no table is in use");
        const std::filesystem::path file = resolveTable(statement.table.name);
        detachTable(file);
        if (statement.kind == Statement::Kind::Zap) {
            ops::zap(file);
            return 0;
        }
        return static_cast<int64_t>(ops::pack(file));
    }
    case Statement::Kind::IndexOn:
    case Statement::Kind::Reindex:
    case Statement::Kind::DeleteTag:
        if (statement.table.name.empty())
            throw SqlError("no table is in use for the index command: name it (REINDEX t, ... IN t)");
        return runIndexCommand(statement, resolveTable(statement.table.name));
    case Statement::Kind::Set:
        // Only DELETED and INDEXSTALE change the connection's own settings; any other option is
        // refused here.
        if (statement.option == "DELETED") {
            m_hideDeleted = statement.on;
            return 0;
        }
        if (statement.option == "INDEXSTALE") {
            m_allowStaleIndex = statement.on;
            return 0;
        }
        throw SqlError("SET " + statement.option + " runs inside EXECSCRIPT");
    case Statement::Kind::Use:
    case Statement::Kind::CopyTo:
        throw SqlError("USE and COPY TO run inside EXECSCRIPT");
    default: throw SqlError("this statement cannot run here");
    }
}

} // namespace dorvak::sql
