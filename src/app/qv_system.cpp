// qv_system.cpp: the application data folder, the settings-key readers, string conversions between
// code pages and appending a line to a text file.
//
// The conversions go through the engine's codecs, so the "system ANSI code page" is the engine's
// (DORVAK_ANSI_CODEPAGE, the AnsiCodePage setting, else the locale's language).

#include "app/qv_system.h"

#include "engine/codepage/codec.h"
#include "engine/codepage/system_code_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringConverter>
#include <QStringList>

#include <limits>
#include <string>
#include <utility>

namespace dorvak::app {

namespace {

// The one code page that AnsiToWide and WideToAnsi convert with Qt's own UTF-8 functions instead
// of the engine's codecs.
constexpr int Utf8CodePage = 65001;

/// The folder of the program file, also before (or without) a QCoreApplication.
QString programFolder()
{
    // applicationDirPath needs an application object, so without one the folder is taken from the
    // /proc/self/exe link, resolved by canonicalPath; that link exists on Linux.
    if (QCoreApplication::instance() != nullptr)
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString withTrailingSlash(const QString& folder)
{
    // Appends '/' only when it is missing, so "/a/b" and "/a/b/" both become "/a/b/".
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

std::optional<int> int32FromLongLong(qlonglong number)
{
    // Gives nullopt rather than a wrapped value outside the int range: 2147483648 gives nullopt,
    // -2147483648 passes.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

// --- AppendLineToFile ------------------------------------------------------------------------------------

enum class FileEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

// The decoded text of a file together with the encoding it was read in, so that the rewrite uses
// the same encoding.
struct LoadedText {
    FileEncoding encoding = FileEncoding::Ansi;
    QString text;
};

// Chooses the encoding from a leading byte order mark and strips it (three bytes for UTF-8, two
// for either UTF-16 order); bytes without a mark are decoded with code page 0 by AnsiToWide, so a
// UTF-8 file without a mark counts as Ansi.
LoadedText decodeFileBytes(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {FileEncoding::Utf8, QString::fromUtf8(bytes.sliced(3))};
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringConverter::Utf16LE);
        return {FileEncoding::Utf16LE, decoder(bytes.sliced(2))};
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringConverter::Utf16BE);
        return {FileEncoding::Utf16BE, decoder(bytes.sliced(2))};
    }
    return {FileEncoding::Ansi, AnsiToWide(bytes, 0)};
}

/// The text's lines: CR LF, CR and LF each end a line; a last line without a break counts, an
/// empty text has none.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const QChar c = text.at(pos);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(text.sliced(start, pos - start));
            // CR followed by LF is taken as one break, so "a\r\nb" gives the two lines "a" and
            // "b", not an empty one between them.
            if (c == QLatin1Char('\r') && pos + 1 < text.size() && text.at(pos + 1) == QLatin1Char('\n'))
                ++pos;
            start = pos + 1;
        }
        ++pos;
    }
    // A text that ends in a break leaves start equal to the size, so "a\n" gives only ["a"] and no
    // empty last line.
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

// An Ansi text never gets a byte order mark; the others get one only when withByteOrderMark is
// set.
QByteArray encodeFileText(const QString& text, FileEncoding encoding, bool withByteOrderMark)
{
    switch (encoding) {
    case FileEncoding::Ansi:
        return WideToAnsi(text, 0);
    case FileEncoding::Utf8:
        return (withByteOrderMark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + WideToUtf8(text);
    case FileEncoding::Utf16LE:
    case FileEncoding::Utf16BE: {
        const bool little = encoding == FileEncoding::Utf16LE;
        QStringEncoder encoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        QByteArray mark = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        return (withByteOrderMark ? mark : QByteArray()) + QByteArray(encoder(text));
    }
    }
    return {};
}

QString cannotWrite(const QString& fileName, const QString& reason)
{
    return QStringLiteral("cannot write '%1': %2").arg(fileName, reason);
}

} // namespace

QString GetApplDataFolder()
{
    // With no generic data location the program folder is used, and nothing is created there.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return withTrailingSlash(programFolder());
    const QString folder = QDir(dataHome).filePath(QString::fromLatin1(ApplicationTitle));
    // A folder that cannot be made is still the right answer: the callers that write into it report
    // their own errors, naming the file.
    QDir().mkpath(folder);
    return withTrailingSlash(QDir::cleanPath(folder));
}

std::unique_ptr<QSettings> OpenUserKey(const QString& key)
{
    // Backslashes and slashes both separate the parts and empty parts are dropped, so
    // "Software\\Dorvak\\Viewer" and "Software/Dorvak//Viewer" give the same names.
    QStringList names = key.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    if (!names.isEmpty() && names.first().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
        names.removeFirst();
    // The first remaining part is both organisation and application name and the rest becomes the
    // group: "Software\\Dorvak\\Viewer" opens organisation "Dorvak" with group "Viewer"; an empty
    // key opens "Dorvak" with no group.
    const QString organisation = names.isEmpty() ? QStringLiteral("Dorvak") : names.takeFirst();
    auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organisation,
                                                organisation);
    if (!names.isEmpty())
        settings->beginGroup(names.join(QLatin1Char('/')));
    return settings;
}

// Accepts bool as 0 or 1, the integer types and decimal strings; any other type, including the
// invalid QVariant of a missing value, or a number outside the int range gives nullopt.
std::optional<int> IntegerFromStored(const QVariant& value)
{
    bool ok = false;
    qlonglong number = 0;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        number = value.toLongLong(&ok);
        break;
    case QMetaType::ULongLong:
        // Values above the int maximum are rejected here, before the signed conversion sees them.
        if (value.toULongLong() > qulonglong(std::numeric_limits<int>::max()))
            return std::nullopt;
        number = value.toLongLong(&ok);
        break;
    case QMetaType::QString:
        // Surrounding whitespace is removed and base 10 is fixed, so " 42 " gives 42, "010" gives
        // 10 and "0x10" fails.
        number = value.toString().trimmed().toLongLong(&ok, 10);
        break;
    default:
        return std::nullopt;
    }
    if (!ok)
        return std::nullopt;
    return int32FromLongLong(number);
}

std::optional<bool> BoolFromStored(const QVariant& value)
{
    const std::optional<int> number = IntegerFromStored(value);
    if (!number)
        return std::nullopt;
    // Any nonzero number is true: "2" gives true, while "yes" gives nullopt because it is not a
    // number.
    return *number != 0;
}

std::optional<QString> StringFromStored(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
        // A list value is joined back with commas: ["a", "b"] gives "a,b".
        return value.toStringList().join(QLatin1Char(','));
    default:
        return std::nullopt;
    }
}

// Each reader opens the key again and returns the default when the value is missing or cannot be
// converted.
int RegReadInteger(const QString& key, const QString& name, int defaultValue)
{
    return IntegerFromStored(OpenUserKey(key)->value(name)).value_or(defaultValue);
}

bool RegReadBool(const QString& key, const QString& name, bool defaultValue)
{
    return BoolFromStored(OpenUserKey(key)->value(name)).value_or(defaultValue);
}

QString RegReadString(const QString& key, const QString& name, const QString& defaultValue)
{
    return StringFromStored(OpenUserKey(key)->value(name)).value_or(defaultValue);
}

QString AnsiToWide(const QByteArray& bytes, int codePage)
{
    if (codePage == Utf8CodePage)
        return QString::fromUtf8(bytes);
    // The engine's decoder yields UTF-8 bytes, which fromStdString reads as UTF-8.
    return QString::fromStdString(codepage::decode(codePage, std::string_view(bytes.constData(), bytes.size())));
}

QByteArray WideToAnsi(const QString& text, int codePage)
{
    // The text goes to UTF-8 first because codepage::encode takes UTF-8 input.
    const QByteArray utf8 = WideToUtf8(text);
    if (codePage == Utf8CodePage)
        return utf8;
    const std::string bytes = codepage::encode(codePage, std::string_view(utf8.constData(), utf8.size()));
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

QByteArray WideToUtf8(const QString& text)
{
    // QString::toUtf8 writes '?' for an unpaired surrogate; the replacement character says what
    // happened and is what other UTF-16 to UTF-8 conversions write.
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    return encoder(text);
}

// Returns an empty string on success and an error message otherwise; newFileEncoding matters only
// when the file does not exist yet or is not a regular file.
QString AppendLineToFile(const QString& line, const QString& fileName, NewFileEncoding newFileEncoding)
{
    const FileEncoding encodingOfNew =
        newFileEncoding == NewFileEncoding::Utf8 ? FileEncoding::Utf8 : FileEncoding::Ansi;
    const QFileInfo info(fileName);

    if (info.exists() && !info.isFile()) {
        // A terminal or a pipe cannot be read back and rewritten; it just gets the line.
        QFile device(fileName);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Append))
            return cannotWrite(fileName, device.errorString());
        // The line is written without a byte order mark, in the encoding chosen for new files.
        const QByteArray bytes = encodeFileText(line + QStringLiteral("\r\n"), encodingOfNew, false);
        if (device.write(bytes) != bytes.size())
            return cannotWrite(fileName, device.errorString());
        return {};
    }

    LoadedText loaded{encodingOfNew, {}};
    // A new UTF-8 file gets a byte order mark; an existing file keeps the encoding it was read in
    // and has a mark only when that encoding is not Ansi.
    bool withByteOrderMark = encodingOfNew != FileEncoding::Ansi;
    if (info.exists()) {
        QFile in(fileName);
        if (!in.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read '%1': %2").arg(fileName, in.errorString());
        loaded = decodeFileBytes(in.readAll());
        withByteOrderMark = loaded.encoding != FileEncoding::Ansi;
    }

    // The whole file is rewritten with CR LF after every line, so mixed breaks become uniform:
    // "a\nb" plus "c" gives "a\r\nb\r\nc\r\n".
    QStringList lines = splitLines(loaded.text);
    lines.append(line);
    QString text;
    for (const QString& each : std::as_const(lines)) {
        text += each;
        text += QStringLiteral("\r\n");
    }

    // Written beside the file and renamed into place, so a failure leaves the old file whole.
    QSaveFile out(fileName);
    // When no temporary file can be made beside the target, QSaveFile writes into the file itself,
    // and then a failure can leave it partly written.
    out.setDirectWriteFallback(true);
    if (!out.open(QIODevice::WriteOnly))
        return cannotWrite(fileName, out.errorString());
    const QByteArray bytes = encodeFileText(text, loaded.encoding, withByteOrderMark);
    if (out.write(bytes) != bytes.size()) {
        // Discards the temporary file so that the old file stays as it was.
        out.cancelWriting();
        return cannotWrite(fileName, out.errorString());
    }
    if (!out.commit())
        return cannotWrite(fileName, out.errorString());
    return {};
}

} // namespace dorvak::app
