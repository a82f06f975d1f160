// find_dialog.cpp: TfrmFind, the Find and Replace dialog.

#include "tools/find_dialog.h"

#include "engine/dbf/table.h"
#include "engine/sql/connection.h"
#include "impexp/file_path.h"
#include "model/table_model.h"
#include "tablewin/qv_db_grid.h"
#include "tablewin/table_window.h"
#include "tools/busy_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace dorvak::tools {

namespace {

// Makes a push button that triggers the action when clicked and follows its enabled state, so
// UpdateActs only has to switch the actions.
QPushButton* actionButton(QAction* action, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
    return button;
}

} // namespace

TfrmFind::TfrmFind(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmFind"));
    setModal(false);
    // The help topic number is stored as a dynamic property for whatever code reads "helpTopic".
    setProperty("helpTopic", 25);

    auto* layout = new QGridLayout(this);
    auto* findLabel = new QLabel(this);
    findLabel->setObjectName(QStringLiteral("lbFind"));
    m_edFind = new QLineEdit(this);
    m_edFind->setObjectName(QStringLiteral("edFind"));
    m_edFind->setClearButtonEnabled(true);
    findLabel->setBuddy(m_edFind);
    auto* replaceLabel = new QLabel(this);
    replaceLabel->setObjectName(QStringLiteral("lbReplace"));
    m_edReplace = new QLineEdit(this);
    m_edReplace->setObjectName(QStringLiteral("edReplace"));
    m_edReplace->setClearButtonEnabled(true);
    replaceLabel->setBuddy(m_edReplace);
    auto* fieldsLabel = new QLabel(this);
    fieldsLabel->setObjectName(QStringLiteral("lbFindFields"));
    m_fields = new QListWidget(this);
    m_fields->setObjectName(QStringLiteral("clbFindFields"));
    fieldsLabel->setBuddy(m_fields);

    auto* direction = new QGroupBox(this);
    direction->setObjectName(QStringLiteral("rgDirection"));
    m_down = new QRadioButton(direction);
    m_down->setObjectName(QStringLiteral("rbDown"));
    m_down->setChecked(true);
    m_up = new QRadioButton(direction);
    m_up->setObjectName(QStringLiteral("rbUp"));
    auto* directionLayout = new QVBoxLayout(direction);
    directionLayout->addWidget(m_down);
    directionLayout->addWidget(m_up);

    m_caseSens = new QCheckBox(this);
    m_caseSens->setObjectName(QStringLiteral("cbCaseSens"));
    m_partComp = new QCheckBox(this);
    m_partComp->setObjectName(QStringLiteral("cbPartComp"));
    m_partComp->setChecked(true);
    m_fromStart = new QCheckBox(this);
    m_fromStart->setObjectName(QStringLiteral("cbFromStart"));

    auto* transparencyLabel = new QLabel(this);
    transparencyLabel->setObjectName(QStringLiteral("lbTransparency"));
    m_transparency = new QSlider(Qt::Horizontal, this);
    m_transparency->setObjectName(QStringLiteral("tbTransparency"));
    m_transparency->setRange(0, 255);
    m_transparency->setTickInterval(20);
    m_transparency->setTickPosition(QSlider::TicksBelow);
    // The slider runs from 0 to 255 and turns into opacity inverted: 0 gives 1.0 (opaque), 51
    // gives 0.8, and 255 gives 0.0.
    connect(m_transparency, &QSlider::valueChanged, this,
            [this](int value) { setWindowOpacity((255 - value) / 255.0); });

    m_acFind = new QAction(this);
    m_acFind->setObjectName(QStringLiteral("acFind"));
    m_acFind->setShortcut(QKeySequence(Qt::Key_F3));
    m_acReplace = new QAction(this);
    m_acReplace->setObjectName(QStringLiteral("acReplace"));
    m_acReplace->setShortcut(QKeySequence(Qt::Key_F4));
    m_acReplaceAll = new QAction(this);
    m_acReplaceAll->setObjectName(QStringLiteral("acReplaceAll"));
    m_acClose = new QAction(this);
    m_acClose->setObjectName(QStringLiteral("acClose"));
    // Actions added to the dialog have their shortcuts, F3 and F4, fire while it has focus.
    // acClose is not added.
    for (QAction* action : {m_acFind, m_acReplace, m_acReplaceAll})
        addAction(action);
    connect(m_acFind, &QAction::triggered, this, [this] { findNext(); });
    connect(m_acReplace, &QAction::triggered, this, [this] { replace(); });
    connect(m_acReplaceAll, &QAction::triggered, this, [this] { replaceAll(); });
    connect(m_acClose, &QAction::triggered, this, &QDialog::hide);

    auto* buttons = new QVBoxLayout;
    QPushButton* findButton = actionButton(m_acFind, QStringLiteral("btFind"), this);
    // As the default button, Find Next is pressed by Enter in either edit.
    findButton->setDefault(true);
    buttons->addWidget(findButton);
    buttons->addWidget(actionButton(m_acReplace, QStringLiteral("btReplace"), this));
    buttons->addWidget(actionButton(m_acReplaceAll, QStringLiteral("btReplaceAll"), this));
    buttons->addStretch();
    auto* closeButton = new QPushButton(this);
    closeButton->setObjectName(QStringLiteral("btClose"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);
    buttons->addWidget(closeButton);

    layout->addWidget(findLabel, 0, 0);
    layout->addWidget(m_edFind, 0, 1);
    layout->addWidget(replaceLabel, 1, 0);
    layout->addWidget(m_edReplace, 1, 1);
    layout->addWidget(fieldsLabel, 2, 0, 1, 2);
    layout->addWidget(m_fields, 3, 0, 1, 2);
    auto* options = new QVBoxLayout;
    options->addWidget(direction);
    options->addWidget(m_caseSens);
    options->addWidget(m_partComp);
    options->addWidget(m_fromStart);
    options->addStretch();
    layout->addLayout(options, 3, 2);
    layout->addWidget(transparencyLabel, 4, 0);
    layout->addWidget(m_transparency, 4, 1, 1, 2);
    layout->addLayout(buttons, 0, 3, 5, 1);

    // Any change to the search text or to the direction, case or partial options drops the current
    // hit, so Replace turns off until the next Find Next. From-the-start is not among these
    // options.
    connect(m_edFind, &QLineEdit::textChanged, this, [this] {
        m_found = false;
        UpdateActs();
    });
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{m_down, m_up, m_caseSens, m_partComp}) {
        connect(option, &QAbstractButton::clicked, this, [this] {
            m_found = false;
            UpdateActs();
        });
    }
    connect(m_fields, &QListWidget::itemChanged, this, &TfrmFind::itemChanged);
    // The texts are set before the first UpdateActs, which runs with no table form, so all three
    // actions start disabled.
    retranslate();
    UpdateActs();
}

void TfrmFind::retranslate()
{
    setWindowTitle(QCoreApplication::translate("TfrmFind", "Find and Replace", "Caption"));
    findChild<QLabel*>(QStringLiteral("lbFind"))->setText(QCoreApplication::translate("TfrmFind", "Find Text:", "lbFind"));
    findChild<QLabel*>(QStringLiteral("lbReplace"))->setText(QCoreApplication::translate("TfrmFind", "Replace with:", "lbReplace"));
    findChild<QLabel*>(QStringLiteral("lbFindFields"))->setText(QCoreApplication::translate("TfrmFind", "Find Fields:", "lbFindFields"));
    findChild<QLabel*>(QStringLiteral("lbTransparency"))->setText(QCoreApplication::translate("TfrmFind", "Transparency:", "lbTransparency"));
    findChild<QGroupBox*>(QStringLiteral("rgDirection"))->setTitle(QCoreApplication::translate("TfrmFind", " &Direction: ", "rgDirection"));
    m_down->setText(QCoreApplication::translate("TfrmFind", "Down", "rgDirection.0"));
    m_up->setText(QCoreApplication::translate("TfrmFind", "Up", "rgDirection.1"));
    m_caseSens->setText(QCoreApplication::translate("TfrmFind", "Case Sensitive", "cbCaseSens"));
    m_partComp->setText(QCoreApplication::translate("TfrmFind", "Partial Compare", "cbPartComp"));
    m_fromStart->setText(QCoreApplication::translate("TfrmFind", "From the first record", "cbFromStart"));
    m_acFind->setText(QCoreApplication::translate("TfrmFind", "&Find Next", "acFind"));
    m_acReplace->setText(QCoreApplication::translate("TfrmFind", "&Replace", "acReplace"));
    m_acReplaceAll->setText(QCoreApplication::translate("TfrmFind", "Replace &All", "acReplaceAll"));
    // The button captions are copied from the action texts just set, so buttons and actions carry
    // the same accelerators.
    for (auto [action, name] : {std::pair{m_acFind, "btFind"}, std::pair{m_acReplace, "btReplace"},
                                std::pair{m_acReplaceAll, "btReplaceAll"}})
        findChild<QPushButton*>(QString::fromLatin1(name))->setText(action->text());
    findChild<QPushButton*>(QStringLiteral("btClose"))->setText(QCoreApplication::translate("TfrmFind", "&Close", "btClose"));
    // Setting the text of the <All> item fires itemChanged, and m_filling keeps that from counting
    // as a user change.
    if (m_fields->count() > 0) {
        m_filling = true;
        m_fields->item(0)->setText(QCoreApplication::translate("TfrmFind", "<All>", "IDS_2"));
        m_filling = false;
    }
}

void TfrmFind::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // Each time the dialog is activated, Find Next may become enabled again after a miss if the
    // table window has moved in the meantime.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshAfterMove();
    QDialog::changeEvent(event);
}

void TfrmFind::setTableForm(tablewin::TfrmTableForm* form)
{
    m_form = form;
    m_found = false;
    // The list is rebuilt now only while the dialog is visible. Otherwise showEvent rebuilds it.
    // m_form is a QPointer, so a destroyed table window reads as null.
    if (isVisible())
        fillFieldList();
    UpdateActs();
}

void TfrmFind::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The field list is rebuilt on every show so that it matches the columns of the current table
    // window.
    fillFieldList();
    UpdateActs();
    m_edFind->setFocus();
}

// Row 0 is <All> and row n+1 stands for model column n, which isColumnChecked relies on. Every
// item starts checked. With no open table, only <All> is listed.
void TfrmFind::fillFieldList()
{
    // Clearing the list and adding checked items both emit itemChanged. The guard makes
    // itemChanged ignore them.
    m_filling = true;
    m_fields->clear();
    auto* all = new QListWidgetItem(QCoreApplication::translate("TfrmFind", "<All>", "IDS_2"), m_fields);
    all->setFlags(all->flags() | Qt::ItemIsUserCheckable);
    all->setCheckState(Qt::Checked);
    if (m_form && m_form->isTableOpen()) {
        const model::TableModel* model = m_form->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            auto* item = new QListWidgetItem(model->column(column).title, m_fields);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
    }
    m_fields->setCurrentRow(0);
    m_filling = false;
}

void TfrmFind::itemChanged(QListWidgetItem* item)
{
    if (m_filling)
        return;
    // Toggling <All> gives every field row its state. m_filling stops each of those changes from
    // calling back into this method.
    if (m_fields->row(item) == 0) {
        m_filling = true;
        for (int row = 1; row < m_fields->count(); ++row)
            m_fields->item(row)->setCheckState(item->checkState());
        m_filling = false;
    }
    // Any change of the field choice invalidates the hit, so Replace turns off.
    m_found = false;
    UpdateActs();
}

void TfrmFind::UpdateActs()
{
    // Find and Replace All need a non-empty text and at least one row in the model. Replace needs
    // a hit that no option change has dropped since.
    const bool hasRecords = m_form && m_form->isTableOpen() && m_form->model()->rowCount() > 0;
    m_acFind->setEnabled(!m_edFind->text().isEmpty() && hasRecords);
    m_acReplace->setEnabled(m_found);
    m_acReplaceAll->setEnabled(!m_edFind->text().isEmpty() && hasRecords);
}

void TfrmFind::refreshAfterMove()
{
    // After a miss, findNext disables Find. Find is enabled again here only if the table window's
    // current record or column differs from where the miss left it.
    if (!m_acFind->isEnabled() && m_form && m_form->isTableOpen() &&
        (m_form->currentRecordNumber() != m_missRecord || m_form->currentColumn() != m_missColumn))
        UpdateActs();
}

FindOptions TfrmFind::options() const
{
    FindOptions found;
    found.text = m_edFind->text();
    found.caseSensitive = m_caseSens->isChecked();
    found.partial = m_partComp->isChecked();
    found.up = m_up->isChecked();
    return found;
}

bool TfrmFind::isColumnChecked(int column) const
{
    // The +1 skips the <All> row. A column with no item, such as one beyond the list, counts as
    // unchecked.
    QListWidgetItem* item = m_fields->item(column + 1);
    return item && item->checkState() == Qt::Checked;
}

// This builds one FindField per model column, in column order, with its checked state taken from
// the list. It reads m_form->model() unchecked, so callers make sure of a form with an open table
// first.
std::vector<FindField> TfrmFind::fields() const
{
    std::vector<FindField> list;
    const model::TableModel* model = m_form->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        const model::DatasetColumn& info = model->column(column);
        list.push_back(FindField{info.fieldName, info.fieldType, info.fieldWidth, info.decimals, isColumnChecked(column)});
    }
    return list;
}

int TfrmFind::matchInRow(qint64 row, int from) const
{
    const FindOptions found = options();
    const int count = m_form->model()->columnCount();
    // The loop steps by -1 going up and by +1 going down, and stops at either edge. For example,
    // going up from column 3 it tries 3, 2, 1, 0. A start of -1 or of the column count returns -1
    // at once.
    for (int column = from; column >= 0 && column < count; column += found.up ? -1 : 1) {
        // Unchecked columns and blob columns are skipped. Every other column is tested on the text
        // the grid shows.
        if (!isColumnChecked(column) || m_form->model()->column(column).isBlob())
            continue;
        if (cellMatches(m_form->cellText(row, column), found))
            return column;
    }
    return -1;
}

void TfrmFind::reportError(const QString& message)
{
    Q_EMIT statusText(QString());
    QMessageBox::critical(this, windowTitle(), message);
}

bool TfrmFind::findNext()
{
    if (!m_form || !m_form->isTableOpen() || m_edFind->text().isEmpty())
        return false;
    const FindOptions found = options();
    m_found = false;
    Q_EMIT statusText(QCoreApplication::translate("TfrmFind", "Searching \"%1\", please wait...", "IDS_21").arg(found.text));
    model::TableModel* model = m_form->model();
    const int columns = model->columnCount();
    // The from-the-start option is read before it is cleared, so it affects only this search.
    const bool fromStart = m_fromStart->isChecked();
    m_fromStart->setChecked(false); // the next Find Next goes on from the hit

    // The rest of the current record first.
    uint32_t after = found.up ? model->table()->recordCount() + 1 : 0;
    // When starting afresh, or with no current row, after sits beyond every record: 0 going down,
    // and the record count + 1 going up. The SQL step then looks at the whole table.
    if (!fromStart && m_form->currentRow() >= 0) {
        const qint64 row = m_form->currentRow();
        // The cells past the current one, in the search direction, are tested first. Going down
        // from column 2, the test starts at column 3.
        const int from = m_form->currentColumn() + (found.up ? -1 : 1);
        const int column = matchInRow(row, from);
        if (column >= 0) {
            m_form->goToRecord(model->recordNumber(row), column);
            m_found = true;
        }
        // The SQL step then looks only at records strictly beyond the current one.
        after = model->recordNumber(row);
    }
    // An empty condition, when no checked field can be searched in SQL, skips the loop and ends as
    // a miss.
    const QString condition = findCondition(fields(), found);
    try {
        // The engine works on the folder of the table file, with the window's code page.
        sql::Connection connection(impexp::toPath(QFileInfo(m_form->FFileName()).absolutePath()), m_form->FCodePage());
        connection.setDeleted(false); // the grid shows deleted records too
        // Each pass asks the engine for the nearest record beyond after that meets the condition.
        // The cell test then confirms it on the grid's texts.
        while (!m_found && !condition.isEmpty()) {
            const std::string statement =
                nextCandidateStatement(m_form->FFileName(), condition, found.up, after).toStdString();
            sql::QueryResult result;
            if (!runWithCancel(this, connection, QCoreApplication::translate("TfrmFind", "Searching \"%1\", please wait...", "IDS_21").arg(found.text),
                               [&] { result = connection.query(statement); })) {
                Q_EMIT statusText(QCoreApplication::translate("TfrmFind", "Search cancelled", "IDS_16"));
                return false;
            }
            // An empty result or a NULL means that no further record meets the condition, and the
            // search ends as a miss.
            if (result.rows.empty() || result.rows[0].empty() || result.rows[0][0].isNull())
                break;
            const dbf::Value& number = result.rows[0][0];
            // The record number can come back as a double or as an integer, so both kinds are
            // read.
            const auto recordNumber = static_cast<uint32_t>(number.kind == dbf::Value::Kind::Double ? number.number
                                                                                                    : number.integer);
            // after moves on before the record is checked, so a record that fails the cell test or
            // is hidden is not asked for again.
            after = recordNumber;
            // rowOfRecord gives a negative row for a record the model does not hold.
            const qint64 row = model->rowOfRecord(recordNumber);
            if (row < 0)
                continue; // hidden by the window's filter
            // Within a record the engine matched, the cells are tested from the edge that the
            // search direction reaches first: the last column going up, the first going down.
            const int column = matchInRow(row, found.up ? columns - 1 : 0);
            if (column >= 0) {
                m_form->goToRecord(recordNumber, column);
                m_found = true;
            }
        }
    } catch (const std::exception& error) {
        // On an engine error, no hit is kept and the actions are refreshed before the message box.
        m_found = false;
        UpdateActs();
        reportError(QString::fromUtf8(error.what()));
        return false;
    }
    UpdateActs();
    // A hit moves the focus to the grid.
    if (m_found) {
        m_form->grid()->setFocus();
        Q_EMIT statusText(QCoreApplication::translate("TfrmFind", "Found", "IDS_0"));
    } else {
        // The miss disables Find, and its position is stored. UpdateActs after a text or option
        // change, or refreshAfterMove after a move, enables it again.
        m_acFind->setEnabled(false);
        m_missRecord = m_form->currentRecordNumber();
        m_missColumn = m_form->currentColumn();
        Q_EMIT statusText(QCoreApplication::translate("TfrmFind", "No match found", "IDS_1"));
    }
    return m_found;
}

void TfrmFind::replace()
{
    // Replace works only on the cell that the last Find Next reached and only while that hit is
    // still valid.
    if (!m_found || !m_form || !m_form->isTableOpen())
        return;
    const qint64 row = m_form->currentRow();
    const int column = m_form->currentColumn();
    if (row < 0 || column < 0)
        return;
    const QString before = m_form->cellText(row, column);
    const QString after = replaceInText(before, options(), m_edReplace->text());
    // replaceInText returns the cell unchanged when it no longer matches, and then nothing is
    // edited.
    if (after == before)
        return;
    // If putting the record into edit or setting the text throws, the edit is cancelled, and only
    // then is the error shown.
    try {
        m_form->model()->edit(row);
        m_form->model()->setFieldText(column, after);
    } catch (const std::exception& error) {
        m_form->cancelEdit();
        reportError(QString::fromUtf8(error.what()));
        return;
    }
    // The change is posted through the table window's own edit path.
    m_form->postEdit();
}

qint64 TfrmFind::replaceAll()
{
    if (!m_form || !m_form->isTableOpen() || m_edFind->text().isEmpty())
        return -1;
    // A pending edit in the window is posted first. If posting fails, Replace All stops with -1.
    if (!m_form->postEdit())
        return -1;
    const ReplaceAllStatements statements =
        replaceAllStatements(m_form->FFileName(), fields(), options(), m_edReplace->text());
    // An empty update means that no checked field is of a replaceable type, which is reported as 0
    // matches.
    if (statements.update.isEmpty()) {
        Q_EMIT statusText(QCoreApplication::translate("TfrmFind", "Replaced %1 matches", "IDS_3").arg(0));
        return 0;
    }
    qint64 cells = 0;
    // The current record and column are saved so that the grid can go back to them after the table
    // reopens.
    const uint32_t recordNumber = m_form->currentRecordNumber();
    const int column = m_form->currentColumn();
    QString failure;
    bool done = false;
    // The table window's table stays closed while the engine counts and updates, and it is
    // reopened below whether the engine step succeeded, failed or was cancelled.
    m_form->closeTable();
    try {
        sql::Connection connection(impexp::toPath(QFileInfo(m_form->FFileName()).absolutePath()), m_form->FCodePage());
        connection.setDeleted(false);
        // The count and the update run inside runWithCancel. A false return is taken as Cancel,
        // and then cells keeps whatever value the count had set.
        done = runWithCancel(this, connection, QCoreApplication::translate("TfrmFind", "Replacing, please wait...", "IDS_17"), [&] {
            const sql::QueryResult counted = connection.query(statements.count.toStdString());
            if (!counted.rows.empty() && !counted.rows[0].empty() && !counted.rows[0][0].isNull()) {
                const dbf::Value& value = counted.rows[0][0];
                // cells counts matching cells, not records: a record matching in two fields adds
                // 2.
                cells = value.kind == dbf::Value::Kind::Double ? static_cast<qint64>(value.number) : value.integer;
            }
            // The UPDATE runs only when the count found at least one cell.
            if (cells > 0)
                connection.execute(statements.update.toStdString());
        });
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    try {
        m_form->openTable();
        m_form->goToRecord(recordNumber, column);
    } catch (const std::exception& error) {
        // A failure to reopen is added to any engine failure on its own line, so both show in one
        // message.
        failure += (failure.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromUtf8(error.what());
    }
    // After Replace All the earlier hit is dropped, whatever the outcome.
    m_found = false;
    UpdateActs();
    if (!failure.isEmpty()) {
        reportError(failure);
        return -1;
    }
    // Errors are reported before Cancel. Cancel shows only in the status bar, and both return -1.
    if (!done) {
        Q_EMIT statusText(QCoreApplication::translate("TfrmFind", "Search cancelled", "IDS_16"));
        return -1;
    }
    Q_EMIT statusText(QCoreApplication::translate("TfrmFind", "Replaced %1 matches", "IDS_3").arg(cells));
    return cells;
}

} // namespace dorvak::tools
