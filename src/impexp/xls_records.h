#pragma once
// xls_records.h: the records of an XLS workbook's stream.
//
// The globals come first: code page, window, date mode, fonts, number formats,
// the XFs (fifteen style XFs, the default cell XF 15, then one per cell format
// from FirstCellXf on), the style, one BOUNDSHEET per sheet, the picture store
// and the shared string table. Then each sheet: column widths, dimensions, its
// cell records as they were set, its drawing and its window. Save works out a
// Layout first (fonts, formats, drawing ids); the writers only follow it.
#include "impexp/xls_biff.h"
#include "impexp/xls_workbook_data.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace dorvak::impexp::xls {

constexpr uint16_t FirstCellXf = 16; // 0..14 style XFs, 15 the default cell XF
constexpr uint16_t FirstCustomFormat = 164;

/// What save() works out before writing: the fonts, formats and drawings.
struct Layout {
    struct Font {
        QString name;
        int size;
        bool bold, italic, underline, strikeOut;
        uint16_t color; // palette index, 0x7FFF automatic
        bool operator==(const Font&) const = default;
    };
    struct Drawing {
        uint32_t id = 0;           // 0: the sheet has no pictures
        uint32_t firstCluster = 0; // shape ids come in clusters of 1024
    };

    std::vector<const XlsSheetState*> sheets;
    std::vector<QString> sheetNames; // as written: valid and unique
    std::vector<uint32_t> sheetOffsets;
    std::vector<Font> fonts; // font records; index 4 is skipped by the format
    std::vector<uint16_t> xfFonts;
    std::vector<uint16_t> xfNumberFormats;
    std::vector<QString> customFormats; // from FirstCustomFormat on
    std::vector<Drawing> drawings;
    std::vector<uint32_t> blipReferences;
    std::vector<std::pair<uint32_t, uint32_t>> clusters; // drawing id, ids used
    uint32_t shapeCount = 0;
    uint32_t drawingCount = 0;

    static uint32_t shapeId(const Drawing& drawing, uint32_t shape)
    {
        return (drawing.firstCluster + shape / 1024) * 1024 + shape % 1024;
    }
};

/// The palette index (8 to 63) of the standard colour nearest to 0xRRGGBB.
uint16_t nearestPaletteIndex(uint32_t rgb);

/// The index of Excel's built-in number format of that code; nullopt for another code.
std::optional<uint16_t> builtinNumberFormat(const QString& code);

/// The Workbook stream: the globals, then every sheet. While `out` is measuring,
/// notes in layout.sheetOffsets where each sheet starts.
void writeWorkbookStream(BiffOut& out, const XlsWorkbookData& book, Layout& layout);

} // namespace dorvak::impexp::xls
