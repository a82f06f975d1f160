// table_window_filter.cpp: the filter panel of TfrmTableForm: an expression in
// the SQL engine's WHERE syntax, or a text per column in edits that follow the
// columns of the grid.
#include "tablewin/table_window.h"

#include "tablewin/qv_db_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace dorvak::tablewin {

namespace {

// Fixed height of the whole panel: the caption row on top, then the row of per-column edits, which
// UpdateFilterPanel places 4 pixels below the caption and FilterEditHeight tall.
constexpr int FilterPanelHeight = 60;
constexpr int FilterEditHeight = 21;

} // namespace

// Builds the caption row only; the per-column edits are created later by UpdateFilterPanel, the
// first time each column is visible. The panel starts hidden, and partial comparison starts
// checked.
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
    // The caption is not managed by a layout on the panel, so it gets an explicit geometry here;
    // UpdateFilterPanel later stretches it to the panel's width and its size hint's height.
    caption->setGeometry(0, 0, 800, 30);

    // The OK button and Enter in the expression edit both apply the expression filter.
    connect(m_filterOk, &QPushButton::clicked, this, [this] { applyExpressionFilter(); });
    connect(m_filterString, &QLineEdit::returnPressed, this, [this] { applyExpressionFilter(); });
    // Changing the expression or a check box switches the filter off until it is applied again.
    connect(m_filterString, &QLineEdit::textEdited, this, [this] { m_model->clearFilter(); });
    connect(m_caseSensitive, &QCheckBox::clicked, this, [this] { m_model->clearFilter(); });
    connect(m_partialCompare, &QCheckBox::clicked, this, [this] { m_model->clearFilter(); });
}

// UpdateFilterPanel returns at once while the panel is hidden, so it has to run after the
// visibility flips. Focus then goes to the expression edit or back to the grid.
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

// Null for a column outside the vector and for a column whose edit has not been created yet; the
// vector can hold null entries for columns that were never laid out.
QLineEdit* TfrmTableForm::columnFilterEdit(int column) const
{
    return column >= 0 && column < static_cast<int>(m_columnEdits.size()) ? m_columnEdits[static_cast<size_t>(column)]
                                                                          : nullptr;
}

// Lines up one edit over each grid column. The viewport's origin is mapped into panel coordinates
// and the column's viewport position is added. For example, with the viewport at x=20 in the panel
// and a column at 100 with width 80, the edit goes to x=121 with width 79, keeping a one-pixel gap
// at the column's left border.
void TfrmTableForm::UpdateFilterPanel()
{
    if (!m_filterPanel->isVisible() || !m_model->isOpen())
        return;
    // Found by the object name set in buildFilterPanel, so the two names must stay equal.
    QWidget* caption = m_filterPanel->findChild<QWidget*>(QStringLiteral("pncFilterCaption"));
    caption->setGeometry(0, 0, m_filterPanel->width(), caption->sizeHint().height());
    const int top = caption->height() + 4;
    const int viewportLeft = m_filterPanel->mapFromGlobal(m_grid->viewport()->mapToGlobal(QPoint(0, 0))).x();
    for (int i = 0; i < m_model->columnCount(); ++i) {
        const int left = m_grid->columnViewportPosition(i);
        const int width = m_grid->columnWidth(i);
        QLineEdit* edit = columnFilterEdit(i);
        // A column with a negative viewport position or a width of one pixel or less gets no
        // visible edit. An existing edit is only hidden and keeps its text, and applyColumnFilters
        // still reads that text.
        if (left < 0 || width <= 1) {
            if (edit)
                edit->hide();
            continue;
        }
        // Created lazily; the vector grows with null entries so that index i stays the column
        // number.
        if (!edit) {
            edit = new QLineEdit(m_filterPanel);
            edit->setObjectName(QStringLiteral("ed%1").arg(i));
            edit->setFrame(false);
            // As with the expression edit, typing switches the filter off until Enter applies it
            // again.
            connect(edit, &QLineEdit::textEdited, this, [this] { m_model->clearFilter(); });
            // Enter clears the expression first, so only the column texts filter and the two kinds
            // of filter are never combined.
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
    // Edits past the model's current column count are hidden, not deleted, and are reused if the
    // columns come back.
    for (size_t i = static_cast<size_t>(m_model->columnCount()); i < m_columnEdits.size(); ++i)
        if (m_columnEdits[i])
            m_columnEdits[i]->hide();
}

// Nothing happens when postEdit refuses, so a pending edit is never lost to the filter. Every
// non-empty edit becomes a (column, text) pair, including edits that are hidden. The grid then
// returns to FRecNo.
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

// Column edits are cleared first, so only the expression applies. An empty or blank expression
// just clears the filter. The wait cursor is restored before the error box, so the box is not
// shown under an hourglass. The method returns false when the edit cannot be posted or the model
// rejects the expression.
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

} // namespace dorvak::tablewin
