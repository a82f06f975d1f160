#pragma once
// dbf_error.h: the one error type of the DBF storage layer.
//
// Every failure carries a kind, so callers can react to a condition (a missing
// memo file, a corrupted table) without parsing text, and a message that names
// the file and the problem. The messages for the conditions that table opening
// repairs contain fixed phrases ("not a table", "has become corrupted. The table
// will need to be repaired before using again", "Cannot resolve backlink").

#include <filesystem>
#include <stdexcept>
#include <string>

namespace dorvak::dbf {

enum class ErrorKind {
    Io,          // the file system refused an open, read, write or rename
    NotATable,   // the bytes are not a DBF header we can read
    Unsupported, // a DBF we recognise but do not read (dBase 7)
    MissingMemo, // the table has memo fields and its memo file is gone
    Corrupted,   // header and file size disagree, records are cut short
    Backlink,    // the database container named by the backlink is gone
    BadValue,    // a value does not fit the field it is written to
    ReadOnly,    // a write through a table opened read-only
    BadArgument, // a record or field number out of range, a bad definition
};

class DbfError : public std::runtime_error {
public:
    DbfError(ErrorKind kind, const std::filesystem::path& file, const std::string& message);

    ErrorKind kind() const { return m_kind; }
    const std::filesystem::path& file() const { return m_file; }

private:
    ErrorKind m_kind;
    std::filesystem::path m_file;
};

/// "cannot open 'x.dbf': No such file or directory" and the like, from errno.
[[noreturn]] void throwIoError(const std::filesystem::path& file, const std::string& action, int errnoValue);

/// The file name as messages show it: the name without its folder.
std::string displayName(const std::filesystem::path& file);
/// The same in single quotes: 'orders.dbf'.
std::string quotedName(const std::filesystem::path& file);

} // namespace dorvak::dbf
