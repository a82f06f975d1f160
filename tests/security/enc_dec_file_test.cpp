// enc_dec_file_test.cpp: file encryption checked against an independent
// implementation of the same layout in Python (the cryptography package), round
// trips, the memo file's chaining, and what failures leave behind.

#include "security/enc_dec_file.h"

#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using dorvak::security::EncDecFile;
using dorvak::test::readFile;
using dorvak::test::TempDir;
using dorvak::test::writeFile;

// Encrypts each input file into its output file, the chain running on from one
// file to the next, block by block with AES in ECB mode and the XOR done here.
// argv: pass phrase as hex of its UTF-8 bytes, then input/output path pairs.
constexpr const char* ReferenceScript = R"(
import sys, hashlib
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
phrase = bytes.fromhex(sys.argv[1]).decode('utf-8')
key = hashlib.sha1(phrase.encode('utf-16-le')).digest() + bytes(4)
aes = Cipher(algorithms.AES(key), modes.ECB()).encryptor()
cv = aes.update(bytes(16))
for src, dst in zip(sys.argv[2::2], sys.argv[3::2]):
    data = open(src, 'rb').read()
    out = bytearray()
    whole = len(data) - len(data) % 16
    for i in range(0, whole, 16):
        cv = aes.update(bytes(a ^ b for a, b in zip(data[i:i + 16], cv)))
        out += cv
    if whole < len(data):
        cv = aes.update(cv)
        out += bytes(a ^ b for a, b in zip(data[whole:], cv))
    open(dst, 'wb').write(out)
)";

std::string shellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

/// Runs the reference over (input, output) pairs; returns its output, empty on success.
std::string referenceEncrypt(const std::string& passPhraseUtf8, const std::vector<std::pair<fs::path, fs::path>>& files)
{
    std::string hex;
    for (unsigned char c : passPhraseUtf8) {
        static constexpr char Digits[] = "0123456789abcdef";
        hex += Digits[c >> 4];
        hex += Digits[c & 15];
    }
    std::string command = std::string(DORVAK_PYTHON) + " -c " + shellQuote(ReferenceScript) + " " + hex;
    for (const auto& [in, out] : files)
        command += " " + shellQuote(in.string()) + " " + shellQuote(out.string());
    command += " 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return "cannot start python";
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    if (::pclose(pipe) != 0 && output.empty())
        output = "python failed";
    return output;
}

/// Bytes that differ from file to file (`seed`) and show no block pattern.
std::string sampleBytes(size_t size, uint32_t seed)
{
    std::string bytes(size, '\0');
    uint32_t state = seed * 2654435761u + 1;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 23);
    }
    return bytes;
}

QString q(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

std::vector<std::string> folderNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// "Ключ €😀": Cyrillic, a character beyond Latin-1 and one beyond the basic
// plane, which counts as two UTF-16 code units.
constexpr const char* UnicodePhrase = "\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87 \xE2\x82\xAC\xF0\x9F\x98\x80";

struct VectorCase {
    const char* name;
    size_t tableSize;
    long memoSize; // -1: the table has no memo file
    const char* passPhrase;
};

void PrintTo(const VectorCase& c, std::ostream* os)
{
    *os << c.name;
}

class EncDecVectors : public ::testing::TestWithParam<VectorCase> {};

TEST_P(EncDecVectors, MatchesReferenceAndDecryptsBack)
{
    const VectorCase& c = GetParam();
    TempDir dir;
    const std::string table = sampleBytes(c.tableSize, 1);
    const std::string memo = c.memoSize >= 0 ? sampleBytes(static_cast<size_t>(c.memoSize), 2) : std::string();
    writeFile(dir / "orders.dbf", table);
    if (c.memoSize >= 0)
        writeFile(dir / "ORDERS.FPT", memo); // found in any letter case
    const QString phrase = QString::fromUtf8(c.passPhrase);

    EncDecFile(q(dir / "orders.dbf"), q(dir / "orders_Enc.dbf"), phrase, true);

    std::vector<std::pair<fs::path, fs::path>> files{{dir / "orders.dbf", dir / "expect.dbf"}};
    if (c.memoSize >= 0)
        files.emplace_back(dir / "ORDERS.FPT", dir / "expect.fpt");
    ASSERT_EQ(referenceEncrypt(c.passPhrase, files), "");
    EXPECT_EQ(readFile(dir / "orders_Enc.dbf"), readFile(dir / "expect.dbf"));
    EXPECT_EQ(fs::exists(dir / "orders_Enc.fpt"), c.memoSize >= 0);
    if (c.memoSize >= 0) {
        EXPECT_EQ(readFile(dir / "orders_Enc.fpt"), readFile(dir / "expect.fpt"));
    }

    EncDecFile(q(dir / "orders_Enc.dbf"), q(dir / "orders_Dec.dbf"), phrase, false);
    EXPECT_EQ(readFile(dir / "orders_Dec.dbf"), table);
    if (c.memoSize >= 0) {
        EXPECT_EQ(readFile(dir / "orders_Dec.fpt"), memo);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, EncDecVectors,
    ::testing::Values(VectorCase{"EmptyTable", 0, -1, "Secret"},
                      VectorCase{"PartialBlockOnly", 15, -1, "Secret"},
                      VectorCase{"OneWholeBlock", 16, -1, "Secret"},
                      VectorCase{"BlockAndOneByte", 17, -1, "Secret"},
                      VectorCase{"AcrossChunkBoundary", 8193, -1, "Secret"},
                      VectorCase{"EmptyTableMemoChainsFromIv", 0, 17, "Secret"},
                      VectorCase{"PartialTableThenShortMemo", 15, 15, "Secret"},
                      VectorCase{"WholeBlockTableThenLongMemo", 16, 8193, "Secret"},
                      VectorCase{"PartialTailThenWholeBlockMemo", 17, 16, "Secret"},
                      VectorCase{"LongTableThenEmptyMemo", 8193, 0, "Secret"},
                      VectorCase{"UnicodePassPhraseWithSurrogatePair", 17, 17, UnicodePhrase}),
    [](const ::testing::TestParamInfo<VectorCase>& info) { return std::string(info.param.name); });

TEST(EncDecFile, WrongPassPhraseGivesGarbageOfTheRightSizeWithoutError)
{
    TempDir dir;
    const std::string table = sampleBytes(40, 3);
    const std::string memo = sampleBytes(20, 4);
    writeFile(dir / "t.dbf", table);
    writeFile(dir / "t.fpt", memo);

    EncDecFile(q(dir / "t.dbf"), q(dir / "upper.dbf"), "Secret", true);
    EncDecFile(q(dir / "t.dbf"), q(dir / "lower.dbf"), "secret", true);
    // Letter case is part of the key.
    EXPECT_NE(readFile(dir / "upper.dbf"), readFile(dir / "lower.dbf"));

    EXPECT_NO_THROW(EncDecFile(q(dir / "upper.dbf"), q(dir / "wrong.dbf"), "secret", false));
    const std::string wrongTable = readFile(dir / "wrong.dbf");
    const std::string wrongMemo = readFile(dir / "wrong.fpt");
    EXPECT_EQ(wrongTable.size(), table.size());
    EXPECT_EQ(wrongMemo.size(), memo.size());
    EXPECT_NE(wrongTable, table);
    EXPECT_NE(wrongMemo, memo);
}

TEST(EncDecFile, MemoDecryptsOnlyAfterItsOwnTable)
{
    TempDir dir;
    const std::string memo = sampleBytes(100, 5);
    writeFile(dir / "a.dbf", sampleBytes(50, 6));
    writeFile(dir / "a.fpt", memo);
    writeFile(dir / "b.dbf", sampleBytes(50, 7));
    EncDecFile(q(dir / "a.dbf"), q(dir / "ea.dbf"), "Secret", true);
    EncDecFile(q(dir / "b.dbf"), q(dir / "eb.dbf"), "Secret", true);

    // The encrypted memo picked alone is processed once, as a file of its own,
    // and nothing is written under a memo name beside the output.
    EncDecFile(q(dir / "ea.fpt"), q(dir / "alone.dbf"), "Secret", false);
    EXPECT_EQ(readFile(dir / "alone.dbf").size(), memo.size());
    EXPECT_NE(readFile(dir / "alone.dbf"), memo);
    EXPECT_FALSE(fs::exists(dir / "alone.fpt"));

    // Behind another table of the same size the chain differs as well.
    fs::copy_file(dir / "ea.fpt", dir / "eb.fpt");
    EncDecFile(q(dir / "eb.dbf"), q(dir / "other.dbf"), "Secret", false);
    EXPECT_NE(readFile(dir / "other.fpt"), memo);

    EncDecFile(q(dir / "ea.dbf"), q(dir / "own.dbf"), "Secret", false);
    EXPECT_EQ(readFile(dir / "own.fpt"), memo);
}

TEST(EncDecFile, MemoFilePickedAloneMatchesReferenceForOneFile)
{
    TempDir dir;
    writeFile(dir / "m.FPT", sampleBytes(33, 8));
    EncDecFile(q(dir / "m.FPT"), q(dir / "out.dbf"), "Secret", true);
    ASSERT_EQ(referenceEncrypt("Secret", {{dir / "m.FPT", dir / "expect"}}), "");
    EXPECT_EQ(readFile(dir / "out.dbf"), readFile(dir / "expect"));
    EXPECT_FALSE(fs::exists(dir / "out.fpt"));
    EXPECT_FALSE(fs::exists(dir / "out.FPT"));
}

TEST(EncDecFile, DbtMemoIsCarriedChainedLikeAnFptMemo)
{
    // Issue 15: a dBase table's .dbt stayed behind, so the decrypted table had
    // lost its memos.
    TempDir dir;
    const std::string memo = sampleBytes(512, 10);
    writeFile(dir / "d.dbf", sampleBytes(65, 9));
    writeFile(dir / "D.DBT", memo);
    EncDecFile(q(dir / "d.dbf"), q(dir / "e.dbf"), "Secret", true);
    ASSERT_EQ(referenceEncrypt("Secret", {{dir / "d.dbf", dir / "x.dbf"}, {dir / "D.DBT", dir / "x.dbt"}}), "");
    EXPECT_EQ(readFile(dir / "e.dbf"), readFile(dir / "x.dbf"));
    EXPECT_EQ(readFile(dir / "e.dbt"), readFile(dir / "x.dbt")) << "named in the table's letter case";

    EncDecFile(q(dir / "e.dbf"), q(dir / "p.dbf"), "Secret", false);
    EXPECT_EQ(readFile(dir / "p.dbf"), readFile(dir / "d.dbf"));
    EXPECT_EQ(readFile(dir / "p.dbt"), memo);
    EXPECT_EQ(folderNames(dir.path()),
              (std::vector<std::string>{"D.DBT", "d.dbf", "e.dbf", "e.dbt", "p.dbf", "p.dbt", "x.dbf", "x.dbt"}));
}

TEST(EncDecFile, DestinationMayBeTheSourceItself)
{
    // Written through a temporary file, the source is read in full before it
    // is replaced; writing straight into it would truncate what is still to read.
    TempDir dir;
    writeFile(dir / "s.dbf", sampleBytes(9000, 11));
    writeFile(dir / "s.fpt", sampleBytes(70, 12));
    fs::copy_file(dir / "s.dbf", dir / "plain.dbf");
    fs::copy_file(dir / "s.fpt", dir / "plain.fpt");
    ASSERT_EQ(referenceEncrypt("Secret", {{dir / "s.dbf", dir / "x.dbf"}, {dir / "s.fpt", dir / "x.fpt"}}), "");

    EncDecFile(q(dir / "s.dbf"), q(dir.path() / "." / "s.dbf"), "Secret", true);
    EXPECT_EQ(readFile(dir / "s.dbf"), readFile(dir / "x.dbf"));
    EXPECT_EQ(readFile(dir / "s.fpt"), readFile(dir / "x.fpt"));
    EncDecFile(q(dir / "s.dbf"), q(dir / "s.dbf"), "Secret", false);
    EXPECT_EQ(readFile(dir / "s.dbf"), readFile(dir / "plain.dbf"));
    EXPECT_EQ(readFile(dir / "s.fpt"), readFile(dir / "plain.fpt"));
}

// Each failure is reported with its message and leaves the folder as it was:
// no half-written output in place of an existing file, no temporary file.
TEST(EncDecFile, FailuresLeaveExistingFilesAsTheyWere)
{
    struct Case {
        const char* name;
        const char* source;
        const char* destination;
        const char* passPhrase;
        dorvak::dbf::ErrorKind kind;
        std::string message; // "$" stands for the folder
    };
    const std::vector<Case> cases{
        {"missing source", "none.dbf", "out.dbf", "Secret", dorvak::dbf::ErrorKind::Io,
         "cannot open '$/none.dbf': No such file or directory"},
        {"destination folder missing", "t.dbf", "no/out.dbf", "Secret", dorvak::dbf::ErrorKind::Io,
         "cannot create '$/no/out.dbf': No such file or directory"},
        // out.FPT is a folder: the memo cannot be put in place, so the table
        // output must not replace out.dbf either.
        {"memo target cannot be replaced", "t.dbf", "out.dbf", "Secret", dorvak::dbf::ErrorKind::Io,
         "cannot replace '$/out.FPT': Is a directory"},
        {"empty pass phrase", "t.dbf", "out.dbf", "", dorvak::dbf::ErrorKind::BadArgument, "the pass phrase is empty"},
        {"destination named like its own memo", "t.dbf", "out.fpt", "Secret", dorvak::dbf::ErrorKind::BadArgument,
         "cannot write 'out.fpt': the memo file of 't.dbf' would take the same name"},
        // Issue 15: the example of --help, orders.dbf to orders.enc, wrote the
        // encrypted memo over the source's own orders.fpt.
        {"destination whose memo is the source's memo", "t.dbf", "t.enc", "Secret",
         dorvak::dbf::ErrorKind::BadArgument,
         "cannot write 't.fpt', the memo file of 't.enc': it is the memo file of 't.dbf'; choose a destination name "
         "of its own"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        writeFile(dir / "t.dbf", sampleBytes(40, 13));
        writeFile(dir / "t.fpt", sampleBytes(40, 14));
        writeFile(dir / "out.dbf", "old table");
        fs::create_directory(dir / "out.FPT");
        const std::vector<std::string> before = folderNames(dir.path());

        std::string expected = c.message;
        if (const size_t at = expected.find('$'); at != std::string::npos)
            expected.replace(at, 1, dir.path().string());
        try {
            EncDecFile(q(dir / c.source), q(dir / c.destination), QString::fromUtf8(c.passPhrase), true);
            ADD_FAILURE() << "no error";
        } catch (const dorvak::dbf::DbfError& error) {
            EXPECT_EQ(error.kind(), c.kind);
            EXPECT_EQ(std::string(error.what()), expected);
        }
        EXPECT_EQ(folderNames(dir.path()), before);
        EXPECT_EQ(readFile(dir / "out.dbf"), "old table");
        EXPECT_TRUE(fs::is_empty(dir / "out.FPT"));
    }
}

// Decryption with the result checked, as the window and the batch command ask
// for it, on real tables of both memo families. Issue 15: a wrong pass phrase
// or a cut file gave garbage and success.
TEST(EncDecFile, ACheckedDecryptionWritesNothingUnlessTheResultIsATable)
{
    struct Case {
        const char* name;
        dorvak::dbf::Layout layout;
        std::string passPhrase;
        const char* cutFile; // the encrypted file made shorter, or nullptr
        size_t cutBytes;
        const char* source;  // what is decrypted
        const char* failing; // the file the message names; nullptr: no error
    };
    const dorvak::dbf::Layout Vfp = dorvak::dbf::Layout::VisualFoxPro;
    const dorvak::dbf::Layout DBase = dorvak::dbf::Layout::DBase3;
    const std::vector<Case> cases{
        {"fpt table, right pass phrase", Vfp, "Secret", nullptr, 0, "e.dbf", nullptr},
        {"dbt table, right pass phrase", DBase, "Secret", nullptr, 0, "e.dbf", nullptr},
        {"wrong pass phrase", Vfp, "secret", nullptr, 0, "e.dbf", "e.dbf"},
        {"wrong pass phrase, dbt table", DBase, "Secret!", nullptr, 0, "e.dbf", "e.dbf"},
        // Its last byte is the end marker, which a table can do without.
        {"table cut into its last record", Vfp, "Secret", "e.dbf", 2, "e.dbf", "e.dbf"},
        {"table cut by a block", DBase, "Secret", "e.dbf", 16, "e.dbf", "e.dbf"},
        {"fpt memo cut", Vfp, "Secret", "e.fpt", 300, "e.dbf", "e.fpt"},
        {"dbt memo cut", DBase, "Secret", "e.dbt", 1000, "e.dbf", "e.dbt"},
        {"memo decrypted without its table", Vfp, "Secret", nullptr, 0, "e.fpt", "e.fpt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dorvak::dbf::TableDefinition definition;
        definition.layout = c.layout;
        definition.fields = {dorvak::test::field("NAME", 'C', 10), dorvak::test::field("NOTE", 'M')};
        {
            auto table = dorvak::dbf::Table::create(dir / "t.dbf", definition);
            for (int recNo = 0; recNo < 3; ++recNo)
                table->appendRecord(std::vector<dorvak::dbf::Value>{dorvak::test::text("row " + std::to_string(recNo)),
                                     dorvak::test::text(std::string(1500, static_cast<char>('a' + recNo)))});
        }
        const char* memoExtension = c.layout == DBase ? ".dbt" : ".fpt";
        const fs::path memo = fs::path(dir / "t.dbf").replace_extension(memoExtension);
        EncDecFile(q(dir / "t.dbf"), q(dir / "e.dbf"), "Secret", true, true);
        if (c.cutFile)
            fs::resize_file(dir / c.cutFile, fs::file_size(dir / c.cutFile) - c.cutBytes);
        writeFile(dir / "out.dbf", "old table");
        const std::vector<std::string> before = folderNames(dir.path());

        try {
            EncDecFile(q(dir / c.source), q(dir / "out.dbf"), QString::fromStdString(c.passPhrase), false, true);
            EXPECT_FALSE(c.failing) << "no error";
            EXPECT_EQ(readFile(dir / "out.dbf"), readFile(dir / "t.dbf"));
            EXPECT_EQ(readFile(fs::path(dir / "out.dbf").replace_extension(memoExtension)), readFile(memo));
        } catch (const dorvak::dbf::DbfError& error) {
            ASSERT_TRUE(c.failing) << error.what();
            EXPECT_EQ(error.kind(), dorvak::dbf::ErrorKind::Corrupted);
            EXPECT_EQ(std::string(error.what()),
                      "cannot decrypt '" + std::string(c.failing) + "': wrong pass phrase or damaged file");
            EXPECT_EQ(folderNames(dir.path()), before) << "nothing written, no temporary file left";
            EXPECT_EQ(readFile(dir / "out.dbf"), "old table");
        }
    }
}

} // namespace
