// db_scheme_view.cpp: the scheme window. The tables are laid out in rows, left
// to right, each a bold title over a field list; a row ends when the next table
// would pass the window's width. The relation lines are painted on the canvas
// behind the lists, from the left edge of one field entry to that of the other.
// Its texts are not translated: they name the files and fields as stored.
#include "tools/db_scheme_view.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace dorvak::tools {

namespace {

// Pixel height of one field entry at zoom 1.0. The delegate's sizeHint, layoutTables,
// computeLines' end points and the SVG baselines all scale this same value, so the list rows, the
// line ends and the saved picture stay in line.
constexpr int EntryHeight = 16; // pixels per field entry at 100 %
// Width of every field list in pixels at zoom 1.0. A column step is ListWidth + Gap, so at zoom
// 1.0 the lists start at x = 10, 171, 332 and so on.
constexpr int ListWidth = 151;
constexpr int Gap = 10;

// Escapes the characters that would break the markup (<, >, & and quotes) so that table and field
// texts can go inside SVG text elements.
QString xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

/// Draws the relation lines behind the tables.
class SchemeCanvas : public QWidget {
public:
    // The canvas is created without a parent because QScrollArea::setWidget reparents it into the
    // scroll area. The owner pointer gives paintEvent access to the zoom and the computed paths.
    explicit SchemeCanvas(TfrmDBScheme* owner)
        : QWidget(nullptr)
        , m_owner(owner)
    {
        setObjectName(QStringLiteral("imBG"));
        setAutoFillBackground(true);
    }

protected:
    // Fills the background first and then strokes each relation path. The tables' labels and lists
    // are child widgets of this canvas, so they are painted over the lines and the lines show only
    // in the gaps.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        painter.setRenderHint(QPainter::Antialiasing);
        // m_paths and m_widths are filled in step by computeLines, so the same index names one
        // line in both. A width of 1 or 2 is scaled by the zoom, so a selected line at zoom 2.0 is
        // 4 pixels wide.
        for (size_t idx = 0; idx < m_owner->m_paths.size(); ++idx) {
            painter.setPen(QPen(palette().color(QPalette::WindowText), m_owner->m_widths[idx] * m_owner->m_zoom));
            painter.drawPolyline(m_owner->m_paths[idx]);
        }
    }

private:
    TfrmDBScheme* m_owner;
};

/// Draws a field entry: the index mark, the shared-name underline, the
/// relation colour.
class SchemeEntryDelegate : public QStyledItemDelegate {
public:
    SchemeEntryDelegate(TfrmDBScheme* owner, TQvListBox* list)
        : QStyledItemDelegate(list)
        , m_owner(owner)
        , m_list(list)
    {
    }

    // Draws the entry text indented past a mark column. The name is taken from the entry's first
    // 10 characters, so the marks and colours depend on the field name and not on the type text.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString entry = index.data().toString();
        const QString name = TQvListBox::entryName(entry);
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        painter->save();
        painter->fillRect(option.rect, selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base));
        QColor textColour = selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
        // A field named at either end of any relation is coloured in every table that has a field
        // of that name, because FRelations holds names without tables. A selected row keeps the
        // highlighted-text colour instead.
        if (!selected && m_owner->FRelations.contains(name))
            textColour = palette.color(QPalette::Highlight);
        painter->setPen(textColour);
        painter->setFont(option.font);
        // The indent leaves room for the index mark. It is 18 pixels at zoom 1.0, and svgText uses
        // the same indent so the saved picture matches the screen.
        const int indent = static_cast<int>(std::lround(18 * m_owner->m_zoom));
        const QRect textRect = option.rect.adjusted(indent, 0, 0, 0);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, entry);
        // A field gets the up-down mark when an index tag's key uses it, or when a tag has the
        // same name as the field.
        if (m_list->FIndexedFields.contains(name) || m_list->FIndexes.contains(name))
            painter->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              QStringLiteral("\u2195"));
        if (m_owner->FLinks.contains(name)) {
            const int y = option.rect.bottom() - 2;
            painter->drawLine(indent, y, indent + option.fontMetrics.horizontalAdvance(name), y);
        }
        painter->restore();
    }

    // Forces each row to EntryHeight × zoom pixels. layoutTables sizes each list as rows × that
    // height, so all the rows fit and the scroll bars are never needed.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(static_cast<int>(std::lround(EntryHeight * m_owner->m_zoom)));
        return size;
    }

private:
    TfrmDBScheme* m_owner;
    TQvListBox* m_list;
};

// The scroll bars are turned off because layoutTables makes each list tall enough for all of its
// entries. Uniform item sizes match the fixed row height from the delegate.
TQvListBox::TQvListBox(QWidget* parent)
    : QListWidget(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
}

// Entries are built with the name padded to 10 characters, so the name is the first 10 characters
// with trailing blanks removed. For example, "name       C(30)" gives "name". An error entry such
// as "(cannot open)" yields its first 10 characters.
QString TQvListBox::entryName(const QString& entry)
{
    QString name = entry.left(10);
    while (name.endsWith(u' '))
        name.chop(1);
    return name;
}

TfrmDBScheme::TfrmDBScheme(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmDBScheme"));
    setWindowTitle(QStringLiteral("Database Scheme"));
    setProperty("helpPage", QStringLiteral("db_scheme.html"));
    resize(900, 600);

    edDir = new QLineEdit(this);
    edDir->setObjectName(QStringLiteral("edDir"));
    edDir->setPlaceholderText(QStringLiteral("path to database folder"));
    btBrowse = new QPushButton(QStringLiteral("..."), this);
    btBrowse->setObjectName(QStringLiteral("btBrowse"));
    btRefresh = new QPushButton(QStringLiteral("Refresh"), this);
    btRefresh->setObjectName(QStringLiteral("btRefresh"));
    edFilter = new QLineEdit(this);
    edFilter->setObjectName(QStringLiteral("edFilter"));
    edFilter->setPlaceholderText(QStringLiteral("field name filter"));
    edFilter->setClearButtonEnabled(true);
    btFilter = new QPushButton(QStringLiteral("Apply"), this);
    btFilter->setObjectName(QStringLiteral("btFilter"));
    btZoomOut = new QPushButton(QStringLiteral("-"), this);
    btZoomOut->setObjectName(QStringLiteral("btZoomOut"));
    btZoomOut->setToolTip(QStringLiteral("Zoom out"));
    btZoomIn = new QPushButton(QStringLiteral("+"), this);
    btZoomIn->setObjectName(QStringLiteral("btZoomIn"));
    btZoomIn->setToolTip(QStringLiteral("Zoom in"));
    btSave = new QPushButton(QStringLiteral("Save picture..."), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    // Turning off autoDefault keeps Return in edDir or edFilter from also pressing a dialog
    // button. Return then only triggers each edit's own returnPressed handler.
    for (QPushButton* button : {btBrowse, btRefresh, btFilter, btZoomOut, btZoomIn, btSave})
        button->setAutoDefault(false);

    SB = new QScrollArea(this);
    SB->setObjectName(QStringLiteral("SB"));
    imBG = new SchemeCanvas(this);
    SB->setWidget(imBG);
    // The canvas is not resized by the scroll area; it keeps the size layoutTables gives it, and
    // the area scrolls when that size is larger than the viewport.
    SB->setWidgetResizable(false);

    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("StatusBar"));
    m_panel0 = new QLabel(m_status);
    m_panel0->setObjectName(QStringLiteral("Panel0"));
    m_panel0->setMinimumWidth(400);
    m_panel1 = new QLabel(m_status);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setMinimumWidth(300);
    m_status->addWidget(m_panel0);
    m_status->addWidget(m_panel1, 1);
    m_status->setSizeGripEnabled(false);

    auto* top = new QHBoxLayout;
    top->addWidget(edDir, 2);
    top->addWidget(btBrowse);
    top->addWidget(btRefresh);
    top->addSpacing(12);
    top->addWidget(edFilter, 1);
    top->addWidget(btFilter);
    top->addSpacing(12);
    top->addWidget(btZoomOut);
    top->addWidget(btZoomIn);
    top->addWidget(btSave);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addLayout(top);
    layout->addWidget(SB, 1);
    layout->addWidget(m_status);

    // Return in the folder field and the Refresh button both reload everything from disk. Neither
    // path keeps the current filter or selection.
    connect(edDir, &QLineEdit::returnPressed, this, [this] { LoadFolder(); });
    connect(btRefresh, &QPushButton::clicked, this, [this] { LoadFolder(); });
    connect(btBrowse, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, windowTitle(), edDir->text());
        if (folder.isEmpty())
            return;
        // A trailing slash is added so the text matches a typed folder path. ReadDbScheme gets the
        // folder exactly as it stands in edDir, only trimmed.
        edDir->setText(folder.endsWith(u'/') ? folder : folder + u'/');
        LoadFolder();
    });
    connect(edFilter, &QLineEdit::returnPressed, this, [this] { ApplyFilter(); });
    connect(btFilter, &QPushButton::clicked, this, [this] { ApplyFilter(); });
    // An empty filter matches no field and would hide every table. So when the text becomes empty
    // (for example through the clear button), the folder is reloaded, which shows all tables again
    // and clears FFilter.
    connect(edFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty() && !m_lists.empty())
            LoadFolder(); // the clear button
    });
    // Each step multiplies or divides by 1.25, and setZoom clamps the result. From 1.0, zooming
    // out gives 0.8, 0.64, 0.512, 0.4096, and the next step (0.328) is clamped to 0.4.
    connect(btZoomIn, &QPushButton::clicked, this, [this] { setZoom(m_zoom * 1.25); });
    connect(btZoomOut, &QPushButton::clicked, this, [this] { setZoom(m_zoom / 1.25); });
    connect(btSave, &QPushButton::clicked, this, [this] {
        QString chosen = QFileDialog::getSaveFileName(this, QStringLiteral("Save picture"), QString(),
                                                      QStringLiteral("PNG image (*.png);;SVG drawing (*.svg)"));
        if (chosen.isEmpty())
            return;
        // A name without an extension is saved as PNG. savePicture picks SVG only for a .svg
        // suffix and otherwise lets the image writer choose the format from the extension.
        if (QFileInfo(chosen).suffix().isEmpty())
            chosen += QStringLiteral(".png");
        if (!savePicture(chosen))
            QMessageBox::critical(this, windowTitle(), QStringLiteral("cannot write '%1'").arg(chosen));
    });
    // With no lists loaded yet, this shows zero totals for the folder.
    showTotals(false);
}

TfrmDBScheme::~TfrmDBScheme() = default;

// Public entry point: fills the folder field and loads it at once, as pressing Return there would.
void TfrmDBScheme::setFolder(const QString& folder)
{
    edDir->setText(folder);
    LoadFolder();
}

// Rebuilds the whole window for the folder in edDir: it deletes the old labels and lists, reads
// the scheme, creates one title and one list per table, collects the related field names, then
// lays out, routes the lines and shows the totals. An empty or blank folder text leaves everything
// as it was.
void TfrmDBScheme::LoadFolder()
{
    const QString folder = edDir->text().trimmed();
    if (folder.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The labels and lists are children of the canvas and are deleted here directly. The vectors
    // are cleared right after, so no pointer to a deleted widget is kept.
    for (QLabel* label : m_labels)
        delete label;
    for (TQvListBox* list : m_lists)
        delete list;
    m_labels.clear();
    m_lists.clear();
    FRelations.clear();
    // FFilter is cleared but edFilter keeps its text, so after a reload every table is shown until
    // the filter is applied again.
    FFilter.clear();
    m_points.clear();
    m_widths.clear();
    m_lineFields.clear();
    m_panel0->clear();

    // m_scheme.tables and m_lists are built in the same order. showTotals, eventFilter and svgText
    // rely on index i meaning the same table in both.
    m_scheme = ReadDbScheme(folder);
    FLinks = m_scheme.links;
    int number = 0;
    for (const SchemeTable& table : m_scheme.tables) {
        ++number;
        auto* label = new QLabel(table.fileName, imBG);
        label->setObjectName(QStringLiteral("lb%1").arg(number));
        auto* list = new TQvListBox(imBG);
        list->setObjectName(QStringLiteral("lx%1").arg(number));
        list->FRecordCount = table.recordCount;
        list->FIndexes = table.indexes;
        list->FIndexedFields = table.indexedFields;
        // Each list gets its own delegate, parented to that list, so the delegate can read the
        // list's index names and is deleted with it.
        list->setItemDelegate(new SchemeEntryDelegate(this, list));
        for (const SchemeField& field : table.fields)
            list->addItem(field.entry);
        // A table that could not be read keeps its title, and its list ends with the error text in
        // parentheses, both as an entry and as the title's tooltip.
        if (!table.error.isEmpty()) {
            label->setToolTip(table.error);
            list->addItem(QStringLiteral("(%1)").arg(table.error));
        }
        // The filter is installed on both the list and its viewport. eventFilter reacts only when
        // the list itself receives focus.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
        connect(list, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { selectField(TQvListBox::entryName(item->text())); });
        connect(list, &QListWidget::itemDoubleClicked, this,
                [this](QListWidgetItem* item) { addToFilter(TQvListBox::entryName(item->text())); });
        label->show();
        list->show();
        m_labels.push_back(label);
        m_lists.push_back(list);
    }
    // Both end fields of every relation are added once each. Empty names, for tags whose field was
    // not found, are skipped.
    for (const SchemeRelation& relation : m_scheme.relations) {
        for (const QString& name : {relation.childField, relation.parentField})
            if (!name.isEmpty() && !FRelations.contains(name))
                FRelations.append(name);
    }
    // Layout must come before computeLines, because the line end points are read from the lists'
    // geometry.
    layoutTables();
    computeLines();
    showTotals(false);
    QApplication::restoreOverrideCursor();
}

// Places the tables in rows from left to right at the current zoom and resizes the canvas to hold
// them. Hidden (filtered) lists keep their places, so filtering leaves gaps rather than moving the
// tables.
void TfrmDBScheme::layoutTables()
{
    const double z = m_zoom;
    // A fixed-pitch font keeps the padded names and type columns aligned from entry to entry.
    QFont listFont(QStringLiteral("Courier New"));
    listFont.setStyleHint(QFont::TypeWriter);
    listFont.setPointSizeF(9 * z);
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * z);
    const int width = static_cast<int>(std::lround(ListWidth * z));
    const int step = static_cast<int>(std::lround((ListWidth + Gap) * z));
    const int entry = static_cast<int>(std::lround(EntryHeight * z));
    // At least one list width plus 20 is used, so even a narrow viewport fits one table per row.
    const int available = std::max(SB->viewport()->width(), width + 20);
    int x = static_cast<int>(std::lround(Gap * z));
    int y = x;
    int rowHeight = static_cast<int>(std::lround(20 * z));
    int right = 0;
    int bottom = 0;
    for (size_t idx = 0; idx < m_lists.size(); ++idx) {
        QLabel* label = m_labels[idx];
        TQvListBox* list = m_lists[idx];
        label->setFont(titleFont);
        list->setFont(listFont);
        const int titleHeight = std::max(static_cast<int>(std::lround(13 * z)), label->sizeHint().height());
        label->setGeometry(x, y, width, titleHeight);
        // Tall enough for every entry plus 8 pixels (scaled) for the list frame. This is why the
        // list never scrolls and why the end points in computeLines can assume row 0 sits at the
        // top.
        const int height = list->count() * entry + static_cast<int>(std::lround(8 * z));
        list->setGeometry(x, y + titleHeight, width, height);
        rowHeight = std::max(rowHeight, height + titleHeight);
        right = std::max(right, x + width);
        bottom = std::max(bottom, y + titleHeight + height);
        x += step;
        // Starts a new row when the next list would pass the available width. At zoom 1.0 with a
        // 700 pixel viewport the limit is 549: x runs 10, 171, 332, 493, then reaches 654 and
        // wraps, giving four tables per row.
        if (x > available - width) {
            y += rowHeight + static_cast<int>(std::lround(10 * z));
            rowHeight = static_cast<int>(std::lround(20 * z));
            x = static_cast<int>(std::lround(Gap * z));
        }
    }
    // Adds a 20 pixel margin past the rightmost and lowest list, with a minimum of 10×10 when the
    // folder has no tables.
    imBG->resize(std::max(right + 20, 10), std::max(bottom + 20, 10));
}

QPolygon TfrmDBScheme::routeLine(QPoint from, QPoint to, const SchemeRelation& relation, int lineNo) const
{
    // Lines keep to the gaps: between the lists of one column along their left
    // side; between columns out of the right edge of the left list, up into
    // the gap above the titles, across, and down the left side of the other.
    const int out = static_cast<int>(std::lround((8 + 3 * (lineNo % 3)) * m_zoom));
    // Equal x means both lists are in the same column. The line then steps left out of the child
    // entry, runs vertically and steps back in to the parent entry.
    if (from.x() == to.x())
        return QPolygon({from, QPoint(from.x() - out, from.y()), QPoint(to.x() - out, to.y()), to});
    const int fromIdx = m_scheme.tableIndex(relation.childTable);
    const int toIdx = m_scheme.tableIndex(relation.parentTable);
    QPoint left = from;
    QPoint right = to;
    int leftIdx = fromIdx;
    // The route always starts from the list on the left, so when the parent lies further left the
    // two ends swap and the left list's width is taken from the parent table.
    if (to.x() < from.x()) {
        std::swap(left, right);
        leftIdx = toIdx;
    }
    const QWidget* leftList = m_lists[static_cast<size_t>(leftIdx)];
    // The horizontal run lies just above the higher of the two titles, raised 2, 5 or 8 pixels by
    // the same cycle as the offset. It is never above y = 1.
    const int channel =
        std::max(1, std::min(m_labels[static_cast<size_t>(fromIdx)]->y(), m_labels[static_cast<size_t>(toIdx)]->y()) -
                        static_cast<int>(std::lround((2 + 3 * (lineNo % 3)) * m_zoom)));
    // The route leaves from the right edge of the left list, because the end points themselves lie
    // on the lists' left edges.
    const QPoint start(left.x() + leftList->width(), left.y());
    return QPolygon({start, QPoint(start.x() + out, start.y()), QPoint(start.x() + out, channel),
                     QPoint(right.x() - out, channel), QPoint(right.x() - out, right.y()), right});
}

// Recomputes every relation line from the current list positions. This resets all line widths to
// 1, so a field selection made earlier is no longer shown as thicker lines.
void TfrmDBScheme::computeLines()
{
    m_paths.clear();
    m_points.clear();
    m_widths.clear();
    m_lineFields.clear();
    const int entry = static_cast<int>(std::lround(EntryHeight * m_zoom));
    // Gives the left edge of the field's row in the named table, or nothing when the table is
    // unknown or hidden. So a relation is drawn only when both of its tables are shown.
    auto endPoint = [&](const QString& table, const QString& field) -> std::optional<QPoint> {
        const int idx = m_scheme.tableIndex(table);
        if (idx < 0 || m_lists[static_cast<size_t>(idx)]->isHidden())
            return std::nullopt;
        TQvListBox* list = m_lists[static_cast<size_t>(idx)];
        // A field with no matching entry (including an empty field name) falls to row = count, so
        // its line ends just below the last entry.
        int row = list->count();
        for (int at = 0; at < list->count(); ++at) {
            if (TQvListBox::entryName(list->item(at)->text()) == field) {
                row = at;
                break;
            }
        }
        // Vertical middle of the row. At zoom 1.0, row 2 lies at list top + 32 + 8 + frame width.
        return QPoint(list->x(), list->y() + entry * row + entry / 2 + list->frameWidth());
    };
    for (const SchemeRelation& relation : m_scheme.relations) {
        const std::optional<QPoint> from = endPoint(relation.childTable, relation.childField);
        const std::optional<QPoint> to = endPoint(relation.parentTable, relation.parentField);
        if (from && to) {
            // The line number is the count of lines already drawn, so the offsets in routeLine
            // cycle over the visible lines only.
            m_paths.push_back(routeLine(*from, *to, relation, static_cast<int>(m_points.size())));
            m_points.emplace_back(*from, *to);
            m_widths.push_back(1);
            m_lineFields.push_back(relation.childField);
        }
    }
    imBG->update();
}

// Selects the entry of that name in every list that has one, so the same field is marked across
// tables. It also thickens the lines whose child field has that name.
void TfrmDBScheme::selectField(const QString& name)
{
    for (TQvListBox* list : m_lists) {
        list->clearSelection();
        for (int at = 0; at < list->count(); ++at) {
            if (TQvListBox::entryName(list->item(at)->text()) == name) {
                list->setCurrentRow(at);
                break;
            }
        }
    }
    // m_lineFields holds only the child end's name, so clicking a field thickens the lines that
    // start at it; clicking only the parent end's field leaves its lines thin.
    for (size_t idx = 0; idx < m_widths.size(); ++idx)
        m_widths[idx] = m_lineFields[idx] == name ? 2 : 1;
    imBG->update();
}

// On a double click the name is appended to the filter text only when it is not already in it
// (compared in lower case), then the filter is applied.
void TfrmDBScheme::addToFilter(const QString& name)
{
    FFilter = SchemeFilterNames(edFilter->text());
    if (!FFilter.contains(name.toLower())) {
        const QString text = edFilter->text();
        edFilter->setText(text.isEmpty() ? name : text + u',' + name);
    }
    ApplyFilter();
}

void TfrmDBScheme::ApplyFilter()
{
    FFilter = SchemeFilterNames(edFilter->text());
    for (size_t idx = 0; idx < m_lists.size(); ++idx) {
        TQvListBox* list = m_lists[idx];
        int first = -1;
        for (int at = 0; at < list->count() && first < 0; ++at) {
            // Entry names are lowered before comparing, because SchemeFilterNames returns lower
            // case names.
            if (FFilter.contains(TQvListBox::entryName(list->item(at)->text()).toLower()))
                first = at;
        }
        // A table stays visible only when it has at least one filtered field, and that first
        // matching entry becomes its current row.
        list->setVisible(first >= 0);
        m_labels[idx]->setVisible(first >= 0);
        if (first >= 0)
            list->setCurrentRow(first);
    }
    computeLines();
    showTotals(true);
}

// Sums tables, fields, index tags and records. When filtered is true, hidden lists are skipped.
// Fields and tags are counted from the scheme, not from the list entries, so error rows are not
// counted.
void TfrmDBScheme::showTotals(bool filtered)
{
    qint64 tables = 0;
    qint64 fields = 0;
    qint64 indexes = 0;
    qint64 records = 0;
    for (size_t idx = 0; idx < m_lists.size(); ++idx) {
        if (filtered && m_lists[idx]->isHidden())
            continue;
        const SchemeTable& table = m_scheme.tables[idx];
        ++tables;
        fields += static_cast<qint64>(table.fields.size());
        indexes += table.indexes.size();
        records += table.recordCount;
    }
    m_panel1->setText(QStringLiteral("%1: %2 tables, %3 fields, %4 indexes, %5 records")
                          .arg(filtered ? QStringLiteral("Filtered") : QStringLiteral("In folder"))
                          .arg(tables)
                          .arg(fields)
                          .arg(indexes)
                          .arg(records));
}

// Keeps the zoom within 40 % to 400 % and then rebuilds the layout and the lines at the new scale.
void TfrmDBScheme::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, 0.4, 4.0);
    layoutTables();
    computeLines();
}

// When a list gains focus, the first status panel shows that table's counts. The event is always
// passed on, so the list still receives its focus.
bool TfrmDBScheme::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (size_t idx = 0; idx < m_lists.size(); ++idx) {
            if (m_lists[idx] == watched) {
                const SchemeTable& table = m_scheme.tables[idx];
                m_panel0->setText(QStringLiteral("%1: %2 fields, %3 indexes, %4 records")
                                      .arg(table.fileName)
                                      .arg(table.fields.size())
                                      .arg(table.indexes.size())
                                      .arg(table.recordCount));
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Builds the picture as SVG text from the same geometry that is on screen: lines first and tables
// over them, with hidden tables left out, matching what the canvas shows.
QString TfrmDBScheme::svgText() const
{
    const QSize size = imBG->size();
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                                 "viewBox=\"0 0 %1 %2\">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n")
                      .arg(size.width())
                      .arg(size.height());
    const int entry = static_cast<int>(std::lround(EntryHeight * m_zoom));
    // Lines are written before the tables so that the white list boxes cover them, as the widgets
    // do on the canvas.
    for (size_t idx = 0; idx < m_paths.size(); ++idx) {
        QStringList points;
        for (const QPoint& point : m_paths[idx])
            points << QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
        svg += QStringLiteral("<polyline class=\"relation\" fill=\"none\" stroke=\"#000000\" stroke-width=\"%1\" "
                              "points=\"%2\"/>\n")
                   .arg(m_widths[idx])
                   .arg(points.join(u' '));
    }
    // Converts the list font's 9 points to pixels at 96 per inch, scaled by the zoom. At zoom 1.0
    // this is 12 px, and titles are 10 % larger.
    const double fontSize = 9 * m_zoom * 96.0 / 72.0;
    for (size_t idx = 0; idx < m_lists.size(); ++idx) {
        const TQvListBox* list = m_lists[idx];
        if (list->isHidden())
            continue;
        const QRect box = list->geometry();
        const QRect title = m_labels[idx]->geometry();
        svg += QStringLiteral("<g class=\"table\">\n<text x=\"%1\" y=\"%2\" font-family=\"sans-serif\" "
                              "font-weight=\"bold\" font-size=\"%3\">%4</text>\n")
                   .arg(title.x())
                   .arg(title.bottom() - 2)
                   .arg(fontSize * 1.1, 0, 'f', 1)
                   .arg(xmlEscaped(m_labels[idx]->text()));
        svg +=
            QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#ffffff\" stroke=\"#808080\"/>\n")
                .arg(box.x())
                .arg(box.y())
                .arg(box.width())
                .arg(box.height());
        for (int at = 0; at < list->count(); ++at) {
            const QString text = list->item(at)->text();
            const QString name = TQvListBox::entryName(text);
            // A row's baseline is a quarter of a row above its bottom. At zoom 1.0, row 0 sits at
            // box top + frame + 16 − 4 = top + frame + 12.
            const int baseline = box.y() + list->frameWidth() + entry * (at + 1) - entry / 4;
            const int indent = box.x() + static_cast<int>(std::lround(18 * m_zoom));
            QString style;
            if (FLinks.contains(name))
                style += QStringLiteral(" text-decoration=\"underline\"");
            if (FRelations.contains(name))
                style += QStringLiteral(" fill=\"#3060c0\"");
            // Uses the same index-mark rule as the delegate, placed 2 pixels inside the box.
            if (list->FIndexedFields.contains(name) || list->FIndexes.contains(name))
                svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\">\u2195</text>\n")
                           .arg(box.x() + 2)
                           .arg(baseline)
                           .arg(fontSize, 0, 'f', 1);
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"Courier New, monospace\" font-size=\"%3\" "
                                  "xml:space=\"preserve\"%4>%5</text>\n")
                       .arg(indent)
                       .arg(baseline)
                       .arg(fontSize, 0, 'f', 1)
                       .arg(style, xmlEscaped(text));
        }
        svg += QStringLiteral("</g>\n");
    }
    svg += QStringLiteral("</svg>\n");
    return svg;
}

// Returns false when the file cannot be opened or written. The caller then shows the file name in
// an error box.
bool TfrmDBScheme::savePicture(const QString& fileName)
{
    if (QFileInfo(fileName).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // QIODevice::write returns −1 on failure, so any non-negative count counts as written.
        return file.write(svgText().toUtf8()) >= 0;
    }
    // Renders the canvas with all of its child widgets and lets QImage pick the format from the
    // file extension.
    return imBG->grab().save(fileName);
}

} // namespace dorvak::tools
