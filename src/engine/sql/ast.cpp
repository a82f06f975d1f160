// ast.cpp: the one-line text form of syntax trees, for tests and messages.

#include "engine/sql/ast.h"

#include "engine/sql/quoting.h"

namespace dorvak::sql {

namespace {


// Gives the keyword that opens a join in the text form. The final return covers a value outside
// the enumeration, where the switch matches no case.
std::string joinName(JoinType type)
{
    switch (type) {
    case JoinType::Inner: return "JOIN";
    case JoinType::Left: return "LEFT JOIN";
    case JoinType::Right: return "RIGHT JOIN";
    case JoinType::Full: return "FULL JOIN";
    case JoinType::Cross: return "CROSS JOIN";
    }
    return "JOIN";
}

// Prints one source of rows. A table name keeps its double quotes when it was written quoted, so a
// quoted path reads as written. A join prints in prefix form inside parentheses, such as (LEFT
// JOIN a b ON (= a.id b.id)), recursing into both sides. ON is left out when there is no
// condition, as for a cross join or a comma.
std::string toText(const TableRef& ref)
{
    switch (ref.kind) {
    case TableRef::Kind::Table: {
        std::string text = ref.quoted ? "\"" + ref.name + "\"" : ref.name;
        return ref.alias.empty() ? text : text + " AS " + ref.alias;
    }
    case TableRef::Kind::Subquery:
        return "(" + toText(*ref.subquery) + ")" + (ref.alias.empty() ? "" : " AS " + ref.alias);
    case TableRef::Kind::Join:
        return "(" + joinName(ref.joinType) + " " + toText(*ref.left) + " " + toText(*ref.right) +
               (ref.on ? " ON " + toText(*ref.on) : "") + ")";
    }
    return {};
}

// Appends the operands from index `from` on, each with one space before it. Operands 1 and 'x'
// give " 1 'x'", and the caller puts the keyword in front.
std::string args(const Expr& expr, size_t from)
{
    std::string text;
    for (size_t idx = from; idx < expr.args.size(); ++idx)
        text += " " + toText(*expr.args[idx]);
    return text;
}

} // namespace

std::string toText(const Expr& expr)
{
    // Negated kinds put NOT before their keyword, as in (NOT LIKE a 'x%'). IS NULL places it after
    // IS instead, giving (IS NOT NULL a).
    const std::string no = expr.negated ? "NOT " : "";
    switch (expr.kind) {
    case ExprKind::Literal:
        switch (expr.literalType) {
        case LiteralType::Number: return expr.text;
        case LiteralType::String: return quoteString(expr.text);
        // Only the text "T" prints as .T.; any other logical text prints as .F.
        case LiteralType::Logical: return expr.text == "T" ? ".T." : ".F.";
        case LiteralType::Null: return ".NULL.";
        case LiteralType::Date:
        // Date and datetime literals keep their stored text inside the {^...} braces unchanged.
        case LiteralType::DateTime: return "{^" + expr.text + "}";
        }
        return expr.text;
    case ExprKind::Column: return expr.qualifier.empty() ? expr.text : expr.qualifier + "." + expr.text;
    case ExprKind::Star: return expr.qualifier.empty() ? "*" : expr.qualifier + ".*";
    case ExprKind::Parameter: return ":" + expr.text;
    case ExprKind::Unary:
    // Unary and binary operators print the operator and then the operands: a = 1 becomes (= a 1),
    // and -x becomes (- x).
    case ExprKind::Binary: return "(" + expr.text + args(expr, 0) + ")";
    case ExprKind::Like: return "(" + no + "LIKE" + args(expr, 0) + ")";
    case ExprKind::Between: return "(" + no + "BETWEEN" + args(expr, 0) + ")";
    case ExprKind::InList: return "(" + no + "IN" + args(expr, 0) + ")";
    // The subquery is printed after the left operand, in parentheses of its own: (IN x (SELECT
    // ...)).
    case ExprKind::InSubquery: return "(" + no + "IN" + args(expr, 0) + " (" + toText(*expr.subquery) + "))";
    case ExprKind::IsNull: return "(IS " + no + "NULL" + args(expr, 0) + ")";
    case ExprKind::Exists: return "(EXISTS (" + toText(*expr.subquery) + "))";
    case ExprKind::Subquery: return "(" + toText(*expr.subquery) + ")";
    case ExprKind::Function: {
        std::string text = expr.text + "(" + (expr.distinct ? "DISTINCT " : "");
        for (size_t idx = 0; idx < expr.args.size(); ++idx)
            text += (idx ? ", " : "") + toText(*expr.args[idx]);
        return text + ")";
    }
    case ExprKind::Cast: {
        std::string type = expr.text;
        // A width of 10 with 2 decimals gives N(10,2), and a width alone gives N(10). Decimals
        // print only inside the parentheses that a width opens, so decimals without a width print
        // nothing.
        if (expr.castWidth >= 0)
            type += "(" + std::to_string(expr.castWidth) +
                    (expr.castDecimals >= 0 ? "," + std::to_string(expr.castDecimals) : "") + ")";
        return "(CAST" + args(expr, 0) + " " + type + ")";
    }
    }
    return {};
}

// Clauses always print in one fixed order: DISTINCT, TOP, items, FROM, WHERE, GROUP BY, HAVING,
// UNIONs, ORDER BY, then INTO. ORDER BY therefore always appears after every union.
std::string toText(const SelectStatement& select)
{
    std::string text = "SELECT";
    if (select.distinct)
        text += " DISTINCT";
    if (select.top)
        text += " TOP " + std::to_string(*select.top) + (select.topPercent ? " PERCENT" : "");
    for (size_t idx = 0; idx < select.items.size(); ++idx) {
        // The first item follows SELECT after a space, and every later item after ", ". An alias
        // prints as AS name.
        text += (idx ? ", " : " ") + toText(*select.items[idx].expr);
        if (!select.items[idx].alias.empty())
            text += " AS " + select.items[idx].alias;
    }
    if (select.from)
        text += " FROM " + toText(*select.from);
    if (select.where)
        text += " WHERE " + toText(*select.where);
    for (size_t idx = 0; idx < select.groupBy.size(); ++idx)
        text += (idx ? ", " : " GROUP BY ") + toText(*select.groupBy[idx]);
    if (select.having)
        text += " HAVING " + toText(*select.having);
    for (const SelectStatement::Union& part : select.unions)
        text += std::string(" UNION ") + (part.all ? "ALL " : "") + toText(*part.select);
    for (size_t idx = 0; idx < select.orderBy.size(); ++idx)
        text += (idx ? ", " : " ORDER BY ") + toText(*select.orderBy[idx].expr) +
                (select.orderBy[idx].descending ? " DESC" : "");
    switch (select.into) {
    case IntoKind::None: break;
    case IntoKind::Table: text += " INTO TABLE "; break;
    case IntoKind::Cursor: text += " INTO CURSOR "; break;
    case IntoKind::Array: text += " INTO ARRAY "; break;
    }
    // The INTO name is quoted the same way a table name in FROM is.
    if (select.into != IntoKind::None)
        text += select.intoQuoted ? "\"" + select.intoName + "\"" : select.intoName;
    return text;
}

} // namespace dorvak::sql
