// functions_logic.cpp: EMPTY, ISNULL, EVL, ICASE, BETWEEN() and INLIST() as SQLite functions.
//
// These are the functions that look at NULL instead of passing it on: EMPTY(NULL)
// is false and ISNULL(NULL) true. Comparisons follow the dialect rather than
// SQLite's mixed-type order: numbers compare by value, texts by their bytes with
// trailing blanks ignored (as character fields compare), and a number against a
// text is an error instead of an answer.

#include "engine/sql/functions_logic.h"

#include "engine/sql/functions_common.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace dorvak::sql {

namespace {

bool isEmptyValue(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: return false;
    case SQLITE_INTEGER: return sqlite3_value_int64(value) == 0;
    case SQLITE_FLOAT: return sqlite3_value_double(value) == 0.0;
    case SQLITE_BLOB: return sqlite3_value_bytes(value) == 0;
    default: return textOf(value).find_first_not_of(" \t\r\n") == std::string_view::npos;
    }
}

bool isTrue(sqlite3_value* value)
{
    return !isNull(value) && sqlite3_value_double(value) != 0.0;
}

std::string_view withoutTrailingBlanks(std::string_view text)
{
    const size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// <0, 0 or >0 for two values that are not NULL.
int compareValues(sqlite3_value* a, sqlite3_value* b, const char* function)
{
    const int typeA = sqlite3_value_type(a);
    const int typeB = sqlite3_value_type(b);
    const bool numberA = typeA == SQLITE_INTEGER || typeA == SQLITE_FLOAT;
    const bool numberB = typeB == SQLITE_INTEGER || typeB == SQLITE_FLOAT;
    if (numberA != numberB)
        throw SqlError(std::string(function) + "(): cannot compare " + quotedForMessage(a) + " with " +
                       quotedForMessage(b));
    if (numberA) {
        if (typeA == SQLITE_INTEGER && typeB == SQLITE_INTEGER) {
            const int64_t x = sqlite3_value_int64(a), y = sqlite3_value_int64(b);
            return x < y ? -1 : x > y;
        }
        const double x = sqlite3_value_double(a), y = sqlite3_value_double(b);
        return x < y ? -1 : x > y;
    }
    std::string_view x, y;
    if (typeA == SQLITE_BLOB || typeB == SQLITE_BLOB) {
        x = {static_cast<const char*>(sqlite3_value_blob(a)), static_cast<size_t>(sqlite3_value_bytes(a))};
        y = {static_cast<const char*>(sqlite3_value_blob(b)), static_cast<size_t>(sqlite3_value_bytes(b))};
    } else {
        x = withoutTrailingBlanks(textOf(a));
        y = withoutTrailingBlanks(textOf(b));
    }
    // Bytes compare unsigned, so UTF-8 texts order by code point.
    const int common = std::memcmp(x.data(), y.data(), std::min(x.size(), y.size()));
    if (common != 0 || x.size() == y.size())
        return common;
    return x.size() < y.size() ? -1 : 1;
}

// EMPTY(x): true for a blank or empty text (so for the empty date, ''), 0, false and
// empty binary data; false for NULL.
void empty(sqlite3_context* context, int, sqlite3_value** args)
{
    sqlite3_result_int(context, isEmptyValue(args[0]) ? 1 : 0);
}

void isNullFunction(sqlite3_context* context, int, sqlite3_value** args)
{
    sqlite3_result_int(context, isNull(args[0]) ? 1 : 0);
}

// EVL(x, y): y when x is empty or NULL, else x.
void evl(sqlite3_context* context, int, sqlite3_value** args)
{
    sqlite3_result_value(context, isNull(args[0]) || isEmptyValue(args[0]) ? args[1] : args[0]);
}

// ICASE(cond1, value1[, cond2, value2...][, otherwise]): the value of the first
// true condition; the last argument when their number is odd and no condition
// holds; NULL otherwise. A NULL condition is not true.
void icase(sqlite3_context* context, int argc, sqlite3_value** args)
{
    checkArgCount(argc, 2, -1, "ICASE");
    for (int idx = 0; idx + 1 < argc; idx += 2) {
        if (isTrue(args[idx]))
            return sqlite3_result_value(context, args[idx + 1]);
    }
    if (argc % 2 == 1)
        return sqlite3_result_value(context, args[argc - 1]);
    sqlite3_result_null(context);
}

// BETWEEN(x, low, high): low <= x <= high; NULL when any of them is NULL.
void between(sqlite3_context* context, int argc, sqlite3_value** args)
{
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const bool inside =
        compareValues(args[0], args[1], "BETWEEN") >= 0 && compareValues(args[0], args[2], "BETWEEN") <= 0;
    sqlite3_result_int(context, inside ? 1 : 0);
}

// INLIST(x, a, b, ...): whether x equals one of the others; NULL when x is NULL.
// A NULL in the list matches nothing.
void inlist(sqlite3_context* context, int argc, sqlite3_value** args)
{
    checkArgCount(argc, 2, -1, "INLIST");
    if (isNull(args[0]))
        return sqlite3_result_null(context);
    for (int idx = 1; idx < argc; ++idx) {
        if (!isNull(args[idx]) && compareValues(args[0], args[idx], "INLIST") == 0)
            return sqlite3_result_int(context, 1);
    }
    sqlite3_result_int(context, 0);
}

} // namespace

void registerLogicFunctions(sqlite3* db)
{
    registerFunctionTable(db, {
                                  {"vfp_empty", 1, guarded<empty>},
                                  {"vfp_isnull", 1, guarded<isNullFunction>},
                                  {"vfp_evl", 2, guarded<evl>},
                                  {"vfp_icase", -1, guarded<icase>},
                                  {"vfp_between", 3, guarded<between>},
                                  {"vfp_inlist", -1, guarded<inlist>},
                              });
}

} // namespace dorvak::sql
