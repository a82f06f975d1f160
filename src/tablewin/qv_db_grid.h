#pragma once
// qv_db_grid.h: TQvDBGrid, the data grid every table grid of the program uses.
//
// A QTableView over a TableModel (or any model whose DisplayRole gives the
// cell text) that adds: a painted title row (gradient, bold, a hook that fires
// after each title is painted), tool tips showing the whole text of a cut-off
// cell, fitting of column widths (AdjustColumns), Left/Right arrows that wrap
// around on a fresh key press, and its own Ctrl+C / Ctrl+X / Ctrl+V for the
// current cell. A user moving a column by its title moves the model's column
// (TableModel::moveColumn), so the model's column order is always the order on
// screen and the field types follow the columns.
//
// Rows: the view underneath shows the model through a RowSliceModel, a few
// thousand rows at a time, so a table of ten million records opens and scrolls
// as fast as a small one and costs the view no memory per record. While the
// model has more rows than the slice, a scroll bar of the grid's own stands for
// all of them, and the slice follows scrolling, key moves, scrollTo and
// setCurrentIndex. Every index this class takes or gives in its own functions
// (currentIndex, setCurrentIndex, scrollTo, visualRect, CellRect, model,
// currentCellChanged) belongs to the model given to setModel; the indexes of
// QAbstractItemView's signals, indexAt and selectionModel() are the slice's,
// and toSource() turns them into the model's.
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QTableView>

#include <functional>

class QLabel;
class QScrollBar;

namespace dorvak::model {
class TableModel;
}

namespace dorvak::tablewin {

class RowSliceModel;
class TitleHeader;

class TQvDBGrid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(bool AllowColumnMoved READ AllowColumnMoved WRITE setAllowColumnMoved)
    Q_PROPERTY(bool ToolTips READ ToolTips WRITE setToolTips)
    Q_PROPERTY(int TitleLines READ TitleLines WRITE setTitleLines)
public:
    /// Paints over a title cell after the grid painted it: column index, title rectangle.
    using DrawTitleCell = std::function<void(QPainter& painter, int column, const QRect& rect)>;

    explicit TQvDBGrid(QWidget* parent = nullptr);

    /// Shows `model` (the same as setModel); null clears the grid.
    void setTableModel(model::TableModel* model);
    /// The table model the grid edits through (Ctrl+V, Ctrl+X); null for other models.
    model::TableModel* tableModel() const { return m_tableModel; }
    /// Any model; a TableModel (or another model::Dataset) also gives the column
    /// widths, the field types and the column moves.
    void setModel(QAbstractItemModel* model) override;
    /// The model given to setModel (the view underneath shows a slice of it).
    QAbstractItemModel* model() const { return m_source; }

    // Rows, in the model's numbering.
    /// The current cell; it stays while the user scrolls it far out of view.
    QModelIndex currentIndex() const;
    /// Makes a cell of the model (or of the slice) current, moving the slice to it.
    void setCurrentIndex(const QModelIndex& index);
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    /// The rectangle of a cell of the model (or of the slice); empty when it is not in the slice.
    QRect visualRect(const QModelIndex& index) const override;
    /// The model's index of an index of the slice (an index of the model is returned as it is).
    QModelIndex toSource(const QModelIndex& index) const;
    /// The slice's index of a model's index; invalid when the slice does not show its row.
    QModelIndex toView(const QModelIndex& index) const;
    /// Shows at most `rows` rows in the view at a time (the default suits any screen).
    void setRowSliceLimit(int rows);
    /// The scroll bar that stands for every row while the view shows a slice.
    QScrollBar* recordScrollBar() const { return m_recordBar; }

    bool AllowColumnMoved() const { return m_allowColumnMoved; }
    void setAllowColumnMoved(bool on);
    bool ToolTips() const { return m_toolTips; }
    void setToolTips(bool on) { m_toolTips = on; }
    int TitleLines() const { return m_titleLines; }
    /// Values below 1 become 1.
    void setTitleLines(int lines);
    void setOnDrawTitleCell(DrawTitleCell handler) { m_onDrawTitleCell = std::move(handler); }

    /// Fits all column widths to their titles and the current record's texts:
    /// the widest title piece (cut at double blanks) or the value, trimmed, +
    /// 3 × the font's point size; memo and blob columns take their title width.
    /// The records AdjustColumns measures besides the titles and the current record.
    enum class FitScope {
        CurrentRecord, ///< only the current record
        EndsOfTable,   ///< also the longest values among the first and last records in view
        WholeTable,    ///< also the longest values of every record in view
    };
    void AdjustColumns(FitScope scope = FitScope::CurrentRecord);
    /// The rectangle of a data cell in viewport coordinates (row and column of the model).
    QRect CellRect(int column, int row) const;
    int selectedIndex() const;
    void setSelectedIndex(int column);
    /// The key handler as the main window's Cut and Paste commands call it:
    /// `key` is Qt::Key_C, Key_X or Key_V, counted as pressed with Ctrl. Throws
    /// std::exception with the reason when writing the cell fails.
    void ctrlKey(int key);
    /// True when the last key event was a release (or there was none): only such a
    /// fresh press of an arrow wraps around; an auto-repeated one does not.
    bool lastKeyWasRelease() const { return m_notWasUp; }
    /// Closes an open cell editor without taking its text.
    void cancelCellEditor();
    /// Hands an open cell editor's text to the model and closes the editor.
    void commitCellEditor();
    /// True while a cell editor is open (the view's editing state).
    bool isCellEditing() const { return state() == EditingState; }
    /// The text of the visible cell tool tip; empty when none is shown.
    QString toolTipText() const;

Q_SIGNALS:
    /// The current cell changed (indexes of the model); not when only the slice moved.
    void currentCellChanged(const QModelIndex& current, const QModelIndex& previous);
    /// After column widths changed: by the user, AdjustColumns or setColumnWidth
    /// (not when the grid takes the model's widths after a reset or a move).
    void OnColResize();
    /// A user dragged a column from one place to another (model columns already moved).
    void columnMoved(int from, int to);
    /// A title was clicked (not dragged), with the keyboard modifiers held.
    void titleClicked(int column, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void hideEvent(QHideEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void updateGeometries() override;

private:
    /// (height of "gW" + 2) × TitleLines + 2, in the title font.
    int titleRowHeight() const;
    void updateRowHeight();
    /// Copies the dataset's column widths to the header, for columns first..last.
    void applyModelWidths(int first, int last);
    void onSectionMoved(int logicalIndex, int oldVisualIndex, int newVisualIndex);
    void onSectionResized(int logicalIndex, int oldSize, int newSize);
    void updateToolTip(const QPoint& position, const QPoint& globalPosition);
    void hideToolTip();
    /// The cell's display text; empty for a blob column.
    QString cellText(const QModelIndex& index) const;
    bool isBlobColumn(int column) const;
    bool isMemoColumn(int column) const;
    bool isReadOnly() const;
    /// Writes `text` (Ctrl+V) or the field's empty value (Ctrl+X, `clear`) into the current cell and posts.
    void writeCurrentCell(const QModelIndex& index, const QString& text, bool clear);

    // The row slice (qv_db_grid_rows.cpp).
    void setUpRowSlice();
    /// Moves the slice, when needed, so that it holds `sourceRow` with room around it.
    void showSourceRow(int sourceRow);
    /// Moves the slice to centre on the view's top row `top` (of the model).
    void centreSliceOn(int top);
    /// The view scrolled to its row `value`: the record bar follows, the slice too near its ends.
    void onViewScrolled(int value);
    /// The user moved the record bar to the model's row `top`.
    void onRecordBarMoved(int top);
    void updateRecordBar();
    /// The view's current cell again, after the slice came back to the current record.
    void restoreViewCurrent();
    /// Moves the slice back to the current record the user scrolled away from, and restores the view's current cell.
    void bringBackCurrent();
    void followSourceRowsInserted(int first, int last);
    void followSourceRowsRemoved(int first, int last);

    QPointer<QAbstractItemModel> m_source; // the model may go first when a window closes
    model::TableModel* m_tableModel = nullptr;
    RowSliceModel* m_slice = nullptr;
    QScrollBar* m_recordBar = nullptr; // stands for every row while the view shows a slice
    int m_currentRow = -1;             // the model's row of the current cell, -1 for none
    int m_currentColumn = 0;
    bool m_movingSlice = false;        // true while the grid itself moves the slice
    bool m_restoringCurrent = false;   // true while the view's current cell is put back
    bool m_allowColumnMoved = false;
    bool m_toolTips = true;
    int m_titleLines = 1;
    bool m_notWasUp = true;
    DrawTitleCell m_onDrawTitleCell;
    TitleHeader* m_titleHeader = nullptr;
    QLabel* m_hint = nullptr;        // the tool tip window (FHintWnd)
    int m_lastCol = -1;              // the cell the tool tip belongs to, -1 for none
    int m_lastRow = -1;
    int m_wantedColumn = 0;          // the selected column while there is no current cell
    bool m_syncingColumns = false;   // true while the grid itself changes header sections
    QList<QMetaObject::Connection> m_modelConnections;
    friend class TitleHeader;
};

} // namespace dorvak::tablewin
