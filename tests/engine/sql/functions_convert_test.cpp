// functions_convert_test.cpp: what the .test files cannot reach: vfp_cast, which CAST becomes but which
// has no name in the dialect, and the stored bytes that CPCONVERT and STRCONV give, checked through the
// codecs under several working code pages.

#include "engine/sql/function_catalog.h"

#include "engine/codepage/codec.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <vector>

namespace dorvak::sql {
namespace {

// An in-memory database with the functions of the dialect and nothing else.
class FunctionDb {
public:
    // m_context is filled before registerFunctions receives its address, and because it is a
    // member it lives exactly as long as the connection in m_db.
    explicit FunctionDb(int workingCodePage = 0)
    {
        m_context.workingCodePage = workingCodePage;
        // ":memory:" gives each FunctionDb its own fresh, empty database, so no test case sees
        // state left by another.
        sqlite3_open(":memory:", &m_db);
        registerFunctions(m_db, &m_context);
    }
    // Closing the connection is enough here, because eval finalizes every statement it prepares
    // before returning.
    ~FunctionDb() { sqlite3_close(m_db); }

    /// The value of one expression: "T abc", "I 5", "R 1.5", "B 00ff", "NULL", or "error: <message>".
    std::string eval(const std::string& expression, const std::vector<std::string>& texts = {})
    {
        sqlite3_stmt* statement = nullptr;
        // Wrapping the expression in SELECT makes it a one-row, one-column query, so column 0 of
        // the first step is its value.
        const std::string sql = "SELECT " + expression;
        // Syntax errors and unknown functions fail at prepare, and runtime function errors fail at
        // step (below). Both come back in the same "error: <message>" form, so the expected
        // strings in the tables compare them alike.
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            return std::string("error: ") + sqlite3_errmsg(m_db);
        // SQLite numbers parameters from 1, hence idx + 1. Texts are bound by their byte size
        // rather than up to a terminator, and SQLITE_TRANSIENT makes SQLite take its own copy.
        for (size_t idx = 0; idx < texts.size(); ++idx)
            sqlite3_bind_text(statement, static_cast<int>(idx + 1), texts[idx].data(),
                              static_cast<int>(texts[idx].size()), SQLITE_TRANSIENT);
        std::string result;
        // A function that raises an error makes step return something other than SQLITE_ROW. The
        // connection's message then holds the text the CastCases expectations spell out, such as
        // "cannot convert 'maybe' to L".
        if (sqlite3_step(statement) != SQLITE_ROW) {
            result = std::string("error: ") + sqlite3_errmsg(m_db);
        } else {
            // For TEXT and BLOB values this is the value's length in bytes, so text with blanks,
            // non-ASCII characters or trailing spaces is copied whole.
            const int bytes = sqlite3_column_bytes(statement, 0);
            switch (sqlite3_column_type(statement, 0)) {
            case SQLITE_NULL: result = "NULL"; break;
            case SQLITE_INTEGER: result = "I " + std::to_string(sqlite3_column_int64(statement, 0)); break;
            case SQLITE_FLOAT: {
                char text[64];
                // %.15g drops trailing zeros and hides binary noise, so 3.14 prints as "R 3.14"
                // and 12.3 as "R 12.3". An integral double prints without a point, so 5.0 would
                // show as "R 5".
                std::snprintf(text, sizeof text, "R %.15g", sqlite3_column_double(statement, 0));
                result = text;
                break;
            }
            case SQLITE_TEXT:
                result = "T " + std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                            static_cast<size_t>(bytes));
                break;
            // Only BLOB is left at this point. It is written as two lowercase hex digits per byte,
            // so x'00ff' becomes "B 00ff"; hex[4] holds the two digits and the terminator.
            default: {
                result = "B ";
                const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(statement, 0));
                char hex[4];
                for (int idx = 0; idx < bytes; ++idx) {
                    std::snprintf(hex, sizeof hex, "%02x", data[idx]);
                    result += hex;
                }
            }
            }
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    // The context the registered functions are given; its workingCodePage is the page that casts
    // to W and the code-page functions encode and decode through.
    FunctionContext m_context;
    sqlite3* m_db = nullptr;
};

// One row of the cast table. name becomes the generated test name, call is the expression passed
// to eval, and expected is eval's rendering of the result.
struct CastCase {
    const char* name;
    const char* call;
    const char* expected;
};

class CastTest : public ::testing::TestWithParam<CastCase> {};

TEST_P(CastTest, converts)
{
    // Every cast case runs under working code page 1252, and the expected results of the
    // C-of-binary and W cases depend on that page.
    FunctionDb db(1252);
    EXPECT_EQ(db.eval(GetParam().call), GetParam().expected) << GetParam().call;
}

const CastCase CastCases[] = {
    {"C pads to its width", "vfp_cast('ab', 'C', 5, -1)", "T ab   "},
    {"C cuts by characters", "vfp_cast('жукжук', 'CHARACTER', 4, -1)", "T жукж"},
    {"C without a width keeps the text", "vfp_cast(12.5, 'CHAR', -1, -1)", "T 12.5"},
    {"C of binary data decodes it", "vfp_cast(x'e9', 'C', -1, -1)", "T é"},
    {"V cuts without padding", "vfp_cast('ab', 'VARCHAR', 5, -1) || vfp_cast('abcdef', 'V', 3, -1)", "T ababc"},
    {"M keeps trailing blanks", "vfp_cast('ab  ', 'M', -1, -1)", "T ab  "},
    {"N rounds to its places", "vfp_cast(3.14159, 'N', 10, 2)", "R 3.14"},
    {"N without places is whole, rounded half away from zero", "vfp_cast(-2.5, 'NUMERIC', 5, -1)", "I -3"},
    {"N reads a text", "vfp_cast(' 12.25 ', 'N', 6, 1)", "R 12.3"},
    {"N of a blank text is 0", "vfp_cast('   ', 'N', 5, -1)", "I 0"},
    {"N without width keeps the number", "vfp_cast(7, 'N', -1, -1)", "I 7"},
    {"F is N", "vfp_cast('1.005', 'FLOAT', 6, 2)", "R 1.01"},
    {"N counts the sign and point against the width", "vfp_cast(-12.5, 'N', 4, 1)", "error: -12.5 does not fit in N(4,1)"},
    {"N refuses a text that is no number", "vfp_cast('12abc', 'N', 5, -1)", "error: cannot convert '12abc' to N(5)"},
    {"I truncates toward zero", "vfp_cast(-3.9, 'I', -1, -1)", "I -3"},
    {"I reads a text", "vfp_cast('42', 'INTEGER', -1, -1)", "I 42"},
    {"I holds 32 bits", "vfp_cast(3000000000, 'INT', -1, -1)", "error: 3000000000 does not fit in INT"},
    {"B of an integer is a double", "vfp_cast(5, 'B', -1, -1) || ''", "T 5.0"},
    {"B(d) rounds to d places", "vfp_cast(1.23456, 'DOUBLE', 2, -1)", "R 1.23"},
    {"Y rounds to four places", "vfp_cast(1.234567, 'CURRENCY', -1, -1)", "R 1.2346"},
    {"L of numbers", "vfp_cast(2, 'L', -1, -1) || vfp_cast(0.0, 'LOGICAL', -1, -1)", "T 10"},
    {"L of texts", "vfp_cast('.T.', 'L', -1, -1) || vfp_cast('n', 'L', -1, -1) || vfp_cast('True', 'L', -1, -1)",
     "T 101"},
    {"L refuses other texts", "vfp_cast('maybe', 'L', -1, -1)", "error: cannot convert 'maybe' to L"},
    {"D of a datetime is its date", "vfp_cast('2024-03-05 14:07:09', 'D', -1, -1)", "T 2024-03-05"},
    {"D reads what CTOD reads", "vfp_cast('3/5/24', 'DATE', -1, -1)", "T 2024-03-05"},
    {"D of a blank text is the empty date", "vfp_cast('  ', 'D', -1, -1)", "T "},
    {"D of a blank date display is the empty date", "vfp_cast('  /  /    ', 'D', -1, -1)", "T "},
    {"T of the empty date is the empty date", "vfp_cast('', 'T', -1, -1)", "T "},
    {"C of the empty date is blanks", "vfp_cast('', 'C', 3, -1)", "T    "},
    {"D refuses an impossible date", "vfp_cast('02/30/2024', 'D', -1, -1)", "error: cannot convert '02/30/2024' to D"},
    {"D refuses a number", "vfp_cast(5, 'DATE', -1, -1)", "error: cannot convert 5 to DATE"},
    {"T of a date is its midnight", "vfp_cast('2024-03-05', 'T', -1, -1)", "T 2024-03-05 00:00:00"},
    {"T reads what CTOT reads", "vfp_cast('03/05/2024 2:07 PM', 'DATETIME', -1, -1)", "T 2024-03-05 14:07:00"},
    {"W stores a text in the working code page", "vfp_cast('é€', 'W', -1, -1)", "B e980"},
    {"Q cuts to its width", "vfp_cast('abcdef', 'Q', 3, -1)", "B 616263"},
    {"G keeps binary data", "vfp_cast(x'00ff', 'G', -1, -1)", "B 00ff"},
    {"NULL stays NULL", "vfp_cast(NULL, 'N', 5, 2)", "NULL"},
    {"an unknown type is an error", "vfp_cast(1, 'X', -1, -1)", "error: CAST: unknown type 'X'"},
};

// Test names may hold only letters, digits and underscores, so every other character becomes '_',
// and "F is N" runs as F_is_N. The cast to unsigned char keeps isalnum defined for bytes above 127
// of the UTF-8 names.
INSTANTIATE_TEST_SUITE_P(functions_cast, CastTest, ::testing::ValuesIn(CastCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
});

// The stored bytes of a text in a code page.
std::string bytesIn(int codePage, const std::string& text)
{
    std::string bytes;
    // encode fills an out-parameter, while decode below returns its result. The tests compare
    // against '?' wherever the page lacks a character.
    codepage::Codec::forCodePage(codePage)->encode(text, bytes);
    return bytes;
}

std::string textOf(int codePage, const std::string& bytes)
{
    // The reverse of bytesIn: it reads stored code-page bytes as the text they mean in that page.
    return codepage::Codec::forCodePage(codePage)->decode(bytes);
}

// The parameter is the working code page, so each test below runs once per page in the
// instantiation list.
class CodePageFunctionsTest : public ::testing::TestWithParam<int> {};

// A table whose header says "no code page" is read in the working code page, so its cp866 bytes arrive
// as whatever they mean there. CPCONVERT must give back, in that same code page, exactly the cp1251
// bytes of the text; box drawing, which cp1251 lacks, becomes '?'.
TEST_P(CodePageFunctionsTest, cpconvertRewritesCp866BytesAsCp1251)
{
    const int working = GetParam();
    FunctionDb db(working);
    const std::string cp866 = "\x8f\xe0\xa8\xa2\xa5\xe2, \xac\xa8\xe0 \xc9\xcd\xbb"; // "Привет, мир ╔═╗"
    // Decoding the cp866 bytes in the working page gives the text such a table delivers. The
    // argument's characters therefore differ from page to page while its stored bytes stay the
    // same.
    const std::string result = db.eval("vfp_cpconvert(866, 1251, ?)", {textOf(working, cp866)});
    // The test stops here on an error or a non-text result, because substr(2) below would
    // otherwise compare the wrong thing.
    ASSERT_EQ(result.substr(0, 2), "T ") << result;
    EXPECT_EQ(bytesIn(working, result.substr(2)), "\xcf\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0 ???");
}

// STRCONV 9 stores UTF-8 bytes, and 11 brings back every byte of the code page.
TEST_P(CodePageFunctionsTest, strconvStoresUtf8AndComesBack)
{
    const int working = GetParam();
    FunctionDb db(working);
    const std::string utf8 = "\xd0\xb6\xd1\x83\xd0\xba"; // "жук"
    if (bytesIn(working, utf8) != "???") {
        const std::string toUtf8 = db.eval("vfp_strconv(?, 9)", {utf8});
        // substr(2) drops the "T " tag. Re-encoded in the working page, STRCONV 9's result must
        // reproduce the UTF-8 byte sequence itself.
        EXPECT_EQ(bytesIn(working, toUtf8.substr(2)), utf8) << toUtf8;
    }
    std::string allBytes;
    // Byte 0 is left out. Each byte from 1 to 255 is decoded as the working page reads it, and
    // STRCONV 9 followed by 11 must return every one of those characters unchanged.
    for (int byte = 1; byte < 256; ++byte)
        allBytes += static_cast<char>(byte);
    const std::string text = textOf(working, allBytes);
    EXPECT_EQ(db.eval("vfp_strconv(vfp_strconv(?, 9), 11)", {text}), "T " + text);
}

INSTANTIATE_TEST_SUITE_P(functions_working_code_page, CodePageFunctionsTest, ::testing::Values(1252, 1251, 866, 437));

} // namespace
} // namespace dorvak::sql
