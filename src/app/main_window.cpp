// main_window.cpp: the main window's frame: table tabs over the workspace of
// table windows, status bar, recent files, drag and drop, the window commands,
// the open and exit commands, the keys of the whole program and the creation
// and closing sequences. The commands themselves are rows of the command table
// (main_window_commands.cpp).
#include "app/main_window.h"

#include "app/code_page_dialog.h"
#include "app/hand_off.h"
#include "app/help_window.h"
#include "app/icons.h"
#include "app/options_dialog.h"
#include "app/qv_system.h"
#include "engine/ops/table_opening.h"
#include "impexp/progress_window.h"
#include "sql/sql_panel.h"
#include "sql/statement_execution.h"
#include "tablewin/qv_db_grid.h"
#include "tablewin/table_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QStyleHints>
#include <QTabBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace dorvak::app {

using tablewin::TfrmTableForm;

TfrmDorvak::TfrmDorvak(std::unique_ptr<Settings> settings, QWidget* parent)
    : QMainWindow(parent)
    , m_settings(settings ? std::move(settings) : std::make_unique<Settings>())
{
    setObjectName(QStringLiteral("TfrmDorvak"));
    setWindowTitle(QStringLiteral("Dorvak Professional"));
    setWindowIcon(commandIcon(QStringLiteral("application")));
    setAcceptDrops(true);

    // The application data folder, made when missing; the installer an update left there goes.
    m_applPath = GetApplDataFolder();
    QDir().mkpath(m_applPath);
    QFile::remove(m_applPath + QStringLiteral("DorvakProSetup.exe"));

    // The theme first: the defaults of the row colours are the theme's own.
    m_settings->LoadParameters();
    SetTheme(m_settings->theme());
    DisplayDefaults defaults;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        defaults.bounds = {0, 0, screen->size().width(), screen->size().height()};
    defaults.gridFont.size = std::max(1, QApplication::font().pointSize());
    defaults.windowColor = QApplication::palette().color(QPalette::Base).name();
    m_settings->setDisplayDefaults(defaults);
    m_settings->LoadParameters();

    // The table area (tabs over the workspace) shares a splitter with the SQL panel.
    auto* central = new QWidget(this);
    m_tableArea = central;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tabs = new QTabBar(central);
    m_tabs->setObjectName(QStringLiteral("pcTables"));
    m_tabs->setDocumentMode(true);
    m_tabs->setExpanding(false);
    m_tabs->setMovable(false);
    m_tabs->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tabs->hide();
    m_mdiArea = new QMdiArea(central);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setViewMode(QMdiArea::SubWindowView);
    m_mdiArea->setActivationOrder(QMdiArea::CreationOrder);
    m_mdiArea->setBackground(QApplication::palette().brush(QPalette::Dark)); // the theme's, not a fixed grey
    layout->addWidget(m_tabs);
    layout->addWidget(m_mdiArea, 1);
    connect(m_tabs, &QTabBar::currentChanged, this, &TfrmDorvak::tabChanged);
    connect(m_tabs, &QTabBar::customContextMenuRequested, this, &TfrmDorvak::showTabMenu);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &TfrmDorvak::subWindowActivated);

    createActions();
    createMenus();
    connectExchangeCommands();
    createToolBar();
    addKeysOutOfSight();
    createStatusBar();
    createSqlPanel();
    loadRecentMenu();
    retranslate();
    qApp->installEventFilter(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this, &TfrmDorvak::followDesktopTheme);
#endif

    const BoundsRect& bounds = m_settings->boundsRect();
    if (bounds.right > bounds.left && bounds.bottom > bounds.top)
        setGeometry(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
    else
        resize(797, 542);
    if (m_settings->isMaximized())
        setWindowState(windowState() | Qt::WindowMaximized);

    SetStatus(QCoreApplication::translate("TfrmDorvak", "Open a file please", "IDS_104"));
    UpdateActs();
}

// Status bar

void TfrmDorvak::createStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("SB"));
    statusBar()->setSizeGripEnabled(true);
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(statusBar());
        panel->setObjectName(QStringLiteral("SBPanel%1").arg(i));
        if (i > 0)
            panel->setAlignment(Qt::AlignCenter);
        statusBar()->addWidget(panel, i == 0 ? 1 : 0);
        m_statusPanels[i] = panel;
    }
    UpdateSB();
}

void TfrmDorvak::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // A standing status message is said again in the new language.
        if (m_statusMessage)
            m_statusPanels[0]->setText(u' ' + m_statusMessage());
    }
    QMainWindow::changeEvent(event);
}

// Status bar

namespace {

/// The status messages that stand for a while ("Ready"), which a language
/// change translates again.
constexpr TfrmDorvak::StatusMessage StandingStatusMessages[] = {
    [] { return QCoreApplication::translate("TfrmDorvak", "Ready", "IDS_12"); },
    [] { return QCoreApplication::translate("TfrmTableForm", "Ready", "IDS_45"); },
    [] { return QCoreApplication::translate("TfrmDorvak", "Open a file please", "IDS_104"); },
    [] { return QCoreApplication::translate("TfrmDorvak", "Opening file, please wait...", "IDS_26"); },
};

} // namespace

void TfrmDorvak::SetStatus(const QString& text)
{
    m_statusPanels[0]->setText(u' ' + text);
    m_statusPanels[0]->repaint();
    m_statusMessage = nullptr;
    for (const StatusMessage message : StandingStatusMessages)
        if (text == message()) {
            m_statusMessage = message;
            break;
        }
}

QString TfrmDorvak::statusText() const
{
    return m_statusPanels[0]->text().mid(1);
}

void TfrmDorvak::UpdateSB()
{
    const QFontMetrics metrics(statusBar()->font());
    for (int i = 1; i < 4; ++i) {
        const int extra = i == 3 ? 40 : 0;
        const int width = std::max(40, metrics.horizontalAdvance(m_statusPanels[i]->text()) + 10 + extra);
        m_statusPanels[i]->setFixedWidth(width);
    }
}

void TfrmDorvak::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    UpdateSB();
}

void TfrmDorvak::updateLockPanels(QKeyEvent* event)
{
    // Lock states are not reported by the window system here; a letter typed
    // without Shift in upper case tells Caps Lock is on, a digit from the
    // keypad tells Num Lock is.
    const QString text = event->text();
    if (text.size() == 1) {
        const QChar c = text[0];
        if (c.isLetter() && c.isUpper() != c.isLower()) {
            const bool shift = event->modifiers() & Qt::ShiftModifier;
            const bool caps = c.isUpper() != shift;
            m_statusPanels[1]->setText(caps ? QStringLiteral("CAPS") : QString());
        }
        if (event->modifiers() & Qt::KeypadModifier)
            m_statusPanels[2]->setText(c.isDigit() ? QStringLiteral("NUM") : QString());
    }
}

// Recent files

void TfrmDorvak::AddRecentFile(const QString& fileName, int position)
{
    auto* item = new QAction(commandIcon(QStringLiteral("table")), fileName, m_recentMenu);
    connect(item, &QAction::triggered, this, [this, item] { recentClicked(item->text().remove(u'&')); });
    const QList<QAction*> items = m_recentMenu->actions();
    if (position >= 0 && position < items.size())
        m_recentMenu->insertAction(items[position], item);
    else
        m_recentMenu->addAction(item);
}

QStringList TfrmDorvak::recentFileNames() const
{
    QStringList names;
    for (QAction* item : m_recentMenu->actions())
        names.append(item->text().remove(u'&'));
    return names;
}

void TfrmDorvak::loadRecentMenu()
{
    m_settings->loadRecentFiles();
    for (const QString& name : m_settings->recentFiles())
        AddRecentFile(name, -1);
}

void TfrmDorvak::saveRecentList()
{
    QStringList names;
    for (const QString& name : recentFileNames())
        if (QFileInfo(name).isFile())
            names.append(name);
    // The list is written in menu order, newest first.
    const QStringList stored = m_settings->recentFiles();
    for (const QString& name : stored)
        m_settings->removeRecentFile(name);
    for (auto it = names.crbegin(); it != names.crend(); ++it)
        m_settings->addRecentFile(*it, QString());
    m_settings->saveRecentFiles();
}

void TfrmDorvak::recentClicked(const QString& fileName)
{
    for (QAction* item : m_recentMenu->actions()) {
        if (item->text().remove(u'&') != fileName)
            continue;
        if (!QFileInfo::exists(fileName)) {
            QMessageBox::warning(
                this, windowTitle(),
                QCoreApplication::translate("TfrmDorvak", "File \"%1\" does not exist", "IDS_130").arg(fileName));
            m_recentMenu->removeAction(item);
            item->deleteLater();
            return;
        }
        // To the top, then open.
        m_recentMenu->removeAction(item);
        const QList<QAction*> items = m_recentMenu->actions();
        if (items.isEmpty())
            m_recentMenu->addAction(item);
        else
            m_recentMenu->insertAction(items.first(), item);
        CreateTableForm(fileName, false, false);
        return;
    }
}

// Table windows and tabs

QList<TfrmTableForm*> TfrmDorvak::tableForms() const
{
    QList<TfrmTableForm*> forms;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList())
        if (auto* form = qobject_cast<TfrmTableForm*>(window->widget()))
            forms.append(form);
    return forms;
}

TfrmTableForm* TfrmDorvak::activeTableForm() const
{
    if (m_activeForm)
        return m_activeForm;
    if (QMdiSubWindow* window = m_mdiArea->activeSubWindow())
        return qobject_cast<TfrmTableForm*>(window->widget());
    return nullptr;
}

void TfrmDorvak::tabChanged(int index)
{
    if (index < 0)
        return;
    const int tag = m_tabs->tabData(index).toInt();
    for (QMdiSubWindow* window : m_mdiArea->subWindowList())
        if (auto* form = qobject_cast<TfrmTableForm*>(window->widget()); form && form->tag() == tag) {
            if (m_mdiArea->activeSubWindow() != window)
                m_mdiArea->setActiveSubWindow(window);
            return;
        }
}

void TfrmDorvak::subWindowActivated(QMdiSubWindow* window)
{
    if (!window)
        return;
    releaseCommandKeys(window);
    if (auto* form = qobject_cast<TfrmTableForm*>(window->widget()))
        tableFormActivated(form);
}

void TfrmDorvak::releaseCommandKeys(QWidget* part)
{
    // The frame of a table window closes it with Ctrl+F4 and Ctrl+W, the SQL
    // panel runs its text with F5: a key that a command has too (Ctrl+W: Auto
    // Fit, F5: Execute) would be claimed twice and reach neither.
    const auto claimed = [this](const QKeySequence& key) {
        return std::any_of(m_actions.cbegin(), m_actions.cend(),
                           [&key](const QAction* command) { return command->shortcut() == key; });
    };
    for (QAction* own : part->actions()) {
        QList<QKeySequence> keys = own->shortcuts();
        if (keys.removeIf(claimed) > 0)
            own->setShortcuts(keys);
    }
}

void TfrmDorvak::tableFormActivated(TfrmTableForm* form)
{
    if (!form || m_closing)
        return;
    m_activeForm = form;
    const QString folder = QFileInfo(form->FFileName()).absolutePath() + u'/';
    if (!form->FFileName().isEmpty() && folder.compare(m_applPath, Qt::CaseInsensitive) != 0)
        m_lastFileName = form->FFileName();
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->tabData(i).toInt() == form->tag()) {
            const QSignalBlocker block(m_tabs);
            m_tabs->setCurrentIndex(i);
        }
    UpdateActs();
}

void TfrmDorvak::tableFormClosing(TfrmTableForm* form)
{
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->tabData(i).toInt() == form->tag()) {
            const QSignalBlocker block(m_tabs);
            m_tabs->removeTab(i);
            break;
        }
    if (m_activeForm == form)
        m_activeForm = nullptr;
    // The next window becomes the active one once this one is gone.
    QTimer::singleShot(0, this, [this] {
        if (!m_activeForm)
            if (QMdiSubWindow* window = m_mdiArea->activeSubWindow())
                if (auto* next = qobject_cast<TfrmTableForm*>(window->widget()))
                    tableFormActivated(next);
        if (!m_activeForm && !tableForms().isEmpty())
            tableFormActivated(tableForms().last());
        UpdateActs();
    });
    UpdateActs();
}

void TfrmDorvak::showTabMenu(const QPoint& position)
{
    const int index = m_tabs->tabAt(position);
    if (index < 0)
        return;
    m_tabs->setCurrentIndex(index);
    menu(QStringLiteral("pmTables"))->popup(m_tabs->mapToGlobal(position));
}

void TfrmDorvak::showGridMenu(const QPoint& position)
{
    if (TfrmTableForm* form = activeTableForm())
        menu(QStringLiteral("PM"))->popup(form->grid()->viewport()->mapToGlobal(position));
}

// Window commands

void TfrmDorvak::closeFileCommand()
{
    if (TfrmTableForm* form = activeTableForm())
        if (auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            window->close();
}

void TfrmDorvak::closeAllCommand()
{
    // Close the active window until none is left (or one refuses to close).
    int guard = static_cast<int>(tableForms().size()) + 1;
    while (TfrmTableForm* form = activeTableForm()) {
        auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        if (!window || !window->close() || --guard == 0)
            break;
        QCoreApplication::processEvents();
    }
}

void TfrmDorvak::closeAllButThis()
{
    TfrmTableForm* keep = activeTableForm();
    if (!keep)
        return;
    for (TfrmTableForm* form : tableForms())
        if (form->tag() != keep->tag())
            if (auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
                window->close();
}

void TfrmDorvak::openTableFolder()
{
    if (TfrmTableForm* form = activeTableForm())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(form->FFileName()).absolutePath()));
}

void TfrmDorvak::cascadeCommand()
{
    m_mdiArea->cascadeSubWindows();
}

void TfrmDorvak::tileWindows(Qt::Orientation direction)
{
    // Each window spans the workspace across the direction they are laid out in.
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList();
    if (windows.isEmpty())
        return;
    const QSize area = m_mdiArea->viewport()->size();
    const int count = static_cast<int>(windows.size());
    int offset = 0;
    for (QMdiSubWindow* window : windows) {
        window->showNormal();
        if (direction == Qt::Vertical) {
            window->setGeometry(0, offset, area.width(), area.height() / count);
            offset += area.height() / count;
        } else {
            window->setGeometry(offset, 0, area.width() / count, area.height());
            offset += area.width() / count;
        }
    }
}

void TfrmDorvak::nextWindowCommand()
{
    m_mdiArea->activateNextSubWindow();
}

void TfrmDorvak::priorWindowCommand()
{
    m_mdiArea->activatePreviousSubWindow();
}

void TfrmDorvak::maximizeCommand()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void TfrmDorvak::adjustColumnsCommand()
{
    if (TfrmTableForm* form = activeTableForm())
        form->adjustColumns();
}

void TfrmDorvak::selectDeselectFieldCommand()
{
    if (TfrmTableForm* form = activeTableForm())
        form->SelectDeselectField(form->currentFieldName());
}

// Opening, closing and the exit command

void TfrmDorvak::openCommand()
{
    const QString filter = QCoreApplication::translate(
        "TfrmDorvak", "DBF Files (*.dbf);;Memo-files (*.fpt *.dbt);;All files (*)", "IDS_61");
    const QStringList files = QFileDialog::getOpenFileNames(
        this, QCoreApplication::translate("TfrmDorvak", "Open", "OpenDialog"),
        m_lastFileName.isEmpty() ? QDir::currentPath() : QFileInfo(m_lastFileName).absolutePath(), filter);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QString& file : files)
        CreateTableForm(file, false, false);
    QApplication::restoreOverrideCursor();
}

void TfrmDorvak::exitCommand()
{
    if (TfrmTableForm* form = activeTableForm()) {
        // One thing at a time: an edit first, then the filter panel.
        if (form->isEditing() || form->grid()->isCellEditing()) {
            form->cancelEdit();
            return;
        }
        if (form->isFilterPanelShown()) {
            filterCommand();
            return;
        }
    }
    if (IsExporting)
        return;
    close();
}

void TfrmDorvak::closeEvent(QCloseEvent* event)
{
    // Every table window is asked first: one with an edit that cannot be saved may refuse.
    for (TfrmTableForm* form : tableForms()) {
        auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        if (window && !window->close()) {
            event->ignore();
            return;
        }
    }
    m_closing = true;
    m_settings->setMaximized(isMaximized());
    const QRect bounds = normalGeometry();
    m_settings->setBoundsRect(
        {bounds.left(), bounds.top(), bounds.left() + bounds.width(), bounds.top() + bounds.height()});
    m_settings->setShowSqlPanel(!m_sqlPanel->isHidden());
    if (!m_sqlPanel->isHidden() && m_sqlPanel->height() > 0)
        m_settings->setSqlPanelHeight(m_sqlPanel->height());
    m_sqlPanel->SaveSQLTabs(m_applPath);
    m_settings->SaveParameters({m_options != nullptr, m_codePageDialog != nullptr});
    std::vector<std::string> cursors;
    for (const QString& name : std::as_const(m_cursorTables))
        cursors.push_back(name.toStdString());
    ops::DeleteCursors(m_applPath.toStdString(), cursors);
    saveRecentList();
    event->accept();
}

// Drag and drop

void TfrmDorvak::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfrmDorvak::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    for (const QUrl& url : urls) {
        const QString file = url.toLocalFile();
        if (file.isEmpty() || file.size() > 1024)
            continue;
        const QString suffix = QFileInfo(file).suffix().toLower();
        if (suffix == QLatin1String("sql") || suffix == QLatin1String("prg")) {
            // A script replaces the text of the active SQL editor.
            setSqlPanelShown(true);
            m_sqlPanel->loadFile(file);
            continue;
        }
        CreateTableForm(file, false, false);
    }
}

// Keys

bool TfrmDorvak::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        updateLockPanels(key);
        // Esc stops a statement that runs.
        if (key->key() == Qt::Key_Escape && m_sqlRunning) {
            stopSql();
            return true;
        }
        // F1 on a highlighted menu item: the help of its command.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && showMenuHelp(watched))
            return true;
        // F1 in the SQL panel: the SQL help.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && !QApplication::activeModalWidget()) {
            auto* target = qobject_cast<QWidget*>(watched);
            if (target && m_sqlPanel && m_sqlPanel->isAncestorOf(target)) {
                showHelp(100);
                return true;
            }
        }
        // F1 over a dialog: that dialog's help (the main window's F1 is acHelp).
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            QWidget* modal = QApplication::activeModalWidget();
            auto* target = qobject_cast<QWidget*>(watched);
            if (modal && target && !qobject_cast<QMessageBox*>(modal) &&
                (modal == target || modal->isAncestorOf(target))) {
                showHelpFor(modal);
                return true;
            }
        }
        if (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ControlModifier)) {
            // Ctrl+Tab from a control of the main window goes to the active table's grid.
            auto* widget = qobject_cast<QWidget*>(watched);
            TfrmTableForm* form = activeTableForm();
            if (widget && form && widget->window() == this && !form->isAncestorOf(widget)) {
                form->grid()->setFocus();
                return true;
            }
            // From the last table's window to the SQL editor.
            if (widget && form && form->isAncestorOf(widget) && m_sqlPanel->isVisible()
                && m_tabs->currentIndex() == m_tabs->count() - 1 && m_sqlPanel->activeEditor()) {
                m_sqlPanel->activeEditor()->setFocus();
                return true;
            }
        }
    } else if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
        // Dialogs, and menus (pop-ups): without a window manager, nothing gives
        // the keys back to the main window when either goes.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow() && (qobject_cast<QDialog*>(widget) || qobject_cast<QMenu*>(widget)))
            dialogShownOrHidden(widget, event->type() == QEvent::Show);
    } else if (event->type() == QEvent::ContextMenu) {
        // The record menu over the active table's grid.
        TfrmTableForm* form = activeTableForm();
        if (form && watched == form->grid()->viewport()) {
            showGridMenu(static_cast<QContextMenuEvent*>(event)->pos());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmDorvak::dialogShownOrHidden(QWidget* dialog, bool shown)
{
    QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (owner && owner != this && !qobject_cast<QDialog*>(owner) && !qobject_cast<QMenu*>(owner))
        return; // a dialog of another window (help, a viewer) is that window's business
    if (shown) {
        // The menu bar holds the focus only while the user walks its menus.
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() == this && !qobject_cast<QMenuBar*>(focus))
            m_focusBeforeDialog = focus;
        return;
    }
    // Once the dialog has gone (and did not open another), the keys come back here at
    // once: without a window manager nothing else gives the main window its activation back.
    QTimer::singleShot(0, this, &TfrmDorvak::restoreFocusAfterDialog);
}

void TfrmDorvak::restoreFocusAfterDialog()
{
    if (m_closing || !isVisible())
        return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        if (window->isVisible() && (qobject_cast<QDialog*>(window) || qobject_cast<QMenu*>(window)))
            return;
    if (QWidget* active = QApplication::activeWindow(); active && active != this && active->isVisible())
        return; // the user went to another window of ours (help, a viewer)
    QWidget* target = m_focusBeforeDialog;
    if (!target || !target->isVisible() || target->window() != this) {
        TfrmTableForm* form = activeTableForm();
        target = form ? static_cast<QWidget*>(form->grid()) : nullptr;
    }
    activateWindow();
    if (target)
        target->setFocus(Qt::ActiveWindowFocusReason);
}

bool TfrmDorvak::showMenuHelp(QObject* watched)
{
    auto* open = qobject_cast<QMenu*>(watched);
    if (!open || !open->activeAction())
        return false;
    const QVariant topic = open->activeAction()->property("helpTopic");
    if (!topic.isValid())
        return false;
    // The menu closes first: the help is a window of its own.
    for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget())
        popup->close();
    showHelp(topic.toInt());
    return true;
}

} // namespace dorvak::app
