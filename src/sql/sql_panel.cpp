// sql_panel.cpp: the SQL panel's widgets, its tabs and their files.
//
// Each SQL tab page is its editor; the messages tab, always the last, is the
// log. The panel's actions use widget-with-children shortcuts, so F5, Ctrl+F5
// and F1 mean something here only while the focus is inside the panel.
#include "sql/sql_panel.h"

#include "engine/codepage/codec.h"
#include "engine/codepage/system_code_page.h"
#include "sql/sql_editor.h"
#include "sql/sql_highlighter.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScrollBar>
#include <QStringConverter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <string>

namespace dorvak::sql {

namespace {

// Example: number 3 gives the file "Dorvak3.log" inside the folder.
QString tabFileName(const QString& folder, int number)
{
    return QDir(folder).filePath(QStringLiteral("Dorvak%1.log").arg(number));
}

QString sqlFileFilter()
{
    return QCoreApplication::translate("TfrmDorvak", "SQL Files (*.sql);;All files (*)", "SQLFileFilter");
}

/// The text of a file: a byte-order mark decides the encoding, else valid
/// UTF-8 is taken as such and anything else as the system ANSI code page.
/// Line breaks of any platform become "\n". Nothing when the file cannot be read.
std::optional<QString> readTextFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A read error that readAll hides behind a partial result still makes the file count as
    // unreadable.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    QString text;
    // encodingForData only reports an encoding when the data starts with a byte-order mark.
    if (const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom);
        text = decoder(bytes);
    } else {
        QStringDecoder utf8(QStringConverter::Utf8);
        text = utf8(bytes);
        // When the bytes are not valid UTF-8, the whole buffer is decoded again with the system
        // ANSI code page. The resulting std::string is then read as UTF-8 by fromStdString.
        if (utf8.hasError()) {
            const std::string decoded =
                codepage::decode(codepage::systemAnsiCodePage(), std::string_view(bytes.constData(), bytes.size()));
            text = QString::fromStdString(decoded);
        }
    }
    // The "\r\n" pairs are replaced first, so each pair becomes one "\n"; the lone "\r" left after
    // that becomes "\n" as well.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

bool isBlankLine(const QTextBlock& block)
{
    return block.text().trimmed().isEmpty();
}

} // namespace

TSQLPanel::TSQLPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("panSQL"));
    // The editors and the log all share this fixed-pitch font at 13 pixels.
    m_font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_font.setStyleHint(QFont::Monospace);
    m_font.setPixelSize(13);

    // The order matters. The toolbar buttons and the editors' context menu use the actions and
    // menus built here. buildToolbar and buildPages cast layout() to the QVBoxLayout made just
    // below. NewSQLTab needs the pages to exist.
    buildActions();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    buildToolbar();
    buildPages();
    NewSQLTab();
}

// Each action is added to the panel itself, which is what makes its widget-with-children shortcut
// active while the focus is inside the panel. An empty hint leaves the tooltip at Qt's default.
QAction* TSQLPanel::makeAction(const char* name, const QString& text, const QString& hint, const QKeySequence& key)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QLatin1String(name));
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    addAction(action);
    return action;
}

void TSQLPanel::buildActions()
{
    QStyle* st = style();
    m_acExecuteSQL =
        makeAction("acExecuteSQL", QCoreApplication::translate("TfrmDorvak", "&Execute", "acExecuteSQL"),
                   QCoreApplication::translate("TfrmDorvak", "Execute selected SQL text", "acExecuteSQL.Hint"),
                   QKeySequence(Qt::Key_F5));
    m_acExecuteSQL->setIcon(st->standardIcon(QStyle::SP_MediaPlay));
    m_acNewSQL = makeAction("acNewSQL", QString(),
                            QCoreApplication::translate("TfrmDorvak", "Start new SQL text", "acNewSQL.Hint"), {});
    m_acNewSQL->setIcon(st->standardIcon(QStyle::SP_FileIcon));
    m_acOpenSQL =
        makeAction("acOpenSQL", QString(),
                   QCoreApplication::translate("TfrmDorvak", "Open a file with SQL text", "acOpenSQL.Hint"), {});
    m_acOpenSQL->setIcon(st->standardIcon(QStyle::SP_DialogOpenButton));
    m_acSaveAsSQL =
        makeAction("acSaveAsSQL", QString(),
                   QCoreApplication::translate("TfrmDorvak", "Save SQL text to another file", "acSaveAsSQL.Hint"), {});
    m_acSaveAsSQL->setIcon(st->standardIcon(QStyle::SP_DialogSaveButton));
    m_acInsertFilename = makeAction(
        "acInsertFilename", QCoreApplication::translate("TfrmDorvak", "&Insert Current Filename", "acInsertFilename"),
        QCoreApplication::translate("TfrmDorvak", "Insert current file's full name to SQL Panel at the cursor position",
                                    "acInsertFilename.Hint"),
        QKeySequence(Qt::CTRL | Qt::Key_F5));
    m_acSQLHelp = makeAction("acSQLHelp", QCoreApplication::translate("TfrmDorvak", "SQL &Help", "acSQLHelp"),
                             QString(), QKeySequence(Qt::Key_F1));

    // Execute sends the selection, or the whole editor when nothing is selected. Empty text emits
    // nothing.
    connect(m_acExecuteSQL, &QAction::triggered, this, [this] {
        const QString text = executionText();
        if (!text.isEmpty())
            Q_EMIT executeRequested(text);
    });
    connect(m_acNewSQL, &QAction::triggered, this, [this] { NewSQLTab(); });
    connect(m_acOpenSQL, &QAction::triggered, this, &TSQLPanel::openWithDialog);
    connect(m_acSaveAsSQL, &QAction::triggered, this, &TSQLPanel::saveWithDialog);
    connect(m_acInsertFilename, &QAction::triggered, this, &TSQLPanel::insertFilenameRequested);
    connect(m_acSQLHelp, &QAction::triggered, this, [this] { Q_EMIT helpRequested(HelpTopic); });

    m_toolsMenu = new QMenu(this);
    m_toolsMenu->setObjectName(QStringLiteral("pmSQLTools"));
    m_toolsMenu->addAction(m_acInsertFilename);
    m_toolsMenu->addSeparator();
    m_toolsMenu->addAction(m_acSQLHelp);

    m_tabMenu = new QMenu(this);
    m_tabMenu->setObjectName(QStringLiteral("pmSQLTabs"));
    // The three tab-menu entries act on the current tab; onTabBarMenu makes the clicked tab
    // current before the menu opens.
    m_miCloseTab = m_tabMenu->addAction(QCoreApplication::translate("TfrmDorvak", "&Close Tab", "miCloseTab"), this,
                                        &TSQLPanel::closeTab);
    m_miCloseTab->setObjectName(QStringLiteral("miCloseTab"));
    m_miCloseAllTabs = m_tabMenu->addAction(
        QCoreApplication::translate("TfrmDorvak", "Close &All Tabs", "miCloseAllTabs"), this, &TSQLPanel::closeAllTabs);
    m_miCloseAllTabs->setObjectName(QStringLiteral("miCloseAllTabs"));
    m_miCloseAllButThis =
        m_tabMenu->addAction(QCoreApplication::translate("TfrmDorvak", "Close All But &This", "miCloseAllButThis"),
                             this, &TSQLPanel::closeAllButThis);
    m_miCloseAllButThis->setObjectName(QStringLiteral("miCloseAllButThis"));
}

void TSQLPanel::buildToolbar()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 2, 2, 0);
    row->setSpacing(2);
    const auto addButton = [&](const char* name, QAction* action) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        row->addWidget(button);
        return button;
    };
    addButton("btExecuteSQL", m_acExecuteSQL)->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addButton("btNewSQL", m_acNewSQL);
    addButton("btOpenSQL", m_acOpenSQL);
    addButton("btSaveAsSQL", m_acSaveAsSQL);

    auto* tools = new QToolButton(this);
    tools->setObjectName(QStringLiteral("btSQLTools"));
    tools->setText(QCoreApplication::translate("TfrmDorvak", "&Tools ", "btSQLTools"));
    tools->setMenu(m_toolsMenu);
    // The tools menu opens as soon as the button is pressed, with no separate arrow to click.
    tools->setPopupMode(QToolButton::InstantPopup);
    tools->setAutoRaise(true);
    row->addWidget(tools);
    row->addStretch(1);

    auto* hide = new QToolButton(this);
    hide->setObjectName(QStringLiteral("btHideSQL"));
    hide->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    hide->setToolTip(QCoreApplication::translate("TfrmDorvak", "Hide/show SQL Panel", "acSQLPanel.Hint"));
    hide->setAutoRaise(true);
    connect(hide, &QToolButton::clicked, this, &TSQLPanel::hideRequested);
    row->addWidget(hide);

    // This relies on the constructor having installed a QVBoxLayout before buildToolbar runs.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void TSQLPanel::buildPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pcSQL"));
    m_pages->setDocumentMode(true);

    m_log = new QPlainTextEdit(m_pages);
    m_log->setObjectName(QStringLiteral("seSQLLog"));
    m_log->setReadOnly(true);
    m_log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_log->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_log->setFont(m_font);
    // The log's tag is -1, which keeps it apart from the editors, numbered from 1.
    m_log->setProperty("tag", -1);
    // The highlighter is parented to the log's document, which owns it; no pointer to it is kept.
    new TSynSQLMsg(m_log->document());
    // The log is added first. Every SQL tab is inserted before it, so it always stays the last
    // page.
    m_pages->addTab(m_log, QCoreApplication::translate("TfrmDorvak", "&Messages", "tshMessages"));

    m_pages->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pages->tabBar(), &QWidget::customContextMenuRequested, this, &TSQLPanel::onTabBarMenu);
    connect(m_pages, &QTabWidget::currentChanged, this, &TSQLPanel::onCurrentTabChanged);

    static_cast<QVBoxLayout*>(layout())->addWidget(m_pages, 1);
}

QAction* TSQLPanel::action(const QString& name) const
{
    // Looks an action up by object name among these nine; any other name gives nullptr.
    for (QAction* candidate : {m_acExecuteSQL, m_acNewSQL, m_acOpenSQL, m_acSaveAsSQL, m_acInsertFilename, m_acSQLHelp,
                               m_miCloseTab, m_miCloseAllTabs, m_miCloseAllButThis}) {
        if (candidate->objectName() == name)
            return candidate;
    }
    return nullptr;
}

QPlainTextEdit* TSQLPanel::activeEditor() const
{
    return m_activeEditor;
}

QPlainTextEdit* TSQLPanel::messagesLog() const
{
    return m_log;
}

int TSQLPanel::sqlTabCount() const
{
    return m_pages->count() - 1; // the messages tab is always there
}

TSQLEditor* TSQLPanel::editorAt(int index) const
{
    // qobject_cast gives nullptr for the log and for an index outside the pages, so this also
    // works as a test of whether a page is an SQL tab.
    return qobject_cast<TSQLEditor*>(m_pages->widget(index));
}

bool TSQLPanel::NewSQLTab()
{
    if (sqlTabCount() >= MaxSQLTabs)
        return false;
    // The new tab goes just before the log. Example: with SQL tabs at 0 and 1 and the log at 2,
    // the new editor is inserted at 2 as "seSQL3" with tag 3, and the log moves to 3.
    const int index = sqlTabCount();
    auto* editor = new TSQLEditor(m_pages);
    editor->setObjectName(QStringLiteral("seSQL%1").arg(index + 1));
    editor->setTag(index + 1);
    editor->setFont(m_font);
    editor->setContextMenu(m_toolsMenu);
    connect(editor, &QPlainTextEdit::textChanged, this, &TSQLPanel::updateActionStates);
    connect(editor, &TSQLEditor::statementRequested, this, [this] {
        const QString statement = statementUnderCaret();
        if (!statement.isEmpty())
            Q_EMIT executeStatementRequested(statement);
    });
    m_pages->insertTab(index, editor, QCoreApplication::translate("TfrmDorvak", "SQL&%1", "tshSQL").arg(index + 1));
    m_activeEditor = editor;
    m_pages->setCurrentIndex(index);
    updateActionStates();
    return true;
}

void TSQLPanel::onCurrentTabChanged(int index)
{
    // Selecting the log leaves the last SQL editor active, so Execute, insertion and file loading
    // still target it.
    if (TSQLEditor* editor = editorAt(index))
        m_activeEditor = editor;
    updateActionStates();
}

void TSQLPanel::updateActionStates()
{
    // Execute needs an active editor that holds some text.
    m_acExecuteSQL->setEnabled(m_activeEditor && !m_activeEditor->document()->isEmpty());
    m_acNewSQL->setEnabled(sqlTabCount() < MaxSQLTabs);
    // A count above 2 means at least two SQL tabs besides the log, so the last SQL tab can never
    // be closed and the current page must be an editor.
    m_miCloseTab->setEnabled(m_pages->count() > 2 && editorAt(m_pages->currentIndex()) != nullptr);
}

void TSQLPanel::onTabBarMenu(const QPoint& pos)
{
    const int index = m_pages->tabBar()->tabAt(pos);
    // A right click on the tab bar outside any tab opens no menu.
    if (index < 0)
        return;
    m_pages->setCurrentIndex(index);
    updateActionStates();
    m_tabMenu->exec(m_pages->tabBar()->mapToGlobal(pos));
}

void TSQLPanel::removeSQLTab(TSQLEditor* editor)
{
    const int index = m_pages->indexOf(editor);
    if (index < 0)
        return;
    if (editor == m_activeEditor)
        m_activeEditor = nullptr;
    m_pages->removeTab(index);
    // removeTab only detaches the page, so the editor is deleted here.
    delete editor;
    // Removing the active tab must not leave the messages tab selected while
    // SQL tabs remain: a neighbour takes over.
    if (!m_activeEditor && sqlTabCount() > 0) {
        // Example: with SQL tabs 0 to 2, removing the current tab 2 can leave the log, now at
        // index 2, selected. qMin(2, 1) then selects the SQL tab at index 1.
        if (!editorAt(m_pages->currentIndex()))
            m_pages->setCurrentIndex(qMin(index, sqlTabCount() - 1));
        m_activeEditor = editorAt(m_pages->currentIndex());
    }
    updateActionStates();
}

void TSQLPanel::closeTab()
{
    // This is the same rule updateActionStates uses to enable the menu entry, checked again at the
    // moment the entry is used.
    if (m_pages->count() <= 2 || !editorAt(m_pages->currentIndex()))
        return;
    removeSQLTab(m_activeEditor);
}

void TSQLPanel::closeAllTabs()
{
    // Every SQL tab goes, and then a fresh, empty tab numbered 1 is made.
    while (sqlTabCount() > 0)
        removeSQLTab(editorAt(0));
    NewSQLTab();
}

void TSQLPanel::closeAllButThis()
{
    TSQLEditor* keep = m_activeEditor;
    if (!keep)
        return;
    // Walks backwards, so each removal only shifts indices that have already been visited.
    for (int index = sqlTabCount() - 1; index >= 0; --index) {
        if (editorAt(index) != keep)
            removeSQLTab(editorAt(index));
    }
    // The kept tab, now alone at index 0, gets tag 1.
    keep->setTag(1);
    m_pages->setCurrentIndex(0);
}

void TSQLPanel::InsertAtCaret(const QString& text)
{
    if (!m_activeEditor)
        return;
    QTextCursor cursor = m_activeEditor->textCursor();
    cursor.insertText(text); // replaces the selection
    // Putting the cursor back leaves the caret just after the inserted text.
    m_activeEditor->setTextCursor(cursor);
}

void TSQLPanel::appendLine(const QString& line)
{
    if (!m_activeEditor)
        return;
    QTextCursor cursor(m_activeEditor->document());
    cursor.movePosition(QTextCursor::End);
    // The line is written onto the last line when that line is empty, and onto a new line after it
    // otherwise.
    if (!cursor.block().text().isEmpty())
        cursor.insertBlock();
    cursor.insertText(line);
    m_activeEditor->setTextCursor(cursor);
    m_activeEditor->ensureCursorVisible();
}

QString TSQLPanel::executionText() const
{
    if (!m_activeEditor)
        return {};
    const QTextCursor cursor = m_activeEditor->textCursor();
    if (!cursor.hasSelection())
        return m_activeEditor->toPlainText();
    // selectedText marks line breaks with U+2029, which are turned into "\n" here like the plain
    // text.
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

QString TSQLPanel::statementUnderCaret() const
{
    if (!m_activeEditor)
        return {};
    // A statement is the run of non-blank lines around the caret. Example: in the lines "a", "",
    // "b", "c", "" with the caret on "c", the result is "b\nc". A caret on a blank line gives an
    // empty result.
    QTextBlock block = m_activeEditor->textCursor().block();
    if (isBlankLine(block))
        return {};
    while (block.previous().isValid() && !isBlankLine(block.previous()))
        block = block.previous();
    QStringList lines;
    for (; block.isValid() && !isBlankLine(block); block = block.next())
        lines << block.text();
    return lines.join(u'\n');
}

void TSQLPanel::clearLog()
{
    m_log->clear();
}

void TSQLPanel::logLine(const QString& text)
{
    QTextCursor cursor(m_log->document());
    cursor.movePosition(QTextCursor::End);
    // An empty log already is one empty line; otherwise the entry's empty line
    // starts after the line break that ends the last entry.
    const bool empty = m_log->document()->isEmpty();
    // Example: logging "A" and then "B" into an empty log gives "\nA\n\nB", so an empty line
    // separates the entries.
    cursor.insertText((empty ? QStringLiteral("\n") : QStringLiteral("\n\n")) + text);
    m_log->setTextCursor(cursor);
    m_log->ensureCursorVisible();
}

void TSQLPanel::showMessagesTab()
{
    m_pages->setCurrentIndex(m_pages->count() - 1);
}

bool TSQLPanel::loadFile(const QString& fileName)
{
    if (!m_activeEditor)
        return false;
    const std::optional<QString> text = readTextFile(fileName);
    if (!text)
        return false;
    // Through the cursor rather than setPlainText, so the load can be undone.
    QTextCursor cursor(m_activeEditor->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(*text);
    // After the whole text has been replaced, the caret is put at the start of the file.
    cursor.movePosition(QTextCursor::Start);
    m_activeEditor->setTextCursor(cursor);
    return true;
}

bool TSQLPanel::saveFile(const QString& fileName) const
{
    if (!m_activeEditor)
        return false;
    // QSaveFile writes to a temporary file and only replaces the target on commit. The file is
    // written as UTF-8 with "\n" line breaks and no byte-order mark.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(m_activeEditor->toPlainText().toUtf8());
    return file.commit();
}

void TSQLPanel::SaveSQLTabs(const QString& folder) const
{
    // Only our own files go: the folder may hold other programs' logs.
    static const QRegularExpression ownFile(QStringLiteral("^Dorvak\\d*\\.log$"));
    const QDir dir(folder);
    const QStringList logs = dir.entryList({QStringLiteral("*.log")}, QDir::Files | QDir::Hidden);
    for (const QString& name : logs) {
        // If any of the old files cannot be removed, the save stops at once and no tab is written.
        if (ownFile.match(name).hasMatch() && !QFile::remove(dir.filePath(name)))
            return;
    }
    // Tabs that hold only blanks are skipped, so the file numbers can have gaps. RestoreSQLTabs
    // allows for this by skipping the missing numbers.
    for (int index = 0; index < sqlTabCount(); ++index) {
        QString text = editorAt(index)->toPlainText();
        if (text.trimmed().isEmpty())
            continue;
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        // Each file is UTF-16LE with a byte-order mark and "\r\n" line breaks; readTextFile
        // recognises the mark when the files are restored.
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        const QByteArray bytes = encoder(text);
        // The file number is the tab's position plus 1, not its tag.
        QSaveFile file(tabFileName(folder, index + 1));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return;
    }
}

void TSQLPanel::RestoreSQLTabs(const QString& folder)
{
    // All current SQL tabs are discarded before anything is read from the folder.
    while (sqlTabCount() > 0)
        removeSQLTab(editorAt(0));

    const QString oldName = QDir(folder).filePath(QStringLiteral("Dorvak.log"));
    const QString firstName = tabFileName(folder, 1);
    // A single file under the unnumbered name becomes file 1, but only when there is no file 1
    // yet.
    if (QFileInfo::exists(oldName) && !QFileInfo::exists(firstName))
        QFile::rename(oldName, firstName);

    for (int number = 1; number <= MaxSQLTabs; ++number) {
        const QString fileName = tabFileName(folder, number);
        if (!QFileInfo::exists(fileName))
            continue;
        const std::optional<QString> text = readTextFile(fileName);
        // A file that cannot be read, or one beyond the tab limit, is skipped. NewSQLTab makes the
        // new editor active, so the text below goes into it.
        if (!text || !NewSQLTab())
            continue;
        m_activeEditor->setPlainText(*text);
        m_activeEditor->moveCursor(QTextCursor::End);
    }
    // Even an empty folder ends with one SQL tab.
    if (sqlTabCount() == 0)
        NewSQLTab();
}

void TSQLPanel::updateColors(const QPalette& palette)
{
    m_log->setPalette(palette);
    for (int index = 0; index < sqlTabCount(); ++index) {
        TSQLEditor* editor = editorAt(index);
        editor->setPalette(palette);
        // Besides the palette, each editor's highlighter recomputes its keyword colour and
        // recolours the whole document.
        editor->highlighter()->updateColors(palette);
    }
}

void TSQLPanel::openWithDialog()
{
    const QString fileName = QFileDialog::getOpenFileName(
        this, QCoreApplication::translate("TfrmDorvak", "Open SQL File", "SOpenSQLFile"), QString(), sqlFileFilter());
    // Cancelling the dialog gives an empty name, and nothing is read.
    if (fileName.isEmpty())
        return;
    if (!loadFile(fileName))
        QMessageBox::warning(this, QString(),
                             QCoreApplication::translate("TfrmDorvak", "Cannot read '%1'", "SCannotReadSQLFile")
                                 .arg(QDir::toNativeSeparators(fileName)));
}

void TSQLPanel::saveWithDialog()
{
    const QString fileName = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("TfrmDorvak", "Save SQL File", "SSaveSQLFile"), QString(), sqlFileFilter());
    if (fileName.isEmpty())
        return;
    // A failure to open the file or to commit it shows a warning naming the file.
    if (!saveFile(fileName))
        QMessageBox::warning(this, QString(),
                             QCoreApplication::translate("TfrmDorvak", "Cannot write '%1'", "SCannotWriteSQLFile")
                                 .arg(QDir::toNativeSeparators(fileName)));
}

} // namespace dorvak::sql
