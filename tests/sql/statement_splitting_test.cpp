// Splitting a script into statements: comments, quotes, blank lines.

#include "sql/statement_splitting.h"

#include <gtest/gtest.h>

namespace dorvak::sql {
namespace {

TEST(SplitStatements, CommentsQuotesAndBlankLines)
{
    struct Case {
        const char* what;
        const char* script;
        QStringList statements;
    };
    const Case cases[] = {
        {"blank lines separate", "select 1\r\n\r\nselect 2", {"select 1 ", "select 2 "}},
        {"lines of one statement join", "select *\r\nfrom t", {"select * from t "}},
        {"a comment line inside a statement", "select *\n-- the table\nfrom t", {"select * from t "}},
        {"a comment after text keeps its line break", "select 1 -- one\r\n\r\nselect 2",
         {"select 1 ", "select 2 "}},
        {"block comments", "select /* a\r\nb */ 1\r\n/* no end", {"select  1 "}},
        {"markers inside quotes are text", "update t set a = '--x', b = \"/*y*/\"",
         {"update t set a = '--x', b = \"/*y*/\" "}},
        {"only comments", "-- nothing\n/* at all */", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatementsOf(SplitStatements(QString::fromUtf8(c.script))), c.statements) << c.what;
    // The lines are trimmed and end with one empty line.
    EXPECT_EQ(SplitStatements("  a  \n b"), QStringList({"a", "b", "", ""}));
}

} // namespace
} // namespace dorvak::sql
