#pragma once
// file_path.h: a file name of the Qt side as the storage engine takes it, as a
// path or spliced into a statement, and a path of the engine back as Qt text.
//
// Paths cross in the file system's own encoding (QFile::encodeName), both ways,
// so a name the engine returns (a new table's path) reaches the windows as the
// file it is. The engine reads a double-quoted name up to the next double quote,
// so a name that could end the quote (or, inside EXECSCRIPT's bracketed script,
// the script) is refused rather than escaped: there is no escape to use.
// Header-only, so the SQL panel, the windows and the exporters share it without
// linking one another.
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <filesystem>
#include <stdexcept>

namespace dorvak::impexp {

/// The path of `file` in the file system's own encoding.
inline std::filesystem::path toPath(const QString& file)
{
    return std::filesystem::path(QFile::encodeName(file).toStdString());
}

/// The file name of `path` as Qt text: the inverse of toPath.
inline QString fromPath(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

/// Where a quoted file name goes.
enum class QuotedIn {
    Statement, // a statement of its own
    Script,    // EXECSCRIPT's bracketed script text, which a "]" would end
};

/// A file name that quotedFileName refused; what() is the message for the user.
class UnquotableFileName : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// `file` in double quotes, ready to be spliced into a statement. Throws
/// UnquotableFileName when `file` holds a double quote, a control character or,
/// inside a script, a closing bracket.
inline QString quotedFileName(const QString& file, QuotedIn where = QuotedIn::Statement)
{
    for (const QChar c : file) {
        const char* what = nullptr;
        if (c == u'"')
            what = "a double quote";
        else if (c.unicode() < 0x20)
            what = "a control character";
        else if (where == QuotedIn::Script && c == u']')
            what = "a closing bracket";
        if (what) {
            throw UnquotableFileName(
                QCoreApplication::translate("TfrmDorvak",
                                            "cannot put the file name '%1' into the statement: it holds %2", "fixed")
                    .arg(file, QString::fromLatin1(what))
                    .toStdString());
        }
    }
    return u'"' + file + u'"';
}

} // namespace dorvak::impexp
