// companion_files.cpp: case-insensitive lookup of memo, index and container files.

#include "engine/dbf/companion_files.h"

#include <cctype>
#include <system_error>

namespace dorvak::dbf {

// Lowercases each byte through its unsigned value, so bytes above 127 never reach std::tolower as
// negative numbers; texts of different byte lengths are never equal.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t idx = 0; idx < a.size(); ++idx) {
        if (std::tolower(static_cast<unsigned char>(a[idx])) != std::tolower(static_cast<unsigned char>(b[idx])))
            return false;
    }
    return true;
}

// Errors are reported through error codes, never thrown. A failed existence check counts as "not
// found", and the folder scan simply ends at the first error.
std::optional<std::filesystem::path> findIgnoringCase(const std::filesystem::path& path)
{
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        return path;
    std::filesystem::path folder = path.parent_path();
    // A bare file name has no parent, so its current directory "." is scanned instead.
    if (folder.empty())
        folder = ".";
    const std::string wanted = path.filename().string();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (equalsIgnoringCase(it->path().filename().string(), wanted))
            return path.parent_path() / it->path().filename();
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> findCompanion(const std::filesystem::path& table, std::string_view extension)
{
    std::filesystem::path candidate = table;
    candidate.replace_extension(std::string(extension));
    return findIgnoringCase(candidate);
}

std::filesystem::path companionPath(const std::filesystem::path& table, std::string_view extension)
{
    std::string ext(extension);
    const std::string tableExt = table.extension().string();
    bool upper = false;
    // The first letter of the table's extension decides the case: ".DBF" gives upper case, while
    // ".dbf", ".Dbf" or no extension give lower case.
    for (char c : tableExt) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            upper = std::isupper(static_cast<unsigned char>(c));
            break;
        }
    }
    for (char& c : ext)
        c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                    : std::tolower(static_cast<unsigned char>(c)));
    std::filesystem::path result = table;
    result.replace_extension(ext);
    return result;
}

} // namespace dorvak::dbf
