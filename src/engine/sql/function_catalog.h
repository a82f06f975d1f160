#pragma once
// function_catalog.h: the functions of the dialect, by name: which SQLite function
// runs each one and what type of value it gives, so the translator can map a call
// and the writer of INTO TABLE can choose a field type for an expression.
//
// Values inside SQLite: logicals are integers 0 and 1 (a blank one 0), dates are
// text 'YYYY-MM-DD', datetimes text 'YYYY-MM-DD HH:MM:SS', an empty date or
// datetime is '', numbers are integers or doubles (a blank one 0), texts UTF-8.

#include <filesystem>
#include <string_view>

struct sqlite3;

namespace dorvak::sql {

/// What a function call gives, as far as it is known before running it.
enum class ResultType {
    Unknown,   // decided by the values
    Text,
    Number,    // integer or double
    Integer,
    Logical,
    Date,
    DateTime,
    Binary,
    FirstArg,  // the type of the first argument (MIN, MAX, NVL)
    SecondArg, // the type of the second argument (IIF)
};

struct FunctionInfo {
    std::string_view name;       // the dialect's name, upper case
    std::string_view sqliteName; // the SQLite function that runs it
    int minArgs = 0;
    int maxArgs = 0;             // -1: any number
    ResultType result = ResultType::Unknown;
    bool aggregate = false;
};

/// The function of the dialect named `upperName`; nullptr when there is none.
/// RECNO() and DELETED() are not here: the translator maps them to columns.
const FunctionInfo* findFunction(std::string_view upperName);

/// What functions need from the connection that runs them. The connection owns it
/// and keeps it alive as long as its database.
struct FunctionContext {
    /// Relative file names (TAGCOUNT, TAG) are taken against this folder.
    std::filesystem::path dataFolder;
    /// The code page texts of the running statement were read in: CPCONVERT and
    /// STRCONV take a text back to its stored bytes through it. The connection sets
    /// it before each statement.
    int workingCodePage = 0;
};

/// Registers every function of the catalog that SQLite does not have itself.
/// Throws SqlError.
void registerFunctions(sqlite3* db, FunctionContext* context);

} // namespace dorvak::sql
