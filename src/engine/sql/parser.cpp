// parser.cpp: expressions, SELECT, and the other statements and commands of the dialect.

#include "engine/sql/parser.h"

#include "engine/sql/sql_error.h"

#include <cctype>
#include <cstdlib>

namespace dorvak::sql {

namespace {

// Words that end an expression or a name: they cannot be an alias without AS.
constexpr std::string_view ClauseWords[] = {
    "FROM",  "WHERE", "GROUP", "HAVING", "ORDER", "UNION", "INTO",  "JOIN",   "INNER",  "LEFT", "RIGHT",
    "FULL",  "OUTER", "CROSS", "ON",     "AS",    "AND",   "OR",    "NOT",    "LIKE",   "IN",   "BETWEEN",
    "IS",    "ASC",   "DESC",  "SELECT", "TO",    "NOFILTER", "READWRITE", "DISTINCT", "ALL",
};

bool isClauseWord(const Token& token)
{
    if (token.kind != TokenKind::Identifier)
        return false;
    for (std::string_view word : ClauseWords) {
        if (token.is(word))
            return true;
    }
    return false;
}

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string describe(const Token& token)
{
    switch (token.kind) {
    case TokenKind::End: return "the end of the statement";
    case TokenKind::String: return "'" + token.text + "'";
    case TokenKind::QuotedString: return "\"" + token.text + "\"";
    case TokenKind::BracketText: return "[" + token.text + "]";
    case TokenKind::Parameter: return ":" + token.text;
    default: return "'" + token.text + "'";
    }
}

ExprPtr makeExpr(ExprKind kind, SourcePlace place, std::string text = {})
{
    auto expr = std::make_unique<Expr>();
    expr->kind = kind;
    expr->place = place;
    expr->text = std::move(text);
    return expr;
}

ExprPtr binary(std::string op, ExprPtr left, ExprPtr right)
{
    auto expr = makeExpr(ExprKind::Binary, left->place, std::move(op));
    expr->args.push_back(std::move(left));
    expr->args.push_back(std::move(right));
    return expr;
}

} // namespace

Parser::Parser(std::string_view source) : m_source(source), m_tokens(Lexer::tokenize(source)) {}

const Token& Parser::peek(size_t ahead) const
{
    return m_tokens[std::min(m_pos + ahead, m_tokens.size() - 1)];
}

Token Parser::take()
{
    Token token = peek();
    if (m_pos < m_tokens.size() - 1)
        ++m_pos;
    return token;
}

bool Parser::accept(std::string_view word)
{
    if (peek().kind == TokenKind::Identifier && peek().is(word)) {
        take();
        return true;
    }
    return false;
}

bool Parser::acceptOperator(std::string_view op)
{
    if (peek().isOperator(op)) {
        take();
        return true;
    }
    return false;
}

void Parser::expect(std::string_view word)
{
    if (!accept(word))
        unexpected(std::string(word));
}

void Parser::expectOperator(std::string_view op)
{
    if (!acceptOperator(op))
        unexpected("'" + std::string(op) + "'");
}

void Parser::expectEnd()
{
    acceptOperator(";");
    if (peek().kind != TokenKind::End)
        unexpected("the end of the statement");
}

void Parser::fail(const Token& at, const std::string& message) const
{
    throw SqlError(at.line, at.column, message);
}

void Parser::unexpected(const std::string& expected) const
{
    fail(peek(), "expected " + expected + ", found " + describe(peek()));
}

SourcePlace Parser::placeOf(const Token& token)
{
    return SourcePlace{token.offset, token.line, token.column};
}

std::unique_ptr<SelectStatement> Parser::parseSelect(std::string_view source)
{
    return Parser(source).parseSelectStatement();
}

ExprPtr Parser::parseExpression(std::string_view source)
{
    return Parser(source).parseWholeExpression();
}

std::unique_ptr<SelectStatement> Parser::parseSelectStatement()
{
    auto statement = select();
    expectEnd();
    return statement;
}

ExprPtr Parser::parseWholeExpression()
{
    ExprPtr expr = expression();
    expectEnd();
    return expr;
}

// SELECT ----------------------------------------------------------------------

Parser::DepthGuard::DepthGuard(Parser& parser) : m_parser(parser)
{
    if (++m_parser.m_depth > MaxDepth)
        m_parser.fail(m_parser.peek(), "the statement nests too deeply");
}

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
    if (accept("HAVING"))
        statement->having = expression();
    selectInto(*statement);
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
    const Token name = take();
    if (name.kind == TokenKind::QuotedString) {
        statement.intoQuoted = true;
    } else if (name.kind != TokenKind::Identifier) {
        fail(name, "expected the name of the new table, found " + describe(name));
    }
    statement.intoName = name.text;
    // A bare name may carry an extension: INTO TABLE result.dbf
    if (name.kind == TokenKind::Identifier && peek().isOperator(".") && peek(1).kind == TokenKind::Identifier) {
        take();
        statement.intoName += "." + take().text;
    }
    if (statement.into == IntoKind::Cursor) {
        while (accept("NOFILTER") || accept("READWRITE"))
            statement.noFilter = true;
    }
}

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

TableName Parser::tableName()
{
    const Token name = take();
    TableName result;
    result.place = placeOf(name);
    auto pathPart = [](const Token& token) {
        return token.kind == TokenKind::Identifier || token.kind == TokenKind::Number || token.isOperator(".") ||
               token.isOperator("/") || token.isOperator("\\") || token.isOperator("-");
    };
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

// Expressions -----------------------------------------------------------------

ExprPtr Parser::expression()
{
    // Parentheses and subqueries recurse: bound the depth, so no text can exhaust the stack.
    DepthGuard guard(*this);
    return orExpr();
}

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
        static constexpr std::string_view Comparisons[] = {"=", "==", "<>", "!=", "#", "<", "<=", ">", ">=", "$"};
        bool isComparison = false;
        for (std::string_view op : Comparisons)
            isComparison = isComparison || token.isOperator(op);
        if (isComparison) {
            std::string op = take().text;
            if (op == "!=" || op == "#")
                op = "<>";
            left = binary(op, std::move(left), additive());
            continue;
        }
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
            expect("AND");
            expr->args.push_back(additive());
            left = std::move(expr);
        } else if (accept("IN")) {
            expectOperator("(");
            auto expr = makeExpr(ExprKind::InList, left->place);
            expr->negated = negated;
            expr->args.push_back(std::move(left));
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
        if (isClauseWord(token))
            break;
        take();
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
        if (acceptOperator("(")) {
            call->castWidth = std::atoi(take().text.c_str());
            if (acceptOperator(","))
                call->castDecimals = std::atoi(take().text.c_str());
            expectOperator(")");
        }
        expectOperator(")");
        return call;
    }
    if (acceptOperator(")"))
        return call;
    if (accept("DISTINCT"))
        call->distinct = true;
    do {
        if (peek().isOperator("*")) {
            call->args.push_back(makeExpr(ExprKind::Star, placeOf(take())));
            continue;
        }
        call->args.push_back(expression());
    } while (acceptOperator(","));
    expectOperator(")");
    return call;
}

// Other statements -------------------------------------------------------------

std::unique_ptr<Statement> Parser::parseStatement(std::string_view source)
{
    return Parser(source).parseWholeStatement();
}

std::unique_ptr<Statement> Parser::parseWholeStatement()
{
    auto result = statement();
    expectEnd();
    return result;
}

std::unique_ptr<Statement> Parser::statement()
{
    auto result = std::make_unique<Statement>();
    const Token first = peek();
    result->place = placeOf(first);
    if (first.kind != TokenKind::Identifier)
        unexpected("a statement");
    if (first.is("SELECT")) {
        result->kind = Statement::Kind::Select;
        result->select = select();
    } else if (accept("INSERT")) {
        result->kind = Statement::Kind::Insert;
        insertStatement(*result);
    } else if (accept("UPDATE")) {
        result->kind = Statement::Kind::Update;
        updateStatement(*result);
    } else if (accept("DELETE")) {
        result->kind = Statement::Kind::Delete;
        deleteStatement(*result);
    } else if (accept("CREATE")) {
        result->kind = Statement::Kind::CreateTable;
        createStatement(*result);
    } else if (accept("ALTER")) {
        result->kind = Statement::Kind::AlterTable;
        alterStatement(*result);
    } else if (accept("DROP")) {
        result->kind = Statement::Kind::DropTable;
        expect("TABLE");
        result->table = tableName();
    } else if (accept("PACK") || accept("ZAP")) {
        result->kind = first.is("PACK") ? Statement::Kind::Pack : Statement::Kind::Zap;
        if (peek().kind != TokenKind::End && !peek().isOperator(";"))
            result->table = tableName();
    } else if (accept("USE")) {
        result->kind = Statement::Kind::Use;
        if (peek().kind != TokenKind::End && !peek().isOperator(";")) {
            result->table = tableName();
            for (;;) {
                if (accept("EXCLUSIVE"))
                    result->exclusive = true;
                else if (!accept("SHARED") && !accept("AGAIN") && !accept("NOUPDATE"))
                    break;
            }
        }
    } else if (accept("SET")) {
        result->kind = Statement::Kind::Set;
        setStatement(*result);
    } else if (accept("COPY")) {
        result->kind = Statement::Kind::CopyTo;
        copyStatement(*result);
    } else if (accept("EXECSCRIPT")) {
        result->kind = Statement::Kind::ExecScript;
        expectOperator("(");
        result->script = expression();
        expectOperator(")");
    } else {
        fail(first, "unknown statement '" + first.text + "'");
    }
    return result;
}

// A field name: bare, or in square brackets as DDL and column lists write it.
std::string Parser::fieldName()
{
    const Token name = peek();
    // Any word will do where only a field name can stand: CREATE TABLE x (distinct c(20)).
    if (name.kind == TokenKind::BracketText || name.kind == TokenKind::Identifier) {
        take();
        return name.text;
    }
    unexpected("a field name");
}

int32_t Parser::integer()
{
    const bool negative = acceptOperator("-");
    const Token number = take();
    if (number.kind != TokenKind::Number || number.text.find_first_not_of("0123456789") != std::string::npos)
        fail(number, "expected a whole number, found " + describe(number));
    const long long value = std::strtoll(number.text.c_str(), nullptr, 10);
    if (value > INT32_MAX)
        fail(number, "the number " + number.text + " is too large");
    return static_cast<int32_t>(negative ? -value : value);
}

void Parser::insertStatement(Statement& statement)
{
    expect("INTO");
    statement.table = tableName();
    if (acceptOperator("(")) {
        do
            statement.columns.push_back(fieldName());
        while (acceptOperator(","));
        expectOperator(")");
    }
    if (peek().is("SELECT")) {
        statement.select = select();
        return;
    }
    expect("VALUES");
    expectOperator("(");
    do
        statement.values.push_back(expression());
    while (acceptOperator(","));
    expectOperator(")");
}

void Parser::updateStatement(Statement& statement)
{
    statement.table = tableName();
    expect("SET");
    do {
        Assignment assignment;
        assignment.place = placeOf(peek());
        // t0.name = ...: the alias is the table's own.
        if (peek().kind == TokenKind::Identifier && peek(1).isOperator(".")) {
            take();
            take();
        }
        assignment.field = fieldName();
        expectOperator("=");
        assignment.value = expression();
        statement.assignments.push_back(std::move(assignment));
    } while (acceptOperator(","));
    if (accept("WHERE"))
        statement.where = expression();
}

void Parser::deleteStatement(Statement& statement)
{
    expect("FROM");
    statement.table = tableName();
    if (accept("WHERE"))
        statement.where = expression();
}

ColumnDefinition Parser::columnDefinition()
{
    ColumnDefinition column;
    column.place = placeOf(peek());
    column.name = fieldName();
    const Token type = take();
    if (type.kind != TokenKind::Identifier)
        fail(type, "expected the type of field " + column.name + ", found " + describe(type));
    static const std::pair<std::string_view, char> TypeWords[] = {
        {"CHAR", 'C'},     {"CHARACTER", 'C'}, {"VARCHAR", 'V'}, {"NUMERIC", 'N'}, {"FLOAT", 'F'},
        {"INTEGER", 'I'},  {"INT", 'I'},       {"DOUBLE", 'B'},  {"CURRENCY", 'Y'}, {"DATE", 'D'},
        {"DATETIME", 'T'}, {"LOGICAL", 'L'},   {"MEMO", 'M'},    {"GENERAL", 'G'},  {"BLOB", 'W'},
        {"VARBINARY", 'Q'},
    };
    const std::string word = upper(type.text);
    column.type = 0;
    if (word.size() == 1 && std::string_view("CYDTBFGILMNVQWP").find(word[0]) != std::string_view::npos)
        column.type = word[0];
    for (const auto& [name, letter] : TypeWords) {
        if (word == name)
            column.type = letter;
    }
    if (!column.type)
        fail(type, "unknown field type '" + type.text + "' for field " + column.name);
    bool nullWritten = false;
    if (acceptOperator("(")) {
        column.width = integer();
        if (acceptOperator(","))
            column.decimals = integer();
        expectOperator(")");
    }
    for (;;) {
        auto isNull = [](const Token& token) { return token.is("NULL") || token.kind == TokenKind::Null; };
        if (isNull(peek())) {
            take();
            column.nullable = nullWritten = true;
        } else if (peek().is("NOT") && isNull(peek(1))) {
            take();
            take();
            column.nullable = false;
        } else if (accept("NOCPTRANS")) {
            column.binary = true;
        } else if (accept("AUTOINC")) {
            if (column.type != 'I')
                fail(peek(), "AUTOINC is for Integer fields (field " + column.name + ")");
            column.autoinc = true;
            if (accept("NEXTVALUE"))
                column.autoincNext = integer();
            if (accept("STEP")) {
                const Token at = peek();
                column.autoincStep = integer();
                if (column.autoincStep < 1 || column.autoincStep > 255)
                    fail(at, "the STEP of an auto-increment field lies between 1 and 255");
            }
        } else {
            break;
        }
    }
    // An auto-increment field always has a value.
    if (column.autoinc && !nullWritten)
        column.nullable = false;
    return column;
}

void Parser::createStatement(Statement& statement)
{
    if (!accept("TABLE") && !accept("DBF"))
        unexpected("TABLE");
    statement.table = tableName();
    for (;;) {
        if (accept("FREE"))
            continue;
        if (accept("CODEPAGE")) {
            expectOperator("=");
            const Token at = peek();
            statement.codePage = integer();
            if (statement.codePage <= 0)
                fail(at, "CODEPAGE needs a code page number");
            continue;
        }
        break;
    }
    expectOperator("(");
    do
        statement.definitions.push_back(columnDefinition());
    while (acceptOperator(","));
    expectOperator(")");
}

void Parser::alterStatement(Statement& statement)
{
    expect("TABLE");
    statement.table = tableName();
    do {
        AlterAction action;
        action.place = placeOf(peek());
        if (accept("ADD")) {
            accept("COLUMN");
            action.kind = AlterAction::Kind::Add;
            action.column = columnDefinition();
        } else if (accept("ALTER")) {
            accept("COLUMN");
            action.kind = AlterAction::Kind::Alter;
            action.column = columnDefinition();
        } else if (accept("DROP")) {
            accept("COLUMN");
            action.kind = AlterAction::Kind::Drop;
            action.name = fieldName();
        } else if (accept("RENAME")) {
            accept("COLUMN");
            action.kind = AlterAction::Kind::Rename;
            action.name = fieldName();
            expect("TO");
            action.newName = fieldName();
        } else {
            unexpected("ADD, ALTER, DROP or RENAME");
        }
        statement.actions.push_back(std::move(action));
    } while (acceptOperator(",") || peek().is("ADD") || peek().is("ALTER") || peek().is("DROP") ||
             peek().is("RENAME"));
}

void Parser::copyStatement(Statement& statement)
{
    expect("TO");
    statement.target = tableName();
    for (;;) {
        if (accept("TYPE")) {
            if (accept("FOXPLUS") || accept("FOX2X"))
                statement.foxplus = true;
            else
                unexpected("FOXPLUS");
        } else if (accept("AS")) {
            const Token at = peek();
            statement.codePage = integer();
            if (statement.codePage <= 0)
                fail(at, "AS needs a code page number");
        } else {
            break;
        }
    }
}

void Parser::setStatement(Statement& statement)
{
    const Token option = take();
    if (option.kind != TokenKind::Identifier)
        fail(option, "expected a setting after SET, found " + describe(option));
    statement.option = upper(option.text);
    if (accept("ON"))
        statement.on = true;
    else if (accept("OFF"))
        statement.on = false;
    else
        unexpected("ON or OFF");
}

} // namespace dorvak::sql
