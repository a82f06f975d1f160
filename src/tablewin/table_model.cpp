#include "tablewin/table_model.h"

#include "engine/codepage/codec.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "engine/sql/connection.h"
#include "engine/sql/quoting.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QFontMetrics>

#include <algorithm>
#include <limits>

namespace dorvak::tablewin {

using dbf::Value;
using impexp::Alignment;
using impexp::DatasetColumn;
using impexp::DatasetRecord;

// DeletedRecords

bool DeletedRecords::contains(uint32_t recordNumber) const
{
    return std::binary_search(m_numbers.begin(), m_numbers.end(), recordNumber);
}

void DeletedRecords::insert(uint32_t recordNumber)
{
    auto at = std::lower_bound(m_numbers.begin(), m_numbers.end(), recordNumber);
    if (at == m_numbers.end() || *at != recordNumber)
        m_numbers.insert(at, recordNumber);
}

void DeletedRecords::remove(uint32_t recordNumber)
{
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

void TableModel::open(const QString& fileName, int codePage)
{
    dbf::OpenOptions options;
    options.codePage = codePage;
    auto table = dbf::Table::open(fileName.toStdString(), options);
    std::vector<uint32_t> deleted = dbf::ScanDeletedRecords(fileName.toStdString());

    beginResetModel();
    m_table = std::move(table);
    m_fileName = QFileInfo(fileName).absoluteFilePath();
    m_requestedCodePage = codePage;
    m_codePage = m_table->codePage();
    m_deleted.assign(std::move(deleted));
    m_filtered = false;
    m_rows.clear();
    m_filterExpression.clear();
    m_columnFilters.clear();
    buildColumns();
    endResetModel();
}

void TableModel::reopen()
{
    if (!m_table)
        return;
    const std::vector<DatasetColumn> oldColumns = m_columns;
    const QString expression = m_filterExpression;
    const std::vector<ColumnFilter> filters = m_columnFilters;
    const bool wasFiltered = m_filtered;
    open(m_fileName, m_requestedCodePage);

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
    try {
        if (!expression.isEmpty())
            setFilterExpression(expression);
        else
            setColumnFilters(filters, m_filterCaseSensitive, m_filterPartial);
    } catch (const std::exception&) {
        clearFilter(); // the filter names a field that is gone
    }
}

void TableModel::close()
{
    beginResetModel();
    m_table.reset();
    m_columns.clear();
    m_columnFields.clear();
    m_fieldTypes.clear();
    m_deleted.clear();
    m_rows.clear();
    m_filtered = false;
    endResetModel();
}

void TableModel::rescanDeleted()
{
    if (m_table)
        m_deleted.assign(dbf::ScanDeletedRecords(m_fileName.toStdString()));
}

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
        column.fieldTypeText = QString::fromStdString(dbf::FieldTypeNameOf(field.type, field.flags) + "("
                                                      + std::to_string(field.width) + ","
                                                      + std::to_string(field.decimals) + ")");
        column.acceptsNull = field.acceptsNull();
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
    fitColumnWidths();
}

void TableModel::moveColumn(int from, int to)
{
    const int count = columnTotal();
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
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

void TableModel::setColumnWidth(int column, int pixels)
{
    if (column < 0 || column >= columnTotal())
        return;
    m_columns[static_cast<size_t>(column)].width = std::max(1, pixels);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void TableModel::fitColumnWidths(qint64 row, std::function<int(const QString&)> textWidth, int fontSize)
{
    if (!textWidth) {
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
    if (fontSize <= 0)
        fontSize = 9;
    const bool haveRow = row >= 0 && row < recordCount();
    for (int c = 0; c < columnTotal(); ++c) {
        DatasetColumn& column = m_columns[static_cast<size_t>(c)];
        int titleWidth = 0;
        for (const QString& piece : column.title.trimmed().split(QLatin1String("  ")))
            titleWidth = std::max(titleWidth, textWidth(piece));
        titleWidth += 3 * fontSize;
        int width = titleWidth;
        if (haveRow && !column.isBlob() && !column.isMemo())
            width = std::max(width, textWidth(displayText(row, c).trimmed()) + 3 * fontSize);
        column.width = width;
    }
    if (columnTotal() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnTotal() - 1);
}

// Filtering

void TableModel::setRows(std::vector<uint32_t> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_filtered = true;
    endResetModel();
}

void TableModel::setColumnFilters(const std::vector<ColumnFilter>& filters, bool caseSensitive, bool partialCompare)
{
    if (!m_table)
        return;
    std::vector<ColumnFilter> active;
    for (const ColumnFilter& filter : filters)
        if (!filter.text.isEmpty() && filter.column >= 0 && filter.column < columnTotal())
            active.push_back(filter);
    m_columnFilters = active;
    m_filterCaseSensitive = caseSensitive;
    m_filterPartial = partialCompare;
    m_filterExpression.clear();
    if (active.empty()) {
        clearFilter();
        return;
    }
    std::vector<uint32_t> rows;
    Value value;
    std::string text;
    const uint32_t count = m_table->recordCount();
    for (uint32_t recNo = 1; recNo <= count; ++recNo) {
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

void TableModel::setFilterExpression(const QString& expression)
{
    if (!m_table)
        return;
    const QString trimmed = expression.trimmed();
    if (trimmed.isEmpty()) {
        clearFilter();
        return;
    }
    const std::filesystem::path file = m_fileName.toStdString();
    sql::Connection connection(file.parent_path(), m_codePage);
    connection.setDeleted(false); // the window shows deleted records too
    const sql::QueryResult result = connection.query("SELECT RECNO() FROM " + sql::quoteIdentifier(file.string())
                                                     + " WHERE " + trimmed.toStdString());
    std::vector<uint32_t> rows;
    rows.reserve(result.rows.size());
    for (const auto& row : result.rows)
        if (!row.empty() && row[0].kind == Value::Kind::Integer)
            rows.push_back(static_cast<uint32_t>(row[0].integer));
    std::sort(rows.begin(), rows.end());
    m_columnFilters.clear();
    m_filterExpression = trimmed;
    setRows(std::move(rows));
}

void TableModel::clearFilter()
{
    beginResetModel();
    m_filtered = false;
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_filterExpression.clear();
    m_columnFilters.clear();
    endResetModel();
}

// Reading

qint64 TableModel::recordCount() const
{
    if (!m_table)
        return 0;
    return m_filtered ? static_cast<qint64>(m_rows.size()) : static_cast<qint64>(m_table->recordCount());
}

uint32_t TableModel::recordNumber(qint64 row) const
{
    if (row < 0 || row >= recordCount())
        return 0;
    return m_filtered ? m_rows[static_cast<size_t>(row)] : static_cast<uint32_t>(row + 1);
}

qint64 TableModel::rowOfRecord(uint32_t recordNumber) const
{
    if (!m_table || recordNumber == 0)
        return -1;
    if (!m_filtered)
        return recordNumber <= m_table->recordCount() ? static_cast<qint64>(recordNumber) - 1 : -1;
    auto at = std::lower_bound(m_rows.begin(), m_rows.end(), recordNumber);
    return at != m_rows.end() && *at == recordNumber ? at - m_rows.begin() : -1;
}

Value TableModel::value(qint64 row, int column) const
{
    const uint32_t recNo = recordNumber(row);
    if (recNo == 0 || column < 0 || column >= columnTotal())
        return {};
    return m_table->value(recNo, m_columnFields[static_cast<size_t>(column)]);
}

QString TableModel::displayText(qint64 row, int column) const
{
    DatasetRecord record;
    record.recordNumber = recordNumber(row);
    if (record.recordNumber == 0 || column < 0 || column >= columnTotal())
        return {};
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
    if (out.recordNumber % ReleaseStep == 0 && out.recordNumber > 3 * ReleaseStep)
        m_table->releaseRecords(out.recordNumber - 3 * ReleaseStep + 1, out.recordNumber - 2 * ReleaseStep);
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
    while (begin < end && (raw[begin] == ' ' || raw[begin] == 0))
        ++begin;
    while (end > begin && (raw[end - 1] == ' ' || raw[end - 1] == 0))
        --end;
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

// QAbstractTableModel

int TableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(std::min<qint64>(recordCount(), std::numeric_limits<int>::max()));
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
        return static_cast<qulonglong>(recordNumber(index.row()));
    default:
        return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < columnTotal() ? m_columns[static_cast<size_t>(section)].title : QVariant();
    return static_cast<qulonglong>(recordNumber(section));
}

} // namespace dorvak::tablewin
