// parse_index.cpp: the index commands of the dialect:
//
//   INDEX ON expr TAG name [FOR cond] [ASCENDING | DESCENDING] [UNIQUE | CANDIDATE] [IN t]
//   REINDEX [t]
//   DELETE TAG name [, name ...] | ALL [IN t]
//
// Without IN (or a table after REINDEX) they act on the table in use, inside
// EXECSCRIPT. Key and FOR expressions are kept as written: the index stores them
// as text and evaluates them itself.

#include "engine/sql/parser.h"
#include "engine/sql/parser_support.h"

namespace dorvak::sql {

std::string Parser::rawTextUntil(std::initializer_list<std::string_view> stops, const std::string& what)
{
    const Token first = peek();
    int depth = 0;
    uint32_t end = first.offset;
    for (;;) {
        const Token& token = peek();
        if (token.kind == TokenKind::End || (depth == 0 && token.isOperator(";")))
            break;
        if (depth == 0 && token.kind == TokenKind::Identifier) {
            bool stop = false;
            for (std::string_view word : stops)
                stop = stop || token.is(word);
            if (stop)
                break;
        }
        if (token.isOperator("("))
            ++depth;
        else if (token.isOperator(")") && depth > 0)
            --depth;
        end = token.offset + token.length;
        take();
    }
    if (end == first.offset)
        fail(first, "expected " + what + ", found " + parsing::describe(first));
    return m_source.substr(first.offset, end - first.offset);
}

void Parser::optionalInTable(Statement& statement)
{
    if (accept("IN"))
        statement.table = tableName();
}

void Parser::indexStatement(Statement& statement)
{
    expect("ON");
    statement.keyExpression = rawTextUntil({"TAG"}, "a key expression");
    expect("TAG");
    statement.tagName = fieldName();
    for (;;) {
        if (accept("FOR")) {
            statement.forExpression =
                rawTextUntil({"ASCENDING", "DESCENDING", "UNIQUE", "CANDIDATE", "IN"}, "a FOR condition");
        } else if (accept("ASCENDING")) {
            statement.descending = false;
        } else if (accept("DESCENDING")) {
            statement.descending = true;
        } else if (accept("UNIQUE")) {
            statement.unique = true;
        } else if (accept("CANDIDATE")) {
            statement.candidate = true;
        } else {
            break;
        }
    }
    optionalInTable(statement);
}

void Parser::deleteTagStatement(Statement& statement)
{
    if (!accept("ALL")) {
        do
            statement.tagNames.push_back(fieldName());
        while (acceptOperator(","));
    }
    optionalInTable(statement);
}

} // namespace dorvak::sql
