// parse_expression.cpp: expressions, by precedence from the loosest: OR; AND;
// NOT; comparisons, LIKE, BETWEEN, IN and IS NULL; + -; * / %; ^ **; unary - +;
// then literals, columns, function calls, CAST and subqueries.

#include "engine/sql/parser.h"

#include "engine/sql/parser_support.h"
#include "engine/sql/sql_error.h"

#include <cstdlib>

namespace dorvak::sql {

using parsing::describe;
using parsing::isClauseWord;
using parsing::makeExpr;
using parsing::upper;

namespace {

// The node takes its place from the left operand, so an error about a + b points at a.
ExprPtr binary(std::string op, ExprPtr left, ExprPtr right)
{
    auto expr = makeExpr(ExprKind::Binary, left->place, std::move(op));
    expr->args.push_back(std::move(left));
    expr->args.push_back(std::move(right));
    return expr;
}

} // namespace

ExprPtr Parser::expression()
{
    // Parentheses and subqueries recurse: bound the depth, so no text can exhaust the stack.
    DepthGuard guard(*this);
    return orExpr();
}

// The word OR and the dot-operator .OR. are both accepted. The loop builds the tree from the left,
// so a OR b OR c becomes OR(OR(a, b), c).
ExprPtr Parser::orExpr()
{
    ExprPtr left = andExpr();
    while (accept("OR") || acceptOperator("OR"))
        left = binary("OR", std::move(left), andExpr());
    return left;
}

ExprPtr Parser::andExpr()
{
    ExprPtr left = notExpr();
    while (accept("AND") || acceptOperator("AND"))
        left = binary("AND", std::move(left), notExpr());
    return left;
}

// NOT, .NOT. and ! all negate. The operand is parsed by notExpr() again, so NOT NOT x nests. The
// guard counts this recursion, which does not pass through expression().
ExprPtr Parser::notExpr()
{
    const Token& token = peek();
    if ((token.kind == TokenKind::Identifier && token.is("NOT")) || token.isOperator("NOT") ||
        token.isOperator("!")) {
        DepthGuard guard(*this);
        auto expr = makeExpr(ExprKind::Unary, placeOf(take()), "NOT");
        expr->args.push_back(notExpr());
        return expr;
    }
    return comparison();
}

ExprPtr Parser::comparison()
{
    ExprPtr left = additive();
    for (;;) {
        const Token& token = peek();
        // $ sits at this level with the comparisons. == is kept as written.
        static constexpr std::string_view Comparisons[] = {"=", "==", "<>", "!=", "#", "<", "<=", ">", ">=", "$"};
        bool isComparison = false;
        for (std::string_view op : Comparisons)
            isComparison = isComparison || token.isOperator(op);
        if (isComparison) {
            std::string op = take().text;
            // The spellings != and # are both folded into <>, so later stages see a single form of
            // not-equal.
            if (op == "!=" || op == "#")
                op = "<>";
            // The loop continues after each comparison, so a = b = c groups as (a = b) = c.
            left = binary(op, std::move(left), additive());
            continue;
        }
        // NOT is consumed here only when LIKE, IN or BETWEEN follows it. Any other NOT is left in
        // place and the comparison ends.
        const bool negated = token.kind == TokenKind::Identifier && token.is("NOT") &&
                             (peek(1).is("LIKE") || peek(1).is("IN") || peek(1).is("BETWEEN"));
        if (negated)
            take();
        if (accept("LIKE")) {
            auto expr = makeExpr(ExprKind::Like, left->place);
            expr->negated = negated;
            expr->args.push_back(std::move(left));
            expr->args.push_back(additive());
            left = std::move(expr);
        } else if (accept("BETWEEN")) {
            auto expr = makeExpr(ExprKind::Between, left->place);
            expr->negated = negated;
            expr->args.push_back(std::move(left));
            expr->args.push_back(additive());
            // Both bounds are parsed with additive(), so the AND of BETWEEN is taken here and not
            // by andExpr(): x BETWEEN 1 AND 5 AND y is (x BETWEEN 1 AND 5) AND y.
            expect("AND");
            expr->args.push_back(additive());
            left = std::move(expr);
        } else if (accept("IN")) {
            expectOperator("(");
            auto expr = makeExpr(ExprKind::InList, left->place);
            expr->negated = negated;
            expr->args.push_back(std::move(left));
            // For IN (SELECT ...), args holds only the left operand and the select goes into
            // subquery.
            if (peek().is("SELECT")) {
                expr->kind = ExprKind::InSubquery;
                expr->subquery = select();
            } else {
                do
                    expr->args.push_back(expression());
                while (acceptOperator(","));
            }
            expectOperator(")");
            left = std::move(expr);
        } else if (!negated && accept("IS")) {
            auto expr = makeExpr(ExprKind::IsNull, left->place);
            expr->negated = accept("NOT");
            if (!accept("NULL") && !acceptOperator("NULL")) {
                if (peek().kind != TokenKind::Null)
                    unexpected("NULL");
                take();
            }
            expr->args.push_back(std::move(left));
            left = std::move(expr);
        } else {
            if (negated)
                unexpected("LIKE, IN or BETWEEN");
            return left;
        }
    }
}

ExprPtr Parser::additive()
{
    ExprPtr left = multiplicative();
    while (peek().isOperator("+") || peek().isOperator("-")) {
        std::string op = take().text; // before the right operand is parsed
        left = binary(std::move(op), std::move(left), multiplicative());
    }
    return left;
}

ExprPtr Parser::multiplicative()
{
    ExprPtr left = power();
    while (peek().isOperator("*") || peek().isOperator("/") || peek().isOperator("%")) {
        std::string op = take().text;
        left = binary(std::move(op), std::move(left), power());
    }
    return left;
}

// The right operand is parsed by power() again, which makes ^ right-associative: 2 ^ 3 ^ 2 is 2 ^
// 9, which is 512. The spelling ** is stored as ^.
ExprPtr Parser::power()
{
    ExprPtr base = unary();
    if (peek().isOperator("^") || peek().isOperator("**")) {
        DepthGuard guard(*this);
        take();
        return binary("^", std::move(base), power()); // right-associative
    }
    return base;
}

// Unary signs bind tighter than ^, because power() takes its base from here. So -2 ^ 2 is (-2) ^
// 2, which is 4.
ExprPtr Parser::unary()
{
    if (peek().isOperator("-") || peek().isOperator("+")) {
        DepthGuard guard(*this);
        const Token op = take();
        auto expr = makeExpr(ExprKind::Unary, placeOf(op), op.text);
        expr->args.push_back(unary());
        return expr;
    }
    return primary();
}

ExprPtr Parser::primary()
{
    // The token is copied, because take() moves past it while the literal lambda and the cases
    // below still read it.
    const Token token = peek();
    auto literal = [&](LiteralType type) {
        take();
        auto expr = makeExpr(ExprKind::Literal, placeOf(token), token.text);
        expr->literalType = type;
        return expr;
    };
    switch (token.kind) {
    case TokenKind::Number: return literal(LiteralType::Number);
    case TokenKind::String:
    case TokenKind::QuotedString:
    case TokenKind::BracketText: return literal(LiteralType::String);
    case TokenKind::Logical: return literal(LiteralType::Logical);
    case TokenKind::Null: return literal(LiteralType::Null);
    case TokenKind::Date: return literal(LiteralType::Date);
    case TokenKind::DateTime: return literal(LiteralType::DateTime);
    case TokenKind::Parameter: take(); return makeExpr(ExprKind::Parameter, placeOf(token), token.text);
    case TokenKind::Operator:
        if (token.isOperator("(")) {
            take();
            // "(SELECT" makes a scalar subquery node. Any other parenthesis returns the inner
            // expression itself, with no node for the parentheses.
            if (peek().is("SELECT")) {
                auto expr = makeExpr(ExprKind::Subquery, placeOf(token));
                expr->subquery = select();
                expectOperator(")");
                return expr;
            }
            ExprPtr inner = expression();
            expectOperator(")");
            return inner;
        }
        break;
    case TokenKind::Identifier: {
        if (token.is("NULL"))
            return literal(LiteralType::Null);
        // A word before "(" calls a function, even a clause word: LIKE(pattern, text).
        if (peek(1).isOperator("(") && !token.is("SELECT")) {
            take();
            return functionCall(token);
        }
        // A clause word such as one that starts the next clause ends the expression here, so it is
        // reported as unexpected instead of being read as a column.
        if (isClauseWord(token))
            break;
        take();
        // alias.name becomes a column with a qualifier; a dot with no identifier after it is left
        // for the caller.
        if (peek().isOperator(".") && peek(1).kind == TokenKind::Identifier) {
            take();
            const Token name = take();
            auto column = makeExpr(ExprKind::Column, placeOf(token), name.text);
            column->qualifier = token.text;
            return column;
        }
        return makeExpr(ExprKind::Column, placeOf(token), token.text);
    }
    default:
        break;
    }
    unexpected("an expression");
}

// The function name is upper-cased, so later stages compare names in one case. EXISTS and CAST are
// parsed as special forms, not as argument lists.
ExprPtr Parser::functionCall(const Token& name)
{
    auto call = makeExpr(ExprKind::Function, placeOf(name), upper(name.text));
    expectOperator("(");
    if (call->text == "EXISTS") {
        call->kind = ExprKind::Exists;
        call->subquery = select();
        expectOperator(")");
        return call;
    }
    if (call->text == "CAST") {
        call->kind = ExprKind::Cast;
        call->args.push_back(expression());
        expect("AS");
        const Token type = take();
        if (type.kind != TokenKind::Identifier)
            fail(type, "expected a type after AS, found " + describe(type));
        call->text = upper(type.text);
        // CAST(x AS N(10, 2)) stores 10 as castWidth and 2 as castDecimals. Both values are read
        // from the token text with atoi().
        if (acceptOperator("(")) {
            call->castWidth = std::atoi(take().text.c_str());
            if (acceptOperator(","))
                call->castDecimals = std::atoi(take().text.c_str());
            expectOperator(")");
        }
        expectOperator(")");
        return call;
    }
    // A call with no arguments, such as DATE(), ends here with empty args and distinct unset.
    if (acceptOperator(")"))
        return call;
    if (accept("DISTINCT"))
        call->distinct = true;
    do {
        // A * argument, as in COUNT(*), becomes a Star node. The continue still goes through the
        // loop's comma test.
        if (peek().isOperator("*")) {
            call->args.push_back(makeExpr(ExprKind::Star, placeOf(take())));
            continue;
        }
        call->args.push_back(expression());
    } while (acceptOperator(","));
    expectOperator(")");
    return call;
}

} // namespace dorvak::sql
