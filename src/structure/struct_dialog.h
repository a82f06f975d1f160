#pragma once
// struct_dialog.h: TfrmStruct, the "File Structure" dialog: the fields of a new
// table, or of the active table, in a grid the user edits.
//
// The dialog is made once and shown again for each command. OK either creates
// the new table, or applies the queued changes to the table all or nothing; a
// failure shows the engine's message with the statement that failed, and the
// dialog stays open with the edits kept. What the main window must do around the
// change (close the table's cursor, reopen it after a failure, show a status
// text) comes in as StructHooks.
#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolBar;
class QToolButton;

namespace dorvak::structure {

class StructureModel;

struct StructHooks {
    std::function<void()> releaseTable = {}; ///< before the table's files are replaced
    std::function<void()> restoreTable = {}; ///< after a change failed: the table is as before
    std::function<void(const QString&)> status = {};
};

class TfrmStruct : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 4;

    explicit TfrmStruct(QWidget* parent = nullptr);
    ~TfrmStruct() override;

    void setHooks(StructHooks hooks) { m_hooks = std::move(hooks); }

    /// Sets the dialog up for a new table: no rows, the file name editable and
    /// prefilled with `folder` (may be empty), the code page `ansiCodePage` chosen.
    void prepareNew(const QString& folder, int ansiCodePage);
    /// Sets the dialog up for changing `tablePath` (read in `codePage`, of the file
    /// type `fileTypeName`), on the row of field `currentField`. Throws dbf::DbfError.
    void prepareChange(const QString& tablePath, int codePage, const QString& fileTypeName, int currentField);

    bool FNewFile() const { return m_newFile; }
    /// The table OK created (new table).
    const QString& createdFile() const { return m_createdFile; }
    /// After OK on an existing table: the change was applied, or a file type
    /// conversion is due (btOK's tag 1).
    bool changesApplied() const { return m_applied; }
    /// The statements OK ran, in order, naming the table.
    const QStringList& executedStatements() const { return m_executed; }
    /// 0: Visual FoxPro, 1: dBase III plus.
    int fileTypeIndex() const;

    StructureModel* model() const { return m_model; }
    QTableView* grid() const { return m_grid; }

    /// Writes the structure to `fileName` by its extension (acExport after the
    /// file dialog); `delimiter` is the CSV export's.
    bool exportTo(const QString& fileName, const QString& delimiter);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildActions();
    void retranslate();
    void okClicked();
    bool createNew();
    bool applyChanges();
    void appendOrInsert();
    void deleteField();
    void moveField(int delta);
    void exportStructure();
    void browse();
    void updateState();
    void updatePreview(int row);
    void showProblem(const QString& message);
    void commitPendingEdit();
    int currentRow() const;
    void goToRow(int row, int column = 0);

    StructureModel* m_model = nullptr;
    StructHooks m_hooks;
    bool m_newFile = true;
    bool m_applied = false;
    QString m_createdFile;
    QString m_tablePath;
    QString m_fileTypeName;
    QStringList m_executed;
    int m_codePage = 0; // FStructCodepage

    QLabel* m_fileNameLabel = nullptr;
    QLineEdit* m_fileName = nullptr; // edFileName
    QToolButton* m_browse = nullptr; // btBrowse
    QLabel* m_fileTypeLabel = nullptr;
    QComboBox* m_fileType = nullptr; // cbFileType
    QLabel* m_codePageLabel = nullptr;
    QComboBox* m_codePageBox = nullptr; // cbCodePage
    QToolBar* m_toolBar = nullptr;
    QLabel* m_tableStructure = nullptr; // lbTableStructure
    QLabel* m_preview = nullptr;        // lbPreview: what the current row's change does to the data
    QString m_previewKey;               // the row and definition the preview was counted for
    QTableView* m_grid = nullptr;       // DBG
    QLabel* m_autoinc = nullptr;        // lbAutoinc
    QLabel* m_nextValueLabel = nullptr; // lbNextValue
    QLineEdit* m_nextValue = nullptr;   // edNextValue
    QLabel* m_stepLabel = nullptr;      // lbStep
    QLineEdit* m_step = nullptr;        // edStep
    QPushButton* m_ok = nullptr;        // btOK
    QPushButton* m_cancel = nullptr;    // btCancel
    QAction* m_acAppIns = nullptr;
    QAction* m_acDelete = nullptr;
    QAction* m_acUp = nullptr;
    QAction* m_acDown = nullptr;
    QAction* m_acExport = nullptr;
    QAction* m_acUndo = nullptr;
};

} // namespace dorvak::structure
