// translate_select.cpp: a parsed SELECT as SQLite text over the "dbf" virtual tables.
//
// Names and structure pass through: SQLite resolves aliases and scopes, so each
// table reference only becomes its virtual table with the alias it was given (the
// file's base name when it had none). The dialect's own pieces are mapped here:
// RECNO() and DELETED() to the hidden columns, .T./.F. to 1/0, dates to ISO text,
// $ to instr(), ^ to power(), and the functions that have a SQLite twin. Not yet:
// parameters, '+' joining texts (it adds numbers, as SQLite does), and the
// functions of the dialect that SQLite lacks; they give an error naming them.

#include "engine/sql/connection.h"

#include "engine/sql/ast.h"
#include "engine/sql/function_catalog.h"
#include "engine/sql/quoting.h"
#include "engine/sql/sql_error.h"

#include <algorithm>


namespace dorvak::sql {

namespace {



[[noreturn]] void failAt(const Expr& expr, const std::string& message)
{
    throw SqlError(expr.place.line, expr.place.column, message);
}

class SelectTranslator {
public:
    explicit SelectTranslator(Connection& connection) : m_connection(connection) {}

    std::string select(const SelectStatement& select)
    {
        // FROM first: the tables it names are the scope the expressions are read in.
        const std::string from = select.from ? " FROM " + tableRef(*select.from) : std::string();
        std::string sql = "SELECT ";
        if (select.distinct)
            sql += "DISTINCT ";
        for (size_t idx = 0; idx < select.items.size(); ++idx) {
            if (idx)
                sql += ", ";
            sql += expression(*select.items[idx].expr);
            if (!select.items[idx].alias.empty())
                sql += " AS " + quoteIdentifier(select.items[idx].alias);
        }
        sql += from;
        if (select.where)
            sql += " WHERE " + expression(*select.where);
        // Values of one character field all have its width, so comparing them byte
        // for byte groups them as the RTRIM collation does, and faster. When one table
        // is grouped by its character fields alone and nothing asks for another order,
        // the keys keep the column's collation instead, when a sample says the groups
        // are few: the table then hands SQLite its records already grouped, in the same
        // byte order, and no sort is needed.
        const auto isCharacterColumn = [&](const Expr& key) {
            return key.kind == ExprKind::Column && m_connection.fieldTypeOf(key.qualifier, key.text) == 'C';
        };
        const bool groupedByTable =
            select.from && select.from->kind == TableRef::Kind::Table && select.orderBy.empty() && !select.distinct &&
            select.unions.empty() && !select.groupBy.empty() &&
            std::all_of(select.groupBy.begin(), select.groupBy.end(),
                        [&](const auto& key) { return isCharacterColumn(*key); }) &&
            m_connection.fewGroupsLikely(groupColumns(select));
        for (size_t idx = 0; idx < select.groupBy.size(); ++idx) {
            const Expr& key = *select.groupBy[idx];
            sql += (idx ? ", " : " GROUP BY ") + expression(key);
            if (!groupedByTable && isCharacterColumn(key))
                sql += " COLLATE BINARY";
        }
        if (select.having)
            sql += " HAVING " + expression(*select.having);
        for (const SelectStatement::Union& part : select.unions)
            sql += std::string(" UNION ") + (part.all ? "ALL " : "") + this->select(*part.select);
        for (size_t idx = 0; idx < select.orderBy.size(); ++idx)
            sql += (idx ? ", " : " ORDER BY ") + expression(*select.orderBy[idx].expr) +
                   (select.orderBy[idx].descending ? " DESC" : "");
        if (select.top) {
            // TOP n PERCENT: that share of the rows, rounded up, counted by running
            // the query once more.
            if (select.topPercent)
                sql += " LIMIT (SELECT CAST(ceil(COUNT(*) * " + std::to_string(*select.top) +
                       " / 100.0) AS INTEGER) FROM (" + sql + "))";
            else
                sql += " LIMIT " + std::to_string(*select.top);
        }
        return sql;
    }

    std::string expression(const Expr& expr)
    {
        return translate(expr);
    }

private:
    static std::vector<std::pair<std::string, std::string>> groupColumns(const SelectStatement& select)
    {
        std::vector<std::pair<std::string, std::string>> columns;
        for (const auto& key : select.groupBy)
            columns.emplace_back(key->qualifier, key->text);
        return columns;
    }

    std::string tableRef(const TableRef& ref)
    {
        switch (ref.kind) {
        case TableRef::Kind::Table: {
            const std::filesystem::path file = m_connection.resolveTable(ref.name);
            const std::string alias = ref.alias.empty() ? file.stem().string() : ref.alias;
            m_connection.addToScope(alias, file);
            return "temp." + quoteIdentifier(m_connection.attachTable(file)) + " AS " + quoteIdentifier(alias);
        }
        case TableRef::Kind::Subquery:
            return "(" + select(*ref.subquery) + ")" + (ref.alias.empty() ? "" : " AS " + quoteIdentifier(ref.alias));
        case TableRef::Kind::Join: {
            static constexpr const char* Joins[] = {"JOIN", "LEFT JOIN", "RIGHT JOIN", "FULL JOIN", "CROSS JOIN"};
            std::string sql = tableRef(*ref.left) + " " + Joins[static_cast<int>(ref.joinType)] + " " +
                              tableRef(*ref.right);
            if (ref.on)
                sql += " ON " + expression(*ref.on);
            return sql;
        }
        }
        return {};
    }

    std::string list(const Expr& expr, size_t from)
    {
        std::string sql;
        for (size_t idx = from; idx < expr.args.size(); ++idx)
            sql += (idx > from ? ", " : "") + expression(*expr.args[idx]);
        return sql;
    }

    // RECNO() and DELETED(), optionally with the alias of a table: the hidden columns.
    std::string hiddenColumn(const Expr& call, const char* column)
    {
        if (call.args.empty())
            return column;
        const Expr& alias = *call.args[0];
        if (alias.kind != ExprKind::Column && !(alias.kind == ExprKind::Literal && alias.literalType == LiteralType::String))
            failAt(call, call.text + "() takes the alias of a table");
        return quoteIdentifier(alias.text) + "." + column;
    }

    std::string translate(const Expr& expr)
    {
        switch (expr.kind) {
        case ExprKind::Literal:
            switch (expr.literalType) {
            case LiteralType::Number: return expr.text;
            case LiteralType::String: return quoteString(expr.text);
            case LiteralType::Logical: return expr.text == "T" ? "1" : "0";
            case LiteralType::Null: return "NULL";
            case LiteralType::Date:
            case LiteralType::DateTime: return quoteString(expr.text); // {} is the empty date, ''
            }
            break;
        case ExprKind::Column:
            return (expr.qualifier.empty() ? "" : quoteIdentifier(expr.qualifier) + ".") + quoteIdentifier(expr.text);
        case ExprKind::Star: return expr.qualifier.empty() ? "*" : quoteIdentifier(expr.qualifier) + ".*";
        case ExprKind::Parameter: return m_connection.parameterMarker(expr.text);
        case ExprKind::Unary:
            return "(" + std::string(expr.text == "NOT" ? "NOT " : expr.text) + expression(*expr.args[0]) + ")";
        case ExprKind::Binary: {
            const std::string left = expression(*expr.args[0]);
            const std::string right = expression(*expr.args[1]);
            if (expr.text == "$")
                return "(instr(" + right + ", " + left + ") > 0)";
            if (expr.text == "^")
                return "power(" + left + ", " + right + ")";
            // '+' joins texts and moves dates as well as adding numbers; only when
            // both sides are plainly numbers is it SQLite's own.
            if ((expr.text == "+" || expr.text == "-") && !(isNumeric(*expr.args[0]) && isNumeric(*expr.args[1])))
                return std::string(expr.text == "+" ? "vfp_plus(" : "vfp_minus(") + left + ", " + right + ")";
            const std::string op = expr.text == "==" ? "=" : expr.text;
            return "(" + left + " " + op + " " + right + ")";
        }
        case ExprKind::Like: {
            // By code, as texts compare, and without the padding of a character
            // field, which a pattern ending in '%' matches anyway.
            const Expr& pattern = *expr.args[1];
            const bool padded = !(pattern.kind == ExprKind::Literal && pattern.literalType == LiteralType::String &&
                                  !pattern.text.empty() && pattern.text.back() == '%');
            const std::string text = expression(*expr.args[0]);
            return "(" + (padded ? "rtrim(" + text + ")" : text) + (expr.negated ? " NOT LIKE " : " LIKE ") +
                   expression(pattern) + ")";
        }
        case ExprKind::Between:
            return "(" + expression(*expr.args[0]) + (expr.negated ? " NOT BETWEEN " : " BETWEEN ") +
                   expression(*expr.args[1]) + " AND " + expression(*expr.args[2]) + ")";
        case ExprKind::InList:
            return "(" + expression(*expr.args[0]) + (expr.negated ? " NOT IN (" : " IN (") + list(expr, 1) + "))";
        case ExprKind::InSubquery:
            return "(" + expression(*expr.args[0]) + (expr.negated ? " NOT IN (" : " IN (") + select(*expr.subquery) +
                   "))";
        case ExprKind::IsNull:
            return "(" + expression(*expr.args[0]) + (expr.negated ? " IS NOT NULL)" : " IS NULL)");
        case ExprKind::Exists: return "EXISTS (" + select(*expr.subquery) + ")";
        case ExprKind::Subquery: return "(" + select(*expr.subquery) + ")";
        case ExprKind::Function: {
            if (expr.text == "RECNO")
                return hiddenColumn(expr, "recno");
            if (expr.text == "DELETED")
                return hiddenColumn(expr, "deleted");
            const FunctionInfo* info = findFunction(expr.text);
            if (!info)
                failAt(expr, "unknown function '" + expr.text + "'");
            const int argc = static_cast<int>(expr.args.size());
            if (argc < info->minArgs || (info->maxArgs >= 0 && argc > info->maxArgs))
                failAt(expr, "wrong number of arguments to " + expr.text + "()");
            return std::string(info->sqliteName) + "(" + (expr.distinct ? "DISTINCT " : "") + list(expr, 0) + ")";
        }
        case ExprKind::Cast: {
            std::string value = expression(*expr.args[0]);
            // A logical is 0 or 1 inside SQLite; as a text it is 'T' or 'F'.
            const Expr& source = *expr.args[0];
            if (source.kind == ExprKind::Column && m_connection.fieldTypeOf(source.qualifier, source.text) == 'L' &&
                (expr.text == "C" || expr.text == "CHARACTER" || expr.text == "CHAR" || expr.text == "V" ||
                 expr.text == "VARCHAR" || expr.text == "M" || expr.text == "MEMO"))
                value = "(CASE WHEN " + value + " IS NULL THEN NULL WHEN " + value + " THEN 'T' ELSE 'F' END)";
            return "vfp_cast(" + value + ", " + quoteString(expr.text) + ", " + std::to_string(expr.castWidth) + ", " +
                   std::to_string(expr.castDecimals) + ")";
        }
        }
        failAt(expr, "this expression is not available yet");
    }

    static bool isNumeric(const Expr& expr)
    {
        if (expr.kind == ExprKind::Literal)
            return expr.literalType == LiteralType::Number;
        if (expr.kind == ExprKind::Unary && expr.text != "NOT")
            return isNumeric(*expr.args[0]);
        if (expr.kind == ExprKind::Binary && (expr.text == "*" || expr.text == "/" || expr.text == "%" ||
                                              expr.text == "^" || expr.text == "+" || expr.text == "-"))
            return isNumeric(*expr.args[0]) && isNumeric(*expr.args[1]);
        return false;
    }

    Connection& m_connection;
};

} // namespace

std::string Connection::translate(const SelectStatement& select)
{
    return SelectTranslator(*this).select(select);
}

std::string Connection::translateExpression(const Expr& expr)
{
    return SelectTranslator(*this).expression(expr);
}

} // namespace dorvak::sql
