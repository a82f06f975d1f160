// go_to_dialog.cpp: TfrmGoTo and TfrmGoToField.
//
// A record number is any whole number, however long: below 1 it means the
// first record, past the end the last one (the table window clamps). The field
// dialog compares the typed text with the column titles on every keystroke and
// keeps the grid's current row, so jumping to a column never moves the record.
#include "tablewin/go_to_dialog.h"

// Project
#include "tablewin/qv_db_grid.h"
#include "tablewin/table_window.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

// std
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace dorvak::tablewin {

using model::TableModel;

namespace {

constexpr int FieldListRows = 30; // drop-down rows of cbGoToField

/// The record a text asks for: 1 for a whole number of 0 or less, the number
/// itself (at most the largest record number) above; nothing for any other text.
std::optional<uint32_t> recordNumberOf(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!whole.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    qint64 number = trimmed.toLongLong(&ok);
    if (!ok) // too many digits for 64 bits: only the sign matters
        number = trimmed.startsWith(u'-') ? 0 : std::numeric_limits<qint64>::max();
    return static_cast<uint32_t>(std::clamp<qint64>(number, 1, std::numeric_limits<uint32_t>::max()));
}

} // namespace

// TfrmGoTo

TfrmGoTo::TfrmGoTo(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGoTo"));
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("edGoTo"));
    m_edit->setMinimumWidth(160);
    m_go = new QPushButton(this);
    m_go->setObjectName(QStringLiteral("btGo"));
    m_go->setDefault(true);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_go);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Ctrl+V pastes into the number even while the button has the focus.
    auto* paste = new QAction(this);
    paste->setObjectName(QStringLiteral("acPaste"));
    paste->setShortcut(QKeySequence::Paste);
    addAction(paste);
    connect(paste, &QAction::triggered, m_edit, &QLineEdit::paste);
    connect(m_go, &QPushButton::clicked, this, &TfrmGoTo::go);
    retranslate();
}

int TfrmGoTo::goTo(TfrmTableForm& window)
{
    m_window = &window;
    const int result = exec();
    m_window = nullptr;
    return result;
}

void TfrmGoTo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_edit->setFocus();
    m_edit->selectAll();
}

void TfrmGoTo::go()
{
    const std::optional<uint32_t> recordNumber = recordNumberOf(m_edit->text());
    if (!recordNumber) {
        QMessageBox::warning(this, QApplication::applicationDisplayName(),
                             QCoreApplication::translate("TfrmGoTo", "Please input valid integer record number value",
                                                         "IDS_0"));
        m_edit->setFocus();
        m_edit->selectAll();
        return;
    }
    if (m_window)
        m_window->goToRecord(*recordNumber);
    accept();
}

void TfrmGoTo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TfrmGoTo::retranslate()
{
    setWindowTitle(QCoreApplication::translate("TfrmGoTo", "Record Number", "frmGoTo"));
    m_go->setText(QCoreApplication::translate("TfrmGoTo", "&Go", "btGo"));
}

// TfrmGoToField

TfrmGoToField::TfrmGoToField(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmGoToField"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_fields = new QComboBox(this);
    m_fields->setObjectName(QStringLiteral("cbGoToField"));
    m_fields->setEditable(true);
    m_fields->setInsertPolicy(QComboBox::NoInsert);
    // No inline completion: it would fill in a title the user has only begun to type.
    m_fields->setCompleter(nullptr);
    m_fields->setMaxVisibleItems(FieldListRows);
    m_fields->setMinimumWidth(200);
    m_fields->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_label->setBuddy(m_fields);
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btGo"));
    m_ok->setDefault(true);

    auto* row = new QHBoxLayout;
    row->addWidget(m_fields, 1);
    row->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_fields, &QComboBox::editTextChanged, this, &TfrmGoToField::textChanged);
    connect(m_fields, &QComboBox::activated, this,
            [this](int index) { textChanged(m_fields->itemText(index)); });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    retranslate();
}

int TfrmGoToField::goToField(TfrmTableForm& window)
{
    {
        const QSignalBlocker quiet(m_fields);
        m_fields->clear();
        m_fields->addItems(window.GetFieldListW().split(u',', Qt::SkipEmptyParts));
        const TableModel* model = window.model();
        const int column = window.currentColumn();
        m_fields->setEditText(column < model->columnCount() ? model->column(column).title : QString());
    }
    m_fields->lineEdit()->selectAll();
    m_fields->setFocus();
    m_window = &window;
    const int result = exec();
    m_window = nullptr;
    return result;
}

void TfrmGoToField::textChanged(const QString& text)
{
    if (!m_window || text.isEmpty())
        return;
    const TableModel* model = m_window->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->column(column).title.compare(text, Qt::CaseInsensitive) != 0)
            continue;
        // Stay on the current row (also a record being appended); only the column changes.
        const int row = m_window->currentRow();
        if (row < 0) {
            m_window->goToRecord(1, column);
            return;
        }
        const QModelIndex index = model->index(row, column);
        m_window->grid()->setCurrentIndex(index);
        m_window->grid()->scrollTo(index);
        return;
    }
}

void TfrmGoToField::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TfrmGoToField::retranslate()
{
    setWindowTitle(QCoreApplication::translate("TfrmGoToField", "Go to Field", "frmGoToField"));
    m_label->setText(
        QCoreApplication::translate("TfrmGoToField", "Please type the field name you need to jump to:", "Label1"));
    m_ok->setText(QCoreApplication::translate("TfrmGoToField", "&OK", "btGo"));
}

} // namespace dorvak::tablewin
