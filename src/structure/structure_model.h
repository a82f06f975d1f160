#pragma once
// structure_model.h: the structure editor's rows as a table model for its grid
// (Name, Type, Width, Decimal, NULL, then the hidden Next value and Step), and as
// a dataset for exporting the structure.
//
// Every accepted cell edit posts its row at once (StructureEdit::postRow), so the
// change it means is queued while the user still sees the cell; the problems a
// post finds are reported by the problem() signal for the window to show.
#include "model/dataset.h"
#include "structure/structure_edit.h"

#include <QAbstractTableModel>

#include <vector>

namespace dorvak::structure {

class StructureModel : public QAbstractTableModel, public model::Dataset {
    Q_OBJECT
public:
    enum Column { Name, Type, Width, Decimal, Null, NextValue, Step, ColumnCount };

    explicit StructureModel(QObject* parent = nullptr);

    StructureEdit& edit() { return m_edit; }
    const StructureEdit& edit() const { return m_edit; }
    /// Shows the rows of a new table (none) or of `tablePath`'s fields.
    void startNew();
    void startChange(const QString& tablePath, std::vector<FieldRow> rows);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// Inserts a new row before `row` (rowCount(): appends); returns its number.
    int insertFieldRow(int row);
    void deleteFieldRow(int row);
    /// Moves a row by `delta`; returns its new number (the old one when it cannot move).
    int moveFieldRow(int row, int delta);
    /// Flips the row's NULL between accepted and not.
    void toggleNull(int row);
    bool undo();

    // model::Dataset: the five columns a user sees.
    int columnCount() const override { return Null + 1; }
    const model::DatasetColumn& column(int index) const override { return m_columns.at(index); }
    qint64 recordCount() const override { return m_edit.rowCount(); }
    void readRecord(qint64 row, model::DatasetRecord& out) const override;
    bool isDeletedRecord(uint32_t) const override { return false; }
    qint64 deletedCount() const override { return 0; }

Q_SIGNALS:
    /// A post was refused or found a problem: the message to show.
    void problem(const QString& message);
    /// The queue, the rows or their count changed.
    void changed();

private:
    void post(int row, const FieldRow& edited);
    void retitle();

    StructureEdit m_edit;
    std::vector<model::DatasetColumn> m_columns;
};

/// Writes the structure shown by `rows` to `fileName` by its extension: ".dbf" as a
/// table with the columns name, type, width, decimal and null (in `codePage`);
/// ".csv" with `delimiter` and a row of column titles; ".xlsx", ".xls", ".html",
/// ".xml" as the export of any grid. Returns false for another extension. Throws
/// what the writers throw.
bool exportStructure(const model::Dataset& rows, const std::vector<FieldRow>& fields, const QString& fileName,
                     const QString& delimiter, int codePage);

} // namespace dorvak::structure
