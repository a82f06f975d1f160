// function_catalog.cpp: the table of the dialect's functions.

#include "engine/sql/function_catalog.h"

#include "engine/sql/functions_string.h"

#include <algorithm>
#include <array>

namespace dorvak::sql {

namespace {

using RT = ResultType;

// Sorted by name: findFunction searches it by halves.
constexpr std::array Functions = {
    FunctionInfo{"ABS", "abs", 1, 1, RT::Number},
    FunctionInfo{"ALLTRIM", "trim", 1, 1, RT::Text},
    FunctionInfo{"AVG", "avg", 1, 1, RT::Number, true},
    FunctionInfo{"CHR", "char", 1, 1, RT::Text},
    FunctionInfo{"CNT", "count", 1, 1, RT::Integer, true},
    FunctionInfo{"COUNT", "count", 0, 1, RT::Integer, true},
    FunctionInfo{"IIF", "iif", 3, 3, RT::SecondArg},
    FunctionInfo{"LEN", "length", 1, 1, RT::Integer},
    FunctionInfo{"LIKE", "vfp_like", 2, 2, RT::Logical},
    FunctionInfo{"LOWER", "lower", 1, 1, RT::Text},
    FunctionInfo{"LTRIM", "ltrim", 1, 1, RT::Text},
    FunctionInfo{"MAX", "max", 1, -1, RT::FirstArg, true},
    FunctionInfo{"MIN", "min", 1, -1, RT::FirstArg, true},
    FunctionInfo{"NVL", "ifnull", 2, 2, RT::FirstArg},
    FunctionInfo{"ROUND", "round", 1, 2, RT::Number},
    FunctionInfo{"RTRIM", "rtrim", 1, 1, RT::Text},
    FunctionInfo{"SUBSTR", "substr", 2, 3, RT::Text},
    FunctionInfo{"SUM", "sum", 1, 1, RT::Number, true},
    FunctionInfo{"TRIM", "rtrim", 1, 1, RT::Text},
    FunctionInfo{"UPPER", "upper", 1, 1, RT::Text},
};

constexpr bool sortedByName()
{
    for (size_t idx = 1; idx < Functions.size(); ++idx) {
        if (!(Functions[idx - 1].name < Functions[idx].name))
            return false;
    }
    return true;
}
static_assert(sortedByName(), "the function table must be sorted by name");

} // namespace

const FunctionInfo* findFunction(std::string_view upperName)
{
    const auto it = std::lower_bound(Functions.begin(), Functions.end(), upperName,
                                     [](const FunctionInfo& info, std::string_view name) { return info.name < name; });
    return it != Functions.end() && it->name == upperName ? &*it : nullptr;
}

void registerFunctions(sqlite3* db, FunctionContext* /*context*/)
{
    registerStringFunctions(db);
}

} // namespace dorvak::sql
