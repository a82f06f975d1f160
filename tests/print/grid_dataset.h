/*
 * GridDataset serves an in-memory model::Dataset whose column list is fixed by the constructor,
 * while the record count is only a number, so no rows are stored. readRecord builds each value on
 * demand: it uses an entry from texts where one exists and the r/c pattern otherwise. The public
 * deleted set drives both the record's deleted flag and the deletion queries. The mutable reads
 * counter lets a test see how many records a layout or page draw actually fetched.
 */
#pragma once
// grid_dataset.h: a dataset of made-up texts for the print tests: the cell of
// row r (1-based) and column c reads "r<r>c<c>", unless a text is set for it.
#include "model/dataset.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace dorvak::print::fixtures {

class GridDataset : public model::Dataset {
public:
    // Columns are titled COL1, COL2 and so on, the field name repeats the title, and every column
    // gets the same fieldType; rows is stored unchecked.
    GridDataset(int columns, qint64 rows, char fieldType = 'C')
        : m_rows(rows)
    {
        for (int column = 1; column <= columns; ++column) {
            model::DatasetColumn made;
            made.title = QStringLiteral("COL%1").arg(column);
            made.fieldName = made.title;
            made.fieldType = fieldType;
            m_columns.push_back(made);
        }
    }
    int columnCount() const override { return static_cast<int>(m_columns.size()); }
    const model::DatasetColumn& column(int index) const override { return m_columns[static_cast<size_t>(index)]; }
    // This non-const overload lets a test change a column's metadata in place; the index is not
    // range-checked.
    model::DatasetColumn& column(int index) { return m_columns[static_cast<size_t>(index)]; }
    qint64 recordCount() const override { return m_rows; }
    void readRecord(qint64 row, model::DatasetRecord& out) const override
    {
        // reads can be incremented here although the method is const because the field is mutable.
        ++reads;
        // Rows are 0-based and record numbers are 1-based: row 0 becomes record 1.
        out.recordNumber = static_cast<uint32_t>(row + 1);
        // deleted holds record numbers, so deleted = {2} marks row index 1.
        out.deleted = deleted.count(out.recordNumber) != 0;
        out.values.assign(m_columns.size(), {});
        for (size_t column = 0; column < m_columns.size(); ++column) {
            // The lookup key is 1-based in both parts: row 0, column 0 looks up (1, 1), and
            // without an entry it yields "r1c1".
            const auto found = texts.find({row + 1, static_cast<int>(column) + 1});
            out.values[column] = dbf::Value::fromText(found != texts.end() ? found->second
                                                                           : "r" + std::to_string(row + 1) + "c" +
                                                                                 std::to_string(column + 1));
        }
    }
    bool isDeletedRecord(uint32_t recordNumber) const override { return deleted.count(recordNumber) != 0; }
    qint64 deletedCount() const override { return static_cast<qint64>(deleted.size()); }

    std::map<std::pair<qint64, int>, std::string> texts; // (row, column), 1-based
    // These are 1-based record numbers, as used by readRecord and isDeletedRecord.
    std::set<uint32_t> deleted;
    mutable qint64 reads = 0; // records read so far

private:
    std::vector<model::DatasetColumn> m_columns;
    qint64 m_rows;
};

} // namespace dorvak::print::fixtures
