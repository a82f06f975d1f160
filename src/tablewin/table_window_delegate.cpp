/*
 * Paints and edits the cells of a TfrmTableForm grid. paint maps the view index to the model's
 * row, finds the physical record number and its deletion flag, and has cellColors stack the colour
 * rules. It then fills the cell, draws its contents and strikes out deleted records. drawContents
 * picks one rendering per cell: a missing-memo note, NULL, the blob picture, the blank date, or
 * elided text. setModelData writes a line edit's text through the model and reports a refusal in a
 * deferred warning box.
 */
#include "tablewin/table_window_delegate.h"

#include "engine/dbf/value.h"
#include "model/table_model.h"
#include "tablewin/qv_db_grid.h"
#include "tablewin/table_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace dorvak::tablewin {

using model::TableModel;

struct TableWindowDelegate::CellColors {
    QColor background;
    QColor text;
    QColor deleted; // the text and strike-through of a deleted record
};

TableWindowDelegate::TableWindowDelegate(TfrmTableForm* window)
    : QStyledItemDelegate(window)
    , m_window(window)
{
}

// Colours are layered in order, each layer overriding the ones before it: the odd/even stripe, the
// marked colour, the selected column, the current-row tint, a contrast fix, the deleted colour,
// and finally the current cell.
TableWindowDelegate::CellColors TableWindowDelegate::cellColors(const QStyleOptionViewItem& option,
                                                                const QModelIndex& sourceIndex,
                                                                uint32_t recordNumber, bool deleted) const
{
    const TableWindowOptions& options = m_window->options();
    const QPalette& palette = option.palette;
    const QString& fieldName = m_window->model()->column(sourceIndex.column()).fieldName;
    CellColors colors;
    // Stripes follow the physical record number, not the view row. Record 3 takes oddColor, and
    // number 0 (no record) takes evenColor.
    colors.background = (recordNumber % 2 == 1) ? options.oddColor : options.evenColor;
    colors.text = options.gridTextColor.isValid() ? options.gridTextColor : palette.color(QPalette::Text);
    const QString marked = m_window->columnColor(fieldName);
    if (!marked.isNull()) {
        bool ok = false;
        // A marked entry that does not parse as a number falls back to the palette's Base colour.
        const uint number = marked.toUInt(&ok);
        // Colour numbers are 0x00BBGGRR.
        colors.background =
            ok ? QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF) : palette.color(QPalette::Base);
    }
    if (m_window->FSelectedColumns.contains(fieldName)) {
        colors.background = palette.color(QPalette::Highlight);
        colors.text = palette.color(QPalette::HighlightedText);
    }
    const QModelIndex current = m_window->grid()->currentIndex();
    if (current.isValid() && current.row() == sourceIndex.row()) {
        // The current row is tinted so the focused cell still stands out.
        const QColor tint = palette.color(QPalette::Highlight);
        const QColor base = colors.background;
        // Each channel is 72% cell and 28% highlight. For example, a white channel (1.0) under a
        // tint channel of 0.0 becomes 0.72.
        colors.background =
            QColor::fromRgbF(base.redF() * 0.72 + tint.redF() * 0.28, base.greenF() * 0.72 + tint.greenF() * 0.28,
                             base.blueF() * 0.72 + tint.blueF() * 0.28);
    }
    // Row colours come from the settings and may have been chosen under another
    // theme: text that would vanish into its background turns black or white.
    if (std::abs(colors.background.lightnessF() - colors.text.lightnessF()) < 0.35)
        colors.text = colors.background.lightnessF() > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
    // Red that stays readable on a dark row as well.
    colors.deleted = colors.background.lightnessF() < 0.4 ? QColor(255, 110, 110) : QColor(Qt::red);
    if (deleted)
        colors.text = colors.deleted;
    // The current cell takes the full highlight colour, and a deleted record's text turns pale
    // pink so it stays distinct from ordinary text.
    if (sourceIndex == current) {
        colors.background = palette.color(QPalette::Highlight);
        colors.text = deleted ? QColor(255, 200, 200) : palette.color(QPalette::HighlightedText);
    }
    return colors;
}

void TableWindowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Each paint stores the row height it was given in cellHeight.
    cellHeight = option.rect.height();
    // The grid's view shows a slice of the model: its rows are not the model's.
    const QModelIndex sourceIndex = m_window->grid()->toSource(index);
    const TableModel* model = m_window->model();
    const uint32_t recordNumber = model->recordNumber(sourceIndex.row());
    // Record number 0 means the row has no record, and such a row is never checked for deletion.
    const bool deleted = recordNumber != 0 && model->isDeletedRecord(recordNumber);
    const CellColors colors = cellColors(option, sourceIndex, recordNumber, deleted);

    painter->save();
    painter->fillRect(option.rect, colors.background);
    painter->setFont(option.font);
    drawContents(painter, option, index, colors.text, sourceIndex == m_window->grid()->currentIndex());
    if (deleted) {
        painter->setPen(QPen(colors.deleted, 1));
        // The strike-through runs across the full width at the cell's vertical middle.
        const int y = option.rect.top() + option.rect.height() / 2;
        painter->drawLine(option.rect.left(), y, option.rect.right(), y);
    }
    painter->restore();
}

void TableWindowDelegate::drawContents(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index, const QColor& textColor, bool isCurrent) const
{
    const model::DatasetColumn& column = m_window->model()->column(index.column());
    const QPalette& palette = option.palette;
    // The stored value is read only where the painting depends on it (a NULL,
    // an empty date, a blob), so text and memo columns are read once.
    const bool isDate = column.fieldType == 'D' || column.fieldType == 'T';
    dbf::Value value;
    // Other columns are marked as Text without reading the stored value, which skips the NULL,
    // blank-date and blob branches below.
    if (column.acceptsNull || isDate || column.isBlob())
        value = index.data(TableModel::ValueRole).value<dbf::Value>();
    else
        value.kind = dbf::Value::Kind::Text;
    // A missing memo file takes precedence over every other branch for memo and blob columns.
    if ((column.isMemo() || column.isBlob()) && m_window->model()->memoFileMissing()) {
        QFont italic = option.font;
        italic.setItalic(true);
        painter->setFont(italic);
        painter->setPen(isCurrent ? textColor : palette.color(QPalette::Disabled, QPalette::Text));
        painter->drawText(option.rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop,
                          QCoreApplication::translate("TfrmTableForm", "(memo file missing)", "memo file missing"));
    } else if (value.isNull() && column.acceptsNull) {
        QFont italic = option.font;
        italic.setItalic(true);
        painter->setFont(italic);
        painter->setPen(isCurrent ? textColor : palette.color(QPalette::Disabled, QPalette::Text));
        painter->drawText(option.rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("NULL"));
    } else if (column.isBlob()) {
        const QPixmap& picture = m_window->options().blobPicture;
        // An empty blob draws nothing. Otherwise the picture is centred horizontally, one pixel
        // below the top of the cell.
        if (!value.bytes.empty() && !picture.isNull()) {
            const QSize size = picture.deviceIndependentSize().toSize();
            painter->drawPixmap(option.rect.left() + (option.rect.width() - size.width()) / 2, option.rect.top() + 1,
                                picture);
        }
    } else if (isDate && value.blank) {
        painter->setPen(textColor);
        painter->drawText(option.rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop, m_window->FEmptyDate());
    } else {
        painter->setPen(textColor);
        const QRect textRect = option.rect.adjusted(2, 0, -2, 0);
        // The model's horizontal alignment is kept, the text is always centred vertically, and it
        // is cut with an ellipsis on the right to fit the cell.
        const Qt::Alignment alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) | Qt::AlignVCenter;
        const QString text = index.data(Qt::DisplayRole).toString();
        painter->drawText(textRect, int(alignment) | Qt::TextSingleLine,
                          option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width()));
    }
}

void TableWindowDelegate::setModelData(QWidget* editor, QAbstractItemModel* itemModel, const QModelIndex& index) const
{
    auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    if (!lineEdit) {
        // Editors other than QLineEdit are handled by the base class unchanged.
        QStyledItemDelegate::setModelData(editor, itemModel, index);
        return;
    }
    TableModel* model = m_window->model();
    if (model->setData(m_window->grid()->toSource(index), lineEdit->text(), Qt::EditRole))
        return;
    // The text does not fit the field: say why, and keep what was stored.
    const QString message =
        QCoreApplication::translate(
            "TfrmTableForm", "Could not edit the field value. Please, check the data and the field type. Error:",
            "IDS_0") +
        QStringLiteral("\r\n") + model->lastEditError();
    // The zero-delay timer shows the box from the event loop after setModelData has returned, not
    // while the editor is committing.
    QTimer::singleShot(0, m_window, [window = m_window, message] {
        QMessageBox::warning(window, QApplication::applicationDisplayName(), message);
    });
}

} // namespace dorvak::tablewin
