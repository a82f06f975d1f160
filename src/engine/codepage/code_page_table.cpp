// code_page_table.cpp: the 23 code pages a DBF header can name and the lookups between
// header byte, row index and code page number.

#include "engine/codepage/code_page_table.h"

namespace dorvak::codepage {

namespace {

// The index of a row here is the row number used elsewhere, so reordering rows changes what those
// numbers mean. The lookups below stop before UnknownRow, so the unknown row must stay last.
constexpr std::array<CodePageRow, CodePageRowCount> Rows = {{
    {0x01, 437, "437 U.S. MS-DOS"},
    {0x69, 620, "620 Mazovia (Polish) MS-DOS"},
    {0x6A, 737, "737 Greek MS-DOS (437G)"},
    {0x02, 850, "850 International MS-DOS"},
    {0x64, 852, "852 Eastern European MS-DOS"},
    {0x6B, 857, "857 Turkish MS-DOS"},
    {0x67, 861, "861 Icelandic MS-DOS"},
    {0x66, 865, "865 Nordic MS-DOS"},
    {0x65, 866, "866 Russian MS-DOS"},
    {0x7C, 874, "874 Thai Windows"},
    {0x68, 895, "895 Kamenicky (Czech) MS-DOS"},
    {0x7B, 932, "932 Japanese Windows"},
    {0x7A, 936, "936 Chinese Simplified Windows"},
    {0x79, 949, "949 Korean Windows"},
    {0x78, 950, "950 Traditional Chinese Windows"},
    {0xC8, 1250, "1250 Eastern European Windows"},
    {0xC9, 1251, "1251 Russian Windows"},
    {0x03, 1252, "1252 Windows ANSI"},
    {0xCB, 1253, "1253 Greek Windows"},
    {0xCA, 1254, "1254 Turkish Windows"},
    {0x7D, 1255, "1255 Hebrew Windows"},
    {0x7E, 1256, "1256 Arabic Windows"},
    {0x00, 0, "<Unknown>"},
}};

// The lookups use the unknown row's byte 0x00 and number 0 as their "not found" answers, so both
// values are checked at compile time.
static_assert(Rows[UnknownRow].mark == 0x00 && Rows[UnknownRow].number == 0);

} // namespace

const std::array<CodePageRow, CodePageRowCount>& codePageRows() { return Rows; }

int rowFromMark(uint8_t mark) {
    // This is only a shortcut, because the loop below never reaches the unknown row and 0x00 would
    // end at UnknownRow anyway.
    if (mark == 0x00)
        return UnknownRow;
    for (int row = 0; row < UnknownRow; ++row) {
        if (Rows[row].mark == mark)
            return row;
    }
    return UnknownRow;
}

uint8_t markFromRow(int row) { return row >= 0 && row < UnknownRow ? Rows[row].mark : uint8_t{0x00}; }

// Byte 0x65 gives row 8 and so 866, while an unlisted byte such as 0xFF gives UnknownRow and so 0.
int numberFromMark(uint8_t mark) { return Rows[rowFromMark(mark)].number; }

uint8_t markFromNumber(int number) {
    if (number == 0)
        return 0x00;
    for (int row = 0; row < UnknownRow; ++row) {
        if (Rows[row].number == number)
            return Rows[row].mark;
    }
    return 0x00;
}

bool isDosCodePage(int number) {
    if (number == 0)
        return false;
    for (int row = 0; row < UnknownRow; ++row) {
        // The check reads the description text: 866 ("866 Russian MS-DOS") gives true, while 1251
        // or 874 give false.
        if (Rows[row].number == number)
            return Rows[row].line.find("MS-DOS") != std::string_view::npos;
    }
    return false;
}

} // namespace dorvak::codepage
