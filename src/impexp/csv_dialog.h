#pragma once
// csv_dialog.h: TfrmCSVDialog, the options of an export to CSV. The dialog is
// kept between exports, so a second export shows the options chosen last.
#include "impexp/csv_export.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace dorvak::impexp {

class TfrmCSVDialog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCSVDialog(QWidget* parent = nullptr);
    /// The options as the controls show them.
    CsvOptions options() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QRadioButton* m_ansi = nullptr;      // rbAnsi
    QRadioButton* m_utf8 = nullptr;      // rbUTF8
    QCheckBox* m_fieldNames = nullptr;   // cbFN
    QCheckBox* m_fieldTypes = nullptr;   // cbFT
    QRadioButton* m_rewrite = nullptr;   // rbRewrite
    QRadioButton* m_append = nullptr;    // rbAppend
    QCheckBox* m_omitDeleted = nullptr;  // cbOmitDeleted
    QComboBox* m_delimiter = nullptr;    // cbDelimiter
    QLabel* m_labels[4] = {}; // the bold headings
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace dorvak::impexp
