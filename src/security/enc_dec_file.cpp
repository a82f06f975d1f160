// enc_dec_file.cpp: the pass-phrase cipher for table and memo files.
//
// Whole blocks go through OpenSSL's AES-192-CBC with padding off; we keep the
// chaining value ourselves and hand it in as the IV of every chunk, because the
// final partial block (AES of the chaining value, XORed onto the tail) changes
// the chain in a way CBC mode does not know, and the memo file continues from
// there. Key bytes, the pass phrase's UTF-16 copy and the data buffers are
// wiped before their memory is released; nothing of the pass phrase is logged.
//
// The format has no check value, so a decryption that is asked to prove its
// result reads the finished temporary file back as a table (or memo file)
// before anything is renamed into place.

#include "security/enc_dec_file.h"
#include "impexp/file_path.h"

#include "engine/dbf/byte_order.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/header.h"

#include <QFile>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvak::security {

namespace {

namespace fs = std::filesystem;

constexpr size_t BlockSize = 16;   // AES block, bytes
constexpr size_t KeySize = 24;     // AES-192 key: 20 digest bytes and 4 zero bytes
constexpr size_t ChunkSize = 8192; // bytes read and written at a time; a multiple of BlockSize
static_assert(ChunkSize % BlockSize == 0, "a chunk must end on a block boundary");

using Block = std::array<unsigned char, BlockSize>;

using impexp::toPath;

[[noreturn]] void throwCipherFailure(const char* step)
{
    throw std::runtime_error(std::string("the cipher failed: ") + step);
}

struct CipherContextFree {
    // EVP_CIPHER_CTX_free clears the expanded key before releasing it.
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

/// A byte buffer that is wiped when it goes away.
class SecureBuffer {
public:
    explicit SecureBuffer(size_t size) : m_bytes(size) {}
    ~SecureBuffer() { OPENSSL_cleanse(m_bytes.data(), m_bytes.size()); }
    SecureBuffer(const SecureBuffer&) = delete;
    SecureBuffer& operator=(const SecureBuffer&) = delete;

    unsigned char* data() { return m_bytes.data(); }
    size_t size() const { return m_bytes.size(); }

private:
    std::vector<unsigned char> m_bytes;
};

/// The cipher state shared by the table file and the memo file after it.
class FileCipher {
public:
    FileCipher(const QString& passPhrase, bool encrypt)
        : m_cbc(EVP_CIPHER_CTX_new())
        , m_block(EVP_CIPHER_CTX_new())
        , m_encrypt(encrypt)
    {
        if (!m_cbc || !m_block)
            throwCipherFailure("out of memory");

        // The key material is the digest of the code units as typed, low byte
        // first, with no byte-order mark and no terminator.
        const auto unitCount = static_cast<size_t>(passPhrase.size());
        SecureBuffer text(unitCount * 2);
        const QChar* units = passPhrase.constData();
        for (size_t idx = 0; idx < unitCount; ++idx) {
            const char16_t unit = units[idx].unicode();
            text.data()[2 * idx] = static_cast<unsigned char>(unit & 0xFF);
            text.data()[2 * idx + 1] = static_cast<unsigned char>(unit >> 8);
        }
        SecureBuffer key(KeySize); // zero-filled, so the 4 bytes after the digest are 0
        unsigned int digestSize = 0;
        if (EVP_Digest(text.data(), text.size(), key.data(), &digestSize, EVP_sha1(), nullptr) != 1
            || digestSize != 20)
            throwCipherFailure("SHA-1");

        // The single-block context serves the IV and the final partial blocks;
        // both directions use its encryption.
        if (EVP_EncryptInit_ex(m_block.get(), EVP_aes_192_ecb(), nullptr, key.data(), nullptr) != 1
            || EVP_CIPHER_CTX_set_padding(m_block.get(), 0) != 1)
            throwCipherFailure("key setup");
        m_cv.fill(0);
        encryptBlock(m_cv);

        if (EVP_CipherInit_ex(m_cbc.get(), EVP_aes_192_cbc(), nullptr, key.data(), m_cv.data(), encrypt ? 1 : 0) != 1
            || EVP_CIPHER_CTX_set_padding(m_cbc.get(), 0) != 1)
            throwCipherFailure("key setup");
    }

    ~FileCipher() { OPENSSL_cleanse(m_cv.data(), m_cv.size()); }
    FileCipher(const FileCipher&) = delete;
    FileCipher& operator=(const FileCipher&) = delete;

    /// Processes `size` bytes from `in` into `out`. Only the last piece of a
    /// file may end inside a block: after it the chain goes on from AES(CV).
    void process(const unsigned char* in, unsigned char* out, size_t size)
    {
        const size_t whole = size - size % BlockSize;
        if (whole > 0) {
            // The chain goes on from the last ciphertext block: the output when
            // encrypting, the input when decrypting.
            Block next;
            if (!m_encrypt)
                std::memcpy(next.data(), in + whole - BlockSize, BlockSize);
            int written = 0;
            if (EVP_CipherInit_ex(m_cbc.get(), nullptr, nullptr, nullptr, m_cv.data(), -1) != 1
                || EVP_CipherUpdate(m_cbc.get(), out, &written, in, static_cast<int>(whole)) != 1
                || static_cast<size_t>(written) != whole)
                throwCipherFailure("AES-CBC");
            if (m_encrypt)
                std::memcpy(next.data(), out + whole - BlockSize, BlockSize);
            m_cv = next;
        }
        const size_t rest = size - whole;
        if (rest > 0) {
            encryptBlock(m_cv);
            for (size_t idx = 0; idx < rest; ++idx)
                out[whole + idx] = in[whole + idx] ^ m_cv[idx];
        }
    }

private:
    void encryptBlock(Block& block)
    {
        Block result;
        int written = 0;
        if (EVP_EncryptUpdate(m_block.get(), result.data(), &written, block.data(), static_cast<int>(BlockSize)) != 1
            || written != static_cast<int>(BlockSize))
            throwCipherFailure("AES");
        block = result;
        OPENSSL_cleanse(result.data(), result.size());
    }

    CipherContext m_cbc;   // AES-192-CBC in the requested direction
    CipherContext m_block; // AES-192 on single blocks, encrypting
    Block m_cv;            // chaining value
    bool m_encrypt;
};

/// A source file opened for reading; its size is fixed when it is opened.
class InputFile {
public:
    explicit InputFile(const fs::path& path)
        : m_path(path)
    {
        m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0)
            dbf::throwIoError(path, "open", errno);
        struct stat info {};
        if (::fstat(m_fd, &info) != 0) {
            const int error = errno;
            ::close(m_fd);
            dbf::throwIoError(path, "open", error);
        }
        m_left = static_cast<uint64_t>(info.st_size);
    }
    ~InputFile() { ::close(m_fd); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    /// Fills `buffer` up to its size or the end of the file; 0 at the end.
    /// Every piece but the last is full, so partial blocks can only come last.
    size_t read(SecureBuffer& buffer)
    {
        const size_t wanted = static_cast<size_t>(std::min<uint64_t>(m_left, buffer.size()));
        size_t got = 0;
        while (got < wanted) {
            const ssize_t n = ::read(m_fd, buffer.data() + got, wanted - got);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                dbf::throwIoError(m_path, "read", errno);
            }
            if (n == 0)
                throw dbf::DbfError(dbf::ErrorKind::Io, m_path,
                                    "cannot read '" + m_path.string() + "': the file became shorter while being read");
            got += static_cast<size_t>(n);
        }
        m_left -= got;
        return got;
    }

private:
    fs::path m_path;
    int m_fd = -1;
    uint64_t m_left = 0; // bytes still to read
};

/// An output written to a hidden temporary file beside its target; commit()
/// renames it into place, and an output that is never committed is removed.
class PendingOutput {
public:
    explicit PendingOutput(const fs::path& target)
        : m_target(target)
    {
        static std::atomic<unsigned> serial{0};
        m_temp = target.parent_path()
                 / ("." + target.filename().string() + "." + std::to_string(::getpid()) + "."
                    + std::to_string(serial.fetch_add(1)) + ".tmp");
        m_fd = ::open(m_temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0)
            dbf::throwIoError(target, "create", errno);
    }
    ~PendingOutput()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_committed) {
            std::error_code ignored;
            fs::remove(m_temp, ignored);
        }
    }
    PendingOutput(const PendingOutput&) = delete;
    PendingOutput& operator=(const PendingOutput&) = delete;

    void write(const unsigned char* data, size_t size)
    {
        while (size > 0) {
            const ssize_t n = ::write(m_fd, data, size);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                dbf::throwIoError(m_target, "write", errno);
            }
            data += n;
            size -= static_cast<size_t>(n);
        }
    }

    /// Puts the data on disk and closes the file; the target is not touched yet.
    void finish()
    {
        const int fd = m_fd;
        m_fd = -1;
        const bool synced = ::fsync(fd) == 0;
        const int syncError = errno;
        if (::close(fd) != 0)
            dbf::throwIoError(m_target, "write", errno);
        if (!synced)
            dbf::throwIoError(m_target, "write", syncError);
    }

    /// The finished data, before commit() puts it in place.
    const fs::path& temporary() const { return m_temp; }

    /// Replaces the target by the finished file.
    void commit()
    {
        if (::rename(m_temp.c_str(), m_target.c_str()) != 0)
            dbf::throwIoError(m_target, "replace", errno);
        m_committed = true;
    }

private:
    fs::path m_target;
    fs::path m_temp;
    int m_fd = -1;
    bool m_committed = false;
};

void processFile(InputFile& in, PendingOutput& out, FileCipher& cipher, SecureBuffer& input, SecureBuffer& output)
{
    while (const size_t got = in.read(input)) {
        cipher.process(input.data(), output.data(), got);
        out.write(output.data(), got);
    }
    out.finish();
}

bool isMemoName(const fs::path& file)
{
    const std::string extension = file.extension().string();
    return dbf::equalsIgnoringCase(extension, ".fpt") || dbf::equalsIgnoringCase(extension, ".dbt");
}

/// The source's memo file: the .fpt beside it, else the .dbt. A source that is
/// itself a memo file (picked for decryption alone) has none: it would
/// otherwise be read a second time as its own memo.
std::optional<fs::path> sourceMemo(const fs::path& source)
{
    if (isMemoName(source))
        return std::nullopt;
    for (const char* extension : {".fpt", ".dbt"}) {
        std::optional<fs::path> memo = dbf::findCompanion(source, extension);
        std::error_code ec;
        if (memo && !fs::is_directory(*memo, ec))
            return memo;
    }
    return std::nullopt;
}

/// Where the destination's memo goes: over an existing memo of that name in
/// whatever letter case it has, else the name with the source memo's extension
/// in the table's case.
fs::path destinationMemo(const fs::path& destination, const std::string& extension)
{
    if (std::optional<fs::path> existing = dbf::findCompanion(destination, extension))
        return *existing;
    return dbf::companionPath(destination, extension);
}

/// True when both paths name one existing file.
bool sameFile(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

/// Reads up to `buffer.size()` bytes from the start of `file`; returns the
/// count read and the file's size in `fileSize`.
size_t readStart(const fs::path& file, SecureBuffer& buffer, uint64_t& fileSize)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        dbf::throwIoError(file, "open", errno);
    struct stat info {};
    size_t got = 0;
    if (::fstat(fd, &info) == 0) {
        fileSize = static_cast<uint64_t>(info.st_size);
        while (got < buffer.size()) {
            const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    return got;
}

/// True when `file` reads as a table: a header the engine accepts and room in
/// the file for every record it counts. A wrong pass phrase or a cut file
/// fails this; random bytes pass it about never.
bool readsAsTable(const fs::path& file, dbf::Header& header)
{
    SecureBuffer start(64 * 1024 + 32); // the longest header there is
    uint64_t fileSize = 0;
    const size_t got = readStart(file, start, fileSize);
    try {
        header = dbf::parseHeader(std::span<const uint8_t>(start.data(), got), fileSize, file);
    } catch (const dbf::DbfError&) {
        return false;
    }
    return uint64_t{header.headerLength} + uint64_t{header.recordCount} * header.recordLength <= fileSize;
}

/// True when `file` reads as a memo file, .fpt (`fpt`) or .dbt in the form the
/// table's `layout` uses: a whole header, and the next free block it names not
/// past the end (the last block may be unpadded).
bool readsAsMemo(const fs::path& file, bool fpt, dbf::Layout layout)
{
    static constexpr uint32_t HeaderSize = 512;
    SecureBuffer start(HeaderSize);
    uint64_t fileSize = 0;
    if (readStart(file, start, fileSize) < HeaderSize)
        return false;
    const unsigned char* bytes = start.data();
    uint32_t nextFree = 0;
    uint32_t blockSize = HeaderSize;
    uint32_t firstData = 1;
    if (fpt) {
        nextFree = dbf::readBe32(bytes);
        blockSize = (uint32_t{bytes[6]} << 8) | bytes[7];
        if (blockSize == 0)
            return false;
        firstData = (HeaderSize + blockSize - 1) / blockSize;
    } else {
        nextFree = dbf::readLe32(bytes);
        const uint32_t stated = dbf::readLe16(bytes + 20);
        if (layout == dbf::Layout::DBase4 && stated != 0 && stated % HeaderSize == 0)
            blockSize = stated;
    }
    return nextFree <= firstData || uint64_t{nextFree - 1} * blockSize < fileSize;
}

[[noreturn]] void throwNotDecrypted(const fs::path& source)
{
    throw dbf::DbfError(dbf::ErrorKind::Corrupted, source,
                        "cannot decrypt " + dbf::quotedName(source) + ": wrong pass phrase or damaged file");
}

} // namespace

void EncDecFile(const QString& sSrcFN, const QString& sDstFN, const QString& sInitKey, bool Encrypt, bool checkResult)
{
    const fs::path source = toPath(sSrcFN);
    const fs::path destination = toPath(sDstFN);
    if (sInitKey.isEmpty())
        throw dbf::DbfError(dbf::ErrorKind::BadArgument, source, "the pass phrase is empty");

    const std::optional<fs::path> memoSource = sourceMemo(source);
    std::optional<fs::path> memoTarget;
    if (memoSource) {
        const std::string memoExtension = memoSource->extension().string();
        // A destination named like a memo file would be replaced by its own memo.
        if (dbf::equalsIgnoringCase(destination.extension().string(), memoExtension))
            throw dbf::DbfError(dbf::ErrorKind::BadArgument, destination,
                                "cannot write " + dbf::quotedName(destination) + ": the memo file of "
                                    + dbf::quotedName(source) + " would take the same name");
        memoTarget = destinationMemo(destination, memoExtension);
        // orders.dbf to orders.enc would put the encrypted memo over orders.fpt,
        // the source's own. Only a table written over itself may do that.
        if (!sameFile(destination, source) && (sameFile(*memoTarget, *memoSource) || sameFile(*memoTarget, source)))
            throw dbf::DbfError(dbf::ErrorKind::BadArgument, destination,
                                "cannot write " + dbf::quotedName(*memoTarget) + ", the memo file of "
                                    + dbf::quotedName(destination) + ": it is the memo file of "
                                    + dbf::quotedName(source) + "; choose a destination name of its own");
    }
    const bool checking = checkResult && !Encrypt;
    auto isFpt = [](const fs::path& file) { return dbf::equalsIgnoringCase(file.extension().string(), ".fpt"); };

    FileCipher cipher(sInitKey, Encrypt);
    SecureBuffer input(ChunkSize);
    SecureBuffer output(ChunkSize);

    InputFile tableIn(source);
    PendingOutput tableOut(destination);
    processFile(tableIn, tableOut, cipher, input, output);
    // A result that fails its check is never put in place: the outputs go with
    // their temporary files.
    dbf::Header header;
    if (checking) {
        const bool readable = isMemoName(source) ? readsAsMemo(tableOut.temporary(), isFpt(source), header.layout)
                                                 : readsAsTable(tableOut.temporary(), header);
        if (!readable)
            throwNotDecrypted(source);
    }

    std::optional<InputFile> memoIn;
    std::optional<PendingOutput> memoOut;
    if (memoSource) {
        memoIn.emplace(*memoSource);
        memoOut.emplace(*memoTarget);
        processFile(*memoIn, *memoOut, cipher, input, output);
        if (checking && !readsAsMemo(memoOut->temporary(), isFpt(*memoSource), header.layout))
            throwNotDecrypted(*memoSource);
    }

    // Nothing is replaced until both files are complete. The memo goes first:
    // should its rename fail, the destination table is still the old one.
    if (memoOut)
        memoOut->commit();
    tableOut.commit();
}

} // namespace dorvak::security
