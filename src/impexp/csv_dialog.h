#pragma once
// csv_dialog.h: TfrmCSVDialog, the options of an export to CSV. The dialog is
// kept between exports, so a second export shows the options chosen last.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace dorvak::impexp {

/// What ExportCSV takes besides the grid and the file.
struct CsvExportOptions {
    QString delimiter = QStringLiteral(";"); // as typed; "\t" stands for TAB
    bool fieldNamesRow = true;
    bool fieldTypesRow = false;
    bool omitDeleted = false;
    int encoding = 0; // 0 ANSI, 1 UTF-8
    bool append = false;
};

class TfrmCSVDialog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCSVDialog(QWidget* parent = nullptr);
    CsvExportOptions options() const;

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
