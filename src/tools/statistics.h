#pragma once
// statistics.h: column statistics of a table, computed by the SQL engine.
//
// Five statistics per field: sum and average (numeric fields only; an
// auto-increment field is not summed), the number of distinct values, minimum
// and maximum. All of them are asked in one statement, so the table is read
// once; when the engine rejects that statement, each statistic is asked alone
// and the ones it rejects are reported as not available, with its reason.
// The results go into a table of their own (one row per statistic, one column
// per field) or, one cell at a time, into the Advanced Statistics grid.
#include "model/dataset.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace dorvak::sql {
class Connection;
}

namespace dorvak::tools {

enum class Statistic { Sum, Distinct, Minimum, Maximum, Average };
inline constexpr Statistic AllStatistics[] = {Statistic::Sum, Statistic::Distinct, Statistic::Minimum,
                                              Statistic::Maximum, Statistic::Average};

struct StatField {
    QString name;
    char type = 'C';
    bool autoinc = false;
};

/// Whether a statistic applies to a field at all (Sum and Average to numbers only).
bool appliesTo(Statistic statistic, const StatField& field);

/// The label of a statistic's row, the same in every language: "Sum", "Distinct"...
QString statisticLabel(Statistic statistic);

/// The aggregate expression of a statistic over a field of the table aliased `t`.
QString aggregateOf(Statistic statistic, const StatField& field);

/// One computed cell: its text, or not available with the engine's reason.
struct StatValue {
    QString text;
    bool available = true;
    QString reason;
};

/// Computes one statistic of one field. Throws only when the table cannot be read at all.
StatValue computeStatistic(sql::Connection& connection, const QString& tableFile, const StatField& field,
                           Statistic statistic);

/// All statistics of all fields, one row per statistic in AllStatistics order and
/// one value per field; cells that do not apply are empty and available.
std::vector<std::vector<StatValue>> computeAllStatistics(sql::Connection& connection, const QString& tableFile,
                                                         const std::vector<StatField>& fields);

/// The name of the label column: "Func", or "Func_1", "Func_2"... when a field is called so.
QString labelColumnName(const QStringList& fieldNames);

/// Writes the statistics table: a label column C(10) and one column C(254) per
/// field, one row per statistic ("n/a" where the engine rejected it), texts in
/// `codePage`. Throws dbf::DbfError.
void writeStatisticsTable(const QString& file, const std::vector<StatField>& fields,
                          const std::vector<std::vector<StatValue>>& values, int codePage);

/// A grid of texts as a dataset, for the export of the Advanced Statistics grid.
class TextDataset : public model::Dataset {
public:
    TextDataset(const QStringList& titles, std::vector<QStringList> rows);
    int columnCount() const override { return static_cast<int>(m_columns.size()); }
    const model::DatasetColumn& column(int index) const override { return m_columns[static_cast<size_t>(index)]; }
    qint64 recordCount() const override { return static_cast<qint64>(m_rows.size()); }
    void readRecord(qint64 row, model::DatasetRecord& out) const override;
    bool isDeletedRecord(uint32_t) const override { return false; }
    qint64 deletedCount() const override { return 0; }

private:
    std::vector<model::DatasetColumn> m_columns;
    std::vector<QStringList> m_rows;
};

} // namespace dorvak::tools
