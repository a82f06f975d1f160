// parser.cpp: the parser's token cursor, its error messages, and the entry points
// that parse a whole text.
//
// The grammar lives beside this file, one part per file: SELECT and its clauses
// (parse_select.cpp), expressions (parse_expression.cpp), and the other
// statements and commands of the dialect (parse_statement.cpp).

#include "engine/sql/parser.h"

#include "engine/sql/parser_support.h"
#include "engine/sql/sql_error.h"

#include <cctype>

namespace dorvak::sql {

namespace parsing {

namespace {

// Words that end an expression or a name: they cannot be an alias without AS.
constexpr std::string_view ClauseWords[] = {
    "FROM",  "WHERE", "GROUP", "HAVING", "ORDER", "UNION", "INTO",  "JOIN",   "INNER",  "LEFT", "RIGHT",
    "FULL",  "OUTER", "CROSS", "ON",     "AS",    "AND",   "OR",    "NOT",    "LIKE",   "IN",   "BETWEEN",
    "IS",    "ASC",   "DESC",  "SELECT", "TO",    "NOFILTER", "READWRITE", "DISTINCT", "ALL",
};

} // namespace

// Only identifier tokens can match, so a quoted or bracketed text that spells FROM is never
// treated as a clause word; the list is scanned in full for each call.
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

// The cast to unsigned char keeps bytes above 127 from reaching std::toupper as negative values,
// which would be undefined behaviour.
std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The default case covers identifiers, numbers and operators, so in a message they look the same
// as a single-quoted string: both come out as 'abc'.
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

ExprPtr makeExpr(ExprKind kind, SourcePlace place, std::string text)
{
    auto expr = std::make_unique<Expr>();
    expr->kind = kind;
    expr->place = place;
    expr->text = std::move(text);
    return expr;
}

} // namespace parsing

using parsing::describe;

// The whole text is tokenized up front, and m_source keeps its own copy of the text, so the parser
// does not depend on the caller's buffer after construction.
Parser::Parser(std::string_view source) : m_source(source), m_tokens(Lexer::tokenize(source)) {}

// Reading past the end is clamped to the last token, so lookahead at the end keeps returning that
// final token instead of reading out of range; the clamp assumes at least one token.
const Token& Parser::peek(size_t ahead) const
{
    return m_tokens[std::min(m_pos + ahead, m_tokens.size() - 1)];
}

// The token is copied before the cursor moves; at the last token the cursor stays put, so repeated
// calls keep returning it.
Token Parser::take()
{
    Token token = peek();
    if (m_pos < m_tokens.size() - 1)
        ++m_pos;
    return token;
}

// Only identifiers match a word, so a keyword written inside quotes or brackets is never consumed
// here.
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

// The message names the bare word, for example "expected FROM, found 'x'".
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

// One trailing semicolon is allowed and no more: in "a;;" the second ';' is not End, so it fails.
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

// The count rises once for each nested grammar rule that holds a guard and falls when the guard is
// destroyed; the 201st level fails at the current token.
Parser::DepthGuard::DepthGuard(Parser& parser) : m_parser(parser)
{
    if (++m_parser.m_depth > MaxDepth)
        m_parser.fail(m_parser.peek(), "the statement nests too deeply");
}

// Each static entry point parses one text with a fresh parser, so no cursor or depth carries over
// between calls.
std::unique_ptr<SelectStatement> Parser::parseSelect(std::string_view source)
{
    return Parser(source).parseSelectStatement();
}

ExprPtr Parser::parseExpression(std::string_view source)
{
    return Parser(source).parseWholeExpression();
}

std::unique_ptr<Statement> Parser::parseStatement(std::string_view source)
{
    return Parser(source).parseWholeStatement();
}

// Parsing stops where the grammar ends; anything left over apart from one semicolon makes
// expectEnd throw.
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

std::unique_ptr<Statement> Parser::parseWholeStatement()
{
    auto result = statement();
    expectEnd();
    return result;
}

} // namespace dorvak::sql
