#pragma once
// compare_files_dialog.h: TfrmCompareFiles: the fields both tables have, those
// only the current table has, and those only the second file has, by name and
// optionally by type. The comparison runs on show and on every click of the
// check box.
#include "tools/compare_files.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;

namespace dorvak::tools {

class TfrmCompareFiles : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCompareFiles(QWidget* parent = nullptr);

    /// The current table (its file name and fields) and the second file (FSecondFN).
    void setFiles(const QString& currentFile, const std::vector<FieldEntry>& currentFields, int codePage,
                  const QString& secondFile);
    /// Runs the comparison; false (and a message) when the second file cannot be read.
    bool compare();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showCounts();

    QString m_currentFile;
    std::vector<FieldEntry> m_currentFields;
    int m_codePage = 0;
    QString m_secondFile; // FSecondFN
    QListWidget* m_common = nullptr;
    QListWidget* m_first = nullptr;
    QListWidget* m_second = nullptr;
    QLabel* m_commonCount = nullptr;
    QLabel* m_firstCount = nullptr;
    QLabel* m_secondCount = nullptr;
    QCheckBox* m_considerTypes = nullptr;
};

} // namespace dorvak::tools
