#include "tablewin/table_window.h"

#include "engine/dbf/dbf_error.h"
#include "engine/dbf/value.h"
#include "model/dataset.h"
#include "tablewin/qv_db_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace dorvak::tablewin {

using model::TableModel;

namespace {

constexpr int FilterPanelHeight = 60;
constexpr int FilterEditHeight = 21;
constexpr int HiddenColumnWidth = 9; // a column this narrow or narrower counts as hidden

} // namespace

// Painting of the data cells: row colours, marked and selected columns, the
// current row, deleted records struck through in red, empty dates, blob
// pictures and NULLs.
class GridCellDelegate : public QStyledItemDelegate {
public:
    explicit GridCellDelegate(TfrmTableForm* window)
        : QStyledItemDelegate(window)
        , m_window(window)
    {
    }

    mutable int cellHeight = 0; // CellHeight: the height of the last painted cell

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        cellHeight = option.rect.height();
        const TableModel* model = m_window->model();
        const QPalette& palette = option.palette;
        const uint32_t recordNumber = model->recordNumber(index.row());
        const model::DatasetColumn& column = model->column(index.column());
        const QString& fieldName = column.fieldName;

        QColor background = (recordNumber % 2 == 1) ? m_window->m_options.oddColor : m_window->m_options.evenColor;
        QColor textColor = m_window->m_options.gridTextColor.isValid() ? m_window->m_options.gridTextColor
                                                                       : palette.color(QPalette::Text);
        const QString marked = m_window->columnColor(fieldName);
        if (!marked.isNull()) {
            bool ok = false;
            const uint number = marked.toUInt(&ok);
            // Colour numbers are 0x00BBGGRR.
            background =
                ok ? QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF) : palette.color(QPalette::Base);
        }
        if (m_window->FSelectedColumns.contains(fieldName)) {
            background = palette.color(QPalette::Highlight);
            textColor = palette.color(QPalette::HighlightedText);
        }
        const QModelIndex current = m_window->grid()->currentIndex();
        const bool currentRow = current.isValid() && current.row() == index.row();
        if (currentRow) {
            // The current row is tinted so the focused cell still stands out.
            const QColor tint = palette.color(QPalette::Highlight);
            const QColor base = background;
            background =
                QColor::fromRgbF(base.redF() * 0.72 + tint.redF() * 0.28, base.greenF() * 0.72 + tint.greenF() * 0.28,
                                 base.blueF() * 0.72 + tint.blueF() * 0.28);
        }
        // Row colours come from the settings and may have been chosen under another
        // theme: text that would vanish into its background turns black or white.
        if (std::abs(background.lightnessF() - textColor.lightnessF()) < 0.35)
            textColor = background.lightnessF() > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
        const bool deleted = recordNumber != 0 && model->isDeletedRecord(recordNumber);
        // Red that stays readable on a dark row as well.
        const QColor deletedColor = background.lightnessF() < 0.4 ? QColor(255, 110, 110) : QColor(Qt::red);
        if (deleted)
            textColor = deletedColor;
        if (index == current) {
            background = palette.color(QPalette::Highlight);
            textColor = deleted ? QColor(255, 200, 200) : palette.color(QPalette::HighlightedText);
        }
        painter->save();
        painter->fillRect(option.rect, background);
        painter->setFont(option.font);
        const QRect textRect = option.rect.adjusted(2, 0, -2, 0);

        // The stored value is read only where the painting depends on it (a NULL,
        // an empty date, a blob), so text and memo columns are read once.
        const bool isDate = column.fieldType == 'D' || column.fieldType == 'T';
        dbf::Value value;
        if (column.acceptsNull || isDate || column.isBlob())
            value = index.data(TableModel::ValueRole).value<dbf::Value>();
        else
            value.kind = dbf::Value::Kind::Text;
        if (value.isNull() && column.acceptsNull) {
            QFont italic = option.font;
            italic.setItalic(true);
            painter->setFont(italic);
            painter->setPen(index == current ? textColor : palette.color(QPalette::Disabled, QPalette::Text));
            painter->drawText(option.rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("NULL"));
        } else if (column.isBlob()) {
            const QPixmap& picture = m_window->m_options.blobPicture;
            if (!value.bytes.empty() && !picture.isNull()) {
                const QSize size = picture.deviceIndependentSize().toSize();
                painter->drawPixmap(option.rect.left() + (option.rect.width() - size.width()) / 2,
                                    option.rect.top() + 1, picture);
            }
        } else if (isDate && value.blank) {
            painter->setPen(textColor);
            painter->drawText(option.rect.adjusted(2, 2, -2, 0), Qt::AlignLeft | Qt::AlignTop, m_window->FEmptyDate());
        } else {
            painter->setPen(textColor);
            const Qt::Alignment alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) | Qt::AlignVCenter;
            const QString text = index.data(Qt::DisplayRole).toString();
            painter->drawText(textRect, int(alignment) | Qt::TextSingleLine,
                              option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width()));
        }
        if (deleted) {
            painter->setPen(QPen(deletedColor, 1));
            const int y = option.rect.top() + option.rect.height() / 2;
            painter->drawLine(option.rect.left(), y, option.rect.right(), y);
        }
        painter->restore();
    }

    void setModelData(QWidget* editor, QAbstractItemModel* itemModel, const QModelIndex& index) const override
    {
        auto* lineEdit = qobject_cast<QLineEdit*>(editor);
        if (!lineEdit) {
            QStyledItemDelegate::setModelData(editor, itemModel, index);
            return;
        }
        TableModel* model = m_window->model();
        if (model->setData(index, lineEdit->text(), Qt::EditRole))
            return;
        // The text does not fit the field: say why, and keep what was stored.
        const QString message =
            QCoreApplication::translate(
                "TfrmTableForm",
                "Could not edit the field value. Please, check the data and the field type. Error:", "IDS_0") +
            QStringLiteral("\r\n") + model->lastEditError();
        QTimer::singleShot(0, m_window, [window = m_window, message] {
            QMessageBox::warning(window, QApplication::applicationDisplayName(), message);
        });
    }

private:
    TfrmTableForm* m_window;
};

TfrmTableForm::TfrmTableForm(QWidget* parent)
    : QWidget(parent)
    , m_model(new TableModel(this))
{
    setObjectName(QStringLiteral("TfrmTableForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_emptyDate = model::emptyDateText();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildFilterPanel();
    layout->addWidget(m_filterPanel);

    m_grid = new TQvDBGrid(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->setModel(m_model);
    m_grid->setTableModel(m_model);
    m_grid->setAllowColumnMoved(true);
    m_grid->setItemDelegate(new GridCellDelegate(this));
    m_grid->setContextMenuPolicy(Qt::DefaultContextMenu);
    m_grid->verticalScrollBar()->setObjectName(QStringLiteral("ScrollBarV"));
    m_grid->horizontalScrollBar()->setObjectName(QStringLiteral("ScrollBarH"));
    m_grid->setOnDrawTitleCell(
        [this](QPainter& painter, int column, const QRect& rect) { drawTitleCell(painter, column, rect); });
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid, 1);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &TfrmTableForm::onCurrentChanged);
    connect(m_grid, &TQvDBGrid::titleClicked, this, &TfrmTableForm::onTitleClicked);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &TfrmTableForm::onDoubleClicked);
    connect(m_grid, &TQvDBGrid::OnColResize, this, &TfrmTableForm::onColumnResized);
    connect(m_grid, &QAbstractItemView::clicked, this, [this] {
        // A click on a cell ends a column selection.
        if (!FSelectedColumns.isEmpty()) {
            FSelectedColumns.clear();
            m_grid->viewport()->update();
            UpdateColAtStatusBar();
        }
    });
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { UpdateFilterPanel(); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { UpdateFilterPanel(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { UpdateRowAtStatusBar(); });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { UpdateRowAtStatusBar(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { UpdateRowAtStatusBar(); });

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_statusBar->setSizeGripEnabled(false);
    for (int i = 0; i < StatusPanelCount; ++i) {
        auto* panel = new QLabel(m_statusBar);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setAlignment(Qt::AlignCenter);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        m_statusBar->addWidget(panel, i == 0 ? 1 : 0);
        m_panels.push_back(panel);
    }
    layout->addWidget(m_statusBar);
    retranslate();
}

TfrmTableForm::~TfrmTableForm() = default;

void TfrmTableForm::buildFilterPanel()
{
    m_filterPanel = new QWidget(this);
    m_filterPanel->setObjectName(QStringLiteral("FilterPanel"));
    m_filterPanel->setFixedHeight(FilterPanelHeight);
    m_filterPanel->setAutoFillBackground(true);
    m_filterPanel->hide();

    auto* caption = new QWidget(m_filterPanel);
    caption->setObjectName(QStringLiteral("pncFilterCaption"));
    auto* row = new QHBoxLayout(caption);
    row->setContentsMargins(4, 3, 4, 0);
    m_filterCaption = new QLabel(caption);
    m_filterCaption->setObjectName(QStringLiteral("lbFilter"));
    m_filterString = new QLineEdit(caption);
    m_filterString->setObjectName(QStringLiteral("edFilterString"));
    m_filterString->setClearButtonEnabled(true);
    m_filterOk = new QPushButton(caption);
    m_filterOk->setObjectName(QStringLiteral("btOk"));
    m_caseSensitive = new QCheckBox(caption);
    m_caseSensitive->setObjectName(QStringLiteral("cbCaseSens"));
    m_partialCompare = new QCheckBox(caption);
    m_partialCompare->setObjectName(QStringLiteral("cbPartComp"));
    m_partialCompare->setChecked(true);
    row->addWidget(m_filterCaption);
    row->addWidget(m_filterString, 1);
    row->addWidget(m_filterOk);
    row->addWidget(m_caseSensitive);
    row->addWidget(m_partialCompare);
    caption->setGeometry(0, 0, 800, 30);

    connect(m_filterOk, &QPushButton::clicked, this, [this] { applyExpressionFilter(); });
    connect(m_filterString, &QLineEdit::returnPressed, this, [this] { applyExpressionFilter(); });
    // Changing the expression or a check box switches the filter off until it is applied again.
    connect(m_filterString, &QLineEdit::textEdited, this, [this] { m_model->clearFilter(); });
    connect(m_caseSensitive, &QCheckBox::clicked, this, [this] { m_model->clearFilter(); });
    connect(m_partialCompare, &QCheckBox::clicked, this, [this] { m_model->clearFilter(); });
}

void TfrmTableForm::retranslate()
{
    m_filterCaption->setText(QCoreApplication::translate("TfrmTableForm", "Filter:", "fixed"));
    m_filterOk->setText(QCoreApplication::translate("TfrmTableForm", "OK", "fixed"));
    m_caseSensitive->setText(QCoreApplication::translate("TfrmTableForm", "Case Sensitive", "fixed"));
    m_partialCompare->setText(QCoreApplication::translate("TfrmTableForm", "Partial Compare", "fixed"));
    const QString hints[StatusPanelCount] = {
        QCoreApplication::translate("TfrmDorvak", "Application status", "IDS_123"),
        QCoreApplication::translate("TfrmDorvak", "File name", "IDS_124"),
        QCoreApplication::translate("TfrmDorvak", "Record #, total records, and deleted records", "IDS_245"),
        QCoreApplication::translate("TfrmDorvak", "Fields", "IDS_126"),
        QCoreApplication::translate("TfrmDorvak", "Field type", "IDS_127"),
        QCoreApplication::translate("TfrmDorvak", "File type", "IDS_128"),
        QCoreApplication::translate("TfrmDorvak", "Code page", "IDS_129"),
    };
    for (int i = 0; i < StatusPanelCount; ++i)
        m_panels[static_cast<size_t>(i)]->setToolTip(hints[i]);
    if (isTableOpen()) {
        UpdateRowAtStatusBar();
        UpdateColAtStatusBar();
    }
}

void TfrmTableForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void TfrmTableForm::setOptions(const TableWindowOptions& options)
{
    m_options = options;
    QFont font = options.gridFont;
    m_grid->setFont(font);
    m_grid->horizontalHeader()->setFont(font);
    m_grid->viewport()->update();
}

// The table cursor

void TfrmTableForm::openTable()
{
    Q_EMIT statusText(QCoreApplication::translate("TfrmDorvak", "Opening file, please wait...", "IDS_26"));
    m_model->open(m_fileName, 0, true);
    afterOpen();
}

void TfrmTableForm::afterOpen()
{
    SetBM();
    adjustColumns();
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (FHiddenColumns.contains(m_model->column(c).fieldName))
            setColumnHidden(c, true);
    UpdateColAtStatusBar();
    UpdateFilterPanel();
    UpdateRowAtStatusBar();
    ResizeStatusBar();
}

void TfrmTableForm::closeTable()
{
    if (!m_model->isOpen())
        return;
    if (m_model->isEditing()) {
        try {
            m_model->post();
        } catch (const std::exception&) {
            m_model->cancel();
        }
    }
    GetBM();
    m_model->close();
}

void TfrmTableForm::reopenTable(bool recalcDeleted)
{
    if (!m_model->isOpen()) {
        openTable();
        return;
    }
    if (m_model->isEditing())
        postEdit();
    GetBM();
    m_model->reopen();
    if (recalcDeleted)
        m_model->rescanDeleted();
    afterOpen();
}

// Position

int TfrmTableForm::currentRow() const
{
    const QModelIndex index = m_grid->currentIndex();
    return index.isValid() ? index.row() : (m_model->rowCount() > 0 ? 0 : -1);
}

int TfrmTableForm::currentColumn() const
{
    const QModelIndex index = m_grid->currentIndex();
    return index.isValid() ? index.column() : 0;
}

uint32_t TfrmTableForm::currentRecordNumber() const
{
    const int row = currentRow();
    return row < 0 ? 0 : m_model->recordNumber(row);
}

QString TfrmTableForm::currentFieldName() const
{
    const int column = currentColumn();
    return column < m_model->columnCount() ? m_model->column(column).fieldName : QString();
}

void TfrmTableForm::goToRecord(uint32_t recordNumber, int column)
{
    if (!m_model->isOpen() || m_model->rowCount() == 0)
        return;
    if (column < 0)
        column = currentColumn();
    column = std::clamp(column, 0, std::max(0, m_model->columnCount() - 1));
    qint64 row = m_model->rowOfRecord(recordNumber);
    if (row < 0) {
        // A record the filter hides: the first shown record after it, else the last one.
        // Rows are in file order, so the search can halve.
        qint64 low = 0;
        qint64 high = m_model->recordCount();
        while (low < high) {
            const qint64 middle = low + (high - low) / 2;
            if (m_model->recordNumber(middle) < recordNumber)
                low = middle + 1;
            else
                high = middle;
        }
        row = std::min<qint64>(low, m_model->rowCount() - 1);
    }
    const QModelIndex index = m_model->index(static_cast<int>(row), column);
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

void TfrmTableForm::GetBM()
{
    if (!m_model->isOpen())
        return;
    const uint32_t recordNumber = currentRecordNumber();
    if (recordNumber > 0)
        FRecNo = static_cast<int>(recordNumber);
    FFieldNo = currentColumn();
}

void TfrmTableForm::SetBM()
{
    if (!m_model->isOpen() || m_model->rowCount() == 0)
        return;
    if (FRecNo <= static_cast<int>(m_model->recordCount()))
        goToRecord(static_cast<uint32_t>(FRecNo), FFieldNo);
    else
        goToRecord(1, std::min(FFieldNo, m_model->columnCount() - 1));
}

// Status bar

void TfrmTableForm::setStatusPanelText(int panel, const QString& text)
{
    if (panel < 0 || panel >= StatusPanelCount)
        return;
    m_panels[static_cast<size_t>(panel)]->setText(text);
}

QString TfrmTableForm::statusPanelText(int panel) const
{
    if (panel < 0 || panel >= StatusPanelCount)
        return {};
    return m_panels[static_cast<size_t>(panel)]->text();
}

void TfrmTableForm::UpdateRowAtStatusBar()
{
    if (!m_model->isOpen()) {
        setStatusPanelText(2, QString());
        return;
    }
    const QLocale locale;
    const int row = currentRow();
    const qint64 recordNumber = row >= 0 && m_model->isAppending() && row == m_model->editingRow()
                                    ? m_model->recordCount() + 1
                                    : currentRecordNumber();
    QString text = QCoreApplication::translate("TfrmTableForm", "Record %1 of %2", "IDS_1")
                       .arg(locale.toString(recordNumber), locale.toString(m_model->recordCount()));
    if (!m_model->FDeletedRecords().isEmpty())
        text +=
            QCoreApplication::translate("TfrmTableForm", " (Del: %1)", "IDS_10").arg(m_model->FDeletedRecords().size());
    setStatusPanelText(2, text);
}

void TfrmTableForm::UpdateColAtStatusBar()
{
    if (!m_model->isOpen()) {
        setStatusPanelText(3, QString());
        setStatusPanelText(4, QString());
        return;
    }
    const int column = currentColumn();
    QString text = QCoreApplication::translate("TfrmTableForm", "Field %1 of %2", "IDS_3")
                       .arg(column + 1)
                       .arg(m_model->columnCount());
    if (!FSelectedColumns.isEmpty())
        text += QCoreApplication::translate("TfrmTableForm", ", Selected: %1", "fixed").arg(FSelectedColumns.size());
    if (!FHiddenColumns.isEmpty())
        text += QCoreApplication::translate("TfrmTableForm", ", Hidden: %1", "fixed").arg(FHiddenColumns.size());
    if (!FColumnColors.isEmpty())
        text += QCoreApplication::translate("TfrmTableForm", ", Marked: %1", "fixed").arg(FColumnColors.size());
    setStatusPanelText(3, text);
    setStatusPanelText(4, column < FFieldTypes().size() ? FFieldTypes()[column] : QString());
}

void TfrmTableForm::ResizeStatusBar()
{
    const QFontMetrics metrics(m_statusBar->font());
    for (int i = 1; i < StatusPanelCount; ++i) {
        QLabel* panel = m_panels[static_cast<size_t>(i)];
        const int extra = i == StatusPanelCount - 1 ? 50 : 20;
        panel->setFixedWidth(metrics.horizontalAdvance(panel->text()) + extra);
    }
}

// Columns

QString TfrmTableForm::columnColor(const QString& fieldName) const
{
    const QString prefix = fieldName + u'=';
    for (const QString& entry : FColumnColors)
        if (entry.startsWith(prefix))
            return entry.mid(prefix.size());
    return {};
}

void TfrmTableForm::SelectDeselectField(const QString& fieldName)
{
    if (FSelectedColumns.contains(fieldName))
        FSelectedColumns.removeAll(fieldName);
    else
        FSelectedColumns.append(fieldName);
    m_grid->viewport()->update();
    UpdateColAtStatusBar();
}

QString TfrmTableForm::GetFieldListW() const
{
    QStringList titles;
    for (int c = 0; c < m_model->columnCount(); ++c)
        titles.append(m_model->column(c).title);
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
    std::sort(columns.begin(), columns.end(),
              [this](int a, int b) { return m_model->columnField(a) < m_model->columnField(b); });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString text;
    for (size_t i = 0; i < columns.size(); ++i) {
        text += m_model->column(columns[i]).fieldName;
        text += i + 1 < columns.size() ? QStringLiteral("\t") : QStringLiteral("\r\n");
    }
    const qint64 rows = m_model->recordCount();
    for (qint64 row = 0; row < rows; ++row) {
        for (int c : columns) {
            text += m_model->displayText(row, c);
            text += u'\t';
        }
        text += QStringLiteral("\r\n");
    }
    QApplication::clipboard()->setText(text);
    QApplication::restoreOverrideCursor();
}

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
        for (QString& existing : FColumnColors)
            if (existing.startsWith(name + u'=')) {
                existing = entry;
                replaced = true;
            }
        if (!replaced)
            FColumnColors.append(entry);
    }
    FSelectedColumns.clear();
    m_grid->viewport()->update();
    UpdateColAtStatusBar();
}

void TfrmTableForm::adjustColumns()
{
    m_grid->AdjustColumns();
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (FHiddenColumns.contains(m_model->column(c).fieldName)) {
            m_grid->setColumnWidth(c, 1);
            m_model->setColumnWidth(c, 1);
        }
}

void TfrmTableForm::onColumnResized()
{
    // A hidden column widened by hand comes back; one narrowed to 9 pixels or less is hidden.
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
    UpdateFilterPanel();
}

void TfrmTableForm::drawTitleCell(QPainter& painter, int column, const QRect& rect)
{
    if (column < 0 || column >= m_model->columnCount())
        return;
    const QString name = m_model->column(column).fieldName;
    if (FHiddenColumns.contains(name) || rect.width() <= HiddenColumnWidth) {
        painter.fillRect(rect, Qt::red);
        return;
    }
    const int order = FOrderCols.indexOf(name);
    if (order < 0)
        return;
    const bool ascending = order < FOrderDirs.size() && FOrderDirs[order] == QLatin1String("asc");
    const int c = rect.height();
    const int h = c / 2 + 2;
    const int m = h / 2;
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
    if (modifiers & Qt::ControlModifier) {
        SelectDeselectField(title);
        return;
    }
    const int order = FOrderCols.indexOf(title);
    const bool descending = order >= 0 && order < FOrderDirs.size() && FOrderDirs[order] == QLatin1String("asc");
    const QString note = m_options.createBackups
                             ? QCoreApplication::translate("TfrmTableForm", " (*.bak-copy will be created)", "IDS_6")
                             : QString();
    const auto answer = QMessageBox::question(
        this, QApplication::applicationDisplayName(),
        QCoreApplication::translate("TfrmTableForm", "The file will be sorted permanently%1. Proceed?", "IDS_7")
            .arg(note),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // The permanent sort itself belongs to the sorting command; the window
    // remembers the order so the title shows its marker.
    FOrderCols = QStringList{title};
    FOrderDirs = QStringList{descending ? QStringLiteral("desc") : QStringLiteral("asc")};
    m_grid->horizontalHeader()->viewport()->update();
    Q_EMIT statusText(QCoreApplication::translate("TfrmTableForm", "Ready", "IDS_45"));
}

// Filter panel

void TfrmTableForm::toggleFilterPanel()
{
    m_filterPanel->setVisible(!m_filterPanel->isVisible());
    UpdateFilterPanel();
    if (m_filterPanel->isVisible())
        m_filterString->setFocus();
    else
        m_grid->setFocus();
}

bool TfrmTableForm::isFilterPanelShown() const
{
    return m_filterPanel->isVisible();
}

QLineEdit* TfrmTableForm::columnFilterEdit(int column) const
{
    return column >= 0 && column < static_cast<int>(m_columnEdits.size()) ? m_columnEdits[static_cast<size_t>(column)]
                                                                          : nullptr;
}

void TfrmTableForm::UpdateFilterPanel()
{
    if (!m_filterPanel->isVisible() || !m_model->isOpen())
        return;
    QWidget* caption = m_filterPanel->findChild<QWidget*>(QStringLiteral("pncFilterCaption"));
    caption->setGeometry(0, 0, m_filterPanel->width(), caption->sizeHint().height());
    const int top = caption->height() + 4;
    const int viewportLeft = m_filterPanel->mapFromGlobal(m_grid->viewport()->mapToGlobal(QPoint(0, 0))).x();
    for (int i = 0; i < m_model->columnCount(); ++i) {
        const int left = m_grid->columnViewportPosition(i);
        const int width = m_grid->columnWidth(i);
        QLineEdit* edit = columnFilterEdit(i);
        if (left < 0 || width <= 1) {
            if (edit)
                edit->hide();
            continue;
        }
        if (!edit) {
            edit = new QLineEdit(m_filterPanel);
            edit->setObjectName(QStringLiteral("ed%1").arg(i));
            edit->setFrame(false);
            connect(edit, &QLineEdit::textEdited, this, [this] { m_model->clearFilter(); });
            connect(edit, &QLineEdit::returnPressed, this, [this] {
                m_filterString->clear();
                applyColumnFilters();
            });
            if (static_cast<int>(m_columnEdits.size()) <= i)
                m_columnEdits.resize(static_cast<size_t>(i) + 1, nullptr);
            m_columnEdits[static_cast<size_t>(i)] = edit;
        }
        edit->setGeometry(viewportLeft + left + 1, top, width - 1, FilterEditHeight);
        edit->show();
    }
    for (size_t i = static_cast<size_t>(m_model->columnCount()); i < m_columnEdits.size(); ++i)
        if (m_columnEdits[i])
            m_columnEdits[i]->hide();
}

void TfrmTableForm::applyColumnFilters()
{
    if (!postEdit())
        return;
    std::vector<model::ColumnFilter> filters;
    for (size_t i = 0; i < m_columnEdits.size(); ++i)
        if (m_columnEdits[i] && !m_columnEdits[i]->text().isEmpty())
            filters.push_back({static_cast<int>(i), m_columnEdits[i]->text()});
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_model->setColumnFilters(filters, m_caseSensitive->isChecked(), m_partialCompare->isChecked());
    QApplication::restoreOverrideCursor();
    goToRecord(static_cast<uint32_t>(FRecNo));
    UpdateRowAtStatusBar();
}

bool TfrmTableForm::applyExpressionFilter()
{
    if (!postEdit())
        return false;
    for (QLineEdit* edit : m_columnEdits)
        if (edit)
            edit->clear();
    const QString expression = m_filterString->text().trimmed();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (expression.isEmpty())
            m_model->clearFilter();
        else
            m_model->setFilterExpression(expression);
    } catch (const std::exception& error) {
        QApplication::restoreOverrideCursor();
        QMessageBox::critical(this, QApplication::applicationDisplayName(), QString::fromUtf8(error.what()));
        return false;
    }
    QApplication::restoreOverrideCursor();
    if (m_model->rowCount() > 0)
        goToRecord(static_cast<uint32_t>(FRecNo));
    UpdateRowAtStatusBar();
    return true;
}

// Editing

bool TfrmTableForm::postEdit()
{
    if (!m_model->isEditing())
        return true;
    try {
        m_model->post();
    } catch (const std::exception& error) {
        QMessageBox::critical(
            this, QApplication::applicationDisplayName(),
            QCoreApplication::translate(
                "TfrmTableForm",
                "Could not edit the field value. Please, check the data and the field type. Error:", "IDS_0") +
                QStringLiteral("\r\n") + QString::fromUtf8(error.what()));
        return false;
    }
    UpdateRowAtStatusBar();
    return true;
}

void TfrmTableForm::cancelEdit()
{
    if (m_grid->isCellEditing()) {
        // Close the open cell editor without taking its text.
        m_grid->cancelCellEditor();
        m_grid->setFocus();
    }
    if (m_model->isEditing())
        m_model->cancel();
    UpdateRowAtStatusBar();
}

void TfrmTableForm::onCurrentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (m_model->isEditing() && previous.isValid() && previous.row() == m_model->editingRow()) {
        const bool rowLeft = !current.isValid() || current.row() != previous.row();
        // Leaving the row posts the edit; entering another column posts it too,
        // unless a new record is still being filled in.
        if (rowLeft || !m_model->isAppending()) {
            if (!postEdit() && rowLeft) {
                // The edit stays: back to its row.
                const QModelIndex back = previous;
                QTimer::singleShot(0, this, [this, back] {
                    if (m_model->isEditing())
                        m_grid->setCurrentIndex(back);
                });
            }
        }
    }
    if (!previous.isValid() || current.column() != previous.column()) {
        UpdateColAtStatusBar();
        UpdateFilterPanel();
    }
    UpdateRowAtStatusBar();
    if (previous.isValid() && current.isValid() && previous.row() != current.row()) {
        // Repaint both rows: the current row has its own colour.
        m_grid->viewport()->update();
    }
}

void TfrmTableForm::onDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const model::DatasetColumn& column = m_model->column(index.column());
    if (column.isBlob()) {
        const QFileInfo info(m_fileName);
        const QString fpt = info.dir().filePath(info.completeBaseName() + QStringLiteral(".FPT"));
        const QString fptLower = info.dir().filePath(info.completeBaseName() + QStringLiteral(".fpt"));
        if (!QFileInfo::exists(fpt) && !QFileInfo::exists(fptLower)) {
            QMessageBox::warning(this, QApplication::applicationDisplayName(),
                                 QCoreApplication::translate("TfrmTableForm",
                                                             "File \"%1\" is missing. Unable to read/write BLOB data.",
                                                             "IDS_5")
                                     .arg(fpt));
            return;
        }
        Q_EMIT valueEditorRequested(this, index.column());
    } else if (column.isMemo()) {
        Q_EMIT valueEditorRequested(this, index.column());
    }
}

bool TfrmTableForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress && !m_grid->isCellEditing()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            const QModelIndex index = m_grid->currentIndex();
            if (index.isValid()) {
                const model::DatasetColumn& column = m_model->column(index.column());
                if (column.isBlob() || column.isMemo())
                    onDoubleClicked(index);
                else
                    postEdit();
            }
            return true;
        }
        if (key->key() == Qt::Key_Escape && m_model->isEditing()) {
            cancelEdit();
            return true;
        }
    }
    if (watched == m_grid && event->type() == QEvent::FocusIn)
        Q_EMIT activated(this);
    return QWidget::eventFilter(watched, event);
}

void TfrmTableForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateFilterPanel();
    ResizeStatusBar();
}

void TfrmTableForm::closeEvent(QCloseEvent* event)
{
    if (m_model->isEditing() && !postEdit()) {
        // Closing must not drop the user's edit without asking.
        const auto answer = QMessageBox::question(
            this, QApplication::applicationDisplayName(),
            QCoreApplication::translate("TfrmTableForm",
                                        "The record could not be saved. Close the table and lose the change?", "fixed"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            event->ignore();
            return;
        }
        m_model->cancel();
    }
    Q_EMIT closing(this);
    m_model->close();
    event->accept();
}

} // namespace dorvak::tablewin
