#pragma once
// csv_import.h: reading a delimited text file into a DBF table, and the pieces
// the XML importers share with it.
//
// The file is read in the system ANSI code page. A missing destination is
// created by CREATE TABLE from the names and types rows (or as field1..fieldN of
// Character(254,0)); an existing one takes the columns by position. Names and
// type texts come from the file, so each is checked before it reaches the
// statement text: a name that cannot name a field ends the import with an error
// naming it rather than being spliced into SQL.
#include "engine/dbf/value.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dorvak::dbf {
class Table;
}

namespace dorvak::impexp {

class Progress;

/// Lines of a file (a last line without a line end counts). A file of 100,000,000
/// bytes or more is estimated from the length of its first line; 0 when the file
/// cannot be read.
qint64 CountLines(const QString& file);

/// What the window's import asks beyond the batch's arguments.
struct CsvImportOptions {
    int codePage = 0;            // the file's code page; 0: the system ANSI code page
    bool matchFieldNames = false; // an existing table takes the columns of the names row by field name
                                  // (columns without a field of their name are left out), not by position
};

/// Imports lines startRow .. startRow + rowCount - 1 (1-based; rowCount 0: to the
/// end) of `source` into `destination`, creating it when it does not exist.
/// `delimiter` "\t" (any case) stands for TAB. A record the table refuses is
/// reported through progress->ShowWarning and skipped; a null `progress` is
/// silent. Returns the error text, empty on success (the message of the last
/// refused record when records were refused). A failure (a line with more values
/// than fields or an open quote, a binary file, a column without a name, no
/// column that meets a field) names the file and line and leaves no records in
/// an existing destination and no new destination; Cancel keeps what was stored.
QString ImportCSV(int startRow, int rowCount, const QString& source, Progress* progress, bool typesRow, bool namesRow,
                  const QString& delimiter, const QString& destination, const CsvImportOptions& options = {});

// Shared with the XML importers.

/// Throws std::runtime_error unless `name` can name a field of a new table: 1 to 10
/// ASCII letters, digits and underscores, not starting with a digit. The message
/// shows the name as `shownAs` when that is given.
void requireFieldName(const QString& name, const QString& shownAs = QString());

/// A field type text from a file, "Numeric(10,2)", split and checked.
struct TypeText {
    QString name;                  // trimmed text before "(": "Numeric"
    char letter = 0;               // from the type name list; 0 when the name is not in it
    std::optional<int> width;      // the numbers in parentheses, when given
    std::optional<int> decimals;
    bool autoinc = false;          // the text contains "autoinc" (any case)
    /// The letter and the numbers as a field list writes them: "N(10,2)", "C(20)",
    /// "D" when the text gave none.
    std::string definition() const;
};

/// Splits a type text. For a name in the type name list, throws std::runtime_error
/// naming `fieldName` when the part from "(" on is not "(width)" or
/// "(width,decimals)" with whole numbers; the rest of an unknown type is not read.
TypeText parseTypeText(const QString& text, const QString& fieldName);

/// Appends records to a table a batch at a time, so a large import needs one
/// write per batch instead of one per record. A record whose values the table
/// refuses is handed to `onRefused` with its tag and the engine's message and is
/// not written; the records around it are. `onRefused` may throw to stop.
class RecordWriter {
public:
    using RefusedHandler = std::function<void(qint64 tag, const std::string& message)>;

    RecordWriter(dbf::Table& table, RefusedHandler onRefused);
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    /// The row to fill next: one value per user field, in userFields() order, all
    /// NULL. It is appended by a later flush; `tag` names it in a refusal.
    std::vector<dbf::Value>& nextRow(qint64 tag);
    /// Takes back the row given by the last nextRow (a line with nothing to store).
    void dropLastRow();
    /// Writes the rows collected so far.
    void flush();
    /// Records written so far.
    qint64 written() const { return m_written; }

private:
    static constexpr size_t BatchSize = 1024;

    dbf::Table& m_table;
    RefusedHandler m_onRefused;
    std::vector<std::vector<dbf::Value>> m_rows; // reused buffers; the first m_filled are pending
    std::vector<qint64> m_tags;
    size_t m_filled = 0;
    qint64 m_written = 0;
};

} // namespace dorvak::impexp
