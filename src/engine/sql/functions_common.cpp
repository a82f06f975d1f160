// functions_common.cpp: argument helpers, UTF-8 walking and registration for the
// SQL functions of the dialect.

#include "engine/sql/functions_common.h"

#include <cmath>

namespace dorvak::sql {

// Every definition gets SQLITE_UTF8 plus its own flags and the same userData, with no destructor.
// SQLite never frees userData, so it must outlive the connection. The loop stops at the first
// refusal and throws with SQLite's message; definitions registered before it stay registered.
void registerFunctionTable(sqlite3* db, std::initializer_list<FunctionDefinition> functions, void* userData)
{
    for (const FunctionDefinition& function : functions) {
        if (sqlite3_create_function_v2(db, function.name, function.args, SQLITE_UTF8 | function.flags, userData,
                                       function.function, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw SqlError(std::string("cannot register the function ") + function.name + ": " + sqlite3_errmsg(db));
    }
}

// Stops at the first NULL argument; with argc 0 the result is false.
bool anyNull(int argc, sqlite3_value** args)
{
    for (int idx = 0; idx < argc; ++idx) {
        if (isNull(args[idx]))
            return true;
    }
    return false;
}

// sqlite3_value_text is called before sqlite3_value_bytes, so the length is the byte count of the
// UTF-8 form just produced. A NULL value yields a null pointer and 0 bytes, turned into an empty
// view. The view points into the value's own buffer.
std::string_view textOf(sqlite3_value* value)
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {data ? data : "", static_cast<size_t>(sqlite3_value_bytes(value))};
}

// sqlite3_value_numeric_type converts text that looks numeric, so '12.5' is accepted as 12.5. Text
// such as 'abc', a blob, or NULL throws with the value quoted.
double numberArg(sqlite3_value* value, const char* function)
{
    switch (sqlite3_value_numeric_type(value)) {
    case SQLITE_INTEGER: return static_cast<double>(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return sqlite3_value_double(value);
    default: throw SqlError(std::string(function) + "(): " + quotedForMessage(value) + " is not a number");
    }
}

// A double is truncated toward zero by the cast: 2.7 gives 2, -2.7 gives -2.
int64_t integerArg(sqlite3_value* value, const char* function)
{
    switch (sqlite3_value_numeric_type(value)) {
    case SQLITE_INTEGER: return sqlite3_value_int64(value);
    case SQLITE_FLOAT: {
        const double number = sqlite3_value_double(value);
        // Written as a negation, so NaN fails along with magnitudes from 9.2e18 up. That bound
        // lies just under the int64 maximum (about 9.22e18), which keeps the cast defined.
        if (!(std::fabs(number) < 9.2e18))
            throw SqlError(std::string(function) + "(): " + quotedForMessage(value) + " is out of range");
        return static_cast<int64_t>(number);
    }
    default: throw SqlError(std::string(function) + "(): " + quotedForMessage(value) + " is not a number");
    }
}

// Numbers are shown as SQLite's text of them. Texts are cut after 40 characters, not bytes, so a
// multi-byte character is never split: a 50-character text shows its first 40 followed by "...'".
std::string quotedForMessage(sqlite3_value* value)
{
    constexpr size_t MaxShown = 40; // characters
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: return "NULL";
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return std::string(textOf(value));
    case SQLITE_BLOB: return "binary data of " + std::to_string(sqlite3_value_bytes(value)) + " bytes";
    default: {
        const std::string_view text = textOf(value);
        const size_t cut = byteOffsetOfChar(text, MaxShown);
        return "'" + std::string(text.substr(0, cut)) + (cut < text.size() ? "...'" : "'");
    }
    }
}

// A negative maxArgs means no upper bound, matching the catalog's -1 for any number.
void checkArgCount(int argc, int minArgs, int maxArgs, const char* function)
{
    if (argc >= minArgs && (maxArgs < 0 || argc <= maxArgs))
        return;
    throw SqlError(std::string("wrong number of arguments to ") + function + "()");
}

void resultText(sqlite3_context* context, std::string_view text)
{
    // An empty view may have no data pointer, and SQLite reads a null pointer as NULL.
    sqlite3_result_text64(context, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Passing -1 to sqlite3_limit reads the connection's current length limit without changing it. The
// check throws a named error before a result SQLite would refuse is built. Comparing as uint64_t
// keeps large byte counts from wrapping.
void checkLength(sqlite3_context* context, uint64_t bytes, const char* function)
{
    const int limit = sqlite3_limit(sqlite3_context_db_handle(context), SQLITE_LIMIT_LENGTH, -1);
    if (bytes > static_cast<uint64_t>(limit))
        throw SqlError(std::string(function) + "(): the result would be longer than " + std::to_string(limit) +
                       " bytes");
}

// The caller must keep pos below text.size(). A lead byte 110xxxxx means 2 bytes, 1110xxxx means
// 3, 11110xxx means 4; any other byte of 0x80 and up means 0. For a bad lead, a cut-off sequence
// or a bad continuation byte, the lead byte itself is returned and pos moves one byte, so every
// call advances.
char32_t nextChar(std::string_view text, size_t& pos, bool& valid)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    valid = true;
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    const int length = (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || pos + length > text.size()) {
        valid = false;
        ++pos;
        return lead;
    }
    // The mask keeps the lead's payload bits: 0x7F >> 2 is 0x1F for two bytes. For C3 A9, 0xC3 &
    // 0x1F is 3, then (3 << 6) | 0x29 gives U+00E9.
    char32_t c = lead & (0x7F >> length);
    for (int idx = 1; idx < length; ++idx) {
        const auto next = static_cast<unsigned char>(text[pos + idx]);
        if ((next & 0xC0) != 0x80) {
            valid = false;
            ++pos;
            return lead;
        }
        c = (c << 6) | (next & 0x3F);
    }
    pos += length;
    return c;
}

// ASCII bytes skip the decoder. A malformed byte counts as one character because nextChar then
// advances one byte.
size_t characterCount(std::string_view text)
{
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) {
        if (static_cast<unsigned char>(text[pos]) < 0x80)
            ++pos;
        else
            nextChar(text, pos);
    }
    return count;
}

// Stops at the end of the text, so an index past the last character gives text.size(). For 61 C3
// A9 62 ("aéb"), index 2 gives byte offset 3.
size_t byteOffsetOfChar(std::string_view text, size_t index)
{
    size_t pos = 0;
    for (size_t count = 0; count < index && pos < text.size(); ++count) {
        if (static_cast<unsigned char>(text[pos]) < 0x80)
            ++pos;
        else
            nextChar(text, pos);
    }
    return pos;
}

} // namespace dorvak::sql
