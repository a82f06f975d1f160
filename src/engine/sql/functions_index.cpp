// functions_index.cpp: TAGCOUNT(cdxFile) and TAG(cdxFile, n) as SQLite functions.
//
// Callers ask once per record ("SELECT DISTINCT TAGCOUNT('x.cdx') FROM x"), so the
// tag names read for a file name are kept as SQLite auxiliary data of that
// argument: while the statement runs with the same constant name, the index file
// is read once. The functions read files, so they are registered DIRECTONLY: a
// view or trigger stored in a database cannot call them.

#include "engine/sql/functions_index.h"

#include "engine/dbf/cdx_file.h"
#include "engine/dbf/companion_files.h"
#include "engine/sql/function_catalog.h"
#include "engine/sql/functions_common.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace dorvak::sql {

namespace {

using TagNames = std::vector<std::string>;

// The index file a statement names: backslashes read as slashes, relative to the
// data folder, found in any letter case, ".cdx" added when the name has no extension.
std::filesystem::path indexPath(sqlite3_context* context, sqlite3_value* name, const char* function)
{
    std::string text(textOf(name));
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    for (char& c : text) {
        if (c == '\\')
            c = '/';
    }
    std::filesystem::path path(text);
    const auto* functions = static_cast<const FunctionContext*>(sqlite3_user_data(context));
    if (path.is_relative() && functions)
        path = functions->dataFolder / path;
    if (auto found = dbf::findIgnoringCase(path))
        return *found;
    if (!path.has_extension()) {
        if (auto found = dbf::findIgnoringCase(std::filesystem::path(path).replace_extension(".cdx")))
            return *found;
    }
    throw SqlError(std::string(function) + "(): index file '" + text + "' does not exist (looked for '" +
                   path.string() + "')");
}

// Calls `use` with the tag names of the file named by args[0], read once per statement.
template <typename Use>
void withTagNames(sqlite3_context* context, sqlite3_value** args, const char* function, Use use)
{
    if (auto* cached = static_cast<TagNames*>(sqlite3_get_auxdata(context, 0)))
        return use(*cached);
    auto names = std::make_unique<TagNames>();
    const auto file = dbf::CdxFile::open(indexPath(context, args[0], function));
    for (const dbf::CdxTag& tag : file->tags())
        names->push_back(tag.name);
    use(*names);
    // SQLite may free the data at once when the argument is not a constant, so it is
    // handed over only after its last use here.
    sqlite3_set_auxdata(context, 0, names.release(), [](void* data) { delete static_cast<TagNames*>(data); });
}

void tagcount(sqlite3_context* context, int, sqlite3_value** args)
{
    if (isNull(args[0]))
        return sqlite3_result_null(context);
    withTagNames(context, args, "TAGCOUNT",
                 [&](const TagNames& names) { sqlite3_result_int64(context, static_cast<sqlite3_int64>(names.size())); });
}

// TAG(cdxFile, n): the name of tag n (1-based, upper case as stored); the empty
// text when there is no such tag.
void tag(sqlite3_context* context, int argc, sqlite3_value** args)
{
    if (anyNull(argc, args))
        return sqlite3_result_null(context);
    const int64_t number = integerArg(args[1], "TAG");
    withTagNames(context, args, "TAG", [&](const TagNames& names) {
        if (number < 1 || static_cast<uint64_t>(number) > names.size())
            return resultText(context, {});
        resultText(context, names[static_cast<size_t>(number - 1)]);
    });
}

} // namespace

void registerIndexFunctions(sqlite3* db, FunctionContext* context)
{
    registerFunctionTable(db,
                          {
                              {"vfp_tagcount", 1, guarded<tagcount>, SQLITE_DIRECTONLY},
                              {"vfp_tag", 2, guarded<tag>, SQLITE_DIRECTONLY},
                          },
                          context);
}

} // namespace dorvak::sql
