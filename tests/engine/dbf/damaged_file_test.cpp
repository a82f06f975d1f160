// damaged_file_test.cpp: tables other programs left damaged or odd. Each is read as
// far as it is sound, or refused with a message naming the file and the problem;
// strict opening raises the errors that the repairs of table opening look for.

#include "engine/dbf/table.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace dorvak::dbf {
namespace {

using test::TempDir;

// A VFP table of 16 records with a memo: the starting point every case damages.
std::filesystem::path makeSample(const TempDir& dir)
{
    // Code page 1252 and three fields (integer ID, 10-character NAME, memo NOTES). The memo field
    // makes create write the .fpt that several cases delete, rename or cut.
    TableDefinition definition;
    definition.codePage = 1252;
    definition.fields = {{"ID", 'I'}, {"NAME", 'C', 10}, {"NOTES", 'M'}};
    const auto path = dir / "sample.dbf";
    auto table = Table::create(path, definition);
    // Each record's ID equals its record number, so a test can check the last sound record by its
    // own ID.
    for (int recNo = 1; recNo <= 16; ++recNo) {
        table->appendRecord();
        table->setValue(recNo, 0, Value::fromInteger(recNo));
        table->setValue(recNo, 1, Value::fromText("name " + std::to_string(recNo)));
        table->setValue(recNo, 2, Value::fromText("memo " + std::to_string(recNo)));
    }
    return path;
}

void patch(const std::filesystem::path& path, uint64_t offset, const std::string& bytes)
{
    // The file is opened for both input and output so that it is not truncated: only the bytes at
    // the offset change.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void append(const std::filesystem::path& path, const std::string& bytes)
{
    // Opened in append mode, so every write lands after the current end, past the end marker.
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Copies the integer's four bytes in host byte order, used for the little-endian count and memo
// block fields patched below.
std::string le32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

uint64_t recordOffset(const std::filesystem::path& path, uint32_t recNo)
{
    auto table = Table::open(path);
    // Header length plus whole records before recNo, widened to 64 bits before the multiply.
    // Record 2, for example, starts one record length past the header.
    return table->header().headerLength + uint64_t{recNo - 1} * table->header().recordLength;
}

// One way to damage the sample, with what a tolerant open must still read and what a strict open
// must raise.
struct DamageCase {
    const char* what;
    std::function<void(const std::filesystem::path&)> damage;
    // This is also the number of the last sound record, whose ID the test reads back.
    uint32_t records;                 // what a tolerant open reads
    ErrorKind strictError;            // what a strict open raises
    // The same text must appear both in the tolerant open's problem and in the strict error
    // message.
    const char* messagePart;          // found in both the problem and the strict error
};

TEST(DamagedTable, isReadAsFarAsSoundAndStrictOpeningRefusesIt)
{
    // Fixed wording that every strict error of kind Corrupted must contain.
    const std::string corrupted = "has become corrupted. The table will need to be repaired before using again";
    // Offset 4 holds the record count. Cutting 10 bytes removes the end marker and part of record
    // 16, whose record is at least 19 bytes long, so 15 whole records remain. A stray byte after
    // the marker makes 2 bytes follow the records.
    const std::vector<DamageCase> cases = {
        {"header counts more records than the file holds", [](const auto& p) { patch(p, 4, le32(20)); }, 16,
         ErrorKind::Corrupted, "the header counts 20 records, the file holds 16"},
        {"last record cut short",
         [](const auto& p) { std::filesystem::resize_file(p, std::filesystem::file_size(p) - 10); }, 15,
         ErrorKind::Corrupted, "the file holds 15"},
        {"line break after the data", [](const auto& p) { append(p, "\r\n"); }, 16, ErrorKind::Corrupted,
         "ends with a line break"},
        {"stray byte after the end marker", [](const auto& p) { append(p, "x"); }, 16, ErrorKind::Corrupted,
         "2 bytes follow the last of its 16 records"},
        {"memo file missing", [](const auto& p) { std::filesystem::remove(std::filesystem::path(p).replace_extension(".fpt")); },
         16, ErrorKind::MissingMemo, "memo file 'sample.fpt' is missing"},
        {"backlink to a database container that is gone",
         [](const auto& p) {
             auto table = Table::open(p);
             // The backlink text is written right after the header terminator and ended by a NUL.
             // The records stay in place, so all 16 still read.
             patch(p, table->header().terminatorOffset + 1, std::string("..\\data\\shop.dbc") + '\0');
         },
         16, ErrorKind::Backlink, "Cannot resolve backlink '..\\data\\shop.dbc'"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto path = makeSample(dir);
        c.damage(path);

        // A tolerant open must record exactly one problem per damage and still return the sound
        // records with their written values.
        auto table = Table::open(path);
        EXPECT_EQ(table->recordCount(), c.records);
        ASSERT_EQ(table->problems().size(), 1u);
        EXPECT_NE(table->problems()[0].message.find(c.messagePart), std::string::npos) << table->problems()[0].message;
        EXPECT_EQ(table->value(c.records, 0).integer, c.records) << "the sound records read as written";

        // The strict open of the same file must throw a DbfError of the expected kind. Its message
        // names the file and carries the same problem text.
        try {
            Table::open(path, OpenOptions{.strict = true});
            FAIL() << "strict open accepted the file";
        } catch (const DbfError& error) {
            const std::string message = error.what();
            EXPECT_EQ(error.kind(), c.strictError);
            EXPECT_NE(message.find("sample.dbf"), std::string::npos) << message;
            EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
            if (c.strictError == ErrorKind::Corrupted) {
                EXPECT_NE(message.find(corrupted), std::string::npos) << message;
            }
        }
    }
}

TEST(DamagedTable, missingMemoFileReadsAsEmptyMemosAndRefusesMemoWrites)
{
    TempDir dir;
    const auto path = makeSample(dir);
    std::filesystem::remove(dir / "sample.fpt");
    // Opened writable so the memo write below reaches the missing memo file check instead of a
    // read-only refusal.
    auto table = Table::open(path, OpenOptions{.writable = true});
    EXPECT_TRUE(table->memoMissing());
    EXPECT_EQ(table->value(3, 2).bytes, "");
    // The character field keeps its blank padding to 10 bytes while the memo reads empty.
    EXPECT_EQ(table->value(3, 1).bytes, "name 3    ");
    // Memo writes are refused outright while the memo file is missing.
    EXPECT_THROW(table->setValue(3, 2, Value::fromText("new")), DbfError);
}

TEST(DamagedTable, memoBlocksPastTheEndOfTheMemoFileReadAsEmpty)
{
    TempDir dir;
    const auto path = makeSample(dir);
    // Within record 2, NOTES starts after the deletion flag (1 byte), ID (4) and NAME (10).
    const uint64_t notesOffset = recordOffset(path, 2) + 1 + 4 + 10;
    patch(path, notesOffset, le32(999999));
    auto table = Table::open(path);
    // Nothing is reported before a memo is read, because the damage report is filled in only as
    // memos are read.
    EXPECT_EQ(table->memoDamage(), "");
    EXPECT_EQ(table->value(2, 2).bytes, "");
    // Reading a sound memo after the damaged one leaves the report of record 2 in place.
    EXPECT_EQ(table->value(3, 2).bytes, "memo 3");
    // ...and the reader is told which memo it was (issue 15: exports wrote it empty, exit 0).
    EXPECT_EQ(table->memoDamage(),
              "record 2, field NOTES: memo block 999999 lies past the end of the file in 'sample.fpt'");
}

TEST(DamagedTable, aMemoFileCutShortGivesWhatItHoldsAndSaysSo)
{
    TempDir dir;
    const auto path = makeSample(dir);
    uint32_t block = 0;
    // The raw NOTES bytes of record 16 hold its memo block number, which places the cut below.
    std::memcpy(&block, Table::open(path)->rawField(16, 2).data(), 4);
    // The test takes memo blocks to be 64 bytes. Keeping the 8-byte block header plus 3 data bytes
    // leaves "mem" of "memo 16", while record 15's memo lies wholly before the cut.
    std::filesystem::resize_file(dir / "sample.fpt", uint64_t{block} * 64 + 8 + 3);
    auto table = Table::open(path);
    EXPECT_EQ(table->memoBytes(15, 2), "memo 15");
    EXPECT_EQ(table->memoDamage(), "");
    EXPECT_EQ(table->memoBytes(16, 2), "mem");
    EXPECT_EQ(table->memoDamage(), "record 16, field NOTES: memo block " + std::to_string(block)
                                       + " runs past the end of the file in 'sample.fpt'");
}

TEST(DamagedTable, aFieldOfWidthZeroIsRefusedByName)
{
    // Read on, it would move every later field onto the bytes of another.
    TempDir dir;
    const auto path = makeSample(dir);
    // The second descriptor (NAME) starts at 64, and its width byte lies 16 bytes further in.
    patch(path, 32 + 32 + 16, std::string(1, '\0'));
    try {
        Table::open(path);
        FAIL() << "opened";
    } catch (const DbfError& error) {
        EXPECT_NE(std::string(error.what()).find("field 'NAME' has width 0"), std::string::npos) << error.what();
    }
}

TEST(DamagedTable, memoFileWithBlockSizeZeroLeavesTheRestReadable)
{
    TempDir dir;
    const auto path = makeSample(dir);
    // Offset 6 of the memo file holds the block size. With 0 every memo reads empty, but the
    // record fields stay readable and only one problem is reported.
    patch(dir / "sample.fpt", 6, std::string(2, '\0'));
    auto table = Table::open(path);
    ASSERT_EQ(table->problems().size(), 1u);
    EXPECT_NE(table->problems()[0].message.find("block size 0"), std::string::npos);
    EXPECT_EQ(table->value(5, 2).bytes, "");
    EXPECT_EQ(table->value(5, 0).integer, 5);
}

TEST(OddTable, companionFilesAreFoundInAnyLetterCase)
{
    TempDir dir;
    const auto path = makeSample(dir);
    // Only the memo file's letter case changes, and the open must find it with no problem
    // reported.
    std::filesystem::rename(dir / "sample.fpt", dir / "SAMPLE.FPT");
    auto table = Table::open(path);
    EXPECT_TRUE(table->problems().empty());
    EXPECT_EQ(table->value(7, 2).bytes, "memo 7");
}

TEST(OddTable, codePageByteZeroReadsInTheSystemAnsiCodePage)
{
    TempDir dir;
    const auto path = makeSample(dir);
    // Byte 29 is the code page mark. Zero means no mark, so the text is read in the system ANSI
    // code page.
    patch(path, 29, std::string(1, '\0'));
    // These bytes replace the first four characters of record 1's NAME (after the 1-byte flag and
    // the 4-byte ID). The same bytes then read as different text under 1252 and 1251.
    patch(path, recordOffset(path, 1) + 5, "\xE9t\xE9s");
    auto table = Table::open(path);
    EXPECT_EQ(table->codePage(), 1252) << "the tests fix the system ANSI code page at 1252";
    EXPECT_EQ(table->value(1, 1).bytes, "étés 1    ");
    // An explicit code page in the open options overrides the system ANSI fallback.
    auto cyrillic = Table::open(path, OpenOptions{.codePage = 1251});
    EXPECT_EQ(cyrillic->value(1, 1).bytes, "йtйs 1    ");
}

TEST(OddTable, fieldNamesWithoutNulPaddingAndWithBlanks)
{
    TempDir dir;
    const auto path = makeSample(dir);
    // The first name fills all 11 bytes with no NUL, so reading must stop at 11 and not run into
    // the type byte.
    patch(path, 32, "ABCDEFGHIJK");        // all 11 bytes used, no NUL
    // Trailing blanks before the NUL padding are trimmed, and the lookup below ignores letter
    // case.
    patch(path, 64, std::string("NAME  \0\0\0\0\0", 11));
    auto table = Table::open(path);
    EXPECT_EQ(table->fields()[0].name, "ABCDEFGHIJK");
    EXPECT_EQ(table->fields()[1].name, "NAME");
    EXPECT_EQ(table->fieldIndex("name"), 1);
}

struct RefusedCase {
    const char* what;
    std::string bytes;
    ErrorKind kind;
    const char* messagePart;
};

TEST(RefusedFile, isNamedWithItsProblem)
{
    // A buffer whose first byte is 0x8C and whose header length at offset 8 stays 0.
    std::string dbase7(68 + 48 + 1, '\0');
    dbase7[0] = '\x8C';
    std::string header(32, '\0');
    // A minimal header: header length 65 leaves room for 32 header bytes, one descriptor and the
    // terminator.
    header[0] = 0x03;
    header[8] = 65;   // header length 65
    header[10] = 11;  // record length 11
    std::string field(32, '\0');
    field.replace(0, 4, "NAME");
    field[11] = 'C';
    // With the deletion flag the field needs 1 + 20 = 21 bytes, but the record length says 11.
    field[16] = 20;  // 20 bytes wide, more than the record holds
    const std::string tooWide = header + field + "\r" + std::string(11, ' ');
    std::string longHeader = header;
    longHeader[8] = '\x00';
    // The header length is read little-endian from bytes 8 and 9, so 0x00, 0x10 is 4096.
    longHeader[9] = '\x10';  // 4096, longer than the file
    const std::vector<RefusedCase> cases = {
        {"empty file", "", ErrorKind::NotATable, "is not a table: the file is empty"},
        {"text file", "name;city\r\nAnna;Oslo\r\nBoris;Riga\r\nCarla;Rome\r\nDmitri;Kyiv\r\n", ErrorKind::NotATable,
         "is not a table"},
        // dBase 7 tables are read now (read_only_families_test.cpp); this one's header length is 0.
        {"dBase 7 table with a header length of 0", dbase7, ErrorKind::NotATable,
         "the header length 0 does not fit the file"},
        {"fields wider than the record", tooWide, ErrorKind::NotATable, "fields need 21 bytes per record"},
        {"header longer than the file", longHeader + field + "\r", ErrorKind::NotATable, "exceeds the file size"},
    };
    // Each refusal must be a DbfError of the expected kind that quotes the file name and states
    // the problem.
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto path = dir / "odd.dbf";
        test::writeFile(path, c.bytes);
        try {
            Table::open(path);
            FAIL() << "opened";
        } catch (const DbfError& error) {
            EXPECT_EQ(error.kind(), c.kind);
            EXPECT_NE(std::string(error.what()).find("'odd.dbf'"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos) << error.what();
        }
    }
    TempDir dir;
    try {
        // A file that does not exist is an Io error naming the file, not a NotATable one.
        Table::open(dir / "absent.dbf");
        FAIL() << "opened a file that does not exist";
    } catch (const DbfError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Io);
        EXPECT_NE(std::string(error.what()).find("absent.dbf"), std::string::npos);
    }
}

// dBase II: 8-byte header, 16-byte descriptors, records from offset 521.
TEST(OddTable, dBase2TablesAreReadAndNotWritten)
{
    // Records begin at offset 521, so the header area is zero-filled up to there.
    std::string bytes(521, '\0');
    bytes[0] = 0x02;
    // One byte of the record count is set, and the next byte stays 0.
    bytes[1] = 2;          // two records
    bytes[3] = 7;          // month, day, year - 1900
    bytes[4] = 14;
    bytes[5] = 84;
    // Deletion flag plus the 8-byte and 5-byte fields: 14 bytes.
    bytes[6] = 1 + 8 + 5;  // record length
    auto descriptor = [&](int slot, const char* name, char type, int width, int decimals) {
        // Each 16-byte descriptor has the name at its start, the type at +11, the width at +12 and
        // the decimals at +15.
        const size_t at = 8 + 16 * static_cast<size_t>(slot);
        bytes.replace(at, std::strlen(name), name);
        bytes[at + 11] = type;
        bytes[at + 12] = static_cast<char>(width);
        bytes[at + 15] = static_cast<char>(decimals);
    };
    descriptor(0, "EMP:NMBR", 'C', 8, 0);
    descriptor(1, "PAY", 'N', 5, 2);
    // The terminator follows the two descriptors at 8 + 2 × 16.
    bytes[8 + 32] = 0x0D;
    // Two 14-byte records: flag, 8 characters and a 5-character number. The second has the '*'
    // deletion flag, and 0x1A ends the data.
    bytes += " SMITH   12.50*JONES    3.25\x1A";
    TempDir dir;
    test::writeFile(dir / "old.dbf", bytes);
    auto table = Table::open(dir / "old.dbf");
    EXPECT_EQ(table->layout(), Layout::DBase2);
    ASSERT_EQ(table->recordCount(), 2u);
    EXPECT_EQ(table->fields()[0].name, "EMP:NMBR");
    EXPECT_EQ(table->value(1, 0).bytes, "SMITH   ");
    EXPECT_DOUBLE_EQ(table->value(2, 1).number, 3.25);
    EXPECT_TRUE(table->isDeleted(2));
    // The year byte 84 counts from 1900, giving 1984.
    EXPECT_EQ(table->header().lastUpdateYear, 1984);
    // This layout is readable but refused for writing.
    EXPECT_THROW(Table::open(dir / "old.dbf", OpenOptions{.writable = true}), DbfError);
}

TEST(OddTable, nullableFlagsWithoutNullFlagsFieldAreIgnored)
{
    TempDir dir;
    const auto path = makeSample(dir);
    // Byte 18 of the NAME descriptor (at 64) holds the field flags. Without a _NullFlags field the
    // nullable claim cannot apply, so the value reads as written.
    patch(path, 64 + 18, "\x02");  // NAME claims to accept NULL; there is no _NullFlags
    auto table = Table::open(path);
    EXPECT_FALSE(table->isNull(4, 1));
    EXPECT_EQ(table->value(4, 1).bytes, "name 4    ");
}

} // namespace
} // namespace dorvak::dbf
