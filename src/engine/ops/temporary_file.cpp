// temporary_file.cpp: unique names for files written beside a table.

#include "engine/ops/temporary_file.h"

#include "engine/dbf/companion_files.h"
#include "engine/dbf/dbf_error.h"

#include <cerrno>
#include <random>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace dorvak::ops {

namespace fs = std::filesystem;

std::filesystem::path createTemporaryBeside(const fs::path& file, std::string_view tag)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static constexpr int Attempts = 100;
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<size_t> pick(0, sizeof Letters - 2);
    int lastError = EEXIST;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        std::string name = file.stem().string();
        name += tag;
        for (int idx = 0; idx < 6; ++idx)
            name += Letters[pick(random)];
        name += file.extension().string();
        fs::path candidate = file;
        candidate.replace_filename(name);

        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            lastError = errno;
            if (lastError == EEXIST)
                continue;
            break;
        }
        ::close(fd);
        // The memo names of the new table must be free too: Table::create would
        // otherwise take an existing one over. (A memo file's own copy has its
        // extension, and is not its own memo.)
        bool free = true;
        for (std::string_view extension : {".fpt", ".dbt"}) {
            if (!dbf::equalsIgnoringCase(extension, file.extension().string()))
                free = free && !dbf::findCompanion(candidate, extension);
        }
        if (free)
            return candidate;
        std::error_code ignored;
        fs::remove(candidate, ignored);
    }
    dbf::throwIoError(file, "create a temporary file beside", lastError);
}

} // namespace dorvak::ops
