// parse_select.cpp: SELECT and its clauses: the select list, INTO (which the
// dialect allows after the select list or at any clause boundary), FROM with its
// joins and table names, WHERE, GROUP BY, HAVING, UNION and ORDER BY.

#include "engine/sql/parser.h"

#include "engine/sql/parser_support.h"
#include "engine/sql/sql_error.h"

#include <cstdlib>

namespace dorvak::sql {

using parsing::describe;
using parsing::isClauseWord;
using parsing::makeExpr;

// The guard counts nesting, because select() is entered again for subqueries, IN lists, derived
// tables and UNION parts. A single TOP token is required.
std::unique_ptr<SelectStatement> Parser::select()
{
    DepthGuard guard(*this);
    auto statement = std::make_unique<SelectStatement>();
    statement->place = placeOf(peek());
    expect("SELECT");
    if (accept("DISTINCT"))
        statement->distinct = true;
    else
        accept("ALL");
    if (accept("TOP")) {
        const Token count = take();
        if (count.kind != TokenKind::Number)
            fail(count, "TOP needs a number, found " + describe(count));
        // strtoll stops at the first non-digit, so TOP 1.5 is read as 1.
        statement->top = std::strtoll(count.text.c_str(), nullptr, 10);
        statement->topPercent = accept("PERCENT");
    }
    do {
        SelectItem item;
        if (peek().isOperator("*")) {
            item.expr = makeExpr(ExprKind::Star, placeOf(take()));
        } else if (peek().kind == TokenKind::Identifier && peek(1).isOperator(".") && peek(2).isOperator("*")) {
            const Token qualifier = take();
            take();
            take();
            item.expr = makeExpr(ExprKind::Star, placeOf(qualifier));
            item.expr->qualifier = qualifier.text;
        } else {
            item.expr = expression();
            item.alias = optionalAlias();
        }
        statement->items.push_back(std::move(item));
    } while (acceptOperator(","));

    // INTO is tried at each clause boundary. selectInto() fails if a second INTO appears.
    selectInto(*statement);
    if (accept("FROM"))
        statement->from = fromClause();
    selectInto(*statement);
    if (accept("WHERE"))
        statement->where = expression();
    selectInto(*statement);
    if (accept("GROUP")) {
        expect("BY");
        do
            statement->groupBy.push_back(expression());
        while (acceptOperator(","));
    }
    // HAVING is accepted even without GROUP BY.
    if (accept("HAVING"))
        statement->having = expression();
    selectInto(*statement);
    // Each UNION part is a full select(), so it takes its own later UNIONs, ORDER BY and INTO. For
    // example, A UNION B UNION C nests C inside B, and an ORDER BY after the last part belongs to
    // that part.
    while (accept("UNION")) {
        SelectStatement::Union part;
        part.all = accept("ALL");
        const bool parenthesized = acceptOperator("(");
        part.select = select();
        if (parenthesized)
            expectOperator(")");
        statement->unions.push_back(std::move(part));
    }
    if (accept("ORDER")) {
        expect("BY");
        do {
            OrderItem item;
            item.expr = expression();
            if (accept("DESC"))
                item.descending = true;
            else
                accept("ASC");
            statement->orderBy.push_back(std::move(item));
        } while (acceptOperator(","));
    }
    selectInto(*statement);
    return statement;
}

void Parser::selectInto(SelectStatement& statement)
{
    // Only a bare word INTO starts the clause; the word must be an identifier.
    if (!peek().is("INTO") || peek().kind != TokenKind::Identifier)
        return;
    const Token into = take();
    if (statement.into != IntoKind::None)
        fail(into, "a statement has one INTO clause");
    if (accept("TABLE") || accept("DBF"))
        statement.into = IntoKind::Table;
    else if (accept("CURSOR"))
        statement.into = IntoKind::Cursor;
    else if (accept("ARRAY"))
        statement.into = IntoKind::Array;
    else
        unexpected("TABLE, DBF, CURSOR or ARRAY");
    // A bare path is read as FROM reads one: INTO TABLE /data/out.dbf,
    // INTO TABLE data/out.dbf.
    if (peek().isOperator("/") || (peek().kind == TokenKind::Identifier && !isClauseWord(peek()))) {
        statement.intoName = tableName().name;
    } else {
        const Token name = take();
        if (name.kind == TokenKind::QuotedString) {
            statement.intoQuoted = true;
        } else if (name.kind != TokenKind::Identifier) {
            fail(name, "expected the name of the new table, found " + describe(name));
        }
        statement.intoName = name.text;
    }
    // A bare name may carry an extension: INTO TABLE result.dbf
    if (!statement.intoQuoted && peek().isOperator(".") && peek(1).kind == TokenKind::Identifier) {
        take();
        statement.intoName += "." + take().text;
    }
    // NOFILTER and READWRITE both set noFilter. They may be repeated, in any order.
    if (statement.into == IntoKind::Cursor) {
        while (accept("NOFILTER") || accept("READWRITE"))
            statement.noFilter = true;
    }
}

// An empty result means no alias. After AS, the alias may be a word, a "quoted" string or a
// [bracketed] text. Without AS, only a word that is not a clause word counts, as in orders o.
std::string Parser::optionalAlias()
{
    if (accept("AS")) {
        const Token alias = take();
        if (alias.kind != TokenKind::Identifier && alias.kind != TokenKind::QuotedString &&
            alias.kind != TokenKind::BracketText)
            fail(alias, "expected a name after AS, found " + describe(alias));
        return alias.text;
    }
    if (peek().kind == TokenKind::Identifier && !isClauseWord(peek()))
        return take().text;
    return {};
}

std::unique_ptr<TableRef> Parser::tableSource()
{
    auto ref = std::make_unique<TableRef>();
    ref->place = placeOf(peek());
    // A parenthesis opens a derived table: (SELECT ...) alias.
    if (acceptOperator("(")) {
        ref->kind = TableRef::Kind::Subquery;
        ref->subquery = select();
        expectOperator(")");
        ref->alias = optionalAlias();
        return ref;
    }
    const TableName name = tableName();
    ref->name = name.name;
    ref->quoted = name.quoted;
    ref->alias = optionalAlias();
    return ref;
}

// The parts of a path are gathered while each token begins exactly where the previous one ended.
// data/orders.dbf lexes as data / orders . dbf, which all touch, and becomes one name cut from the
// source. In orders o the blank stops the path at orders.
TableName Parser::tableName()
{
    const Token name = take();
    TableName result;
    result.place = placeOf(name);
    auto pathPart = [](const Token& token) {
        return token.kind == TokenKind::Identifier || token.kind == TokenKind::Number || token.isOperator(".") ||
               token.isOperator("/") || token.isOperator("\\") || token.isOperator("-");
    };
    // A quoted name is taken as it is, with quoted set so later stages can tell it was written as
    // a path.
    if (name.kind == TokenKind::QuotedString) {
        result.quoted = true;
        result.name = name.text;
    } else if ((name.kind == TokenKind::Identifier && !isClauseWord(name)) || name.isOperator("/")) {
        // A bare name or path, written without blanks: orders, orders.dbf,
        // data/orders.dbf, /srv/data/FOXPRO-DB-TEST.DBC. Its tokens touch each other.
        uint32_t end = name.offset + name.length;
        while (pathPart(peek()) && peek().offset == end) {
            end = peek().offset + peek().length;
            take();
        }
        result.name = m_source.substr(name.offset, end - name.offset);
    } else {
        fail(name, "expected a table, found " + describe(name));
    }
    return result;
}

// Joins are built left-deep: a JOIN b ON x JOIN c ON y becomes Join(Join(a, b), c). A comma is a
// cross join with no ON. A bare JOIN is an inner join.
std::unique_ptr<TableRef> Parser::fromClause()
{
    std::unique_ptr<TableRef> left = tableSource();
    for (;;) {
        JoinType type = JoinType::Inner;
        bool needsOn = true;
        if (acceptOperator(",")) {
            type = JoinType::Cross;
            needsOn = false;
        } else if (accept("JOIN")) {
        } else if (accept("INNER")) {
            expect("JOIN");
        } else if (accept("LEFT")) {
            accept("OUTER");
            expect("JOIN");
            type = JoinType::Left;
        } else if (accept("RIGHT")) {
            accept("OUTER");
            expect("JOIN");
            type = JoinType::Right;
        } else if (accept("FULL")) {
            accept("OUTER");
            expect("JOIN");
            type = JoinType::Full;
        } else if (accept("CROSS")) {
            expect("JOIN");
            type = JoinType::Cross;
            needsOn = false;
        } else {
            return left;
        }
        auto join = std::make_unique<TableRef>();
        join->kind = TableRef::Kind::Join;
        // The join takes the place of its leftmost table.
        join->place = left->place;
        join->joinType = type;
        join->left = std::move(left);
        join->right = tableSource();
        if (needsOn) {
            expect("ON");
            join->on = expression();
        }
        left = std::move(join);
    }
}

} // namespace dorvak::sql
