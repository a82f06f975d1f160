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
#include <QList>
#include <QMetaObject>
#include <QTableView>

#include <functional>

class QLabel;

namespace dorvak::model {
class TableModel;
}

namespace dorvak::tablewin {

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
    void AdjustColumns();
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
    /// True while a cell editor is open (the view's editing state).
    bool isCellEditing() const { return state() == EditingState; }
    /// The text of the visible cell tool tip; empty when none is shown.
    QString toolTipText() const;

Q_SIGNALS:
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

    model::TableModel* m_tableModel = nullptr;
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
