#pragma once
// functions_common.h: what the SQL functions of the dialect share: reading
// arguments, walking UTF-8 texts by character, and registering a table of functions.
//
// A function body may throw SqlError (or any std::exception); `guarded` catches it
// at the C boundary and hands the message to SQLite, so a bad argument ends the
// statement with a message instead of unwinding through SQLite.

#include "engine/codepage/codec.h"
#include "engine/sql/sql_error.h"

#include <sqlite3.h>

#include <cstdint>
#include <initializer_list>
#include <new>
#include <string>
#include <string_view>

namespace dorvak::sql {

using SqlFunction = void (*)(sqlite3_context*, int, sqlite3_value**);

/// Runs `Function`, turning an exception into the statement's error.
template <SqlFunction Function>
void guarded(sqlite3_context* context, int argc, sqlite3_value** args)
{
    try {
        Function(context, argc, args);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

/// One row of a registration table.
struct FunctionDefinition {
    const char* name; // the SQLite name
    int args;         // -1: any number, checked by the function
    SqlFunction function;
    int flags = SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS; // added to SQLITE_UTF8
};

/// Registers each function with `userData` (sqlite3_user_data). Throws SqlError.
void registerFunctionTable(sqlite3* db, std::initializer_list<FunctionDefinition> functions, void* userData = nullptr);

// Arguments ----------------------------------------------------------------------

inline bool isNull(sqlite3_value* value)
{
    return sqlite3_value_type(value) == SQLITE_NULL;
}

/// True when any of the arguments is NULL: most functions then give NULL.
bool anyNull(int argc, sqlite3_value** args);

/// The UTF-8 text of a value (numbers in their text form); valid until the value
/// is read as another type.
std::string_view textOf(sqlite3_value* value);

/// A numeric argument: an integer, a real or a text that reads as a number.
/// Throws SqlError "STR(): 'abc' is not a number" otherwise.
double numberArg(sqlite3_value* value, const char* function);

/// A whole-number argument (a real is truncated toward zero); throws as numberArg.
int64_t integerArg(sqlite3_value* value, const char* function);

/// The value quoted for an error message, shortened when long: 'abc', 12.5.
std::string quotedForMessage(sqlite3_value* value);

/// Throws SqlError with "NAME() takes ..." when argc is outside [minArgs, maxArgs].
void checkArgCount(int argc, int minArgs, int maxArgs, const char* function);

// Results ------------------------------------------------------------------------

void resultText(sqlite3_context* context, std::string_view text);

/// Throws SqlError when a text of `bytes` would pass the length limit of the database.
void checkLength(sqlite3_context* context, uint64_t bytes, const char* function);

// UTF-8 --------------------------------------------------------------------------

/// Decodes the character at `pos` and moves past it. An invalid byte stands for
/// itself as one character (U+FFFD is not used), so texts with stray bytes keep them.
char32_t nextChar(std::string_view text, size_t& pos, bool& valid);

inline char32_t nextChar(std::string_view text, size_t& pos)
{
    bool valid = true;
    return nextChar(text, pos, valid);
}

using codepage::appendUtf8;

/// The number of characters of a UTF-8 text.
size_t characterCount(std::string_view text);

/// The byte offset of character `index` (0-based); text.size() when the text is shorter.
size_t byteOffsetOfChar(std::string_view text, size_t index);

} // namespace dorvak::sql
