// function_catalog.cpp: the table of the dialect's functions.
//
// Functions SQLite has with the dialect's meaning run as SQLite's own (trim, iif,
// ifnull, count...); the others are ours, registered as vfp_<name> by the
// functions_*.cpp files. UPPER and LOWER replace SQLite's, which know only ASCII.

#include "engine/sql/function_catalog.h"

#include "engine/sql/functions_convert.h"
#include "engine/sql/functions_date.h"
#include "engine/sql/functions_index.h"
#include "engine/sql/functions_logic.h"
#include "engine/sql/functions_number.h"
#include "engine/sql/functions_string.h"

#include <algorithm>
#include <array>

namespace dorvak::sql {

namespace {

using RT = ResultType;

// Sorted by name: findFunction searches it by halves.
constexpr std::array Functions = {
    FunctionInfo{"ABS", "abs", 1, 1, RT::Number},
    FunctionInfo{"ALLTRIM", "trim", 1, 1, RT::Text}, // SQLite's trim functions remove blanks only
    FunctionInfo{"ASC", "vfp_asc", 1, 1, RT::Integer},
    FunctionInfo{"AT", "vfp_at", 2, 3, RT::Integer},
    FunctionInfo{"ATC", "vfp_atc", 2, 3, RT::Integer},
    FunctionInfo{"AVG", "avg", 1, 1, RT::Number, true},
    FunctionInfo{"BETWEEN", "vfp_between", 3, 3, RT::Logical},
    FunctionInfo{"CHR", "vfp_chr", 1, 1, RT::Text},
    FunctionInfo{"CHRTRAN", "vfp_chrtran", 3, 3, RT::Text},
    FunctionInfo{"CNT", "count", 1, 1, RT::Integer, true},
    FunctionInfo{"COUNT", "count", 0, 1, RT::Integer, true},
    FunctionInfo{"CPCONVERT", "vfp_cpconvert", 3, 3, RT::Text},
    FunctionInfo{"CTOD", "vfp_ctod", 1, 1, RT::Date},
    FunctionInfo{"CTOT", "vfp_ctot", 1, 1, RT::DateTime},
    FunctionInfo{"DATE", "vfp_date", 0, 3, RT::Date},
    FunctionInfo{"DATETIME", "vfp_datetime", 0, 6, RT::DateTime},
    FunctionInfo{"DAY", "vfp_day", 1, 1, RT::Integer},
    FunctionInfo{"DOW", "vfp_dow", 1, 1, RT::Integer},
    FunctionInfo{"DTOC", "vfp_dtoc", 1, 2, RT::Text},
    FunctionInfo{"DTOS", "vfp_dtos", 1, 1, RT::Text},
    FunctionInfo{"DTOT", "vfp_dtot", 1, 1, RT::DateTime},
    FunctionInfo{"EMPTY", "vfp_empty", 1, 1, RT::Logical},
    FunctionInfo{"EVL", "vfp_evl", 2, 2, RT::FirstArg},
    FunctionInfo{"GOMONTH", "vfp_gomonth", 2, 2, RT::Date},
    FunctionInfo{"HOUR", "vfp_hour", 1, 1, RT::Integer},
    FunctionInfo{"ICASE", "vfp_icase", 2, -1, RT::SecondArg},
    FunctionInfo{"IIF", "iif", 3, 3, RT::SecondArg},
    FunctionInfo{"INLIST", "vfp_inlist", 2, -1, RT::Logical},
    FunctionInfo{"INT", "vfp_int", 1, 1, RT::Number},
    FunctionInfo{"ISNULL", "vfp_isnull", 1, 1, RT::Logical},
    FunctionInfo{"LEFT", "vfp_left", 2, 2, RT::Text},
    FunctionInfo{"LEN", "vfp_len", 1, 1, RT::Integer},
    FunctionInfo{"LIKE", "vfp_like", 2, 2, RT::Logical},
    FunctionInfo{"LOWER", "lower", 1, 1, RT::Text},
    FunctionInfo{"LTRIM", "ltrim", 1, 1, RT::Text},
    FunctionInfo{"MAX", "max", 1, -1, RT::FirstArg, true},
    FunctionInfo{"MIN", "min", 1, -1, RT::FirstArg, true},
    FunctionInfo{"MINUTE", "vfp_minute", 1, 1, RT::Integer},
    FunctionInfo{"MOD", "vfp_mod", 2, 2, RT::Number},
    FunctionInfo{"MONTH", "vfp_month", 1, 1, RT::Integer},
    FunctionInfo{"NVL", "ifnull", 2, 2, RT::FirstArg},
    FunctionInfo{"OCCURS", "vfp_occurs", 2, 2, RT::Integer},
    FunctionInfo{"PADC", "vfp_padc", 2, 3, RT::Text},
    FunctionInfo{"PADL", "vfp_padl", 2, 3, RT::Text},
    FunctionInfo{"PADR", "vfp_padr", 2, 3, RT::Text},
    FunctionInfo{"PROPER", "vfp_proper", 1, 1, RT::Text},
    FunctionInfo{"REPLICATE", "vfp_replicate", 2, 2, RT::Text},
    FunctionInfo{"RIGHT", "vfp_right", 2, 2, RT::Text},
    FunctionInfo{"ROUND", "vfp_round", 2, 2, RT::Number},
    FunctionInfo{"RTRIM", "rtrim", 1, 1, RT::Text},
    FunctionInfo{"SEC", "vfp_sec", 1, 1, RT::Integer},
    FunctionInfo{"SPACE", "vfp_space", 1, 1, RT::Text},
    FunctionInfo{"STR", "vfp_str", 1, 3, RT::Text},
    FunctionInfo{"STRCONV", "vfp_strconv", 2, 2, RT::Text},
    FunctionInfo{"STRTRAN", "vfp_strtran", 2, 6, RT::Text},
    FunctionInfo{"SUBSTR", "vfp_substr", 2, 3, RT::Text},
    FunctionInfo{"SUM", "sum", 1, 1, RT::Number, true},
    FunctionInfo{"TAG", "vfp_tag", 2, 2, RT::Text},
    FunctionInfo{"TAGCOUNT", "vfp_tagcount", 1, 1, RT::Integer},
    FunctionInfo{"TRANSFORM", "vfp_transform", 1, 1, RT::Text},
    FunctionInfo{"TRIM", "rtrim", 1, 1, RT::Text},
    FunctionInfo{"TTOC", "vfp_ttoc", 1, 2, RT::Text},
    FunctionInfo{"TTOD", "vfp_ttod", 1, 1, RT::Date},
    FunctionInfo{"UPPER", "upper", 1, 1, RT::Text},
    FunctionInfo{"VAL", "vfp_val", 1, 1, RT::Number},
    FunctionInfo{"YEAR", "vfp_year", 1, 1, RT::Integer},
};

// Runs at compile time for the static_assert below. It compares each neighbouring pair with
// string_view's operator<, which orders by bytes, so a name sorts before any longer name it
// begins: "AT" before "ATC", and "DATE" before "DATETIME".
constexpr bool sortedByName()
{
    for (size_t idx = 1; idx < Functions.size(); ++idx) {
        // The test is strict, so two entries with the same name fail it as well as two out of
        // order. One name cannot map to two SQLite functions.
        if (!(Functions[idx - 1].name < Functions[idx].name))
            return false;
    }
    return true;
}
// A misplaced entry stops the build here. Without this check, lower_bound would quietly miss some
// names at run time.
static_assert(sortedByName(), "the function table must be sorted by name");

} // namespace

// The search is case-sensitive against the upper-case names in the table. The caller must
// upper-case first: "abs" gives nullptr even though "ABS" is present.
const FunctionInfo* findFunction(std::string_view upperName)
{
    // lower_bound gives the first entry whose name is not less than upperName. For "DATEX" that is
    // "DAY": at the fifth byte, 'T' < 'X', so "DATETIME" sorts before it.
    const auto it = std::lower_bound(Functions.begin(), Functions.end(), upperName,
                                     [](const FunctionInfo& info, std::string_view name) { return info.name < name; });
    // The equality test turns a landing on the next greater name, or on the end, into nullptr. The
    // pointer is into the constexpr table, so it stays valid for the whole program.
    return it != Functions.end() && it->name == upperName ? &*it : nullptr;
}

// Only the convert and index groups get the FunctionContext. They read workingCodePage and
// dataFolder through it, so the pointer must stay valid as long as the connection runs their
// functions.
void registerFunctions(sqlite3* db, FunctionContext* context)
{
    registerStringFunctions(db);
    registerNumberFunctions(db);
    registerLogicFunctions(db);
    registerDateFunctions(db);
    registerConvertFunctions(db, context);
    registerIndexFunctions(db, context);
}

} // namespace dorvak::sql
