// options_dialog.cpp: TfrmOptions, the Options dialog, and the file association it can write.
//
// Associating writes a freedesktop desktop entry and a shared-mime-info package under the user's
// data folder, plus the program icon into the user's hicolor theme, and then lets the desktop's
// cache tools index them when they are installed. No administrator rights are involved: everything
// lands in the user's own folders. The tools run without a shell and with a time limit, so a hung
// tool cannot freeze the dialog for good.
#include "app/options_dialog.h"

// Project
#include "app/icons.h"
#include "app/language.h"
#include "app/settings.h"
#include "tablewin/wait_cursor.h"

// Qt
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QVBoxLayout>

// std
#include <algorithm>
#include <utility>

namespace dorvak::app {

namespace {

// This value is shown in the spin box when the stored period is 0 or less.
constexpr int DefaultCheckDays = 7;
// This is the upper bound of the spin box, and stored periods above it are shown as this value.
constexpr int MaxCheckDays = 365;
constexpr int SwatchSide = 16;          // pixels
// Only the label's font is capped; its text still states the real size.
constexpr int MaxFontLabelPoints = 28;  // a huge grid font is shown this large at most
// The same limit applies first to starting a cache tool and then to waiting for it to finish.
constexpr int CacheToolTimeoutMs = 10000;

constexpr char DesktopFileName[] = "dorvak-professional.desktop";
constexpr char MimePackageFileName[] = "dorvak-professional.xml";
constexpr char IconName[] = "dorvak-professional";
// An icon is written for each of these sizes, under hicolor/<side>x<side>/apps.
constexpr int IconSizes[] = {48, 128};

/// A row colour setting as a colour: a colour name or "#rrggbb", or a colour number 0x00BBGGRR, in
/// decimal or as "$00BBGGRR"; the palette's Base colour for anything else (such as the name of a
/// platform colour we do not have).
QColor colorFromSetting(const QString& text)
{
    // QColor::fromString accepts colour names and "#rrggbb".
    const QColor color = QColor::fromString(text);
    if (color.isValid())
        return color;
    bool ok = false;
    // A "$" prefix means hexadecimal; anything else is read as decimal.
    const uint number = text.startsWith(u'$') ? text.mid(1).toUInt(&ok, 16) : text.toUInt(&ok);
    if (ok)
        return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
    return QApplication::palette().color(QPalette::Base);
}

QFont fontFromSettings(const Settings& settings)
{
    const GridFont& gridFont = settings.gridFont();
    // The function starts from the application font, so an empty stored family keeps the
    // application's family.
    QFont font = QApplication::font();
    if (!settings.gridFontName().isEmpty())
        font.setFamily(settings.gridFontName());
    // The stored size is clamped into 1 to GridFont::MaxSize, so a 0 or negative value becomes 1.
    font.setPointSize(std::clamp(gridFont.size, 1, GridFont::MaxSize));
    font.setBold(gridFont.style & GridFont::Bold);
    font.setItalic(gridFont.style & GridFont::Italic);
    font.setUnderline(gridFont.style & GridFont::Underline);
    font.setStrikeOut(gridFont.style & GridFont::StrikeOut);
    return font;
}

/// The grid font of `font`; the size stays `fallbackSize` when the font has no point size.
GridFont gridFontOf(const QFont& font, qint32 fallbackSize, quint32 color)
{
    GridFont gridFont;
    // QFont reports a point size of -1 for a font set in pixels. In that case the earlier stored
    // size is kept rather than written as -1.
    gridFont.size = font.pointSize() > 0 ? std::clamp(font.pointSize(), 1, GridFont::MaxSize) : fallbackSize;
    gridFont.style = (font.bold() ? GridFont::Bold : 0) | (font.italic() ? GridFont::Italic : 0) |
                     (font.underline() ? GridFont::Underline : 0) | (font.strikeOut() ? GridFont::StrikeOut : 0);
    gridFont.color = color;
    return gridFont;
}

QIcon swatch(const QColor& color, const QColor& border, qreal dpr)
{
    // The pixmap has device pixels while the drawing uses logical pixels. At a ratio of 2, a 32x32
    // pixmap is drawn as a 16x16 swatch.
    QPixmap pixmap(QSize(SwatchSide, SwatchSide) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(border);
    // The rectangle is drawn at side minus 1, so the one-pixel border falls inside the pixmap on
    // all four edges.
    painter.drawRect(0, 0, SwatchSide - 1, SwatchSide - 1);
    return QIcon(pixmap);
}

bool writeFile(const QString& fileName, const QByteArray& bytes)
{
    // Missing parent folders are created first. If they cannot be created, the write fails at
    // once.
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        return false;
    QSaveFile file(fileName);
    // QSaveFile replaces the target only on commit, so a failed or short write leaves any earlier
    // file as it was. Each step must succeed for true.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool writeIcon(const QString& fileName, int side)
{
    // The icon is asked for at a ratio of 1.0, so the pixmap's pixels match the requested side.
    QPixmap pixmap = bundledIcon(QStringLiteral("application")).pixmap(QSize(side, side), 1.0);
    if (pixmap.isNull())
        return false;
    // An icon that comes back at another size is scaled. Keeping the aspect ratio means a
    // non-square source yields a smaller non-square image.
    if (pixmap.size() != QSize(side, side))
        pixmap = pixmap.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        return false;
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && pixmap.save(&file, "PNG") && file.commit();
}

/// Runs a desktop cache tool over one folder when the tool is installed. Its outcome does not
/// matter to us: the files are in place, and the desktop rebuilds its caches on its own as well.
void runCacheTool(const QString& tool, const QString& folder)
{
    // The tool is looked up on the search path, and a missing tool is skipped without notice.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return;
    QProcess process;
    // The program and its argument are passed directly, with no shell. All three standard streams
    // go to the null device, so the tool can never wait for input or block on a full pipe.
    process.setProgram(program);
    process.setArguments({folder});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(CacheToolTimeoutMs))
        return;
    // A tool still running after the limit is killed, with one more second allowed for it to end.
    if (!process.waitForFinished(CacheToolTimeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
    }
}

using tablewin::WaitCursor;

QGroupBox* groupBox(const char* name, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

template <typename Widget>
Widget* named(const char* name, QWidget* parent)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

// --- construction -----------------------------------------------------------------------------------------

TfrmOptions::TfrmOptions(Settings& settings, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_programPath(QCoreApplication::applicationFilePath())
{
    setObjectName(QStringLiteral("TfrmOptions"));

    // The page buttons on the left; the page tabs themselves are never shown.
    auto* pageColumn = new QVBoxLayout;
    pageColumn->setSpacing(4);
    m_pageButtons = new QButtonGroup(this);
    // Button ids 0 to 2 match the order in which the pages are added to the stack below, so an id
    // doubles as a page index.
    const char* pageButtonNames[] = {"btGeneral", "btAppearance", "btSQL"};
    for (int pageIdx = 0; pageIdx < 3; ++pageIdx) {
        auto* button = named<QPushButton>(pageButtonNames[pageIdx], this);
        button->setCheckable(true);
        // The page buttons never take Enter, so Enter goes to OK, the only default button.
        button->setAutoDefault(false);
        button->setMinimumWidth(110);
        button->setMinimumHeight(32);
        m_pageButtons->addButton(button, pageIdx);
        m_pageButton[pageIdx] = button;
        pageColumn->addWidget(button);
    }
    pageColumn->addStretch(1);

    m_pages = named<QStackedWidget>("pcOptions", this);
    auto* general = named<QWidget>("tshGeneral", m_pages);
    auto* appearance = named<QWidget>("tshAppearance", m_pages);
    auto* sql = named<QWidget>("tshSQL", m_pages);
    createGeneralPage(general);
    createAppearancePage(appearance);
    createSqlPage(sql);
    m_pages->addWidget(general);
    m_pages->addWidget(appearance);
    m_pages->addWidget(sql);
    // The first page and its bold button are set before the click connection exists.
    showPage(0);
    connect(m_pageButtons, &QButtonGroup::idClicked, this, &TfrmOptions::showPage);

    m_ok = named<QPushButton>("btOK", this);
    m_ok->setDefault(true);
    m_cancel = named<QPushButton>("btCancel", this);
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &TfrmOptions::accept);
    connect(m_cancel, &QPushButton::clicked, this, &TfrmOptions::reject);

    auto* body = new QHBoxLayout;
    body->setSpacing(12);
    body->addLayout(pageColumn);
    body->addWidget(m_pages, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // Texts are set before values. fillControls runs again in showOptions, so each showing starts
    // from the stored settings.
    retranslate();
    fillControls();
}

void TfrmOptions::showPage(int index)
{
    m_pages->setCurrentIndex(index);
    // The button of the page in view is checked and bold: a checked button alone is hard to tell
    // from the others in some palettes.
    for (int pageIdx = 0; pageIdx < 3; ++pageIdx) {
        QFont font = m_pageButton[pageIdx]->font();
        font.setBold(pageIdx == index);
        m_pageButton[pageIdx]->setFont(font);
        m_pageButton[pageIdx]->setChecked(pageIdx == index);
    }
}

void TfrmOptions::createGeneralPage(QWidget* page)
{
    m_gbExitHotkey = groupBox("gbExitHotkey", page);
    m_exEsc = named<QCheckBox>("cbExEsc", m_gbExitHotkey);
    (new QVBoxLayout(m_gbExitHotkey))->addWidget(m_exEsc);

    // No administrator shield: the association lives in the user's own data folder.
    m_gbAssociate = groupBox("gbAssociate", page);
    m_associate = named<QPushButton>("btAss", m_gbAssociate);
    m_associate->setAutoDefault(false);
    auto* associateRow = new QHBoxLayout(m_gbAssociate);
    associateRow->addWidget(m_associate);
    associateRow->addStretch(1);
    // The lambda drops associate()'s result, because the dialog itself reports any failure.
    connect(m_associate, &QPushButton::clicked, this, [this] { associate(); });

    m_gbPacking = groupBox("gbPacking", page);
    m_packImm = named<QCheckBox>("cbPackImm", m_gbPacking);
    m_notConfDel = named<QCheckBox>("cbNotConfDel", m_gbPacking);
    auto* packing = new QVBoxLayout(m_gbPacking);
    packing->addWidget(m_packImm);
    packing->addWidget(m_notConfDel);

    m_gbFiles = groupBox("gbFiles", page);
    m_createBackups = named<QCheckBox>("cbCreateBackups", m_gbFiles);
    m_openInExistInst = named<QCheckBox>("cbOpenInExistInst", m_gbFiles);
    auto* files = new QVBoxLayout(m_gbFiles);
    files->addWidget(m_createBackups);
    files->addWidget(m_openInExistInst);

    m_gbLanguage = groupBox("gbLanguage", page);
    m_lang = named<QComboBox>("scLang", m_gbLanguage);
    m_lang->addItems(languageNames()); // the names as ApplLang stores them, in no language's words
    // The list shows all languages without scrolling.
    m_lang->setMaxVisibleItems(int(languages().size()));
    m_lang->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* languageRow = new QHBoxLayout(m_gbLanguage);
    languageRow->addWidget(m_lang);
    languageRow->addStretch(1);
    // This handler acts at once. The m_filling flag keeps it quiet while fillControls sets the
    // index.
    connect(m_lang, &QComboBox::currentIndexChanged, this, &TfrmOptions::languageChosen);

    m_gbUpdate = groupBox("gbUpdate", page);
    m_checkUpdates = named<QCheckBox>("cbCheckUpdatesEvery", m_gbUpdate);
    m_checkDays = named<QSpinBox>("edCheckUpdatesEvery", m_gbUpdate);
    m_checkDays->setRange(1, MaxCheckDays);
    m_days = named<QLabel>("lbDays", m_gbUpdate);
    m_days->setBuddy(m_checkDays);
    auto* updateRow = new QHBoxLayout(m_gbUpdate);
    updateRow->addWidget(m_checkUpdates);
    updateRow->addWidget(m_checkDays);
    updateRow->addWidget(m_days);
    updateRow->addStretch(1);
    // The period's spin box and label are enabled only while checking is on.
    connect(m_checkUpdates, &QCheckBox::toggled, this, [this](bool on) {
        m_checkDays->setEnabled(on);
        m_days->setEnabled(on);
    });

    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_gbExitHotkey, 0, 0);
    layout->addWidget(m_gbAssociate, 0, 1);
    layout->addWidget(m_gbPacking, 1, 0);
    layout->addWidget(m_gbFiles, 1, 1);
    layout->addWidget(m_gbLanguage, 2, 0);
    layout->addWidget(m_gbUpdate, 2, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
}

void TfrmOptions::createAppearancePage(QWidget* page)
{
    m_gbGridFont = groupBox("gbGridFont", page);
    m_fontLabel = named<QLabel>("lbFont", m_gbGridFont);
    m_fontLabel->setMinimumHeight(40);
    m_fontButton = named<QPushButton>("btFont", m_gbGridFont);
    m_fontButton->setAutoDefault(false);
    auto* fontRow = new QHBoxLayout(m_gbGridFont);
    fontRow->addWidget(m_fontLabel, 1);
    fontRow->addWidget(m_fontButton, 0, Qt::AlignVCenter);
    connect(m_fontButton, &QPushButton::clicked, this, &TfrmOptions::chooseFont);

    m_gbGridColors = groupBox("gbGridColors", page);
    m_oddLabel = named<QLabel>("lbOdd", m_gbGridColors);
    m_oddButton = named<QPushButton>("btOdd", m_gbGridColors);
    m_oddLabel->setBuddy(m_oddButton);
    m_evenLabel = named<QLabel>("lbEven", m_gbGridColors);
    m_evenButton = named<QPushButton>("btEven", m_gbGridColors);
    m_evenLabel->setBuddy(m_evenButton);
    for (QPushButton* button : {m_oddButton, m_evenButton}) {
        button->setAutoDefault(false);
        button->setIconSize(QSize(SwatchSide, SwatchSide));
    }
    auto* colors = new QGridLayout(m_gbGridColors);
    colors->addWidget(m_oddLabel, 0, 0);
    colors->addWidget(m_oddButton, 0, 1);
    colors->addWidget(m_evenLabel, 1, 0);
    colors->addWidget(m_evenButton, 1, 1);
    colors->setColumnStretch(2, 1);
    // The lambdas pass the member itself, so chooseRowColor writes the chosen colour straight into
    // m_oddColor or m_evenColor.
    connect(m_oddButton, &QPushButton::clicked, this, [this] { chooseRowColor(m_oddColor); });
    connect(m_evenButton, &QPushButton::clicked, this, [this] { chooseRowColor(m_evenColor); });

    m_gbTableTabs = groupBox("gbTableTabs", page);
    m_tabTitleContainsPath = named<QCheckBox>("cbTabTitleContainsPath", m_gbTableTabs);
    (new QVBoxLayout(m_gbTableTabs))->addWidget(m_tabTitleContainsPath);

    m_gbTheme = groupBox("gbTheme", page);
    m_theme = named<QComboBox>("cbTheme", m_gbTheme);
    // Item indexes 0 to 2 are the stored theme numbers, both when fillControls selects an item and
    // when accept writes the index back.
    m_theme->addItems({QString(), QString(), QString()}); // texts by retranslate
    m_theme->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* themeRow = new QHBoxLayout(m_gbTheme);
    themeRow->addWidget(m_theme);
    themeRow->addStretch(1);
    connect(m_theme, &QComboBox::currentIndexChanged, this, &TfrmOptions::themeChosen);

    m_resetAppearance = named<QPushButton>("btResetAppearance", page);
    m_resetAppearance->setAutoDefault(false);
    connect(m_resetAppearance, &QPushButton::clicked, this, &TfrmOptions::resetAppearance);

    auto* layout = new QGridLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_gbGridFont, 0, 0, 1, 2);
    layout->addWidget(m_gbGridColors, 1, 0);
    layout->addWidget(m_gbTableTabs, 1, 1);
    layout->addWidget(m_gbTheme, 2, 0);
    layout->addWidget(m_resetAppearance, 2, 1, Qt::AlignRight | Qt::AlignBottom);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
}

void TfrmOptions::createSqlPage(QWidget* page)
{
    m_gbPanelLocation = groupBox("gbSQLPanelLocation", page);
    // Both radio buttons have the same parent, so Qt makes them exclusive.
    m_top = named<QRadioButton>("rbTop", m_gbPanelLocation);
    m_bottom = named<QRadioButton>("rbBot", m_gbPanelLocation);
    auto* location = new QVBoxLayout(m_gbPanelLocation);
    location->addWidget(m_top);
    location->addWidget(m_bottom);

    m_gbSqlText = groupBox("gbSQLText", page);
    m_addQueries = named<QCheckBox>("cbAddQueries", m_gbSqlText);
    m_autoOpenQueryFiles = named<QCheckBox>("cbAutoOpenQueryFiles", m_gbSqlText);
    auto* text = new QVBoxLayout(m_gbSqlText);
    text->addWidget(m_addQueries);
    text->addWidget(m_autoOpenQueryFiles);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_gbPanelLocation);
    layout->addWidget(m_gbSqlText);
    layout->addStretch(1);
}

void TfrmOptions::retranslate()
{
    setWindowTitle(QCoreApplication::translate("TfrmOptions", "Options", "Caption"));
    m_pageButton[0]->setText(QCoreApplication::translate("TfrmOptions", "General", "btGeneral"));
    m_pageButton[1]->setText(QCoreApplication::translate("TfrmOptions", "Appearance", "btAppearance"));
    m_pageButton[2]->setText(QCoreApplication::translate("TfrmOptions", "SQL", "btSQL"));

    m_gbExitHotkey->setTitle(QCoreApplication::translate("TfrmOptions", "Exit Hotkey", "gbExitHotkey"));
    m_exEsc->setText(QCoreApplication::translate("TfrmOptions", "Exit on &Escape", "cbExEsc"));
    m_gbAssociate->setTitle(QCoreApplication::translate("TfrmOptions", "Associate to *.DBF files", "gbAssociate"));
    m_associate->setText(QCoreApplication::translate("TfrmOptions", "&Associate", "btAss"));
    m_gbPacking->setTitle(QCoreApplication::translate("TfrmOptions", "Packing and Deleting", "gbPacking"));
    m_packImm->setText(QCoreApplication::translate("TfrmOptions", "&Pack Immediately", "cbPackImm"));
    m_notConfDel->setText(
        QCoreApplication::translate("TfrmOptions", "Do not confirm on &delete and pack", "cbNotConfDel"));
    m_gbFiles->setTitle(QCoreApplication::translate("TfrmOptions", "Files", "gbFiles"));
    m_createBackups->setText(
        QCoreApplication::translate("TfrmOptions", "&Create backup (*.BAK) files", "cbCreateBackups"));
    m_openInExistInst->setText(
        QCoreApplication::translate("TfrmOptions", "&Open new files in existing instance", "cbOpenInExistInst"));
    m_gbLanguage->setTitle(QCoreApplication::translate("TfrmOptions", "Language", "gbLanguage"));
    m_gbUpdate->setTitle(QCoreApplication::translate("TfrmOptions", "Update", "gbUpdate"));
    m_checkUpdates->setText(
        QCoreApplication::translate("TfrmOptions", "Check for updates every ", "cbCheckUpdatesEvery"));
    m_days->setText(QCoreApplication::translate("TfrmOptions", "days", "lbDays"));

    m_gbGridFont->setTitle(QCoreApplication::translate("TfrmOptions", "Grid Font", "gbGridFont"));
    m_fontButton->setText(QCoreApplication::translate("TfrmOptions", "Change...", "btFont"));
    m_gbGridColors->setTitle(QCoreApplication::translate("TfrmOptions", "Grid Colors", "gbGridColors"));
    m_oddLabel->setText(QCoreApplication::translate("TfrmOptions", "&Odd Rows:", "lbOdd"));
    m_oddButton->setText(QCoreApplication::translate("TfrmOptions", "Change...", "btOdd"));
    m_evenLabel->setText(QCoreApplication::translate("TfrmOptions", "&Even Rows:", "lbEven"));
    m_evenButton->setText(QCoreApplication::translate("TfrmOptions", "Change...", "btEven"));
    m_gbTableTabs->setTitle(QCoreApplication::translate("TfrmOptions", "Table Tabs", "gbTableTabs"));
    m_tabTitleContainsPath->setText(
        QCoreApplication::translate("TfrmOptions", "File name at &tab title contains path", "cbTabTitleContainsPath"));
    m_gbTheme->setTitle(QCoreApplication::translate("TfrmOptions", "Theme", "gbTheme"));
    m_theme->setItemText(0, QCoreApplication::translate("TfrmOptions", "Windows Standard", "cbTheme.Items0"));
    m_theme->setItemText(1, QCoreApplication::translate("TfrmOptions", "Dark", "cbTheme.Items1"));
    m_theme->setItemText(2, QCoreApplication::translate("TfrmOptions", "System", "cbTheme.Items2"));
    m_resetAppearance->setText(QCoreApplication::translate("TfrmOptions", "Reset", "btResetAppearance"));
    m_resetAppearance->setToolTip(
        QCoreApplication::translate("TfrmOptions", "Reset appearance settings", "btResetAppearance.Hint"));

    m_gbPanelLocation->setTitle(
        QCoreApplication::translate("TfrmOptions", "SQL Panel Location", "gbSQLPanelLocation"));
    m_top->setText(QCoreApplication::translate("TfrmOptions", "Top", "rbTop"));
    m_bottom->setText(QCoreApplication::translate("TfrmOptions", "Bottom", "rbBot"));
    m_gbSqlText->setTitle(QCoreApplication::translate("TfrmOptions", "SQL Text", "gbSQLText"));
    m_addQueries->setText(
        QCoreApplication::translate("TfrmOptions", "Add structure changes as queries to SQL Panel", "cbAddQueries"));
    m_autoOpenQueryFiles->setText(QCoreApplication::translate(
        "TfrmOptions", "Automatically open DBF files participated in SQL queries", "cbAutoOpenQueryFiles"));

    m_ok->setText(QCoreApplication::translate("TfrmOptions", "&OK", "btOK"));
    m_cancel->setText(QCoreApplication::translate("TfrmOptions", "&Cancel", "btCancel"));
    // The label's format text is translated too, so it is rebuilt here.
    updateFontLabel();
}

void TfrmOptions::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The dialog takes the size of its texts in the new language, smaller as
        // well as larger: the layout alone would only ever let it grow.
        if (isVisible() && layout()) {
            // invalidate and activate recompute the size hints with the new texts before the
            // resize.
            layout()->invalidate();
            layout()->activate();
            resize(sizeHint().expandedTo(minimumSizeHint()));
        }
    } else if (event->type() == QEvent::PaletteChange && m_oddButton)
        updateSwatches(); // the swatch border follows the palette
    QDialog::changeEvent(event);
}

// --- showing ----------------------------------------------------------------------------------------------

int TfrmOptions::showOptions()
{
    fillControls();
    return exec();
}

void TfrmOptions::setProgramPath(const QString& path)
{
    // The path is read only when the desktop entry is written.
    m_programPath = path;
}

void TfrmOptions::fillControls()
{
    // While m_filling is set, setting combo indexes does not trigger a language preview or a theme
    // change.
    m_filling = true;
    m_exEsc->setChecked(m_settings.exitOnEsc());
    m_packImm->setChecked(m_settings.packImmediately());
    m_notConfDel->setChecked(m_settings.notConfDel());
    m_createBackups->setChecked(m_settings.createBackups());
    m_openInExistInst->setChecked(m_settings.openInExistInst());

    // An unknown language name shows English, the language that is then in force.
    m_shownLanguage = std::max(0, languagePosition(m_settings.applLang()) - 1);
    m_lang->setCurrentIndex(m_shownLanguage);

    const int days = m_settings.updateCheckPeriod();
    // A period of 0 shows 7 with checking off; a period of 400 shows 365.
    m_checkDays->setValue(days > 0 ? std::min(days, MaxCheckDays) : DefaultCheckDays);
    m_checkUpdates->setChecked(m_settings.checkUpdates() && days > 0);
    m_checkDays->setEnabled(m_checkUpdates->isChecked());
    m_days->setEnabled(m_checkUpdates->isChecked());

    fillAppearance();
    m_tabTitleContainsPath->setChecked(m_settings.tabTitleContainsPath());
    // An unknown theme number selects no style, and no item either.
    const int theme = m_settings.theme();
    // An index of -1 selects no item, and accept then leaves the stored theme as it is.
    m_theme->setCurrentIndex(theme >= 0 && theme <= 2 ? theme : -1);

    m_top->setChecked(m_settings.sqlPanelIsAtTop());
    m_bottom->setChecked(!m_settings.sqlPanelIsAtTop());
    m_addQueries->setChecked(m_settings.addQueriesToSqlPanel());
    m_autoOpenQueryFiles->setChecked(m_settings.autoOpenQueryFiles());
    m_filling = false;
}

void TfrmOptions::fillAppearance()
{
    m_font = fontFromSettings(m_settings);
    // The font colour cannot be edited in this dialog. It is carried from the settings and written
    // back unchanged by accept.
    m_fontColor = m_settings.gridFont().color;
    m_oddColor = colorFromSetting(m_settings.oddColor());
    m_evenColor = colorFromSetting(m_settings.evenColor());
    updateFontLabel();
    updateSwatches();
}

void TfrmOptions::updateFontLabel()
{
    // The method returns when the label has not been made yet.
    if (!m_fontLabel)
        return;
    m_fontLabel->setText(QCoreApplication::translate("TfrmOptions", "%1 %2pt", "lbFont")
                             .arg(m_font.family(), QString::number(m_font.pointSize())));
    QFont shown = m_font;
    if (shown.pointSize() > MaxFontLabelPoints)
        shown.setPointSize(MaxFontLabelPoints);
    m_fontLabel->setFont(shown);
}

void TfrmOptions::updateSwatches()
{
    // The border takes the text colour, so the swatch stays visible even when its colour equals
    // the window colour.
    const QColor border = palette().color(QPalette::WindowText);
    const qreal dpr = devicePixelRatioF();
    m_oddButton->setIcon(swatch(m_oddColor, border, dpr));
    m_evenButton->setIcon(swatch(m_evenColor, border, dpr));
}

// --- choices that act at once -----------------------------------------------------------------------------

void TfrmOptions::languageChosen(int index)
{
    // A negative index comes from a cleared combo and is ignored.
    if (m_filling || index < 0)
        return;
    const QString language = m_lang->itemText(index);
    // The chosen language takes effect before OK. Cancel returns to the language that was shown
    // when the dialog was filled.
    installLanguage(language); // the LanguageChange event re-translates this dialog and the font label
    Q_EMIT languagePreviewed(language);
}

void TfrmOptions::themeChosen(int index)
{
    if (m_filling || index < 0)
        return;
    // The theme is stored and applied at once, not at OK.
    m_settings.setTheme(index);
    Q_EMIT themeChanged(index);
    // The receivers have applied the theme: the rows take its window colour.
    const QColor base = QApplication::palette().color(QPalette::Base);
    // The new theme's Base colour becomes both row colours and is stored in the settings right
    // away. Cancel does not undo this, because reject restores only the language.
    m_oddColor = base;
    m_evenColor = base;
    m_settings.setOddColor(base.name());
    m_settings.setEvenColor(base.name());
    updateSwatches();
    // The theme is in force everywhere now: no restart is needed.
}

void TfrmOptions::chooseFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, m_font, this);
    if (!ok)
        return;
    // Only the dialog's copy changes, and the settings take it in accept.
    m_font = font;
    updateFontLabel();
}

void TfrmOptions::chooseRowColor(QColor& color)
{
    const QColor chosen = QColorDialog::getColor(color, this);
    // An invalid colour means the colour dialog was cancelled.
    if (!chosen.isValid())
        return; // cancelled
    color = chosen;
    updateSwatches();
}

void TfrmOptions::resetAppearance()
{
    // The default row colour is the window colour of the theme in force now, which may not be the
    // one the program started with.
    DisplayDefaults defaults = m_settings.displayDefaults();
    defaults.windowColor = QApplication::palette().color(QPalette::Base).name();
    m_settings.setDisplayDefaults(defaults);
    // Unlike the other choices, the reset is written to the settings and announced through
    // applied() at once, without waiting for OK.
    m_settings.resetAppearance();
    fillAppearance();
    Q_EMIT applied();
}

// --- closing ----------------------------------------------------------------------------------------------

void TfrmOptions::accept()
{
    // The order in which the values are taken over.
    m_settings.setGridFont(gridFontOf(m_font, m_settings.gridFont().size, m_fontColor));
    m_settings.setGridFontName(m_font.family());
    m_settings.setOddColor(m_oddColor.name());
    m_settings.setEvenColor(m_evenColor.name());
    m_settings.setApplLang(m_lang->currentText());
    m_settings.setTabTitleContainsPath(m_tabTitleContainsPath->isChecked());
    m_settings.setCheckUpdates(m_checkUpdates->isChecked());
    m_settings.setUpdateCheckPeriod(m_checkDays->value());
    // With no theme selected, the stored theme is kept.
    if (m_theme->currentIndex() >= 0)
        m_settings.setTheme(m_theme->currentIndex());
    m_settings.setSqlPanelIsAtTop(m_top->isChecked());
    m_settings.setExitOnEsc(m_exEsc->isChecked());
    m_settings.setPackImmediately(m_packImm->isChecked());
    m_settings.setNotConfDel(m_notConfDel->isChecked());
    m_settings.setCreateBackups(m_createBackups->isChecked());
    m_settings.setOpenInExistInst(m_openInExistInst->isChecked());
    m_settings.setAddQueriesToSqlPanel(m_addQueries->isChecked());
    m_settings.setAutoOpenQueryFiles(m_autoOpenQueryFiles->isChecked());

    if (m_settings.SaveParameters()) {
        // After a successful save the settings are read back, so the values in force are the ones
        // on disk.
        m_settings.LoadParameters();
    } else {
        // Reloading now would throw the new values away; they stay in force for this run.
        QMessageBox::warning(this, QApplication::applicationDisplayName(),
                             QCoreApplication::translate("TfrmOptions", "Could not save the settings",
                                                         "btOK.SaveError"));
    }
    // applied() is emitted even when saving failed, because the values are still in force in
    // memory.
    Q_EMIT applied();
    QDialog::accept();
}

void TfrmOptions::reject()
{
    // A previewed language is undone only when the shown item differs from the one fillControls
    // selected.
    if (m_lang->currentIndex() != m_shownLanguage) {
        // m_filling blocks languageChosen here, so the language is installed once, explicitly,
        // just below.
        m_filling = true;
        m_lang->setCurrentIndex(m_shownLanguage);
        m_filling = false;
        const QString language = m_lang->itemText(m_shownLanguage);
        installLanguage(language);
        Q_EMIT languagePreviewed(language);
    }
    QDialog::reject();
}

// --- file association -------------------------------------------------------------------------------------

QString TfrmOptions::desktopExecArgument(const QString& argument)
{
    // Quoting follows the desktop-entry rules: an empty argument, or one with any of these
    // characters, is put in double quotes.
    static const QString reserved = QStringLiteral(" \t\n\r\"'\\><~|&;$*?#()`");
    const bool quote =
        argument.isEmpty() || std::any_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); });
    QString text;
    if (quote) {
        text += u'"';
        for (const QChar c : argument) {
            // Inside the quotes, only these four characters get a backslash.
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                text += u'\\';
            text += c;
        }
        text += u'"';
    } else {
        text = argument;
    }
    // "%" introduces field codes in Exec, so it is doubled whether or not the argument is quoted.
    // For example, /opt/100%/dorvak has no reserved character and becomes /opt/100%%/dorvak.
    text.replace(u'%', QStringLiteral("%%"));

    // The escapes of string values apply before the quoting rule is read, so each backslash of the
    // quoted form is doubled once more.
    QString value;
    // For example, a$b is quoted as "a\$b", and after this pass it becomes "a\\$b". Newlines and
    // tabs are written as escapes here, so the entry stays on one line.
    for (const QChar c : std::as_const(text)) {
        switch (c.unicode()) {
        case '\\': value += QStringLiteral("\\\\"); break;
        case '\n': value += QStringLiteral("\\n"); break;
        case '\t': value += QStringLiteral("\\t"); break;
        case '\r': value += QStringLiteral("\\r"); break;
        default: value += c;
        }
    }
    return value;
}

QString TfrmOptions::desktopEntryText(const QString& programPath)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Dorvak Professional\n"
                          "Comment=View and edit DBF tables\n"
                          "Exec=%1 %f\n"
                          "Icon=%2\n"
                          "Terminal=false\n"
                          "Categories=Office;Database;\n"
                          "MimeType=application/x-dbf;application/x-dbase-memo;\n")
        .arg(desktopExecArgument(programPath), QLatin1String(IconName));
}

QString TfrmOptions::mimePackageText()
{
    // This declares the two types used by the entry's MimeType line: one for *.dbf files, and one
    // for *.fpt and *.dbt files.
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-dbf">
    <comment>Database File</comment>
    <generic-icon name="x-office-spreadsheet"/>
    <glob pattern="*.dbf"/>
  </mime-type>
  <mime-type type="application/x-dbase-memo">
    <comment>Memo File</comment>
    <generic-icon name="x-office-document"/>
    <glob pattern="*.fpt"/>
    <glob pattern="*.dbt"/>
  </mime-type>
</mime-info>
)");
}

bool TfrmOptions::writeAssociationFiles()
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without a writable data folder, nothing is written and the association fails.
    if (dataHome.isEmpty())
        return false;
    const QDir data(dataHome);
    const QString applications = data.filePath(QStringLiteral("applications"));
    const QString mime = data.filePath(QStringLiteral("mime"));
    // Files are written in this order: desktop entry, MIME package, then each icon. The first
    // failure returns false, and files already written stay in place.
    if (!writeFile(QDir(applications).filePath(QLatin1String(DesktopFileName)),
                   desktopEntryText(m_programPath).toUtf8()) ||
        !writeFile(QDir(mime).filePath(QStringLiteral("packages/") + QLatin1String(MimePackageFileName)),
                   mimePackageText().toUtf8()))
        return false;
    for (const int side : IconSizes) {
        const QString icon = data.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/%2.png")
                                               .arg(QString::number(side), QLatin1String(IconName)));
        if (!writeIcon(icon, side))
            return false;
    }
    // The cache tools run only after every file has been written, and their results never change
    // the return value.
    runCacheTool(QStringLiteral("update-desktop-database"), applications);
    runCacheTool(QStringLiteral("update-mime-database"), mime);
    return true;
}

bool TfrmOptions::associate()
{
    bool written = false;
    {
        // The wait cursor is limited to the writing, so the error box below appears with the
        // normal cursor.
        const WaitCursor wait;
        written = writeAssociationFiles();
    }
    // Any failed step shows this same message.
    if (!written) {
        QMessageBox::critical(this, QApplication::applicationDisplayName(),
                              QCoreApplication::translate(
                                  "TfrmOptions", "Could not create file associations. Administrator privileges required",
                                  "IDS_3"));
    }
    return written;
}

} // namespace dorvak::app
