// table_model_reading.cpp: reading TableModel's rows: record numbers of rows,
// cell values and their display texts, whole records for the exporters.
#include "model/table_model.h"

#include "engine/codepage/codec.h"
#include "engine/dbf/table.h"

#include <algorithm>

namespace dorvak::model {

using dbf::Value;

qint64 TableModel::recordCount() const
{
    if (!m_table)
        return 0;
    return m_filtered ? static_cast<qint64>(m_rows.size()) : static_cast<qint64>(m_recordTotal);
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
        return recordNumber <= m_recordTotal ? static_cast<qint64>(recordNumber) - 1 : -1;
    auto at = std::lower_bound(m_rows.begin(), m_rows.end(), recordNumber);
    return at != m_rows.end() && *at == recordNumber ? at - m_rows.begin() : -1;
}

Value TableModel::value(qint64 row, int column) const
{
    if (column < 0 || column >= columnTotal())
        return {};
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
        if (m_editAppending || m_editChanged[fieldIdx]) {
            std::string buffer;
            const std::string_view shown =
                model::displayText(m_editValues[fieldIdx], m_columns[static_cast<size_t>(column)], buffer);
            return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
        }
    }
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

namespace {

/// Whether stored digits read as [-]digits.digits with the field's decimals and more
/// significant digits than a double keeps.
bool exactDecimalText(std::string_view text, int decimals)
{
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    const size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || text.size() - point - 1 != static_cast<size_t>(decimals))
        return false;
    int significant = 0;
    bool leading = true;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == point)
            continue;
        if (text[i] < '0' || text[i] > '9')
            return false;
        leading = leading && text[i] == '0';
        significant += !leading;
    }
    return significant > 15;
}

} // namespace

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
    const bool numeric = c.fieldType == 'N' || c.fieldType == 'F';
    // A number of more significant digits than a double holds (F(20,18)) is shown
    // as the file holds it, not rounded through the double it was read into.
    if (numeric && v.kind == Value::Kind::Double && !v.blank && c.fieldWidth > 16 && record.recordNumber != 0
        && rawFallback(record.recordNumber, column, buffer) && exactDecimalText(buffer, c.decimals))
        return buffer;
    const std::string_view shown = model::displayText(v, c, buffer);
    // A number or date the engine cannot read is shown as the file holds it.
    if (v.blank && shown.empty() && (numeric || c.fieldType == 'D')
        && record.recordNumber != 0 && rawFallback(record.recordNumber, column, buffer))
        return buffer;
    return shown;
}

} // namespace dorvak::model
