// compare_files_dialog.cpp: TfrmCompareFiles, the field lists of two tables side by side.

#include "tools/compare_files_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace dorvak::tools {

namespace {

// The object names let the lists be told apart by name; the widgets themselves are kept in
// members.
QListWidget* list(const QString& name, QWidget* parent)
{
    auto* widget = new QListWidget(parent);
    widget->setObjectName(name);
    return widget;
}

// Header labels are not stored in members; retranslate finds them again by these object names.
QLabel* label(const QString& name, QWidget* parent)
{
    auto* widget = new QLabel(parent);
    widget->setObjectName(name);
    widget->setWordWrap(true);
    return widget;
}

} // namespace

// The header labels and the Close button are found by object name in retranslate, so retranslate
// runs last, once every named widget exists. Before setFiles the title shows two empty file names
// and all counts are zero.
TfrmCompareFiles::TfrmCompareFiles(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmCompareFiles"));
    setProperty("helpTopic", 46);
    m_common = list(QStringLiteral("lbxComm"), this);
    m_first = list(QStringLiteral("lbxFirst"), this);
    m_second = list(QStringLiteral("lbxSecond"), this);
    m_commonCount = label(QStringLiteral("lbCommCount"), this);
    m_firstCount = label(QStringLiteral("lbFirstCount"), this);
    m_secondCount = label(QStringLiteral("lbSecondCount"), this);
    m_considerTypes = new QCheckBox(this);
    m_considerTypes->setObjectName(QStringLiteral("cbConsiderFieldTypes"));
    m_considerTypes->setChecked(true);
    // clicked fires only on user clicks, not on setChecked, so the constructor's setChecked does
    // not start a comparison.
    connect(m_considerTypes, &QCheckBox::clicked, this, [this] { compare(); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close maps to rejected, so closing the dialog returns the reject result.
    auto* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("btClose"));
    close->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(label(QStringLiteral("lbComm"), this), 0, 0);
    layout->addWidget(label(QStringLiteral("lbFirst"), this), 0, 1);
    layout->addWidget(label(QStringLiteral("lbSecond"), this), 0, 2);
    layout->addWidget(m_common, 1, 0);
    layout->addWidget(m_first, 1, 1);
    layout->addWidget(m_second, 1, 2);
    layout->addWidget(m_commonCount, 2, 0);
    layout->addWidget(m_firstCount, 2, 1);
    layout->addWidget(m_secondCount, 2, 2);
    layout->addWidget(m_considerTypes, 3, 0, 1, 2);
    layout->addWidget(buttons, 3, 2);
    retranslate();
    resize(760, 420);
}

// The title shows only the file names, not their folders. showCounts is called so that the "Total"
// texts follow the language as well.
void TfrmCompareFiles::retranslate()
{
    findChild<QLabel*>(QStringLiteral("lbComm"))
        ->setText(QCoreApplication::translate("TfrmCompareFiles", "Identical fields:", "lbComm"));
    findChild<QLabel*>(QStringLiteral("lbFirst"))
        ->setText(QCoreApplication::translate("TfrmCompareFiles",
                                              "Present in the current and missing in the second file:", "lbFirst"));
    findChild<QLabel*>(QStringLiteral("lbSecond"))
        ->setText(QCoreApplication::translate("TfrmCompareFiles",
                                              "Present in the second and missing in the current file:", "lbSecond"));
    m_considerTypes->setText(
        QCoreApplication::translate("TfrmCompareFiles", "&Consider Field Types", "cbConsiderFieldTypes"));
    findChild<QPushButton*>(QStringLiteral("btClose"))
        ->setText(QCoreApplication::translate("TfrmCompareFiles", "&Close", "btClose"));
    setWindowTitle(QCoreApplication::translate("TfrmCompareFiles", "Compare \"%1\" with \"%2\"", "IDS_0")
                       .arg(QFileInfo(m_currentFile).fileName(), QFileInfo(m_secondFile).fileName()));
    showCounts();
}

// On a language change all texts are set again, and the base class still handles the event.
void TfrmCompareFiles::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Stores the two files and updates the title but does not compare; the comparison waits for
// showEvent. The codePage is used only to read the second file.
void TfrmCompareFiles::setFiles(const QString& currentFile, const std::vector<FieldEntry>& currentFields, int codePage,
                                const QString& secondFile)
{
    m_currentFile = currentFile;
    m_currentFields = currentFields;
    m_codePage = codePage;
    m_secondFile = secondFile;
    retranslate();
}

// The base class runs first so that a failure message appears over a dialog that is already shown.
// Every show reads the second file again.
void TfrmCompareFiles::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    compare();
}

// The counts come from the list widgets, so they are correct only after the lists are filled, and
// are zero before the first comparison.
void TfrmCompareFiles::showCounts()
{
    const QString total = QCoreApplication::translate("TfrmCompareFiles", "Total: %1", "IDS_1");
    m_commonCount->setText(total.arg(m_common->count()));
    m_firstCount->setText(total.arg(m_first->count()));
    m_secondCount->setText(total.arg(m_second->count()));
}

// When the second file cannot be read, its field list stays empty, so every current field is
// listed as present only in the current file. The message is shown after the lists and counts are
// filled.
bool TfrmCompareFiles::compare()
{
    m_common->clear();
    m_first->clear();
    m_second->clear();
    std::vector<FieldEntry> second;
    QString failure;
    try {
        second = fieldsOfFile(m_secondFile, m_codePage);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    const FieldComparison result = compareFields(m_currentFields, second, m_considerTypes->isChecked());
    m_common->addItems(result.common);
    m_first->addItems(result.onlyFirst);
    m_second->addItems(result.onlySecond);
    showCounts();
    if (!failure.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), failure);
        return false;
    }
    return true;
}

} // namespace dorvak::tools
