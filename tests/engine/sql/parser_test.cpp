// parser_test.cpp: statements as the program's commands build them, parsed into
// trees (shown in their one-line text form), and syntax errors with their place.

#include "engine/sql/parser.h"

#include "engine/sql/sql_error.h"

#include <gtest/gtest.h>

namespace dorvak::sql {
namespace {

// Trees print in prefix form. The cases fix the precedence: OR below AND below NOT, then
// comparisons, then + and -, then * / %. ^ and ** are the same right-associative power, so 2 ^ 3
// ** 2 groups as 2 ^ (3 ^ 2). # and != print as <>, while == stays distinct from =.
TEST(Parser, expressionsBindAsTheDialectSays)
{
    struct Case {
        const char* source;
        const char* tree;
    };
    const Case cases[] = {
        {"a = 1 OR b = 2 AND NOT c", "(OR (= a 1) (AND (= b 2) (NOT c)))"},
        {"a .AND. .NOT.DELETED() .OR. !b", "(OR (AND a (NOT DELETED())) (NOT b))"},
        {"1 + 2 * 3 - 4 / 2 % 3", "(- (+ 1 (* 2 3)) (% (/ 4 2) 3))"},
        {"2 ^ 3 ** 2", "(^ 2 (^ 3 2))"},
        {"-x + +1", "(+ (- x) (+ 1))"},
        {"a # b AND c != d AND e == f", "(AND (AND (<> a b) (<> c d)) (== e f))"},
        {"'abc' $ name", "($ 'abc' name)"},
        {"x BETWEEN 1 AND 5 AND y NOT IN (1, 2) AND z IS NOT NULL AND n NOT LIKE 'a%' AND m IS NULL",
         "(AND (AND (AND (AND (BETWEEN x 1 5) (NOT IN y 1 2)) (IS NOT NULL z)) (NOT LIKE n 'a%')) (IS NULL m))"},
        {"LIKE(UPPER('*mit*'), UPPER(ALLTRIM(name))) AND RECNO()>=5",
         "(AND LIKE(UPPER('*mit*'), UPPER(ALLTRIM(name))) (>= RECNO() 5))"},
        {"CNT(DISTINCT(name))", "CNT(DISTINCT name)"},
        {"COUNT(*)", "COUNT(*)"},
        {"t0.name = :\"a -> b\" AND d < {^2024-03-05} AND t > {^2024-03-05 14:07:09}",
         "(AND (AND (= t0.name :a -> b) (< d {^2024-03-05})) (> t {^2024-03-05 14:07:09}))"},
        {"IIF(x = .T., .NULL., [text])", "IIF((= x .T.), .NULL., 'text')"},
        {"CAST(qty AS N(10, 2)) + CAST(x AS I)", "(+ (CAST qty N(10,2)) (CAST x I))"},
        {"id IN (SELECT id FROM other) AND EXISTS (SELECT 1 FROM t2)",
         "(AND (IN id (SELECT id FROM other)) (EXISTS (SELECT 1 FROM t2)))"},
    };
    // parseExpression returns the root of the tree, and toText renders it in the one-line form the
    // cases compare.
    for (const Case& c : cases)
        EXPECT_EQ(toText(*Parser::parseExpression(c.source)), c.tree) << c.source;
}

// The text form is canonical. INTO moves after ORDER BY and keywords are uppercased. String
// arguments print single-quoted, while quoted FROM and INTO paths keep their double quotes.
// Chained joins nest leftmost first, with a comma join becoming a CROSS JOIN around the earlier
// ones, and NOFILTER does not appear in the text.
TEST(Parser, selectStatementsOfTheProgramsCommands)
{
    struct Case {
        const char* what;
        const char* source;
        const char* tree;
    };
    // RECNO()=-1 prints as (- 1), so a negative literal is a unary minus applied to 1. A bare path
    // whose folder starts with digits, like 3e9l, stays one path rather than lexing as a number.
    const Case cases[] = {
        {"deleted records extracted", R"(SELECT * FROM "/data/orders.dbf" WHERE DELETED() INTO TABLE "/app/QueryDeleted.dbf")",
         R"(SELECT * FROM "/data/orders.dbf" WHERE DELETED() INTO TABLE "/app/QueryDeleted.dbf")"},
        {"sorted copy, INTO before ORDER BY", R"(SELECT * FROM "/a/t.dbf" INTO TABLE "/a/t~.dbf" ORDER BY name DESC, 2)",
         R"(SELECT * FROM "/a/t.dbf" ORDER BY name DESC, 2 INTO TABLE "/a/t~.dbf")"},
        {"duplicates", R"(SELECT MAX(rn) FROM (select recno() as rn, name from "/a/t.dbf") as t0 GROUP BY name HAVING COUNT(*) > 1)",
         R"(SELECT MAX(rn) FROM (SELECT RECNO() AS rn, name FROM "/a/t.dbf") AS t0 GROUP BY name HAVING (> COUNT(*) 1))"},
        {"structure copy", R"(SELECT t0.name,t0.type,t0.width FROM "/w/Struct_1.dbf" AS t0 INTO TABLE "/x/new.dbf")",
         R"(SELECT t0.name, t0.type, t0.width FROM "/w/Struct_1.dbf" AS t0 INTO TABLE "/x/new.dbf")"},
        {"empty copy of a structure", R"(SELECT * FROM "/d/t.dbf" WHERE RECNO()=-1 INTO TABLE "/app/preview.dbf")",
         R"(SELECT * FROM "/d/t.dbf" WHERE (= RECNO() (- 1)) INTO TABLE "/app/preview.dbf")"},
        {"bare paths in FROM and INTO TABLE", "SELECT * FROM /data/t.dbf INTO TABLE /data/out.dbf",
         "SELECT * FROM /data/t.dbf INTO TABLE /data/out.dbf"},
        {"bare paths whose folders begin with digits", "SELECT * FROM /tmp/3e9l/t.dbf INTO TABLE /data/2024q1/out.dbf",
         "SELECT * FROM /tmp/3e9l/t.dbf INTO TABLE /data/2024q1/out.dbf"},
        {"bare relative path in INTO TABLE", "SELECT * FROM t INTO TABLE out/t2.dbf WHERE a = 1",
         "SELECT * FROM t WHERE (= a 1) INTO TABLE out/t2.dbf"},
        {"tags of an index", R"(SELECT DISTINCT TAG("/d/t.cdx", 1) FROM "/d/t.dbf" UNION SELECT DISTINCT TAG("/d/t.cdx", 2) FROM "/d/t.dbf")",
         R"(SELECT DISTINCT TAG('/d/t.cdx', 1) FROM "/d/t.dbf" UNION SELECT DISTINCT TAG('/d/t.cdx', 2) FROM "/d/t.dbf")"},
        {"relations of a database, unquoted path",
         "select t0.*, t1.objectname as c from ( \r  select t1.objectname as p, t0.* from ( \r    select t0.*, parentid as child "
         "from ( \r      select parentid as parent, objectname from /srv/db/FOXPRO-DB-TEST.DBC where objecttype='Relation' \r"
         "    ) as t0 left join /srv/db/FOXPRO-DB-TEST.DBC as t1 on t0.objectname=t1.objectname and t0.parent<>t1.parentid "
         "and t1.objecttype='Index' \r  ) as t0 left join /srv/db/FOXPRO-DB-TEST.DBC as t1 on t0.parent=t1.objectid \r) as t0 "
         "left join /srv/db/FOXPRO-DB-TEST.DBC as t1 on t0.child=t1.objectid \rwhere t1.objectname is not null",
         "SELECT t0.*, t1.objectname AS c FROM (LEFT JOIN (SELECT t1.objectname AS p, t0.* FROM (LEFT JOIN (SELECT t0.*, "
         "parentid AS child FROM (LEFT JOIN (SELECT parentid AS parent, objectname FROM /srv/db/FOXPRO-DB-TEST.DBC WHERE "
         "(= objecttype 'Relation')) AS t0 /srv/db/FOXPRO-DB-TEST.DBC AS t1 ON (AND (AND (= t0.objectname t1.objectname) "
         "(<> t0.parent t1.parentid)) (= t1.objecttype 'Index')))) AS t0 /srv/db/FOXPRO-DB-TEST.DBC AS t1 ON "
         "(= t0.parent t1.objectid))) AS t0 /srv/db/FOXPRO-DB-TEST.DBC AS t1 ON (= t0.child t1.objectid)) WHERE "
         "(IS NOT NULL t1.objectname)"},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE tags every failure in this iteration with the case's description.
        SCOPED_TRACE(c.what);
        // Joins, aliases with and without AS, a relative path, a comma join.
    EXPECT_EQ(toText(*Parser::parseSelect(c.source)), c.tree);
    }
    // Joins, aliases with and without AS, a relative path, a comma join.
    EXPECT_EQ(toText(*Parser::parseSelect(
                  R"(SELECT TOP 10 PERCENT t0.name n, t1.qty AS q FROM data\orders.dbf t0 INNER JOIN "/x/b.dbf" AS t1 ON t0.id = t1.id LEFT JOIN c ON c.k = t0.k, d INTO CURSOR res NOFILTER)")),
              R"(SELECT TOP 10 PERCENT t0.name AS n, t1.qty AS q FROM (CROSS JOIN (LEFT JOIN (JOIN data\orders.dbf AS t0 "/x/b.dbf" AS t1 ON (= t0.id t1.id)) c ON (= c.k t0.k)) d) INTO CURSOR res)");
}

TEST(Parser, syntaxErrorsSayWhereAndWhat)
{
    struct Case {
        const char* source;
        const char* message;
    };
    // Positions point at the offending token, or one past the text at the end. "SELECT a FROM t
    // WHERE" has 21 characters, so the error is at column 22. A second INTO is reported at its own
    // column, 30.
    const Case cases[] = {
        {"SELECT FROM t", "line 1, column 8: expected an expression, found 'FROM'"},
        {"SELECT a FROM t WHERE", "line 1, column 22: expected an expression, found the end of the statement"},
        {"SELECT a FROM t INTO TABLE x INTO TABLE y", "line 1, column 30: a statement has one INTO clause"},
        {"SELECT a FROM t t0 JOIN u", "line 1, column 26: expected ON, found the end of the statement"},
        {"SELECT a FROM t FULL OUTER JOIN c, d", "line 1, column 34: expected ON, found ','"},
        {"SELECT a\nFROM t\nWHERE b = (1", "line 3, column 13: expected ')', found the end of the statement"},
        {"SELECT a, FROM t", "line 1, column 11: expected an expression, found 'FROM'"},
        {"SELECT a FROM t ORDER name", "line 1, column 23: expected BY, found 'name'"},
        {"SELECT a FROM t WHERE b NOT 1", "line 1, column 25: expected the end of the statement, found 'NOT'"},
        {"UPDATE t SET a = 1", "line 1, column 1: expected SELECT, found 'UPDATE'"},
    };
    // Nesting is bounded, so no statement can exhaust the stack.
    std::string minuses;
    // There are 300 unary minuses here, and below, 300 nested parentheses. Both go beyond the
    // nesting bound, and each must be refused with an error rather than parsed.
    for (int idx = 0; idx < 300; ++idx)
        minuses += "- ";
    for (const std::string& deep : {"SELECT " + std::string(300, '(') + "1" + std::string(300, ')'),
                                    "SELECT " + minuses + "1"}) {
        try {
            Parser::parseSelect(deep);
            // substr(0, 20) keeps the failure message short instead of printing hundreds of
            // characters.
            ADD_FAILURE() << "parsed " << deep.substr(0, 20);
        } catch (const SqlError& error) {
            // Only the phrase is searched for, since the line and column where the bound is hit
            // are not fixed by this test.
            EXPECT_NE(std::string(error.what()).find("the statement nests too deeply"), std::string::npos);
        }
    }
    // Each ordinary case must throw, and its message must match exactly, so a change to any
    // wording or position breaks it.
    for (const Case& c : cases) {
        try {
            Parser::parseSelect(c.source);
            ADD_FAILURE() << "no error for " << c.source;
        } catch (const SqlError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.source;
        }
    }
}

} // namespace
} // namespace dorvak::sql
