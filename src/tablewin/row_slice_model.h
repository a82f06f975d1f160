#pragma once
// row_slice_model.h: a proxy that shows a slice of another model's rows.
//
// QTableView keeps an entry per row in its vertical header: eight bytes a row,
// and a pass over every row when the model resets, which a table of ten
// million records turns into 80 MB and a tenth of a second before the first
// paint. The grid therefore shows its model through this proxy: row r of the
// proxy is row first() + r of the source, for at most limit() rows, and the
// grid moves the slice as the user scrolls. A source with no more rows than the
// limit is shown whole, row for row, and the proxy is then invisible.
//
// Columns pass through unchanged. Moving the slice is a layout change: indexes
// a view holds follow their rows, and become invalid when their row leaves the
// slice. Rows inserted or removed in the source arrive as the same inserts and
// removes here, cut to the slice.
#include <QAbstractProxyModel>
#include <QList>
#include <QPersistentModelIndex>

namespace dorvak::tablewin {

class RowSliceModel : public QAbstractProxyModel {
    Q_OBJECT
public:
    static constexpr int DefaultLimit = 4096;

    explicit RowSliceModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;
    /// Shows at most `rows` rows at a time (at least 1).
    void setLimit(int rows);
    int limit() const { return m_limit; }
    /// The source row shown as row 0.
    int first() const { return m_first; }
    /// The source's row count.
    int sourceRows() const;
    /// True when the source has rows the slice does not show.
    bool isSliced() const { return sourceRows() > m_count; }
    /// Moves the slice to start at `sourceRow`, as near as the source's end allows.
    void moveTo(int sourceRow);
    /// The source row of a proxy row (no range check).
    int toSourceRow(int row) const { return m_first + row; }
    /// The proxy row of a source row, -1 outside the slice.
    int fromSourceRow(int sourceRow) const;

    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

Q_SIGNALS:
    /// The slice moved, or the source's row count changed: a scroll bar over the
    /// whole source needs its range and position again.
    void sliceChanged();

private:
    /// The rows a slice starting at `first` holds.
    int countAt(int first) const;
    /// Makes the slice hold every row it can (after the source removed rows):
    /// rows after it first, then rows before it.
    void refill();
    void sourceAboutToBeReset();
    void sourceReset();
    void sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    void sourceHeaderDataChanged(Qt::Orientation orientation, int first, int last);
    void sourceRowsAboutToBeInserted(const QModelIndex& parent, int start, int end);
    void sourceRowsInserted(const QModelIndex& parent, int start, int end);
    void sourceRowsAboutToBeRemoved(const QModelIndex& parent, int start, int end);
    void sourceRowsRemoved(const QModelIndex& parent, int start, int end);
    void sourceLayoutAboutToBeChanged();
    void sourceLayoutChanged();

    /// What a pending source insert or remove does to the slice.
    enum class Pending { None, Shift, Rows };

    int m_first = 0;
    int m_count = 0;
    int m_limit = DefaultLimit;
    Pending m_pending = Pending::None;
    // Across a source layout change: our persistent indexes and their source rows.
    QModelIndexList m_layoutIndexes;
    QList<QPersistentModelIndex> m_layoutSources;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace dorvak::tablewin
