// struct_dialog.cpp: TfrmStruct.
//
// The grid edits StructureModel directly: each accepted cell posts its row, so a
// rename or a type change is queued as the user leaves the cell, and a problem is
// shown right after (queued, so the message box never opens inside the grid's own
// commit of the editor). The NULL column is no editor: a click flips it.
#include "structure/struct_dialog.h"

// Project
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/dbf_utils.h"
#include "impexp/file_path.h"
#include "structure/apply_structure.h"
#include "structure/change_preview.h"
#include "structure/structure_model.h"

// Qt
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace dorvak::structure {

namespace {

/// The Type column's editor: the type name list to pick from, or a name to type.
class TypeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The combo is editable, so a name outside the list can be typed. NoInsert keeps typed names
    // out of the drop-down. The model checks the text when it is posted.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("cbType"));
        box->setEditable(true);
        box->addItems(typeNames());
        box->setMaxVisibleItems(12);
        box->setInsertPolicy(QComboBox::NoInsert);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // setCurrentText also shows a type name that is not in the list, as Varchar, unchanged.
        static_cast<QComboBox*>(editor)->setCurrentText(index.data(Qt::EditRole).toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The text goes to the model as typed, so the model is the one that accepts or rejects a
        // type name.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }
};

} // namespace

// Creates the widgets first, because buildActions adds its actions to the toolbar and the grid.
// retranslate runs last, because it sets the texts of those actions.
TfrmStruct::TfrmStruct(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmStruct"));
    setProperty("helpTopic", HelpTopic);
    setSizeGripEnabled(true);
    m_model = new StructureModel(this);

    m_fileNameLabel = new QLabel(this);
    m_fileName = new QLineEdit(this);
    m_fileName->setObjectName(QStringLiteral("edFileName"));
    m_fileNameLabel->setBuddy(m_fileName);
    m_browse = new QToolButton(this);
    m_browse->setObjectName(QStringLiteral("btBrowse"));
    m_browse->setText(QStringLiteral("..."));
    m_fileTypeLabel = new QLabel(this);
    m_fileType = new QComboBox(this);
    m_fileType->setObjectName(QStringLiteral("cbFileType"));
    m_fileType->addItems({QStringLiteral("Visual FoxPro"), QStringLiteral("dBase III plus")});
    m_fileTypeLabel->setBuddy(m_fileType);
    m_codePageLabel = new QLabel(this);
    m_codePageBox = new QComboBox(this);
    m_codePageBox->setObjectName(QStringLiteral("cbCodePage"));
    for (const std::string& line : dbf::CodePageLines())
        m_codePageBox->addItem(QString::fromStdString(line));
    m_codePageLabel->setBuddy(m_codePageBox);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("tbStruct"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_tableStructure = new QLabel(this);
    m_tableStructure->setObjectName(QStringLiteral("lbTableStructure"));
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBG"));
    m_grid->setModel(m_model);
    // The grid owns the delegate as its parent.
    m_grid->setItemDelegateForColumn(StructureModel::Type, new TypeDelegate(m_grid));
    // Next value and step are edited in the line edits below the grid, not in these columns.
    m_grid->setColumnHidden(StructureModel::NextValue, true);
    m_grid->setColumnHidden(StructureModel::Step, true);
    m_grid->setColumnWidth(StructureModel::Name, 90);
    m_grid->setColumnWidth(StructureModel::Type, 110);
    m_grid->setColumnWidth(StructureModel::Width, 60);
    m_grid->setColumnWidth(StructureModel::Decimal, 60);
    m_grid->setColumnWidth(StructureModel::Null, 50);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing on a cell open its editor with the typed character.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // The actions that buildActions adds to the grid make up its context menu.
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Catches Shift+Up and Shift+Down before the grid moves its current cell.
    m_grid->installEventFilter(this);

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("lbPreview"));
    m_preview->setWordWrap(true);
    m_autoinc = new QLabel(this);
    m_autoinc->setObjectName(QStringLiteral("lbAutoinc"));
    m_nextValueLabel = new QLabel(this);
    m_nextValueLabel->setObjectName(QStringLiteral("lbNextValue"));
    m_nextValue = new QLineEdit(this);
    m_nextValue->setObjectName(QStringLiteral("edNextValue"));
    m_nextValueLabel->setBuddy(m_nextValue);
    m_stepLabel = new QLabel(this);
    m_stepLabel->setObjectName(QStringLiteral("lbStep"));
    m_step = new QLineEdit(this);
    m_step->setObjectName(QStringLiteral("edStep"));
    m_stepLabel->setBuddy(m_step);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btCancel"));
    m_cancel->setAutoDefault(false);

    buildActions();

    auto* top = new QGridLayout;
    top->addWidget(m_fileNameLabel, 0, 0);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(m_fileName, 1);
    nameRow->addWidget(m_browse);
    top->addLayout(nameRow, 0, 1, 1, 3);
    top->addWidget(m_fileTypeLabel, 1, 0);
    top->addWidget(m_fileType, 1, 1);
    top->addWidget(m_codePageLabel, 1, 2);
    top->addWidget(m_codePageBox, 1, 3);
    top->setColumnStretch(3, 1);
    auto* autoinc = new QHBoxLayout;
    autoinc->addWidget(m_autoinc);
    autoinc->addWidget(m_nextValueLabel);
    autoinc->addWidget(m_nextValue);
    autoinc->addWidget(m_stepLabel);
    autoinc->addWidget(m_step);
    autoinc->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_tableStructure);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_preview);
    layout->addLayout(autoinc);
    layout->addLayout(buttons);
    resize(600, 520);

    connect(m_model, &StructureModel::problem, this, &TfrmStruct::showProblem, Qt::QueuedConnection);
    connect(m_model, &StructureModel::changed, this, &TfrmStruct::updateState);
    // Moving to another cell refreshes the counts, the enabled actions, the auto-increment boxes
    // and the preview.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { updateState(); });
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == StructureModel::Null)
            m_model->toggleNull(index.row());
    });
    // Posts nothing when there is no current row, when the box is disabled because the row is not
    // auto-increment, or when the text equals the model's value, so a box that loses focus without
    // an edit queues no change.
    const auto postAutoinc = [this](QLineEdit* edit, int column) {
        const int row = currentRow();
        if (row < 0 || !edit->isEnabled() || edit->text() == m_model->index(row, column).data().toString())
            return;
        m_model->setData(m_model->index(row, column), edit->text());
    };
    connect(m_nextValue, &QLineEdit::editingFinished, this,
            [this, postAutoinc] { postAutoinc(m_nextValue, StructureModel::NextValue); });
    connect(m_step, &QLineEdit::editingFinished, this,
            [this, postAutoinc] { postAutoinc(m_step, StructureModel::Step); });
    connect(m_browse, &QToolButton::clicked, this, &TfrmStruct::browse);
    connect(m_ok, &QPushButton::clicked, this, &TfrmStruct::okClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
}

TfrmStruct::~TfrmStruct() = default;

void TfrmStruct::buildActions()
{
    // Each action is added to the dialog, the toolbar and the grid. The WidgetWithChildrenShortcut
    // context lets its key work wherever the focus is inside the dialog.
    const auto make = [this](const char* name, const QKeySequence& key, auto handler) {
        auto* act = new QAction(this);
        act->setObjectName(QLatin1String(name));
        // The desktop theme's picture, else the style's own.
        static const struct {
            const char* action;
            const char* themeIcon;
            QStyle::StandardPixmap fallback;
        } icons[] = {{"acAppIns", "list-add", QStyle::SP_FileDialogNewFolder},
                     {"acDelete", "list-remove", QStyle::SP_TrashIcon},
                     {"acUp", "go-up", QStyle::SP_ArrowUp},
                     {"acDown", "go-down", QStyle::SP_ArrowDown},
                     {"acUndo", "edit-undo", QStyle::SP_ArrowBack},
                     {"acExport", "document-save-as", QStyle::SP_DialogSaveButton}};
        // The picture is found by the action's object name, so a new action needs its own entry in
        // the table.
        for (const auto& icon : icons)
            if (qstrcmp(icon.action, name) == 0)
                act->setIcon(QIcon::fromTheme(QLatin1String(icon.themeIcon), style()->standardIcon(icon.fallback)));
        act->setShortcut(key);
        act->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(act, &QAction::triggered, this, handler);
        addAction(act);
        m_toolBar->addAction(act);
        m_grid->addAction(act);
        return act;
    };
    m_acAppIns = make("acAppIns", QKeySequence(Qt::Key_Insert), [this] { appendOrInsert(); });
    m_acDelete = make("acDelete", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { deleteField(); });
    m_acUp = make("acUp", QKeySequence(), [this] { moveField(-1); });
    m_acDown = make("acDown", QKeySequence(), [this] { moveField(+1); });
    // Keeps the current row where it was, within the new row count. If undo leaves no rows, the
    // index becomes -1 and goToRow only refreshes the state.
    m_acUndo = make("acUndo", QKeySequence(Qt::CTRL | Qt::Key_Z), [this] {
        const int row = currentRow();
        m_model->undo();
        goToRow(std::min(row, m_model->rowCount() - 1));
    });
    m_acExport = make("acExport", QKeySequence(Qt::CTRL | Qt::Key_E), [this] { exportStructure(); });
}

// Ends with updateState because the translated field counter is set there.
void TfrmStruct::retranslate()
{
    setWindowTitle(QCoreApplication::translate("TfrmStruct", "File Structure", "Caption"));
    m_fileNameLabel->setText(QCoreApplication::translate("TfrmStruct", "File &name:", "lbFileName"));
    m_browse->setToolTip(QCoreApplication::translate("TfrmStruct", "Browse", "btBrowse.Hint"));
    m_fileTypeLabel->setText(QCoreApplication::translate("TfrmStruct", "File &type:", "lbFileType"));
    m_codePageLabel->setText(QCoreApplication::translate("TfrmStruct", "&Code page:", "lbCodePage"));
    m_acAppIns->setText(QCoreApplication::translate("TfrmStruct", "Append/Insert Field", "acAppIns"));
    m_acAppIns->setToolTip(QCoreApplication::translate("TfrmStruct", "Append New Field", "acAppIns.Hint"));
    m_acDelete->setText(QCoreApplication::translate("TfrmStruct", "Delete Field", "acDelete"));
    m_acUp->setText(QCoreApplication::translate("TfrmStruct", "Move Field Up (Shift+Up)", "acUp"));
    m_acDown->setText(QCoreApplication::translate("TfrmStruct", "Move Field Down (Shift+Down)", "acDown"));
    m_acUndo->setText(QCoreApplication::translate("TfrmStruct", "Undo Last Edit", "acUndo"));
    m_acExport->setText(QCoreApplication::translate("TfrmStruct", "Export Structure...", "acExport"));
    m_autoinc->setText(QCoreApplication::translate("TfrmStruct", "Autoincrement:", "lbAutoinc"));
    m_nextValueLabel->setText(QCoreApplication::translate("TfrmStruct", "Next Value", "lbNextValue"));
    m_stepLabel->setText(QCoreApplication::translate("TfrmStruct", "Step", "lbStep"));
    m_ok->setText(QCoreApplication::translate("TfrmStruct", "&OK", "btOK"));
    m_ok->setToolTip(QCoreApplication::translate("TfrmStruct", "Save Changes", "btOK.Hint"));
    m_cancel->setText(QCoreApplication::translate("TfrmStruct", "&Cancel", "btCancel"));
    m_cancel->setToolTip(QCoreApplication::translate("TfrmStruct", "Discard Changes", "btCancel.Hint"));
    updateState();
}

void TfrmStruct::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Only Shift on its own counts: Ctrl+Shift+Up falls through to the grid. Returning true consumes
// the key, so the current cell does not move as well.
bool TfrmStruct::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ShiftModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            moveField(key->key() == Qt::Key_Up ? -1 : +1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Clears the results of an earlier run (created file, executed statements, table path), so the
// dialog can be reused. The folder is given with a trailing separator so that only the name needs
// typing.
void TfrmStruct::prepareNew(const QString& folder, int ansiCodePage)
{
    m_newFile = true;
    m_applied = false;
    m_createdFile.clear();
    m_executed.clear();
    m_tablePath.clear();
    m_codePage = ansiCodePage;
    m_model->startNew();
    m_fileName->setEnabled(true);
    m_browse->setEnabled(true);
    m_fileName->setText(folder.isEmpty() ? QString() : QDir::toNativeSeparators(QDir(folder).absolutePath() + u'/'));
    m_codePageBox->setEnabled(true);
    // The code page is looked up by its number written as text.
    m_codePageBox->setCurrentIndex(dbf::CodePageIndex(std::to_string(ansiCodePage)));
    m_codePageLabel->setVisible(true);
    m_codePageBox->setVisible(true);
    updateState();
    m_fileName->setFocus();
}

// rowsOfTable can throw dbf::DbfError, which leaves this method to its caller.
void TfrmStruct::prepareChange(const QString& tablePath, int codePage, const QString& fileTypeName, int currentField)
{
    m_newFile = false;
    m_applied = false;
    m_createdFile.clear();
    m_executed.clear();
    m_tablePath = tablePath;
    m_fileTypeName = fileTypeName;
    m_codePage = codePage;
    // The type is matched as a substring of the table's type name; when neither name matches, the
    // combo keeps its earlier choice.
    if (fileTypeName.contains(QLatin1String("Visual FoxPro")))
        m_fileType->setCurrentIndex(0);
    else if (fileTypeName.contains(QLatin1String("dBase III plus")))
        m_fileType->setCurrentIndex(1);
    m_model->startChange(tablePath, rowsOfTable(impexp::toPath(tablePath)));
    m_fileName->setText(tablePath);
    m_fileName->setEnabled(false);
    m_browse->setEnabled(false);
    m_codePageLabel->setVisible(false);
    m_codePageBox->setVisible(false);
    // max(0, ...) keeps the upper bound of the clamp at or above 0 when the table has no user
    // fields.
    goToRow(std::clamp(currentField, 0, std::max(0, m_model->rowCount() - 1)));
    m_grid->setFocus();
}

int TfrmStruct::fileTypeIndex() const
{
    return m_fileType->currentIndex();
}

// -1 when the grid has no current cell.
int TfrmStruct::currentRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// An index out of range leaves the current cell as it is, but the state is refreshed in every
// case.
void TfrmStruct::goToRow(int row, int column)
{
    if (row >= 0 && row < m_model->rowCount())
        m_grid->setCurrentIndex(m_model->index(row, column));
    updateState();
}

void TfrmStruct::updateState()
{
    const int row = currentRow();
    const int count = m_model->rowCount();
    m_tableStructure->setText(QCoreApplication::translate("TfrmStruct", " Fields (%1 of %2) ", "IDS_12")
                                  .arg(row < 0 ? 0 : row + 1)
                                  .arg(count));
    // At least two rows are needed, so a table always keeps one field.
    m_acDelete->setEnabled(count > 1);
    m_acUp->setEnabled(row >= 0 && m_model->edit().canMove(row, -1));
    m_acDown->setEnabled(row >= 0 && m_model->edit().canMove(row, +1));
    m_acExport->setEnabled(count > 0);
    m_acUndo->setEnabled(m_model->edit().canUndo());
    // The auto-increment boxes are enabled and filled only for an auto-increment row, and cleared
    // otherwise.
    const bool autoinc = row >= 0 && m_model->edit().row(row).isAutoinc();
    for (QWidget* part :
         {static_cast<QWidget*>(m_autoinc), static_cast<QWidget*>(m_nextValueLabel), static_cast<QWidget*>(m_nextValue),
          static_cast<QWidget*>(m_stepLabel), static_cast<QWidget*>(m_step)})
        part->setEnabled(autoinc);
    m_nextValue->setText(autoinc ? QString::number(m_model->edit().row(row).nextValue) : QString());
    m_step->setText(autoinc ? QString::number(m_model->edit().row(row).step) : QString());
    updatePreview(row);
}

// A preview is given only in change mode, for a field the table already has, because it is counted
// on the stored records.
void TfrmStruct::updatePreview(int row)
{
    if (m_newFile || row < 0 || m_model->edit().originalName(row).isEmpty()) {
        m_previewKey.clear();
        m_preview->clear();
        return;
    }
    // The key pairs the stored name with the current definition, as "AMOUNT|[amount] N(12,2)".
    // Each record is read again only when that pair changes.
    const QString key = m_model->edit().originalName(row) + u'|' + fieldDefinition(m_model->edit().row(row));
    if (key == m_previewKey)
        return;
    m_previewKey = key;
    try {
        // The cursor is restored on both paths, and a failure is shown in the label rather than in
        // a message box.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const ChangePreview preview = previewFieldChange(impexp::toPath(m_tablePath), m_model->edit().originalName(row),
                                                         m_model->edit().row(row));
        QApplication::restoreOverrideCursor();
        m_preview->setText(preview.text());
    } catch (const std::exception& error) {
        QApplication::restoreOverrideCursor();
        m_preview->setText(QString::fromUtf8(error.what()));
    }
}

// Returns the focus to the grid after the box, so editing can go on.
void TfrmStruct::showProblem(const QString& message)
{
    QMessageBox::warning(this, windowTitle(), message);
    m_grid->setFocus();
}

// Posts an editor or an auto-increment box that is still open, so an action started by a key or a
// button works on the value shown on screen.
void TfrmStruct::commitPendingEdit()
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && m_grid->viewport()->isAncestorOf(focus)) {
        QWidget* editor = focus;
        // Walks up from the focused widget to the child of the viewport, which is the editor the
        // grid knows.
        while (editor->parentWidget() != m_grid->viewport())
            editor = editor->parentWidget();
        // commitData and closeEditor are protected slots of the view, so they are called by name.
        QMetaObject::invokeMethod(m_grid, "commitData", Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(m_grid, "closeEditor", Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
    // A shortcut does not move the focus, so editingFinished is emitted by hand to post the box's
    // text.
    if (m_nextValue->hasFocus())
        Q_EMIT m_nextValue->editingFinished();
    if (m_step->hasFocus())
        Q_EMIT m_step->editingFinished();
}

void TfrmStruct::appendOrInsert()
{
    commitPendingEdit();
    const int row = currentRow();
    // On the last row (or none) a new row is appended, else inserted before the current one.
    const int at = row < 0 || row == m_model->rowCount() - 1 ? m_model->rowCount() : row;
    const int made = m_model->insertFieldRow(at);
    goToRow(made, StructureModel::Name);
    // Opens the editor on the new row's name at once.
    m_grid->edit(m_model->index(made, StructureModel::Name));
}

void TfrmStruct::deleteField()
{
    const int row = currentRow();
    // Also guards the single-row case when this is reached without going through the action's
    // enabled state.
    if (row < 0 || !m_acDelete->isEnabled())
        return;
    m_model->deleteFieldRow(row);
    // Keeps the same row index, or the last row when the deleted row was the last one.
    goToRow(std::min(row, m_model->rowCount() - 1));
}

void TfrmStruct::moveField(int delta)
{
    commitPendingEdit();
    const int row = currentRow();
    if (row < 0)
        return;
    const int column = m_grid->currentIndex().column();
    // moveFieldRow returns the row where the field now is, and the current column is kept.
    goToRow(m_model->moveFieldRow(row, delta), column);
}

// Overwriting is not confirmed here, because createNew asks about an existing file itself.
void TfrmStruct::browse()
{
    const QString chosen =
        QFileDialog::getSaveFileName(this, windowTitle(), m_fileName->text(),
                                     QCoreApplication::translate("TfrmStruct", "DBF Files (*.dbf)", "IDS_4"), nullptr,
                                     QFileDialog::DontConfirmOverwrite);
    if (!chosen.isEmpty())
        m_fileName->setText(QDir::toNativeSeparators(chosen));
}

bool TfrmStruct::exportTo(const QString& fileName, const QString& delimiter)
{
    // For a new table, the code page is the one picked in the combo; for an existing one, it is
    // the table's own.
    return structure::exportStructure(*m_model, m_model->edit().rows(), fileName, delimiter,
                                      m_newFile ? dbf::CodePageFromName(m_codePageBox->currentText().toStdString())
                                                : m_codePage);
}

void TfrmStruct::exportStructure()
{
    commitPendingEdit();
    QString selectedFilter;
    QString chosen = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("TfrmStruct", "Export Structure...", "acExport"), QString(),
        QCoreApplication::translate(
            "TfrmStruct",
            "Microsoft Excel 2007+ Files (*.xlsx);;Microsoft Excel Files (*.xls);;HTML Files (*.html);;XML Files "
            "(*.xml);;Comma Separated Files (*.csv);;DBF Files (*.dbf)",
            "IDS_13"),
        &selectedFilter);
    if (chosen.isEmpty())
        return;
    // Adds the chosen filter's extension to a name typed without one: "Comma Separated Files
    // (*.csv)" gives ".csv", the text after "(*" without its closing ")".
    if (QFileInfo(chosen).suffix().isEmpty()) {
        const int open = selectedFilter.lastIndexOf(QLatin1String("(*"));
        if (open >= 0)
            chosen += selectedFilter.mid(open + 2).chopped(1);
    }
    QString delimiter = QStringLiteral(",");
    // A delimiter is asked for only for CSV. Cancelling, or leaving the delimiter empty, stops the
    // export.
    if (QFileInfo(chosen).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0) {
        bool ok = false;
        delimiter = QInputDialog::getText(
            this, QCoreApplication::translate("TfrmStruct", "Delimiter", "IDS_14"),
            QCoreApplication::translate("TfrmStruct", "Please, type a delimiter will be used:", "IDS_16"),
            QLineEdit::Normal, QStringLiteral(","), &ok);
        if (!ok || delimiter.isEmpty())
            return;
    }
    const int row = currentRow();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        exportTo(chosen, delimiter);
    } catch (const std::exception& error) {
        // The cursor is restored before the message box, and again on the success path.
        QApplication::restoreOverrideCursor();
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
        return;
    }
    QApplication::restoreOverrideCursor();
    goToRow(row);
}

void TfrmStruct::okClicked()
{
    commitPendingEdit();
    // Returns with the dialog still open.
    if (m_model->edit().wrongQuery())
        return;
    // createNew and applyChanges restore the cursor around each box they show and set it again, so
    // this single restore balances it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool done = m_newFile ? createNew() : applyChanges();
    QApplication::restoreOverrideCursor();
    if (done)
        accept();
}

bool TfrmStruct::createNew()
{
    const QFileInfo typed(QDir::fromNativeSeparators(m_fileName->text().trimmed()));
    // Shows the warning with the normal cursor, sets the wait cursor again for okClicked to
    // restore, moves the focus to the field at fault and gives false.
    const auto warn = [this](const QString& message, QWidget* focus) {
        QApplication::restoreOverrideCursor();
        QMessageBox::warning(this, windowTitle(), message);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        focus->setFocus();
        return false;
    };
    // A name that ends in '/' names only a folder.
    if (typed.completeBaseName().isEmpty() || m_fileName->text().trimmed().endsWith(u'/'))
        return warn(QCoreApplication::translate("TfrmStruct", "Please type file name", "IDS_0"), m_fileName);
    if (!QDir::isAbsolutePath(typed.filePath()))
        return warn(
            QCoreApplication::translate("TfrmStruct", "Please type the full file name (including path)", "IDS_5"),
            m_fileName);
    // namedRows gives the rows that will become fields; when it is empty, no table is made.
    const std::vector<FieldRow> rows = m_model->edit().namedRows();
    if (rows.empty())
        return warn(QCoreApplication::translate("TfrmStruct", "Please specify at least one field", "IDS_1"), m_grid);
    // The extension is always .dbf: "C:/data/orders.txt" gives "C:/data/orders.dbf", and "a.b.c"
    // keeps "a.b" as its base.
    const QString target = typed.absolutePath() + u'/' + typed.completeBaseName() + QLatin1String(".dbf");
    if (QFileInfo::exists(target)) {
        QApplication::restoreOverrideCursor();
        const bool overwrite =
            QMessageBox::warning(
                this, windowTitle(),
                QCoreApplication::translate("TfrmStruct", "File %1 already exists. Overwrite it?", "IDS_2").arg(target),
                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (!overwrite)
            return false;
    }
    const int codePage = dbf::CodePageFromName(m_codePageBox->currentText().toStdString());
    // Combo index 1 is dBase III plus.
    const ApplyOutcome outcome = createNewTable(target, rows, codePage, fileTypeIndex() == 1);
    if (!outcome.ok) {
        QApplication::restoreOverrideCursor();
        QMessageBox::critical(
            this, windowTitle(),
            QCoreApplication::translate("TfrmStruct", "The table was not created: %1", "CreateFailed")
                    .arg(outcome.message) +
                QLatin1String("\n\n") +
                QCoreApplication::translate("TfrmStruct", "The statement that failed:\n%1", "FailedStatement")
                    .arg(outcome.statement));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return false;
    }
    // The statement and the created file are kept for the caller to read after the dialog is
    // accepted.
    m_executed = {createTableStatement(target, rows)};
    m_createdFile = target;
    return true;
}

bool TfrmStruct::applyChanges()
{
    const StructureEdit& edit = m_model->edit();
    // The type differs when the table's type name does not contain the name chosen in the combo.
    const bool typeDiffers = !m_fileTypeName.contains(m_fileType->currentText());
    if (!edit.wasChanged() && !typeDiffers)
        return true;
    if (m_hooks.status)
        m_hooks.status(QCoreApplication::translate("TfrmStruct", "File structure changing. Please wait...", "IDS_3"));
    // The table's current field order, compared with the edit's final order, finds a change that
    // only reorders fields.
    QStringList order;
    for (const FieldRow& row : rowsOfTable(impexp::toPath(m_tablePath)))
        order.append(row.name);
    const bool restructure = !edit.actions().empty() || edit.finalFieldNames() != order;
    if (restructure) {
        // The caller's hooks let go of the table before its files are replaced, and take it back
        // if the change fails.
        if (m_hooks.releaseTable)
            m_hooks.releaseTable();
        const ApplyOutcome outcome =
            applyStructureChanges(m_tablePath, edit.actions(), edit.finalFieldNames(), m_codePage);
        if (!outcome.ok) {
            if (m_hooks.restoreTable)
                m_hooks.restoreTable();
            if (m_hooks.status)
                m_hooks.status(QCoreApplication::translate("TfrmStruct", "Ready", "IDS_6"));
            QApplication::restoreOverrideCursor();
            QString message =
                QCoreApplication::translate("TfrmStruct", "The structure was not changed: %1", "ApplyFailed")
                    .arg(outcome.message);
            // No statement is shown for a failed step of the apply itself, whose statement is
            // empty.
            if (!outcome.statement.isEmpty())
                message +=
                    QLatin1String("\n\n") +
                    QCoreApplication::translate("TfrmStruct", "The statement that failed:\n%1", "FailedStatement")
                        .arg(outcome.statement);
            QMessageBox::critical(this, windowTitle(), message);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            return false;
        }
        m_executed = edit.statements();
    }
    if (m_hooks.status)
        m_hooks.status(QCoreApplication::translate("TfrmStruct", "Ready", "IDS_6"));
    // Set only on this path; the early return above, taken when nothing changed, does not set it.
    m_applied = true;
    return true;
}

} // namespace dorvak::structure
