// table_model_columns.cpp: the column layout of TableModel: one column per
// user field, in an order and with widths the user may change, fitted to their
// titles and the current record's texts.
#include "model/table_model.h"

#include "engine/codepage/codec.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "model/dataset.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

namespace dorvak::model {

// Rebuilds the column lists from the table's user fields in their order. m_columns, m_columnFields
// and m_fieldTypes stay parallel, one entry per column at the same index, and every other column
// method depends on that.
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
        // The field types listed are right-aligned; every other type is left-aligned.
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
    // Fits the widths to the titles and to row 0.
    fitColumnWidths();
}

void TableModel::moveColumn(int from, int to)
{
    const int count = columnTotal();
    // An index out of range, or a move onto itself, does nothing.
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    // Qt's destination is the index before which the column goes in the old layout, so a move to
    // the right adds one: moving 1 to 3 passes 4.
    beginMoveColumns({}, from, from, {}, to > from ? to + 1 : to);
    // Erasing and then inserting at `to` in the shortened list leaves the item at index `to`,
    // which matches QStringList::move below.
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
    // Widths of zero or less become 1 pixel.
    m_columns[static_cast<size_t>(column)].width = std::max(1, pixels);
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void TableModel::fitColumnWidths(qint64 row, std::function<int(const QString&)> textWidth, int fontSize)
{
    if (!textWidth) {
        // QFontMetrics needs a GUI application; in a Core-only batch run the character-count
        // estimate is used instead.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            const QFont font = QGuiApplication::font();
            const QFontMetrics metrics(font);
            textWidth = [metrics](const QString& text) { return metrics.horizontalAdvance(text); };
            // QFont::pointSize() is -1 for a font that is sized in pixels, hence the minimum of 1.
            if (fontSize <= 0)
                fontSize = std::max(1, font.pointSize());
        } else {
            // No font to measure with: an average character of a 9-point sans font.
            textWidth = [](const QString& text) { return static_cast<int>(text.size()) * 7; };
        }
    }
    if (fontSize <= 0)
        fontSize = 9;
    // A row out of range, including row 0 of an empty table, fits the columns to their titles
    // only.
    const bool haveRow = row >= 0 && row < recordCount();
    for (int c = 0; c < columnTotal(); ++c) {
        DatasetColumn& column = m_columns[static_cast<size_t>(c)];
        int titleWidth = 0;
        // The title is split at double blanks and its widest piece counts: with 7 pixels per
        // character and font size 9, "Total  Amount" gives 6 × 7 + 27 = 69.
        for (const QString& piece : column.title.trimmed().split(QLatin1String("  ")))
            titleWidth = std::max(titleWidth, textWidth(piece));
        titleWidth += 3 * fontSize;
        int width = titleWidth;
        if (haveRow && !column.isBlob() && !column.isMemo())
            width = std::max(width, textWidth(displayText(row, c).trimmed()) + 3 * fontSize);
        column.width = width;
    }
    // Emitted only when there are columns, since the range 0..-1 would be invalid.
    if (columnTotal() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnTotal() - 1);
}

QStringList TableModel::widestTexts(int column, qint64 rowsAtEachEnd, int count) const
{
    if (!m_table || column < 0 || column >= columnTotal() || count <= 0)
        return {};
    const DatasetColumn& shown = m_columns[static_cast<size_t>(column)];
    if (shown.isBlob() || shown.isMemo())
        return {};
    const int fieldIdx = m_columnFields[static_cast<size_t>(column)];
    const char type = shown.fieldType;
    // Stored as text: the length of the bytes without their padding is the length shown.
    const bool storedAsText = type == 'C' || type == 'V' || type == 'N' || type == 'F';

    // Kept sorted longest first and never larger than `count`.
    std::vector<std::pair<size_t, qint64>> best; // (length, row), longest first
    dbf::Value value;
    std::string buffer;
    const auto consider = [&](qint64 row) {
        const uint32_t recNo = recordNumber(row);
        if (recNo == 0)
            return;
        size_t length = 0;
        if (storedAsText) {
            const std::span<const uint8_t> bytes = m_table->rawField(recNo, fieldIdx);
            size_t first = 0;
            size_t last = bytes.size();
            // Trailing blanks and NULs and leading blanks are skipped, so the stored bytes "
            // 12.50" count as 5.
            while (last > first && (bytes[last - 1] == ' ' || bytes[last - 1] == 0))
                --last;
            while (first < last && bytes[first] == ' ')
                ++first;
            length = last - first;
        } else {
            m_table->read(recNo, fieldIdx, value);
            length = model::displayText(value, shown, buffer).size();
        }
        // A full list ignores a length that is no greater than its shortest entry.
        if (best.size() == static_cast<size_t>(count) && length <= best.back().first)
            return;
        // The new entry goes before the first strictly shorter one, so among equal lengths the
        // earlier row comes first.
        const auto at = std::find_if(best.begin(), best.end(), [&](const auto& entry) { return entry.first < length; });
        best.insert(at, {length, row});
        if (best.size() > static_cast<size_t>(count))
            best.pop_back();
    };
    const qint64 rows = recordCount();
    // When the two ends would meet or overlap, every row is scanned: 10 rows with 5 at each end
    // scans all 10, and with 3 at each end it scans rows 0–2 and 7–9.
    if (rowsAtEachEnd < 0 || 2 * rowsAtEachEnd >= rows) {
        for (qint64 row = 0; row < rows; ++row)
            consider(row);
    } else {
        for (qint64 row = 0; row < rowsAtEachEnd; ++row)
            consider(row);
        for (qint64 row = rows - rowsAtEachEnd; row < rows; ++row)
            consider(row);
    }
    QStringList texts;
    // The winners are rendered through displayText, which shows the edit buffer for the row being
    // edited.
    for (const auto& entry : best)
        texts.append(displayText(entry.second, column).trimmed());
    return texts;
}

void TableModel::keepColumnLayout(const std::vector<DatasetColumn>& oldColumns)
{
    std::vector<int> order;
    std::vector<bool> placed(m_columns.size(), false);
    // Each old column, in its old order, claims the first unplaced new column with the same field
    // name, so two columns with one name each take one place.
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
    // Fields with no earlier column follow in table order at their fitted width.
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (!placed[i])
            order.push_back(static_cast<int>(i));
    // The whole layout is replaced at once, so views are reset rather than sent moves.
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
}

} // namespace dorvak::model
