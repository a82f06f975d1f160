/*
 * Gives each test a folder of its own: TempDir makes a unique folder under the system temp
 * directory with mkdtemp and removes it, with everything in it, when it is destroyed. readFile and
 * writeFile read or replace a whole file in binary mode. copyFixture copies a file from the
 * DORVAK_FIXTURES folder into a test's folder and makes the copy writable by its owner.
 */
#pragma once
// temp_dir.h: a temporary folder that lives as long as one test, and file helpers.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace dorvak::test {

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "dorvak-test-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so the buffer passed must be writable.
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempDir()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // Copying is deleted so that only one object ever removes the folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Copies a shared fixture into `folder` (fixtures are read-only inputs).
inline std::filesystem::path copyFixture(const std::string& relative, const std::filesystem::path& folder)
{
    const std::filesystem::path source = std::filesystem::path(DORVAK_FIXTURES) / relative;
    const std::filesystem::path target = folder / source.filename();
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
    // Fixtures can be read-only, so the copy gets owner write permission and the test can change
    // it.
    std::filesystem::permissions(target, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    return target;
}

} // namespace dorvak::test
