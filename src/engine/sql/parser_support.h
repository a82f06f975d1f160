#pragma once
// parser_support.h: small pieces the parser's files share: the words that end an
// expression, token descriptions for messages, and a new tree node.

#include "engine/sql/ast.h"
#include "engine/sql/lexer.h"

#include <string>

namespace dorvak::sql::parsing {

/// True for an identifier that ends an expression or a name (FROM, WHERE, AS, AND
/// ...): such a word cannot be an alias without AS, nor a column.
bool isClauseWord(const Token& token);

/// The text with its ASCII letters in upper case.
std::string upper(std::string text);

/// A token as an error message shows it: "'abc'", "[abc]", "the end of the statement".
std::string describe(const Token& token);

ExprPtr makeExpr(ExprKind kind, SourcePlace place, std::string text = {});

} // namespace dorvak::sql::parsing
