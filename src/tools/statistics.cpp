// statistics.cpp: column statistics through the SQL engine.

#include "tools/statistics.h"

#include "engine/dbf/table.h"
#include "engine/sql/connection.h"
#include "impexp/file_path.h"

namespace dorvak::tools {

namespace {

// Sum and Average are offered only for fields whose type letter is one of these five. Every other
// letter, unknown ones included, counts as not numeric.
bool isNumeric(char type)
{
    return type == 'N' || type == 'F' || type == 'I' || type == 'Y' || type == 'B';
}

// Fields with these four type letters are left out of the combined statement in
// computeAllStatistics and asked one by one. computeStatistic refuses them everything but
// Distinct.
bool isBlob(char type)
{
    return type == 'G' || type == 'P' || type == 'W' || type == 'Q';
}

// The text of an aggregate's result: numbers without trailing zeros, texts
// without their blanks.
QString resultText(const dbf::Value& value)
{
    // A null aggregate gives an empty text, not "0". An example is SUM over a table with no rows.
    if (value.isNull())
        return {};
    switch (value.kind) {
    case dbf::Value::Kind::Integer: return QString::number(value.integer);
    // With 'g' and 15 significant digits, trailing zeros are dropped, so an average of 2.50 reads
    // "2.5".
    case dbf::Value::Kind::Double: return QString::number(value.number, 'g', 15);
    // Any other kind goes through its display text. Trimming removes the padding blanks of a
    // fixed-width character value.
    default: return QString::fromStdString(value.toDisplayString()).trimmed();
    }
}

// The table file is quoted as an identifier and aliased t, the alias that aggregateOf puts before
// every field name.
QString fromStatement(const QString& tableFile)
{
    return QStringLiteral(" FROM \"%1\" AS t").arg(tableFile);
}

} // namespace

// Distinct, Minimum and Maximum pass this test for every field. A binary field is turned away
// later, by computeStatistic.
bool appliesTo(Statistic statistic, const StatField& field)
{
    // An auto-increment numeric field fails here, so its Sum and Average cells stay empty and
    // available.
    if (statistic == Statistic::Sum || statistic == Statistic::Average)
        return isNumeric(field.type) && !field.autoinc;
    return true;
}

QString statisticLabel(Statistic statistic)
{
    switch (statistic) {
    case Statistic::Sum: return QStringLiteral("Sum");
    case Statistic::Distinct: return QStringLiteral("Distinct");
    case Statistic::Minimum: return QStringLiteral("Minimum");
    case Statistic::Maximum: return QStringLiteral("Maximum");
    case Statistic::Average: return QStringLiteral("Average");
    }
    // Reached only for a value outside the five enumerators.
    return {};
}

QString aggregateOf(Statistic statistic, const StatField& field)
{
    const QString name = QStringLiteral("t.") + field.name; // qualified: a field may be called ORDER
    switch (statistic) {
    // A field PRICE gives "SUM(t.PRICE)", and Distinct gives "COUNT(DISTINCT t.PRICE)".
    case Statistic::Sum: return QStringLiteral("SUM(%1)").arg(name);
    case Statistic::Distinct: return QStringLiteral("COUNT(DISTINCT %1)").arg(name);
    case Statistic::Minimum: return QStringLiteral("MIN(%1)").arg(name);
    case Statistic::Maximum: return QStringLiteral("MAX(%1)").arg(name);
    case Statistic::Average: return QStringLiteral("AVG(%1)").arg(name);
    }
    return {};
}

StatValue computeStatistic(sql::Connection& connection, const QString& tableFile, const StatField& field,
                           Statistic statistic)
{
    // A statistic that does not apply gives a default StatValue: empty text, available, no reason.
    if (!appliesTo(statistic, field))
        return {};
    // Distinct still runs on a binary field, so COUNT(DISTINCT ...) is the only statistic such a
    // field can get.
    if (isBlob(field.type) && statistic != Statistic::Distinct)
        return {QString(), false, QStringLiteral("a binary field has no order")};
    try {
        const sql::QueryResult result = connection.query(
            (QStringLiteral("SELECT ") + aggregateOf(statistic, field) + fromStatement(tableFile)).toStdString());
        // An answer with no row or no column is treated like a null result: empty and available.
        if (result.rows.empty() || result.rows[0].empty())
            return {};
        return {resultText(result.rows[0][0]), true, {}};
    } catch (const std::exception& error) {
        return {QString(), false, QString::fromUtf8(error.what())};
    }
}

std::vector<std::vector<StatValue>> computeAllStatistics(sql::Connection& connection, const QString& tableFile,
                                                         const std::vector<StatField>& fields)
{
    // The values are indexed [statistic][field]. For 3 fields that is 5 rows of 3 default
    // StatValues, so a cell never written stays empty and available.
    std::vector<std::vector<StatValue>> values(std::size(AllStatistics), std::vector<StatValue>(fields.size()));
    // One statement for every cell that applies: the table is read once.
    QStringList items;
    // Item i of the statement comes back as column i of the single result row, and cells[i] says
    // which value it fills. For numeric fields A and B, the items start SUM(t.A), SUM(t.B),
    // COUNT(DISTINCT t.A), and the cells start (0,0), (0,1), (1,0).
    std::vector<std::pair<size_t, size_t>> cells; // (statistic, field) of each item
    for (size_t s = 0; s < std::size(AllStatistics); ++s)
        for (size_t f = 0; f < fields.size(); ++f)
            if (appliesTo(AllStatistics[s], fields[f]) && !isBlob(fields[f].type)) {
                items.append(aggregateOf(AllStatistics[s], fields[f]));
                cells.emplace_back(s, f);
            }
    // Set only once the combined answer has been spread into values. It decides below whether
    // every cell is asked again on its own.
    bool together = false;
    // With no item at all, no combined statement is sent and together stays false. The loop below
    // then asks each cell alone.
    if (!items.isEmpty()) {
        try {
            const sql::QueryResult result = connection.query(
                (QStringLiteral("SELECT ") + items.join(QStringLiteral(", ")) + fromStatement(tableFile)).toStdString());
            if (!result.rows.empty()) {
                for (size_t i = 0; i < cells.size(); ++i)
                    values[cells[i].first][cells[i].second] = {resultText(result.rows[0][i]), true, {}};
                together = true;
            }
        } catch (const std::exception& error) {
            // An error whose message mentions "interrupted" is rethrown, so the caller stops
            // rather than running up to five statements per field. Any other error only sends
            // every cell through computeStatistic one at a time.
            if (std::string_view(error.what()).find("interrupted") != std::string_view::npos)
                throw;
        }
    }
    // Blobs, and every cell again when the statement as a whole was rejected.
    for (size_t s = 0; s < std::size(AllStatistics); ++s)
        for (size_t f = 0; f < fields.size(); ++f)
            if (!together || isBlob(fields[f].type))
                values[s][f] = computeStatistic(connection, tableFile, fields[f], AllStatistics[s]);
    return values;
}

QString labelColumnName(const QStringList& fieldNames)
{
    // Names are compared without case, so a field called "func" also moves the label on to
    // "Func_1".
    const auto taken = [&](const QString& name) { return fieldNames.contains(name, Qt::CaseInsensitive); };
    QString name = QStringLiteral("Func");
    // With fields Func and Func_1, the loop tries Func, then Func_1, and returns Func_2.
    for (int n = 1; taken(name); ++n)
        name = QStringLiteral("Func_%1").arg(n);
    return name;
}

void writeStatisticsTable(const QString& file, const std::vector<StatField>& fields,
                          const std::vector<std::vector<StatValue>>& values, int codePage)
{
    QStringList names;
    for (const StatField& field : fields)
        names.append(field.name);
    dbf::TableDefinition definition;
    definition.layout = dbf::Layout::VisualFoxPro;
    definition.codePage = codePage;
    dbf::FieldSpec label;
    label.name = labelColumnName(names).toStdString();
    label.type = 'C';
    // The longest label, "Distinct", has 8 characters, which fits a width of 10.
    label.width = 10;
    definition.fields.push_back(label);
    for (const StatField& field : fields) {
        dbf::FieldSpec column;
        column.name = field.name.toStdString();
        column.type = 'C';
        // Every field becomes a 254-character text column whatever its own type, so numbers are
        // stored as the texts resultText made.
        column.width = 254;
        definition.fields.push_back(column);
    }
    auto table = dbf::Table::create(impexp::toPath(file), definition);
    for (size_t s = 0; s < std::size(AllStatistics); ++s) {
        std::vector<dbf::Value> row;
        row.push_back(dbf::Value::fromText(statisticLabel(AllStatistics[s]).toStdString()));
        for (size_t f = 0; f < fields.size(); ++f) {
            const StatValue& value = values[s][f];
            // The text is cut to the column width of 254. An unavailable cell is written as "n/a",
            // and its reason is not stored.
            row.push_back(dbf::Value::fromText((value.available ? value.text : QStringLiteral("n/a")).left(254).toStdString()));
        }
        table->appendRecord(row);
    }
    table->flush();
}

// Each column is presented as a Character(254,0) field whose title and field name are the same
// text.
TextDataset::TextDataset(const QStringList& titles, std::vector<QStringList> rows)
    : m_rows(std::move(rows))
{
    for (const QString& title : titles) {
        model::DatasetColumn column;
        column.title = title;
        column.fieldName = title;
        column.fieldType = 'C';
        column.fieldWidth = 254;
        column.fieldTypeText = QStringLiteral("Character(254,0)");
        m_columns.push_back(column);
    }
}

void TextDataset::readRecord(qint64 row, model::DatasetRecord& out) const
{
    // Record numbers are one-based: row 0 is record 1.
    out.recordNumber = static_cast<uint32_t>(row + 1);
    out.deleted = false;
    out.values.clear();
    const QStringList& cells = m_rows[static_cast<size_t>(row)];
    for (int column = 0; column < columnCount(); ++column)
        out.values.push_back(dbf::Value::fromText(cells.value(column).toStdString()));
}

} // namespace dorvak::tools
