// import_wizard.cpp: the import wizard's pages, its checks, the preview and the
// import.
//
// The preview imports exactly the first ten records (CsvHead) with the options
// of the real import into a scratch table: an existing destination lends it an
// empty copy of its structure, a new one gets the types the grid shows. So the
// preview is what the import stores, a value a field cannot take shows as a red
// "Error" cell, and a file of any size previews at once.
//
// An import into a new table whose types come from the grid creates the table
// first and imports into it by position; when that import fails, the table goes
// again. An existing table is put back by the CSV import itself on a failure.
#include "impexp/import_wizard.h"

#include "engine/codepage/codec.h"
#include "engine/codepage/system_code_page.h"
#include "engine/dbf/table.h"
#include "engine/sql/connection.h"
#include "impexp/csv_import.h"
#include "impexp/file_path.h"
#include "impexp/progress_window.h"
#include "impexp/xml_import.h"
#include "impexp/xml_map_import.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

#include <climits>
#include <filesystem>

namespace dorvak::impexp {

namespace {

// A read-only view for a preview model, with rows a little taller than the font; the CSV and XML
// pages each use one.
QTableView* previewGrid(QWidget* parent, const char* name, QStandardItemModel* model)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    return grid;
}

// An empty name or a folder is not a table, so only a file at that path counts as an existing
// destination.
bool tableExists(const QString& file)
{
    return !file.isEmpty() && QFileInfo(file).isFile();
}

/// Stops an import once the preview has its records: a large document is then
/// read but not stored whole.
class PreviewProgress : public Progress {
public:
    // UpdateProgress answers false once the reported position reaches m_records, which stops the
    // import: with 10, positions 0 to 9 go on and 10 stops.
    explicit PreviewProgress(qint64 records)
        : m_records(records)
    {
    }
    // A preview shows no window, so showing and hiding do nothing.
    void ShowProgress(qint64, qint64, const QString&) override {}
    bool UpdateProgress(qint64 position) override { return position < m_records; }
    void HideProgress() override {}

private:
    qint64 m_records;
};

/// Makes `target` an empty table with the structure of `source`.
void emptyCopyOf(const QString& source, const QString& target)
{
    // RECNO()=-1 matches no record, so INTO TABLE writes the structure of `source` with no rows;
    // the connection opens on the source's folder.
    sql::Connection connection(toPath(QFileInfo(source).absolutePath()));
    connection.execute("SELECT * FROM " + quotedFileName(source).toStdString() + " WHERE RECNO()=-1 INTO TABLE " +
                       quotedFileName(target).toStdString());
}

} // namespace

// The pages are built before retranslate, which returns early until edOpen exists. m_ownProgress
// is the window runImport falls back to when no m_progress is set; its callback does nothing.
TfrmImportWizard::TfrmImportWizard(QWidget* parent)
    : TfrmWizard(parent)
{
    setObjectName(QStringLiteral("TfrmImportWizard"));
    setProperty("helpTopic", 59);
    FImportCodePage = codepage::systemAnsiCodePage();
    m_ownProgress = std::make_unique<WindowProgress>(this, [](bool) {});
    buildWelcomePage();
    buildCsvPage();
    buildXmlPage();
    buildFinishPage();
    retranslate();
    resize(760, 620);
}

TfrmImportWizard::~TfrmImportWizard() = default;

void TfrmImportWizard::buildWelcomePage()
{
    QWidget* page = welcomePage();
    lbOpen = new QLabel(page);
    edOpen = new QLineEdit(page);
    edOpen->setObjectName(QStringLiteral("edOpen"));
    btOpen = new QPushButton(QStringLiteral("..."), page);
    btOpen->setObjectName(QStringLiteral("btOpen"));
    lbSave = new QLabel(page);
    edSave = new QLineEdit(page);
    edSave->setObjectName(QStringLiteral("edSave"));
    btSave = new QPushButton(QStringLiteral("..."), page);
    btSave->setObjectName(QStringLiteral("btSave"));
    lbOpen->setBuddy(edOpen);
    lbSave->setBuddy(edSave);
    connect(btOpen, &QPushButton::clicked, this, [this] { browseSource(); });
    connect(btSave, &QPushButton::clicked, this, [this] { browseDestination(); });
    // A change to either file name marks the inferred types stale: the source decides what they
    // are, and the destination decides whether they are needed.
    connect(edOpen, &QLineEdit::textChanged, this, [this] { m_typesStale = true; });
    connect(edSave, &QLineEdit::textChanged, this, [this] { m_typesStale = true; });

    auto* files = new QGridLayout;
    files->addWidget(lbOpen, 0, 0);
    files->addWidget(edOpen, 0, 1);
    files->addWidget(btOpen, 0, 2);
    files->addWidget(lbSave, 1, 0);
    files->addWidget(edSave, 1, 1);
    files->addWidget(btSave, 1, 2);
    auto* box = new QWidget(page);
    files->setContentsMargins(0, 16, 0, 0);
    box->setLayout(files);
    addToWelcomePage(box);
}

void TfrmImportWizard::buildCsvPage()
{
    QWidget* page = insertPage("tshCSV");
    lbOptions = new QLabel(page);
    QFont bold = lbOptions->font();
    bold.setBold(true);
    lbOptions->setFont(bold);
    cb1row = new QCheckBox(page);
    cb1row->setObjectName(QStringLiteral("cb1row"));
    cb2row = new QCheckBox(page);
    cb2row->setObjectName(QStringLiteral("cb2row"));
    // Stays disabled until the names row is checked; the cb1row handler below enables it.
    cb2row->setEnabled(false);
    lbStartRow = new QLabel(page);
    udStartRow = new QSpinBox(page);
    udStartRow->setObjectName(QStringLiteral("udStartRow"));
    // Rows count from 1, so 1 is the lowest start.
    udStartRow->setRange(1, INT_MAX);
    udStartRow->setValue(1);
    // The spin box's inner line edit gets a name of its own.
    if (auto* edit = udStartRow->findChild<QLineEdit*>())
        edit->setObjectName(QStringLiteral("edStartRow"));
    lbDelimiter = new QLabel(page);
    cbDelimiter = new QComboBox(page);
    cbDelimiter->setObjectName(QStringLiteral("cbDelimiter"));
    cbDelimiter->setEditable(true);
    cbDelimiter->addItems({QStringLiteral(";"), QStringLiteral(","), QStringLiteral("\\t")});
    cbDelimiter->setCurrentText(QStringLiteral(";"));
    lbEncoding = new QLabel(page);
    cbEncoding = new QComboBox(page);
    cbEncoding->setObjectName(QStringLiteral("cbEncoding"));
    // The item data is what sourceCodePage returns: 0 for the ANSI item, Utf8CodePage for UTF-8.
    cbEncoding->addItem(QStringLiteral("ANSI"), 0);
    cbEncoding->addItem(QStringLiteral("UTF-8"), codepage::Utf8CodePage);
    lbStartRow->setBuddy(udStartRow);
    lbDelimiter->setBuddy(cbDelimiter);
    lbEncoding->setBuddy(cbEncoding);

    lbTypes = new QLabel(page);
    grTypes = new QTableWidget(0, 2, page);
    grTypes->setObjectName(QStringLiteral("grTypes"));
    grTypes->horizontalHeader()->setStretchLastSection(true);
    grTypes->verticalHeader()->setVisible(false);
    grTypes->setMaximumHeight(120);
    grTypes->verticalHeader()->setDefaultSectionSize(grTypes->fontMetrics().height() + 6);
    lbPreview = new QLabel(page);
    lbPreview->setObjectName(QStringLiteral("lbPreview"));
    tPreview = new QStandardItemModel(this);
    tPreview->setObjectName(QStringLiteral("tPreview"));
    grPreview = previewGrid(page, "grPreview", tPreview);

    // A names row checked moves the start past it, and a types row past that;
    // unchecked, the start moves back, unless the user chose another row.
    connect(cb1row, &QCheckBox::toggled, this, [this](bool checked) {
        // m_filling holds back the refreshes that the start-row change and the unchecking of
        // cb2row would each trigger, so one optionChanged runs at the end. Traced: checking at
        // start 1 moves to 2; unchecking with both boxes on at start 3 goes 3, 2, 1; a start of 5
        // is left alone.
        m_filling = true;
        if (!checked) {
            if (cb2row->isChecked() && udStartRow->value() == 3)
                udStartRow->setValue(2);
            cb2row->setChecked(false);
            if (udStartRow->value() == 2)
                udStartRow->setValue(1);
        } else if (udStartRow->value() == 1) {
            udStartRow->setValue(2);
        }
        cb2row->setEnabled(checked);
        m_filling = false;
        optionChanged();
    });
    connect(cb2row, &QCheckBox::toggled, this, [this](bool checked) {
        // Ignored while the cb1row handler unchecks this box, since that handler has already set
        // the start row.
        if (m_filling)
            return;
        m_filling = true;
        // Checking at start 2 moves to 3, and unchecking at 3 moves back to 2; any other start row
        // stays where it is.
        if (checked && udStartRow->value() == 2)
            udStartRow->setValue(3);
        else if (!checked && udStartRow->value() == 3)
            udStartRow->setValue(2);
        m_filling = false;
        optionChanged();
    });
    connect(udStartRow, &QSpinBox::valueChanged, this, [this] { optionChanged(); });
    connect(cbDelimiter, &QComboBox::currentTextChanged, this, [this] { optionChanged(); });
    connect(cbEncoding, &QComboBox::currentIndexChanged, this, [this] { optionChanged(); });
    // An edited type refreshes the preview directly rather than through optionChanged, so the
    // types are not marked stale and the edit is not overwritten by a fresh inference. Changes
    // made while inferTypes fills the grid are ignored.
    connect(grTypes, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling && currentPage() == CsvPage)
            refreshCsvPreview();
    });

    auto* options = new QGridLayout;
    options->addWidget(lbOptions, 0, 0, 1, 4);
    options->addWidget(cb1row, 1, 0, 1, 2);
    options->addWidget(lbStartRow, 1, 2);
    options->addWidget(udStartRow, 1, 3);
    options->addWidget(cb2row, 2, 0, 1, 2);
    options->addWidget(lbDelimiter, 2, 2);
    options->addWidget(cbDelimiter, 2, 3);
    options->addWidget(lbEncoding, 3, 2);
    options->addWidget(cbEncoding, 3, 3);
    options->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(options);
    layout->addWidget(lbTypes);
    layout->addWidget(grTypes);
    layout->addWidget(lbPreview);
    layout->addWidget(grPreview, 1);
}

void TfrmImportWizard::buildXmlPage()
{
    QWidget* page = insertPage("tshXML");
    cbUseMap = new QCheckBox(page);
    cbUseMap->setObjectName(QStringLiteral("cbUseMap"));
    lbMap = new QLabel(page);
    edMap = new QLineEdit(page);
    edMap->setObjectName(QStringLiteral("edMap"));
    btMap = new QPushButton(QStringLiteral("..."), page);
    btMap->setObjectName(QStringLiteral("btMap"));
    cbAttributes = new QCheckBox(page);
    cbAttributes->setObjectName(QStringLiteral("cbAttributes"));
    lbMap->setBuddy(edMap);
    lbXmlPreview = new QLabel(page);
    lbXmlPreview->setObjectName(QStringLiteral("lbXMLPreview"));
    lbXmlStatus = new QLabel(page);
    lbXmlStatus->setObjectName(QStringLiteral("lbXMLStatus"));
    lbXmlStatus->setWordWrap(true);
    lbXmlStatus->setStyleSheet(QStringLiteral("color: red"));
    lbXmlStatus->hide();
    tXmlPreview = new QStandardItemModel(this);
    grXmlPreview = previewGrid(page, "grXMLPreview", tXmlPreview);
    // The map controls follow the check box. The lambda runs once here for the initial state and
    // is copied into the toggled handler.
    auto mapState = [this] {
        const bool on = cbUseMap->isChecked();
        lbMap->setEnabled(on);
        edMap->setEnabled(on);
        btMap->setEnabled(on);
        cbAttributes->setEnabled(on);
    };
    mapState();
    connect(cbUseMap, &QCheckBox::toggled, this, [this, mapState] {
        mapState();
        // Turning the map on with no map file named imports nothing new; turning it off goes back
        // to the plain import's preview.
        if (!cbUseMap->isChecked() || !edMap->text().trimmed().isEmpty())
            refreshXmlPreview();
    });
    connect(btMap, &QPushButton::clicked, this, [this] { browseMap(); });
    // editingFinished comes on Return or when the field loses focus, not on each keystroke, so the
    // preview is not imported once per character.
    connect(edMap, &QLineEdit::editingFinished, this, [this] { refreshXmlPreview(); });
    connect(cbAttributes, &QCheckBox::toggled, this, [this] { refreshXmlPreview(); });

    auto* grid = new QGridLayout;
    grid->addWidget(cbUseMap, 0, 0, 1, 3);
    grid->addWidget(lbMap, 1, 0);
    grid->addWidget(edMap, 1, 1);
    grid->addWidget(btMap, 1, 2);
    grid->addWidget(cbAttributes, 2, 1, 1, 2);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(grid);
    layout->addWidget(lbXmlPreview);
    layout->addWidget(grXmlPreview, 1);
    layout->addWidget(lbXmlStatus);
}

void TfrmImportWizard::buildFinishPage()
{
    QWidget* page = finishPage();
    lbCommLine = new QLabel(page);
    lbCommLine->setObjectName(QStringLiteral("lbCommLine"));
    edCommLine = new QLineEdit(page);
    edCommLine->setObjectName(QStringLiteral("edCommLine"));
    // Read-only: nextClicked fills it from BuildCommandLine on the way to the finish page.
    edCommLine->setReadOnly(true);
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    edCommLine->setFont(fixed);
    cbOpenDestFile = new QCheckBox(page);
    cbOpenDestFile->setObjectName(QStringLiteral("cbOpenDestFile"));
    cbOpenDestFile->setChecked(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(lbCommLine);
    layout->addWidget(edCommLine);
    layout->addSpacing(12);
    layout->addWidget(cbOpenDestFile);
    layout->addStretch(1);
}

void TfrmImportWizard::retranslate()
{
    TfrmWizard::retranslate();
    if (!edOpen)
        return; // the base's constructor: the controls come later
    setWindowTitle(QCoreApplication::translate("TfrmImportWizard", "Import Wizard", "Caption"));
    welcomeLabel()->setText(QCoreApplication::translate("TfrmImportWizard", "Welcome to Import Wizard!", "lbWelcome"));
    greetingLabel()->setText(withoutMnemonics(QCoreApplication::translate(
        "TfrmImportWizard",
        "This wizard will help you to import data into new or existing DBF file. At the next pages of the "
        "wizard please specify some import options. At the end you'll be given a command-line that can be "
        "used in batch importing.\n\nPlease select source and destination files, then click &Next button to "
        "continue.",
        "lbGreeting")));
    lbOpen->setText(QCoreApplication::translate("TfrmImportWizard", "Input file:", "lbOpen"));
    lbSave->setText(QCoreApplication::translate("TfrmImportWizard", "Output file:", "lbSave"));
    lbOptions->setText(QCoreApplication::translate("TfrmImportWizard", "Options:", "lbOptions"));
    cb1row->setText(QCoreApplication::translate("TfrmImportWizard", "1st row contains field names", "cb1row"));
    cb2row->setText(QCoreApplication::translate("TfrmImportWizard", "2nd row contains field types", "cb2row"));
    lbStartRow->setText(QCoreApplication::translate("TfrmImportWizard", "Start from row#", "lbStartRow"));
    lbDelimiter->setText(QCoreApplication::translate("TfrmImportWizard", "Delimiter:", "lbDelimiter"));
    lbEncoding->setText(QCoreApplication::translate("TfrmImportWizard", "File encoding:", "lbEncoding"));
    lbTypes->setText(QCoreApplication::translate(
        "TfrmImportWizard", "Field types of the new table (inferred from the data; you may change them):", "lbTypes"));
    grTypes->setHorizontalHeaderLabels({QCoreApplication::translate("TfrmImportWizard", "Field", "grTypes.Field"),
                                        QCoreApplication::translate("TfrmImportWizard", "Type", "grTypes.Type")});
    lbPreview->setText(
        QCoreApplication::translate("TfrmImportWizard", "Preview (top %1 rows):", "IDS_17").arg(PreviewRowCount));
    // The XML page reuses the CSV page's preview caption.
    lbXmlPreview->setText(lbPreview->text());
    cbUseMap->setText(QCoreApplication::translate("TfrmImportWizard",
                                                  "Import with a map file (element paths to fields)", "cbUseMap"));
    lbMap->setText(QCoreApplication::translate("TfrmImportWizard", "Map file:", "lbMap"));
    cbAttributes->setText(
        QCoreApplication::translate("TfrmImportWizard", "Map paths include attributes", "cbAttributes"));
    lbCommLine->setText(
        QCoreApplication::translate("TfrmImportWizard", "Command line for the current import process:", "lbCommLine"));
    edCommLine->setToolTip(
        QCoreApplication::translate("TfrmImportWizard", "Command line for using in batch import", "edCommLine.Hint"));
    cbOpenDestFile->setText(
        QCoreApplication::translate("TfrmImportWizard", "&Open result file after import completion", "cbOpenDestFile"));
    // The next button's text is set there, so it follows a change of language too.
    updateButtons();
}

void TfrmImportWizard::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, such as a restore. Only a show the program
    // asks for starts a new session: the captions are cleared and a new preview table name is
    // stamped to the millisecond in the application's data folder, which mkpath creates when it is
    // missing.
    if (!event->spontaneous()) {
        slBoldCaptions.clear();
        slDescriptions.clear();
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                               QStringLiteral("/Dorvak Professional/");
        QDir().mkpath(folder);
        FPreviewFile =
            folder + QStringLiteral("import_%1.dbf").arg(QTime::currentTime().toString(QStringLiteral("HHmmsszzz")));
    }
    TfrmWizard::showEvent(event);
}

void TfrmImportWizard::done(int result)
{
    // The models are cleared before the preview table is removed. This runs for accept and reject
    // alike, so no scratch table outlives the dialog.
    clearPreview();
    RemoveTableFiles(FPreviewFile);
    TfrmWizard::done(result);
}

void TfrmImportWizard::updateButtons()
{
    TfrmWizard::updateButtons();
    // On the finish page the next button reads Import and is shown whatever the base decided; on
    // every other page it reads Next.
    if (currentPage() == FinishPage) {
        nextButton()->setText(QCoreApplication::translate("TfrmImportWizard", "&Import", "IDS_4"));
        nextButton()->setVisible(true);
    } else {
        nextButton()->setText(QCoreApplication::translate("TfrmImportWizard", "&Next >", "IDS_3"));
    }
}

QString TfrmImportWizard::outputText() const
{
    return edSave->text();
}

void TfrmImportWizard::setOutputText(const QString& value)
{
    edSave->setText(value);
}

bool TfrmImportWizard::openResultAfterImport() const
{
    return cbOpenDestFile->isChecked();
}

// Traced with source "/data/in.csv": "out" becomes "/data/out.dbf" and "sub/../t.dbf" becomes
// "/data/t.dbf". An empty field stays empty, and checkFiles refuses it before calling here.
QString TfrmImportWizard::destination() const
{
    // A name without a folder lands beside the source; one without an
    // extension gets ".dbf".
    QString name = edSave->text().trimmed();
    if (name.isEmpty())
        return name;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".dbf");
    if (QDir::isRelativePath(name))
        name = QFileInfo(edOpen->text().trimmed()).absoluteDir().filePath(name);
    return QDir::cleanPath(name);
}

void TfrmImportWizard::warn(const QString& message)
{
    QMessageBox::warning(this, windowTitle(), message);
}

bool TfrmImportWizard::checkFiles()
{
    // The fields are trimmed in place, so every later read of them sees trimmed names.
    edOpen->setText(edOpen->text().trimmed());
    edSave->setText(edSave->text().trimmed());
    if (edOpen->text().isEmpty()) {
        warn(QCoreApplication::translate("TfrmImportWizard", "Please specify input file name", "IDS_1"));
        edOpen->setFocus();
        return false;
    }
    if (!QFileInfo(edOpen->text()).isFile()) {
        warn(
            QCoreApplication::translate("TfrmDorvak", "File \"%1\" not found", "strSFileNotFound").arg(edOpen->text()));
        edOpen->setFocus();
        return false;
    }
    if (edSave->text().isEmpty()) {
        warn(QCoreApplication::translate("TfrmImportWizard", "Please specify output file name", "IDS_6"));
        edSave->setFocus();
        return false;
    }
    // The destination is resolved first, so "in.csv" typed as the output next to the input
    // "/data/in.csv" resolves to the same file and is caught.
    if (QFileInfo(destination()) == QFileInfo(edOpen->text())) {
        warn(QCoreApplication::translate("TfrmImportWizard", "The input and output files must be different files",
                                         "strSameFiles"));
        edSave->setFocus();
        return false;
    }
    return true;
}

void TfrmImportWizard::nextClicked()
{
    switch (currentPage()) {
    case WelcomePage:
        if (!checkFiles())
            return;
        // Only the .xml suffix, in any case, picks the XML page; every other file is read as CSV.
        // Each caption list holds three entries, in the order CSV page, XML page, finish page,
        // with the unused page's entry empty.
        if (QFileInfo(edOpen->text()).suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0) {
            FImportType = TImportType::itXML;
            slBoldCaptions = {QString(), QCoreApplication::translate("TfrmImportWizard", "XML info", "IDS_19"),
                              QCoreApplication::translate("TfrmImportWizard", "Ready to import from XML", "IDS_7")};
            slDescriptions = {QString(),
                              QCoreApplication::translate("TfrmImportWizard",
                                                          "Please specify how the XML file is to be read", "IDS_20"),
                              QCoreApplication::translate("TfrmImportWizard",
                                                          "Click &Import button in order to start importing", "IDS_8")};
            goToPage(XmlPage);
            refreshXmlPreview();
        } else {
            FImportType = TImportType::itCSV;
            // A new source proposes its encoding; the user's choice stands
            // for the source it was made for.
            if (m_encodingSource != edOpen->text()) {
                // The guess reads at most 1000 records or 1 MiB, and a file that cannot be read
                // leaves ANSI selected. m_filling keeps the combo change from refreshing a preview
                // before the page is shown; RefreshPreview then runs once.
                m_encodingSource = edOpen->text();
                bool utf8 = false;
                try {
                    utf8 = LooksLikeUtf8(CsvHead(edOpen->text(), 1000, 1024 * 1024));
                } catch (const std::exception&) {
                }
                m_filling = true;
                cbEncoding->setCurrentIndex(utf8 ? 1 : 0);
                m_filling = false;
            }
            slBoldCaptions = {QCoreApplication::translate("TfrmImportWizard", "CSV info", "IDS_9"), QString(),
                              QCoreApplication::translate("TfrmImportWizard", "Ready to import from CSV", "IDS_11")};
            slDescriptions = {QCoreApplication::translate("TfrmImportWizard",
                                                          "Please specify CSV file options to be used while import",
                                                          "IDS_10"),
                              QString(),
                              QCoreApplication::translate("TfrmImportWizard",
                                                          "Click &Import button in order to start importing", "IDS_8")};
            goToPage(CsvPage);
            RefreshPreview();
        }
        break;
    case CsvPage:
    case XmlPage:
        // A map import needs a map file named before the finish page.
        if (FImportType == TImportType::itXML && cbUseMap->isChecked() && edMap->text().trimmed().isEmpty()) {
            warn(QCoreApplication::translate("TfrmImportWizard", "Please specify the map file", "IDS_21"));
            return;
        }
        edCommLine->setText(BuildCommandLine());
        goToPage(FinishPage);
        break;
    case FinishPage:
        // The dialog closes either way; done then removes the preview table.
        if (runImport())
            QDialog::accept();
        else
            QDialog::reject();
        break;
    default:
        TfrmWizard::nextClicked();
    }
}

void TfrmImportWizard::backClicked()
{
    switch (currentPage()) {
    case FinishPage:
        // Back from the finish page returns to the page of the chosen import type, skipping the
        // other one.
        goToPage(FImportType == TImportType::itXML ? XmlPage : CsvPage);
        break;
    case CsvPage:
    case XmlPage:
        goToPage(WelcomePage);
        break;
    default:
        TfrmWizard::backClicked();
    }
}

QString TfrmImportWizard::csvDelimiter() const
{
    return cbDelimiter->currentText();
}

int TfrmImportWizard::sourceCodePage() const
{
    return cbEncoding->currentData().toInt();
}

bool TfrmImportWizard::newTableNeedsTypes() const
{
    // Only a CSV import into a table that does not exist yet, and without a types row, takes its
    // types from the grid; a types row supplies them from the file.
    return FImportType == TImportType::itCSV && !tableExists(destination()) && !cb2row->isChecked();
}

QString TfrmImportWizard::BuildCommandLine() const
{
    const QString source = edOpen->text().trimmed();
    const QString target = destination();
    if (FImportType == TImportType::itXML) {
        if (!cbUseMap->isChecked())
            return QStringLiteral("-i \"%1\" \"%2\"").arg(source, target);
        // The batch creates a table named after the document when given a
        // folder, and appends to a table given by name.
        QString where = target;
        // Traced with target "/d/orders.dbf" not existing and source "/d/orders.xml": the base
        // names match without regard to case, so the folder "/d/" is passed and the batch names
        // the table after the document. Any other target is passed as it is.
        if (!tableExists(target) && QFileInfo(target).completeBaseName().compare(QFileInfo(source).completeBaseName(),
                                                                                 Qt::CaseInsensitive) == 0)
            where = QFileInfo(target).absolutePath() + QLatin1Char('/');
        QString line = QStringLiteral("-icx \"%1\" \"%2\" \"%3\"").arg(source, where, edMap->text().trimmed());
        if (cbAttributes->isChecked())
            line += QStringLiteral(" -attr");
        return line;
    }
    // Traced: "/d/a.csv" into "/d/a.dbf" with ";" from row 2, a names row and UTF-8 gives -i
    // "/d/a.csv" "/d/a.dbf" ";" 2 -frfn -utf8. -srft is added only together with -frfn, just as
    // cb2row is enabled only with cb1row.
    QString line = QStringLiteral("-i \"%1\" \"%2\" \"%3\"").arg(source, target, csvDelimiter());
    line += QLatin1Char(' ') + QString::number(udStartRow->value());
    if (cb1row->isChecked()) {
        line += QStringLiteral(" -frfn");
        if (cb2row->isChecked())
            line += QStringLiteral(" -srft");
    }
    if (sourceCodePage() == codepage::Utf8CodePage)
        line += QStringLiteral(" -utf8");
    return line;
}

void TfrmImportWizard::optionChanged()
{
    // While a handler sets several options, m_filling defers the refresh; that handler calls this
    // once at the end.
    if (m_filling)
        return;
    m_typesStale = true;
    // The preview is refreshed only while the CSV page is shown; the stale flag still records the
    // change.
    if (currentPage() == CsvPage)
        RefreshPreview();
}

void TfrmImportWizard::RefreshPreview()
{
    // FImportType, set in nextClicked, decides which page's preview is refreshed.
    if (FImportType == TImportType::itXML)
        refreshXmlPreview();
    else
        refreshCsvPreview();
}

std::vector<ImportColumn> TfrmImportWizard::newTableColumns() const
{
    std::vector<ImportColumn> columns;
    for (int row = 0; row < grTypes->rowCount(); ++row) {
        ImportColumn column;
        // A missing cell gives an empty text, which is left for CreateImportTable to check.
        column.name = grTypes->item(row, 0) ? grTypes->item(row, 0)->text().trimmed() : QString();
        column.type = grTypes->item(row, 1) ? grTypes->item(row, 1)->text().trimmed() : QString();
        columns.push_back(column);
    }
    return columns;
}

void TfrmImportWizard::inferTypes()
{
    // Cleared first, so a failed inference is not retried on every refresh; the next change of an
    // option or file name tries again.
    m_typesStale = false;
    std::vector<ImportColumn> columns;
    // A fault in the sample (a line the import refuses) leaves the types to the
    // records the preview shows; a fault among those leaves no types at all,
    // and the preview says what the import will say.
    for (const int sample : {1000, PreviewRowCount}) {
        try {
            columns =
                InferCsvColumns(edOpen->text().trimmed(), csvDelimiter(), cb1row->isChecked(), udStartRow->value(),
                                sourceCodePage(), QFileInfo(FPreviewFile).absolutePath(), sample);
            break;
        } catch (const std::exception&) {
        }
    }
    // m_filling keeps itemChanged from refreshing the preview for each cell set.
    m_filling = true;
    grTypes->setRowCount(static_cast<int>(columns.size()));
    for (int row = 0; row < static_cast<int>(columns.size()); ++row) {
        auto* name = new QTableWidgetItem(columns[static_cast<size_t>(row)].name);
        // Names come from the file and stay fixed; only the type column can be edited.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        grTypes->setItem(row, 0, name);
        grTypes->setItem(row, 1, new QTableWidgetItem(columns[static_cast<size_t>(row)].type));
    }
    m_filling = false;
}

void TfrmImportWizard::clearPreview()
{
    tPreview->clear();
    tXmlPreview->clear();
}

void TfrmImportWizard::fillPreview(QStandardItemModel* model, const PreviewRows& rows)
{
    model->clear();
    model->setHorizontalHeaderLabels(rows.names);
    const QString errorText = QCoreApplication::translate("TfrmImportWizard", "Error", "IDS_18");
    for (const auto& values : rows.rows) {
        QList<QStandardItem*> items;
        for (const std::optional<QString>& value : values) {
            auto* item = new QStandardItem(value.value_or(errorText));
            if (!value)
                item->setForeground(Qt::red);
            items.append(item);
        }
        model->appendRow(items);
    }
    // The model tells which view to size: tPreview belongs to grPreview, any other model to
    // grXmlPreview.
    QTableView* grid = model == tPreview ? grPreview : grXmlPreview;
    grid->resizeColumnsToContents();
}

void TfrmImportWizard::refreshCsvPreview()
{
    clearPreview();
    const bool needsTypes = newTableNeedsTypes();
    lbTypes->setVisible(needsTypes);
    grTypes->setVisible(needsTypes);
    // Types are inferred only when they are needed and stale, so a refresh caused by editing a
    // type keeps the user's types.
    if (needsTypes && m_typesStale)
        inferTypes();
    // Each refresh starts with no table at the preview name.
    RemoveTableFiles(FPreviewFile);
    // The head file takes the preview name with its last four characters, ".dbf", replaced:
    // ".../import_101530123.dbf" gives ".../import_101530123.csv".
    const QString headFile = FPreviewFile.left(FPreviewFile.size() - 4) + QStringLiteral(".csv");
    QString error;
    try {
        const QString target = destination();
        const bool existing = tableExists(target);
        // Reset on each refresh, then taken from the destination table when one exists.
        FImportCodePage = codepage::systemAnsiCodePage();
        // The scratch table comes about in one of three ways: an existing destination lends an
        // empty copy, a new one with grid types is created from them, and otherwise (a types row,
        // or no types inferred) the import makes the table itself.
        if (existing) {
            FImportCodePage = dbf::Table::open(toPath(target))->codePage();
            emptyCopyOf(target, FPreviewFile);
        } else if (needsTypes && grTypes->rowCount() > 0) {
            CreateImportTable(FPreviewFile, newTableColumns());
        }
        // Start row 3 writes 12 records: the two rows before the start, then the records the
        // preview shows.
        WriteCsvHead(edOpen->text().trimmed(), udStartRow->value() - 1 + PreviewRowCount, headFile);
        CsvImportOptions options;
        options.codePage = sourceCodePage();
        // Only an existing table is matched by field names; a table made from the grid takes the
        // values by position.
        options.matchFieldNames = existing && cb1row->isChecked();
        error = ImportCSV(udStartRow->value(), 0, headFile, nullptr, cb2row->isChecked(), cb1row->isChecked(),
                          csvDelimiter(), FPreviewFile, options);
    } catch (const std::exception& failure) {
        error = QString::fromStdString(failure.what());
    }
    // The head file is removed whatever happened; the preview table stays until the next refresh
    // or done.
    QFile::remove(headFile);
    // The preview is shown even after an error, since the table can hold the records read before
    // it; a read failure here replaces the import's message.
    if (tableExists(FPreviewFile)) {
        try {
            fillPreview(tPreview, ReadPreviewRows(FPreviewFile, PreviewRowCount));
        } catch (const std::exception& failure) {
            error = QString::fromStdString(failure.what());
        }
    }
    if (!error.isEmpty())
        warn(error);
}

void TfrmImportWizard::refreshXmlPreview()
{
    clearPreview();
    RemoveTableFiles(FPreviewFile);
    QString error;
    PreviewProgress head(PreviewRowCount);
    try {
        const QString source = edOpen->text().trimmed();
        const QString target = destination();
        if (!cbUseMap->isChecked()) {
            qint64 count = 0;
            // Without a map, the import makes the table from the document itself.
            error = ImportXML(source, FPreviewFile, count, &head);
        } else if (!edMap->text().trimmed().isEmpty()) {
            const bool existing = tableExists(target);
            // An existing destination lends its structure, and the create flag passed on is true
            // only when there is no destination table.
            if (existing)
                emptyCopyOf(target, FPreviewFile);
            error = ImportXMLMapped(source, FPreviewFile, edMap->text().trimmed(), !existing, cbAttributes->isChecked(),
                                    &head);
        }
        if (tableExists(FPreviewFile))
            fillPreview(tXmlPreview, ReadPreviewRows(FPreviewFile, PreviewRowCount));
    } catch (const std::exception& failure) {
        error = QString::fromStdString(failure.what());
    }
    // Shown on the page, not in a box: the page is also where the user goes on
    // to choose a map for a document of another form.
    lbXmlStatus->setText(error);
    lbXmlStatus->setVisible(!error.isEmpty());
}

bool TfrmImportWizard::runImport()
{
    // The progress set from outside is used when there is one, otherwise the wizard's own window.
    Progress* progress = m_progress ? m_progress : m_ownProgress.get();
    const QString source = edOpen->text().trimmed();
    const QString target = destination();
    const bool existed = tableExists(target);
    bool created = false;
    QString error;
    try {
        if (FImportType == TImportType::itXML && existed) {
            // Into an existing table by way of a staging table: only a whole
            // import reaches it, in one statement, by the fields both have.
            const QString stage = FPreviewFile.left(FPreviewFile.size() - 4) + QStringLiteral("_stage.dbf");
            // A stage left from an earlier run is removed first, and Cleanup removes this one on
            // every way out, a thrown error included.
            RemoveTableFiles(stage);
            struct Cleanup {
                QString file;
                ~Cleanup() { RemoveTableFiles(file); }
            } cleanup{stage};
            if (cbUseMap->isChecked()) {
                // With a map, the stage starts as an empty copy of the target, so mapped values
                // land in fields of the target's names; without one, ImportXML makes the stage
                // itself.
                emptyCopyOf(target, stage);
                error =
                    ImportXMLMapped(source, stage, edMap->text().trimmed(), false, cbAttributes->isChecked(), progress);
            } else {
                qint64 count = 0;
                error = ImportXML(source, stage, count, progress);
            }
            // The target is touched only when the stage import succeeded, and then by one
            // statement. AppendCommonFields throws when no field is shared, and that becomes the
            // error below.
            if (error.isEmpty())
                AppendCommonFields(stage, target);
        } else if (FImportType == TImportType::itXML) {
            if (cbUseMap->isChecked()) {
                // created records whether this import makes the table, for the clean-up on
                // failure.
                created = !existed;
                error = ImportXMLMapped(source, target, edMap->text().trimmed(), !existed, cbAttributes->isChecked(),
                                        progress);
            } else {
                qint64 count = 0;
                created = !existed;
                error = ImportXML(source, target, count, progress);
            }
        } else {
            // The same condition as newTableNeedsTypes, plus at least one inferred row; with no
            // rows the import makes the table itself and created stays false.
            if (!existed && !cb2row->isChecked() && grTypes->rowCount() > 0) {
                CreateImportTable(target, newTableColumns());
                created = true;
            }
            CsvImportOptions options;
            options.codePage = sourceCodePage();
            options.matchFieldNames = existed && cb1row->isChecked();
            error = ImportCSV(udStartRow->value(), 0, source, progress, cb2row->isChecked(), cb1row->isChecked(),
                              csvDelimiter(), target, options);
        }
    } catch (const std::exception& failure) {
        error = QString::fromStdString(failure.what());
    }
    if (!error.isEmpty()) {
        // A table this import made goes again: an XML import's error always
        // ends it part-way; a CSV import reports refused records as well, so
        // there the table goes when the failure left it without records.
        if (created && tableExists(target)) {
            // A table that cannot be opened to count its records is removed as well.
            bool empty = FImportType == TImportType::itXML;
            try {
                empty = empty || dbf::Table::open(toPath(target))->recordCount() == 0;
            } catch (const std::exception&) {
                empty = true;
            }
            if (empty)
                RemoveTableFiles(target);
        }
        // One box serves every failure; false makes nextClicked reject the dialog.
        QMessageBox::critical(this, windowTitle(), error);
        return false;
    }
    return true;
}

void TfrmImportWizard::browseSource()
{
    const QString chosen =
        QFileDialog::getOpenFileName(
            this, QCoreApplication::translate("TfrmImportWizard", "Select a file to import from", "IDS_15"),
            edOpen->text(),
            QCoreApplication::translate("TfrmImportWizard",
                                        "XML Files (*.xml);;Comma Separated Files (*.csv);;All Files (*)", "IDS_67"))
            .trimmed();
    if (chosen.isEmpty())
        return;
    edOpen->setText(chosen);
    // Only an empty output field is filled: "/d/sales.q1.csv" gives "/d/sales.q1.dbf", since
    // completeBaseName keeps everything but the last suffix.
    if (edSave->text().trimmed().isEmpty()) {
        const QFileInfo info(chosen);
        edSave->setText(info.dir().filePath(info.completeBaseName() + QStringLiteral(".dbf")));
    }
}

void TfrmImportWizard::browseDestination()
{
    // Overwrite is not confirmed, because an existing table is imported into, not replaced.
    QString chosen = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("TfrmImportWizard", "Select a file to import to", "IDS_16"), edSave->text(),
        QCoreApplication::translate("TfrmDorvak", "DBF Files (*.dbf)", "IDS_70"), nullptr,
        QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty())
        return;
    // "x.DBF" is kept as it is; "x.txt" becomes "x.txt.dbf".
    if (QFileInfo(chosen).suffix().compare(QLatin1String("dbf"), Qt::CaseInsensitive) != 0)
        chosen += QStringLiteral(".dbf");
    edSave->setText(chosen);
}

void TfrmImportWizard::browseMap()
{
    const QString chosen = QFileDialog::getOpenFileName(
        this, QCoreApplication::translate("TfrmImportWizard", "Select a map file", "IDS_22"), edMap->text(),
        QCoreApplication::translate("TfrmDorvak", "DBF Files (*.dbf)", "IDS_70"));
    if (chosen.isEmpty())
        return;
    edMap->setText(chosen);
    // setText does not emit editingFinished, so the preview is refreshed here.
    refreshXmlPreview();
}

} // namespace dorvak::impexp
