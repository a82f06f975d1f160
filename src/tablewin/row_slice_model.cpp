/*
 * Exposes a window of at most m_limit consecutive top-level rows of a source model, starting at
 * source row m_first, with every column passed through. setSourceModel wires each source signal to
 * a handler that translates it: inserts and removes are cut to the window or turned into a shift
 * of m_first, data and header changes are clipped to it, and layout changes remap persistent
 * indexes through saved source indexes. Each row handler pair shares m_pending, which the about-to
 * handler sets and the finishing handler consumes and clears, so the pair must arrive in that
 * order. moveTo shifts the window as a layout change and refill grows it back; sliceChanged
 * follows resets, moves, inserts and removes.
 */
#include "tablewin/row_slice_model.h"

#include <algorithm>

namespace dorvak::tablewin {

RowSliceModel::RowSliceModel(QObject* parent)
    : QAbstractProxyModel(parent)
{
}

void RowSliceModel::setSourceModel(QAbstractItemModel* source)
{
    // The reset brackets the disconnect, the swap and the new m_first and m_count, so views drop
    // every index into the old source before any of it changes.
    beginResetModel();
    for (const QMetaObject::Connection& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    QAbstractProxyModel::setSourceModel(source);
    m_first = 0;
    // The base call has already installed the new source, so countAt reads its row count: 10
    // source rows with the default limit give 10 rows, a null source gives 0.
    m_count = countAt(0);
    // A pair of row signals half handled from the old source must not leave a pending state
    // behind.
    m_pending = Pending::None;
    if (source) {
        using M = QAbstractItemModel;
        m_connections << connect(source, &M::modelAboutToBeReset, this, &RowSliceModel::sourceAboutToBeReset);
        m_connections << connect(source, &M::modelReset, this, &RowSliceModel::sourceReset);
        m_connections << connect(source, &M::dataChanged, this, &RowSliceModel::sourceDataChanged);
        m_connections << connect(source, &M::headerDataChanged, this, &RowSliceModel::sourceHeaderDataChanged);
        m_connections << connect(source, &M::rowsAboutToBeInserted, this, &RowSliceModel::sourceRowsAboutToBeInserted);
        m_connections << connect(source, &M::rowsInserted, this, &RowSliceModel::sourceRowsInserted);
        m_connections << connect(source, &M::rowsAboutToBeRemoved, this, &RowSliceModel::sourceRowsAboutToBeRemoved);
        m_connections << connect(source, &M::rowsRemoved, this, &RowSliceModel::sourceRowsRemoved);
        // Moved rows keep their persistent indexes in the source: a layout change here.
        m_connections << connect(source, &M::rowsAboutToBeMoved, this, &RowSliceModel::sourceLayoutAboutToBeChanged);
        m_connections << connect(source, &M::rowsMoved, this, &RowSliceModel::sourceLayoutChanged);
        m_connections << connect(source, &M::layoutAboutToBeChanged, this,
                                 &RowSliceModel::sourceLayoutAboutToBeChanged);
        m_connections << connect(source, &M::layoutChanged, this, &RowSliceModel::sourceLayoutChanged);
        // Columns pass through as they are.
        m_connections << connect(source, &M::columnsAboutToBeInserted, this,
                                 [this](const QModelIndex&, int first, int last) {
                                     // Column numbers are the same here as in the source, so each
                                     // range is forwarded unchanged.
                                     beginInsertColumns({}, first, last);
                                 });
        m_connections << connect(source, &M::columnsInserted, this, [this] { endInsertColumns(); });
        m_connections << connect(source, &M::columnsAboutToBeRemoved, this,
                                 [this](const QModelIndex&, int first, int last) {
                                     beginRemoveColumns({}, first, last);
                                 });
        m_connections << connect(source, &M::columnsRemoved, this, [this] { endRemoveColumns(); });
        m_connections << connect(source, &M::columnsAboutToBeMoved, this,
                                 [this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                                     beginMoveColumns({}, first, last, {}, to);
                                 });
        m_connections << connect(source, &M::columnsMoved, this, [this] { endMoveColumns(); });
        m_connections << connect(source, &QObject::destroyed, this, [this] {
            // The slice is emptied so that no index of this model still refers to a row of the
            // destroyed source.
            beginResetModel();
            m_first = 0;
            m_count = 0;
            endResetModel();
        });
    }
    endResetModel();
    Q_EMIT sliceChanged();
}

void RowSliceModel::setLimit(int rows)
{
    // A limit below 1 becomes 1, and setting the current limit again causes no reset.
    rows = std::max(1, rows);
    if (rows == m_limit)
        return;
    beginResetModel();
    m_limit = rows;
    // A larger or smaller limit may leave the slice running past the source's end; with 10000
    // rows, first 8000 and limit 4096, first becomes min(8000, 5904) = 5904.
    m_first = std::min(m_first, std::max(0, sourceRows() - m_limit));
    m_count = countAt(m_first);
    endResetModel();
    Q_EMIT sliceChanged();
}

int RowSliceModel::sourceRows() const
{
    return sourceModel() ? sourceModel()->rowCount() : 0;
}

int RowSliceModel::countAt(int first) const
{
    // Rows from first to the source's end, capped at the limit and never negative: 10000 rows,
    // first 9000, limit 4096 give 1000.
    return std::clamp(sourceRows() - first, 0, m_limit);
}

int RowSliceModel::fromSourceRow(int sourceRow) const
{
    const int row = sourceRow - m_first;
    return row >= 0 && row < m_count ? row : -1;
}

void RowSliceModel::moveTo(int sourceRow)
{
    // Clamped so a slice is always full when the source allows: with 10000 rows and limit 4096,
    // moveTo(9000) starts at 5904 and moveTo(-5) at 0.
    const int first = std::clamp(sourceRow, 0, std::max(0, sourceRows() - m_limit));
    if (first != m_first) {
        // A slice that moves keeps its size (refill() below only grows it), so
        // the change is one of layout: the rows a view holds follow their records.
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex& index : from) {
            // A persistent index at proxy row r holds source row m_first + r; with m_first 100 and
            // new first 120, row 50 becomes 30 and row 10 becomes -20, which is out of range and
            // so invalid.
            const int row = m_first + index.row() - first;
            to.append(row >= 0 && row < m_count ? createIndex(row, index.column()) : QModelIndex());
        }
        m_first = first;
        changePersistentIndexList(from, to);
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    // Runs even when the start did not change, so a call also takes in rows the source gained or
    // lost.
    refill();
    Q_EMIT sliceChanged();
}

void RowSliceModel::refill()
{
    const int wanted = countAt(m_first);
    if (wanted > m_count) {
        // Rows after the slice are appended at its end first.
        beginInsertRows({}, m_count, wanted - 1);
        m_count = wanted;
        endInsertRows();
    }
    // Short of rows after it, the slice takes rows before it.
    const int lowest = std::max(0, sourceRows() - m_limit);
    if (m_count < m_limit && m_first > lowest) {
        // With 9900 source rows, limit 4096, m_first 5904 and 3996 rows, lowest is 5804, so 100
        // rows are inserted at the top and m_first becomes 5804.
        const int added = m_first - lowest;
        beginInsertRows({}, 0, added - 1);
        m_first = lowest;
        m_count += added;
        endInsertRows();
    }
}

QModelIndex RowSliceModel::mapToSource(const QModelIndex& proxyIndex) const
{
    if (!proxyIndex.isValid() || !sourceModel())
        return {};
    // The source row is the proxy row plus m_first; the column is unchanged.
    return sourceModel()->index(m_first + proxyIndex.row(), proxyIndex.column());
}

QModelIndex RowSliceModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    // Indexes of any other model have no place in the slice.
    if (!sourceIndex.isValid() || sourceIndex.model() != sourceModel())
        return {};
    const int row = fromSourceRow(sourceIndex.row());
    return row < 0 ? QModelIndex() : index(row, sourceIndex.column());
}

QModelIndex RowSliceModel::index(int row, int column, const QModelIndex& parent) const
{
    // The model is flat: only top-level indexes within the slice and the source's columns exist.
    if (parent.isValid() || row < 0 || row >= m_count || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex RowSliceModel::parent(const QModelIndex& /*child*/) const
{
    return {};
}

QModelIndex RowSliceModel::sibling(int row, int column, const QModelIndex& /*index*/) const
{
    return index(row, column);
}

int RowSliceModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

int RowSliceModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

bool RowSliceModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && m_count > 0 && columnCount() > 0;
}

QVariant RowSliceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!sourceModel())
        return {};
    // Vertical sections are offset so the header shows source rows: proxy section 0 with first
    // 5904 asks the source for section 5904.
    return sourceModel()->headerData(orientation == Qt::Vertical ? m_first + section : section, orientation, role);
}

bool RowSliceModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (!sourceModel())
        return false;
    return sourceModel()->setHeaderData(orientation == Qt::Vertical ? m_first + section : section, orientation,
                                        value, role);
}

// What the source does

void RowSliceModel::sourceAboutToBeReset()
{
    beginResetModel();
}

void RowSliceModel::sourceReset()
{
    // The reset source may be shorter, so first is pulled back as in setLimit.
    m_first = std::min(m_first, std::max(0, sourceRows() - m_limit));
    m_count = countAt(m_first);
    m_pending = Pending::None;
    endResetModel();
    Q_EMIT sliceChanged();
}

void RowSliceModel::sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                      const QList<int>& roles)
{
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.parent().isValid())
        return;
    // The changed source rows are clipped to the slice: source rows 10 to 20 with first 15 and 3
    // rows give source rows 15 to 17, proxy rows 0 to 2.
    const int top = std::max(topLeft.row(), m_first);
    const int bottom = std::min(bottomRight.row(), m_first + m_count - 1);
    if (top <= bottom)
        Q_EMIT dataChanged(index(top - m_first, topLeft.column()), index(bottom - m_first, bottomRight.column()),
                           roles);
}

void RowSliceModel::sourceHeaderDataChanged(Qt::Orientation orientation, int first, int last)
{
    if (orientation == Qt::Horizontal) {
        Q_EMIT headerDataChanged(orientation, first, last);
        return;
    }
    // Only vertical sections are rows and need clipping; horizontal ones pass through above.
    const int top = std::max(first, m_first);
    const int bottom = std::min(last, m_first + m_count - 1);
    if (top <= bottom)
        Q_EMIT headerDataChanged(orientation, top - m_first, bottom - m_first);
}

void RowSliceModel::sourceRowsAboutToBeInserted(const QModelIndex& parent, int start, int end)
{
    m_pending = Pending::None;
    if (parent.isValid())
        return;
    const int sliceEnd = m_first + m_count;
    // With first 100 and a full slice of 4096, an insert at 50 shifts the slice, one at 200 to 209
    // becomes proxy rows 100 to 109, and one at 4196 is not shown at all.
    if (start < m_first) {
        m_pending = Pending::Shift; // the rows shown move down with their records
    } else if (start < sliceEnd || (start == sliceEnd && m_count < m_limit)) {
        m_pending = Pending::Rows;
        beginInsertRows({}, start - m_first, end - m_first);
    }
}

void RowSliceModel::sourceRowsInserted(const QModelIndex& parent, int start, int end)
{
    if (parent.isValid())
        return;
    const int inserted = end - start + 1;
    if (m_pending == Pending::Shift) {
        // The records shown stay the same and only their source row numbers grow, so no signal is
        // sent here.
        m_first += inserted;
    } else if (m_pending == Pending::Rows) {
        m_count += inserted;
        endInsertRows();
        // A full slice of 4096 that took 10 rows holds 4106; proxy rows 4096 to 4105 are then
        // removed to keep the limit.
        if (m_count > m_limit) {
            // Rows pushed past the end of a full slice leave it.
            beginRemoveRows({}, m_limit, m_count - 1);
            m_count = m_limit;
            endRemoveRows();
        }
    }
    m_pending = Pending::None;
    Q_EMIT sliceChanged();
}

void RowSliceModel::sourceRowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    m_pending = Pending::None;
    if (parent.isValid())
        return;
    const int sliceEnd = m_first + m_count;
    // A removal wholly before the slice only shifts it; one overlapping it removes just the
    // overlapping proxy rows.
    if (end < m_first) {
        m_pending = Pending::Shift;
    } else if (start < sliceEnd) {
        m_pending = Pending::Rows;
        // With first 100 and 4096 rows, removing source rows 90 to 109 removes proxy rows 0 to 9.
        beginRemoveRows({}, std::max(start, m_first) - m_first, std::min(end, sliceEnd - 1) - m_first);
    }
}

void RowSliceModel::sourceRowsRemoved(const QModelIndex& parent, int start, int end)
{
    if (parent.isValid())
        return;
    const int removed = end - start + 1;
    if (m_pending == Pending::Shift) {
        m_first -= removed;
    } else if (m_pending == Pending::Rows) {
        const int sliceEnd = m_first + m_count;
        // In the example above, 10 rows leave the slice and first becomes min(100, 90) = 90,
        // because rows before it went too.
        m_count -= std::min(end, sliceEnd - 1) - std::max(start, m_first) + 1;
        m_first = std::min(m_first, start);
        endRemoveRows();
        // The slice now has a gap, which refill fills from rows after it, then before it.
        refill();
    }
    m_pending = Pending::None;
    Q_EMIT sliceChanged();
}

void RowSliceModel::sourceLayoutAboutToBeChanged()
{
    Q_EMIT layoutAboutToBeChanged();
    // The source keeps the saved source indexes up to date across its change, which the proxy rows
    // alone could not do.
    m_layoutIndexes = persistentIndexList();
    m_layoutSources.clear();
    m_layoutSources.reserve(m_layoutIndexes.size());
    for (const QModelIndex& index : m_layoutIndexes)
        m_layoutSources.append(QPersistentModelIndex(mapToSource(index)));
}

void RowSliceModel::sourceLayoutChanged()
{
    QModelIndexList to;
    to.reserve(m_layoutSources.size());
    for (const QPersistentModelIndex& source : m_layoutSources)
        to.append(mapFromSource(source));
    changePersistentIndexList(m_layoutIndexes, to);
    m_layoutIndexes.clear();
    m_layoutSources.clear();
    Q_EMIT layoutChanged();
}

} // namespace dorvak::tablewin
