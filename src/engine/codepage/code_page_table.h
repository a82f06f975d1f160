#pragma once
// code_page_table.h: the fixed table of the 23 code pages a DBF header can name.
//
// The row index is what dialogs and conversion commands pass around; the byte is
// what stands at offset 29 of a DBF header. Row 22 is "<Unknown>" with byte 0x00:
// every byte not listed reads as that row, and every index outside 0..21 writes 0x00.

#include <array>
#include <cstdint>
#include <string_view>

namespace dorvak::codepage {

struct CodePageRow {
    uint8_t mark;          // the DBF header byte at offset 29
    int number;            // the code page number; 0 for the unknown row
    std::string_view line; // "866 Russian MS-DOS": number, a blank, a description
};

static constexpr int CodePageRowCount = 23;
static constexpr int UnknownRow = 22;

/// The 23 rows in their fixed order.
const std::array<CodePageRow, CodePageRowCount>& codePageRows();

/// The row a header byte stands for; UnknownRow for 0x00 and every byte not in the table.
int rowFromMark(uint8_t mark);

/// The header byte of a row; 0x00 for UnknownRow and any index outside 0..21.
uint8_t markFromRow(int row);

/// The code page number a header byte stands for; 0 when the byte is not in the table.
int numberFromMark(uint8_t mark);

/// The header byte for a code page number; 0x00 when the number has no row.
uint8_t markFromNumber(int number);

/// True for the DOS code pages of the table (the rows whose line says "MS-DOS").
bool isDosCodePage(int number);

} // namespace dorvak::codepage
