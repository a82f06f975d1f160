// code_page_table_test.cpp: the header byte / row / number lookups of the 23-row code page table.

#include "engine/codepage/code_page_table.h"

#include <gtest/gtest.h>

#include <string>

namespace dorvak::codepage {
namespace {

// Walks each listed row, every index below UnknownRow, and checks that mark, row index and number
// convert into each other in both directions, so a row sharing its mark or number with another row
// fails one of these checks.
TEST(CodePageTable, EveryListedRowMapsBetweenMarkRowAndNumberBothWays) {
    const auto& rows = codePageRows();
    for (int row = 0; row < UnknownRow; ++row) {
        const CodePageRow& entry = rows[row];
        SCOPED_TRACE(std::string(entry.line));
        // A listed row may not use 0x00, because 0x00 is what markFromRow and markFromNumber
        // return for anything unlisted (third test), so such a row could not be told apart from an
        // unknown one.
        EXPECT_NE(entry.mark, 0x00);
        EXPECT_EQ(rowFromMark(entry.mark), row);
        EXPECT_EQ(markFromRow(row), entry.mark);
        EXPECT_EQ(numberFromMark(entry.mark), entry.number);
        EXPECT_EQ(markFromNumber(entry.number), entry.mark);
        // The display line must begin with the number and a space, e.g. "866 " for row 8.
        EXPECT_TRUE(entry.line.starts_with(std::to_string(entry.number) + " "));
    }
}

TEST(CodePageTable, FixedRowsKeepTheirTexts) {
    const auto& rows = codePageRows();
    EXPECT_EQ(rows[0].line, "437 U.S. MS-DOS");
    EXPECT_EQ(rows[8].mark, 0x65);
    EXPECT_EQ(rows[8].line, "866 Russian MS-DOS");
    EXPECT_EQ(rows[16].line, "1251 Russian Windows");
    EXPECT_EQ(rows[17].mark, 0x03);
    // rows[UnknownRow] is a valid entry that follows the listed rows; its number 0 is what
    // numberFromMark returns for unlisted marks.
    EXPECT_EQ(rows[UnknownRow].line, "<Unknown>");
    EXPECT_EQ(rows[UnknownRow].number, 0);
}

TEST(CodePageTable, UnlistedMarksReadAsUnknownAndUnknownRowsWriteZero) {
    // Every mark that no row uses, 0x00 included, must read back as UnknownRow and number 0.
    for (uint8_t mark : {0x00, 0x57, 0x04, 0xCC, 0xF0, 0xFF}) {
        SCOPED_TRACE(mark);
        EXPECT_EQ(rowFromMark(mark), UnknownRow);
        EXPECT_EQ(numberFromMark(mark), 0);
    }
    // UnknownRow itself, rows past the table and negative rows all write 0x00.
    for (int row : {UnknownRow, 23, 99, -1}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(markFromRow(row), 0x00);
    }
    // Numbers without a row write 0x00 too; 862 and 720 have codecs (codec_test) but no header
    // row.
    EXPECT_EQ(markFromNumber(0), 0x00);
    EXPECT_EQ(markFromNumber(1257), 0x00);
    EXPECT_EQ(markFromNumber(862), 0x00);
}

// isDosCodePage accepts only the numbers of the DOS rows; 862 and 720 are rejected even though
// oemCodePageFor returns them as DOS companions.
TEST(CodePageTable, OnlyTheMsDosRowsAreDosCodePages) {
    for (int number : {437, 620, 737, 850, 852, 857, 861, 865, 866, 895})
        EXPECT_TRUE(isDosCodePage(number)) << number;
    for (int number : {0, 874, 932, 936, 949, 950, 1250, 1251, 1252, 1256, 862, 720})
        EXPECT_FALSE(isDosCodePage(number)) << number;
}

} // namespace
} // namespace dorvak::codepage
