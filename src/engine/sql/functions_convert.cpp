// functions_convert.cpp: CHR, ASC, CPCONVERT, STRCONV, TRANSFORM and CAST as SQLite functions.
//
// The code page functions work on stored bytes. A text in SQLite was decoded from
// the bytes of a table in the working code page (FunctionContext), and our codecs
// give those bytes back on encoding, so each function encodes its text in the
// working code page, changes the bytes, and decodes the result the same way:
// writing it to a table in that code page then stores exactly the changed bytes.
// CPCONVERT(866, 1251, name) over a cp866 table read as 1251 thus yields the
// bytes the same name has in cp1251.
//
// vfp_cast(value, 'TYPE', width, decimals) is what CAST(value AS TYPE(width,
// decimals)) becomes; width and decimals are -1 when not written. A value that
// cannot become the type is an error naming the value and the type.

#include "engine/sql/functions_convert.h"

#include "engine/codepage/codec.h"
#include "engine/sql/function_catalog.h"
#include "engine/sql/functions_common.h"
#include "engine/sql/functions_date.h"
#include "engine/sql/functions_number.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

namespace dorvak::sql {

namespace {

using codepage::Codec;

const Codec& codecFor(int codePage, const char* function)
{
    if (const Codec* codec = Codec::forCodePage(codePage))
        return *codec;
    throw SqlError(std::string(function) + "(): code page " + std::to_string(codePage) + " is not supported");
}

const Codec& workingCodec(sqlite3_context* context, const char* function)
{
    const auto* functions = static_cast<const FunctionContext*>(sqlite3_user_data(context));
    return codecFor(functions ? functions->workingCodePage : 0, function);
}

std::string_view blobOf(sqlite3_value* value)
{
    const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
    return {data ? data : "", static_cast<size_t>(sqlite3_value_bytes(value))};
}

// The stored bytes of a text argument; binary data is taken as it is.
std::string storedBytes(sqlite3_value* value, const Codec& working)
{
    if (sqlite3_value_type(value) == SQLITE_BLOB)
        return std::string(blobOf(value));
    std::string bytes;
    working.encode(textOf(value), bytes);
    return bytes;
}

// Gives changed bytes back as the argument came: a text decoded in the working
// code page, or binary data.
void resultBytes(sqlite3_context* context, sqlite3_value* argument, const Codec& working, const std::string& bytes)
{
    if (sqlite3_value_type(argument) == SQLITE_BLOB)
        return sqlite3_result_blob64(context, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    resultText(context, working.decode(bytes));
}

// CHR(code): the character of byte `code` in the working code page.
void chr(sqlite3_context* context, int, sqlite3_value** args)
{
    if (isNull(args[0]))
        return sqlite3_result_null(context);
    const int64_t code = integerArg(args[0], "CHR");
    if (code < 0 || code > 255)
        throw SqlError("CHR(): " + std::to_string(code) + " is not a character code (0 to 255)");
    resultText(context, workingCodec(context, "CHR").decode(std::string(1, static_cast<char>(code))));
}

// ASC(text): the code of its first character in the working code page (the first
// byte of a double-byte character); 0 for the empty text.
void asc(sqlite3_context* context, int, sqlite3_value** args)
{
    if (isNull(args[0]))
        return sqlite3_result_null(context);
    const std::string_view text = textOf(args[0]);
    if (text.empty())
        return sqlite3_result_int(context, 0);
    std::string bytes;
    workingCodec(context, "ASC").encode(text.substr(0, byteOffsetOfChar(text, 1)), bytes);
    sqlite3_result_int(context, bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]));
}

// CPCONVERT(from, to, text): the stored bytes of the text read in code page `from`
// and written in code page `to`; a character `to` lacks becomes '?'.
void cpconvert(sqlite3_context* context, int argc, sqlite3_value** args)
{
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const Codec& from = codecFor(static_cast<int>(integerArg(args[0], "CPCONVERT")), "CPCONVERT");
    const Codec& to = codecFor(static_cast<int>(integerArg(args[1], "CPCONVERT")), "CPCONVERT");
    const Codec& working = workingCodec(context, "CPCONVERT");
    std::string converted;
    to.encode(from.decode(storedBytes(args[2], working)), converted);
    resultBytes(context, args[2], working, converted);
}

// STRCONV(text, 9): the stored bytes, as text of the working code page, become
// UTF-8 bytes. STRCONV(text, 11): the reverse.
void strconv(sqlite3_context* context, int argc, sqlite3_value** args)
{
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const int64_t conversion = integerArg(args[1], "STRCONV");
    if (conversion != 9 && conversion != 11)
        throw SqlError("STRCONV(): conversion " + std::to_string(conversion) +
                       " is not available (9 and 11 are)");
    const Codec& working = workingCodec(context, "STRCONV");
    const std::string bytes = storedBytes(args[0], working);
    resultBytes(context, args[0], working,
                conversion == 9 ? working.decode(bytes) : codepage::utf8ToCodePage(bytes, working));
}

// TRANSFORM(x): x as a person reads it: numbers in their shortest form, dates and
// datetimes as MM/DD/YYYY[ HH:MM:SS], texts as they are, binary data decoded in the
// working code page. A text that has exactly the form of a stored date counts as
// a date, since that is how dates reach functions; for the same reason the empty
// text is the empty date and shows as DTOC shows it.
void transform(sqlite3_context* context, int, sqlite3_value** args)
{
    switch (sqlite3_value_type(args[0])) {
    case SQLITE_NULL: return sqlite3_result_null(context);
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return resultText(context, textOf(args[0]));
    case SQLITE_BLOB: return resultText(context, workingCodec(context, "TRANSFORM").decode(blobOf(args[0])));
    default: break;
    }
    if (isEmptyDate(args[0]))
        return resultText(context, emptyDisplayText(false));
    const std::string_view text = textOf(args[0]);
    if (text.size() == 10 || text.size() == 19) {
        if (const auto moment = parseStoredMoment(text))
            return resultText(context, displayText(*moment, moment->hasTime));
    }
    sqlite3_result_value(context, args[0]);
}

// CAST -------------------------------------------------------------------------

enum class CastType { Character, Varchar, Memo, Numeric, Integer, Double, Currency, Logical, Date, DateTime, Blob,
                      Varbinary };

bool castTypeOf(std::string_view name, CastType& type)
{
    static constexpr struct {
        std::string_view name;
        CastType type;
    } Names[] = {
        {"C", CastType::Character},   {"CHARACTER", CastType::Character}, {"CHAR", CastType::Character},
        {"V", CastType::Varchar},     {"VARCHAR", CastType::Varchar},     {"M", CastType::Memo},
        {"MEMO", CastType::Memo},     {"N", CastType::Numeric},           {"NUMERIC", CastType::Numeric},
        {"F", CastType::Numeric},     {"FLOAT", CastType::Numeric},       {"I", CastType::Integer},
        {"INTEGER", CastType::Integer}, {"INT", CastType::Integer},       {"B", CastType::Double},
        {"DOUBLE", CastType::Double}, {"Y", CastType::Currency},          {"CURRENCY", CastType::Currency},
        {"L", CastType::Logical},     {"LOGICAL", CastType::Logical},     {"D", CastType::Date},
        {"DATE", CastType::Date},     {"T", CastType::DateTime},          {"DATETIME", CastType::DateTime},
        {"W", CastType::Blob},        {"BLOB", CastType::Blob},           {"G", CastType::Blob},
        {"Q", CastType::Varbinary},   {"VARBINARY", CastType::Varbinary},
    };
    for (const auto& entry : Names) {
        if (entry.name == name) {
            type = entry.type;
            return true;
        }
    }
    return false;
}

class Cast {
public:
    Cast(sqlite3_context* context, sqlite3_value* value, std::string_view typeName, int64_t width, int64_t decimals)
        : m_context(context), m_value(value), m_typeName(typeName), m_width(width), m_decimals(decimals)
    {
    }

    void run()
    {
        CastType type;
        if (!castTypeOf(m_typeName, type))
            throw SqlError("CAST: unknown type '" + m_typeName + "'");
        if (isNull(m_value))
            return sqlite3_result_null(m_context);
        switch (type) {
        case CastType::Character:
        case CastType::Varchar:
        case CastType::Memo: return toText(type);
        case CastType::Numeric:
        case CastType::Double:
        case CastType::Currency: return toNumber(type);
        case CastType::Integer: return toInteger();
        case CastType::Logical: return toLogical();
        case CastType::Date:
        case CastType::DateTime: return toMoment(type == CastType::DateTime);
        case CastType::Blob:
        case CastType::Varbinary: return toBinary(type);
        }
    }

private:
    [[noreturn]] void fail() const
    {
        throw SqlError("cannot convert " + quotedForMessage(m_value) + " to " + typeLabel());
    }

    [[noreturn]] void overflow() const
    {
        throw SqlError(quotedForMessage(m_value) + " does not fit in " + typeLabel());
    }

    std::string typeLabel() const
    {
        if (m_width < 0)
            return m_typeName;
        return m_typeName + "(" + std::to_string(m_width) + (m_decimals >= 0 ? "," + std::to_string(m_decimals) : "") +
               ")";
    }

    const Codec& working() const { return workingCodec(m_context, "CAST"); }

    // C(n) is cut or filled with blanks to n characters, V(n) only cut.
    void toText(CastType type)
    {
        std::string text(sqlite3_value_type(m_value) == SQLITE_BLOB ? working().decode(blobOf(m_value))
                                                                   : std::string(textOf(m_value)));
        if (type != CastType::Memo && m_width >= 0) {
            const size_t length = characterCount(text);
            if (length > static_cast<uint64_t>(m_width))
                text.resize(byteOffsetOfChar(text, static_cast<size_t>(m_width)));
            else if (type == CastType::Character)
                text.append(static_cast<size_t>(m_width) - length, ' ');
        }
        resultText(m_context, text);
    }

    double numberValue()
    {
        switch (sqlite3_value_type(m_value)) {
        case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(m_value));
        case SQLITE_FLOAT: return sqlite3_value_double(m_value);
        case SQLITE_TEXT: {
            const std::string_view text = textOf(m_value);
            if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
                return 0.0;
            if (const auto number = parseNumber(text))
                return *number;
            fail();
        }
        default: fail();
        }
    }

    // N(w,d) and F(w,d) round to d places (0 when only w is written) and must fit in
    // w characters; B(d) rounds to d places; Y to 4.
    void toNumber(CastType type)
    {
        const bool integer = sqlite3_value_type(m_value) == SQLITE_INTEGER;
        const double number = numberValue();
        if (!std::isfinite(number))
            fail();
        int64_t places = m_decimals;
        if (type == CastType::Currency)
            places = 4;
        else if (type == CastType::Numeric && places < 0 && m_width >= 0)
            places = 0;
        else if (type == CastType::Double && places < 0 && m_width >= 0)
            places = m_width; // B(d): the one number written is the places
        if (type == CastType::Numeric && m_width >= 0) {
            const int shown = static_cast<int>(places);
            const std::string text = integer ? fixedDecimal(static_cast<int64_t>(sqlite3_value_int64(m_value)), shown)
                                             : fixedDecimal(number, shown);
            if (text.size() > static_cast<uint64_t>(m_width))
                overflow();
        }
        if (type == CastType::Numeric && integer && places <= 0)
            return sqlite3_result_int64(m_context, sqlite3_value_int64(m_value));
        if (places < 0)
            return sqlite3_result_double(m_context, number);
        const double rounded = roundDecimal(number, static_cast<int>(places));
        if (type == CastType::Numeric && places == 0 && std::fabs(rounded) < 9.2e18)
            return sqlite3_result_int64(m_context, static_cast<sqlite3_int64>(rounded));
        sqlite3_result_double(m_context, rounded);
    }

    // I: the whole part, which must fit in 32 bits.
    void toInteger()
    {
        const double whole = std::trunc(numberValue());
        if (!(whole >= -2147483648.0 && whole <= 2147483647.0))
            overflow();
        sqlite3_result_int64(m_context, static_cast<sqlite3_int64>(whole));
    }

    // L: numbers are true when not 0; texts T, Y, TRUE, .T., .Y. and F, N, FALSE, .F., .N. (any case).
    void toLogical()
    {
        const int type = sqlite3_value_type(m_value);
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
            return sqlite3_result_int(m_context, sqlite3_value_double(m_value) != 0.0 ? 1 : 0);
        if (type != SQLITE_TEXT)
            fail();
        std::string word;
        for (char c : textOf(m_value)) {
            if (c != ' ')
                word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        if (word == "T" || word == "Y" || word == "TRUE" || word == ".T." || word == ".Y.")
            return sqlite3_result_int(m_context, 1);
        if (word == "F" || word == "N" || word == "FALSE" || word == ".F." || word == ".N.")
            return sqlite3_result_int(m_context, 0);
        fail();
    }

    // D and T: a stored date or datetime, or a text as CTOD and CTOT read it; a
    // blank text, or the blank display of a date ('  /  /    '), is the empty date.
    void toMoment(bool withTime)
    {
        if (sqlite3_value_type(m_value) != SQLITE_TEXT)
            fail();
        const std::string_view text = textOf(m_value);
        std::string separators;
        for (char c : text) {
            if (c != ' ')
                separators += c;
        }
        if (separators.empty() || separators == "//" || separators == "//::")
            return resultText(m_context, "");
        auto moment = parseStoredMoment(text);
        if (!moment)
            moment = parseMomentText(text, withTime);
        if (!moment)
            fail();
        resultText(m_context, storedText(*moment, withTime));
    }

    // W and Q: binary data as it is, texts as their bytes in the working code page;
    // Q(n) is cut to n bytes.
    void toBinary(CastType type)
    {
        std::string bytes = sqlite3_value_type(m_value) == SQLITE_BLOB ? std::string(blobOf(m_value))
                                                                      : storedBytes(m_value, working());
        if (type == CastType::Varbinary && m_width >= 0 && bytes.size() > static_cast<uint64_t>(m_width))
            bytes.resize(static_cast<size_t>(m_width));
        sqlite3_result_blob64(m_context, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }

    sqlite3_context* m_context;
    sqlite3_value* m_value;
    std::string m_typeName;
    int64_t m_width;    // -1 when not written
    int64_t m_decimals; // -1 when not written
};

void cast(sqlite3_context* context, int, sqlite3_value** args)
{
    std::string typeName;
    for (char c : textOf(args[1]))
        typeName += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const int64_t width = isNull(args[2]) ? -1 : integerArg(args[2], "CAST");
    const int64_t decimals = isNull(args[3]) ? -1 : integerArg(args[3], "CAST");
    Cast(context, args[0], typeName, width, decimals).run();
}

} // namespace

void registerConvertFunctions(sqlite3* db, FunctionContext* context)
{
    registerFunctionTable(db,
                          {
                              {"vfp_chr", 1, guarded<chr>},
                              {"vfp_asc", 1, guarded<asc>},
                              {"vfp_cpconvert", 3, guarded<cpconvert>},
                              {"vfp_strconv", 2, guarded<strconv>},
                              {"vfp_transform", 1, guarded<transform>},
                              {"vfp_cast", 4, guarded<cast>},
                          },
                          context);
}

} // namespace dorvak::sql
