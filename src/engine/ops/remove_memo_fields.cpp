// remove_memo_fields.cpp: memo fields turned into Character fields once their
// memo file is gone.
//
// The memo flag is cleared before each rewrite, so that the table opens without
// its memo file, and once more at the end; the memo file and its backup are
// deleted even when a rewrite fails. The table's own copy stays until it opens.

#include "engine/ops/remove_memo_fields.h"

#include "engine/dbf/backup.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "engine/ops/alter_column.h"

#include <exception>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace dorvak::ops {

namespace fs = std::filesystem;

namespace {

void removeCompanion(const fs::path& table, std::string_view extension)
{
    if (auto companion = dbf::findCompanion(table, extension)) {
        std::error_code ignored;
        fs::remove(*companion, ignored);
    }
}

/// True when the table opens as the table window opens it.
bool opens(const fs::path& file)
{
    try {
        dbf::Table::open(file, dbf::OpenOptions{.strict = true});
        return true;
    } catch (const dbf::DbfError&) {
        return false;
    }
}

} // namespace

void RemoveMemoFields(const fs::path& file, bool createBackups)
{
    // The copy is made even without the backup setting, and then removed only
    // once the table opens: a repair that goes wrong leaves the table as it was.
    const fs::path backup = dbf::makeNumberedBackupCopy(file);
    // A dBase table has no null flags: its fields become plain Character fields.
    const bool nullable = !dbf::IsDBaseType(dbf::FileTypeName(file));
    const std::vector<std::string> memoFields = dbf::MemoFieldNames(file);

    std::exception_ptr failure;
    try {
        for (const std::string& name : memoFields) {
            dbf::ClearMemoFlag(file);
            dbf::FieldSpec fieldSpec;
            fieldSpec.name = name;
            fieldSpec.type = 'C';
            fieldSpec.width = 254;
            fieldSpec.decimals = 0;
            fieldSpec.nullable = nullable;
            try {
                alterColumn(file, name, fieldSpec);
            } catch (const std::exception&) {
                // A field that cannot be rewritten stays as it is; the memo file is dropped regardless.
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }

    removeCompanion(file, ".fpt");
    removeCompanion(file, ".tbk");
    if (failure) {
        try {
            dbf::ClearMemoFlag(file);
        } catch (...) {
            // The first failure is the one to report.
        }
        std::rethrow_exception(failure);
    }
    dbf::ClearMemoFlag(file);
    if (!createBackups && opens(file)) {
        std::error_code ignored;
        fs::remove(backup, ignored);
    }
}

} // namespace dorvak::ops
