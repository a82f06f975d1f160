/*
 * Asks for a pass phrase typed twice in two masked boxes and hands back the first box's text.
 * Every edit to either box re-runs updateOk, so OK stays disabled until both boxes hold the same
 * non-empty text. A check box switches both boxes between masked and plain text together. The
 * captions are set by retranslate at construction and again on each language change. askPassword
 * empties the boxes before running the dialog, and password() is read after it returns.
 */
#include "security/password_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorvak::security {

TfrmPassword::TfrmPassword(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmPassword"));
    m_passwordLabel = new QLabel(this);
    m_confirmLabel = new QLabel(this);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("edPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_confirm = new QLineEdit(this);
    m_confirm->setObjectName(QStringLiteral("edConfirm"));
    m_confirm->setEchoMode(QLineEdit::Password);
    // Ties each label to its box, so a mnemonic in the label's translated text moves the focus to
    // that box.
    m_passwordLabel->setBuddy(m_password);
    m_confirmLabel->setBuddy(m_confirm);
    m_show = new QCheckBox(this);
    m_show->setObjectName(QStringLiteral("cbShowPassword"));
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("lbCaseSensitive"));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btOk"));
    // Enter in either box presses this default button, but only while updateOk keeps it enabled.
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btCancel"));

    auto* form = new QFormLayout;
    form->addRow(m_passwordLabel, m_password);
    form->addRow(m_confirmLabel, m_confirm);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_show);
    layout->addWidget(m_note);
    layout->addLayout(buttons);
    setMinimumWidth(360);

    // Both boxes feed the same check, so a change to either one can enable or disable OK.
    connect(m_password, &QLineEdit::textChanged, this, &TfrmPassword::updateOk);
    connect(m_confirm, &QLineEdit::textChanged, this, &TfrmPassword::updateOk);
    // One handler sets both echo modes, so the two boxes never show different modes.
    connect(m_show, &QCheckBox::toggled, this, [this](bool on) {
        const auto mode = on ? QLineEdit::Normal : QLineEdit::Password;
        m_password->setEchoMode(mode);
        m_confirm->setEchoMode(mode);
    });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Runs once before the first show: the captions get filled in, and with both boxes empty OK
    // starts disabled.
    retranslate();
    updateOk();
}

void TfrmPassword::retranslate()
{
    setWindowTitle(QCoreApplication::translate("TfrmPassword", "Encrypt/Decrypt File", "Caption"));
    m_passwordLabel->setText(QCoreApplication::translate("TfrmPassword", "Enter password:", "lbPassword"));
    m_confirmLabel->setText(QCoreApplication::translate("TfrmPassword", "Confirm password:", "lbConfirm"));
    m_show->setText(QCoreApplication::translate("TfrmPassword", "Show password", "cbShowPassword"));
    m_note->setText(QCoreApplication::translate("TfrmPassword", "Password is case sensitive!", "lbCaseSensitive"));
    m_ok->setText(QCoreApplication::translate("TfrmPassword", "&OK", "btOk"));
    m_cancel->setText(QCoreApplication::translate("TfrmPassword", "&Cancel", "btCancel"));
}

void TfrmPassword::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TfrmPassword::updateOk()
{
    // The comparison is case-sensitive. For example, "abc" against "abc" enables OK, "abc" against
    // "abC" disables it, and "" against "" disables it.
    m_ok->setEnabled(!m_password->text().isEmpty() && m_password->text() == m_confirm->text());
}

int TfrmPassword::askPassword()
{
    // Clearing a box that holds text emits textChanged, which re-runs updateOk. So a pass phrase
    // left over from a previous run never reaches exec with OK enabled.
    m_password->clear();
    m_confirm->clear();
    m_password->setFocus();
    // Returns QDialog::Accepted or QDialog::Rejected; password() only means something after
    // Accepted.
    return exec();
}

QString TfrmPassword::password() const
{
    // Only the first box is read, because accepting through OK requires the confirm box to hold
    // the same text.
    return m_password->text();
}

} // namespace dorvak::security
