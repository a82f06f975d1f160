// qv_db_grid_rows.cpp: the rows of TQvDBGrid: the view underneath shows a
// slice of the model (RowSliceModel), and this file keeps the slice where the
// user is.
//
// While the model has no more rows than the slice limit, the slice is the whole
// model and the view scrolls with its own scroll bar as any QTableView does.
// Beyond that, the view's own vertical scroll bar is hidden (it still turns with
// the mouse wheel) and the record bar, of the grid's own, stands for every row:
// its value is the model's row at the top of the view. Whenever the view's top
// comes within a margin of either end of the slice, the slice is moved to
// centre on it. The current cell is kept as a row of the model: when the user
// scrolls it out of the slice the view loses it, and it comes back when the
// slice returns to it or a key is pressed.
#include "tablewin/qv_db_grid.h"

#include "tablewin/row_slice_model.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace dorvak::tablewin {

void TQvDBGrid::setUpRowSlice()
{
    m_recordBar = new QScrollBar(Qt::Vertical, this);
    m_recordBar->setObjectName(QStringLiteral("RecordScrollBar"));
    addScrollBarWidget(m_recordBar, Qt::AlignTop);
    m_recordBar->hide();
    m_slice = new RowSliceModel(this);
    QTableView::setModel(m_slice);
    connect(m_slice, &RowSliceModel::sliceChanged, this, &TQvDBGrid::updateRecordBar);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TQvDBGrid::onViewScrolled);
    connect(m_recordBar, &QScrollBar::valueChanged, this, &TQvDBGrid::onRecordBarMoved);
}

void TQvDBGrid::setRowSliceLimit(int rows)
{
    m_slice->setLimit(rows);
}

QModelIndex TQvDBGrid::currentIndex() const
{
    if (!m_source || m_currentRow < 0 || m_currentRow >= m_source->rowCount())
        return {};
    return m_source->index(m_currentRow, m_currentColumn);
}

void TQvDBGrid::setCurrentIndex(const QModelIndex& index)
{
    if (index.isValid() && index.model() == m_source)
        showSourceRow(index.row());
    QTableView::setCurrentIndex(toView(index));
}

void TQvDBGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (index.isValid() && index.model() == m_source) {
        showSourceRow(index.row());
        QTableView::scrollTo(toView(index), hint);
        return;
    }
    QTableView::scrollTo(index, hint);
}

QRect TQvDBGrid::visualRect(const QModelIndex& index) const
{
    return QTableView::visualRect(toView(index));
}

QModelIndex TQvDBGrid::toSource(const QModelIndex& index) const
{
    return index.model() == m_slice ? m_slice->mapToSource(index) : index;
}

QModelIndex TQvDBGrid::toView(const QModelIndex& index) const
{
    return index.isValid() && index.model() == m_source ? m_slice->mapFromSource(index) : index;
}

QModelIndex TQvDBGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // Moves start from the current record, with the slice around it; with no
    // current cell, from the model's first row, as the view would start.
    bringBackCurrent();
    if (m_currentRow < 0)
        showSourceRow(0);
    if (m_slice->isSliced() && (modifiers & Qt::ControlModifier)
        && (cursorAction == MoveHome || cursorAction == MoveEnd)) {
        // The first or last row of the model, not of the slice, in the first or last shown column.
        const bool home = cursorAction == MoveHome;
        const int rows = m_slice->sourceRows();
        showSourceRow(home ? 0 : rows - 1);
        const int columns = m_slice->columnCount();
        int column = home ? 0 : columns - 1;
        while (column >= 0 && column < columns && isColumnHidden(column))
            column += home ? 1 : -1;
        return m_slice->index(m_slice->fromSourceRow(home ? 0 : rows - 1), column);
    }
    return QTableView::moveCursor(cursorAction, modifiers);
}

void TQvDBGrid::bringBackCurrent()
{
    if (m_currentRow < 0 || QTableView::currentIndex().isValid())
        return;
    showSourceRow(m_currentRow);
    restoreViewCurrent();
}

void TQvDBGrid::showSourceRow(int sourceRow)
{
    if (!m_slice->isSliced() && m_slice->first() == 0)
        return;
    const int first = m_slice->first();
    const int margin = std::max(0, m_slice->limit() - verticalScrollBar()->pageStep()) / 4;
    const bool inside = sourceRow >= first + margin && sourceRow < first + m_slice->rowCount() - margin;
    const bool atStart = first == 0 && sourceRow >= 0 && sourceRow < first + m_slice->rowCount();
    const bool atEnd = first + m_slice->rowCount() == m_slice->sourceRows() && sourceRow >= first;
    if (inside || atStart || atEnd)
        return;
    centreSliceOn(sourceRow - verticalScrollBar()->pageStep() / 2);
}

void TQvDBGrid::centreSliceOn(int top)
{
    const int page = verticalScrollBar()->pageStep();
    const int first = top - std::max(0, m_slice->limit() - page) / 2;
    if (state() == EditingState) {
        // A cell editor whose row leaves the slice would be dropped: its text goes to the model first.
        const QModelIndex edited = QTableView::currentIndex();
        const int editedRow = m_slice->toSourceRow(edited.row());
        const int newFirst = std::clamp(first, 0, std::max(0, m_slice->sourceRows() - m_slice->limit()));
        if (QWidget* editor = indexWidget(edited);
            editor && (editedRow < newFirst || editedRow >= newFirst + m_slice->limit())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
    const bool wasMoving = m_movingSlice;
    m_movingSlice = true;
    m_slice->moveTo(first);
    verticalScrollBar()->setValue(top - m_slice->first());
    m_movingSlice = wasMoving;
    restoreViewCurrent();
    updateRecordBar();
}

void TQvDBGrid::restoreViewCurrent()
{
    if (m_currentRow < 0 || QTableView::currentIndex().isValid() || !m_source)
        return;
    const QModelIndex view = toView(m_source->index(m_currentRow, m_currentColumn));
    if (!view.isValid())
        return;
    // The view stays where the user scrolled it: no scrolling to the cell put back.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    m_restoringCurrent = true;
    selectionModel()->setCurrentIndex(view, QItemSelectionModel::ClearAndSelect);
    m_restoringCurrent = false;
    setAutoScroll(scrolls);
}

void TQvDBGrid::onViewScrolled(int value)
{
    if (!m_slice)
        return;
    if (m_movingSlice || !m_slice->isSliced()) {
        updateRecordBar();
        return;
    }
    const int top = m_slice->first() + value;
    const int margin = std::max(0, m_slice->limit() - verticalScrollBar()->pageStep()) / 4;
    const int sliceEnd = m_slice->first() + m_slice->rowCount();
    const bool nearStart = m_slice->first() > 0 && value < margin;
    const bool nearEnd = sliceEnd < m_slice->sourceRows() && top + verticalScrollBar()->pageStep() > sliceEnd - margin;
    if (nearStart || nearEnd)
        centreSliceOn(top);
    else
        updateRecordBar();
}

void TQvDBGrid::onRecordBarMoved(int top)
{
    if (m_movingSlice)
        return;
    const int value = top - m_slice->first();
    if (value < 0 || value > verticalScrollBar()->maximum())
        centreSliceOn(top);
    else
        verticalScrollBar()->setValue(value);
}

void TQvDBGrid::updateRecordBar()
{
    if (!m_slice || !m_recordBar)
        return; // the constructor has not set the slice up yet
    QScrollBar* view = verticalScrollBar();
    if (!m_slice->isSliced() && m_slice->first() == 0) {
        if (!m_recordBar->isHidden()) {
            m_recordBar->hide();
            view->show();
            setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        }
        return;
    }
    if (m_recordBar->isHidden()) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view->hide();
        m_recordBar->show();
    }
    const bool wasMoving = m_movingSlice;
    m_movingSlice = true;
    // The view's bar ends where its last page starts; so does this one, over every row.
    m_recordBar->setRange(0, std::max(0, m_slice->sourceRows() - m_slice->rowCount() + view->maximum()));
    m_recordBar->setPageStep(view->pageStep());
    m_recordBar->setSingleStep(view->singleStep());
    m_recordBar->setValue(m_slice->first() + view->value());
    m_movingSlice = wasMoving;
}

void TQvDBGrid::updateGeometries()
{
    QTableView::updateGeometries();
    updateRecordBar();
}

void TQvDBGrid::followSourceRowsInserted(int first, int last)
{
    // The view moved its current cell with its row; one it does not hold moves here.
    if (const QModelIndex view = QTableView::currentIndex(); view.isValid())
        m_currentRow = m_slice->toSourceRow(view.row());
    else if (m_currentRow >= first)
        m_currentRow += last - first + 1;
}

void TQvDBGrid::followSourceRowsRemoved(int first, int last)
{
    if (const QModelIndex view = QTableView::currentIndex(); view.isValid()) {
        m_currentRow = m_slice->toSourceRow(view.row());
        return;
    }
    if (m_currentRow < first)
        return;
    if (m_currentRow > last)
        m_currentRow -= last - first + 1;
    else // the current record went: the one before it, as the view would choose
        m_currentRow = first > 0 ? first - 1 : (m_source && m_source->rowCount() > 0 ? 0 : -1);
}

} // namespace dorvak::tablewin
