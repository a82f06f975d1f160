#pragma once
// tools_test_helpers.h: what the data tools' headless tests share: copies of the
// real-world fixtures and a Python run for the independent readers.
#include "support/temp_dir.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace dorvak::tools::test {

/// Copies a fixture with its companion files (same stem, any extension) into `dir`.
inline std::filesystem::path copyFixtureFiles(const std::filesystem::path& dir, const std::string& relative)
{
    const std::filesystem::path source = std::filesystem::path(DORVAK_FIXTURES) / "realworld" / relative;
    const std::string stem = source.stem().string();
    for (const auto& entry : std::filesystem::directory_iterator(source.parent_path()))
        if (entry.path().stem() == stem)
            std::filesystem::copy_file(entry.path(), dir / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
    return dir / source.filename();
}

/// Runs a Python script with arguments; its output, or "ERROR ..." and the output when it failed.
inline std::string runPython(const std::string& script, const std::vector<std::string>& args)
{
    auto quote = [](const std::string& text) {
        std::string quoted = "'";
        for (char c : text)
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    };
    std::string command = std::string(DORVAK_PYTHON) + " -c " + quote(script);
    for (const std::string& arg : args)
        command += " " + quote(arg);
    command += " 2>&1";
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return "ERROR popen";
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    if (::pclose(pipe) != 0)
        out = "ERROR\n" + out;
    return out;
}

} // namespace dorvak::tools::test
