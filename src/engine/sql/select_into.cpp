// select_into.cpp: SELECT ... INTO TABLE, INTO DBF and INTO CURSOR: the result
// written as a new Visual FoxPro table.
//
// A column that is a field of a table (directly, or through MIN, MAX, NVL and
// IIF) keeps that field's type, width and decimals. Other columns get a type
// from what the expression gives (a date, a logical) or, failing that, from the
// values: texts a character field as wide as the longest (a memo beyond 254
// bytes), numbers a numeric field wide enough for every value. A column that
// holds NULL accepts NULL. Records flagged deleted are not copied as such: the
// new table's records are all live. The table is written beside its final
// name and renamed into place when complete.

#include "engine/sql/connection.h"

#include "engine/codepage/code_page_table.h"
#include "engine/codepage/codec.h"
#include "engine/codepage/system_code_page.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/table.h"
#include "engine/ops/alter_column.h"
#include "engine/ops/temporary_file.h"
#include "engine/sql/function_catalog.h"
#include "engine/sql/quoting.h"
#include "engine/sql/sql_error.h"
#include "engine/sql/statement.h"
#include "engine/sql/value_binding.h"

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

namespace dorvak::sql {

namespace {

using dbf::Value;

/// A table of the FROM clause: the alias it goes by and its file.
struct SourceTable {
    std::string alias;
    std::filesystem::path file;
};

void collectSources(const TableRef& ref, const Connection& connection, std::vector<SourceTable>& out, bool& outer)
{
    switch (ref.kind) {
    case TableRef::Kind::Table: {
        const std::filesystem::path file = connection.resolveTable(ref.name);
        out.push_back({ref.alias.empty() ? file.stem().string() : ref.alias, file});
        break;
    }
    case TableRef::Kind::Subquery: break;
    case TableRef::Kind::Join:
        outer = outer || ref.joinType == JoinType::Left || ref.joinType == JoinType::Right ||
                ref.joinType == JoinType::Full;
        collectSources(*ref.left, connection, out, outer);
        collectSources(*ref.right, connection, out, outer);
        break;
    }
}

/// What the writer knows of a column before seeing its values.
struct ColumnPlan {
    std::string name;
    std::optional<dbf::FieldSpec> fixed; // the field's definition when known up front
    ResultType type = ResultType::Unknown;
    int decimals = -1; // the decimals a number keeps (an aggregate of a numeric field), -1: from the values
};

/// The type of a column of a table, for staticType(): Unknown when not found.
using ColumnTypeOf = std::function<ResultType(const Expr& column)>;

ResultType typeOfField(char type)
{
    switch (type) {
    case 'C': case 'V': case 'M': return ResultType::Text;
    case 'N': case 'F': case 'B': case 'Y': return ResultType::Number;
    case 'I': return ResultType::Integer;
    case 'L': return ResultType::Logical;
    case 'D': return ResultType::Date;
    case 'T': return ResultType::DateTime;
    case 'G': case 'P': case 'W': case 'Q': return ResultType::Binary;
    default: return ResultType::Unknown;
    }
}

ResultType staticType(const Expr& expr, const ColumnTypeOf& columnType)
{
    switch (expr.kind) {
    case ExprKind::Literal:
        switch (expr.literalType) {
        case LiteralType::Number: return ResultType::Number;
        case LiteralType::String: return ResultType::Text;
        case LiteralType::Logical: return ResultType::Logical;
        case LiteralType::Date: return ResultType::Date;
        case LiteralType::DateTime: return ResultType::DateTime;
        case LiteralType::Null: return ResultType::Unknown;
        }
        break;
    case ExprKind::Column: return columnType(expr);
    case ExprKind::Like:
    case ExprKind::Between:
    case ExprKind::InList:
    case ExprKind::InSubquery:
    case ExprKind::IsNull:
    case ExprKind::Exists: return ResultType::Logical;
    case ExprKind::Unary: return expr.text == "NOT" ? ResultType::Logical : staticType(*expr.args[0], columnType);
    case ExprKind::Binary: {
        static constexpr std::string_view Logical[] = {"OR", "AND", "=", "==", "<>", "<", "<=", ">", ">=", "$"};
        if (std::find(std::begin(Logical), std::end(Logical), expr.text) != std::end(Logical))
            return ResultType::Logical;
        if (expr.text == "+" || expr.text == "-") {
            const ResultType left = staticType(*expr.args[0], columnType);
            if (left == ResultType::Date || left == ResultType::DateTime)
                return expr.text == "-" && staticType(*expr.args[1], columnType) == left ? ResultType::Number : left;
        }
        return ResultType::Unknown;
    }
    case ExprKind::Function: {
        const FunctionInfo* info = findFunction(expr.text);
        if (!info)
            return ResultType::Unknown;
        if (info->result == ResultType::FirstArg)
            return expr.args.empty() ? ResultType::Unknown : staticType(*expr.args[0], columnType);
        if (info->result == ResultType::SecondArg)
            return expr.args.size() < 2 ? ResultType::Unknown : staticType(*expr.args[1], columnType);
        return info->result;
    }
    case ExprKind::Cast: {
        const char letter = expr.text.empty() ? 'C' : expr.text[0];
        if (expr.text == "DATE" || letter == 'D')
            return expr.text == "DATETIME" ? ResultType::DateTime : ResultType::Date;
        if (expr.text == "LOGICAL" || letter == 'L')
            return ResultType::Logical;
        if (letter == 'T')
            return ResultType::DateTime;
        return ResultType::Unknown;
    }
    default: break;
    }
    return ResultType::Unknown;
}

/// A name fit for a field: letters, digits and '_', starting with a letter, at
/// most 10 characters, not used by an earlier column.
std::string fieldNameFor(std::string name, size_t position, std::set<std::string>& taken)
{
    std::string clean;
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
            clean += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (!clean.empty() && clean.back() != '_')
            clean += '_';
    }
    while (!clean.empty() && clean.back() == '_')
        clean.pop_back();
    if (clean.empty() || !std::isalpha(static_cast<unsigned char>(clean[0])))
        clean = "EXP_" + std::to_string(position + 1);
    clean.resize(std::min<size_t>(clean.size(), 10));
    std::string unique = clean;
    for (int suffix = 2; taken.count(unique); ++suffix) {
        const std::string tail = "_" + std::to_string(suffix);
        unique = clean.substr(0, 10 - tail.size()) + tail;
    }
    taken.insert(unique);
    return unique;
}

/// The decimals that show every number of a column exactly (at most 6): a
/// number counts as shown when rounding it moves it by less than what a double's
/// precision and the rounding of sums leave uncertain anyway.
int decimalsFor(const std::vector<double>& numbers)
{
    for (int decimals = 0; decimals < 6; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        bool exact = true;
        for (double number : numbers) {
            const double rounded = std::round(number * scale) / scale;
            if (std::fabs(rounded - number) > 1e-12 * std::fabs(number)) {
                exact = false;
                break;
            }
        }
        if (exact)
            return decimals;
    }
    return 6;
}

/// Chooses the field for a column whose type the values decide.
dbf::FieldSpec specFromValues(const std::string& name, ResultType type, int decimals,
                              const std::vector<std::vector<Value>>& rows, size_t column, const codepage::Codec& codec)
{
    dbf::FieldSpec field;
    field.name = name;
    bool anyText = false, anyNumber = false, anyDouble = false, anyBinary = false;
    size_t longest = 0;
    std::vector<double> numbers;
    std::string encoded;
    for (const auto& row : rows) {
        const Value& value = row[column];
        switch (value.kind) {
        case Value::Kind::Null: field.nullable = true; break;
        case Value::Kind::Integer: anyNumber = true; numbers.push_back(static_cast<double>(value.integer)); break;
        case Value::Kind::Double:
            anyNumber = anyDouble = true;
            numbers.push_back(value.number);
            break;
        case Value::Kind::Binary: anyBinary = true; longest = std::max(longest, value.bytes.size()); break;
        default:
            anyText = true;
            encoded.clear();
            codec.encodeAppend(value.bytes, encoded);
            longest = std::max(longest, encoded.size());
            break;
        }
    }
    switch (type) {
    case ResultType::Logical: field.type = 'L'; return field;
    case ResultType::Date: field.type = 'D'; return field;
    case ResultType::DateTime: field.type = 'T'; return field;
    default: break;
    }
    if (anyBinary) {
        field.type = 'W';
        return field;
    }
    if (anyText || (!anyNumber && type == ResultType::Text) || (!anyNumber && type == ResultType::Unknown)) {
        field.type = longest > 254 ? 'M' : 'C';
        field.width = field.type == 'C' ? static_cast<int>(std::max<size_t>(longest, 1)) : 0;
        return field;
    }
    field.type = 'N';
    field.decimals = decimals >= 0 ? decimals : anyDouble ? decimalsFor(numbers) : 0;
    int width = type == ResultType::Integer ? 10 : 1;
    char text[400];
    for (double number : numbers) {
        const int length = std::snprintf(text, sizeof text, "%.*f", field.decimals, number);
        width = std::max(width, length);
    }
    if (field.decimals > 0)
        width = std::max(width, field.decimals + 2);
    if (width > 20) {
        field.type = 'B';
        field.width = 0;
        return field;
    }
    field.width = width;
    return field;
}

} // namespace

/// One SELECT ... INTO: the new table's fields planned from the statement and the
/// result columns, the rows written to a table beside the final name, and that
/// table moved into place.
class SelectInto {
public:
    SelectInto(Connection& connection, const SelectStatement& select) : m_connection(connection), m_select(select) {}

    int64_t run()
    {
        if (m_select.into == IntoKind::Array)
            throw SqlError("SELECT ... INTO ARRAY is not supported: the engine has no variables");
        findSources();
        m_prepared = m_connection.prepare(m_connection.translate(m_select));
        m_columnCount = sqlite3_column_count(m_prepared->handle);
        planColumns();

        dbf::TableDefinition definition;
        definition.layout = dbf::Layout::VisualFoxPro;
        definition.codePage = m_connection.m_functions.workingCodePage;
        const codepage::Codec* codec = codepage::Codec::forCodePage(definition.codePage);
        if (!codec)
            throw SqlError("code page " + std::to_string(definition.codePage) + " is not supported");
        if (!m_allFixed)
            bufferRows();
        defineFields(definition, *codec);

        const std::filesystem::path target = m_connection.newTablePath(m_select.intoName);
        // A name no file had: a user's own out~into.dbf beside the target stays.
        const std::filesystem::path temporary = ops::createTemporaryBeside(target, "~into");
        const int64_t written = writeTable(definition, temporary);
        moveIntoPlace(temporary, target);
        return written;
    }

private:
    /// The tables of the FROM clause; the working code page is the first one's.
    void findSources()
    {
        if (m_select.from)
            collectSources(*m_select.from, m_connection, m_sources, m_outer);
        const int codePage = m_connection.m_codePage;
        m_connection.m_functions.workingCodePage =
            m_sources.empty() ? (codePage ? codePage : codepage::systemAnsiCodePage())
                              : m_connection.workingCodePageOf(m_sources.front().file);
    }

    /// The definition of field `name` of `file`, as a new table takes it over.
    std::optional<dbf::FieldSpec> fieldOf(const std::filesystem::path& file, const std::string& name)
    {
        auto& table = m_opened[file];
        if (!table)
            table = dbf::Table::open(file, dbf::OpenOptions{false, false, m_connection.m_codePage});
        const int idx = table->fieldIndex(name);
        if (idx < 0 || table->fields()[idx].isSystem())
            return std::nullopt;
        dbf::FieldSpec field = ops::specOf(table->fields()[idx]);
        field.autoinc = false;
        // A dBase binary memo ('B' there) is a memo of bytes here; 'B' is a double.
        if (table->fields()[idx].isMemo() && field.type == 'B') {
            field.type = 'M';
            field.width = 0;
            field.decimals = 0;
            field.binary = true;
        }
        return field;
    }

    /// The field a column of the statement names, in the first source table that has it.
    std::optional<dbf::FieldSpec> fieldOfColumn(const Expr& column)
    {
        for (const SourceTable& source : m_sources) {
            if (!column.qualifier.empty() && !dbf::equalsIgnoringCase(column.qualifier, source.alias))
                continue;
            if (auto field = fieldOf(source.file, column.text))
                return field;
        }
        return std::nullopt;
    }

    /// One plan per result column: a name fit for a field, and the field itself when
    /// it comes from a table. The fields are all known up front (m_allFixed) when
    /// every column has one and no outer join or union can bring NULL.
    void planColumns()
    {
        sqlite3_stmt* handle = m_prepared->handle;
        // Attached virtual tables by name, to find where a column comes from.
        std::map<std::string, std::filesystem::path> attachedFiles;
        for (const auto& [key, name] : m_connection.m_attached)
            attachedFiles[name] = key.substr(0, key.size() - 2);
        // Select items line up with result columns when none is a '*'.
        const bool itemsMatch =
            std::none_of(m_select.items.begin(), m_select.items.end(),
                         [](const SelectItem& item) { return item.expr->kind == ExprKind::Star; }) &&
            m_select.items.size() == static_cast<size_t>(m_columnCount);
        m_plans.resize(static_cast<size_t>(m_columnCount));
        std::set<std::string> taken;
        m_allFixed = !m_outer && m_select.unions.empty();
        for (int column = 0; column < m_columnCount; ++column) {
            ColumnPlan& plan = m_plans[static_cast<size_t>(column)];
            const char* origin = sqlite3_column_origin_name(handle, column);
            const char* originTable = sqlite3_column_table_name(handle, column);
            if (origin && originTable && attachedFiles.count(originTable))
                plan.fixed = fieldOf(attachedFiles[originTable], origin);
            std::string name = sqlite3_column_name(handle, column);
            if (itemsMatch)
                name = planFromItem(m_select.items[static_cast<size_t>(column)], column, plan);
            else if (origin)
                name = origin;
            plan.name = fieldNameFor(name, static_cast<size_t>(column), taken);
            if (plan.fixed)
                plan.fixed->name = plan.name;
            m_allFixed = m_allFixed && plan.fixed.has_value();
        }
    }

    /// What a select item tells of its column: its type, the decimals an aggregate
    /// keeps, the field a function of one field keeps. Returns the column's name
    /// before it is made fit for a field.
    std::string planFromItem(const SelectItem& item, int column, ColumnPlan& plan)
    {
        const Expr& expr = *item.expr;
        plan.type = staticType(expr, [&](const Expr& columnExpr) {
            const auto field = fieldOfColumn(columnExpr);
            return field ? typeOfField(field->type) : ResultType::Unknown;
        });
        // SUM and AVG of a numeric field keep its decimals (AVG at least 4).
        if (!plan.fixed && expr.kind == ExprKind::Function && expr.args.size() == 1 &&
            expr.args[0]->kind == ExprKind::Column && (expr.text == "SUM" || expr.text == "AVG")) {
            if (const auto source = fieldOfColumn(*expr.args[0]); source && source->type != 'I') {
                const int kept = source->type == 'Y' ? 4 : source->decimals;
                plan.decimals = expr.text == "AVG" ? std::max(kept, 4) : kept;
            }
        }
        if (!plan.fixed && expr.kind == ExprKind::Function && !expr.args.empty()) {
            const FunctionInfo* info = findFunction(expr.text);
            const size_t argIdx = info && info->result == ResultType::SecondArg ? 1 : 0;
            if (info && (info->result == ResultType::FirstArg || info->result == ResultType::SecondArg) &&
                argIdx < expr.args.size() && expr.args[argIdx]->kind == ExprKind::Column)
                plan.fixed = fieldOfColumn(*expr.args[argIdx]);
        }
        if (!item.alias.empty())
            return item.alias;
        if (expr.kind == ExprKind::Column)
            return expr.text;
        if (expr.kind == ExprKind::Function && expr.text == "COUNT" &&
            (expr.args.empty() || expr.args[0]->kind == ExprKind::Star))
            return "CNT";
        if (expr.kind == ExprKind::Function && !expr.args.empty() && expr.args[0]->kind == ExprKind::Column)
            return expr.text + "_" + expr.args[0]->text;
        if (plan.fixed)
            return plan.fixed->name;
        return "EXP_" + std::to_string(column + 1);
    }

    void readRow(std::vector<Value>& row)
    {
        row.resize(static_cast<size_t>(m_columnCount));
        for (int column = 0; column < m_columnCount; ++column)
            readSqliteValue(sqlite3_column_value(m_prepared->handle, column), row[static_cast<size_t>(column)]);
    }

    /// Every row, read before the fields are chosen, since their values decide some.
    void bufferRows()
    {
        while (m_connection.step(*m_prepared)) {
            readRow(m_buffered.emplace_back());
            if (m_buffered.size() % 4096 == 0)
                m_connection.checkInterrupted();
        }
    }

    /// The fields of the new table; one that holds NULL accepts NULL.
    void defineFields(dbf::TableDefinition& definition, const codepage::Codec& codec) const
    {
        for (size_t column = 0; column < m_plans.size(); ++column) {
            const ColumnPlan& plan = m_plans[column];
            if (plan.fixed) {
                dbf::FieldSpec field = *plan.fixed;
                for (const auto& row : m_buffered)
                    field.nullable = field.nullable || row[column].isNull();
                definition.fields.push_back(field);
            } else {
                definition.fields.push_back(
                    specFromValues(plan.name, plan.type, plan.decimals, m_buffered, column, codec));
            }
        }
    }

    /// Writes the rows to a new table at `temporary`, a batch at a time, each batch
    /// in one write: straight from the statement when the fields were known up
    /// front, else from the buffer. Returns the number of records; on failure the
    /// temporary files are gone.
    int64_t writeTable(const dbf::TableDefinition& definition, const std::filesystem::path& temporary)
    {
        int64_t written = 0;
        try {
            std::unique_ptr<dbf::Table> table = dbf::Table::create(temporary, definition);
            m_hasMemo = table->memoFile() != nullptr;
            auto fit = [&](std::vector<Value>& row) {
                for (size_t column = 0; column < row.size(); ++column)
                    fitToField(row[column], table->fields()[table->userFields()[column]]);
            };
            const size_t batchSize = Connection::WriteBatch;
            if (m_allFixed) {
                std::vector<std::vector<Value>> batch(batchSize);
                size_t filled = 0;
                auto flush = [&] {
                    table->appendRecords(std::span<const std::vector<Value>>(batch.data(), filled));
                    written += static_cast<int64_t>(filled);
                    filled = 0;
                    m_connection.checkInterrupted();
                };
                while (m_connection.step(*m_prepared)) {
                    readRow(batch[filled]);
                    fit(batch[filled]);
                    if (++filled == batch.size())
                        flush();
                }
                flush();
            } else {
                for (auto& row : m_buffered)
                    fit(row);
                for (size_t first = 0; first < m_buffered.size(); first += batchSize) {
                    const size_t count = std::min(batchSize, m_buffered.size() - first);
                    table->appendRecords(std::span<const std::vector<Value>>(m_buffered.data() + first, count));
                    written += static_cast<int64_t>(count);
                    m_connection.checkInterrupted();
                }
            }
            m_connection.checkInterrupted();
            table->flush();
        } catch (const dbf::DbfError& error) {
            removeTemporary(temporary);
            throw SqlError(error.what());
        } catch (...) {
            removeTemporary(temporary);
            throw;
        }
        return written;
    }

    /// Renames the new table into place, with its memo file or none.
    void moveIntoPlace(const std::filesystem::path& temporary, const std::filesystem::path& target)
    {
        m_connection.detachTable(target);
        std::error_code ec;
        const std::filesystem::path targetMemo = dbf::companionPath(target, ".fpt");
        if (m_hasMemo)
            std::filesystem::rename(dbf::companionPath(temporary, ".fpt"), targetMemo, ec);
        else if (auto oldMemo = dbf::findCompanion(target, ".fpt"))
            std::filesystem::remove(*oldMemo, ec);
        if (!ec)
            std::filesystem::rename(temporary, target, ec);
        if (ec) {
            removeTemporary(temporary);
            throw SqlError("cannot write " + dbf::quotedName(target) + ": " + ec.message());
        }
    }

    static void removeTemporary(const std::filesystem::path& temporary)
    {
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
        std::filesystem::remove(dbf::companionPath(temporary, ".fpt"), ec);
    }

    Connection& m_connection;
    const SelectStatement& m_select;
    std::vector<SourceTable> m_sources;
    bool m_outer = false; // an outer join: any column may hold NULL
    std::map<std::filesystem::path, std::unique_ptr<dbf::Table>> m_opened; // source tables read for their fields
    std::unique_ptr<Connection::Prepared> m_prepared;
    int m_columnCount = 0;
    std::vector<ColumnPlan> m_plans;
    bool m_allFixed = false;
    std::vector<std::vector<Value>> m_buffered; // the rows, when the values decide the fields
    bool m_hasMemo = false;
};

int64_t Connection::runSelectInto(const SelectStatement& select)
{
    return SelectInto(*this, select).run();
}

} // namespace dorvak::sql
