#pragma once
// generate_sql_dialog.h: TfrmGenerateSQL, the Generate SQL Scripts dialog: the
// options of a script, its preview (the first ten INSERTs) in an editor with
// SQL colours, and saving the whole script in the chosen encoding.
//
// The dialog only gathers options and shows lines; the statements come from
// sql_script.h. A save streams every record straight to the file, so a big
// table never fills the editor; an edited script is saved as it stands when the
// user keeps the edits.
#include "dbms/sql_script.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace dorvak::model {
class Dataset;
}

namespace dorvak::dbms {

class SqlScriptHighlighter;

class TfrmGenerateSQL : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGenerateSQL(QWidget* parent = nullptr);
    ~TfrmGenerateSQL() override;

    /// The table the script is made of: its rows and its file name (T is the
    /// name without folder and extension). The dataset must outlive its use.
    void setTable(const model::Dataset* dataset, const QString& fileName);
    /// The options as the controls hold them.
    ScriptOptions options() const;
    ScriptEncoding encoding() const;
    /// The ANSI code page of saved ANSI scripts (the system's by default).
    void setAnsiCodePage(int codePage) { m_ansiCodePage = codePage; }

    /// GenerateSQLScript: fills the editor; with an edited script, asks first.
    void GenerateSQLScript();
    /// Saves the script to `fileName` (what btSave does after its file dialog).
    /// False, with the reason shown, when it failed or was cancelled.
    bool saveScript(const QString& fileName);
    /// The script was edited since it was generated.
    bool FChanged() const { return m_changed; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    void optionChanged();
    void scriptEdited();
    void updateCaption();
    void saveClicked();
    /// Moves the progress bar and lets window messages run; false once Esc was pressed.
    bool stepProgress(int64_t done, int64_t total);
    QString andSoOnText() const;

    QCheckBox* m_select = nullptr;
    QCheckBox* m_create = nullptr;
    QCheckBox* m_insert = nullptr;
    QCheckBox* m_skipDeleted = nullptr;
    QCheckBox* m_useBrackets = nullptr;
    QCheckBox* m_addGo = nullptr;
    QSpinBox* m_goStep = nullptr;
    QLabel* m_goStepLabel = nullptr;
    QComboBox* m_syntax = nullptr;
    QComboBox* m_dateFormat = nullptr;
    QComboBox* m_encoding = nullptr;
    QComboBox* m_quotes = nullptr;
    QCheckBox* m_trimSpaces = nullptr;
    QCheckBox* m_replaceBool = nullptr;
    QCheckBox* m_crlf = nullptr;
    QCheckBox* m_definedFields = nullptr;
    QLineEdit* m_definedFieldList = nullptr;
    QPlainTextEdit* m_script = nullptr; // seScript
    SqlScriptHighlighter* m_highlighter = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_close = nullptr;

    const model::Dataset* m_dataset = nullptr;
    QString m_fileName;
    int m_ansiCodePage = 0;
    QString m_caption;      // FCaption
    bool m_changed = false; // FChanged
    bool m_generating = false;
    bool m_cancel = false;  // Esc while generating
    bool m_filling = false; // controls being set: no regeneration
};

} // namespace dorvak::dbms
