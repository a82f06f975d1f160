#pragma once
// settings.h: the program's settings, kept per user under the key "Software\Dorvak".
//
// The key is the settings file $XDG_CONFIG_HOME/Dorvak/Dorvak.conf (see OpenUserKey); the recent-file
// list and the connection-string history are its groups "Recent" and "ConnStr". Booleans are written
// as the integers 0 and 1, the window bounds and the grid font as fixed little-endian byte layouts.
// A value that is absent or cannot be read as its type keeps its default, so a damaged file never
// stops the program from starting. The connection-string history never holds a password: entries are
// stored without their password items, and the user gives the password again when connecting.

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace dorvak::app {

/// The main window's bounds when it is not maximized, in pixels.
struct BoundsRect {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    bool operator==(const BoundsRect&) const = default;
};

/// Size, style and colour of the grid font; its face is the separate value GridFontName.
struct GridFont {
    enum StyleBit : quint8 { Bold = 0x01, Italic = 0x02, Underline = 0x04, StrikeOut = 0x08 };
    static constexpr qint32 MaxSize = 1000;

    qint32 size = 9;   // points, 1..MaxSize
    quint8 style = 0;  // StyleBit flags
    quint32 color = 0; // 0x00BBGGRR: red in the low byte

    bool operator==(const GridFont&) const = default;
};

/// The stored form of BoundsRect: 16 bytes, Left, Top, Right, Bottom as 32-bit little-endian integers.
QByteArray encodeBoundsRect(const BoundsRect& rect);
/// nullopt unless exactly 16 bytes describing a rectangle of positive width and height.
std::optional<BoundsRect> decodeBoundsRect(const QByteArray& bytes);

/// The stored form of GridFont: 12 bytes; 0-3 size (32-bit little-endian), 4 style, 5-7 zero, 8-11 colour
/// (32-bit little-endian).
QByteArray encodeGridFont(const GridFont& font);
/// nullopt unless exactly 12 bytes with a size of 1..MaxSize points. Bytes 5-7 and the unknown style
/// bits are ignored.
std::optional<GridFont> decodeGridFont(const QByteArray& bytes);

/// The defaults that come from the display and the active style. The main window fills them from its
/// screen, font and palette before loading; a run without a window keeps these.
struct DisplayDefaults {
    BoundsRect bounds{0, 0, 1024, 768};             // 0, 0, screen width, screen height
    GridFont gridFont;                              // the window font's size and style, the window text colour
    QString windowColor = QStringLiteral("#ffffff"); // the style's window colour, for both row colours
};

/// Every value of the settings key as a typed field, with LoadParameters and SaveParameters to read
/// and write them, and the recent-file list and connection-string history of the subkeys.
class Settings {
public:
    static constexpr int MaxRecentFiles = 20;

    /// Which windows were created in this run: the values they own are written only then.
    struct SaveScope {
        bool optionsDialogCreated = true;  // ExitOnEsc, PackImmediately, NotConfDel, CreateBackups,
                                           // OpenInExistInst, AddQueriesToSQLPanel, AutoOpenQueryFiles
        bool codePageDialogCreated = true; // CPPreview
    };

    /// The user's settings key.
    Settings();
    /// A settings file of its own (INI format), for tests and portable setups.
    explicit Settings(const QString& fileName);

    const DisplayDefaults& displayDefaults() const { return m_displayDefaults; }
    /// Sets the display defaults; the bounds, grid font and row colours take them until the next load.
    void setDisplayDefaults(const DisplayDefaults& defaults);

    /// Reads every value of the key; absent or unreadable values take their defaults.
    void LoadParameters();
    /// Writes the values of the key, but not LastUpdateCheck, SilentMode and YesInSilentMode, whose
    /// owners write them with saveLastUpdateCheck and saveSilentMode. False when the file could not
    /// be written.
    bool SaveParameters(const SaveScope& scope);
    /// Every window was created: all of the above.
    bool SaveParameters();
    /// The Options dialog's Reset: removes GridFont, GridFontName, OddColor and EvenColor from the
    /// key, then loads every value again.
    bool resetAppearance();
    bool saveLastUpdateCheck();
    bool saveSilentMode();

    /// Reads the recent-file list (group "Recent": Count, Path1..PathN), newest first; names of files
    /// that no longer exist are skipped, and at most MaxRecentFiles are kept.
    void loadRecentFiles();
    /// Replaces the group "Recent" with the names of the list that still exist, as Path1.. and Count.
    bool saveRecentFiles();
    const QStringList& recentFiles() const { return m_recentFiles; }
    /// A table was opened: its name goes to the top unless the list already has it (compared without
    /// regard to case) or the file lies in the application data folder; the oldest entries beyond
    /// MaxRecentFiles drop out. True when the name was added.
    bool addRecentFile(const QString& fileName, const QString& applDataFolder);
    /// A recent entry was chosen: it moves to the top.
    void moveRecentFileToTop(const QString& fileName);
    void removeRecentFile(const QString& fileName);

    /// Reads the connection-string history (group "ConnStr": Count, CS0..CSn-1), in list order.
    void loadConnectionStrings();
    /// Replaces the group "ConnStr" with the history; blank entries are dropped.
    bool saveConnectionStrings();
    const QStringList& connectionStrings() const { return m_connectionStrings; }
    /// Sets the history; every entry is kept in its stored form (historyForm).
    void setConnectionStrings(const QStringList& history);
    /// A connection was opened: its stored form goes to the top unless the history has it. True when added.
    bool rememberConnectionString(const QString& connectionString);
    /// The form a connection string is kept in: trimmed, without the items that hold a password
    /// (PWD, Password, and any key containing "password", case-insensitive; braced and quoted values
    /// are skipped whole) and without the password of a URL's user information or query.
    static QString historyForm(const QString& connectionString);

    // The values. Each setter changes the field only; SaveParameters writes it.
    const BoundsRect& boundsRect() const { return m_boundsRect; }
    void setBoundsRect(const BoundsRect& rect) { m_boundsRect = rect; }
    bool isMaximized() const { return m_isMaximized; }
    void setMaximized(bool on) { m_isMaximized = on; }
    const GridFont& gridFont() const { return m_gridFont; }
    void setGridFont(const GridFont& font) { m_gridFont = font; }
    const QString& gridFontName() const { return m_gridFontName; }
    void setGridFontName(const QString& name) { m_gridFontName = name; }
    /// Row colours: a colour name or "#rrggbb", as the window's colour-to-text conversion writes it.
    const QString& oddColor() const { return m_oddColor; }
    void setOddColor(const QString& color) { m_oddColor = color; }
    const QString& evenColor() const { return m_evenColor; }
    void setEvenColor(const QString& color) { m_evenColor = color; }
    bool tabTitleContainsPath() const { return m_tabTitleContainsPath; }
    void setTabTitleContainsPath(bool on) { m_tabTitleContainsPath = on; }
    bool showSqlPanel() const { return m_showSqlPanel; }
    void setShowSqlPanel(bool on) { m_showSqlPanel = on; }
    bool sqlPanelIsAtTop() const { return m_sqlPanelIsAtTop; }
    void setSqlPanelIsAtTop(bool on) { m_sqlPanelIsAtTop = on; }
    int sqlPanelHeight() const { return m_sqlPanelHeight; }
    void setSqlPanelHeight(int pixels) { m_sqlPanelHeight = pixels; }
    bool exitOnEsc() const { return m_exitOnEsc; }
    void setExitOnEsc(bool on) { m_exitOnEsc = on; }
    bool packImmediately() const { return m_packImmediately; }
    void setPackImmediately(bool on) { m_packImmediately = on; }
    bool notConfDel() const { return m_notConfDel; }
    void setNotConfDel(bool on) { m_notConfDel = on; }
    bool createBackups() const { return m_createBackups; }
    void setCreateBackups(bool on) { m_createBackups = on; }
    bool openInExistInst() const { return m_openInExistInst; }
    void setOpenInExistInst(bool on) { m_openInExistInst = on; }
    bool addQueriesToSqlPanel() const { return m_addQueriesToSqlPanel; }
    void setAddQueriesToSqlPanel(bool on) { m_addQueriesToSqlPanel = on; }
    bool autoOpenQueryFiles() const { return m_autoOpenQueryFiles; }
    void setAutoOpenQueryFiles(bool on) { m_autoOpenQueryFiles = on; }
    /// The language name; never empty (an empty stored value reads as "English").
    const QString& applLang() const { return m_applLang; }
    void setApplLang(const QString& language) { m_applLang = language; }
    /// Stored together as CheckUpdatesEvery: the period when checks are on, else -1.
    bool checkUpdates() const { return m_checkUpdates; }
    void setCheckUpdates(bool on) { m_checkUpdates = on; }
    int updateCheckPeriod() const { return m_updateCheckPeriod; } // days
    void setUpdateCheckPeriod(int days) { m_updateCheckPeriod = days; }
    /// 0 the standard light style, 1 the dark one, 2 the desktop's choice of the two; other
    /// numbers are kept but select no style.
    int theme() const { return m_theme; }
    void setTheme(int theme) { m_theme = theme; }
    bool cpPreview() const { return m_cpPreview; }
    void setCpPreview(bool on) { m_cpPreview = on; }
    /// Day number of the last start with update checks on (days since 30 December 1899); -1 for none.
    int lastUpdateCheck() const { return m_lastUpdateCheck; }
    void setLastUpdateCheck(int dayNumber) { m_lastUpdateCheck = dayNumber; }
    /// The batch log file; empty when silent mode is off.
    const QString& silentMode() const { return m_silentMode; }
    void setSilentMode(const QString& logFile) { m_silentMode = logFile; }
    bool yesInSilentMode() const { return m_yesInSilentMode; }
    void setYesInSilentMode(bool on) { m_yesInSilentMode = on; }
    /// The code page that stands for the system ANSI code page; 0 (absent) derives it from the locale.
    /// The start-up hands it to codepage::setAnsiCodePageSetting.
    int ansiCodePage() const { return m_ansiCodePage; }
    void setAnsiCodePage(int codePage) { m_ansiCodePage = codePage; }
    /// The product home page the update check reads (an https:// address); set
    /// by hand in the settings file, never written by the program.
    const QString& updateHomePage() const { return m_updateHomePage; }
    void setUpdateHomePage(const QString& address) { m_updateHomePage = address; }

private:
    friend struct SettingsTable;

    std::unique_ptr<QSettings> open() const;
    /// Every value to its default.
    void resetToDefaults();
    int indexOfRecentFile(const QString& fileName) const;

    QString m_fileName; // empty: the user's key
    DisplayDefaults m_displayDefaults;

    BoundsRect m_boundsRect;
    bool m_isMaximized;
    GridFont m_gridFont;
    QString m_gridFontName;
    QString m_oddColor;
    QString m_evenColor;
    bool m_tabTitleContainsPath;
    bool m_showSqlPanel;
    bool m_sqlPanelIsAtTop;
    int m_sqlPanelHeight; // pixels
    bool m_exitOnEsc;
    bool m_packImmediately;
    bool m_notConfDel;
    bool m_createBackups;
    bool m_openInExistInst;
    bool m_addQueriesToSqlPanel;
    bool m_autoOpenQueryFiles;
    QString m_applLang;
    bool m_checkUpdates;
    int m_updateCheckPeriod; // days
    int m_theme;
    bool m_cpPreview;
    int m_lastUpdateCheck;
    QString m_silentMode;
    bool m_yesInSilentMode;
    int m_ansiCodePage;
    QString m_updateHomePage;

    QStringList m_recentFiles;       // newest first
    QStringList m_connectionStrings; // in their stored form
};

} // namespace dorvak::app
