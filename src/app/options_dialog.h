#pragma once
// options_dialog.h: TfrmOptions, the Options dialog: the user's settings on three pages (General,
// Appearance, SQL), a language or theme preview that takes effect at once, the reset of the
// appearance settings, and the registration of the program as the handler of DBF and memo files.
//
// The dialog works on the Settings object it is given: showOptions fills the controls from it, OK
// writes the controls back into it and saves it. Cancel leaves it as it was, except for the two
// previews: a theme choice stays (with its row colours), a previewed language is taken back.
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace dorvak::app {

class Settings;

/// The Options dialog over one Settings object; made once and shown again with showOptions.
class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOptions(Settings& settings, QWidget* parent = nullptr);

    /// Fills every control from the settings (the "Showing" step) and runs the dialog.
    int showOptions();
    /// The program path used by Associate (tests point it elsewhere); default
    /// QCoreApplication::applicationFilePath().
    void setProgramPath(const QString& path);
    const QString& programPath() const { return m_programPath; }
    /// Writes the .desktop entry and the MIME types for .dbf, .fpt, .dbt under $XDG_DATA_HOME; false
    /// (and IDS_3 shown) on failure.
    bool associate();

    /// The desktop entry's Exec= form of one argument: quoted when it holds a character the desktop
    /// entry format reserves, with the escapes of the quoting rule and of string values, and '%'
    /// doubled so that no part of it is taken for a field code.
    static QString desktopExecArgument(const QString& argument);
    /// The text of the desktop entry that opens files with `programPath`.
    static QString desktopEntryText(const QString& programPath);
    /// The shared-mime-info package that names the table and memo file types.
    static QString mimePackageText();

Q_SIGNALS:
    /// A language was picked (preview) or restored on Cancel: the main window re-translates itself
    /// through the LanguageChange event anyway; this is for refreshing status bars.
    void languagePreviewed(const QString& language);
    /// The theme was changed in the dialog (applied at once through the main window's SetTheme). The
    /// settings hold the new theme when this is emitted; the row colours are set to the new palette's
    /// Base colour right after the receivers return.
    void themeChanged(int theme);
    /// OK finished (or Reset did): the settings object holds the new values and they were saved; the
    /// main window re-applies grid fonts, colours, tab captions, Esc shortcut.
    void applied();

public Q_SLOTS:
    void accept() override;
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showPage(int index);
    void createGeneralPage(QWidget* page);
    void createAppearancePage(QWidget* page);
    void createSqlPage(QWidget* page);
    void retranslate();
    /// The "Showing" step: every control from the settings.
    void fillControls();
    void fillAppearance();
    void languageChosen(int index);
    void themeChosen(int index);
    void chooseFont();
    void chooseRowColor(QColor& color);
    void resetAppearance();
    void updateFontLabel();
    void updateSwatches();
    bool writeAssociationFiles();

    Settings& m_settings;
    QString m_programPath;
    bool m_filling = false;   // controls are being filled: their change signals are no user choice
    int m_shownLanguage = 0;  // position in scLang when the dialog was shown, restored on Cancel
    QFont m_font;             // the grid font as the font dialog left it
    quint32 m_fontColor = 0;  // 0x00BBGGRR, kept from the settings (the font dialog has no colour)
    QColor m_oddColor;
    QColor m_evenColor;

    QButtonGroup* m_pageButtons = nullptr;
    QPushButton* m_pageButton[3] = {}; // btGeneral, btAppearance, btSQL
    QStackedWidget* m_pages = nullptr; // pcOptions

    // General
    QGroupBox* m_gbExitHotkey = nullptr;
    QCheckBox* m_exEsc = nullptr; // cbExEsc
    QGroupBox* m_gbAssociate = nullptr;
    QPushButton* m_associate = nullptr; // btAss
    QGroupBox* m_gbPacking = nullptr;
    QCheckBox* m_packImm = nullptr;      // cbPackImm
    QCheckBox* m_notConfDel = nullptr;   // cbNotConfDel
    QGroupBox* m_gbFiles = nullptr;
    QCheckBox* m_createBackups = nullptr;   // cbCreateBackups
    QCheckBox* m_openInExistInst = nullptr; // cbOpenInExistInst
    QGroupBox* m_gbLanguage = nullptr;
    QComboBox* m_lang = nullptr; // scLang
    QGroupBox* m_gbUpdate = nullptr;
    QCheckBox* m_checkUpdates = nullptr; // cbCheckUpdatesEvery
    QSpinBox* m_checkDays = nullptr;     // edCheckUpdatesEvery, days
    QLabel* m_days = nullptr;            // lbDays

    // Appearance
    QGroupBox* m_gbGridFont = nullptr;
    QLabel* m_fontLabel = nullptr; // lbFont
    QPushButton* m_fontButton = nullptr; // btFont
    QGroupBox* m_gbGridColors = nullptr;
    QLabel* m_oddLabel = nullptr;  // lbOdd
    QPushButton* m_oddButton = nullptr;  // btOdd
    QLabel* m_evenLabel = nullptr; // lbEven
    QPushButton* m_evenButton = nullptr; // btEven
    QGroupBox* m_gbTableTabs = nullptr;
    QCheckBox* m_tabTitleContainsPath = nullptr; // cbTabTitleContainsPath
    QGroupBox* m_gbTheme = nullptr;
    QComboBox* m_theme = nullptr; // cbTheme
    QPushButton* m_resetAppearance = nullptr; // btResetAppearance

    // SQL
    QGroupBox* m_gbPanelLocation = nullptr;
    QRadioButton* m_top = nullptr;    // rbTop
    QRadioButton* m_bottom = nullptr; // rbBot
    QGroupBox* m_gbSqlText = nullptr;
    QCheckBox* m_addQueries = nullptr;         // cbAddQueries
    QCheckBox* m_autoOpenQueryFiles = nullptr; // cbAutoOpenQueryFiles

    QPushButton* m_ok = nullptr;     // btOK
    QPushButton* m_cancel = nullptr; // btCancel
};

} // namespace dorvak::app
