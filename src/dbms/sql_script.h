#pragma once
// sql_script.h: a DBF table written as an SQL script for another database
// system: an optional SELECT, an optional CREATE TABLE with the system's column
// types, and one INSERT per record.
//
// The generator walks a Dataset (the table window's model, or one opened for a
// test) and hands the script over line by line, so the preview takes the first
// ten INSERTs into an editor and a save streams every record to the file without
// holding the script in memory. Values are escaped for the target: the quote
// character is doubled, and for MySQL/MariaDB backslashes too, so a script run by
// the server recreates every text exactly.
#include "dbms/field_type_map.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace dorvak::model {
class Dataset;
}

namespace dorvak::dbms {

/// The file encodings of a saved script, numbered as in the dialog's list.
enum class ScriptEncoding : int { Ansi = 0, Utf16 = 1, Utf8 = 2 };

struct ScriptOptions {
    bool select = false;                 // SELECT clause
    bool create = true;                  // CREATE TABLE clause
    bool insert = true;                  // INSERT INTO clauses
    bool skipDeleted = false;            // records in the deleted-record set are left out
    bool brackets = false;               // names in [ ]
    bool addGo = false;                  // a GO line after each statement and every goStep INSERTs
    int goStep = 100;                    // 1..1000
    Dbms syntax = Dbms::None;            // column types of the CREATE TABLE
    QString dateFormat;                  // Qt date-time format for D and T values; empty: ISO
    QString quote = QStringLiteral("'"); // encloses texts and dates; trimmed before use
    bool trimSpaces = true;              // trailing blanks of texts removed
    bool replaceBool = true;             // logicals as 1/0
    bool replaceCrLf = true;             // CR LF inside texts becomes the pilcrow
    bool definedFields = false;          // INSERT INTO T (definedFieldList) ...
    QString definedFieldList;            // comma separated, as typed
};

/// What a generation did.
struct ScriptResult {
    bool cancelled = false;
    int64_t inserts = 0; // INSERT statements written
};

/// Receives the script one line at a time (no line end).
using ScriptLineSink = std::function<void(const QString& line)>;
/// Called after each record with the record position and the count; false cancels.
using ScriptProgress = std::function<bool(int64_t done, int64_t total)>;

/// The preview's limit of INSERT statements.
inline constexpr int64_t PreviewInserts = 10;

/// The table name of a script: the file name without folder and extension.
QString scriptTableName(const QString& fileName);

/// `name` as it is written in the script: in brackets with `brackets` (a "]" in
/// it doubled), as it is when it is a plain identifier, else in the target's
/// identifier quotes (back quotes for MySQL, double quotes elsewhere) with the
/// quote doubled, so a file name never changes what a statement does.
QString scriptIdentifier(const QString& name, bool brackets, Dbms syntax);

/// `text` between `quote` characters, the quote doubled inside; for MySQL a
/// backslash doubled too. An empty quote leaves the text as it is.
QString scriptLiteral(const QString& text, const QString& quote, Dbms syntax);

/// Writes the script of `dataset` (table `tableName`) to `sink`: with
/// `maxInserts` >= 0 at most that many records are read and the line
/// "-- and so on..." (`andSoOn`) closes the script; -1 reads every record.
ScriptResult generateScript(const model::Dataset& dataset, const QString& tableName, const ScriptOptions& options,
                            int64_t maxInserts, const QString& andSoOn, const ScriptLineSink& sink,
                            const ScriptProgress& progress = {});

/// Writes a script file beside `fileName` and renames it into place: lines end
/// with CR LF; ANSI is encoded in `ansiCodePage` without byte order mark, UTF-16
/// little-endian and UTF-8 start with theirs. The writer is fed by `produce`,
/// which gets the sink to call per line and returns false to cancel (the old file
/// then stays). False and a message in `error` on failure or cancel.
bool writeScriptFile(const QString& fileName, ScriptEncoding encoding, int ansiCodePage,
                     const std::function<bool(const ScriptLineSink&)>& produce, QString* error);

} // namespace dorvak::dbms
