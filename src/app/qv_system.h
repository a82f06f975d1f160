#pragma once
// qv_system.h: small shared helpers of the application shell: the application data folder, the
// readers of the per-user settings keys, code page conversions of strings and appending a line to a
// text file.
//
// A settings key is named the registry way, "Software\Dorvak" or "Software\Dorvak\Recent": the first
// name after "Software" is the organisation, whose settings file is
// $XDG_CONFIG_HOME/<organisation>/<organisation>.conf, and any further names select nested groups of
// that file. The readers open the file for each call and keep no state, so they always see what the
// last writer synced.

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace dorvak::app {

/// The application title: the name of the folder in the user's data folder.
inline constexpr char ApplicationTitle[] = "Dorvak Professional";
/// The program's settings key.
inline constexpr char SettingsKey[] = "Software\\Dorvak";

/// $XDG_DATA_HOME/Dorvak Professional/ (by default ~/.local/share/Dorvak Professional/), created with
/// its missing parents, always with a trailing '/'. When the user's data folder is unknown, the folder
/// of the program file, also with a trailing '/'.
QString GetApplDataFolder();

/// Opens a settings key such as "Software\\Dorvak\\Recent" ('\\' or '/' separate the names); the
/// groups of its subkeys are entered, so value names are used as they stand.
std::unique_ptr<QSettings> OpenUserKey(const QString& key);

/// The stored value as a 32-bit integer: an integer within the 32-bit range, or a text holding one.
/// nullopt for an absent value and for anything else, so the caller's default applies.
std::optional<int> IntegerFromStored(const QVariant& value);
/// A boolean stored as a 32-bit integer: non-zero is true.
std::optional<bool> BoolFromStored(const QVariant& value);
/// A text value. A list (what the settings file makes of an unquoted text with commas) is joined
/// again with commas; binary and other values read as absent.
std::optional<QString> StringFromStored(const QVariant& value);

/// The value `name` of `key` as an integer; `defaultValue` when it is absent or not an integer.
int RegReadInteger(const QString& key, const QString& name, int defaultValue);
/// The same for a boolean (stored as a 32-bit integer, non-zero = true).
bool RegReadBool(const QString& key, const QString& name, bool defaultValue);
/// The same for a text value.
QString RegReadString(const QString& key, const QString& name, const QString& defaultValue);

/// 8-bit text in a code page to Unicode; code page 0 is the system ANSI code page, 65001 UTF-8. Every
/// byte of a single-byte code page gives one character, bytes the code page leaves undefined included,
/// so WideToAnsi gives the same bytes back. An unsupported code page reads as 1252.
QString AnsiToWide(const QByteArray& bytes, int codePage);
/// Unicode to 8-bit text in a code page (0: the system ANSI code page, 65001: UTF-8). A character the
/// code page cannot store becomes '?'.
QByteArray WideToAnsi(const QString& text, int codePage);
/// Unicode to UTF-8; an unpaired surrogate becomes U+FFFD.
QByteArray WideToUtf8(const QString& text);

/// The encoding AppendLineToFile gives a file it creates.
enum class NewFileEncoding {
    Ansi, // the system ANSI code page, no byte-order mark
    Utf8, // UTF-8 with a byte-order mark, so that later appends recognise it
};

/// Appends one line to a text file: loads the file's lines when it exists, adds `line` and writes the
/// whole file again, every line ending in CR LF (so a last line without a line break gets one). The
/// file keeps the encoding it was read in: UTF-8, UTF-16 LE or UTF-16 BE when it starts with that
/// byte-order mark (kept), else the system ANSI code page; a new file gets `newFileEncoding`. A path
/// that is no regular file (a terminal, a pipe) is not read: the line and its CR LF are written to it
/// in `newFileEncoding` without a byte-order mark. Returns an error message, empty on success.
QString AppendLineToFile(const QString& line, const QString& fileName,
                         NewFileEncoding newFileEncoding = NewFileEncoding::Ansi);

} // namespace dorvak::app
