// table_window_columns.cpp: the column commands of TfrmTableForm: selecting,
// hiding, marking and fitting columns, copying a column's values, the title
// row's markers and the sort a title click asks for.
#include "tablewin/table_window.h"

#include "tablewin/qv_db_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>

#include <algorithm>

namespace dorvak::tablewin {

namespace {

// Both onColumnResized and drawTitleCell compare widths against this limit. setColumnHidden
// narrows a column to 1 pixel, which stays well inside it, so a hidden column keeps counting as
// hidden on every later resize.
constexpr int HiddenColumnWidth = 9; // a column this narrow or narrower counts as hidden

} // namespace

// Returns the text after "NAME=" in the first matching FColumnColors entry. For example, the entry
// "CITY=255" gives "255" for the field CITY. When no entry matches, the result is a null QString,
// and the delegate tests for exactly that with isNull.
QString TfrmTableForm::columnColor(const QString& fieldName) const
{
    // Including the '=' in the prefix keeps field CITY from matching an entry such as
    // "CITYCODE=…".
    const QString prefix = fieldName + u'=';
    for (const QString& entry : FColumnColors)
        if (entry.startsWith(prefix))
            return entry.mid(prefix.size());
    return {};
}

void TfrmTableForm::SelectDeselectField(const QString& fieldName)
{
    // This toggles membership. removeAll also drops any duplicates of the name.
    if (FSelectedColumns.contains(fieldName))
        FSelectedColumns.removeAll(fieldName);
    else
        FSelectedColumns.append(fieldName);
    // The delegate paints the cells of selected columns in the highlight colour, so the whole
    // viewport is redrawn.
    m_grid->viewport()->update();
    UpdateColAtStatusBar();
}

QString TfrmTableForm::GetFieldListW() const
{
    QStringList titles;
    for (int c = 0; c < m_model->columnCount(); ++c)
        titles.append(m_model->column(c).title);
    // For titles NAME and CITY this gives "NAME,CITY". With no columns it gives an empty string.
    return titles.join(u',');
}

QString TfrmTableForm::cellText(qint64 row, int column) const
{
    return m_model->displayText(row, column);
}

void TfrmTableForm::CopySelectedFieldValues()
{
    if (FSelectedColumns.isEmpty() || !m_model->isOpen())
        return;
    // The selected columns in table field order.
    std::vector<int> columns;
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (FSelectedColumns.contains(m_model->column(c).fieldName))
            columns.push_back(c);
    // Sorting on the table field index puts columns in file order, even when the grid shows them
    // in another order.
    std::sort(columns.begin(), columns.end(),
              [this](int a, int b) { return m_model->columnField(a) < m_model->columnField(b); });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString text;
    for (size_t i = 0; i < columns.size(); ++i) {
        text += m_model->column(columns[i]).fieldName;
        // Names are separated by tabs, and a CRLF follows the last one. For example, columns A and
        // B give "A\tB\r\n".
        text += i + 1 < columns.size() ? QStringLiteral("\t") : QStringLiteral("\r\n");
    }
    const qint64 rows = m_model->recordCount();
    for (qint64 row = 0; row < rows; ++row) {
        for (int c : columns) {
            text += m_model->displayText(row, c);
            // Every value, the last one included, is followed by a tab. Data lines therefore end
            // in "\t\r\n", while the title line does not.
            text += u'\t';
        }
        text += QStringLiteral("\r\n");
    }
    QApplication::clipboard()->setText(text);
    QApplication::restoreOverrideCursor();
}

// Hiding narrows the column to 1 pixel in both the grid and the model, and records its name once.
// Unhiding only removes the name and leaves the width as it is. An out-of-range column is ignored.
void TfrmTableForm::setColumnHidden(int column, bool hidden)
{
    if (column < 0 || column >= m_model->columnCount())
        return;
    const QString name = m_model->column(column).fieldName;
    if (hidden) {
        m_grid->setColumnWidth(column, 1);
        m_model->setColumnWidth(column, 1);
        if (!FHiddenColumns.contains(name))
            FHiddenColumns.append(name);
    } else {
        FHiddenColumns.removeAll(name);
    }
}

// With no selection, only the current column is hidden, unless there is none or it is already
// hidden. With a selection, the selection replaces FHiddenColumns wholesale, so a column hidden
// earlier but not selected leaves the list while its width stays unchanged.
void TfrmTableForm::hideColumns()
{
    if (FSelectedColumns.isEmpty()) {
        const QString name = currentFieldName();
        if (name.isEmpty() || FHiddenColumns.contains(name))
            return;
        setColumnHidden(currentColumn(), true);
    } else {
        FHiddenColumns = FSelectedColumns;
        for (int c = 0; c < m_model->columnCount(); ++c)
            if (FHiddenColumns.contains(m_model->column(c).fieldName)) {
                m_grid->setColumnWidth(c, 1);
                m_model->setColumnWidth(c, 1);
            }
        FSelectedColumns.clear();
    }
    m_grid->viewport()->update();
    // The header is repainted as well, because drawTitleCell fills the titles of hidden columns
    // with red.
    m_grid->horizontalHeader()->viewport()->update();
    UpdateColAtStatusBar();
}

void TfrmTableForm::markColumns(const QColor& color)
{
    // Stored as a colour number, 0x00BBGGRR.
    const uint number = uint(color.red()) | (uint(color.green()) << 8) | (uint(color.blue()) << 16);
    QStringList names = FSelectedColumns;
    if (names.isEmpty())
        names.append(currentFieldName());
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        const QString entry = name + u'=' + QString::number(number);
        bool replaced = false;
        // Every entry with this prefix is overwritten; a new entry is appended only when none
        // existed.
        for (QString& existing : FColumnColors)
            if (existing.startsWith(name + u'=')) {
                existing = entry;
                replaced = true;
            }
        if (!replaced)
            FColumnColors.append(entry);
    }
    // Marking consumes the selection, so its highlight stops covering the new colour.
    FSelectedColumns.clear();
    m_grid->viewport()->update();
    UpdateColAtStatusBar();
}

void TfrmTableForm::adjustColumns()
{
    fitColumns(TQvDBGrid::FitScope::WholeTable);
}

// AdjustColumns widens every column, including hidden ones. The flag makes onColumnResized ignore
// those changes, and the loop afterwards narrows the hidden columns back to 1 pixel.
void TfrmTableForm::fitColumns(TQvDBGrid::FitScope scope)
{
    // Fitting widens every column for a moment: that is no user unhiding one.
    m_fittingColumns = true;
    m_grid->AdjustColumns(scope);
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (FHiddenColumns.contains(m_model->column(c).fieldName)) {
            m_grid->setColumnWidth(c, 1);
            m_model->setColumnWidth(c, 1);
        }
    m_fittingColumns = false;
    UpdateColAtStatusBar();
}

// For example, dragging a column down to 6 pixels hides it and snaps it to 1 pixel. Widening a
// hidden column to 40 pixels removes it from FHiddenColumns.
void TfrmTableForm::onColumnResized()
{
    // A hidden column widened by hand comes back; one narrowed to 9 pixels or less is hidden.
    if (m_fittingColumns)
        return;
    bool changed = false;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const QString name = m_model->column(c).fieldName;
        const int width = m_grid->columnWidth(c);
        if (width > HiddenColumnWidth && FHiddenColumns.contains(name)) {
            FHiddenColumns.removeAll(name);
            changed = true;
        } else if (width <= HiddenColumnWidth && !FHiddenColumns.contains(name)) {
            FHiddenColumns.append(name);
            if (width != 1) {
                m_grid->setColumnWidth(c, 1);
                m_model->setColumnWidth(c, 1);
            }
            changed = true;
        }
    }
    if (changed) {
        UpdateColAtStatusBar();
        m_grid->horizontalHeader()->viewport()->update();
    }
    // The filter panel is refreshed on every resize, whether or not the hidden set changed.
    UpdateFilterPanel();
}

void TfrmTableForm::drawTitleCell(QPainter& painter, int column, const QRect& rect)
{
    if (column < 0 || column >= m_model->columnCount())
        return;
    const QString name = m_model->column(column).fieldName;
    // A column that is hidden, or too narrow to show anything, gets a solid red title and no sort
    // mark.
    if (FHiddenColumns.contains(name) || rect.width() <= HiddenColumnWidth) {
        painter.fillRect(rect, Qt::red);
        return;
    }
    const int order = FOrderCols.indexOf(name);
    if (order < 0)
        return;
    // A missing direction, or anything other than "asc", is drawn as descending.
    const bool ascending = order < FOrderDirs.size() && FOrderDirs[order] == QLatin1String("asc");
    // For a 20-pixel-high title: h = 12 and m = 6. Ascending draws (x,top+7), (x+6,top+13),
    // (x+12,top+7), a tip pointing down. Descending draws (x,top+12), (x+6,top+6), (x+12,top+12),
    // a tip pointing up.
    const int c = rect.height();
    const int h = c / 2 + 2;
    const int m = h / 2;
    // pointSize() is -1 when the font is set in pixels, and std::max keeps the offset at least 2
    // pixels from the right edge.
    const int x = rect.right() - 2 * std::max(1, m_grid->font().pointSize());
    const int top = rect.top();
    QPolygon triangle;
    if (ascending)
        triangle << QPoint(x, top + m + 1) << QPoint(x + m, top + 2 * m + 1) << QPoint(x + 2 * m, top + m + 1);
    else
        triangle << QPoint(x, top + h) << QPoint(x + m, top + h - m) << QPoint(x + 2 * m, top + h);
    const QColor shadow = palette().color(QPalette::Dark);
    painter.save();
    painter.setPen(shadow);
    painter.setBrush(shadow);
    painter.drawPolygon(triangle);
    painter.restore();
}

void TfrmTableForm::onTitleClicked(int column, Qt::KeyboardModifiers modifiers)
{
    if (column < 0 || column >= m_model->columnCount())
        return;
    const QString title = m_model->column(column).title;
    // Ctrl+click only toggles the column's selection; it asks for no sort.
    if (modifiers & Qt::ControlModifier) {
        SelectDeselectField(title);
        return;
    }
    const int order = FOrderCols.indexOf(title);
    // Clicking a column currently sorted ascending asks for DESC. Any other click asks for an
    // ascending sort.
    const bool descending = order >= 0 && order < FOrderDirs.size() && FOrderDirs[order] == QLatin1String("asc");
    const QString note = m_options.createBackups
                             ? QCoreApplication::translate("TfrmTableForm", " (*.bak-copy will be created)", "IDS_6")
                             : QString();
    // No is the default button, so pressing Enter does not rewrite the file.
    const auto answer = QMessageBox::question(
        this, QApplication::applicationDisplayName(),
        QCoreApplication::translate("TfrmTableForm", "The file will be sorted permanently%1. Proceed?", "IDS_7")
            .arg(note),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // The owner sorts the file; the mark follows only a sort that was done.
    Q_EMIT sortRequested(this, descending ? title + QStringLiteral(" DESC") : title);
}

} // namespace dorvak::tablewin
