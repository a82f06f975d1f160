// run_changes.cpp: INSERT, UPDATE and DELETE.
//
// SQLite computes what changes (the records a WHERE picks, the new values); the
// storage engine writes it. Each statement runs inside the table's change
// journal: when anything fails part-way, or the statement is interrupted, the
// table is put back as it was before the statement.
//
// UPDATE and DELETE write each record as the query passes it, which is safe
// because a record is read before it is written and never read again; when the
// statement holds a subquery, which may read the table again, every change is
// computed first and written afterwards.

#include "engine/sql/connection.h"

#include "engine/dbf/table.h"
#include "engine/sql/quoting.h"
#include "engine/sql/sql_error.h"
#include "engine/sql/statement.h"
#include "engine/sql/value_binding.h"

#include <sqlite3.h>

#include <algorithm>

namespace dorvak::sql {

namespace {

bool hasSubquery(const Expr* expr)
{
    if (!expr)
        return false;
    if (expr->subquery)
        return true;
    for (const ExprPtr& arg : expr->args) {
        if (hasSubquery(arg.get()))
            return true;
    }
    return false;
}

int userFieldOrFail(const dbf::Table& table, const std::string& name)
{
    const int idx = table.fieldIndex(name);
    if (idx < 0 || table.fields()[idx].isSystem())
        throw SqlError("SQL: Column '" + name + "' is not found.");
    return idx;
}

// How often a long loop of ours looks whether the statement was interrupted.
constexpr int64_t InterruptCheckEvery = 4096;

/// The changes of one statement: recorded from construction, kept by commit(),
/// taken back when the scope ends without it (an error, an interrupt).
class ChangeScope {
public:
    explicit ChangeScope(dbf::Table& table) : m_table(table) { m_table.beginChanges(); }
    ~ChangeScope()
    {
        if (m_committed)
            return;
        try {
            m_table.rollbackChanges();
        } catch (...) {
            // The error that ended the statement is the one to report.
        }
    }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

    void commit()
    {
        m_table.commitChanges();
        m_committed = true;
    }

private:
    dbf::Table& m_table;
    bool m_committed = false;
};

} // namespace

std::unique_ptr<dbf::Table> Connection::openForWriting(const std::filesystem::path& file)
{
    dbf::OpenOptions options;
    options.writable = true;
    options.codePage = m_codePage;
    options.allowStaleIndex = m_allowStaleIndex;
    return dbf::Table::open(file, options);
}

Connection::ChangeTarget Connection::openTarget(const std::string& name)
{
    ChangeTarget target;
    target.file = resolveTable(name);
    m_functions.workingCodePage = workingCodePageOf(target.file);
    target.table = openForWriting(target.file);
    const std::string alias = target.file.stem().string();
    addToScope(alias, target.file);
    target.from = " FROM temp." + quoteIdentifier(attachTable(target.file)) + " AS " + quoteIdentifier(alias);
    return target;
}

int64_t Connection::runUpdate(const Statement& statement)
{
    ChangeTarget target = openTarget(statement.table.name);
    dbf::Table* table = target.table.get();

    std::vector<int> fieldIdxs;
    std::string sql = "SELECT recno";
    bool collectFirst = hasSubquery(statement.where.get());
    for (const Assignment& assignment : statement.assignments) {
        fieldIdxs.push_back(userFieldOrFail(*table, assignment.field));
        sql += ", " + translateExpression(*assignment.value);
        collectFirst = collectFirst || hasSubquery(assignment.value.get());
    }
    sql += target.from;
    if (statement.where)
        sql += " WHERE " + translateExpression(*statement.where);
    const std::unique_ptr<Prepared> prepared = prepare(sql);

    const size_t count = fieldIdxs.size();
    std::vector<dbf::Value> values(count);
    auto rowValues = [&](std::vector<dbf::Value>& out) {
        for (size_t idx = 0; idx < count; ++idx) {
            out[idx] = valueForField(valueFromSqlite(sqlite3_column_value(prepared->handle, static_cast<int>(idx + 1))),
                                     table->fields()[fieldIdxs[idx]]);
        }
    };

    int64_t affected = 0;
    ChangeScope changes(*table);
    if (collectFirst) {
        std::vector<std::pair<uint32_t, std::vector<dbf::Value>>> collected;
        while (step(*prepared)) {
            auto& change = collected.emplace_back(static_cast<uint32_t>(sqlite3_column_int64(prepared->handle, 0)),
                                                  std::vector<dbf::Value>(count));
            rowValues(change.second);
        }
        for (const auto& [recNo, newValues] : collected) {
            table->setValues(recNo, fieldIdxs, newValues);
            if (++affected % InterruptCheckEvery == 0)
                checkInterrupted();
        }
    } else {
        while (step(*prepared)) {
            rowValues(values);
            table->setValues(static_cast<uint32_t>(sqlite3_column_int64(prepared->handle, 0)), fieldIdxs, values);
            if (++affected % InterruptCheckEvery == 0)
                checkInterrupted();
        }
    }
    checkInterrupted();
    changes.commit();
    return affected;
}

int64_t Connection::runDelete(const Statement& statement)
{
    ChangeTarget target = openTarget(statement.table.name);
    dbf::Table* table = target.table.get();
    std::string sql = "SELECT recno" + target.from;
    if (statement.where)
        sql += " WHERE " + translateExpression(*statement.where);
    const std::unique_ptr<Prepared> prepared = prepare(sql);

    std::vector<uint32_t> collected;
    const bool collectFirst = hasSubquery(statement.where.get());
    int64_t affected = 0;
    int64_t seen = 0;
    auto flag = [&](uint32_t recNo) {
        // Only records not flagged before count: with SET DELETED OFF the query sees them too.
        if (!table->isDeleted(recNo)) {
            table->setDeleted(recNo, true);
            ++affected;
        }
        if (++seen % InterruptCheckEvery == 0)
            checkInterrupted();
    };
    ChangeScope changes(*table);
    while (step(*prepared)) {
        const auto recNo = static_cast<uint32_t>(sqlite3_column_int64(prepared->handle, 0));
        if (collectFirst)
            collected.push_back(recNo);
        else
            flag(recNo);
    }
    for (uint32_t recNo : collected)
        flag(recNo);
    checkInterrupted();
    changes.commit();
    return affected;
}

int64_t Connection::runInsert(const Statement& statement)
{
    const std::filesystem::path file = resolveTable(statement.table.name);
    m_functions.workingCodePage = workingCodePageOf(file);
    std::unique_ptr<dbf::Table> table = openForWriting(file);
    const std::vector<int>& userFields = table->userFields();

    // Where each value of a row goes: a position in userFields().
    std::vector<size_t> positions;
    if (statement.columns.empty()) {
        for (size_t pos = 0; pos < userFields.size(); ++pos)
            positions.push_back(pos);
    } else {
        for (const std::string& name : statement.columns) {
            const int fieldIdx = userFieldOrFail(*table, name);
            const size_t pos = static_cast<size_t>(
                std::find(userFields.begin(), userFields.end(), fieldIdx) - userFields.begin());
            if (std::find(positions.begin(), positions.end(), pos) != positions.end())
                throw SqlError("SQL: Column '" + name + "' is named twice.");
            positions.push_back(pos);
        }
    }

    std::string sql;
    size_t valueCount = 0;
    if (statement.select) {
        sql = translate(*statement.select);
    } else {
        sql = "SELECT ";
        for (size_t idx = 0; idx < statement.values.size(); ++idx)
            sql += (idx ? ", " : "") + translateExpression(*statement.values[idx]);
        valueCount = statement.values.size();
    }
    std::unique_ptr<Prepared> prepared = prepare(sql);
    if (statement.select)
        valueCount = static_cast<size_t>(sqlite3_column_count(prepared->handle));
    if (valueCount != positions.size()) {
        throw SqlError("SQL: the statement gives " + std::to_string(valueCount) + " values for " +
                       std::to_string(positions.size()) + " fields.");
    }

    // Records go to the table a batch at a time, each batch in one write.
    std::vector<std::vector<dbf::Value>> batch(WriteBatch, std::vector<dbf::Value>(userFields.size()));
    size_t filled = 0;
    int64_t affected = 0;
    {
        ChangeScope changes(*table);
        // Whatever happens, the table's virtual table must count its records
        // again, once the query that may read it is done with.
        struct Detach {
            Connection& connection;
            const std::filesystem::path& file;
            std::unique_ptr<Prepared>& prepared;
            ~Detach()
            {
                prepared.reset();
                connection.detachTable(file);
            }
        } detach{*this, file, prepared};
        auto flush = [&] {
            table->appendRecords(std::span<const std::vector<dbf::Value>>(batch.data(), filled));
            affected += static_cast<int64_t>(filled);
            filled = 0;
            checkInterrupted();
        };
        while (step(*prepared)) {
            std::vector<dbf::Value>& record = batch[filled];
            for (dbf::Value& value : record)
                value.clear();
            for (size_t idx = 0; idx < positions.size(); ++idx) {
                const dbf::Field& field = table->fields()[userFields[positions[idx]]];
                dbf::Value& value = record[positions[idx]];
                readSqliteValue(sqlite3_column_value(prepared->handle, static_cast<int>(idx)), value);
                fitToField(value, field);
                if (value.isNull() && !field.acceptsNull() && !field.isAutoinc())
                    throw SqlError("Field " + field.name + " does not accept null values.");
            }
            if (++filled == batch.size())
                flush();
        }
        flush();
        checkInterrupted();
        changes.commit();
    }
    return affected;
}

} // namespace dorvak::sql
