// main_window.cpp: the main window's frame: commands, menus, toolbar, table
// tabs, status bar, recent files, drag and drop, window commands, the exit
// command and the creation and closing sequences.
#include "app/main_window.h"

#include "app/hand_off.h"
#include "app/code_page_dialog.h"
#include "app/help_window.h"
#include "app/options_dialog.h"
#include "app/icons.h"
#include "app/language.h"
#include "app/qv_system.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/ops/table_opening.h"
#include "impexp/progress_window.h"
#include "sql/sql_panel.h"
#include "sql/statement_execution.h"
#include "tablewin/qv_db_grid.h"
#include "tablewin/table_window.h"
#include "version.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace dorvak::app {

using tablewin::TfrmTableForm;

namespace {

// The command set, in menu order: object name and shortcut. Captions and hints
// are set by retranslate, so they follow the language.
constexpr std::pair<const char*, const char*> Commands[] = {
    {"acNew", "Ctrl+N"},
    {"acOpen", "Ctrl+O"},
    {"acReopen", ""},
    {"acStructure", "Ctrl+S"},
    {"acSaveAs", "Ctrl+Shift+S"},
    {"acCloseFile", "Alt+C"},
    {"acCloseAll", ""},
    {"acAppendFrom", ""},
    {"acImport", "Ctrl+I"},
    {"acExport", "Ctrl+E"},
    {"acImportFromServer", "Ctrl+Shift+I"},
    {"acExportToServer", "Ctrl+Shift+E"},
    {"acANSIToUTF8", ""},
    {"acUTF8ToANSI", ""},
    {"acEncrypt", ""},
    {"acDecrypt", ""},
    {"acPrintPreview", "Ctrl+P"},
    {"acClose", ""},
    {"acCut", ""},
    {"acCopy", "Ctrl+C"},
    {"acPaste", ""},
    {"acCopyRec", ""},
    {"acCloneRec", ""},
    {"acSetNull", ""},
    {"acSelectDeselectField", ""},
    {"acFindDialog", "Ctrl+F"},
    {"acFindNext", "F3"},
    {"acGoTo", "Ctrl+G"},
    {"acGoToField", "Ctrl+J"},
    {"acAppIns", "Ins"},
    {"acDelete", "Ctrl+Del"},
    {"acDeleteField", ""},
    {"acDeleteAll", ""},
    {"acPack", ""},
    {"acRecall", "Ctrl+R"},
    {"miRecallAll", ""},
    {"acSQLPanel", "Ctrl+Q"},
    {"acMarkColumn", "Ctrl+M"},
    {"acHideColumn", "Ctrl+H"},
    {"acCascade", "Ctrl+Shift+C"},
    {"acTileHor", "Ctrl+Shift+H"},
    {"acTileVert", "Ctrl+Shift+V"},
    {"acNextWindow", "Ctrl+Shift+N"},
    {"acPriorWindow", "Ctrl+Shift+P"},
    {"acMaximize", "Alt+Return"},
    {"acAdjustColW", "Ctrl+W"},
    {"acFilter", "Ctrl+L"},
    {"acSort", "Ctrl+T"},
    {"acStatEx", ""},
    {"acStat", ""},
    {"acSetCP", ""},
    {"LeftTrim1", ""},
    {"RightTrim1", ""},
    {"AllTrim1", ""},
    {"acNullizeField", ""},
    {"acSelectDelRec", ""},
    {"acDeleteDuplicates", ""},
    {"acCompareFiles", ""},
    {"acGenerateSQL", ""},
    {"acChartWizard", ""},
    {"acDBScheme", ""},
    {"acOptions", "F12"},
    {"acHelp", "F1"},
    {"acCheckUpdates", ""},
    {"acQuenvarlHomePage", ""},
    {"acDorvakHomePage", ""},
    {"acContactUs", ""},
    {"acAbout", ""},
    {"acCloseAllButThis", ""},
    {"acOpenTableFolder", ""},
};

// Commands whose windows are not part of this version yet: shown, never enabled.
const QStringList NotAvailable = {
    "acNew",          "acStructure",  "acImport",           "acImportFromServer", "acExportToServer",
    "acPrintPreview", "acFindDialog", "acFindNext",         "acSQLPanel",         "acSort",
    "acStatEx",       "acStat",       "acDeleteDuplicates", "acCompareFiles",     "acGenerateSQL",
    "acChartWizard",  "acDBScheme",   "acCheckUpdates",
};

// Enabled exactly while a table window exists.
const QStringList NeedTable = {
    "acFindDialog",
    "acGoTo",
    "acAppIns",
    "acDelete",
    "acDeleteAll",
    "acPack",
    "acStat",
    "acSort",
    "acStructure",
    "acCascade",
    "acTileHor",
    "acTileVert",
    "acCopyRec",
    "acCloneRec",
    "acAdjustColW",
    "acStatEx",
    "acPrintPreview",
    "acFilter",
    "acDeleteField",
    "acCloseFile",
    "acExport",
    "acCloseAll",
    "acRecall",
    "acNextWindow",
    "acPriorWindow",
    "acSetCP",
    "acGoToField",
    "acExportToServer",
    "acReopen",
    "acNullizeField",
    "acEncrypt",
    "acCompareFiles",
    "acGenerateSQL",
    "acChartWizard",
    "acSetNull",
    "acSaveAs",
    "acSelectDelRec",
    "acMarkColumn",
    "acDeleteDuplicates",
    "acHideColumn",
    "acSelectDeselectField",
    "acAppendFrom",
    "miRecallAll",
    "LeftTrim1",
    "RightTrim1",
    "AllTrim1",
    "acCloseAllButThis",
    "acOpenTableFolder",
};

QPalette darkPalette()
{
    QPalette p;
    const QColor window(45, 45, 48), base(30, 30, 32), text(225, 225, 225), disabled(130, 130, 130);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(55, 55, 58));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(90, 160, 255));
    p.setColor(QPalette::Highlight, QColor(38, 110, 190));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Mid, QColor(70, 70, 74));
    p.setColor(QPalette::Light, QColor(80, 80, 84));
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Disabled, QPalette::Text, disabled);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    return p;
}

QColor colorFromSetting(const QString& text, const QColor& fallback)
{
    QColor color(text);
    if (color.isValid())
        return color;
    bool ok = false;
    const uint number = text.toUInt(&ok); // a colour number, 0x00BBGGRR
    return ok ? QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF) : fallback;
}

} // namespace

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
    layout->addWidget(m_tabs);
    layout->addWidget(m_mdiArea, 1);
    connect(m_tabs, &QTabBar::currentChanged, this, &TfrmDorvak::tabChanged);
    connect(m_tabs, &QTabBar::customContextMenuRequested, this, &TfrmDorvak::showTabMenu);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &TfrmDorvak::subWindowActivated);

    createActions();
    createMenus();
    connectExchangeCommands();
    createToolBar();
    createStatusBar();
    createSqlPanel();
    loadRecentMenu();
    retranslate();
    qApp->installEventFilter(this);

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


// Commands, menus, toolbar, status bar

void TfrmDorvak::createActions()
{
    for (const auto& [name, shortcut] : Commands) {
        auto* act = new QAction(this);
        act->setObjectName(QString::fromLatin1(name));
        if (shortcut[0] != '\0')
            act->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        act->setIcon(commandIcon(act->objectName()));
        m_actions.insert(act->objectName(), act);
    }
    m_recallAll = action(QStringLiteral("miRecallAll"));
    action("acNextWindow")->setShortcutContext(Qt::ApplicationShortcut);
    // Esc ends the program only when the user asked for it; it is bound in retranslate.
    auto on = [this](const char* name, auto slot) {
        connect(action(QLatin1String(name)), &QAction::triggered, this, slot);
    };
    on("acOpen", [this] { openCommand(); });
    on("acReopen", [this] { ReOpenCurrTable(true); });
    on("acCloseFile", [this] {
        if (TfrmTableForm* form = activeTableForm())
            if (auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
                window->close();
    });
    on("acCloseAll", [this] {
        // Close the active window until none is left (or one refuses to close).
        int guard = static_cast<int>(tableForms().size()) + 1;
        while (TfrmTableForm* form = activeTableForm()) {
            auto* window = qobject_cast<QMdiSubWindow*>(form->parentWidget());
            if (!window || !window->close() || --guard == 0)
                break;
            QCoreApplication::processEvents();
        }
    });
    on("acCloseAllButThis", [this] { closeAllButThis(); });
    on("acOpenTableFolder", [this] { openTableFolder(); });
    on("acClose", [this] { exitCommand(); });
    on("acCascade", [this] { m_mdiArea->cascadeSubWindows(); });
    on("acTileHor", [this] {
        // One above the other, each as wide as the workspace.
        const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList();
        if (windows.isEmpty())
            return;
        const int height = m_mdiArea->viewport()->height() / static_cast<int>(windows.size());
        int y = 0;
        for (QMdiSubWindow* window : windows) {
            window->showNormal();
            window->setGeometry(0, y, m_mdiArea->viewport()->width(), height);
            y += height;
        }
    });
    on("acTileVert", [this] {
        const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList();
        if (windows.isEmpty())
            return;
        const int width = m_mdiArea->viewport()->width() / static_cast<int>(windows.size());
        int x = 0;
        for (QMdiSubWindow* window : windows) {
            window->showNormal();
            window->setGeometry(x, 0, width, m_mdiArea->viewport()->height());
            x += width;
        }
    });
    on("acNextWindow", [this] { m_mdiArea->activateNextSubWindow(); });
    on("acPriorWindow", [this] { m_mdiArea->activatePreviousSubWindow(); });
    on("acMaximize", [this] {
        if (isMaximized())
            showNormal();
        else
            showMaximized();
    });
    on("acAdjustColW", [this] {
        if (TfrmTableForm* form = activeTableForm())
            form->adjustColumns();
    });
    on("acFilter", [this] { filterCommand(); });
    on("acHideColumn", [this] { hideColumnCommand(); });
    on("acMarkColumn", [this] { markColumnCommand(); });
    on("acSelectDeselectField", [this] {
        if (TfrmTableForm* form = activeTableForm())
            form->SelectDeselectField(form->currentFieldName());
    });
    on("acPack", [this] { packCommand(); });
    on("acDelete", [this] { deleteRecordCommand(); });
    on("acRecall", [this] { recallCommand(); });
    on("miRecallAll", [this] { recallAllCommand(); });
    on("acDeleteAll", [this] { deleteAllCommand(); });
    on("acDeleteField", [this] { deleteFieldCommand(); });
    on("acNullizeField", [this] { nullizeFieldCommand(); });
    on("acSetNull", [this] { setNullCommand(); });
    on("LeftTrim1", [this] { trimSpacesCommand(0); });
    on("RightTrim1", [this] { trimSpacesCommand(1); });
    on("AllTrim1", [this] { trimSpacesCommand(2); });
    on("acSelectDelRec", [this] { selectDeletedRecordsCommand(); });
    on("acAppIns", [this] { appendInsertCommand(); });
    on("acCloneRec", [this] { cloneRecordCommand(); });
    on("acCopyRec", [this] { copyRecordCommand(); });
    on("acCopy", [this] { copyCommand(); });
    on("acCut", [this] { cutCommand(); });
    on("acPaste", [this] { pasteCommand(); });
    on("acQuenvarlHomePage", [] {
        QDesktopServices::openUrl(
            QUrl(QCoreApplication::translate("TfrmDorvak", "https://www.quenvarl.com/", "IDS_271")));
    });
    on("acDorvakHomePage", [] {
        QDesktopServices::openUrl(
            QUrl(QCoreApplication::translate("TfrmDorvak", "https://www.dorvak.com/", "IDS_272")));
    });
    on("acContactUs", [] {
        QDesktopServices::openUrl(
            QUrl(QCoreApplication::translate("TfrmDorvak", "https://www.dorvak.com/contact/", "IDS_265")));
    });
    for (const QString& name : NotAvailable)
        action(name)->setEnabled(false);
}

void TfrmDorvak::createMenus()
{
    auto add = [this](QMenu* menu, const char* name) { menu->addAction(action(QLatin1String(name))); };
    QMenu* file = menuBar()->addMenu(QString());
    file->setObjectName(QStringLiteral("miFile"));
    add(file, "acNew");
    add(file, "acOpen");
    m_recentMenu = new QMenu(this);
    m_recentMenu->setObjectName(QStringLiteral("pmRecent"));
    m_recentMenu->menuAction()->setObjectName(QStringLiteral("miRecent"));
    m_recentMenu->setIcon(commandIcon(QStringLiteral("recent")));
    file->addMenu(m_recentMenu);
    add(file, "acReopen");
    add(file, "acStructure");
    add(file, "acSaveAs");
    add(file, "acCloseFile");
    add(file, "acCloseAll");
    file->addSeparator();
    add(file, "acAppendFrom");
    add(file, "acImport");
    add(file, "acExport");
    add(file, "acImportFromServer");
    add(file, "acExportToServer");
    m_convertMenu = file->addMenu(QString());
    m_convertMenu->setObjectName(QStringLiteral("miConvertTo"));
    m_windowsMenu = m_convertMenu->addMenu(QStringLiteral("Windows"));
    m_windowsMenu->setObjectName(QStringLiteral("miWindows"));
    m_dosMenu = m_convertMenu->addMenu(QStringLiteral("MS-DOS"));
    m_dosMenu->setObjectName(QStringLiteral("miMSDOS"));
    // The items' tags are the rows of the code page table; the conversion itself comes with the code page dialog.
    static const std::pair<int, const char*> windowsPages[] = {{9, "874 Thai Windows"},
                                                               {11, "932 Japanese Windows"},
                                                               {12, "936 Chinese Simplified Windows"},
                                                               {13, "949 Korean Windows"},
                                                               {14, "950 Traditional Chinese Windows"},
                                                               {15, "1250 Eastern European Windows"},
                                                               {16, "1251 Russian Windows"},
                                                               {17, "1252 Windows ANSI"},
                                                               {18, "1253 Greek Windows"},
                                                               {19, "1254 Turkish Windows"},
                                                               {20, "1255 Hebrew Windows"},
                                                               {21, "1256 Arabic Windows"}};
    static const std::pair<int, const char*> dosPages[] = {{0, "437 U.S. MS-DOS"},
                                                           {1, "620 Mazovia (Polish) MS-DOS"},
                                                           {2, "737 Greek MS-DOS (437G)"},
                                                           {3, "850 International MS-DOS"},
                                                           {4, "852 Eastern European MS-DOS"},
                                                           {5, "857 Turkish MS-DOS"},
                                                           {6, "861 Icelandic MS-DOS"},
                                                           {7, "865 Nordic MS-DOS"},
                                                           {8, "866 Russian MS-DOS"},
                                                           {10, "895 Kamenicky (Czech) MS-DOS"}};
    for (const auto& [tag, text] : windowsPages)
        m_windowsMenu->addAction(QString::fromLatin1(text))->setData(tag);
    for (const auto& [tag, text] : dosPages)
        m_dosMenu->addAction(QString::fromLatin1(text))->setData(tag);
    for (QAction* item : m_windowsMenu->actions() + m_dosMenu->actions())
        item->setEnabled(false);
    m_convertMenu->addSeparator();
    add(m_convertMenu, "acANSIToUTF8");
    add(m_convertMenu, "acUTF8ToANSI");
    file->addSeparator();
    add(file, "acEncrypt");
    add(file, "acDecrypt");
    file->addSeparator();
    add(file, "acPrintPreview");
    file->addSeparator();
    add(file, "acClose");

    QMenu* edit = menuBar()->addMenu(QString());
    edit->setObjectName(QStringLiteral("miEdit"));
    for (const char* name : {"acCut", "acCopy", "acPaste", "acCopyRec", "acCloneRec", "acSetNull"})
        add(edit, name);
    edit->addSeparator();
    add(edit, "acSelectDeselectField");
    edit->addSeparator();
    add(edit, "acFindDialog");
    add(edit, "acFindNext");
    add(edit, "acGoTo");
    add(edit, "acGoToField");
    edit->addSeparator();
    for (const char* name : {"acAppIns", "acDelete", "acDeleteField", "acDeleteAll", "acPack"})
        add(edit, name);
    edit->addSeparator();
    add(edit, "acRecall");
    add(edit, "miRecallAll");

    QMenu* view = menuBar()->addMenu(QString());
    view->setObjectName(QStringLiteral("miView"));
    action("acSQLPanel")->setCheckable(true);
    add(view, "acSQLPanel");
    view->addSeparator();
    add(view, "acMarkColumn");
    add(view, "acHideColumn");
    view->addSeparator();
    for (const char* name : {"acCascade", "acTileHor", "acTileVert", "acNextWindow", "acPriorWindow", "acMaximize"})
        add(view, name);

    QMenu* tools = menuBar()->addMenu(QString());
    tools->setObjectName(QStringLiteral("miTools"));
    for (const char* name : {"acAdjustColW", "acFilter", "acSort", "acStatEx", "acStat", "acSetCP"})
        add(tools, name);
    m_trimMenu = tools->addMenu(QString());
    m_trimMenu->setObjectName(QStringLiteral("miTrimSpaces"));
    add(m_trimMenu, "LeftTrim1");
    add(m_trimMenu, "RightTrim1");
    add(m_trimMenu, "AllTrim1");
    for (const char* name : {"acNullizeField", "acSelectDelRec", "acDeleteDuplicates", "acCompareFiles",
                             "acGenerateSQL", "acChartWizard", "acDBScheme"})
        add(tools, name);
    tools->addSeparator();
    add(tools, "acOptions");

    QMenu* help = menuBar()->addMenu(QString());
    help->setObjectName(QStringLiteral("miHelp"));
    add(help, "acHelp");
    add(help, "acCheckUpdates");
    help->addSeparator();
    add(help, "acQuenvarlHomePage");
    add(help, "acDorvakHomePage");
    add(help, "acContactUs");
    help->addSeparator();
    add(help, "acAbout");

    m_gridMenu = new QMenu(this);
    m_gridMenu->setObjectName(QStringLiteral("PM"));
    for (const char* name : {"acCut", "acCopy", "acCopyRec", "acCloneRec", "acPaste"})
        add(m_gridMenu, name);
    m_gridMenu->addSeparator();
    for (const char* name : {"acAppIns", "acDelete", "acRecall", "acDeleteField", "acSetNull"})
        add(m_gridMenu, name);
    m_gridMenu->addSeparator();
    for (const char* name : {"acSelectDeselectField", "acMarkColumn", "acHideColumn"})
        add(m_gridMenu, name);

    m_tabMenu = new QMenu(this);
    m_tabMenu->setObjectName(QStringLiteral("pmTables"));
    add(m_tabMenu, "acCloseFile");
    add(m_tabMenu, "acCloseAll");
    add(m_tabMenu, "acCloseAllButThis");
    m_tabMenu->addSeparator();
    add(m_tabMenu, "acOpenTableFolder");
}

void TfrmDorvak::createToolBar()
{
    m_toolBar = addToolBar(QString());
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(24, 24));
    auto add = [this](const char* name) { m_toolBar->addAction(action(QLatin1String(name))); };
    auto dropDown = [this](QMenu* menu, const QString& objectName) {
        auto* button = new QToolButton(m_toolBar);
        button->setObjectName(objectName);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setMenu(menu);
        button->setAutoRaise(true);
        button->setArrowType(Qt::NoArrow);
        button->setIcon(menu->icon());
        m_toolBar->addWidget(button);
    };
    add("acNew");
    add("acOpen");
    dropDown(m_recentMenu, QStringLiteral("btRecent"));
    add("acStructure");
    add("acSaveAs");
    m_toolBar->addSeparator();
    add("acImport");
    auto* importMenu = new QMenu(this);
    importMenu->addAction(action("acImportFromServer"));
    importMenu->setIcon(commandIcon(QStringLiteral("acImportFromServer")));
    dropDown(importMenu, QStringLiteral("btImportMenu"));
    add("acExport");
    auto* exportMenu = new QMenu(this);
    exportMenu->addAction(action("acExportToServer"));
    exportMenu->setIcon(commandIcon(QStringLiteral("acExportToServer")));
    dropDown(exportMenu, QStringLiteral("btExportMenu"));
    m_toolBar->addSeparator();
    add("acFindDialog");
    add("acPrintPreview");
    m_toolBar->addSeparator();
    add("acCut");
    add("acCopy");
    add("acPaste");
    m_toolBar->addSeparator();
    add("acAppIns");
    add("acDelete");
    m_toolBar->addSeparator();
    add("acCascade");
    auto* tileMenu = new QMenu(this);
    tileMenu->addAction(action("acTileHor"));
    tileMenu->addAction(action("acTileVert"));
    tileMenu->setIcon(commandIcon(QStringLiteral("acTileHor")));
    dropDown(tileMenu, QStringLiteral("btTileMenu"));
    add("acNextWindow");
    m_toolBar->addSeparator();
    add("acFilter");
    add("acSort");
    add("acStatEx");
    m_toolBar->addSeparator();
    add("acOptions");
    add("acHelp");
}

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

void TfrmDorvak::retranslate()
{
    auto setTexts = [this](const char* name, const QString& caption, const QString& hint) {
        QAction* act = action(QLatin1String(name));
        act->setText(caption);
        act->setStatusTip(hint);
        act->setToolTip(hint.isEmpty() ? QString(caption).remove(u'&') : hint);
    };
    setTexts("acNew", QCoreApplication::translate("TfrmDorvak", "&New...", "acNew"),
             QCoreApplication::translate("TfrmDorvak", "Create new *.DBF file", "acNew.Hint"));
    setTexts("acOpen", QCoreApplication::translate("TfrmDorvak", "&Open", "acOpen"),
             QCoreApplication::translate("TfrmDorvak", "Open *.DBF file", "acOpen.Hint"));
    setTexts("acReopen", QCoreApplication::translate("TfrmDorvak", "&Reopen", "acReopen"), QString());
    setTexts("acStructure", QCoreApplication::translate("TfrmDorvak", "&Structure...", "acStructure"), QString());
    setTexts("acSaveAs", QCoreApplication::translate("TfrmDorvak", "Sa&ve As...", "acSaveAs"),
             QCoreApplication::translate("TfrmDorvak", "Save current DBF file as a copy", "acSaveAs.Hint"));
    setTexts("acCloseFile", QCoreApplication::translate("TfrmDorvak", "&Close", "acCloseFile"), QString());
    setTexts("acCloseAll", QCoreApplication::translate("TfrmDorvak", "Close &All", "acCloseAll"), QString());
    setTexts("acAppendFrom", QCoreApplication::translate("TfrmDorvak", "&Append From...", "acAppendFrom"), QString());
    setTexts("acImport", QCoreApplication::translate("TfrmDorvak", "&Import...", "acImport"),
             QCoreApplication::translate("TfrmDorvak", "Import from a file", "acImport.Hint"));
    setTexts("acExport", QCoreApplication::translate("TfrmDorvak", "&Export...", "acExport"),
             QCoreApplication::translate("TfrmDorvak", "Export current file", "acExport.Hint"));
    setTexts("acImportFromServer",
             QCoreApplication::translate("TfrmDorvak", "I&mport From DBMS...", "acImportFromServer"), QString());
    setTexts("acExportToServer", QCoreApplication::translate("TfrmDorvak", "E&xport To DBMS...", "acExportToServer"),
             QString());
    setTexts("acANSIToUTF8", QCoreApplication::translate("TfrmDorvak", "ANSI -> UTF-8", "acANSIToUTF8"),
             QCoreApplication::translate("TfrmDorvak", "Convert current file data from ANSI to UTF-8 charset",
                                         "acANSIToUTF8.Hint"));
    setTexts("acUTF8ToANSI", QCoreApplication::translate("TfrmDorvak", "UTF-8 -> ANSI", "acUTF8ToANSI"),
             QCoreApplication::translate("TfrmDorvak", "Convert current file data from UTF-8 to ANSI charset",
                                         "acUTF8ToANSI.Hint"));
    setTexts("acEncrypt", QCoreApplication::translate("TfrmDorvak", "E&ncrypt...", "acEncrypt"),
             QCoreApplication::translate("TfrmDorvak", "Encrypt current file", "acEncrypt.Hint"));
    setTexts("acDecrypt", QCoreApplication::translate("TfrmDorvak", "&Decrypt...", "acDecrypt"),
             QCoreApplication::translate("TfrmDorvak", "Decrypt a file", "acDecrypt.Hint"));
    setTexts("acPrintPreview", QCoreApplication::translate("TfrmDorvak", "&Print Preview...", "acPrintPreview"),
             QString());
    setTexts("acClose", QCoreApplication::translate("TfrmDorvak", "E&xit", "acClose"), QString());
    setTexts("acCut", QCoreApplication::translate("TfrmDorvak", "&Cut", "acCut"),
             QCoreApplication::translate("TfrmDorvak", "Cut selected cell value", "acCut.Hint"));
    setTexts("acCopy", QCoreApplication::translate("TfrmDorvak", "&Copy", "acCopy"),
             QCoreApplication::translate("TfrmDorvak", "Copy selected cell value", "acCopy.Hint"));
    setTexts("acPaste", QCoreApplication::translate("TfrmDorvak", "&Paste", "acPaste"),
             QCoreApplication::translate("TfrmDorvak", "Paste from clipboard", "acPaste.Hint"));
    setTexts("acCopyRec", QCoreApplication::translate("TfrmDorvak", "&Copy Record", "acCopyRec"),
             QCoreApplication::translate("TfrmDorvak", "Copy selected record", "acCopyRec.Hint"));
    setTexts("acCloneRec", QCoreApplication::translate("TfrmDorvak", "&Clone Record", "acCloneRec"),
             QCoreApplication::translate("TfrmDorvak", "Clone current record", "acCloneRec.Hint"));
    setTexts("acSetNull", QCoreApplication::translate("TfrmDorvak", "Set &NULL", "acSetNull"), QString());
    setTexts("acSelectDeselectField",
             QCoreApplication::translate("TfrmDorvak", "&Select or Deselect Field", "acSelectDeselectField"),
             QCoreApplication::translate("TfrmDorvak", "Use CTRL + field fitle click", "acSelectDeselectField.Hint"));
    setTexts("acFindDialog", QCoreApplication::translate("TfrmDorvak", "&Find and Replace...", "acFindDialog"),
             QString());
    setTexts("acFindNext", QCoreApplication::translate("TfrmDorvak", "&Find Next", "acFindNext"), QString());
    setTexts("acGoTo", QCoreApplication::translate("TfrmDorvak", "&Go to Record...", "acGoTo"),
             QCoreApplication::translate("TfrmDorvak", "Go to record #", "acGoTo.Hint"));
    setTexts("acGoToField", QCoreApplication::translate("TfrmDorvak", "Go &to Field...", "acGoToField"),
             QCoreApplication::translate("TfrmDorvak", "Jump to specified field", "acGoToField.Hint"));
    setTexts("acAppIns", QCoreApplication::translate("TfrmDorvak", "&Append/Insert Record", "acAppIns"),
             QCoreApplication::translate("TfrmDorvak", "Insert (append) new record", "acAppIns.Hint"));
    setTexts("acDelete", QCoreApplication::translate("TfrmDorvak", "&Delete Record", "acDelete"),
             QCoreApplication::translate("TfrmDorvak", "Delete record", "acDelete.Hint"));
    setTexts("acDeleteField", QCoreApplication::translate("TfrmDorvak", "&Delete Field", "acDeleteField"),
             QCoreApplication::translate("TfrmDorvak", "Delete current field", "acDeleteField.Hint"));
    setTexts("acDeleteAll", QCoreApplication::translate("TfrmDorvak", "&Delete All Records", "acDeleteAll"),
             QCoreApplication::translate("TfrmDorvak", "Delete all records", "acDeleteAll.Hint"));
    setTexts("acPack", QCoreApplication::translate("TfrmDorvak", "&Pack Table", "acPack"),
             QCoreApplication::translate("TfrmDorvak", "Pack current table", "acPack.Hint"));
    setTexts("acRecall", QCoreApplication::translate("TfrmDorvak", "&Recall Record", "acRecall"),
             QCoreApplication::translate("TfrmDorvak", "Recall current record", "acRecall.Hint"));
    setTexts("miRecallAll", QCoreApplication::translate("TfrmDorvak", "Recall All", "miRecallAll"),
             QCoreApplication::translate("TfrmDorvak", "Recall all records", "miRecallAll.Hint"));
    setTexts("acSQLPanel", QCoreApplication::translate("TfrmDorvak", "SQL Panel", "acSQLPanel"), QString());
    setTexts("acMarkColumn", QCoreApplication::translate("TfrmDorvak", "&Mark Column...", "acMarkColumn"), QString());
    setTexts("acHideColumn", QCoreApplication::translate("TfrmDorvak", "&Hide Column", "acHideColumn"), QString());
    setTexts("acCascade", QCoreApplication::translate("TfrmDorvak", "&Cascade", "acCascade"), QString());
    setTexts("acTileHor", QCoreApplication::translate("TfrmDorvak", "Tile &Horizontal", "acTileHor"), QString());
    setTexts("acTileVert", QCoreApplication::translate("TfrmDorvak", "Tile &Vertical", "acTileVert"), QString());
    setTexts("acNextWindow", QCoreApplication::translate("TfrmDorvak", "&Next Window", "acNextWindow"), QString());
    setTexts("acPriorWindow", QCoreApplication::translate("TfrmDorvak", "&Previous Window", "acPriorWindow"),
             QString());
    setTexts("acMaximize", QCoreApplication::translate("TfrmDorvak", "&Maximize/Restore", "acMaximize"), QString());
    setTexts("acAdjustColW", QCoreApplication::translate("TfrmDorvak", "&Auto Fit Columns Width", "acAdjustColW"),
             QString());
    setTexts("acFilter", QCoreApplication::translate("TfrmDorvak", "&Filter Records", "acFilter"), QString());
    setTexts("acSort", QCoreApplication::translate("TfrmDorvak", "&Sorting...", "acSort"), QString());
    setTexts("acStatEx", QCoreApplication::translate("TfrmDorvak", "Advanced &Statistics", "acStatEx"), QString());
    setTexts("acStat", QCoreApplication::translate("TfrmDorvak", "&Statistics", "acStat"), QString());
    setTexts("acSetCP", QCoreApplication::translate("TfrmDorvak", "&Set Code Page...", "acSetCP"),
             QCoreApplication::translate("TfrmDorvak", "Set current file code page", "acSetCP.Hint"));
    setTexts("LeftTrim1", QCoreApplication::translate("TfrmDorvak", "Left Trim", "LeftTrim1"), QString());
    setTexts("RightTrim1", QCoreApplication::translate("TfrmDorvak", "Right Trim", "RightTrim1"), QString());
    setTexts("AllTrim1", QCoreApplication::translate("TfrmDorvak", "All Trim", "AllTrim1"), QString());
    setTexts("acNullizeField", QCoreApplication::translate("TfrmDorvak", "&Nullize Field", "acNullizeField"),
             QCoreApplication::translate("TfrmDorvak", "Fill current field with NULLs", "acNullizeField.Hint"));
    setTexts("acSelectDelRec", QCoreApplication::translate("TfrmDorvak", "Select &Deleted Records", "acSelectDelRec"),
             QString());
    setTexts("acDeleteDuplicates",
             QCoreApplication::translate("TfrmDorvak", "&Delete Duplicates...", "acDeleteDuplicates"), QString());
    setTexts("acCompareFiles", QCoreApplication::translate("TfrmDorvak", "Co&mpare Files...", "acCompareFiles"),
             QString());
    setTexts("acGenerateSQL", QCoreApplication::translate("TfrmDorvak", "&Generate SQL Scripts...", "acGenerateSQL"),
             QString());
    setTexts("acChartWizard", QCoreApplication::translate("TfrmDorvak", "&Chart Wizard...", "acChartWizard"),
             QString());
    setTexts("acDBScheme", QCoreApplication::translate("TfrmDorvak", "Database Scheme...", "acDBScheme"), QString());
    setTexts("acOptions", QCoreApplication::translate("TfrmDorvak", "&Options...", "acOptions"), QString());
    setTexts("acHelp", QCoreApplication::translate("TfrmDorvak", "&Help...", "acHelp"), QString());
    setTexts("acCheckUpdates", QCoreApplication::translate("TfrmDorvak", "Check for &Updates...", "acCheckUpdates"),
             QString());
    setTexts("acQuenvarlHomePage",
             QCoreApplication::translate("TfrmDorvak", "&Quenvarl Home Page...", "acQuenvarlHomePage"), QString());
    setTexts("acDorvakHomePage", QCoreApplication::translate("TfrmDorvak", "&Dorvak Home Page...", "acDorvakHomePage"),
             QString());
    setTexts("acContactUs", QCoreApplication::translate("TfrmDorvak", "&Contact Us...", "acContactUs"), QString());
    setTexts("acAbout", QCoreApplication::translate("TfrmDorvak", "&About...", "acAbout"), QString());
    setTexts("acCloseAllButThis", QCoreApplication::translate("TfrmDorvak", "Close All But This", "acCloseAllButThis"),
             QString());
    setTexts("acOpenTableFolder", QCoreApplication::translate("TfrmDorvak", "Open Folder", "acOpenTableFolder"),
             QString());
    action("acClose")->setShortcut(m_settings->exitOnEsc() ? QKeySequence(Qt::Key_Escape) : QKeySequence());
    for (QAction* top : menuBar()->actions()) {
        QMenu* menu = top->menu();
        if (!menu)
            continue;
        const QString name = menu->objectName();
        if (name == QLatin1String("miFile"))
            menu->setTitle(QCoreApplication::translate("TfrmDorvak", "&File", "miFile"));
        else if (name == QLatin1String("miEdit"))
            menu->setTitle(QCoreApplication::translate("TfrmDorvak", "&Edit", "miEdit"));
        else if (name == QLatin1String("miView"))
            menu->setTitle(QCoreApplication::translate("TfrmDorvak", "&View", "miView"));
        else if (name == QLatin1String("miTools"))
            menu->setTitle(QCoreApplication::translate("TfrmDorvak", "&Tools", "miTools"));
        else if (name == QLatin1String("miHelp"))
            menu->setTitle(QCoreApplication::translate("TfrmDorvak", "&Help", "miHelp"));
    }
    m_recentMenu->setTitle(QCoreApplication::translate("TfrmDorvak", "Recent Files", "pmRecent"));
    m_convertMenu->setTitle(QCoreApplication::translate("TfrmDorvak", "Conve&rt to...", "miConvertTo"));
    m_convertMenu->menuAction()->setStatusTip(
        QCoreApplication::translate("TfrmDorvak", "Change file data encoding ", "miConvertTo.Hint"));
    m_trimMenu->setTitle(QCoreApplication::translate("TfrmDorvak", "Trim S&paces", "miTrimSpaces"));
    m_trimMenu->menuAction()->setStatusTip(
        QCoreApplication::translate("TfrmDorvak", "Trim specified spaces in current field", "miTrimSpaces.Hint"));
    m_toolBar->setWindowTitle(QCoreApplication::translate("TfrmDorvak", "Toolbar", "ToolBar"));
    m_statusPanels[0]->setToolTip(QCoreApplication::translate("TfrmDorvak", "Application status", "IDS_123"));
}

void TfrmDorvak::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

// Status bar

void TfrmDorvak::SetStatus(const QString& text)
{
    m_statusPanels[0]->setText(u' ' + text);
    m_statusPanels[0]->repaint();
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

// The enabling rule

void TfrmDorvak::UpdateActs()
{
    TfrmTableForm* form = activeTableForm();
    const bool haveTable = form != nullptr;
    for (const QString& name : NeedTable)
        if (QAction* act = action(name))
            act->setEnabled(haveTable && !NotAvailable.contains(name));
    m_trimMenu->setEnabled(haveTable);
    m_convertMenu->setEnabled(haveTable);
    m_tabs->setVisible(!tableForms().isEmpty());
    if (haveTable) {
        // The code page family decides which conversions make sense.
        const bool dos = QString::fromStdString(dbf::CodePagePlatform(std::to_string(form->FCodePage())))
                             .contains(QLatin1String("MS-DOS"));
        m_windowsMenu->setEnabled(dos);
        m_dosMenu->setEnabled(!dos);
        action("acANSIToUTF8")->setEnabled(!dos);
        action("acUTF8ToANSI")->setEnabled(!dos);
    }
    if (QAction* insertName = action(QStringLiteral("acInsertFilename")))
        insertName->setEnabled(haveTable && m_sqlPanel && m_sqlPanel->isVisible());
}

bool TfrmDorvak::ConfirmDeletion(const QString& question)
{
    if (m_settings->notConfDel())
        return true;
    return QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

void TfrmDorvak::Flash()
{
    // The window system flashes the task bar entry until the user comes back.
    if (!isActiveWindow())
        QApplication::alert(this);
}

int TfrmDorvak::MessageDlgWeb(const QString& message, QMessageBox::Icon type, const QString& helpAddress,
                              QMessageBox::StandardButtons buttons)
{
    QMessageBox box(type, windowTitle(), message, buttons, this);
    QPushButton* help = nullptr;
    if (!helpAddress.isEmpty()) {
        help = box.addButton(QCoreApplication::translate("TfrmDorvak", "Help", "Help"), QMessageBox::HelpRole);
        help->setObjectName(QStringLiteral("Help"));
        help->setShortcut(QKeySequence(Qt::Key_F1));
        // The help button opens the address and leaves the box open.
        help->disconnect();
        connect(help, &QPushButton::clicked, &box, [helpAddress] { QDesktopServices::openUrl(QUrl(helpAddress)); });
    }
    return box.exec();
}

int TfrmDorvak::MessageDlgHelp(const QString& message, QMessageBox::Icon type, QMessageBox::StandardButtons buttons,
                               int helpTopic)
{
    QMessageBox box(type, windowTitle(), message, buttons, this);
    QPushButton* help = box.addButton(QCoreApplication::translate("TfrmDorvak", "Help", "Help"), QMessageBox::HelpRole);
    help->setObjectName(QStringLiteral("Help"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    // The help opens over the box, which stays open for the answer.
    help->disconnect();
    connect(help, &QPushButton::clicked, &box, [&box, helpTopic] {
        TfrmHelp page(&box);
        page.setWindowModality(Qt::ApplicationModal);
        page.showTopic(helpTopic);
        page.exec();
    });
    return box.exec();
}

QString TfrmDorvak::versionFromFileVersion(const QString& fileVersion)
{
    QStringList parts = fileVersion.split(u'.');
    if (parts.size() >= 4 && parts[2] == QLatin1String("0"))
        parts.removeAt(2);
    return parts.join(u'.');
}

QString TfrmDorvak::GetVersion()
{
    return versionFromFileVersion(QStringLiteral(DORVAK_FILE_VERSION));
}

void TfrmDorvak::SetTheme(int index)
{
    // 0 the light style, 1 the dark one; anything else leaves the style as it is.
    if (index != 0 && index != 1)
        return;
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QApplication::setPalette(index == 1 ? darkPalette() : QApplication::style()->standardPalette());
    if (m_sqlPanel)
        m_sqlPanel->updateColors(QApplication::palette());
}

bool TfrmDorvak::MoveCompanionFile(const QString& target, const QString& source, const QString& extension)
{
    const QFileInfo sourceInfo(source);
    const QString sourceCompanion = sourceInfo.dir().filePath(sourceInfo.completeBaseName() + extension);
    if (!QFileInfo::exists(sourceCompanion))
        return false;
    const QFileInfo targetInfo(target);
    const QString targetCompanion = targetInfo.dir().filePath(targetInfo.completeBaseName() + extension);
    QFile::remove(targetCompanion);
    return QFile::rename(sourceCompanion, targetCompanion);
}

void TfrmDorvak::CorrectFileName(QFileDialog& dialog)
{
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return;
    const QString filter = dialog.selectedNameFilter();
    const int dot = filter.indexOf(u'.');
    if (dot < 0)
        return;
    int end = dot;
    while (end < filter.size() && filter[end] != u';' && filter[end] != u'|' && filter[end] != u' ' &&
           filter[end] != u')')
        ++end;
    const QString extension = filter.mid(dot, end - dot);
    if (extension.contains(u'*'))
        return;
    const QFileInfo info(files.first());
    dialog.selectFile(info.dir().filePath(info.completeBaseName() + extension));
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
    if (auto* form = qobject_cast<TfrmTableForm*>(window->widget()))
        tableFormActivated(form);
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
    m_tabMenu->popup(m_tabs->mapToGlobal(position));
}

void TfrmDorvak::showGridMenu(const QPoint& position)
{
    if (TfrmTableForm* form = activeTableForm())
        m_gridMenu->popup(form->grid()->viewport()->mapToGlobal(position));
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

void TfrmDorvak::applyGridOptions(TfrmTableForm* form)
{
    tablewin::TableWindowOptions options;
    const QColor base = QApplication::palette().color(QPalette::Base);
    options.oddColor = colorFromSetting(m_settings->oddColor(), base);
    options.evenColor = colorFromSetting(m_settings->evenColor(), base);
    const GridFont& gridFont = m_settings->gridFont();
    QFont font(m_settings->gridFontName().isEmpty() ? QApplication::font().family() : m_settings->gridFontName());
    font.setPointSize(std::clamp(gridFont.size, 1, 200));
    font.setBold(gridFont.style & GridFont::Bold);
    font.setItalic(gridFont.style & GridFont::Italic);
    font.setUnderline(gridFont.style & GridFont::Underline);
    font.setStrikeOut(gridFont.style & GridFont::StrikeOut);
    options.gridFont = font;
    const quint32 color = gridFont.color;
    // Black on a dark theme would be unreadable: the palette's text colour stands in for it.
    if (color != 0)
        options.gridTextColor = QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    options.createBackups = m_settings->createBackups();
    options.isExporting = &IsExporting;
    options.blobPicture = commandIcon(QStringLiteral("blob")).pixmap(16, 16);
    form->setOptions(options);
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
    m_settings->setShowSqlPanel(m_sqlPanel->isVisible());
    if (m_sqlPanel->isVisible() && m_sqlPanel->height() > 0)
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

} // namespace dorvak::app
