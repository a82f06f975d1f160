// qv_db_grid.cpp: TQvDBGrid, the data grid under every table of the program.
//
// The header's visual order is kept equal to the model's column order: a column
// the user drags is put back in the header and moved in the model instead, so
// column indexes mean the same thing to the grid, the model, the exporters and
// the table window. Column widths live in the model too (exporters read them);
// the grid copies them to the header when the model changes them and writes the
// user's resizing back. Rows all have one fixed height, and the view holds a
// slice of them at a time (qv_db_grid_rows.cpp), so a table of millions of
// records costs the header no per-row layout work.
#include "tablewin/qv_db_grid.h"

#include "model/dataset.h"
#include "model/table_model.h"
#include "tablewin/row_slice_model.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <stdexcept>

namespace dorvak::tablewin {

using model::TableModel;

namespace {

constexpr int IndicatorWidth = 12; // pixels of the record indicator column
constexpr int MaxToolTipWidth = 500;
// A tool tip shows at most this much of a cell (a memo may hold megabytes).
constexpr int MaxToolTipChars = 4000;
// The tool tip sits below the mouse pointer, so it never covers the cell it explains.
constexpr int ToolTipOffsetY = 20;

/// Cuts a title at each double blank into at most `maxPieces` pieces; the last takes the rest.
QStringList titlePieces(const QString& title, int maxPieces)
{
    QStringList pieces;
    qsizetype start = 0;
    while (pieces.size() < maxPieces - 1) {
        const qsizetype cut = title.indexOf(QLatin1String("  "), start);
        if (cut < 0)
            break;
        pieces.append(title.mid(start, cut - start));
        start = cut + 2;
    }
    pieces.append(title.mid(start));
    return pieces;
}

void drawRaisedEdge(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

/// The record indicator column: a triangle on the current row, no numbers.
class IndicatorHeader : public QHeaderView {
public:
    explicit IndicatorHeader(TQvDBGrid* grid)
        : QHeaderView(Qt::Vertical, grid)
        , m_grid(grid)
    {
    }

    QSize sizeHint() const override { return {IndicatorWidth, defaultSectionSize()}; }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        painter->save();
        painter->fillRect(rect, palette().button());
        drawRaisedEdge(*painter, rect, palette());
        if (logicalIndex == m_grid->toView(m_grid->currentIndex()).row()) {
            const int half = std::max(2, std::min(rect.height() - 6, rect.width() - 4) / 2);
            const QPoint centre = rect.center();
            const QPolygon triangle{QPoint(centre.x() - half / 2, centre.y() - half),
                                    QPoint(centre.x() + half / 2 + 1, centre.y()),
                                    QPoint(centre.x() - half / 2, centre.y() + half)};
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(palette().color(QPalette::WindowText));
            painter->drawPolygon(triangle);
        }
        painter->restore();
    }

private:
    TQvDBGrid* m_grid;
};

} // namespace

/// The title row: a gradient, the title in bold (on several lines when the grid
/// asks for them), then the grid's title hook. Remembers the modifiers of the
/// last mouse release, which a title click reports.
class TitleHeader : public QHeaderView {
public:
    explicit TitleHeader(TQvDBGrid* grid)
        : QHeaderView(Qt::Horizontal, grid)
        , m_grid(grid)
    {
    }

    QSize sizeHint() const override { return {length(), m_grid->titleRowHeight()}; }
    Qt::KeyboardModifiers releaseModifiers() const { return m_releaseModifiers; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        m_releaseModifiers = event->modifiers();
        QHeaderView::mouseReleaseEvent(event);
    }

    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        painter->save();
        painter->setClipRect(rect);
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, palette().color(QPalette::Button));
        gradient.setColorAt(1, palette().color(QPalette::Base));
        painter->fillRect(rect, gradient);

        QFont bold = font();
        bold.setBold(true);
        painter->setFont(bold);
        painter->setPen(palette().color(QPalette::WindowText));
        const QString title = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
        const int lines = m_grid->TitleLines();
        constexpr int flags = Qt::TextSingleLine | Qt::TextExpandTabs;
        if (lines <= 1) {
            painter->drawText(rect.adjusted(4, 0, 0, 0), flags | Qt::AlignLeft | Qt::AlignVCenter, title);
        } else {
            Qt::Alignment alignment = Qt::AlignLeft;
            if (const auto* dataset = dynamic_cast<const model::Dataset*>(m_grid->model());
                dataset && logicalIndex < dataset->columnCount()) {
                const model::Alignment a = dataset->column(logicalIndex).titleAlignment;
                alignment = a == model::Alignment::Right    ? Qt::AlignRight
                            : a == model::Alignment::Center ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
            }
            const QStringList pieces = titlePieces(title, lines);
            const int band = std::max(1, rect.height() / lines);
            for (int line = 0; line < pieces.size(); ++line) {
                // Each line in its band, 3 pixels in from the side and 1 up.
                const QRect bandRect(rect.left() + 3, rect.top() + line * band - 1, rect.width() - 6, band);
                painter->drawText(bandRect, flags | alignment | Qt::AlignVCenter, pieces[line]);
            }
        }
        drawRaisedEdge(*painter, rect, palette());
        painter->restore();

        if (m_grid->m_onDrawTitleCell) {
            painter->save();
            m_grid->m_onDrawTitleCell(*painter, logicalIndex, rect);
            painter->restore();
        }
    }

private:
    TQvDBGrid* m_grid;
    Qt::KeyboardModifiers m_releaseModifiers;
};

TQvDBGrid::TQvDBGrid(QWidget* parent)
    : QTableView(parent)
{
    m_titleHeader = new TitleHeader(this);
    setHorizontalHeader(m_titleHeader);
    setVerticalHeader(new IndicatorHeader(this));

    QHeaderView* titles = horizontalHeader();
    titles->setMinimumSectionSize(1); // hidden columns are 1 pixel wide
    titles->setSectionResizeMode(QHeaderView::Interactive);
    titles->setSectionsClickable(true);
    titles->setSectionsMovable(false);
    titles->setHighlightSections(false);
    titles->setStretchLastSection(false);
    titles->setSortIndicatorShown(false);

    QHeaderView* indicator = verticalHeader();
    indicator->setMinimumSectionSize(1);
    indicator->setSectionResizeMode(QHeaderView::Fixed);
    indicator->setSectionsClickable(false);
    indicator->setHighlightSections(false);
    indicator->setFixedWidth(IndicatorWidth);
    updateRowHeight();
    setUpRowSlice();

    setCornerButtonEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setSortingEnabled(false);
    // Double clicks belong to the owner (value editors for memos and blobs).
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setMouseTracking(true);

    m_hint = new QLabel(this, Qt::ToolTip | Qt::WindowTransparentForInput);
    m_hint->setObjectName(QStringLiteral("FHintWnd"));
    m_hint->setTextFormat(Qt::PlainText); // cell contents are data, never markup
    m_hint->setWordWrap(true);
    m_hint->setForegroundRole(QPalette::ToolTipText);
    m_hint->setBackgroundRole(QPalette::ToolTipBase);
    m_hint->setAutoFillBackground(true);
    m_hint->setFrameShape(QFrame::Box);
    m_hint->setMargin(2);
    m_hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_hint->hide();

    connect(titles, &QHeaderView::sectionMoved, this, &TQvDBGrid::onSectionMoved);
    connect(titles, &QHeaderView::sectionResized, this, &TQvDBGrid::onSectionResized);
    connect(titles, &QHeaderView::sectionClicked, this,
            [this](int section) { Q_EMIT titleClicked(section, m_titleHeader->releaseModifiers()); });
}

void TQvDBGrid::setTableModel(TableModel* model)
{
    setModel(model);
}

void TQvDBGrid::setModel(QAbstractItemModel* model)
{
    if (model == m_source)
        return;
    hideToolTip();
    for (const QMetaObject::Connection& connection : m_modelConnections)
        disconnect(connection);
    m_modelConnections.clear();
    m_source = model;
    m_tableModel = qobject_cast<TableModel*>(model);
    m_currentRow = -1;
    m_slice->setSourceModel(model);
    if (!model)
        return;
    const auto all = [this] {
        hideToolTip();
        applyModelWidths(0, horizontalHeader()->count() - 1);
    };
    m_modelConnections << connect(model, &QAbstractItemModel::modelReset, this, [this, all] {
        m_currentRow = -1; // as the view's own current cell, which a reset clears
        all();
    });
    m_modelConnections << connect(model, &QObject::destroyed, this, [this] {
        m_tableModel = nullptr;
        m_currentRow = -1;
    });
    m_modelConnections << connect(model, &QAbstractItemModel::layoutChanged, this, all);
    m_modelConnections << connect(model, &QAbstractItemModel::columnsMoved, this, all);
    m_modelConnections << connect(model, &QAbstractItemModel::columnsInserted, this, all);
    m_modelConnections << connect(model, &QAbstractItemModel::columnsRemoved, this, all);
    m_modelConnections << connect(model, &QAbstractItemModel::rowsInserted, this,
                                  [this](const QModelIndex&, int first, int last) {
                                      followSourceRowsInserted(first, last);
                                  });
    m_modelConnections << connect(model, &QAbstractItemModel::rowsRemoved, this,
                                  [this](const QModelIndex&, int first, int last) {
                                      followSourceRowsRemoved(first, last);
                                  });
    if (m_tableModel) {
        // The table model's widths change by its own hand too (fitting, reopening).
        m_modelConnections << connect(model, &QAbstractItemModel::headerDataChanged, this,
                                      [this](Qt::Orientation orientation, int first, int last) {
                                          if (orientation == Qt::Horizontal)
                                              applyModelWidths(first, last);
                                      });
    }
    applyModelWidths(0, horizontalHeader()->count() - 1);
}

void TQvDBGrid::setAllowColumnMoved(bool on)
{
    m_allowColumnMoved = on;
    horizontalHeader()->setSectionsMovable(on);
}

void TQvDBGrid::setTitleLines(int lines)
{
    lines = std::max(1, lines);
    if (lines == m_titleLines)
        return;
    m_titleLines = lines;
    updateGeometries();
    horizontalHeader()->viewport()->update();
}

int TQvDBGrid::titleRowHeight() const
{
    QFont bold = horizontalHeader()->font();
    bold.setBold(true);
    const int lineHeight = QFontMetrics(bold).boundingRect(QStringLiteral("gW")).height();
    return (std::max(lineHeight, QFontMetrics(bold).height()) + 2) * m_titleLines + 2;
}

void TQvDBGrid::updateRowHeight()
{
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void TQvDBGrid::applyModelWidths(int first, int last)
{
    const auto* dataset = dynamic_cast<const model::Dataset*>(model());
    if (!dataset)
        return;
    QHeaderView* titles = horizontalHeader();
    const bool wasSyncing = m_syncingColumns;
    m_syncingColumns = true;
    // A move or reset may have left the header's own order behind; the table model's order is the one shown.
    if (m_tableModel && titles->sectionsMoved()) {
        for (int visual = 0; visual < titles->count(); ++visual)
            if (titles->logicalIndex(visual) != visual)
                titles->moveSection(titles->visualIndex(visual), visual);
    }
    last = std::min(last, std::min(dataset->columnCount(), titles->count()) - 1);
    for (int column = std::max(0, first); column <= last; ++column)
        titles->resizeSection(column, std::max(1, dataset->column(column).width));
    m_syncingColumns = wasSyncing;
}

void TQvDBGrid::onSectionMoved(int /*logicalIndex*/, int oldVisualIndex, int newVisualIndex)
{
    if (m_syncingColumns)
        return;
    hideToolTip();
    if (!m_tableModel) {
        // Another model cannot move its columns: the header keeps the new order.
        Q_EMIT columnMoved(oldVisualIndex, newVisualIndex);
        return;
    }
    m_syncingColumns = true;
    horizontalHeader()->moveSection(newVisualIndex, oldVisualIndex);
    m_tableModel->moveColumn(oldVisualIndex, newVisualIndex);
    m_syncingColumns = false;
    applyModelWidths(0, horizontalHeader()->count() - 1);
    Q_EMIT columnMoved(oldVisualIndex, newVisualIndex);
}

void TQvDBGrid::onSectionResized(int logicalIndex, int /*oldSize*/, int newSize)
{
    if (m_syncingColumns)
        return;
    hideToolTip();
    if (m_tableModel) {
        m_syncingColumns = true;
        m_tableModel->setColumnWidth(logicalIndex, newSize);
        m_syncingColumns = false;
    }
    Q_EMIT OnColResize();
}

void TQvDBGrid::AdjustColumns(FitScope scope)
{
    if (!model())
        return;
    const int columns = horizontalHeader()->count();
    if (columns == 0)
        return;
    const QFontMetrics metrics = fontMetrics();
    // Titles are painted bold: the fuller fittings measure them so, and cut none.
    QFont titleFont = horizontalHeader()->font();
    titleFont.setBold(scope != FitScope::CurrentRecord);
    const QFontMetrics titleMetrics(scope == FitScope::CurrentRecord ? metrics : QFontMetrics(titleFont));
    const int fontSize = std::max(1, QFontInfo(font()).pointSize());
    const int rows = model()->rowCount();
    const int row = currentIndex().isValid() ? currentIndex().row() : (rows > 0 ? 0 : -1);
    // Enough records at each end for a screen or two; the rest lies between.
    constexpr qint64 RowsAtEachEnd = 200;

    setUpdatesEnabled(false);
    m_syncingColumns = true;
    for (int column = 0; column < columns; ++column) {
        const QString title = model()->headerData(column, Qt::Horizontal).toString().trimmed();
        int titleWidth = 0;
        for (const QString& piece : title.split(QLatin1String("  ")))
            titleWidth = std::max(titleWidth, titleMetrics.horizontalAdvance(piece));
        titleWidth += 3 * fontSize;
        int width = titleWidth;
        if (row >= 0 && !isBlobColumn(column) && !isMemoColumn(column)) {
            const QString value = cellText(model()->index(row, column)).trimmed();
            width = std::max(width, metrics.horizontalAdvance(value) + 3 * fontSize);
        }
        if (m_tableModel && scope != FitScope::CurrentRecord && column < m_tableModel->columnCount()) {
            const QStringList widest =
                m_tableModel->widestTexts(column, scope == FitScope::EndsOfTable ? RowsAtEachEnd : -1);
            for (const QString& value : widest)
                width = std::max(width, metrics.horizontalAdvance(value) + 3 * fontSize);
        }
        horizontalHeader()->resizeSection(column, width);
        if (m_tableModel)
            m_tableModel->setColumnWidth(column, width);
    }
    m_syncingColumns = false;
    setUpdatesEnabled(true);
    Q_EMIT OnColResize();
}

QRect TQvDBGrid::CellRect(int column, int row) const
{
    if (!model())
        return {};
    return visualRect(model()->index(row, column));
}

int TQvDBGrid::selectedIndex() const
{
    const QModelIndex current = currentIndex();
    if (current.isValid())
        return current.column();
    const int columns = model() ? model()->columnCount() : 0;
    return columns > 0 ? std::clamp(m_wantedColumn, 0, columns - 1) : -1;
}

void TQvDBGrid::setSelectedIndex(int column)
{
    if (!model() || column < 0 || column >= model()->columnCount())
        return;
    m_wantedColumn = column;
    const int rows = model()->rowCount();
    if (rows == 0)
        return;
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    setCurrentIndex(model()->index(row, column));
}

QString TQvDBGrid::cellText(const QModelIndex& index) const
{
    if (!index.isValid() || isBlobColumn(index.column()))
        return {};
    return index.data(Qt::DisplayRole).toString();
}

bool TQvDBGrid::isBlobColumn(int column) const
{
    const auto* dataset = dynamic_cast<const model::Dataset*>(model());
    return dataset && column >= 0 && column < dataset->columnCount() && dataset->column(column).isBlob();
}

bool TQvDBGrid::isMemoColumn(int column) const
{
    const auto* dataset = dynamic_cast<const model::Dataset*>(model());
    return dataset && column >= 0 && column < dataset->columnCount() && dataset->column(column).isMemo();
}

bool TQvDBGrid::isReadOnly() const
{
    return !m_tableModel || !m_tableModel->isEditable() || editTriggers() == QAbstractItemView::NoEditTriggers;
}

// Tool tips

QString TQvDBGrid::toolTipText() const
{
    return m_hint->isVisible() ? m_hint->text() : QString();
}

void TQvDBGrid::hideToolTip()
{
    m_hint->hide();
    m_lastCol = -1;
    m_lastRow = -1;
}

void TQvDBGrid::updateToolTip(const QPoint& position, const QPoint& globalPosition)
{
    const bool browsing = !m_tableModel || !m_tableModel->isEditing();
    const QModelIndex index =
        m_toolTips && model() && browsing && state() != EditingState ? indexAt(position) : QModelIndex();
    if (!index.isValid() || isColumnHidden(index.column())) {
        hideToolTip();
        return;
    }
    if (index.row() == m_lastRow && index.column() == m_lastCol)
        return;
    QString text = cellText(index).trimmed();
    if (text.size() > MaxToolTipChars)
        text = text.left(MaxToolTipChars) + QChar(0x2026);
    if (text.isEmpty() || columnWidth(index.column()) >= fontMetrics().horizontalAdvance(text) + 4) {
        hideToolTip();
        return;
    }
    m_lastRow = index.row();
    m_lastCol = index.column();
    m_hint->setFont(font());
    m_hint->setText(text);
    const int frame = 2 * (m_hint->frameWidth() + m_hint->margin()) + 2;
    const int width = std::min(MaxToolTipWidth, QFontMetrics(m_hint->font()).horizontalAdvance(text) + frame);
    int height = m_hint->heightForWidth(width);
    if (height <= 0)
        height = m_hint->sizeHint().height();
    QPoint topLeft = globalPosition + QPoint(0, ToolTipOffsetY);
    if (const QScreen* screen = QGuiApplication::screenAt(globalPosition)) {
        const QRect area = screen->availableGeometry();
        height = std::min(height, area.height());
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - width)));
        if (topLeft.y() + height > area.bottom())
            topLeft.setY(std::max(area.top(), globalPosition.y() - height - 4));
    }
    m_hint->setFixedSize(width, height);
    m_hint->move(topLeft);
    m_hint->show();
}

bool TQvDBGrid::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        updateToolTip(mouse->position().toPoint(), mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::Leave:
    case QEvent::Wheel:
        hideToolTip();
        break;
    case QEvent::ToolTip:
        // The model has no tool tip role; the grid shows its own.
        if (m_toolTips)
            return true;
        break;
    default:
        break;
    }
    return QTableView::viewportEvent(event);
}

void TQvDBGrid::focusOutEvent(QFocusEvent* event)
{
    hideToolTip();
    QTableView::focusOutEvent(event);
}

void TQvDBGrid::scrollContentsBy(int dx, int dy)
{
    hideToolTip();
    QTableView::scrollContentsBy(dx, dy);
}

void TQvDBGrid::hideEvent(QHideEvent* event)
{
    // The tool tip is a window of its own: it would outlive a hidden grid on screen.
    hideToolTip();
    QTableView::hideEvent(event);
}

void TQvDBGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateRowHeight();
        updateGeometries();
        hideToolTip();
    }
}

void TQvDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        m_wantedColumn = current.column();
    verticalHeader()->viewport()->update();
    if (m_restoringCurrent)
        return; // the same cell, back in the slice
    const QModelIndex sourcePrevious = currentIndex();
    if (current.isValid()) {
        m_currentRow = m_slice->toSourceRow(current.row());
        m_currentColumn = current.column();
    } else {
        m_currentRow = -1;
    }
    Q_EMIT currentCellChanged(currentIndex(), sourcePrevious);
}

// Keys

void TQvDBGrid::mousePressEvent(QMouseEvent* event)
{
    hideToolTip();
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        m_notWasUp = false;
    }
    QTableView::mousePressEvent(event);
}

void TQvDBGrid::keyPressEvent(QKeyEvent* event)
{
    if (QWidget* active = QApplication::activeWindow(); active && active != window() && active->isVisible()) {
        // Another window is the one the user types into (a dialog whose keys
        // went astray): a cell is never changed by them.
        event->ignore();
        return;
    }
    const bool freshPress = m_notWasUp && !event->isAutoRepeat();
    m_notWasUp = false;
    hideToolTip();

    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool ctrlOnly =
        (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == Qt::ControlModifier;
    if (ctrlOnly && (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X)) {
        event->accept();
        try {
            ctrlKey(key);
        } catch (const std::exception& error) {
            QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), QString::fromUtf8(error.what()));
        }
        return;
    }

    // A key acts on the current cell: when the user scrolled it out of the slice, it comes back.
    if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta)
        bringBackCurrent();
    const QModelIndex current = currentIndex();
    if (freshPress && modifiers == Qt::NoModifier && current.isValid() && state() != EditingState &&
        (key == Qt::Key_Left || key == Qt::Key_Right)) {
        QHeaderView* titles = horizontalHeader();
        const int first = titles->logicalIndex(0);
        const int last = titles->logicalIndex(titles->count() - 1);
        if (key == Qt::Key_Left && current.column() == first) {
            event->accept();
            setSelectedIndex(last);
            return;
        }
        if (key == Qt::Key_Right && current.column() == last) {
            event->accept();
            setSelectedIndex(first);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void TQvDBGrid::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat sends releases between its presses on some platforms; they do not count.
    if (!event->isAutoRepeat())
        m_notWasUp = true;
    QTableView::keyReleaseEvent(event);
}

void TQvDBGrid::ctrlKey(int key)
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A blob has no text to copy, and pasting or cutting text would destroy its bytes.
    if (isBlobColumn(index.column()))
        return;
    switch (key) {
    case Qt::Key_C:
        clipboard->setText(cellText(index).trimmed());
        break;
    case Qt::Key_V:
        if (!isReadOnly())
            writeCurrentCell(index, clipboard->text(), false);
        break;
    case Qt::Key_X:
        if (!isReadOnly()) {
            clipboard->setText(cellText(index));
            writeCurrentCell(index, {}, true);
        }
        break;
    default:
        break;
    }
}

void TQvDBGrid::writeCurrentCell(const QModelIndex& index, const QString& text, bool clear)
{
    TableModel* model = m_tableModel;
    const int column = index.column();
    const qint64 row = index.row();
    try {
        model->edit(row);
        if (clear) {
            // A cut leaves the field's zero or empty value; a field that takes neither keeps its value.
            switch (model->column(column).fieldType) {
            case 'N':
            case 'F':
            case 'I':
            case 'B':
            case 'Y':
                try {
                    model->setFieldText(column, QStringLiteral("0"));
                } catch (const std::exception&) {
                }
                break;
            default:
                try {
                    model->setFieldText(column, QString());
                } catch (const std::exception&) {
                }
            }
        } else {
            model->setFieldText(column, text);
        }
        model->post();
    } catch (...) {
        // Leave the record as stored; an edit of another row (edit() refused) is not ours to drop.
        if (model->isEditing() && model->editingRow() == row)
            model->cancel();
        throw;
    }
}

void TQvDBGrid::cancelCellEditor()
{
    if (QWidget* editor = indexWidget(QTableView::currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void TQvDBGrid::commitCellEditor()
{
    if (state() != EditingState)
        return;
    if (QWidget* editor = indexWidget(QTableView::currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

} // namespace dorvak::tablewin
