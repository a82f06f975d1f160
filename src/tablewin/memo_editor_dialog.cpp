/*
 * Edits the memo of one table cell in a modal text box. editValue records the window, row and
 * column, fills the box from the stored value and runs exec; each user edit sets m_wasChanged and
 * stars the title. OK and Ctrl+S run save, which posts a pending edit of another record, then
 * edits the row, sets the field to memoText and posts. m_window is set only while exec runs.
 */
#include "tablewin/memo_editor_dialog.h"

#include "engine/dbf/value.h"
#include "model/dataset.h"
#include "model/table_model.h"
#include "tablewin/qv_db_grid.h"
#include "tablewin/table_window.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <exception>

namespace dorvak::tablewin {

using model::TableModel;

TfrmMemoFieldValue::TfrmMemoFieldValue(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmMemoFieldValue"));
    resize(560, 380);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo"));
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("lbHint"));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btOk"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btCancel"));

    m_acSave = new QAction(this);
    m_acSave->setObjectName(QStringLiteral("acSave"));
    m_acSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_acClose = new QAction(this);
    m_acClose->setObjectName(QStringLiteral("acClose"));
    m_acClose->setShortcut(QKeySequence(Qt::Key_Escape));
    m_acSelectAll = new QAction(this);
    m_acSelectAll->setObjectName(QStringLiteral("acSelectAll"));
    m_acSelectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    // All three shortcuts fire anywhere in the dialog, the text box included, and the buttons
    // trigger these same actions, so a key and its button always do the same thing.
    for (QAction* action : {m_acSave, m_acClose, m_acSelectAll}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    connect(m_acSave, &QAction::triggered, this, [this] { save(); });
    connect(m_acClose, &QAction::triggered, this, [this] { reject(); });
    connect(m_acSelectAll, &QAction::triggered, m_memo, &QPlainTextEdit::selectAll);
    connect(m_ok, &QPushButton::clicked, m_acSave, &QAction::trigger);
    connect(m_cancel, &QPushButton::clicked, m_acClose, &QAction::trigger);
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] { onTextChanged(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_hint, 1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(m_memo, 1);
    layout->addLayout(buttons);

    retranslate();
}

void TfrmMemoFieldValue::retranslate()
{
    m_hint->setText(
        QCoreApplication::translate("TfrmMemoFieldValue", "(Ctrl+S to save and close, Esc to cancel)", "lbHint"));
    m_acSave->setText(QCoreApplication::translate("TfrmMemoFieldValue", "&OK", "acSave"));
    m_acClose->setText(QCoreApplication::translate("TfrmMemoFieldValue", "&Cancel", "acClose"));
    // The buttons copy the action texts, so both keep the same label after a language change.
    m_ok->setText(m_acSave->text());
    m_cancel->setText(m_acClose->text());
}

void TfrmMemoFieldValue::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

int TfrmMemoFieldValue::editValue(TfrmTableForm& window, int row, int column)
{
    m_window = &window;
    m_row = row;
    m_column = column;
    // Reset for each showing, so a change made in an earlier showing is never written for this
    // cell.
    m_wasChanged = false;
    TableModel* model = window.model();

    if (const QWidget* grid = window.grid()) {
        QFont font = m_memo->font();
        // The box takes the grid's font size, in points when the grid's font has one and in pixels
        // otherwise; with neither it keeps its own.
        if (grid->font().pointSizeF() > 0)
            font.setPointSizeF(grid->font().pointSizeF());
        else if (grid->font().pixelSize() > 0)
            font.setPixelSize(grid->font().pixelSize());
        m_memo->setFont(font);
    }

    // The stored text, not the grid's: that one loses trailing blanks.
    QString text;
    try {
        const dbf::Value value = model->value(row, column);
        // Text values are decoded from their bytes as UTF-8; other kinds, and a read that throws,
        // fall back to the grid's display text.
        text = value.kind == dbf::Value::Kind::Text ? QString::fromStdString(value.bytes)
                                                    : model->displayText(row, column);
    } catch (const std::exception&) {
        text = model->displayText(row, column);
    }
    // m_loading makes the textChanged caused by this fill count as no change, so opening and
    // closing without typing never posts.
    m_loading = true;
    m_memo->setPlainText(text);
    m_loading = false;
    // On a table that cannot be edited the box is read-only, so nothing changes and save only
    // accepts.
    m_memo->setReadOnly(!model->isEditable());
    m_memo->moveCursor(QTextCursor::Start);
    m_memo->setFocus();

    setWindowTitle(window.windowTitle() + QLatin1Char('.') + model->column(column).title);
    const int result = exec();
    m_window = nullptr;
    return result;
}

QString TfrmMemoFieldValue::memoText() const
{
    // The raw text keeps no-break spaces (toPlainText makes them blanks); blocks
    // and Shift+Enter line breaks come as separators.
    QString text = m_memo->document()->toRawText();
    // Example: typing "a", Enter, "b" reads raw as "a", U+2029, "b" and is returned as "a\r\nb".
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

void TfrmMemoFieldValue::onTextChanged()
{
    if (m_loading)
        return;
    m_wasChanged = true;
    if (!windowTitle().endsWith(QLatin1Char('*')))
        setWindowTitle(windowTitle() + QLatin1Char('*'));
}

void TfrmMemoFieldValue::save()
{
    // Nothing typed, or no window: the dialog closes as accepted without touching the model.
    if (!m_wasChanged || !m_window) {
        accept();
        return;
    }
    TableModel* model = m_window->model();
    // An edit of another record the grid still holds goes first (the window says
    // why when it cannot).
    if (model->isEditing() && model->editingRow() != m_row && !m_window->postEdit())
        return;
    try {
        // The three calls make one edit of the stored row; if any throws, cancel drops the
        // half-made edit, the error text is shown and the dialog stays open.
        model->edit(m_row);
        model->setFieldText(m_column, memoText());
        model->post();
    } catch (const std::exception& error) {
        model->cancel();
        QMessageBox::critical(this, QApplication::applicationDisplayName(), QString::fromUtf8(error.what()));
        return;
    }
    accept();
}

} // namespace dorvak::tablewin
