#pragma once
// go_to_dialog.h: the two small dialogs that move a table window: TfrmGoTo to a
// record number and TfrmGoToField to a column by its title.
//
// The main window creates each once and shows it again for whichever table
// window is active, so the record dialog remembers the last number typed.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvak::tablewin {

class TfrmTableForm;

/// "Record Number": moves the table cursor to a record number.
class TfrmGoTo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGoTo(QWidget* parent = nullptr);

    /// Shows the dialog for the window; on a valid number moves the window to
    /// that record (0 or less: 1, past the end: the last) and closes.
    int goTo(TfrmTableForm& window);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void go();
    void retranslate();

    QLineEdit* m_edit = nullptr;  // edGoTo
    QPushButton* m_go = nullptr;  // btGo
    TfrmTableForm* m_window = nullptr;
};

/// "Go to Field": selects a column of the table window by its title.
class TfrmGoToField : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGoToField(QWidget* parent = nullptr);

    /// Shows the dialog for the window; every text that names a column moves
    /// the window's grid to that column at once.
    int goToField(TfrmTableForm& window);

protected:
    void changeEvent(QEvent* event) override;

private:
    void textChanged(const QString& text);
    void retranslate();

    QLabel* m_label = nullptr;        // Label1
    QComboBox* m_fields = nullptr;    // cbGoToField
    QPushButton* m_ok = nullptr;      // btGo
    TfrmTableForm* m_window = nullptr;
};

} // namespace dorvak::tablewin
