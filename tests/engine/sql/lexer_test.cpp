// lexer_test.cpp: tokens of the statement language, and errors that say where.

#include "engine/sql/lexer.h"

#include "engine/sql/sql_error.h"

#include <gtest/gtest.h>

namespace dorvak::sql {
namespace {

// Tokens written compactly: a kind letter and the text, "I:SELECT S:abc O:=".
std::string render(std::string_view source)
{
    std::string out;
    for (const Token& token : Lexer::tokenize(source)) {
        // The End token stops the walk before its letter is written, so it never shows in the
        // rendering.
        if (token.kind == TokenKind::End)
            break;
        // Letters is indexed by the TokenKind value, so its order must follow the enum. The cases
        // show S, Q and B for the three string delimiters, L for logicals, 0 for .NULL., D and T
        // for date and datetime, P for parameters and O for operators.
        static constexpr const char* Letters[] = {"E", "I", "N", "S", "Q", "B", "L", "0", "D", "T", "P", "O"};
        if (!out.empty())
            out += ' ';
        out += Letters[static_cast<int>(token.kind)];
        out += ':';
        out += token.text;
    }
    return out;
}

TEST(Lexer, tokensOfTheDialect)
{
    struct Case {
        const char* what;
        const char* source;
        const char* tokens;
    };
    // Dot operators lose their dots. .NULL. is its own kind while bare NULL stays a name, and both
    // {} and {//} give an empty date. Logical letters are normalized, so .Y. and .n. read as T and
    // F.
    const Case cases[] = {
        {"keywords and names in any case", "Select name FROM t0", "I:Select I:name I:FROM I:t0"},
        {"qualified names", "t0.name", "I:t0 O:. I:name"},
        {"three string delimiters", R"('a b' "c:\data\x.dbf" [USE "x"])", R"(S:a b Q:c:\data\x.dbf B:USE "x")"},
        {"a doubled single quote", "'it''s'", "S:it's"},
        {"quotes of the other kinds inside", R"('say "hi"' "it's")", R"(S:say "hi" Q:it's)"},
        {"numbers", "12 1.5 .5 1e3 2.5E-2 7.", "N:12 N:1.5 N:.5 N:1e3 N:2.5E-2 N:7."},
        {"logical and null literals", ".T. .f. .Y. .n. .NULL. NULL", "L:T L:F L:T L:F 0:NULL I:NULL"},
        {"dot operators", "a .AND. .NOT.DELETED() .or. b",
         "I:a O:AND O:NOT I:DELETED O:( O:) O:OR I:b"},
        {"date and datetime literals", "{^2024-03-05} {^2024-03-05 14:07:09} {^2024/3/5 2:07 PM} {} {//}",
         "D:2024-03-05 T:2024-03-05 14:07:09 T:2024-03-05 14:07:00 D: D:"},
        {"parameters", R"(:name :"a -> b")", "P:name P:a -> b"},
        {"operators", "a==b<>c!=d<=e>=f**2#g$h", "I:a O:== I:b O:<> I:c O:!= I:d O:<= I:e O:>= I:f O:** N:2 O:# I:g O:$ I:h"},
        {"comments", "SELECT -- the rest\n1 /* a\nblock */ + 2", "I:SELECT N:1 O:+ N:2"},
        {"names beyond ASCII", "имя", "I:имя"},
        {"a script joined by CHR(13)", "EXECSCRIPT([USE \"x\"] + CHR(13) + [ZAP])",
         "I:EXECSCRIPT O:( B:USE \"x\" O:+ I:CHR O:( N:13 O:) O:+ B:ZAP O:)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(render(c.source), c.tokens) << c.what;
}

TEST(Lexer, tokensKnowWhereTheyStand)
{
    // The ä in "näme" takes two bytes. Offsets count bytes from 0: "SELECT\n" is 7 bytes, "  "
    // brings it to 9, "näme" to 14, "," and a blank to 16, so 'x' starts at byte 16 with length 3,
    // quotes included. Columns count characters from 1, so the comma stands at column 7, not 8.
    const std::vector<Token> tokens = Lexer::tokenize("SELECT\n  näme, 'x'");
    ASSERT_EQ(tokens.size(), 5u);
    EXPECT_EQ(tokens[1].line, 2);
    EXPECT_EQ(tokens[1].column, 3);
    EXPECT_EQ(tokens[2].column, 7) << "columns count characters, not bytes";
    EXPECT_EQ(tokens[3].offset, 16u);
    EXPECT_EQ(tokens[3].length, 3u);
    // is() matches a keyword in any case, but it only matches name tokens.
    EXPECT_TRUE(tokens[0].is("select"));
    EXPECT_FALSE(tokens[3].is("x")) << "a string is no keyword";
}

TEST(Lexer, errorsSayWhereAndWhat)
{
    struct Case {
        const char* source;
        const char* message;
    };
    const Case cases[] = {
        {"SELECT 'abc", "line 1, column 8: the string has no closing '"},
        {"a\n  [name", "line 2, column 3: the text in brackets has no closing ]"},
        {"/* never closed", "line 1, column 1: the comment started here has no closing */"},
        {"x = {^2024-13-01}", "line 1, column 5: the date literal names no date"},
        {"x = {2024-01-01}", "line 1, column 5: a date literal is written {^yyyy-mm-dd}"},
        {"SELECT @x", "line 1, column 8: unexpected character '@'"},
        {"1.5abc", "line 1, column 1: a number runs into a name: '1.5a'"},
        {"WHERE a = :", "line 1, column 11: a parameter is written :name or :\"name\""},
    };
    // Every source must throw SqlError, and a return without one counts as a failure. The message
    // must match in full, line and column included; for example, an unclosed string points at its
    // opening quote, column 8.
    for (const Case& c : cases) {
        try {
            Lexer::tokenize(c.source);
            ADD_FAILURE() << "no error for " << c.source;
        } catch (const SqlError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
} // namespace dorvak::sql
