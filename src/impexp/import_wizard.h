#pragma once
// import_wizard.h: TfrmImportWizard, the import of a CSV or XML file into a new
// or existing table, page by page: the files, the CSV options with a preview of
// the first ten records as the import will store them (and, for a new table,
// the field types inferred from the data, for the user to change), the XML
// options with a map file and its preview, then the command line that does the
// same in batch and the import itself.
#include "impexp/import_preview.h"
#include "impexp/page_wizard.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class QTableWidget;

namespace dorvak::impexp {

class Progress;

/// The kind of import, chosen by the source's extension.
enum class TImportType { itCSV, itXML };

class TfrmImportWizard : public TfrmWizard {
    Q_OBJECT
public:
    static constexpr int PreviewRowCount = 10;
    enum Page { WelcomePage = 0, CsvPage = 1, XmlPage = 2, FinishPage = 3 };

    explicit TfrmImportWizard(QWidget* parent = nullptr);
    ~TfrmImportWizard() override;

    /// The progress window of the import; without one the wizard uses its own.
    void setProgress(Progress* progress) { m_progress = progress; }
    TImportType importType() const { return FImportType; }
    /// The destination as the import uses it (a full path).
    QString destination() const;
    /// The edSave text; the main window fills it with the active table.
    QString outputText() const;
    void setOutputText(const QString& text);
    bool openResultAfterImport() const;
    /// The scratch table of the preview.
    QString previewFile() const { return FPreviewFile; }
    /// The command line that does the import in batch.
    QString BuildCommandLine() const;
    /// Reads the head of the source into the preview (CSV or XML).
    void RefreshPreview();
    /// The columns of a new table as the types grid shows them.
    std::vector<ImportColumn> newTableColumns() const;

protected:
    void nextClicked() override;
    void backClicked() override;
    void updateButtons() override;
    void showEvent(QShowEvent* event) override;
    void retranslate() override;
    void done(int result) override;

private:
    void buildWelcomePage();
    void buildCsvPage();
    void buildXmlPage();
    void buildFinishPage();
    void browseSource();
    void browseDestination();
    void browseMap();
    bool checkFiles();
    void refreshCsvPreview();
    void refreshXmlPreview();
    void inferTypes();
    void fillPreview(QStandardItemModel* model, const PreviewRows& rows);
    void clearPreview();
    void optionChanged();
    void warn(const QString& text);
    bool runImport();
    QString csvDelimiter() const;
    int sourceCodePage() const;
    bool newTableNeedsTypes() const;

    TImportType FImportType = TImportType::itCSV;
    QString FPreviewFile;
    int FImportCodePage = 0;
    Progress* m_progress = nullptr;
    std::unique_ptr<Progress> m_ownProgress;
    bool m_typesStale = true;
    QString m_encodingSource; // the source whose encoding cbEncoding was set for
    bool m_filling = false;

    QLineEdit* edOpen = nullptr;
    QLineEdit* edSave = nullptr;
    QLabel* lbOpen = nullptr;
    QLabel* lbSave = nullptr;
    QPushButton* btOpen = nullptr;
    QPushButton* btSave = nullptr;

    QLabel* lbOptions = nullptr;
    QCheckBox* cb1row = nullptr;
    QCheckBox* cb2row = nullptr;
    QLabel* lbStartRow = nullptr;
    QSpinBox* udStartRow = nullptr;
    QLabel* lbDelimiter = nullptr;
    QComboBox* cbDelimiter = nullptr;
    QLabel* lbEncoding = nullptr;
    QComboBox* cbEncoding = nullptr;
    QLabel* lbTypes = nullptr;
    QTableWidget* grTypes = nullptr;
    QLabel* lbPreview = nullptr;
    QTableView* grPreview = nullptr;
    QStandardItemModel* tPreview = nullptr;

    QCheckBox* cbUseMap = nullptr;
    QLabel* lbMap = nullptr;
    QLineEdit* edMap = nullptr;
    QPushButton* btMap = nullptr;
    QCheckBox* cbAttributes = nullptr;
    QLabel* lbXmlPreview = nullptr;
    QLabel* lbXmlStatus = nullptr; // why the XML preview is empty
    QTableView* grXmlPreview = nullptr;
    QStandardItemModel* tXmlPreview = nullptr;

    QLabel* lbCommLine = nullptr;
    QLineEdit* edCommLine = nullptr;
    QCheckBox* cbOpenDestFile = nullptr;
};

} // namespace dorvak::impexp
