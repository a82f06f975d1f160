// sort_dialog.cpp: TfrmSort, choosing the sort fields and their directions.

#include "tools/sort_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace dorvak::tools {

namespace {

// The direction of each sort row lives in a combo box set as a cell widget in this column, while
// column 0 holds the field name as a plain item; sortKeys reads both back from these two columns.
constexpr int DirectionColumn = 1;

// The action gets the arrow as its text and becomes the button's default action, so the button
// shows the arrow, follows the action's enabled state and triggers it; the action's shortcut still
// works on its own, because the action is also added to the dialog.
QToolButton* actionButton(QAction* action, const QString& name, const QString& arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    action->setText(arrow);
    button->setDefaultAction(action);
    return button;
}

} // namespace

TfrmSort::TfrmSort(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmSort"));
    setProperty("helpTopic", 17);

    auto* hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("lbHint"));
    hint->setWordWrap(true);
    auto* fieldsTitle = new QLabel(this);
    fieldsTitle->setObjectName(QStringLiteral("lbFields"));
    m_fields = new QListWidget(this);
    m_fields->setObjectName(QStringLiteral("grFields"));
    // Extended selection lets one moveRight carry several fields into the sort order at once.
    m_fields->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fieldsTitle->setBuddy(m_fields);
    m_sort = new QTableWidget(0, 2, this);
    m_sort->setObjectName(QStringLiteral("grSort"));
    m_sort->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sort->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The field names in the sort order cannot be typed over; only the direction combo in each row
    // is meant to change.
    m_sort->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sort->verticalHeader()->hide();
    m_sort->horizontalHeader()->setStretchLastSection(true);
    m_backup = new QCheckBox(this);
    m_backup->setObjectName(QStringLiteral("cbBackup"));

    m_acRight = new QAction(this);
    m_acRight->setObjectName(QStringLiteral("acRight"));
    m_acRight->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right));
    // With this context, Ctrl+Right and Ctrl+Left fire wherever the focus is inside the dialog,
    // because both actions are added to the dialog itself.
    m_acRight->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_acLeft = new QAction(this);
    m_acLeft->setObjectName(QStringLiteral("acLeft"));
    m_acLeft->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Left));
    m_acLeft->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(m_acRight);
    addAction(m_acLeft);
    connect(m_acRight, &QAction::triggered, this, &TfrmSort::moveRight);
    connect(m_acLeft, &QAction::triggered, this, &TfrmSort::moveLeft);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btCancel"));
    // Enter presses OK, and done turns an OK with no sort fields into Cancel.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(actionButton(m_acRight, QStringLiteral("btRight"), QStringLiteral("→"), this));
    arrows->addWidget(actionButton(m_acLeft, QStringLiteral("btLeft"), QStringLiteral("←"), this));
    arrows->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(hint, 0, 0, 1, 3);
    layout->addWidget(fieldsTitle, 1, 0);
    layout->addWidget(m_fields, 2, 0);
    layout->addLayout(arrows, 2, 1);
    layout->addWidget(m_sort, 2, 2);
    layout->addWidget(m_backup, 3, 0, 1, 3);
    layout->addWidget(buttons, 4, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 2);
    resize(520, 380);

    // A double click also selects the clicked item first, so moveRight takes it together with any
    // other selected fields.
    connect(m_fields, &QListWidget::itemDoubleClicked, this, &TfrmSort::moveRight);
    // retranslate finds the labels and buttons by object name, so it must run after every widget
    // above exists.
    retranslate();
    // With no fields set yet, both actions start disabled.
    updateActs();
}

void TfrmSort::retranslate()
{
    setWindowTitle(QCoreApplication::translate("TfrmSort", "Sorting", "Caption"));
    findChild<QLabel*>(QStringLiteral("lbHint"))
        ->setText(QCoreApplication::translate(
            "TfrmSort",
            "Press Ctrl+Right/Ctrl+Left (or click the proper speedbutton) to include/exclude the field from the sort "
            "order. Then choose the sort directions.",
            "Label1"));
    findChild<QLabel*>(QStringLiteral("lbFields"))
        ->setText(QCoreApplication::translate("TfrmSort", "All Fields", "IDS_22"));
    m_sort->setHorizontalHeaderLabels({QCoreApplication::translate("TfrmSort", "Field Name", "IDS_24"),
                                       QCoreApplication::translate("TfrmSort", "Direction", "IDS_25")});
    m_acRight->setToolTip(QCoreApplication::translate("TfrmSort", "Move current field to the sort list", "acRight.Hint"));
    m_acLeft->setToolTip(
        QCoreApplication::translate("TfrmSort", "Remove current field from the sort list", "acLeft.Hint"));
    m_backup->setText(QCoreApplication::translate("TfrmSort", "Keep the unsorted table as a *.bak-copy", "cbBackup"));
    findChild<QPushButton*>(QStringLiteral("btOk"))->setText(QCoreApplication::translate("TfrmSort", "OK", "btOk"));
    findChild<QPushButton*>(QStringLiteral("btCancel"))
        ->setText(QCoreApplication::translate("TfrmSort", "Cancel", "btCancel"));
}

void TfrmSort::changeEvent(QEvent* event)
{
    // A language change (a new translator) sets every text again; the base class still sees the
    // event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TfrmSort::setFields(const QStringList& fields, bool createBackups)
{
    // The full list is kept in table order so moveLeft can rebuild the left list with each
    // returned field back in its place.
    m_allFields = fields;
    m_fields->clear();
    m_fields->addItems(fields);
    // An empty list gets row -1, so there is no current item for moveRight to fall back on.
    m_fields->setCurrentRow(fields.isEmpty() ? -1 : 0);
    // Any earlier sort order is dropped, so each setFields starts with nothing chosen.
    m_sort->setRowCount(0);
    m_backup->setChecked(createBackups);
    updateActs();
    m_fields->setFocus();
}

void TfrmSort::addSortRow(const QString& field, bool descending)
{
    // Rows are only ever appended, so the row order is the key order: the first row is the first
    // key.
    const int row = m_sort->rowCount();
    m_sort->insertRow(row);
    m_sort->setItem(row, 0, new QTableWidgetItem(field));
    auto* direction = new QComboBox(m_sort);
    direction->setObjectName(QStringLiteral("cbDirection"));
    direction->addItems({QStringLiteral("ASC"), QStringLiteral("DESC")});
    // Index 0 is ASC and index 1 is DESC; sortKeys treats only index 1 as descending.
    direction->setCurrentIndex(descending ? 1 : 0);
    m_sort->setCellWidget(row, DirectionColumn, direction);
}

void TfrmSort::moveRight()
{
    // The selected fields win; with none selected, the current field alone is moved.
    QList<QListWidgetItem*> chosen = m_fields->selectedItems();
    if (chosen.isEmpty() && m_fields->currentItem())
        chosen.append(m_fields->currentItem());
    if (chosen.isEmpty())
        return;
    // The current row is remembered so the cursor stays near where it was: with 5 fields and row 3
    // current, moving 2 leaves 3 fields and the cursor on row min(3, 2) = 2.
    const int row = m_fields->currentRow();
    // The fields join in the order selectedItems returns them, and every row is added before any
    // item is deleted, because the loop reads each item's text.
    for (QListWidgetItem* item : chosen)
        addSortRow(item->text(), false);
    for (QListWidgetItem* item : chosen)
        delete m_fields->takeItem(m_fields->row(item));
    // When the list is empty, count - 1 is -1, which leaves no current row.
    m_fields->setCurrentRow(std::min(row, m_fields->count() - 1));
    updateActs();
}

void TfrmSort::moveLeft()
{
    // A set holds each row once and sorts them, so removing from the highest row down keeps the
    // lower indices valid: rows {1, 3} remove 3 first, then 1.
    std::set<int> rows;
    for (const QModelIndex& index : m_sort->selectionModel()->selectedRows())
        rows.insert(index.row());
    if (rows.empty() && m_sort->currentRow() >= 0)
        rows.insert(m_sort->currentRow());
    if (rows.empty())
        return;
    const int current = m_sort->currentRow();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        m_sort->removeRow(*it);
    // The fields that are not sorted, back in table order.
    QStringList sorted;
    // sortKeys, read after the removal, holds exactly the fields still in the order; every other
    // field of the table goes back to the left list.
    for (const SortKey& key : sortKeys())
        sorted.append(key.field);
    // The left list is rebuilt from the table's order rather than appended to, so a returned field
    // lands in its original position; any selection there is lost.
    m_fields->clear();
    for (const QString& field : m_allFields)
        if (!sorted.contains(field))
            m_fields->addItem(field);
    // The cursor is clamped as in moveRight; an emptied sort table gets row -1.
    m_sort->setCurrentCell(std::min(current, m_sort->rowCount() - 1), 0);
    updateActs();
}

void TfrmSort::updateActs()
{
    m_acRight->setEnabled(m_fields->count() > 0);
    m_acLeft->setEnabled(m_sort->rowCount() > 0);
}

std::vector<SortKey> TfrmSort::sortKeys() const
{
    std::vector<SortKey> keys;
    for (int row = 0; row < m_sort->rowCount(); ++row) {
        // A row without a combo box yields null here and counts as ascending.
        const auto* direction = qobject_cast<QComboBox*>(m_sort->cellWidget(row, DirectionColumn));
        // Column 0 always has an item, because addSortRow is the only code that adds rows.
        keys.push_back({m_sort->item(row, 0)->text(), direction && direction->currentIndex() == 1});
    }
    return keys;
}

bool TfrmSort::createBackup() const
{
    return m_backup->isChecked();
}

void TfrmSort::done(int result)
{
    // An accepted dialog with no sort rows returns Rejected, so a caller that sorts only on
    // Accepted never gets an empty key list; every other result passes through unchanged.
    QDialog::done(result == QDialog::Accepted && m_sort->rowCount() == 0 ? QDialog::Rejected : result);
}

} // namespace dorvak::tools
