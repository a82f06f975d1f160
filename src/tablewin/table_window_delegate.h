#pragma once
// table_window_delegate.h: how the table window paints and edits its cells.
#include <QStyledItemDelegate>

namespace dorvak::tablewin {

class TfrmTableForm;

/// Paints the data cells of a table window: row colours, marked and selected
/// columns, the current row, deleted records struck through in red, empty dates,
/// blob pictures and NULLs; and writes a cell editor's text through the table
/// model, telling the user when the field refuses it.
class TableWindowDelegate : public QStyledItemDelegate {
public:
    explicit TableWindowDelegate(TfrmTableForm* window);

    mutable int cellHeight = 0; // CellHeight: the height of the last painted cell

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* itemModel, const QModelIndex& index) const override;

private:
    struct CellColors;
    /// The background and text colours of a cell of record `recordNumber`.
    CellColors cellColors(const QStyleOptionViewItem& option, const QModelIndex& sourceIndex, uint32_t recordNumber,
                          bool deleted) const;
    /// The cell's contents: its text, NULL, an empty date or the blob picture.
    void drawContents(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                      const QColor& textColor, bool isCurrent) const;

    TfrmTableForm* m_window;
};

} // namespace dorvak::tablewin
