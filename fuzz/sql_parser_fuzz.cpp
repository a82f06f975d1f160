// sql_parser_fuzz.cpp: libFuzzer target for the statement lexer and parser: any
// text gives a tree or an SqlError, never a crash or a runaway recursion.

#include "engine/sql/parser.h"
#include "engine/sql/sql_error.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        dorvak::sql::Parser::parseStatement(text);
    } catch (const dorvak::sql::SqlError&) {
    }
    try {
        auto expr = dorvak::sql::Parser::parseExpression(text);
        (void)dorvak::sql::toText(*expr);
    } catch (const dorvak::sql::SqlError&) {
    }
    return 0;
}
