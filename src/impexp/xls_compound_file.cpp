// xls_compound_file.cpp: the compound file around an XLS workbook's stream (libgsf).
#include "impexp/xls_compound_file.h"

#include "engine/dbf/dbf_error.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-output.h>
#include <gsf/gsf-utils.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvak::impexp::xls {

namespace fs = std::filesystem;

namespace {

constexpr uint64_t MinimumStreamSize = 4096; // the compound file's small-stream limit

dbf::DbfError writeError(const fs::path& file, const GError* error)
{
    return dbf::DbfError(dbf::ErrorKind::Io, file,
                         "cannot write '" + file.string() + "'" + (error ? std::string(": ") + error->message : ""));
}

struct GObjectDeleter {
    void operator()(void* object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;

/// Closes an output on every way out (the stream before its compound file), so
/// none is dropped open when writing fails.
struct Closer {
    GsfOutput* output;
    ~Closer()
    {
        if (!gsf_output_is_closed(output))
            gsf_output_close(output);
    }
};

/// A stream of the compound file.
class StreamSink : public ByteSink {
public:
    StreamSink(GsfOutput* stream, const fs::path& file)
        : m_stream(stream)
        , m_file(file)
    {
    }
    void write(const uint8_t* data, size_t size) override
    {
        if (!gsf_output_write(m_stream, size, data))
            throw writeError(m_file, gsf_output_error(m_stream));
        m_written += size;
    }
    uint64_t written() const { return m_written; }

private:
    GsfOutput* m_stream;
    fs::path m_file;
    uint64_t m_written = 0;
};

/// The permissions of a new file at `target`: those of the file there, else the
/// ones the umask leaves.
mode_t modeFor(const fs::path& target)
{
    struct stat existing;
    if (::stat(target.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

/// A new file beside `target` under a unique hidden name, open for writing;
/// `temporary` receives its name.
FILE* createBeside(const fs::path& target, std::string& temporary)
{
    temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        dbf::throwIoError(target, "create", errno);
    ::fchmod(fd, modeFor(target));
    FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        dbf::throwIoError(target, "create", error);
    }
    return file;
}

/// Writes the compound file into `file` (which it closes).
void writeCompound(FILE* file, const std::string& fileName, const fs::path& target, const char* streamName,
                   const std::function<void(ByteSink&)>& writeStream)
{
    GObjectPtr<GsfOutput> sink(gsf_output_stdio_new_FILE(fileName.c_str(), file, FALSE));
    if (!sink) {
        std::fclose(file);
        throw writeError(target, nullptr);
    }
    GObjectPtr<GsfOutfile> compound(gsf_outfile_msole_new(sink.get()));
    GObjectPtr<GsfOutput> stream(gsf_outfile_new_child(compound.get(), streamName, FALSE));
    const Closer closeCompound{GSF_OUTPUT(compound.get())};
    const Closer closeStream{stream.get()};
    StreamSink out(stream.get(), target);
    writeStream(out);
    static constexpr uint8_t Zeros[512] = {};
    while (out.written() < MinimumStreamSize)
        out.write(Zeros, static_cast<size_t>(std::min<uint64_t>(sizeof Zeros, MinimumStreamSize - out.written())));
    const bool closed = gsf_output_close(stream.get()) && gsf_output_close(GSF_OUTPUT(compound.get()));
    if (!closed || gsf_output_error(sink.get()))
        throw writeError(target, gsf_output_error(sink.get()));
}

} // namespace

void writeCompoundFile(const fs::path& target, const char* streamName,
                       const std::function<void(ByteSink&)>& writeStream)
{
    static std::once_flag gsfReady;
    std::call_once(gsfReady, [] { gsf_init(); });

    std::string temporary;
    FILE* file = createBeside(target, temporary);
    try {
        writeCompound(file, temporary, target, streamName, writeStream);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        dbf::throwIoError(target, "replace", error);
    }
}

} // namespace dorvak::impexp::xls
