#pragma once
// dataset.h: what the exporters walk: the rows of a grid, in the grid's order,
// with its columns as the user sees them.
//
// The table model implements it for table windows and batch runs; other grids
// (structure editor, statistics) implement it for theirs. A row is read whole
// into a DatasetRecord that the caller keeps and reuses, so a walk over a million
// rows allocates nothing per row. Texts are UTF-8.
#include "engine/dbf/value.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dorvak::model {

enum class Alignment : uint8_t { Left, Right, Center };

struct DatasetColumn {
    QString title;          // the column title
    QString fieldName;      // the name of its field
    char fieldType = 'C';   // the field's type letter
    int fieldWidth = 0;     // bytes in the record
    int decimals = 0;
    QString fieldTypeText;  // "Character(10,0)", "Integer autoinc(4,0)"
    bool acceptsNull = false;
    int width = 64;         // pixels; 1 for a hidden column
    Alignment alignment = Alignment::Left;
    Alignment titleAlignment = Alignment::Left;
    /// The memo-like fields whose contents are bytes: G, P, W, Q.
    bool isBlob() const { return fieldType == 'G' || fieldType == 'P' || fieldType == 'W' || fieldType == 'Q'; }
    /// M (text memo).
    bool isMemo() const { return fieldType == 'M'; }
};

/// One row as read: one value per column, in column order.
struct DatasetRecord {
    uint32_t recordNumber = 0; // physical, 1-based
    bool deleted = false;      // the deletion flag is set
    std::vector<dbf::Value> values;
};

class Dataset {
public:
    virtual ~Dataset() = default;
    virtual int columnCount() const = 0;
    virtual const DatasetColumn& column(int index) const = 0;
    /// Rows in the current order (the filter applied).
    virtual qint64 recordCount() const = 0;
    /// Reads row `row` (0-based, current order) into `out`.
    virtual void readRecord(qint64 row, DatasetRecord& out) const = 0;
    /// True when record number `recordNumber` is in the deleted-record set
    /// (FDeletedRecords of the table window showing the grid).
    virtual bool isDeletedRecord(uint32_t recordNumber) const = 0;
    /// The deleted-record set's size.
    virtual qint64 deletedCount() const = 0;
    /// The display text of a column's value in `record` (UTF-8): a view of the
    /// value's own bytes, or of `buffer` where the text had to be made. Valid
    /// until the record or the buffer changes.
    virtual std::string_view text(const DatasetRecord& record, int column, std::string& buffer) const;
    /// True when readRecord and text may run on several threads at once (an
    /// export then formats its rows in parallel).
    virtual bool concurrentReads() const { return false; }
};

/// The display text of a value of a field: text without its trailing blanks,
/// numbers with the field's decimals, logicals as True/False, dates in the
/// display date format, NULL and blobs as empty text. Text values are returned
/// as a view of their bytes; everything else is written to `buffer`.
std::string_view displayText(const dbf::Value& value, const DatasetColumn& column, std::string& buffer);

/// The text without its leading and trailing blanks.
std::string_view trimBlanks(std::string_view text);

/// The date format values are shown in (Qt date format text, four-digit years):
/// the system locale's short format, or yyyy-MM-dd under the C locale.
QString displayDateFormat();

/// What an empty date shows (FEmptyDate): today's date in the display format
/// with every character but the separators blank, "    -  -  " for yyyy-MM-dd.
QString emptyDateText();

} // namespace dorvak::model
