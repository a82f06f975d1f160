/*
 * A dialog that collects the options for exporting to CSV and hands them back as a CsvOptions
 * value. The constructor builds every widget first and sets their starting choices: ANSI, the
 * field-names row, rewrite, and ';' as the delimiter. It then lays them out and calls
 * retranslate() for their texts, and calls it again whenever the language changes. OK and Cancel
 * close the dialog through accept() and reject(), and the caller then reads the choices with
 * options(), which only looks at the widgets' current state.
 */
#include "impexp/csv_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dorvak::impexp {

// Every widget is given this dialog as its parent, so Qt deletes them together with it. Each
// object name is reused as the disambiguation string in retranslate().
TfrmCSVDialog::TfrmCSVDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmCSVDialog"));
    // Makes a label parented to the dialog with the given object name and a bold copy of its own
    // font, so only the section headings are bold.
    auto bold = [this](const char* name) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        return label;
    };
    m_labels[0] = bold("lbEncoding");
    m_labels[1] = bold("lbAdd");
    m_labels[2] = bold("lbData");
    m_labels[3] = bold("lbDelimiter");
    m_ansi = new QRadioButton(this);
    m_ansi->setObjectName(QStringLiteral("rbAnsi"));
    m_ansi->setChecked(true);
    m_utf8 = new QRadioButton(this);
    m_utf8->setObjectName(QStringLiteral("rbUTF8"));
    // All four radio buttons share one parent and would otherwise be exclusive across both pairs.
    // The two exclusive groups keep encoding and data choices independent.
    auto* encoding = new QButtonGroup(this);
    encoding->addButton(m_ansi);
    encoding->addButton(m_utf8);
    m_fieldNames = new QCheckBox(this);
    m_fieldNames->setObjectName(QStringLiteral("cbFN"));
    m_fieldNames->setChecked(true);
    m_fieldTypes = new QCheckBox(this);
    m_fieldTypes->setObjectName(QStringLiteral("cbFT"));
    m_rewrite = new QRadioButton(this);
    m_rewrite->setObjectName(QStringLiteral("rbRewrite"));
    m_rewrite->setChecked(true);
    m_append = new QRadioButton(this);
    m_append->setObjectName(QStringLiteral("rbAppend"));
    auto* data = new QButtonGroup(this);
    data->addButton(m_rewrite);
    data->addButton(m_append);
    m_omitDeleted = new QCheckBox(this);
    m_omitDeleted->setObjectName(QStringLiteral("cbOmitDeleted"));
    m_delimiter = new QComboBox(this);
    m_delimiter->setObjectName(QStringLiteral("cbDelimiter"));
    m_delimiter->setEditable(true);
    // The third choice is the two characters backslash and t, not a tab character. Because the box
    // is editable, options() returns whatever text is there, including an empty or multi-character
    // delimiter.
    m_delimiter->addItems({QStringLiteral(";"), QStringLiteral(","), QStringLiteral("\\t")});
    m_delimiter->setCurrentText(QStringLiteral(";"));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btOk"));
    // Enter in the dialog triggers OK.
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btCancel"));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Two columns. Encoding is under column 0 and the extra rows under column 1 in rows 0-2, then
    // data and delimiter in rows 3 onward.
    auto* grid = new QGridLayout;
    grid->addWidget(m_labels[0], 0, 0);
    grid->addWidget(m_ansi, 1, 0);
    grid->addWidget(m_utf8, 2, 0);
    grid->addWidget(m_labels[1], 0, 1);
    grid->addWidget(m_fieldNames, 1, 1);
    grid->addWidget(m_fieldTypes, 2, 1);
    grid->addWidget(m_labels[2], 3, 0);
    grid->addWidget(m_rewrite, 4, 0);
    grid->addWidget(m_append, 5, 0);
    grid->addWidget(m_omitDeleted, 6, 0);
    grid->addWidget(m_labels[3], 3, 1);
    grid->addWidget(m_delimiter, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // Runs only after every widget retranslate() touches exists, since it dereferences all of
    // them.
    retranslate();
}

void TfrmCSVDialog::retranslate()
{
    // Context "TfrmCSVDialog" and the object name as disambiguation select each string. An '&' in
    // a text marks the Alt mnemonic letter.
    setWindowTitle(QCoreApplication::translate("TfrmCSVDialog", "Export to CSV", "Caption"));
    m_labels[0]->setText(QCoreApplication::translate("TfrmCSVDialog", "CSV file encoding:", "lbEncoding"));
    m_labels[1]->setText(QCoreApplication::translate("TfrmCSVDialog", "Add:", "lbAdd"));
    m_labels[2]->setText(QCoreApplication::translate("TfrmCSVDialog", "Data:", "lbData"));
    m_labels[3]->setText(QCoreApplication::translate("TfrmCSVDialog", "Delimiter:", "lbDelimiter"));
    m_ansi->setText(QCoreApplication::translate("TfrmCSVDialog", "&ANSI", "rbAnsi"));
    m_utf8->setText(QCoreApplication::translate("TfrmCSVDialog", "&UTF-8", "rbUTF8"));
    m_fieldNames->setText(QCoreApplication::translate("TfrmCSVDialog", "Field names", "cbFN"));
    m_fieldTypes->setText(QCoreApplication::translate("TfrmCSVDialog", "Field types", "cbFT"));
    m_rewrite->setText(QCoreApplication::translate("TfrmCSVDialog", "Rewrite file", "rbRewrite"));
    m_append->setText(QCoreApplication::translate("TfrmCSVDialog", "Append rows", "rbAppend"));
    m_omitDeleted->setText(QCoreApplication::translate("TfrmCSVDialog", "Omit Deleted", "cbOmitDeleted"));
    m_ok->setText(QCoreApplication::translate("TfrmCSVDialog", "&OK", "btOk"));
    m_cancel->setText(QCoreApplication::translate("TfrmCSVDialog", "&Cancel", "btCancel"));
}

void TfrmCSVDialog::changeEvent(QEvent* event)
{
    // Relabels before passing the event on, so the base class sees the dialog with its new texts.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

CsvOptions TfrmCSVDialog::options() const
{
    // Encoding is UTF-8 only when that button is checked, ANSI otherwise. Append is true only when
    // "Append rows" is checked, so rewrite is the default.
    CsvOptions options;
    options.delimiter = m_delimiter->currentText();
    options.fieldNamesRow = m_fieldNames->isChecked();
    options.fieldTypesRow = m_fieldTypes->isChecked();
    options.omitDeleted = m_omitDeleted->isChecked();
    options.encoding = m_utf8->isChecked() ? CsvEncoding::Utf8 : CsvEncoding::Ansi;
    options.append = m_append->isChecked();
    return options;
}

} // namespace dorvak::impexp
