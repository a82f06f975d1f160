// settings.cpp: reading and writing the settings key, the recent-file list and the
// connection-string history.
//
// The plain values are described once, in SettingsTable: key, field, default and which window
// writes them, and LoadParameters/SaveParameters walk those tables. The binary values, the row
// colours (whose default comes from the display), CheckUpdatesEvery (two fields in one value) and
// AnsiCodePage (absent means "from the locale") are handled by hand.

#include "app/settings.h"

#include "app/qv_system.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <map>
#include <utility>

namespace dorvak::app {

namespace {

constexpr char RecentGroup[] = "Recent";
constexpr char ConnStrGroup[] = "ConnStr";
constexpr char CountKey[] = "Count";
constexpr char RecentPrefix[] = "Path";  // Path1, Path2, ...
constexpr char ConnStrPrefix[] = "CS";   // CS0, CS1, ...
constexpr char DefaultLanguage[] = "English";

/// When SaveParameters writes a value.
enum class Writer {
    Always,         // from the main window's fields
    OptionsDialog,  // only when the Options dialog was created in this run
    CodePageDialog, // only when the code page dialog was created in this run
    Owner,          // never: the start-up or the batch writes it (saveLastUpdateCheck, saveSilentMode)
};

bool writes(Writer writer, const Settings::SaveScope& scope)
{
    switch (writer) {
    case Writer::Always: return true;
    case Writer::OptionsDialog: return scope.optionsDialogCreated;
    case Writer::CodePageDialog: return scope.codePageDialogCreated;
    case Writer::Owner: return false;
    }
    return false;
}

bool sameFileName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

/// True when the file lies directly in the folder (not in a subfolder of it).
bool liesIn(const QString& fileName, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString fileFolder = QDir::cleanPath(QFileInfo(fileName).absolutePath());
    return sameFileName(fileFolder, QDir::cleanPath(QDir(folder).absolutePath()));
}

/// The values of a group named prefix + number with first <= number < end, by number. Only the
/// names present are visited, so a damaged Count cannot make us walk billions of numbers.
std::map<int, QString> numberedValues(QSettings& settings, const QString& prefix, int first, qint64 end)
{
    std::map<int, QString> values;
    const QStringList keys = settings.childKeys();
    for (const QString& key : keys) {
        if (!key.startsWith(prefix))
            continue;
        bool ok = false;
        const int number = key.sliced(prefix.size()).toInt(&ok);
        // "Path01" is not what the writer makes of 1, so it is not entry 1 either.
        if (!ok || number < first || number >= end || key != prefix + QString::number(number))
            continue;
        if (std::optional<QString> text = StringFromStored(settings.value(key)))
            values.emplace(number, *text);
    }
    return values;
}

// --- connection strings -----------------------------------------------------------------------------------

bool isPasswordKey(const QString& key)
{
    const QString name = key.simplified().toLower();
    return name == QLatin1String("pwd") || name.contains(QLatin1String("password"));
}

/// Where the value that starts at `pos` ends: past a braced {..} value ("}}" inside stands for "}")
/// or a quoted "..."/'...' value (a doubled quote inside stands for one), else at `pos`.
qsizetype skipDelimitedValue(const QString& text, qsizetype pos)
{
    while (pos < text.size() && text.at(pos) == QLatin1Char(' '))
        ++pos;
    if (pos >= text.size())
        return pos;
    const QChar open = text.at(pos);
    QChar close;
    if (open == QLatin1Char('{'))
        close = QLatin1Char('}');
    else if (open == QLatin1Char('"') || open == QLatin1Char('\''))
        close = open;
    else
        return pos;
    for (++pos; pos < text.size(); ++pos) {
        if (text.at(pos) != close)
            continue;
        if (pos + 1 < text.size() && text.at(pos + 1) == close) {
            ++pos; // an escaped closing character
            continue;
        }
        return pos + 1;
    }
    return pos; // unterminated: the value runs to the end
}

/// "Key=Value;Key=Value" without the password items; separators and spacing of the others are kept.
QString itemsWithoutPassword(const QString& text)
{
    QStringList kept;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype pos = start;
        const qsizetype equals = text.indexOf(QLatin1Char('='), start);
        const qsizetype semicolon = text.indexOf(QLatin1Char(';'), start);
        const bool hasValue = equals >= 0 && (semicolon < 0 || equals < semicolon);
        if (hasValue)
            pos = skipDelimitedValue(text, equals + 1);
        qsizetype end = text.indexOf(QLatin1Char(';'), pos);
        if (end < 0)
            end = text.size();
        if (!hasValue || !isPasswordKey(text.sliced(start, equals - start)))
            kept.append(text.sliced(start, end - start));
        start = end + 1;
    }
    // A trailing separator leaves an empty last item; one left alone by removals goes too.
    if (kept.size() == 1 && kept.first().isEmpty())
        kept.clear();
    return kept.join(QLatin1Char(';'));
}

/// scheme://user:password@host/path?password=..: without the password of the user information and
/// without the password items of the query.
QString urlWithoutPassword(const QString& text)
{
    const qsizetype authorityStart = text.indexOf(QLatin1String("://")) + 3;
    qsizetype authorityEnd = authorityStart;
    while (authorityEnd < text.size() && !QStringLiteral("/?#").contains(text.at(authorityEnd)))
        ++authorityEnd;
    QString authority = text.sliced(authorityStart, authorityEnd - authorityStart);
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        const qsizetype colon = authority.indexOf(QLatin1Char(':'));
        if (colon >= 0 && colon < at)
            authority.remove(colon, at - colon);
    }

    QString rest = text.sliced(authorityEnd);
    const qsizetype question = rest.indexOf(QLatin1Char('?'));
    if (question >= 0) {
        qsizetype queryEnd = rest.indexOf(QLatin1Char('#'), question);
        if (queryEnd < 0)
            queryEnd = rest.size();
        QStringList kept;
        const QStringList items = rest.sliced(question + 1, queryEnd - question - 1).split(QLatin1Char('&'));
        for (const QString& item : items) {
            if (!isPasswordKey(item.section(QLatin1Char('='), 0, 0)))
                kept.append(item);
        }
        const QString query = kept.join(QLatin1Char('&'));
        rest = rest.first(question) + (query.isEmpty() ? QString() : QLatin1Char('?') + query) + rest.sliced(queryEnd);
    }
    return text.first(authorityStart) + authority + rest;
}

} // namespace

// --- binary layouts ---------------------------------------------------------------------------------------

QByteArray encodeBoundsRect(const BoundsRect& rect)
{
    QByteArray bytes(16, '\0');
    qToLittleEndian<qint32>(rect.left, bytes.data());
    qToLittleEndian<qint32>(rect.top, bytes.data() + 4);
    qToLittleEndian<qint32>(rect.right, bytes.data() + 8);
    qToLittleEndian<qint32>(rect.bottom, bytes.data() + 12);
    return bytes;
}

std::optional<BoundsRect> decodeBoundsRect(const QByteArray& bytes)
{
    if (bytes.size() != 16)
        return std::nullopt;
    const char* data = bytes.constData();
    BoundsRect rect{qFromLittleEndian<qint32>(data), qFromLittleEndian<qint32>(data + 4),
                    qFromLittleEndian<qint32>(data + 8), qFromLittleEndian<qint32>(data + 12)};
    // A window of no or negative size could never be seen again; such bounds are damage, not a choice.
    // (Compared in 64 bits: right - left may not fit in 32.)
    if (qint64(rect.right) <= qint64(rect.left) || qint64(rect.bottom) <= qint64(rect.top))
        return std::nullopt;
    return rect;
}

QByteArray encodeGridFont(const GridFont& font)
{
    QByteArray bytes(12, '\0');
    qToLittleEndian<qint32>(font.size, bytes.data());
    bytes[4] = char(font.style);
    qToLittleEndian<quint32>(font.color, bytes.data() + 8);
    return bytes;
}

std::optional<GridFont> decodeGridFont(const QByteArray& bytes)
{
    if (bytes.size() != 12)
        return std::nullopt;
    GridFont font;
    font.size = qFromLittleEndian<qint32>(bytes.constData());
    font.style = quint8(bytes.at(4)) & (GridFont::Bold | GridFont::Italic | GridFont::Underline | GridFont::StrikeOut);
    font.color = qFromLittleEndian<quint32>(bytes.constData() + 8);
    if (font.size < 1 || font.size > GridFont::MaxSize)
        return std::nullopt;
    return font;
}

// --- the tables of plain values ---------------------------------------------------------------------------

struct SettingsTable {
    struct BoolValue {
        const char* key;
        bool Settings::*field;
        bool defaultValue;
        Writer writer;
    };
    struct IntValue {
        const char* key;
        int Settings::*field;
        int defaultValue;
        Writer writer;
    };
    struct StringValue {
        const char* key;
        QString Settings::*field;
        const char* defaultValue;
        Writer writer;
    };

    static constexpr BoolValue Bools[] = {
        {"IsMaximized", &Settings::m_isMaximized, true, Writer::Always},
        {"TabTitleContainsPath", &Settings::m_tabTitleContainsPath, true, Writer::Always},
        {"ShowSQLPanel", &Settings::m_showSqlPanel, true, Writer::Always},
        {"SQLPanelIsAtTop", &Settings::m_sqlPanelIsAtTop, false, Writer::Always},
        {"ExitOnEsc", &Settings::m_exitOnEsc, false, Writer::OptionsDialog},
        {"PackImmediately", &Settings::m_packImmediately, false, Writer::OptionsDialog},
        {"NotConfDel", &Settings::m_notConfDel, false, Writer::OptionsDialog},
        {"CreateBackups", &Settings::m_createBackups, true, Writer::OptionsDialog},
        {"OpenInExistInst", &Settings::m_openInExistInst, true, Writer::OptionsDialog},
        {"AddQueriesToSQLPanel", &Settings::m_addQueriesToSqlPanel, false, Writer::OptionsDialog},
        {"AutoOpenQueryFiles", &Settings::m_autoOpenQueryFiles, true, Writer::OptionsDialog},
        {"CPPreview", &Settings::m_cpPreview, true, Writer::CodePageDialog},
        {"YesInSilentMode", &Settings::m_yesInSilentMode, false, Writer::Owner},
    };
    static constexpr IntValue Ints[] = {
        {"SQLPanelHeight", &Settings::m_sqlPanelHeight, 100, Writer::Always},
        {"Theme", &Settings::m_theme, 0, Writer::Always},
        {"LastUpdateCheck", &Settings::m_lastUpdateCheck, -1, Writer::Owner},
    };
    static constexpr StringValue Strings[] = {
        {"GridFontName", &Settings::m_gridFontName, "Segoe UI", Writer::Always},
        {"ApplLang", &Settings::m_applLang, DefaultLanguage, Writer::Always},
        {"SilentMode", &Settings::m_silentMode, "", Writer::Owner},
        {"UpdateHomePage", &Settings::m_updateHomePage, "https://www.dorvak.com", Writer::Owner},
    };
};

namespace {

constexpr char BoundsRectKey[] = "BoundsRect";
constexpr char GridFontKey[] = "GridFont";
constexpr char OddColorKey[] = "OddColor";
constexpr char EvenColorKey[] = "EvenColor";
constexpr char CheckUpdatesEveryKey[] = "CheckUpdatesEvery";
constexpr char AnsiCodePageKey[] = "AnsiCodePage";
constexpr int DefaultUpdateCheckPeriod = 7; // days

std::optional<QByteArray> bytesFromStored(const QVariant& value)
{
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return value.toByteArray();
}

} // namespace

// --- Settings ---------------------------------------------------------------------------------------------

Settings::Settings() { resetToDefaults(); }

Settings::Settings(const QString& fileName)
    : m_fileName(fileName)
{
    resetToDefaults();
}

void Settings::setDisplayDefaults(const DisplayDefaults& defaults)
{
    m_displayDefaults = defaults;
    m_boundsRect = defaults.bounds;
    m_gridFont = defaults.gridFont;
    m_oddColor = defaults.windowColor;
    m_evenColor = defaults.windowColor;
}

std::unique_ptr<QSettings> Settings::open() const
{
    if (m_fileName.isEmpty())
        return OpenUserKey(QString::fromLatin1(SettingsKey));
    return std::make_unique<QSettings>(m_fileName, QSettings::IniFormat);
}

void Settings::resetToDefaults()
{
    for (const auto& value : SettingsTable::Bools)
        this->*value.field = value.defaultValue;
    for (const auto& value : SettingsTable::Ints)
        this->*value.field = value.defaultValue;
    for (const auto& value : SettingsTable::Strings)
        this->*value.field = QString::fromLatin1(value.defaultValue);
    setDisplayDefaults(m_displayDefaults);
    m_checkUpdates = true;
    m_updateCheckPeriod = DefaultUpdateCheckPeriod;
    m_ansiCodePage = 0;
}

void Settings::LoadParameters()
{
    resetToDefaults();
    const std::unique_ptr<QSettings> settings = open();

    if (auto bytes = bytesFromStored(settings->value(BoundsRectKey)))
        m_boundsRect = decodeBoundsRect(*bytes).value_or(m_boundsRect);
    if (auto bytes = bytesFromStored(settings->value(GridFontKey)))
        m_gridFont = decodeGridFont(*bytes).value_or(m_gridFont);

    for (const auto& value : SettingsTable::Bools) {
        if (auto on = BoolFromStored(settings->value(value.key)))
            this->*value.field = *on;
    }
    for (const auto& value : SettingsTable::Ints) {
        if (auto number = IntegerFromStored(settings->value(value.key)))
            this->*value.field = *number;
    }
    for (const auto& value : SettingsTable::Strings) {
        if (auto text = StringFromStored(settings->value(value.key)))
            this->*value.field = *text;
    }
    if (m_applLang.isEmpty())
        m_applLang = QString::fromLatin1(DefaultLanguage);

    if (auto color = StringFromStored(settings->value(OddColorKey)))
        m_oddColor = *color;
    if (auto color = StringFromStored(settings->value(EvenColorKey)))
        m_evenColor = *color;

    if (auto days = IntegerFromStored(settings->value(CheckUpdatesEveryKey))) {
        m_updateCheckPeriod = *days;
        m_checkUpdates = *days >= 0;
    }
    m_ansiCodePage = IntegerFromStored(settings->value(AnsiCodePageKey)).value_or(0);
}

bool Settings::SaveParameters(const SaveScope& scope)
{
    const std::unique_ptr<QSettings> settings = open();

    settings->setValue(BoundsRectKey, encodeBoundsRect(m_boundsRect));
    settings->setValue(GridFontKey, encodeGridFont(m_gridFont));
    for (const auto& value : SettingsTable::Bools) {
        if (writes(value.writer, scope))
            settings->setValue(value.key, this->*value.field ? 1 : 0);
    }
    for (const auto& value : SettingsTable::Ints) {
        if (writes(value.writer, scope))
            settings->setValue(value.key, this->*value.field);
    }
    for (const auto& value : SettingsTable::Strings) {
        if (writes(value.writer, scope))
            settings->setValue(value.key, this->*value.field);
    }
    settings->setValue(OddColorKey, m_oddColor);
    settings->setValue(EvenColorKey, m_evenColor);
    settings->setValue(CheckUpdatesEveryKey, m_checkUpdates ? m_updateCheckPeriod : -1);
    if (m_ansiCodePage != 0)
        settings->setValue(AnsiCodePageKey, m_ansiCodePage);
    else
        settings->remove(AnsiCodePageKey);

    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool Settings::SaveParameters() { return SaveParameters(SaveScope{}); }

bool Settings::resetAppearance()
{
    bool written = false;
    {
        const std::unique_ptr<QSettings> settings = open();
        for (const char* name : {GridFontKey, "GridFontName", OddColorKey, EvenColorKey})
            settings->remove(name);
        settings->sync();
        written = settings->status() == QSettings::NoError;
    }
    LoadParameters();
    return written;
}

bool Settings::saveLastUpdateCheck()
{
    const std::unique_ptr<QSettings> settings = open();
    settings->setValue("LastUpdateCheck", m_lastUpdateCheck);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

bool Settings::saveSilentMode()
{
    const std::unique_ptr<QSettings> settings = open();
    settings->setValue("SilentMode", m_silentMode);
    settings->setValue("YesInSilentMode", m_yesInSilentMode ? 1 : 0);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

// --- recent files -----------------------------------------------------------------------------------------

void Settings::loadRecentFiles()
{
    m_recentFiles.clear();
    const std::unique_ptr<QSettings> settings = open();
    settings->beginGroup(RecentGroup);
    const int count = IntegerFromStored(settings->value(CountKey)).value_or(0);
    if (count <= 0)
        return;
    const auto names = numberedValues(*settings, QString::fromLatin1(RecentPrefix), 1, qint64(count) + 1);
    for (const auto& [number, name] : names) {
        if (m_recentFiles.size() >= MaxRecentFiles)
            break;
        if (!name.isEmpty() && QFileInfo(name).isFile() && indexOfRecentFile(name) < 0)
            m_recentFiles.append(name);
    }
}

bool Settings::saveRecentFiles()
{
    const std::unique_ptr<QSettings> settings = open();
    settings->remove(RecentGroup);
    settings->beginGroup(RecentGroup);
    int written = 0;
    for (const QString& name : std::as_const(m_recentFiles)) {
        if (QFileInfo(name).isFile())
            settings->setValue(RecentPrefix + QString::number(++written), name);
    }
    settings->setValue(CountKey, written);
    settings->endGroup();
    settings->sync();
    return settings->status() == QSettings::NoError;
}

int Settings::indexOfRecentFile(const QString& fileName) const
{
    for (int idx = 0; idx < m_recentFiles.size(); ++idx) {
        if (sameFileName(m_recentFiles.at(idx), fileName))
            return idx;
    }
    return -1;
}

bool Settings::addRecentFile(const QString& fileName, const QString& applDataFolder)
{
    if (fileName.isEmpty() || liesIn(fileName, applDataFolder) || indexOfRecentFile(fileName) >= 0)
        return false;
    m_recentFiles.prepend(fileName);
    while (m_recentFiles.size() > MaxRecentFiles)
        m_recentFiles.removeLast();
    return true;
}

void Settings::moveRecentFileToTop(const QString& fileName)
{
    const int idx = indexOfRecentFile(fileName);
    if (idx > 0)
        m_recentFiles.move(idx, 0);
}

void Settings::removeRecentFile(const QString& fileName)
{
    const int idx = indexOfRecentFile(fileName);
    if (idx >= 0)
        m_recentFiles.removeAt(idx);
}

// --- connection strings -----------------------------------------------------------------------------------

QString Settings::historyForm(const QString& connectionString)
{
    static const QRegularExpression urlScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const QString text = connectionString.trimmed();
    return (urlScheme.match(text).hasMatch() ? urlWithoutPassword(text) : itemsWithoutPassword(text)).trimmed();
}

void Settings::loadConnectionStrings()
{
    m_connectionStrings.clear();
    const std::unique_ptr<QSettings> settings = open();
    settings->beginGroup(ConnStrGroup);
    const int count = IntegerFromStored(settings->value(CountKey)).value_or(0);
    if (count <= 0)
        return;
    QStringList history;
    for (const auto& [number, text] : numberedValues(*settings, QString::fromLatin1(ConnStrPrefix), 0, count))
        history.append(text);
    setConnectionStrings(history);
}

void Settings::setConnectionStrings(const QStringList& history)
{
    // A file written before passwords were left out may still hold some: they go on the next save.
    m_connectionStrings.clear();
    for (const QString& entry : history) {
        const QString stored = historyForm(entry);
        if (!stored.isEmpty() && !m_connectionStrings.contains(stored))
            m_connectionStrings.append(stored);
    }
}

bool Settings::rememberConnectionString(const QString& connectionString)
{
    const QString stored = historyForm(connectionString);
    if (stored.isEmpty() || m_connectionStrings.contains(stored))
        return false;
    m_connectionStrings.prepend(stored);
    return true;
}

bool Settings::saveConnectionStrings()
{
    const std::unique_ptr<QSettings> settings = open();
    // The whole group is replaced, so entries beyond the new Count (perhaps with passwords) go too.
    settings->remove(ConnStrGroup);
    settings->beginGroup(ConnStrGroup);
    int written = 0;
    for (const QString& entry : std::as_const(m_connectionStrings)) {
        if (!entry.trimmed().isEmpty())
            settings->setValue(ConnStrPrefix + QString::number(written++), entry);
    }
    settings->setValue(CountKey, written);
    settings->endGroup();
    settings->sync();
    return settings->status() == QSettings::NoError;
}

} // namespace dorvak::app
