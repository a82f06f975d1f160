/*
 * Presents a dBase-style table as a Qt table model. Rows map to record numbers either directly or
 * through an ascending list that a filter chose. Columns map to the table's user fields in an
 * order and width the user can change. Cells are read from the table on demand, with the raw
 * stored bytes shown when a number or date cannot be read. One record at a time is edited in a
 * buffer of values indexed by field index: edit() or beginAppend() starts the edit, the setField
 * methods change it, and post() or cancel() ends it. Filtering and clearing first end any open
 * edit through checkBrowseMode.
 */
#include "tablewin/table_model.h"

#include "engine/codepage/codec.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "engine/sql/connection.h"
#include "engine/sql/quoting.h"

#include <QDate>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace dorvak::tablewin {

using dbf::Value;
using impexp::Alignment;
using impexp::DatasetColumn;
using impexp::DatasetRecord;

namespace {

/// Fields whose contents are bytes, which a grid cell cannot edit as text:
/// G, P, W, Q, and binary memos (B in dBase tables).
bool isBlobField(const dbf::Field& field)
{
    switch (field.type) {
    case 'G': case 'P': case 'W': case 'Q':
        return true;
    default:
        return field.isMemo() && field.type != 'M';
    }
}

/// What a field of a blank record reads as: blanks for texts, numbers, dates
/// and logicals, zero for the binary numbers (I, B, Y); never NULL.
Value blankValue(const dbf::Field& field)
{
    // The memo check comes before the type switch, so a binary memo of type B gets empty bytes
    // rather than the 0.0 that the numeric B case below gives.
    if (field.isMemo())
        return field.type == 'M' ? Value::fromText("") : Value::fromBinary("");
    switch (field.type) {
    case 'N':
    case 'F':
        // For example, N(10,0) reads as a blank Integer and N(10,2) as a blank Double.
        return Value::blankOf(field.decimals == 0 ? Value::Kind::Integer : Value::Kind::Double);
    case 'D': return Value::blankOf(Value::Kind::Date);
    case 'T': return Value::blankOf(Value::Kind::DateTime);
    case 'L': return Value::blankOf(Value::Kind::Logical);
    case 'I': return Value::fromInteger(0);
    case 'B': return Value::fromDouble(0.0);
    case 'Y': return Value::fromCurrency(0);
    case 'Q': return Value::fromBinary("");
    default: return Value::fromText("");
    }
}

/// Values compare as stored: a C field pads its text with blanks.
bool sameStoredValue(const dbf::Field& field, const Value& a, const Value& b)
{
    // Only when both sides are text; other kinds, and a C field holding NULL, fall through to
    // operator==.
    if (field.type == 'C' && a.kind == Value::Kind::Text && b.kind == Value::Kind::Text) {
        // find_last_not_of gives npos for all blanks, and npos + 1 is 0
        auto unpadded = [](const std::string& t) { return std::string_view(t).substr(0, t.find_last_not_of(' ') + 1); };
        // For example, "abc   " and "abc" are equal, so retyping a C cell's text without its
        // padding counts as no change.
        return unpadded(a.bytes) == unpadded(b.bytes);
    }
    return a == b;
}

/// Writes to the table so that a failure leaves the files as they were. A
/// record is always written in one piece, after every value of it is encoded;
/// only memos reach the disk before that, so a write that puts memos goes
/// through the table's journal, which appends them and cuts them off again.
template <typename Write>
auto writeWhole(dbf::Table& table, bool writesMemos, Write&& write)
{
    // The return type is whatever write returns, so appends get a record number back and updates
    // get a bool.
    if (!writesMemos)
        return write();
    // beginChanges must come before the write so that rollbackChanges can cut off any memo blocks
    // the write appended; commitChanges runs only once write has returned.
    table.beginChanges();
    try {
        auto result = write();
        table.commitChanges();
        return result;
    } catch (...) {
        try {
            table.rollbackChanges();
        } catch (...) {
            // The write's own error is the one to report.
        }
        throw;
    }
}

// The text is wrapped in double quotes as it is, for use in rejectText's message.
std::string quoted(const QString& text)
{
    return "\"" + text.toStdString() + "\"";
}

// Always throws, for example: field AMOUNT: "12x" is not a number. Being noreturn lets a switch
// case end with it and no return.
[[noreturn]] void rejectText(const DatasetColumn& column, const QString& text, const std::string& why)
{
    throw std::invalid_argument("field " + column.fieldName.toStdString() + ": " + quoted(text) + " " + why);
}

// number is always set on success; integer is meaningful only when isInteger is true.
struct ParsedNumber {
    bool isInteger = false; // `integer` holds it exactly
    int64_t integer = 0;
    double number = 0.0;
};

/// A number as typed: blanks around it, '.' or the locale's decimal separator.
bool parseNumber(const QString& text, ParsedNumber& out)
{
    // The text is trimmed and the locale's separator is turned into '.'; for example, "1,5" under
    // a locale that uses a comma parses as 1.5.
    QString normalized = text.trimmed();
    const QString point = QLocale::system().decimalPoint();
    if (!point.isEmpty() && point != QLatin1String("."))
        normalized.replace(point, QLatin1String("."));
    const std::string bytes = normalized.toStdString();
    std::string_view digits = bytes;
    // from_chars rejects a leading '+', so one is stripped first: "+5" becomes "5".
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    // After the strip a leading '-' must also have been there before it, so "-5" passes and "+-1"
    // does not.
    if (digits.empty() || digits.starts_with('-') != bytes.starts_with('-'))
        return false; // empty, or "+-1"
    const char* end = digits.data() + digits.size();
    // An integer is tried first. "42" gives isInteger with number 42.0. "1e3" stops early and
    // "99999999999999999999" overflows int64, so both go on to the double parse.
    const auto asInteger = std::from_chars(digits.data(), end, out.integer);
    if (asInteger.ec == std::errc() && asInteger.ptr == end) {
        out.isInteger = true;
        out.number = static_cast<double>(out.integer);
        return true;
    }
    const auto asDouble = std::from_chars(digits.data(), end, out.number);
    out.isInteger = false;
    // The whole text must be consumed, and a parsed "inf" or "nan" is refused by isfinite.
    return asDouble.ec == std::errc() && asDouble.ptr == end && std::isfinite(out.number);
}

/// A date in the grid's format, or as yyyy-MM-dd.
bool parseDate(const QString& text, dbf::CivilDate& out)
{
    // The first format QDate accepts decides the result: its isValidCivil answer is returned
    // without trying the next format.
    for (const QString& format : {impexp::displayDateFormat(), QStringLiteral("yyyy-MM-dd")}) {
        const QDate date = QDate::fromString(text, format);
        if (date.isValid()) {
            out = {date.year(), date.month(), date.day()};
            return dbf::isValidCivil(out);
        }
    }
    return false;
}

/// hh:mm or hh:mm:ss.
bool parseTime(const QString& text, int& hour, int& minute, int& second)
{
    // Compiled once. The hour takes one or two digits, while minute and second take exactly two:
    // "9:05" gives 9, 5, 0 and "24:00" fails the range check below.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    hour = match.captured(1).toInt();
    minute = match.captured(2).toInt();
    second = match.hasCaptured(3) ? match.captured(3).toInt() : 0;
    return hour < 24 && minute < 60 && second < 60;
}

/// True for a date text with nothing but separators and blanks (emptyDateText()).
bool isEmptyDateText(const QString& text)
{
    // For example, "  /  /    " is empty, and any digit makes the text not empty.
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

} // namespace

// DeletedRecords

bool DeletedRecords::contains(uint32_t recordNumber) const
{
    // binary_search needs m_numbers in ascending order; insert and remove keep that order.
    return std::binary_search(m_numbers.begin(), m_numbers.end(), recordNumber);
}

void DeletedRecords::insert(uint32_t recordNumber)
{
    // The number is inserted only at its sorted place and only when it is absent, so no duplicate
    // appears.
    auto at = std::lower_bound(m_numbers.begin(), m_numbers.end(), recordNumber);
    if (at == m_numbers.end() || *at != recordNumber)
        m_numbers.insert(at, recordNumber);
}

void DeletedRecords::remove(uint32_t recordNumber)
{
    // Removing a number that is not in the list does nothing.
    auto at = std::lower_bound(m_numbers.begin(), m_numbers.end(), recordNumber);
    if (at != m_numbers.end() && *at == recordNumber)
        m_numbers.erase(at);
}

// TableModel

TableModel::TableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

TableModel::~TableModel() = default;

void TableModel::open(const QString& fileName, int codePage, bool writable)
{
    dbf::OpenOptions options;
    options.codePage = codePage;
    options.writable = writable;
    // The table is opened and its deleted records scanned before beginResetModel, so if either
    // throws the model keeps showing the previous table unchanged.
    auto table = dbf::Table::open(fileName.toStdString(), options);
    std::vector<uint32_t> deleted = dbf::ScanDeletedRecords(fileName.toStdString());

    beginResetModel();
    m_table = std::move(table);
    m_fileName = QFileInfo(fileName).absoluteFilePath();
    // The requested code page is kept as well as the one the table reports, so reopen() asks for
    // the same one again.
    m_requestedCodePage = codePage;
    m_writable = writable;
    m_recordTotal = m_table->recordCount();
    // Any edit buffer of the previous table is dropped without being written.
    endEdit();
    m_codePage = m_table->codePage();
    m_deleted.assign(std::move(deleted));
    m_filtered = false;
    m_rows.clear();
    m_filterExpression.clear();
    m_columnFilters.clear();
    // This resets column order and widths; reopen() restores them afterwards.
    buildColumns();
    endResetModel();
}

void TableModel::reopen()
{
    if (!m_table)
        return;
    // These are copied before open() clears the columns and the filter.
    const std::vector<DatasetColumn> oldColumns = m_columns;
    const QString expression = m_filterExpression;
    const std::vector<ColumnFilter> filters = m_columnFilters;
    const bool wasFiltered = m_filtered;
    open(m_fileName, m_requestedCodePage, m_writable);

    // Columns whose field is still there keep their order and width.
    std::vector<int> order;
    std::vector<bool> placed(m_columns.size(), false);
    for (const DatasetColumn& old : oldColumns) {
        for (size_t i = 0; i < m_columns.size(); ++i) {
            if (!placed[i] && dbf::sameFieldName(m_columns[i].fieldName.toStdString(), old.fieldName.toStdString())) {
                placed[i] = true;
                m_columns[i].width = old.width;
                order.push_back(static_cast<int>(i));
                break;
            }
        }
    }
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (!placed[i])
            order.push_back(static_cast<int>(i));
    // m_columns, m_columnFields and m_fieldTypes are parallel by column index, so all three are
    // reordered by the same list.
    beginResetModel();
    std::vector<DatasetColumn> columns;
    std::vector<int> fields;
    QStringList types;
    for (int i : order) {
        columns.push_back(m_columns[static_cast<size_t>(i)]);
        fields.push_back(m_columnFields[static_cast<size_t>(i)]);
        types.push_back(m_fieldTypes[i]);
    }
    m_columns = std::move(columns);
    m_columnFields = std::move(fields);
    m_fieldTypes = std::move(types);
    endResetModel();

    if (!wasFiltered)
        return;
    // An expression filter wins over column filters. m_filterCaseSensitive and m_filterPartial are
    // untouched by open(), so they still hold the previous settings.
    try {
        if (!expression.isEmpty())
            setFilterExpression(expression);
        else
            setColumnFilters(filters, m_filterCaseSensitive, m_filterPartial);
    } catch (const std::exception&) {
        clearFilter(); // the filter names a field that is gone
    }
}

// An open edit is discarded, not posted.
void TableModel::close()
{
    beginResetModel();
    endEdit();
    m_table.reset();
    m_recordTotal = 0;
    m_writable = false;
    m_columns.clear();
    m_columnFields.clear();
    m_fieldTypes.clear();
    m_deleted.clear();
    m_rows.clear();
    m_filtered = false;
    endResetModel();
}

// Rereads the deletion flags from the file without emitting any model signal.
void TableModel::rescanDeleted()
{
    if (m_table)
        m_deleted.assign(dbf::ScanDeletedRecords(m_fileName.toStdString()));
}

// m_columnFields maps each column to its index in fields(). userFields() supplies these in field
// order, so a freshly built model reads records in one pass in readRecord.
void TableModel::buildColumns()
{
    m_columns.clear();
    m_columnFields.clear();
    m_fieldTypes.clear();
    for (int index : m_table->userFields()) {
        const dbf::Field& field = m_table->fields()[static_cast<size_t>(index)];
        DatasetColumn column;
        // Field names are stored in the table's code page like its texts.
        column.fieldName = QString::fromStdString(m_table->codec().decode(field.name));
        column.title = column.fieldName;
        column.fieldType = field.type;
        column.fieldWidth = field.width;
        column.decimals = field.decimals;
        // The type name followed by (width,decimals), also kept in m_fieldTypes for each column.
        column.fieldTypeText = QString::fromStdString(dbf::FieldTypeNameOf(field.type, field.flags) + "("
                                                      + std::to_string(field.width) + ","
                                                      + std::to_string(field.decimals) + ")");
        column.acceptsNull = field.acceptsNull();
        // Numeric types are right-aligned and everything else is left-aligned.
        switch (field.type) {
        case 'N': case 'F': case 'I': case 'B': case 'Y':
            column.alignment = Alignment::Right;
            break;
        default:
            column.alignment = Alignment::Left;
        }
        m_fieldTypes.push_back(column.fieldTypeText);
        m_columns.push_back(std::move(column));
        m_columnFields.push_back(index);
    }
    // Called with its default arguments here.
    fitColumnWidths();
}

// Out-of-range or equal positions are ignored.
void TableModel::moveColumn(int from, int to)
{
    const int count = columnTotal();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    // Qt's destination is the old index before which the column lands, so moving right needs to +
    // 1: moving 1 to 3 passes 4, while the erase and insert below put the item at index 3.
    beginMoveColumns({}, from, from, {}, to > from ? to + 1 : to);
    auto move = [&](auto& list) {
        auto item = std::move(list[static_cast<size_t>(from)]);
        list.erase(list.begin() + from);
        list.insert(list.begin() + to, std::move(item));
    };
    move(m_columns);
    move(m_columnFields);
    m_fieldTypes.move(from, to);
    endMoveColumns();
}

// The width is kept at least 1 pixel, and the header is told so that views pick it up.
void TableModel::setColumnWidth(int column, int pixels)
{
    if (column < 0 || column >= columnTotal())
        return;
    m_columns[static_cast<size_t>(column)].width = std::max(1, pixels);
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void TableModel::fitColumnWidths(qint64 row, std::function<int(const QString&)> textWidth, int fontSize)
{
    if (!textWidth) {
        // A QCoreApplication without a GUI fails the cast, so this falls back to counting
        // characters. pointSize() can be -1 for a font set in pixels, hence max(1, ...).
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            const QFont font = QGuiApplication::font();
            const QFontMetrics metrics(font);
            textWidth = [metrics](const QString& text) { return metrics.horizontalAdvance(text); };
            if (fontSize <= 0)
                fontSize = std::max(1, font.pointSize());
        } else {
            // No font to measure with: an average character of a 9-point sans font.
            textWidth = [](const QString& text) { return static_cast<int>(text.size()) * 7; };
        }
    }
    // Also covers a caller-supplied textWidth with no font size.
    if (fontSize <= 0)
        fontSize = 9;
    const bool haveRow = row >= 0 && row < recordCount();
    for (int c = 0; c < columnTotal(); ++c) {
        DatasetColumn& column = m_columns[static_cast<size_t>(c)];
        int titleWidth = 0;
        // A title is measured per piece split on double blanks, and the widest piece counts. For
        // example, "Name  Code" measures "Name" and "Code" separately. 3 * fontSize of padding is
        // added: 27 at 9 points.
        for (const QString& piece : column.title.trimmed().split(QLatin1String("  ")))
            titleWidth = std::max(titleWidth, textWidth(piece));
        titleWidth += 3 * fontSize;
        int width = titleWidth;
        // The sample row can only widen a column, and never a blob or memo column.
        if (haveRow && !column.isBlob() && !column.isMemo())
            width = std::max(width, textWidth(displayText(row, c).trimmed()) + 3 * fontSize);
        column.width = width;
    }
    if (columnTotal() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnTotal() - 1);
}

// Filtering

void TableModel::setRows(std::vector<uint32_t> rows)
{
    // rowOfRecord searches m_rows with lower_bound, so callers pass it in ascending order.
    beginResetModel();
    m_rows = std::move(rows);
    m_filtered = true;
    endResetModel();
}

// A record is kept only if every active filter accepts the text its cell displays.
void TableModel::setColumnFilters(const std::vector<ColumnFilter>& filters, bool caseSensitive, bool partialCompare)
{
    if (!m_table)
        return;
    // The row set is about to change, so an open edit is posted or cancelled first; a failing post
    // throws before the filter changes.
    checkBrowseMode();
    std::vector<ColumnFilter> active;
    // Filters with empty text or an out-of-range column are dropped.
    for (const ColumnFilter& filter : filters)
        if (!filter.text.isEmpty() && filter.column >= 0 && filter.column < columnTotal())
            active.push_back(filter);
    m_columnFilters = active;
    m_filterCaseSensitive = caseSensitive;
    m_filterPartial = partialCompare;
    m_filterExpression.clear();
    if (active.empty()) {
        // Nothing left to filter on: clearFilter also empties m_columnFilters again.
        clearFilter();
        return;
    }
    std::vector<uint32_t> rows;
    Value value;
    std::string text;
    // Records are visited from 1 upward, so rows come out ascending. Deleted records are included.
    for (uint32_t recNo = 1; recNo <= m_recordTotal; ++recNo) {
        bool keep = true;
        for (const ColumnFilter& filter : active) {
            m_table->read(recNo, m_columnFields[static_cast<size_t>(filter.column)], value);
            const std::string_view shown = impexp::displayText(value, m_columns[static_cast<size_t>(filter.column)], text);
            if (!filterAccepts(filter.text, QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())),
                               caseSensitive, partialCompare)) {
                keep = false;
                break;
            }
        }
        if (keep)
            rows.push_back(recNo);
    }
    setRows(std::move(rows));
}

// The expression goes into the WHERE clause of a query on this file, run through a connection on
// the file's directory, and RECNO() gives the record numbers.
void TableModel::setFilterExpression(const QString& expression)
{
    if (!m_table)
        return;
    checkBrowseMode();
    const QString trimmed = expression.trimmed();
    if (trimmed.isEmpty()) {
        clearFilter();
        return;
    }
    const std::filesystem::path file = m_fileName.toStdString();
    sql::Connection connection(file.parent_path(), m_codePage);
    connection.setDeleted(false); // the window shows deleted records too
    // A failing query throws here, before the previous filter's state is touched.
    const sql::QueryResult result = connection.query("SELECT RECNO() FROM " + sql::quoteIdentifier(file.string())
                                                     + " WHERE " + trimmed.toStdString());
    std::vector<uint32_t> rows;
    rows.reserve(result.rows.size());
    // Records another handle appended since the open are not in view yet.
    for (const auto& row : result.rows)
        if (!row.empty() && row[0].kind == Value::Kind::Integer && row[0].integer >= 1
            && row[0].integer <= m_recordTotal)
            rows.push_back(static_cast<uint32_t>(row[0].integer));
    // The result order is not relied on; sorting gives rowOfRecord the ascending list it needs.
    std::sort(rows.begin(), rows.end());
    m_columnFilters.clear();
    m_filterExpression = trimmed;
    setRows(std::move(rows));
}

void TableModel::clearFilter()
{
    checkBrowseMode();
    beginResetModel();
    m_filtered = false;
    m_rows.clear();
    // Gives back the memory of a large row list.
    m_rows.shrink_to_fit();
    m_filterExpression.clear();
    m_columnFilters.clear();
    endResetModel();
}

// Reading

qint64 TableModel::recordCount() const
{
    // Counts records only; rowCount adds the row being appended.
    if (!m_table)
        return 0;
    return m_filtered ? static_cast<qint64>(m_rows.size()) : static_cast<qint64>(m_recordTotal);
}

// Gives 0 for any row outside the records, including the row being appended. Unfiltered, row 0 is
// record 1.
uint32_t TableModel::recordNumber(qint64 row) const
{
    if (row < 0 || row >= recordCount())
        return 0;
    return m_filtered ? m_rows[static_cast<size_t>(row)] : static_cast<uint32_t>(row + 1);
}

// This is the inverse of recordNumber. With m_rows {3,7,9}, record 7 gives row 1 and record 8
// gives -1.
qint64 TableModel::rowOfRecord(uint32_t recordNumber) const
{
    if (!m_table || recordNumber == 0)
        return -1;
    if (!m_filtered)
        return recordNumber <= m_recordTotal ? static_cast<qint64>(recordNumber) - 1 : -1;
    auto at = std::lower_bound(m_rows.begin(), m_rows.end(), recordNumber);
    return at != m_rows.end() && *at == recordNumber ? at - m_rows.begin() : -1;
}

Value TableModel::value(qint64 row, int column) const
{
    if (column < 0 || column >= columnTotal())
        return {};
    // The buffer is indexed by field index, so the column is mapped through m_columnFields.
    if (isEditedRow(row))
        return m_editValues[static_cast<size_t>(m_columnFields[static_cast<size_t>(column)])];
    const uint32_t recNo = recordNumber(row);
    if (recNo == 0)
        return {};
    return m_table->value(recNo, m_columnFields[static_cast<size_t>(column)]);
}

QString TableModel::displayText(qint64 row, int column) const
{
    if (column < 0 || column >= columnTotal())
        return {};
    if (isEditedRow(row)) {
        // A field the edit has not changed holds the stored value: it is shown
        // as the stored one is, unreadable bytes included.
        const auto fieldIdx = static_cast<size_t>(m_columnFields[static_cast<size_t>(column)]);
        // A new record shows every buffer value; an existing one shows only the changed fields
        // from the buffer.
        if (m_editAppending || m_editChanged[fieldIdx]) {
            std::string buffer;
            const std::string_view shown =
                impexp::displayText(m_editValues[fieldIdx], m_columns[static_cast<size_t>(column)], buffer);
            return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
        }
    }
    DatasetRecord record;
    record.recordNumber = recordNumber(row);
    if (record.recordNumber == 0 || column < 0 || column >= columnTotal())
        return {};
    // Sized to every column because text() indexes values by column, though only this one is read.
    record.values.resize(static_cast<size_t>(columnTotal()));
    m_table->read(record.recordNumber, m_columnFields[static_cast<size_t>(column)],
                  record.values[static_cast<size_t>(column)]);
    std::string buffer;
    const std::string_view shown = text(record, column, buffer);
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

void TableModel::readRecord(qint64 row, DatasetRecord& out) const
{
    out.recordNumber = recordNumber(row);
    out.values.resize(m_columns.size());
    // With no record, the values are cleared and not marked deleted.
    if (out.recordNumber == 0) {
        out.deleted = false;
        for (Value& v : out.values)
            v.clear();
        return;
    }
    out.deleted = m_table->isDeleted(out.recordNumber);
    // A walk through a big table lets the records far behind it leave resident
    // memory, so exporting a million records does not hold the whole file.
    constexpr uint32_t ReleaseStep = 16384;
    // For example, reaching record 65536 releases 16385..32768, and 81920 releases 32769..49152,
    // so the released range trails two to three steps behind. Nothing is released before 65536.
    if (out.recordNumber % ReleaseStep == 0 && out.recordNumber > 3 * ReleaseStep)
        m_table->releaseRecords(out.recordNumber - 3 * ReleaseStep + 1, out.recordNumber - 2 * ReleaseStep);
    // Compares the whole mapping: it matches only when the columns are in field order.
    if (m_columnFields == m_table->userFields()) {
        m_table->readRecord(out.recordNumber, out.values); // the columns in field order: one pass
        return;
    }
    for (size_t c = 0; c < m_columns.size(); ++c)
        m_table->read(out.recordNumber, m_columnFields[c], out.values[c]);
}

bool TableModel::rawFallback(uint32_t recordNumber, int column, std::string& out) const
{
    const std::span<const uint8_t> raw = m_table->rawField(recordNumber, m_columnFields[static_cast<size_t>(column)]);
    size_t begin = 0;
    size_t end = raw.size();
    // Blanks and NUL bytes are trimmed from both ends; for example, "  12,5 " becomes "12,5".
    while (begin < end && (raw[begin] == ' ' || raw[begin] == 0))
        ++begin;
    while (end > begin && (raw[end - 1] == ' ' || raw[end - 1] == 0))
        --end;
    // All blank: out is left as it was and the caller shows the empty text.
    if (begin == end)
        return false;
    // The stored bytes, taken as text of the system code page.
    out = codepage::decode(0, std::string_view(reinterpret_cast<const char*>(raw.data()) + begin, end - begin));
    return true;
}

std::string_view TableModel::text(const DatasetRecord& record, int column, std::string& buffer) const
{
    const Value& v = record.values[static_cast<size_t>(column)];
    const DatasetColumn& c = m_columns[static_cast<size_t>(column)];
    const std::string_view shown = impexp::displayText(v, c, buffer);
    // A number or date the engine cannot read is shown as the file holds it.
    if (v.blank && shown.empty() && (c.fieldType == 'N' || c.fieldType == 'F' || c.fieldType == 'D')
        && record.recordNumber != 0 && rawFallback(record.recordNumber, column, buffer))
        return buffer;
    return shown;
}

// Editing

bool TableModel::isEditable() const
{
    // Both the mode the model was opened in and the table's own state must allow writing.
    return m_table && m_writable && m_table->writable();
}

void TableModel::requireEditable() const
{
    if (!m_table)
        throw std::logic_error("no table is open");
    if (!isEditable())
        throw std::logic_error(dbf::quotedName(m_table->path()) + " is open read-only");
}

// Maps a column to its buffer index, throwing if no edit is open or the column does not exist.
int TableModel::editField(int column) const
{
    if (!isEditing())
        throw std::logic_error("no record is being edited");
    if (column < 0 || column >= columnTotal())
        throw std::out_of_range("no column " + std::to_string(column));
    return m_columnFields[static_cast<size_t>(column)];
}

void TableModel::edit(qint64 row)
{
    // Editing the row already being edited does nothing, while any other row throws until the edit
    // ends.
    if (isEditedRow(row))
        return;
    if (isEditing()) {
        throw std::logic_error("row " + std::to_string(m_editRow + 1)
                               + " is being edited: post or cancel it before editing another");
    }
    requireEditable();
    const uint32_t recNo = recordNumber(row);
    if (recNo == 0)
        throw std::out_of_range("no row " + std::to_string(row + 1));
    // The buffer has a slot for every field so it can be indexed by field index, but only user
    // fields are read.
    std::vector<Value> values(m_table->fields().size());
    for (int fieldIdx : m_table->userFields())
        m_table->read(recNo, fieldIdx, values[static_cast<size_t>(fieldIdx)]);
    m_editValues = std::move(values);
    m_editChanged.assign(m_editValues.size(), false);
    m_editRow = row;
    m_editRecord = recNo;
    m_editAppending = false;
}

qint64 TableModel::beginAppend()
{
    requireEditable();
    // A second call returns the row already being appended.
    if (m_editAppending)
        return m_editRow;
    if (isEditing()) {
        throw std::logic_error("row " + std::to_string(m_editRow + 1)
                               + " is being edited: post or cancel it before appending");
    }
    const std::vector<dbf::Field>& fields = m_table->fields();
    std::vector<Value> values(fields.size());
    for (int fieldIdx : m_table->userFields()) {
        const dbf::Field& field = fields[static_cast<size_t>(fieldIdx)];
        // An auto-increment field shows nothing until post() gives it the next value.
        values[static_cast<size_t>(fieldIdx)] =
            field.isAutoinc() ? Value::blankOf(Value::Kind::Integer) : blankValue(field);
    }
    // The new row sits just after the last record. rowCount counts it once m_editAppending is set,
    // which happens between the begin and end signals.
    const qint64 row = recordCount();
    beginInsertRows({}, static_cast<int>(row), static_cast<int>(row));
    m_editValues = std::move(values);
    m_editChanged.assign(m_editValues.size(), false);
    m_editRow = row;
    // The record has no number until post() writes it.
    m_editRecord = 0;
    m_editAppending = true;
    endInsertRows();
    return row;
}

Value TableModel::parseFieldText(int column, const QString& text) const
{
    const DatasetColumn& c = m_columns[static_cast<size_t>(column)];
    const dbf::Field& field = m_table->fields()[static_cast<size_t>(m_columnFields[static_cast<size_t>(column)])];
    if (isBlobField(field))
        throw std::invalid_argument("field " + c.fieldName.toStdString() + " holds binary data and cannot take text");

    const QString trimmed = text.trimmed();
    // Text fields keep the untrimmed text. Characters the code page cannot store are refused.
    if (field.isMemo() || field.type == 'C' || field.type == 'V') {
        std::string utf8 = text.toStdString();
        std::string bytes;
        if (!m_table->codec().encode(utf8, bytes))
            rejectText(c, text, "holds characters that code page " + std::to_string(m_codePage) + " cannot store");
        // The buffer holds what the field will: the text cut to the field's width.
        if (!field.isMemo() && bytes.size() > field.width) {
            bytes.resize(field.width);
            utf8 = m_table->codec().decode(bytes);
        }
        return Value::fromText(utf8);
    }
    // Blank text, or a D or T text of separators only, gives the field's blank value.
    if (trimmed.isEmpty() || ((field.type == 'D' || field.type == 'T') && isEmptyDateText(trimmed)))
        return blankValue(field);

    switch (field.type) {
    case 'N':
    case 'F':
    case 'B':
    case 'Y':
    case 'I': {
        ParsedNumber n;
        if (!parseNumber(trimmed, n))
            rejectText(c, text, "is not a number");
        const std::string doesNotFit = "does not fit in " + c.fieldTypeText.toStdString();
        if (field.type == 'I') {
            // A whole double such as "3.0" or "1e3" is accepted.
            if (!n.isInteger && std::nearbyint(n.number) != n.number)
                rejectText(c, text, "is not an integer");
            // The range is that of int32: "2147483648" is refused.
            if (n.number < std::numeric_limits<int32_t>::min() || n.number > std::numeric_limits<int32_t>::max())
                rejectText(c, text, doesNotFit);
            return Value::fromInteger(n.isInteger ? n.integer : static_cast<int64_t>(n.number));
        }
        if (field.type == 'B')
            return Value::fromDouble(n.number);
        if (field.type == 'Y') {
            // Currency is stored in ten-thousandths: "3" becomes 30000 and "12.5" becomes 125000.
            constexpr int64_t Scale = 10000;
            if (n.isInteger) {
                // Checked by division so the multiplication below cannot overflow.
                if (n.integer > std::numeric_limits<int64_t>::max() / Scale
                    || n.integer < std::numeric_limits<int64_t>::min() / Scale)
                    rejectText(c, text, doesNotFit);
                return Value::fromCurrency(n.integer * Scale);
            }
            const double scaled = std::round(n.number * Scale);
            // Keeps the cast to int64 in range, whose largest value is just above 9.2e18.
            if (!(std::fabs(scaled) < 9.2e18))
                rejectText(c, text, doesNotFit);
            return Value::fromCurrency(static_cast<int64_t>(scaled));
        }
        // N and F: the digits must fit the field as the engine writes them.
        Value v = n.isInteger && field.decimals == 0 ? Value::fromInteger(n.integer) : Value::fromDouble(n.number);
        // The length is that of the digits written with the field's decimals; snprintf with a null
        // buffer returns the length it needs. For example, "123.4" in N(5,2) writes "123.40", 6
        // characters, and is refused, while "-12" fits N(3,0).
        const int length = v.kind == Value::Kind::Integer
                               ? static_cast<int>(std::to_string(n.integer).size())
                               : std::snprintf(nullptr, 0, "%.*f", static_cast<int>(field.decimals), n.number);
        if (length > field.width)
            rejectText(c, text, doesNotFit);
        return v;
    }
    case 'L': {
        // Case does not matter: "true" and ".t." are both true.
        const QString upper = trimmed.toUpper();
        for (const char* yes : {"T", "Y", "TRUE", ".T."})
            if (upper == QLatin1String(yes))
                return Value::fromLogical(true);
        for (const char* no : {"F", "N", "FALSE", ".F."})
            if (upper == QLatin1String(no))
                return Value::fromLogical(false);
        rejectText(c, text, "is not a logical value (T, F, Y, N, True or False)");
    }
    case 'D': {
        dbf::CivilDate date;
        if (!parseDate(trimmed, date))
            rejectText(c, text, "is not a date (" + impexp::displayDateFormat().toStdString() + ")");
        return Value::fromDate(date);
    }
    case 'T': {
        // The date alone is midnight; else a date, blanks and a time of day.
        dbf::CivilDate date;
        if (parseDate(trimmed, date))
            return Value::fromDateTime(date, 0, 0, 0);
        // The date is what comes before the last blank and the time what comes after it. With no
        // blank, split is -1 and the text is refused.
        const qsizetype split = trimmed.lastIndexOf(QLatin1Char(' '));
        int hour = 0;
        int minute = 0;
        int second = 0;
        if (split <= 0 || !parseDate(trimmed.left(split).trimmed(), date)
            || !parseTime(trimmed.mid(split + 1), hour, minute, second))
            rejectText(c, text,
                       "is not a date and time (" + impexp::displayDateFormat().toStdString() + " hh:mm:ss)");
        return Value::fromDateTime(date, hour, minute, second);
    }
    default:
        throw std::invalid_argument("field " + c.fieldName.toStdString() + " of type "
                                    + c.fieldTypeText.toStdString() + " cannot be edited as text");
    }
}

// The first store to a field is compared with the value it holds. An equal value sets no flag and
// emits nothing. Once a field is flagged, any later store, even one back to the old value, stays
// flagged and is written by post().
void TableModel::storeEditValue(int column, Value value)
{
    const auto fieldIdx = static_cast<size_t>(editField(column));
    if (!m_editChanged[fieldIdx] && sameStoredValue(m_table->fields()[fieldIdx], m_editValues[fieldIdx], value))
        return; // the text the cell held already
    m_editValues[fieldIdx] = std::move(value);
    m_editChanged[fieldIdx] = true;
    const QModelIndex cell = index(static_cast<int>(m_editRow), column);
    Q_EMIT dataChanged(cell, cell);
}

void TableModel::setFieldText(int column, const QString& text)
{
    const auto fieldIdx = static_cast<size_t>(editField(column));
    const dbf::Field& field = m_table->fields()[fieldIdx];
    // Only during an append: clearing an auto-increment field unflags it, so post() asks the
    // engine for the next value again.
    if (m_editAppending && field.isAutoinc() && text.trimmed().isEmpty()) {
        // Cleared: the new record takes the engine's next value again.
        m_editValues[fieldIdx] = Value::blankOf(Value::Kind::Integer);
        m_editChanged[fieldIdx] = false;
        const QModelIndex cell = index(static_cast<int>(m_editRow), column);
        Q_EMIT dataChanged(cell, cell);
        return;
    }
    storeEditValue(column, parseFieldText(column, text));
}

// The value is stored as given, with no parsing and no blob check.
void TableModel::setFieldValue(int column, const Value& value)
{
    storeEditValue(column, value);
}

void TableModel::setFieldNull(int column)
{
    // Called for its checks only: it throws if no edit is open or the column does not exist.
    editField(column);
    const DatasetColumn& c = m_columns[static_cast<size_t>(column)];
    if (!c.acceptsNull)
        throw std::invalid_argument("field " + c.fieldName.toStdString() + " does not accept NULL");
    storeEditValue(column, Value::null());
}

Value TableModel::editValue(int column) const
{
    if (!isEditing() || column < 0 || column >= columnTotal())
        return {};
    // The value is looked up by field index, not by column.
    return m_editValues[static_cast<size_t>(m_columnFields[static_cast<size_t>(column)])];
}

void TableModel::post()
{
    if (!isEditing())
        return;
    const std::vector<dbf::Field>& fields = m_table->fields();
    // Values go in userFields order. memo bytes make it a journaled write only when some memo has
    // content.
    if (m_editAppending) {
        std::vector<Value> values;
        values.reserve(m_table->userFields().size());
        bool writesMemos = false;
        for (int fieldIdx : m_table->userFields()) {
            const auto idx = static_cast<size_t>(fieldIdx);
            // NULL asks the engine for the next auto-increment value.
            values.push_back(fields[idx].isAutoinc() && !m_editChanged[idx] ? Value::null() : m_editValues[idx]);
            writesMemos = writesMemos || (fields[idx].isMemo() && !values.back().bytes.empty());
        }
        // If the write throws, the edit stays open with its buffer so it can be posted again.
        const uint32_t recNo = writeWhole(*m_table, writesMemos, [&] { return m_table->appendRecord(values); });
        // Ends the edit and turns the append row into the new record's row.
        showAppendedRecord(recNo, true);
        return;
    }

    // Memos go last, so every other value is encoded before a memo is written.
    std::vector<int> changedFields;
    std::vector<Value> changedValues;
    bool writesMemos = false;
    // Two passes: non-memo fields first, then memos, so only the changed fields are written.
    for (const bool memoPass : {false, true}) {
        for (int fieldIdx : m_table->userFields()) {
            const auto idx = static_cast<size_t>(fieldIdx);
            if (!m_editChanged[idx] || fields[idx].isMemo() != memoPass)
                continue;
            changedFields.push_back(fieldIdx);
            changedValues.push_back(m_editValues[idx]);
            writesMemos = writesMemos || (memoPass && !m_editValues[idx].bytes.empty());
        }
    }
    // With nothing changed, nothing is written, but the edit still ends. A throwing write skips
    // endEdit and keeps the edit open.
    if (!changedFields.empty()) {
        writeWhole(*m_table, writesMemos, [&] {
            m_table->setValues(m_editRecord, changedFields, changedValues);
            return true;
        });
    }
    // Taken before endEdit resets m_editRow.
    const qint64 row = m_editRow;
    endEdit();
    if (!changedFields.empty())
        emitRowChanged(row);
}

void TableModel::cancel()
{
    if (!isEditing())
        return;
    const qint64 row = m_editRow;
    if (m_editAppending) {
        // The append row is removed from the view, with the buffer dropped between the two
        // signals.
        beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
        endEdit();
        endRemoveRows();
        return;
    }
    // Cells showed buffer values for changed fields, so the row is repainted only if some field
    // changed.
    const bool changed = std::find(m_editChanged.begin(), m_editChanged.end(), true) != m_editChanged.end();
    endEdit();
    if (changed)
        emitRowChanged(row);
}

// Emits nothing; callers send the signals the view needs.
void TableModel::endEdit()
{
    m_editRow = -1;
    m_editRecord = 0;
    m_editAppending = false;
    m_editValues.clear();
    m_editChanged.clear();
}

// Posts when any field changed, otherwise cancels. A failing post throws to the caller.
void TableModel::checkBrowseMode()
{
    if (!isEditing())
        return;
    if (std::find(m_editChanged.begin(), m_editChanged.end(), true) != m_editChanged.end())
        post();
    else
        cancel();
}

void TableModel::showAppendedRecord(uint32_t recordNumber, bool fromAppendRow)
{
    // fromAppendRow means the row is already in view as the append row, so it only needs
    // repainting; otherwise a row is inserted.
    if (m_filtered) {
        // The new record stays in view, after the records the filter chose.
        const auto row = static_cast<qint64>(m_rows.size());
        if (fromAppendRow) {
            endEdit();
            m_rows.push_back(recordNumber);
        } else {
            beginInsertRows({}, static_cast<int>(row), static_cast<int>(row));
            m_rows.push_back(recordNumber);
        }
        m_recordTotal = std::max(m_recordTotal, recordNumber);
        if (fromAppendRow)
            emitRowChanged(row);
        else
            endInsertRows();
        return;
    }
    // Unfiltered, the new record should be the next number. Any other number means the count is
    // reset to it, and all records up to it appear.
    if (recordNumber != m_recordTotal + 1) {
        // Another handle appended in the meantime: its records come into view too.
        beginResetModel();
        if (fromAppendRow)
            endEdit();
        m_recordTotal = recordNumber;
        endResetModel();
        return;
    }
    // For example, a total of 10 and new record 11 gives row 10.
    const auto row = static_cast<qint64>(m_recordTotal);
    if (fromAppendRow) {
        endEdit();
        m_recordTotal = recordNumber;
        emitRowChanged(row);
    } else {
        beginInsertRows({}, static_cast<int>(row), static_cast<int>(row));
        m_recordTotal = recordNumber;
        endInsertRows();
    }
}

void TableModel::emitRowChanged(qint64 row)
{
    if (columnTotal() > 0)
        Q_EMIT dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), columnTotal() - 1));
    // The vertical header is included so the row shows its record number.
    Q_EMIT headerDataChanged(Qt::Vertical, static_cast<int>(row), static_cast<int>(row));
}

// Only the deletion flag is set: the row stays in view and in any filter.
void TableModel::deleteRecord(qint64 row)
{
    requireEditable();
    // On the append row, deleting just cancels the append.
    if (m_editAppending && isEditedRow(row)) {
        cancel(); // the new record was never written
        return;
    }
    const uint32_t recNo = recordNumber(row);
    if (recNo == 0)
        throw std::out_of_range("no row " + std::to_string(row + 1));
    m_table->setDeleted(recNo, true);
    m_deleted.insert(recNo);
    emitRowChanged(row);
}

// Only an append blocks copying; an edit of another row stays open. The copy is read from the
// file, not from an edit buffer.
qint64 TableModel::cloneRecord(qint64 row)
{
    requireEditable();
    if (m_editAppending)
        throw std::logic_error("a new record is being appended: post or cancel it before copying a record");
    const uint32_t source = recordNumber(row);
    if (source == 0)
        throw std::out_of_range("no row " + std::to_string(row + 1));
    std::vector<Value> values;
    m_table->readRecord(source, values);
    const std::vector<dbf::Field>& fields = m_table->fields();
    const std::vector<int>& userFields = m_table->userFields();
    bool writesMemos = false;
    // readRecord fills values in userFields order, so pos indexes userFields.
    for (size_t pos = 0; pos < values.size(); ++pos) {
        const dbf::Field& field = fields[static_cast<size_t>(userFields[pos])];
        if (field.isAutoinc())
            values[pos] = Value::null(); // the copy takes the next value
        writesMemos = writesMemos || (field.isMemo() && !values[pos].bytes.empty());
    }
    const uint32_t recNo = writeWhole(*m_table, writesMemos, [&] { return m_table->appendRecord(values); });
    showAppendedRecord(recNo, false);
    // The new record is in m_rows when filtered, so a row is found either way.
    return rowOfRecord(recNo);
}

bool TableModel::columnAcceptsNull(int column) const
{
    return column >= 0 && column < columnTotal() && m_columns[static_cast<size_t>(column)].acceptsNull;
}

// QAbstractTableModel

int TableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    const qint64 rows = recordCount() + (m_editAppending ? 1 : 0);
    // Qt counts rows as int, so a larger count is capped at INT_MAX.
    return static_cast<int>(std::min<qint64>(rows, std::numeric_limits<int>::max()));
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columnTotal();
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_table)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const DatasetColumn& c = m_columns[static_cast<size_t>(index.column())];
        // A blob cell shows nothing and cannot be edited as text.
        if (c.isBlob())
            return {};
        return displayText(index.row(), index.column());
    }
    case Qt::TextAlignmentRole: {
        const Alignment a = m_columns[static_cast<size_t>(index.column())].alignment;
        const Qt::Alignment h = a == Alignment::Right    ? Qt::AlignRight
                                : a == Alignment::Center ? Qt::AlignHCenter
                                                         : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    case ValueRole:
        return QVariant::fromValue(value(index.row(), index.column()));
    case RecordNumberRole:
        // Gives 0 for the row being appended.
        return static_cast<qulonglong>(recordNumber(index.row()));
    default:
        return {};
    }
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    // A cell is editable only while the table is writable and the field is not a blob.
    if (index.isValid() && index.column() < columnTotal() && isEditable()
        && !isBlobField(m_table->fields()[static_cast<size_t>(m_columnFields[static_cast<size_t>(index.column())])]))
        result |= Qt::ItemIsEditable;
    return result;
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !m_table)
        return false;
    // Holds the message of the last failed setData, for the caller to show.
    m_lastEditError.clear();
    bool startedHere = false;
    try {
        requireEditable();
        // Moving to another row posts the one left; the window posts the last one.
        if (isEditing() && !isEditedRow(index.row()))
            post();
        if (!isEditing()) {
            edit(index.row());
            startedHere = true;
        }
        setFieldText(index.column(), value.toString());
    } catch (const std::exception& error) {
        m_lastEditError = QString::fromUtf8(error.what());
        // Only an edit that this call opened is cancelled; an edit already open keeps its earlier
        // changes.
        if (startedHere)
            cancel(); // nothing was changed yet
        return false;
    }
    return true;
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < columnTotal() ? m_columns[static_cast<size_t>(section)].title : QVariant();
    // The row being appended shows "*" instead of a record number.
    if (m_editAppending && isEditedRow(section))
        return QStringLiteral("*"); // the new record has no number until it is posted
    return static_cast<qulonglong>(recordNumber(section));
}

} // namespace dorvak::tablewin
