// generate_sql_dialog.cpp: TfrmGenerateSQL, the options of an SQL script, its
// preview and saving it.
//
// Every option regenerates the preview at once, except the date format, which
// is read at the next generation. The preview holds at most ten INSERTs.
#include "dbms/generate_sql_dialog.h"

#include "dbms/sql_script_editor.h"
#include "engine/codepage/system_code_page.h"
#include "model/dataset.h"
#include "tablewin/wait_cursor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dorvak::dbms {

namespace {

using BusyCursor = tablewin::WaitCursor;

// Creates a check box owned by `parent`, with its object name and starting state; its text stays
// empty until retranslate() sets it, so a language change can rename it.
QCheckBox* checkBox(const char* name, bool checked, QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    return box;
}

} // namespace

TfrmGenerateSQL::TfrmGenerateSQL(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmGenerateSQL"));
    setProperty("helpTopic", 39);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    m_select = checkBox("cbSelect", false, this);
    m_create = checkBox("cbCreate", true, this);
    m_insert = checkBox("cbInsert", true, this);
    m_skipDeleted = checkBox("cbSkipDeleted", false, this);
    m_useBrackets = checkBox("cbUseBrackets", false, this);
    m_addGo = checkBox("cbAddGo", false, this);
    // The GO step starts at 100 and disabled. The toggled connection below enables it only while
    // m_addGo is ticked, and the range keeps the value at least 1, so options() never hands the
    // generator a zero step.
    m_goStep = new QSpinBox(this);
    m_goStep->setObjectName(QStringLiteral("edGoStep"));
    m_goStep->setRange(1, 1000);
    m_goStep->setValue(100);
    m_goStep->setEnabled(false);
    m_goStepLabel = new QLabel(this);
    m_goStepLabel->setObjectName(QStringLiteral("lbGoStep"));
    m_goStepLabel->setBuddy(m_goStep);

    m_syntax = new QComboBox(this);
    m_syntax->setObjectName(QStringLiteral("cbSyntax"));
    for (const char* name : {"MS SQL Server", "Postgre SQL", "Visual FoxPro", "MySQL", "Oracle", "MS Access"})
        m_syntax->addItem(QLatin1String(name));
    // No syntax is chosen at first, so options() passes index -1 to dbmsFromIndex until the user
    // picks one; the order of these names is the order of the indices dbmsFromIndex receives.
    m_syntax->setCurrentIndex(-1);
    m_dateFormat = new QComboBox(this);
    m_dateFormat->setObjectName(QStringLiteral("cbDateFormat"));
    // The date format is editable and has no signal connected: a typed format takes effect only
    // when options() is next read. showEvent also replaces the text each time the dialog is shown.
    m_dateFormat->setEditable(true);
    m_dateFormat->addItems({QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd"),
                            QStringLiteral("yyyyMMdd HH:mm:ss"), QStringLiteral("MM/dd/yyyy HH:mm:ss"),
                            QStringLiteral("dd.MM.yyyy HH:mm:ss")});
    m_encoding = new QComboBox(this);
    m_encoding->setObjectName(QStringLiteral("cbEncoding"));
    // encoding() casts the index straight to ScriptEncoding, so the order of these three items is
    // the order of that enum's values.
    m_encoding->addItems({QStringLiteral("ANSI"), QStringLiteral("Unicode"), QStringLiteral("UTF-8")});
    m_quotes = new QComboBox(this);
    m_quotes->setObjectName(QStringLiteral("cbQuotes"));
    m_quotes->setEditable(true);
    // Whatever the box shows, chosen or typed, goes unchanged into ScriptOptions::quote, leading
    // space included.
    m_quotes->addItems({QStringLiteral(" '"), QStringLiteral(" \"")});
    m_quotes->setCurrentIndex(0);
    m_trimSpaces = checkBox("cbTrimSpaces", true, this);
    m_replaceBool = checkBox("cbReplaceBool", true, this);
    m_crlf = checkBox("cbCRLF", true, this);
    m_definedFields = checkBox("cbDefinedFields", false, this);
    m_definedFieldList = new QLineEdit(this);
    m_definedFieldList->setObjectName(QStringLiteral("edDefinedFields"));
    m_definedFieldList->setEnabled(false);

    m_script = new QPlainTextEdit(this);
    m_script->setObjectName(QStringLiteral("seScript"));
    m_script->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_script->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tab stops are four space widths of the fixed font, so indented statements line up as they
    // would in a plain text editor.
    m_script->setTabStopDistance(QFontMetricsF(m_script->font()).horizontalAdvance(QLatin1Char(' ')) * 4);
    // The editor sees key presses before the dialog does. The filter lets Esc typed into the
    // editor stop a running generation (see eventFilter).
    m_script->installEventFilter(this);
    // The highlighter works on the editor's document with colours taken from the dialog's palette.
    m_highlighter = new SqlScriptHighlighter(palette(), m_script->document());
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar"));
    // The bar is shown only while GenerateSQLScript or saveScript runs.
    m_progress->setVisible(false);
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("btSave"));
    m_save->setDefault(true);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("btClose"));

    // The labels of the lists.
    const auto label = [this](const char* name, QWidget* buddy) {
        auto* result = new QLabel(this);
        result->setObjectName(QLatin1String(name));
        result->setBuddy(buddy);
        return result;
    };
    auto* options = new QGridLayout;
    options->addWidget(m_select, 0, 0);
    options->addWidget(m_create, 1, 0);
    options->addWidget(m_insert, 2, 0);
    options->addWidget(m_skipDeleted, 3, 0);
    options->addWidget(m_useBrackets, 4, 0);
    auto* go = new QHBoxLayout;
    go->addWidget(m_addGo);
    go->addWidget(m_goStepLabel);
    go->addWidget(m_goStep);
    go->addStretch();
    options->addLayout(go, 5, 0);
    options->addWidget(label("lbSyntax", m_syntax), 0, 1);
    options->addWidget(m_syntax, 0, 2);
    options->addWidget(label("lbDateFormat", m_dateFormat), 1, 1);
    options->addWidget(m_dateFormat, 1, 2);
    options->addWidget(label("lbEncoding", m_encoding), 2, 1);
    options->addWidget(m_encoding, 2, 2);
    options->addWidget(label("lbQuotes", m_quotes), 3, 1);
    options->addWidget(m_quotes, 3, 2);
    options->addWidget(m_trimSpaces, 0, 3);
    options->addWidget(m_replaceBool, 1, 3);
    options->addWidget(m_crlf, 2, 3);
    options->addWidget(m_definedFields, 3, 3);
    options->addWidget(m_definedFieldList, 4, 3);
    // Only the column of the combo boxes takes the extra width when the dialog is widened.
    options->setColumnStretch(2, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_progress, 1);
    bottom->addStretch();
    bottom->addWidget(m_save);
    bottom->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(m_script, 1);
    layout->addLayout(bottom);

    // Any tick or untick regenerates the preview through optionChanged, which skips the calls made
    // while controls are being filled or a script is being generated.
    for (QCheckBox* box : {m_select, m_create, m_insert, m_skipDeleted, m_useBrackets, m_addGo, m_trimSpaces,
                           m_replaceBool, m_crlf, m_definedFields})
        connect(box, &QCheckBox::toggled, this, &TfrmGenerateSQL::optionChanged);
    // m_addGo and m_definedFields are also in the loop above, so a toggle both enables their edit
    // and regenerates the preview.
    connect(m_addGo, &QCheckBox::toggled, m_goStep, &QWidget::setEnabled);
    connect(m_definedFields, &QCheckBox::toggled, m_definedFieldList, &QWidget::setEnabled);
    // The field list regenerates only on editingFinished, so typing a list does not regenerate on
    // each keystroke. The quotes box, which is editable, does regenerate on each change of its
    // text.
    connect(m_goStep, &QSpinBox::valueChanged, this, &TfrmGenerateSQL::optionChanged);
    connect(m_syntax, &QComboBox::currentIndexChanged, this, &TfrmGenerateSQL::optionChanged);
    connect(m_encoding, &QComboBox::currentIndexChanged, this, &TfrmGenerateSQL::optionChanged);
    connect(m_quotes, &QComboBox::currentTextChanged, this, &TfrmGenerateSQL::optionChanged);
    connect(m_definedFieldList, &QLineEdit::editingFinished, this, &TfrmGenerateSQL::optionChanged);
    // textChanged also fires when GenerateSQLScript clears and refills the editor; scriptEdited
    // ignores those calls through m_generating.
    connect(m_script, &QPlainTextEdit::textChanged, this, &TfrmGenerateSQL::scriptEdited);
    connect(m_save, &QPushButton::clicked, this, &TfrmGenerateSQL::saveClicked);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    m_ansiCodePage = codepage::systemAnsiCodePage();
    // retranslate() sets every text and the caption; the code page is read first, so
    // setAnsiCodePage can replace it afterwards.
    retranslate();
    m_caption = windowTitle();
    resize(760, 560);
}

TfrmGenerateSQL::~TfrmGenerateSQL() = default;

void TfrmGenerateSQL::retranslate()
{
    // The plain title is stored in m_caption before updateCaption adds the edited mark, so after a
    // language change the mark sits on the new title and is never doubled.
    setWindowTitle(QCoreApplication::translate("TfrmGenerateSQL", "Generate SQL Scripts", "Caption"));
    m_caption = windowTitle();
    updateCaption();
    m_select->setText(QCoreApplication::translate("TfrmGenerateSQL", "SELECT clause", "cbSelect"));
    m_create->setText(QCoreApplication::translate("TfrmGenerateSQL", "CREATE TABLE clause", "cbCreate"));
    m_insert->setText(QCoreApplication::translate("TfrmGenerateSQL", "INSERT INTO clause", "cbInsert"));
    m_skipDeleted->setText(QCoreApplication::translate("TfrmGenerateSQL", "S&kip deleted records", "cbSkipDeleted"));
    m_useBrackets->setText(QCoreApplication::translate("TfrmGenerateSQL", "Field names in [ ]", "cbUseBrackets"));
    m_addGo->setText(QCoreApplication::translate("TfrmGenerateSQL", "Add GO clause", "cbAddGo"));
    m_goStepLabel->setText(QCoreApplication::translate("TfrmGenerateSQL", "s&tep:", "lbGoStep"));
    // These labels are looked up by the object names given in the constructor; a label renamed
    // there would make findChild return null here.
    findChild<QLabel*>(QStringLiteral("lbSyntax"))
        ->setText(QCoreApplication::translate("TfrmGenerateSQL", "S&yntax:", "lbSyntax"));
    findChild<QLabel*>(QStringLiteral("lbDateFormat"))
        ->setText(QCoreApplication::translate("TfrmGenerateSQL", "&Datetime format:", "lbDateFormat"));
    findChild<QLabel*>(QStringLiteral("lbEncoding"))
        ->setText(QCoreApplication::translate("TfrmGenerateSQL", "&File encoding:", "lbEncoding"));
    findChild<QLabel*>(QStringLiteral("lbQuotes"))
        ->setText(QCoreApplication::translate("TfrmGenerateSQL", "Character field &quotes:", "lbQuotes"));
    m_trimSpaces->setText(QCoreApplication::translate("TfrmGenerateSQL", "Trim trailing spaces", "cbTrimSpaces"));
    m_replaceBool->setText(
        QCoreApplication::translate("TfrmGenerateSQL", "Replace True/False with 1/0", "cbReplaceBool"));
    // The sign is appended outside the translated text, so no translation has to carry it.
    m_crlf->setText(QCoreApplication::translate("TfrmGenerateSQL", "Replace CR/LF with ", "IDS_1") + QChar(0x00B6));
    m_definedFields->setText(
        QCoreApplication::translate("TfrmGenerateSQL", "Insert into defined fields (comma sep.):", "cbDefinedFields"));
    m_definedFields->setToolTip(QCoreApplication::translate(
        "TfrmGenerateSQL", "Names of the fields (comma separated) into which the values are inserted",
        "cbDefinedFields.Hint"));
    m_definedFieldList->setToolTip(m_definedFields->toolTip());
    m_save->setText(QCoreApplication::translate("TfrmGenerateSQL", "&Save...", "btSave"));
    m_close->setText(QCoreApplication::translate("TfrmGenerateSQL", "&Close", "btClose"));
}

void TfrmGenerateSQL::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Passed to generateScript together with PreviewInserts; a save passes -1 and an empty string
// instead.
QString TfrmGenerateSQL::andSoOnText() const
{
    return QCoreApplication::translate("TfrmGenerateSQL", "-- and so on...", "IDS_24");
}

// Only stores the table: nothing is regenerated here. The preview follows at the next showEvent,
// or at the next option change while the dialog is visible.
void TfrmGenerateSQL::setTable(const model::Dataset* dataset, const QString& fileName)
{
    m_dataset = dataset;
    m_fileName = fileName;
}

// Read afresh at each generation. This is how the unconnected date format box still reaches the
// script.
ScriptOptions TfrmGenerateSQL::options() const
{
    ScriptOptions result;
    result.select = m_select->isChecked();
    result.create = m_create->isChecked();
    result.insert = m_insert->isChecked();
    result.skipDeleted = m_skipDeleted->isChecked();
    result.brackets = m_useBrackets->isChecked();
    result.addGo = m_addGo->isChecked();
    result.goStep = m_goStep->value();
    result.syntax = dbmsFromIndex(m_syntax->currentIndex());
    result.dateFormat = m_dateFormat->currentText();
    result.quote = m_quotes->currentText();
    result.trimSpaces = m_trimSpaces->isChecked();
    result.replaceBool = m_replaceBool->isChecked();
    result.replaceCrLf = m_crlf->isChecked();
    result.definedFields = m_definedFields->isChecked();
    result.definedFieldList = m_definedFieldList->text();
    return result;
}

ScriptEncoding TfrmGenerateSQL::encoding() const
{
    // A current index of -1, when no item is current, is turned into 0, the first encoding.
    return static_cast<ScriptEncoding>(std::max(0, m_encoding->currentIndex()));
}

// At every showing the box is reset to the locale's short date format, a space, and its short time
// format. For short formats "M/d/yy" and "h:mm AP" it reads "M/d/yy h:mm AP". m_filling keeps
// optionChanged from regenerating while the text is set.
void TfrmGenerateSQL::showEvent(QShowEvent* event)
{
    // The locale's short formats, as the date format box starts at every showing.
    const QLocale locale;
    m_filling = true;
    m_dateFormat->setEditText(locale.dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') +
                              locale.timeFormat(QLocale::ShortFormat));
    m_filling = false;
    QDialog::showEvent(event);
    // Edits left from an earlier showing are dropped without asking, because m_changed is cleared
    // before the preview is regenerated.
    m_changed = false;
    GenerateSQLScript();
}

void TfrmGenerateSQL::optionChanged()
{
    // Skipped while controls are being filled, while a script is being generated (processEvents in
    // stepProgress can deliver a tick) and while hidden, since showEvent generates anyway.
    if (!m_filling && !m_generating && isVisible())
        GenerateSQLScript();
}

void TfrmGenerateSQL::scriptEdited()
{
    // Only the first user edit after a generation matters. Text changes made by GenerateSQLScript
    // itself arrive with m_generating set and are ignored.
    if (m_generating || m_changed)
        return;
    m_changed = true;
    updateCaption();
}

void TfrmGenerateSQL::updateCaption()
{
    // Works from m_caption, the plain title, so calling it again never adds the mark twice.
    setWindowTitle(m_changed ? m_caption + QStringLiteral(" - [*]") : m_caption);
}

// The maximum is capped at the largest int. The bar moves and pending events run only when `done`
// is a multiple of 256 or equals `total`: for a total of 1000 that happens at 0, 256, 512, 768 and
// 1000. Those processEvents calls are the only time an Esc press can reach keyPressEvent or
// eventFilter and set m_cancel, which this method then returns as false.
bool TfrmGenerateSQL::stepProgress(int64_t done, int64_t total)
{
    if (m_progress->maximum() != total)
        m_progress->setMaximum(static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max())));
    // A million records move the bar a few thousand times, not a million.
    if (done == total || done % 256 == 0) {
        m_progress->setValue(static_cast<int>(std::min<int64_t>(done, m_progress->maximum())));
        QCoreApplication::processEvents();
    }
    return !m_cancel;
}

// Answering No leaves the editor's text as it is and returns. After an option change this means
// the control keeps its new value while the preview still shows the old script.
void TfrmGenerateSQL::GenerateSQLScript()
{
    if (m_changed && QMessageBox::question(
                         this, m_caption,
                         QCoreApplication::translate(
                             "TfrmGenerateSQL",
                             "Changes you've made to SQL script text will be lost on re-generation. Proceed?", "IDS_3"),
                         QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    BusyCursor busy;
    m_generating = true;
    m_cancel = false;
    // The editor is cleared even without a dataset, which leaves an empty preview.
    m_script->clear();
    if (m_dataset) {
        m_progress->setValue(0);
        m_progress->setVisible(true);
        QStringList lines;
        // Lines are gathered into a list and set in one call, so the editor is filled once rather
        // than once per line. After Esc, the lines produced before the stop are still shown.
        generateScript(
            *m_dataset, scriptTableName(m_fileName), options(), PreviewInserts, andSoOnText(),
            [&lines](const QString& line) { lines << line; },
            [this](int64_t done, int64_t total) { return stepProgress(done, total); });
        m_script->setPlainText(lines.join(QLatin1Char('\n')));
    }
    m_progress->setVisible(false);
    m_generating = false;
    // Cleared last, after the refill, so the generated text never counts as a user edit.
    m_changed = false;
    updateCaption();
}

void TfrmGenerateSQL::saveClicked()
{
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QCoreApplication::translate("TfrmGenerateSQL", "SQL Query Files (*.sql)", "IDS_0"));
    // The default suffix adds ".sql" when the typed name has no extension; the suggested name is
    // the table name that the script itself uses.
    dialog.setDefaultSuffix(QStringLiteral("sql"));
    dialog.selectFile(scriptTableName(m_fileName) + QStringLiteral(".sql"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveScript(dialog.selectedFiles().constFirst());
}

bool TfrmGenerateSQL::saveScript(const QString& fileName)
{
    // An edited script is kept as the user left it when they say so; otherwise
    // every record is written, straight from the table to the file.
    bool keepEdits = false;
    // The question asks whether to regenerate. Yes writes every record freshly into the file; No
    // keeps the edited editor text as the content of the file.
    if (m_changed)
        keepEdits = QMessageBox::question(
                        this, m_caption,
                        QCoreApplication::translate(
                            "TfrmGenerateSQL",
                            "Changes you've made to SQL script text will be lost on re-generation. Proceed?", "IDS_3"),
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes;
    QString error;
    bool ok = false;
    {
        BusyCursor busy;
        m_generating = true;
        m_cancel = false;
        m_progress->setValue(0);
        m_progress->setVisible(true);
        // While the file is written, Esc is the way out; the buttons wait.
        m_save->setEnabled(false);
        m_close->setEnabled(false);
        // Taken once before writing, so the options cannot change while events run during the
        // write.
        const ScriptOptions scriptOptions = options();
        ok = writeScriptFile(
            fileName, encoding(), m_ansiCodePage,
            [&](const ScriptLineSink& sink) {
                // Without a dataset there is nothing to regenerate, so the editor text is written
                // whether or not it was edited.
                if (keepEdits || !m_dataset) {
                    const QStringList lines = m_script->toPlainText().split(QLatin1Char('\n'));
                    for (const QString& line : lines)
                        sink(line);
                    return true;
                }
                // Unlike the preview, there is no line limit (-1) and no trailing note, so every
                // record goes through `sink` straight into the file. The producer reports false
                // once Esc has stopped the generation.
                return !generateScript(*m_dataset, scriptTableName(m_fileName), scriptOptions, -1, QString(), sink,
                                       [this](int64_t done, int64_t total) { return stepProgress(done, total); })
                            .cancelled;
            },
            &error);
        m_progress->setVisible(false);
        m_save->setEnabled(true);
        m_close->setEnabled(true);
        m_generating = false;
    }
    // When the user cancelled, no error box is shown. m_cancel is reset afterwards so the next run
    // starts clear.
    if (!ok && !m_cancel)
        QMessageBox::critical(this, m_caption, error);
    m_cancel = false;
    return ok;
}

void TfrmGenerateSQL::keyPressEvent(QKeyEvent* event)
{
    // While a script is being generated, Esc only asks for a stop. It is not passed on to QDialog,
    // whose own Esc handling would close the dialog in the middle of the run.
    if (event->key() == Qt::Key_Escape && m_generating) {
        m_cancel = true;
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfrmGenerateSQL::eventFilter(QObject* watched, QEvent* event)
{
    // The editor would take Esc itself, so the key is caught here. Returning true keeps it from
    // both the editor and the dialog.
    if (watched == m_script && event->type() == QEvent::KeyPress && m_generating &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        m_cancel = true;
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace dorvak::dbms
