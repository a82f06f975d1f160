// table_model_filtering.cpp: narrowing TableModel's rows to the records a filter
// keeps: per-column texts tested here, or an expression the SQL engine evaluates.
#include "model/table_model.h"

#include "engine/dbf/table.h"
#include "engine/sql/connection.h"
#include "engine/sql/quoting.h"

#include <algorithm>

namespace dorvak::model {

using dbf::Value;

void TableModel::setRows(std::vector<uint32_t> rows)
{
    // m_filtered is set even for an empty list, so a filter that keeps nothing shows no rows
    // rather than all of them.
    beginResetModel();
    m_rows = std::move(rows);
    m_filtered = true;
    endResetModel();
}

void TableModel::setColumnFilters(const std::vector<ColumnFilter>& filters, bool caseSensitive, bool partialCompare)
{
    if (!m_table)
        return;
    // The view is about to be reset, so a pending edit is posted or cancelled first.
    checkBrowseMode();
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
    // Every record up to m_recordTotal is tested, deleted ones included; a record stays only if
    // every filter accepts its displayed text, and testing stops at the first filter that rejects
    // it.
    for (uint32_t recNo = 1; recNo <= m_recordTotal; ++recNo) {
        bool keep = true;
        for (const ColumnFilter& filter : active) {
            const auto column = static_cast<size_t>(filter.column);
            m_table->read(recNo, m_columnFields[column], value);
            const std::string_view shown = model::displayText(value, m_columns[column], text);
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
    checkBrowseMode();
    const QString trimmed = expression.trimmed();
    if (trimmed.isEmpty()) {
        clearFilter();
        return;
    }
    const std::filesystem::path file = m_fileName.toStdString();
    sql::Connection connection(file.parent_path(), m_codePage);
    connection.setDeleted(false); // the window shows deleted records too
    // The expression goes into the WHERE clause as typed; if the query throws, the filter members
    // below stay as they were.
    const sql::QueryResult result = connection.query("SELECT RECNO() FROM " + sql::quoteIdentifier(file.string())
                                                     + " WHERE " + trimmed.toStdString());
    std::vector<uint32_t> rows;
    rows.reserve(result.rows.size());
    // Records another handle appended since the open are not in view yet.
    for (const auto& row : result.rows)
        if (!row.empty() && row[0].kind == Value::Kind::Integer && row[0].integer >= 1
            && row[0].integer <= m_recordTotal)
            rows.push_back(static_cast<uint32_t>(row[0].integer));
    // Sorted so rowOfRecord can find a record by binary search.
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
    // The row list of a large filter is released, not just emptied.
    m_rows.shrink_to_fit();
    m_filterExpression.clear();
    m_columnFilters.clear();
    endResetModel();
}

} // namespace dorvak::model
