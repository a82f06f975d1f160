#pragma once
// memo_editor_dialog.h: TfrmMemoFieldValue, the dialog that edits the memo of
// one record of a table window.
//
// The text box shows the memo as stored, line breaks included; OK writes it back
// only when the user changed something, so opening and closing a memo never
// touches the file. Lines typed in the box are stored with CR LF, the line break
// of DBF memos.
#include <QDialog>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace dorvak::tablewin {

class TfrmTableForm;

class TfrmMemoFieldValue : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMemoFieldValue(QWidget* parent = nullptr);

    /// Shows the memo of (row, column) of the window's table; on OK after a
    /// change writes it (edit, setFieldText, post). Returns the dialog result.
    int editValue(TfrmTableForm& window, int row, int column);
    bool WasChanged() const { return m_wasChanged; }

    /// The text of the box as the memo stores it: every line break as CR LF.
    QString memoText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void onTextChanged();
    /// acSave: writes a changed memo and closes; stays open when the write fails.
    void save();

    QPlainTextEdit* m_memo = nullptr; // Memo
    QLabel* m_hint = nullptr;         // lbHint
    QPushButton* m_ok = nullptr;      // btOk
    QPushButton* m_cancel = nullptr;  // btCancel
    QAction* m_acSave = nullptr;
    QAction* m_acClose = nullptr;
    QAction* m_acSelectAll = nullptr;
    TfrmTableForm* m_window = nullptr;
    int m_row = -1;
    int m_column = -1;
    bool m_wasChanged = false;
    bool m_loading = false; // filling the box is no change
};

} // namespace dorvak::tablewin
