#pragma once
// xls_workbook_data.h: what an XLS workbook holds between its cells being set
// and its saving. The workbook (xls_workbook.cpp) fills it; the record writers
// (xls_records.cpp) read it when the workbook is saved.
#include "impexp/xls_scratch_file.h"
#include "impexp/xls_shared_strings.h"
#include "impexp/xls_workbook.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dorvak::impexp {

namespace xls {

// The picture kinds of the OfficeArt BLIP store.
enum class BlipType : uint8_t { Jpeg = 5, Png = 6, Dib = 7 };

} // namespace xls

/// What a sheet holds besides its name.
struct XlsSheetState {
    struct Picture {
        uint32_t blip; // 0-based position in the workbook's picture store
        uint16_t row;
        uint16_t column;
    };

    std::unique_ptr<xls::ScratchFile> cells; // the cell records, created with the first cell
    int firstRow = XlsSheet::MaxRows, lastRow = -1;
    int firstColumn = XlsSheet::MaxColumns, lastColumn = -1;
    std::array<int32_t, XlsSheet::MaxColumns> widths; // in 1/256 of a digit; -1: not set
    std::vector<Picture> pictures;

    XlsSheetState() { widths.fill(-1); }

    /// False for a cell outside the sheet; otherwise widens the extent to it.
    bool startCell(int row, int column, const std::string& scratchFolder)
    {
        if (row < 0 || row >= XlsSheet::MaxRows || column < 0 || column >= XlsSheet::MaxColumns)
            return false;
        if (!cells)
            cells = std::make_unique<xls::ScratchFile>(scratchFolder);
        firstRow = std::min(firstRow, row);
        lastRow = std::max(lastRow, row);
        firstColumn = std::min(firstColumn, column);
        lastColumn = std::max(lastColumn, column);
        return true;
    }
};

struct XlsWorkbookData {
    /// A picture of the store; each distinct picture is stored once.
    struct Blip {
        uint64_t offset; // in the picture scratch file
        uint32_t size;
        xls::BlipType type;
        std::array<uint8_t, 16> uid; // MD4 of the bytes, as the format wants
    };

    explicit XlsWorkbookData(const std::string& folder)
        : scratchFolder(folder)
        , strings(folder)
    {
        units.reserve(xls::MaxTextLength);
    }

    std::string scratchFolder;
    std::vector<std::unique_ptr<XlsSheet>> sheets;
    std::vector<XlsCellFormat> formats; // the cell XFs from FirstCellXf on
    xls::SharedStrings strings;
    std::unique_ptr<xls::ScratchFile> pictureData;
    std::vector<Blip> blips;
    std::unordered_map<std::string, uint32_t> blipByUid;
    std::u16string units; // the text of the cell being written

    /// The position in the store of a picture of these bytes, added when new.
    uint32_t addBlip(std::string_view bytes, xls::BlipType type);
};

} // namespace dorvak::impexp
