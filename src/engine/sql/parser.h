#pragma once
// parser.h: a recursive-descent parser from tokens to the syntax tree.
//
// Precedence, loosest first: OR; AND; NOT; comparisons (= == <> != # < <= > >=,
// LIKE, BETWEEN, IN, IS NULL, $); + -; * / %; ^ **; unary - +. A bracketed text
// and a double-quoted text are strings in expressions; after FROM a double-quoted
// text is a table path. INTO may stand after the select list or at any clause
// boundary, as the dialect allows.

#include "engine/sql/ast.h"
#include "engine/sql/lexer.h"
#include "engine/sql/statement.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dorvak::sql {

class Parser {
public:
    explicit Parser(std::string_view source);

    /// The whole text as one SELECT statement; throws SqlError with the place.
    std::unique_ptr<SelectStatement> parseSelectStatement();
    /// The whole text as one expression (a WHERE condition, a filter).
    ExprPtr parseWholeExpression();

    /// The whole text as one statement of any kind; throws SqlError with the place.
    std::unique_ptr<Statement> parseWholeStatement();

    static std::unique_ptr<SelectStatement> parseSelect(std::string_view source);
    static std::unique_ptr<Statement> parseStatement(std::string_view source);
    static ExprPtr parseExpression(std::string_view source);

private:
    const Token& peek(size_t ahead = 0) const;
    Token take();
    bool accept(std::string_view word);
    bool acceptOperator(std::string_view op);
    void expect(std::string_view word);
    void expectOperator(std::string_view op);
    void expectEnd();
    [[noreturn]] void fail(const Token& at, const std::string& message) const;
    [[noreturn]] void unexpected(const std::string& expected) const;
    static SourcePlace placeOf(const Token& token);

    std::unique_ptr<SelectStatement> select();
    void selectInto(SelectStatement& statement);
    std::unique_ptr<TableRef> tableSource();
    std::unique_ptr<TableRef> fromClause();
    std::string optionalAlias();
    TableName tableName();

    // Statements other than SELECT.
    std::unique_ptr<Statement> statement();
    void insertStatement(Statement& statement);
    void updateStatement(Statement& statement);
    void deleteStatement(Statement& statement);
    void createStatement(Statement& statement);
    void alterStatement(Statement& statement);
    void copyStatement(Statement& statement);
    void setStatement(Statement& statement);
    void indexStatement(Statement& statement);
    void deleteTagStatement(Statement& statement);
    void optionalInTable(Statement& statement);
    /// The source text of the tokens up to (not including) an identifier of
    /// `stops` outside brackets, or the end; fails when there is none.
    std::string rawTextUntil(std::initializer_list<std::string_view> stops, const std::string& what);
    ColumnDefinition columnDefinition();
    std::string fieldName();
    int32_t integer();

    ExprPtr expression();
    ExprPtr orExpr();
    ExprPtr andExpr();
    ExprPtr notExpr();
    ExprPtr comparison();
    ExprPtr additive();
    ExprPtr multiplicative();
    ExprPtr power();
    ExprPtr unary();
    ExprPtr primary();
    ExprPtr functionCall(const Token& name);

    static constexpr int MaxDepth = 200;
    struct DepthGuard {
        explicit DepthGuard(Parser& parser);
        ~DepthGuard() { --m_parser.m_depth; }
        Parser& m_parser;
    };

    std::string m_source;
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    int m_depth = 0;
};

} // namespace dorvak::sql
