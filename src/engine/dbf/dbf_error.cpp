// dbf_error.cpp: the storage layer's error type and its message helpers.

#include "engine/dbf/dbf_error.h"

#include <cstring>

namespace dorvak::dbf {

// The message goes to std::runtime_error, and the kind and file are kept beside it.
DbfError::DbfError(ErrorKind kind, const std::filesystem::path& file, const std::string& message)
    : std::runtime_error(message), m_kind(kind), m_file(file)
{
}

std::string displayName(const std::filesystem::path& file)
{
    return file.filename().string();
}

// Only the file name is used, so "/data/orders.dbf" gives "'orders.dbf'".
std::string quotedName(const std::filesystem::path& file)
{
    std::string text;
    const std::string name = displayName(file);
    text.reserve(name.size() + 2);
    text += '\'';
    text += name;
    text += '\'';
    return text;
}

// This always throws. Unlike quotedName, the message holds the full path: action "open" gives
// "cannot open '/data/orders.dbf': " followed by strerror's text.
void throwIoError(const std::filesystem::path& file, const std::string& action, int errnoValue)
{
    throw DbfError(ErrorKind::Io, file,
                   "cannot " + action + " '" + file.string() + "': " + std::strerror(errnoValue));
}

} // namespace dorvak::dbf
