#pragma once
// password_dialog.h: TfrmPassword, the pass phrase of an encryption or
// decryption, typed twice. OK is enabled only while both boxes hold the same
// text and it is not empty.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dorvak::security {

class TfrmPassword : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget* parent = nullptr);
    /// Empties both boxes, then runs the dialog.
    int askPassword();
    QString password() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void updateOk();

    QLabel* m_passwordLabel = nullptr;
    QLabel* m_confirmLabel = nullptr;
    QLabel* m_note = nullptr;
    QLineEdit* m_password = nullptr; // edPassword
    QLineEdit* m_confirm = nullptr;  // edConfirm
    QCheckBox* m_show = nullptr;     // cbShowPassword
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace dorvak::security
