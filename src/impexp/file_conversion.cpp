// file_conversion.cpp: converting a table's file type, saving a copy, appending
// from another table.
//
// A conversion copies the table to a new name~xxxxxx.dbf with the engine's COPY TO (as
// EXECSCRIPT's "USE t / COPY TO t~ [TYPE FOXPLUS] [AS n]" would; the copy is
// called directly, so no file name has to be written into a script), and only
// when that succeeded are files moved: the table and its memo to the backups,
// the copy into place. The memo kept as name.tbk is the one the table had, also
// when the new memo file has the same extension and replaces it.

#include "impexp/file_conversion.h"
#include "impexp/file_path.h"

#include "engine/dbf/companion_files.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/ops/copy_to.h"
#include "engine/ops/temporary_file.h"
#include "engine/sql/connection.h"
#include "engine/sql/sql_error.h"
#include "impexp/csv_import.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvak::impexp {

namespace fs = std::filesystem;
using dbf::DbfError;
using dbf::ErrorKind;

namespace {

fs::path withExtension(const fs::path& file, const char* extension)
{
    fs::path result = file;
    result.replace_extension(extension);
    return result;
}

void moveFile(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        throw DbfError(ErrorKind::Io, from,
                       "cannot rename " + dbf::quotedName(from) + " to " + dbf::quotedName(to) + ": " + ec.message());
    }
}

void removeFile(const fs::path& file)
{
    std::error_code ec;
    fs::remove(file, ec);
    if (ec)
        throw DbfError(ErrorKind::Io, file, "cannot delete " + dbf::quotedName(file) + ": " + ec.message());
}

void copyFile(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    if (fs::exists(to, ec) && fs::equivalent(from, to, ec))
        return; // already the same file
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        throw DbfError(ErrorKind::Io, from,
                       "cannot copy " + dbf::quotedName(from) + " to " + dbf::quotedName(to) + ": " + ec.message());
    }
}

int codePageNumber(const QString& text, const fs::path& table)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const int number = trimmed.toInt(&ok, 10);
    if (!ok || number < 0 || trimmed.startsWith('+')) {
        throw DbfError(ErrorKind::BadArgument, table,
                       "cannot convert " + dbf::quotedName(table) + ": '" + trimmed.toStdString() +
                           "' is not a code page number");
    }
    return number;
}

/// True when `file` must not be replaced by a conversion: it has no write
/// permission bit, or this user may not write it. The bits are looked at
/// first because root passes every access() check, read-only files included.
bool isReadOnly(const fs::path& file)
{
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        return false; // missing: the copy reports it
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::access(file.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
}

/// Refuses to convert a table whose file or memo file is read-only: the
/// conversion replaces both by new, writable files.
void requireWritable(const fs::path& table)
{
    if (isReadOnly(table))
        throw DbfError(ErrorKind::ReadOnly, table,
                       "cannot convert " + dbf::quotedName(table) + ": the file is read-only");
    for (const char* extension : {".fpt", ".dbt"}) {
        const std::optional<fs::path> memo = dbf::findCompanion(table, extension);
        if (memo && isReadOnly(*memo))
            throw DbfError(ErrorKind::ReadOnly, table,
                           "cannot convert " + dbf::quotedName(table) + ": its memo file " +
                               dbf::quotedName(*memo) + " is read-only");
    }
}

} // namespace

void ConvertFileType(bool toDBase, const QString& file, const QString& codePageText, bool createBackups)
{
    const fs::path table = toPath(file);
    const char* newMemoExtension = toDBase ? ".dbt" : ".fpt";
    const char* oldMemoExtension = toDBase ? ".fpt" : ".dbt";
    requireWritable(table);

    // An error of the copy reaches the caller before any file is moved. The copy
    // gets a name no file had, so a user's own orders~.dbf is never replaced.
    ops::CopyOptions options;
    options.foxplus = toDBase;
    options.codePage = codePageNumber(codePageText, table);
    const fs::path temporary = ops::createTemporaryBeside(table, "~");
    try {
        ops::copyTo(table, temporary, options);
    } catch (...) {
        std::error_code ec;
        fs::remove(temporary, ec);
        if (const std::optional<fs::path> memo = dbf::findCompanion(temporary, newMemoExtension))
            fs::remove(*memo, ec);
        throw;
    }
    // Without the copy nothing is moved, the backups included: renaming the table
    // to name.bak would otherwise leave no table at all.
    if (!fs::exists(temporary))
        throw DbfError(ErrorKind::Io, temporary, "cannot convert " + dbf::quotedName(table) + ": its copy " +
                                                     dbf::quotedName(temporary) + " is missing");

    const std::optional<fs::path> oldMemo = dbf::findCompanion(table, oldMemoExtension);
    const std::optional<fs::path> sameMemo = dbf::findCompanion(table, newMemoExtension);
    if (createBackups) {
        const fs::path backup = withExtension(table, ".bak");
        const fs::path memoBackup = withExtension(table, ".tbk");
        removeFile(backup);
        removeFile(memoBackup);
        moveFile(table, backup);
        if (const std::optional<fs::path>& memo = oldMemo ? oldMemo : sameMemo)
            moveFile(*memo, memoBackup);
    }

    moveFile(temporary, table);
    if (const std::optional<fs::path> temporaryMemo = dbf::findCompanion(temporary, newMemoExtension)) {
        const fs::path memo = sameMemo && fs::exists(*sameMemo) ? *sameMemo : dbf::companionPath(table, newMemoExtension);
        moveFile(*temporaryMemo, memo);
    }
    if (oldMemo && fs::exists(*oldMemo))
        removeFile(*oldMemo);
    // Our files carry no hidden attribute: the copy is never marked, so there is
    // nothing to clear.
}

void SaveAsCopy(const QString& file, const QString& target)
{
    const fs::path from = toPath(file);
    const fs::path to = toPath(target);
    std::error_code ec;
    if (fs::exists(to, ec) && fs::equivalent(from, to, ec))
        throw DbfError(ErrorKind::BadArgument, from, "cannot save " + dbf::quotedName(from) + " as itself");
    copyFile(from, to);
    const bool dBase3 = dbf::FileTypeName(from).find("dBase III plus") != std::string::npos;
    for (const char* extension : {dBase3 ? ".dbt" : ".fpt", ".bak", ".tbk"}) {
        if (const std::optional<fs::path> companion = dbf::findCompanion(from, extension))
            copyFile(*companion, dbf::companionPath(to, extension));
    }
}

qint64 AppendFrom(const QString& table, const QString& source)
{
    const fs::path tablePath = toPath(QFileInfo(table).absoluteFilePath());
    const fs::path sourcePath = toPath(QFileInfo(source).absoluteFilePath());
    const QString common = QString::fromStdString(dbf::CommonFields(tablePath, sourcePath));
    if (common.isEmpty())
        return 0;

    // The names come from the files' headers: each must be a plain field name
    // before it is written into the statement.
    std::string insertNames;
    std::string selectNames;
    for (const QString& name : common.split(',')) {
        try {
            requireFieldName(name);
        } catch (const std::runtime_error& error) {
            throw DbfError(ErrorKind::BadArgument, sourcePath,
                           "cannot append from " + dbf::quotedName(sourcePath) + ": " + error.what());
        }
        insertNames += (insertNames.empty() ? "[" : ", [") + name.toStdString() + "]";
        selectNames += (selectNames.empty() ? "s." : ", s.") + name.toStdString();
    }
    sql::Connection connection(tablePath.parent_path(), 0);
    try {
        return connection.execute("INSERT INTO " + quotedFileName(QFileInfo(table).absoluteFilePath()).toStdString() +
                                  " (" + insertNames + ") SELECT " + selectNames + " FROM " +
                                  quotedFileName(QFileInfo(source).absoluteFilePath()).toStdString() + " s");
    } catch (const sql::SqlError& error) {
        throw sql::SqlError("cannot append from " + dbf::quotedName(sourcePath) + " to " +
                            dbf::quotedName(tablePath) + ": " + error.what());
    }
}

} // namespace dorvak::impexp
