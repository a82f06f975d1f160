// del_dup_dialog.cpp: TfrmDelDup, choosing what makes records duplicates.

#include "tools/del_dup_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dorvak::tools {

// Lists "<All>" in row 0 and one checkable row per field below it, so field i of m_all is in row i
// + 1. The dialog keeps the first record by default.
TfrmDelDup::TfrmDelDup(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmDelDup"));
    setProperty("helpTopic", 26);
    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("lbFields"));
    m_fields = new QListWidget(this);
    m_fields->setObjectName(QStringLiteral("clbFields"));
    title->setBuddy(m_fields);
    m_caseSens = new QCheckBox(this);
    m_caseSens->setObjectName(QStringLiteral("cbCaseSens"));
    m_first = new QRadioButton(this);
    m_first->setObjectName(QStringLiteral("rbFirst"));
    m_first->setChecked(true);
    m_last = new QRadioButton(this);
    m_last->setObjectName(QStringLiteral("rbLast"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* keep = new QHBoxLayout;
    keep->addWidget(m_first);
    keep->addWidget(m_last);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(m_fields);
    layout->addWidget(m_caseSens);
    layout->addLayout(keep);
    layout->addWidget(buttons);
    // Connected before retranslate and setFields run. Both set m_filling around their own changes,
    // so those changes do not reach the "<All>" logic.
    connect(m_fields, &QListWidget::itemChanged, this, &TfrmDelDup::itemChanged);
    retranslate();
    resize(360, 420);
}

// Sets every visible text. Row 0 is relabelled only after setFields has filled the list; m_filling
// stops that text change from being taken as a check change.
void TfrmDelDup::retranslate()
{
    setWindowTitle(QCoreApplication::translate("TfrmDelDup", "Delete Duplicates", "Caption"));
    findChild<QLabel*>(QStringLiteral("lbFields"))
        ->setText(QCoreApplication::translate("TfrmDelDup", "Check fields to search duplicates among:", "Label1"));
    m_caseSens->setText(QCoreApplication::translate("TfrmDelDup", "Case Sensitive", "cbCaseSens"));
    m_first->setText(QCoreApplication::translate("TfrmDelDup", "Keep First", "rbFirst"));
    m_last->setText(QCoreApplication::translate("TfrmDelDup", "Keep Last", "rbLast"));
    findChild<QPushButton*>(QStringLiteral("btOk"))->setText(QCoreApplication::translate("TfrmDelDup", "&OK", "btOk"));
    findChild<QPushButton*>(QStringLiteral("btCancel"))
        ->setText(QCoreApplication::translate("TfrmDelDup", "&Cancel", "btCancel"));
    if (m_fields->count() > 0) {
        m_filling = true;
        m_fields->item(0)->setText(QCoreApplication::translate("TfrmDelDup", "<All>", "IDS_8"));
        m_filling = false;
    }
}

// A language change while the dialog is open relabels it in place.
void TfrmDelDup::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Replaces the field list, with every row checked. m_all keeps the fields in list order so
// checkedFields can map rows back to them.
void TfrmDelDup::setFields(const std::vector<DuplicateField>& fields)
{
    m_all = fields;
    m_filling = true;
    m_fields->clear();
    auto* all = new QListWidgetItem(QCoreApplication::translate("TfrmDelDup", "<All>", "IDS_8"), m_fields);
    all->setFlags(all->flags() | Qt::ItemIsUserCheckable);
    all->setCheckState(Qt::Checked);
    for (const DuplicateField& field : fields) {
        auto* item = new QListWidgetItem(field.name, m_fields);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    m_fields->setCurrentRow(0);
    m_filling = false;
}

// Only a change on row 0 is propagated: it copies the "<All>" check state to every field row.
// Changing a single field does not update "<All>".
void TfrmDelDup::itemChanged(QListWidgetItem* item)
{
    if (m_filling || m_fields->row(item) != 0)
        return;
    m_filling = true;
    for (int row = 1; row < m_fields->count(); ++row)
        m_fields->item(row)->setCheckState(item->checkState());
    m_filling = false;
}

// Row i + 1 holds m_all[i], so the loop skips the "<All>" row. Before setFields is called m_all is
// empty and the result is empty.
std::vector<DuplicateField> TfrmDelDup::checkedFields() const
{
    std::vector<DuplicateField> checked;
    for (size_t i = 0; i < m_all.size(); ++i)
        if (m_fields->item(static_cast<int>(i) + 1)->checkState() == Qt::Checked)
            checked.push_back(m_all[i]);
    return checked;
}

bool TfrmDelDup::caseSensitive() const
{
    return m_caseSens->isChecked();
}

bool TfrmDelDup::keepLast() const
{
    return m_last->isChecked();
}

void TfrmDelDup::done(int result)
{
    // OK with no field checked shows a message and returns without calling QDialog::done, so the
    // dialog stays open. Cancel always closes it.
    if (result == QDialog::Accepted && checkedFields().empty()) {
        QMessageBox::information(this, windowTitle(),
                                 QCoreApplication::translate("TfrmDelDup", "Please select at least one field", "IDS_1"));
        return;
    }
    QDialog::done(result);
}

} // namespace dorvak::tools
