// index_expression_test.cpp: keys and FOR conditions of index expressions over a
// two-record table with a field of every indexable type, and the expressions we
// refuse because we cannot evaluate them as the index's owner does.

#include "engine/dbf/index_expression.h"

#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace dorvak::dbf {
namespace {

// Turns each byte into two lowercase hex digits, high half first, so "\xC9" gives "c9". Keys are
// compared as hex so that a failure prints readable text and binary keys can be written as
// literals.
std::string hex(std::string_view bytes)
{
    static const char Digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        // The cast to uint8_t comes before the shift so that a high byte such as 0xC9, held in a
        // signed char, cannot sign-extend into a negative index into Digits.
        out += Digits[static_cast<uint8_t>(c) >> 4];
        out += Digits[static_cast<uint8_t>(c) & 15];
    }
    return out;
}

// Record 1: every field set, NULLC NULL. Record 2 (deleted): blanks and empties.
// Texts are code page 1252 bytes, as the index stores them and as expressions read from it hold them.
class IndexExpressionTest : public ::testing::Test {
protected:
    // Builds the table once for every test in the suite. Record 2 being deleted is what the
    // DELETED() key and condition cases on record 2 depend on.
    static void SetUpTestSuite()
    {
        s_dir = new test::TempDir;
        using test::field;
        // The trailing true on NULLC is what lets record 1 hold NULL there; UPPER(NULLC) is
        // refused below because the field accepts NULL.
        const std::vector<FieldSpec> fields = {
            field("NAME", 'C', 10), field("VNAME", 'V', 8), field("NUM", 'N', 8, 2), field("INTF", 'I'),
            field("DBL", 'B', 8, 2), field("CUR", 'Y'),     field("DAY", 'D'),       field("STAMP", 'T'),
            field("FLAG", 'L'),      field("NULLC", 'C', 4, 0, true)};
        test::makeTable(*s_dir / "t.dbf", fields,
                        {{test::text("Émile ab"), test::text("xy"), test::number(-1.5), test::integer(1),
                          test::number(2.0), Value::fromCurrency(12345), test::date(2024, 3, 5),
                          Value::fromDateTime({1994, 11, 21}, 13, 35, 38, 999), test::logical(true), Value::null()},
                         {test::text(""), test::text(""), Value::blankOf(Value::Kind::Double), test::integer(-2),
                          test::number(0.0), Value::fromCurrency(0), Value::blankOf(Value::Kind::Date),
                          Value::blankOf(Value::Kind::DateTime), test::logical(false), test::text("ab")}},
                        {2});
        // The table is released into a raw static pointer, so TearDownTestSuite owns it and must
        // delete it.
        s_table = Table::open(*s_dir / "t.dbf").release();
    }
    static void TearDownTestSuite()
    {
        // The table is deleted before the temporary directory, so its file is closed before the
        // directory holding it goes away.
        delete s_table;
        delete s_dir;
    }
    static test::TempDir* s_dir;
    static Table* s_table;
};
test::TempDir* IndexExpressionTest::s_dir = nullptr;
Table* IndexExpressionTest::s_table = nullptr;

// One key check: the expression, the 1-based record it is evaluated on, the key type it must
// compile to, and the expected key bytes as lowercase hex.
struct KeyCase {
    const char* expression;
    uint32_t recNo;
    KeyType type;
    std::string key; // hex
};

TEST_F(IndexExpressionTest, keysHaveTheBytesTheIndexStores)
{
    // Integer keys are the value's big-endian bytes with the sign bit inverted, as dBase7Long
    // writes them. So 1 (00000001) gives 80000001, and -2 (fffffffe) gives 7ffffffe, which keeps
    // negative keys sorting below positive ones. Numeric keys use the same idea on doubles: -1.5
    // is bff8000000000000, and every bit inverted gives 4007ffffffffffff.
    const std::vector<KeyCase> cases = {
        {"NAME", 1, KeyType::Character, hex("\xC9mile ab  ")},
        {"upper(name)", 1, KeyType::Character, hex("\xC9MILE AB  ")},
        {"LOWER(NAME)", 1, KeyType::Character, hex("\xE9mile ab  ")},
        {"VNAME", 1, KeyType::Character, hex("xy      ")},
        {"INTF", 1, KeyType::Integer, "80000001"},
        {"INTF", 2, KeyType::Integer, "7ffffffe"},
        {"NUM", 1, KeyType::Numeric, "4007ffffffffffff"},
        {"NUM", 2, KeyType::Numeric, "8000000000000000"}, // blank is 0
        {"DBL", 1, KeyType::Numeric, "c000000000000000"},
        {"CUR", 1, KeyType::Numeric, "bff3c083126e978d"},
        {"INTF + 0", 1, KeyType::Numeric, "bff0000000000000"}, // an I field in an expression is a number
        {"-INTF", 1, KeyType::Numeric, "400fffffffffffff"},
        {"DAY", 1, KeyType::Date, "c142c56b80000000"},
        {"DAY", 2, KeyType::Date, "8000000000000000"},
        {"STAMP", 1, KeyType::DateTime, "c142b0874880918a"},
        {"FLAG", 1, KeyType::Logical, hex("T")},
        {"FLAG", 2, KeyType::Logical, hex("F")},
        {"NULLC", 1, KeyType::Character, "0000000000"}, // NULL: marker 0x00, zeros
        {"NULLC", 2, KeyType::Character, "80" + hex("ab  ")},
        {"DTOS(DAY)", 1, KeyType::Character, hex("20240305")},
        {"DTOS(DAY)", 2, KeyType::Character, hex("        ")},
        {"DTOC(DAY,1)+DTOS(STAMP)", 1, KeyType::Character, hex("2024030519941121")},
        {"TTOC(STAMP,1)", 1, KeyType::Character, hex("19941121133539")}, // .999 s is the next second
        {"STR(NUM,8,2)+STR(INTF)", 1, KeyType::Character, hex("   -1.50         1")},
        {"STR(NUM)+STR(2.5,2)+STR(12345,4)+STR(1234.5678,6,2)", 1, KeyType::Character,
         hex("        -2 3****1234.6")},
        {"ALLTRIM(NAME)+'|'", 1, KeyType::Character, hex("\xC9mile ab|  ")},
        {"ALLT(NAME)+LTRIM(' a')+RTRIM(VNAME)", 1, KeyType::Character, hex("\xC9mile abaxy" + std::string(9, ' '))},
        {"LEFT(NAME,3)+RIGHT(NAME,3)+SUBSTR(NAME,2,3)+SUBSTR(NAME,9)", 1, KeyType::Character,
         hex("\xC9mib  mil  ")},
        {"PADL(RTRIM(VNAME),4,'*')+PADC('ab',6,'.')+PADR(NAME,3)", 1, KeyType::Character, hex("**xy..ab..\xC9mi")},
        {"NAME-VNAME", 1, KeyType::Character, hex("\xC9mile abxy" + std::string(8, ' '))},
        {"BINTOC(INTF)+BINTOC(INTF,1)+BINTOC(-2,2)", 1, KeyType::Character, "80000001817ffe"},
        {"IIF(DELETED(),'D','L')", 1, KeyType::Character, hex("L")},
        {"IIF(DELETED(),'D','L')", 2, KeyType::Character, hex("D")},
    };
    // One buffer is reused for all cases, so key() must replace its contents rather than append.
    // Otherwise every case after the first would fail.
    std::string key;
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.expression);
        const IndexExpression expression = IndexExpression::compile(c.expression, *s_table);
        EXPECT_EQ(expression.keyType(), c.type);
        expression.key(*s_table, c.recNo, key);
        // keyLength() must match the bytes key() produced: half the hex digits, so "80000001"
        // means 4.
        EXPECT_EQ(hex(key), c.key);
        EXPECT_EQ(expression.keyLength(), c.key.size() / 2);
    }
}

// One FOR condition with the result it must give on record 1 (all fields set, NULLC NULL) and on
// record 2 (deleted, blanks).
struct ConditionCase {
    const char* condition;
    bool onRecord1;
    bool onRecord2;
};

TEST_F(IndexExpressionTest, conditionsFollowTheDefaultComparisonRules)
{
    // A NULL result counts as false in a FOR. That is why both NULLC = 'x' and .NOT. (NULLC = 'x')
    // are false on record 1, while .OR. FLAG still makes the whole condition true there.
    const std::vector<ConditionCase> cases = {
        {"!DELETED()", true, false},
        {".NOT.DELETED()", true, false},
        // = compares as far as the right side goes; == compares exactly.
        {"NAME = '\xC9mi'", true, false},
        {"NAME = ''", true, true},
        {"'\xC9mi' = NAME", false, false},
        {"NAME == '\xC9mile ab  '", true, false},
        {"NAME == '\xC9mile ab'", false, false},
        {"NAME != '\xC9mi' AND NAME <> 'x' AND NAME # 'y'", false, true},
        {"NAME < 'F' .AND. NAME > ''", false, false},
        {"NAME >= '\xC9mile ab' .AND. NAME <= '\xC9mile ab'", true, false},
        {"'mi' $ NAME", true, false},
        {"EMPTY(NAME) .AND. EMPTY(NUM) .AND. EMPTY(DAY) .AND. EMPTY(STAMP) .AND. EMPTY(FLAG)", false, true},
        {"NUM < 0 .AND. FLAG .AND. INTF = 1", true, false},
        {"NOT FLAG OR INTF * 2 + 4 = 0", false, true},
        {"DAY > {^2024-01-01} .AND. DAY < {^2024/12/31}", true, false},
        {"STAMP > STAMP .OR. DAY = {}", false, true},
        // NULL: comparisons are NULL, which a FOR reads as false; .T. .OR. NULL is .T.
        {"NULLC = 'ab'", false, true},
        {".NOT. (NULLC = 'x')", false, true},
        {"NULLC = 'x' .OR. FLAG", true, false},
        {"ISNULL(NULLC) .AND. .NOT. EMPTY(NULLC)", true, false},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.condition);
        const IndexExpression condition = IndexExpression::compileCondition(c.condition, *s_table);
        // holds() takes the same 1-based record numbers as key().
        EXPECT_EQ(condition.holds(*s_table, 1), c.onRecord1);
        EXPECT_EQ(condition.holds(*s_table, 2), c.onRecord2);
    }
}

struct RefusedCase {
    const char* expression;
    ErrorKind kind;
    std::string message;
};

TEST_F(IndexExpressionTest, whatWeCannotEvaluateIsRefusedWithTheExpression)
{
    // Each message is matched as a substring of what(), so a case can give the whole text
    // including the quoted expression and column, or only its distinctive part. The kind separates
    // expressions we cannot evaluate as the index's owner would (Unsupported) from malformed or
    // ill-typed ones (BadArgument).
    const std::vector<RefusedCase> cases = {
        {"MYUDF(NAME)", ErrorKind::Unsupported, "cannot evaluate 'MYUDF(NAME)': at column 1: unknown function 'MYUDF'"},
        {"m.limit", ErrorKind::Unsupported, "cannot evaluate 'm.limit': at column 1: the alias 'm'"},
        {"other->name", ErrorKind::Unsupported, "the alias 'other'"},
        {"NOSUCH", ErrorKind::Unsupported, "at column 1: 'NOSUCH' is not a field of 't.dbf'"},
        {"LEFT(NAME, INTF)", ErrorKind::Unsupported, "argument 2 of LEFT() must be a constant"},
        {"DTOC(DAY)", ErrorKind::Unsupported, "DTOC() without 1 as its second argument follows SET DATE"},
        {"UPPER(NULLC)", ErrorKind::Unsupported, "keys of expressions over fields that accept NULL"},
        {"DAY + 1", ErrorKind::Unsupported, "date arithmetic"},
        {"NAME + 1", ErrorKind::BadArgument, "'+' does not apply to Character and Numeric"},
        {"UPPER(NAME", ErrorKind::BadArgument, "expected ')', found 'end'"},
        {"STR(NAME)", ErrorKind::BadArgument, "argument 1 of STR() must be Numeric, not Character"},
        {"NAME .XOR. NAME", ErrorKind::BadArgument, "unknown operator '.XOR.'"},
        {"", ErrorKind::BadArgument, "the expression is empty"},
        {"PADR(NAME, 241)", ErrorKind::BadArgument, "its keys would be 241 bytes long; a tag holds at most 240"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.expression);
        try {
            IndexExpression::compile(c.expression, *s_table);
            // ADD_FAILURE records the failure and lets the loop go on to the remaining cases,
            // unlike FAIL, which would end the test.
            ADD_FAILURE() << "compiled";
        } catch (const DbfError& error) {
            EXPECT_EQ(error.kind(), c.kind);
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // compileCondition only accepts a Logical result, so a Character expression that compiles as a
    // key is refused here.
    EXPECT_THROW(IndexExpression::compileCondition("NAME", *s_table), DbfError) << "a FOR condition is logical";
}

// Only a key whose width depends on its data, such as ALLTRIM's, can be given another length; a
// field's fixed width cannot change.
TEST_F(IndexExpressionTest, onlyVariableWidthKeysTakeAnotherLength)
{
    IndexExpression trimmed = IndexExpression::compile("ALLTRIM(NAME)", *s_table);
    ASSERT_TRUE(trimmed.variableWidth());
    // With length 4, record 1's trimmed name is cut to its first 4 bytes, and record 2's empty
    // result is padded with blanks to "    ".
    trimmed.setKeyLength(4);
    std::string key;
    trimmed.key(*s_table, 1, key);
    EXPECT_EQ(key, "\xC9mil");
    trimmed.key(*s_table, 2, key);
    EXPECT_EQ(key, "    ");

    IndexExpression fixed = IndexExpression::compile("NAME", *s_table);
    EXPECT_FALSE(fixed.variableWidth());
    // NAME always yields 10 bytes, so asking for 4 throws instead of truncating.
    EXPECT_THROW(fixed.setKeyLength(4), DbfError) << "a C(10) field has 10-byte keys";
}

TEST(IndexExpression, caseMappingIsRefusedWhereTheCodePageRulesAreUnknown)
{
    test::TempDir dir;
    // Code page 932 is a table whose case rules are not known; {} marks no record deleted.
    test::makeTable(dir / "sjis.dbf", {test::field("NAME", 'C', 10)}, {{test::text("abc")}}, {}, 932);
    const auto table = Table::open(dir / "sjis.dbf");
    // A plain field key still compiles, because it needs no case mapping.
    EXPECT_NO_THROW(IndexExpression::compile("NAME", *table));
    try {
        IndexExpression::compile("UPPER(NAME)", *table);
        // FAIL ends the test here, since the catch block's checks only make sense after a throw.
        FAIL() << "compiled";
    } catch (const DbfError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Unsupported);
        EXPECT_NE(std::string(error.what()).find("UPPER() in code page 932"), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace dorvak::dbf
