// xls_records.cpp: the records of an XLS workbook's stream, globals and sheets.
#include "impexp/xls_records.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace dorvak::impexp::xls {

namespace {

struct BlipKind {
    uint16_t recordType;
    uint16_t instance;
};

BlipKind blipKind(BlipType type)
{
    switch (type) {
    case BlipType::Jpeg: return {0xF01D, 0x46A};
    case BlipType::Png: return {0xF01E, 0x6E0};
    case BlipType::Dib: return {0xF01F, 0x7A8};
    }
    return {0xF01E, 0x6E0};
}

// The standard palette (colour indexes 8 to 63), as 0xRRGGBB.
constexpr uint32_t Palette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

// Excel's built-in number formats that a format code can name.
struct BuiltinFormat {
    const char* code;
    uint16_t index;
};
constexpr BuiltinFormat BuiltinFormats[] = {
    {"General", 0},   {"0", 1},         {"0.00", 2},        {"#,##0", 3},          {"#,##0.00", 4},
    {"0%", 9},        {"0.00%", 10},    {"0.00E+00", 11},   {"m/d/yy", 14},        {"d-mmm-yy", 15},
    {"d-mmm", 16},    {"mmm-yy", 17},   {"h:mm AM/PM", 18}, {"h:mm:ss AM/PM", 19}, {"h:mm", 20},
    {"h:mm:ss", 21},  {"m/d/yy h:mm", 22}, {"@", 49},
};

} // namespace

uint16_t nearestPaletteIndex(uint32_t rgb)
{
    auto channel = [](uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < 56; ++i) {
        const long dr = channel(rgb, 16) - channel(Palette[i], 16);
        const long dg = channel(rgb, 8) - channel(Palette[i], 8);
        const long db = channel(rgb, 0) - channel(Palette[i], 0);
        const long distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<uint16_t>(8 + best);
}

std::optional<uint16_t> builtinNumberFormat(const QString& code)
{
    const auto builtin = std::find_if(std::begin(BuiltinFormats), std::end(BuiltinFormats),
                                      [&](const BuiltinFormat& b) { return code == QLatin1String(b.code); });
    if (builtin == std::end(BuiltinFormats))
        return std::nullopt;
    return builtin->index;
}

namespace {

// Records of the globals.

void writeBof(BiffOut& out, uint16_t substreamType)
{
    Bytes b;
    b.u16(0x0600).u16(substreamType).u16(0x0DBB).u16(0x07CC).u32(0).u32(0x06);
    out.record(RecBof, b);
}

enum class XfKind { NormalStyle, OtherStyle, Cell };

void writeXf(BiffOut& out, XfKind kind, uint16_t font, uint16_t numberFormat, XlsHAlign alignment,
             std::optional<uint16_t> fill)
{
    Bytes b;
    b.u16(font).u16(numberFormat);
    b.u16(kind == XfKind::Cell ? 0x0001 : 0xFFF5);  // locked; a style XF has no parent
    b.u8(static_cast<uint8_t>(alignment) | 0x20); // vertical alignment: bottom
    b.u8(0).u8(0);                                // rotation, indent
    // Attribute flags: in a cell XF the ones it sets itself, in a style XF
    // (inverted) the ones a cell of that style takes from the cell's own XF.
    uint8_t used = 0;
    if (kind == XfKind::OtherStyle) {
        used = 0xF4;
    } else if (kind == XfKind::Cell) {
        if (numberFormat != 0)
            used |= 0x04;
        if (font != 0)
            used |= 0x08;
        if (alignment != XlsHAlign::General)
            used |= 0x10;
        if (fill)
            used |= 0x40;
    }
    b.u8(used);
    b.u32(0);                                   // no borders
    b.u32(fill ? 1u << 26 : 0);                 // fill pattern: solid
    b.u16((fill ? *fill : 0x40) | (0x41 << 7)); // pattern colours
    out.record(RecXf, b);
}

void writeFont(BiffOut& out, const Layout::Font& font)
{
    Bytes b;
    b.u16(static_cast<uint32_t>(std::clamp(font.size, 1, 409) * 20));
    b.u16((font.bold ? 0x01 : 0) | (font.italic ? 0x02 : 0) | (font.strikeOut ? 0x08 : 0)); // bit 0 mirrors the weight
    b.u16(font.color);
    b.u16(font.bold ? 700 : 400);
    b.u16(0);                          // no super/subscript
    b.u8(font.underline ? 1 : 0);
    b.u8(0).u8(0).u8(0);               // family, character set, reserved
    b.string(font.name.left(255), true);
    out.record(RecFont, b);
}

/// MSODRAWINGGROUP: the drawing ids and the store of every picture.
void writeDrawingGroup(BiffOut& out, const XlsWorkbookData& book, const Layout& layout)
{
    constexpr uint32_t BseFixed = 36;  // FBSE fields before the picture record
    constexpr uint32_t BlipFixed = 17; // picture record fields before the bytes
    uint64_t storeLength = 0;
    for (const XlsWorkbookData::Blip& blip : book.blips)
        storeLength += 8 + BseFixed + 8 + BlipFixed + blip.size;
    const uint32_t dggLength = 16 + 8 * static_cast<uint32_t>(layout.clusters.size());
    const uint64_t total = (8 + dggLength) + (8 + storeLength) + (8 + 18) + (8 + 16);
    if (total > std::numeric_limits<uint32_t>::max())
        throw std::length_error("the pictures of a workbook take at most 4 GB");

    SplitRecord record(out, RecDrawingGroup);
    Bytes b;
    b.art(0xF, 0, 0xF000, static_cast<uint32_t>(total));
    uint32_t lastShapeId = 0;
    for (size_t i = 0; i < layout.clusters.size(); ++i)
        lastShapeId = static_cast<uint32_t>(i + 1) * 1024 + layout.clusters[i].second;
    b.art(0, 0, 0xF006, dggLength);
    b.u32(lastShapeId).u32(static_cast<uint32_t>(layout.clusters.size()) + 1).u32(layout.shapeCount).u32(
        layout.drawingCount);
    for (const auto& [drawing, used] : layout.clusters)
        b.u32(drawing).u32(used);
    b.art(0xF, static_cast<uint32_t>(book.blips.size()), 0xF001, static_cast<uint32_t>(storeLength));
    record.append(b);
    for (size_t i = 0; i < book.blips.size(); ++i) {
        const XlsWorkbookData::Blip& blip = book.blips[i];
        const BlipKind kind = blipKind(blip.type);
        const uint32_t blipLength = 8 + BlipFixed + blip.size;
        b.clear();
        b.art(2, static_cast<uint32_t>(blip.type), 0xF007, BseFixed + blipLength);
        b.u8(static_cast<uint32_t>(blip.type)).u8(static_cast<uint32_t>(blip.type));
        b.raw(blip.uid.data(), 16).u16(0xFF).u32(blipLength).u32(layout.blipReferences[i]).u32(0);
        b.u8(0).u8(0).u8(0).u8(0);
        b.art(0, kind.instance, kind.recordType, BlipFixed + blip.size);
        b.raw(blip.uid.data(), 16).u8(0xFF);
        record.append(b);
        record.appendFrom(*book.pictureData, blip.offset, blip.size);
    }
    b.clear();
    // Default shape properties: text fitted to its shape, fill and line colours.
    b.art(3, 3, 0xF00B, 18);
    b.u16(0x00BF).u32(0x00080008).u16(0x0181).u32(0x08000041).u16(0x01C0).u32(0x08000040);
    b.art(0, 4, 0xF11E, 16);
    b.u32(0x0800000D).u32(0x0800000C).u32(0x08000017).u32(0x100000F7);
    record.append(b);
    record.finish();
}

void writeGlobals(BiffOut& out, const XlsWorkbookData& book, const Layout& layout)
{
    writeBof(out, 0x0005);
    Bytes b;
    b.u16(1200); // texts are UTF-16
    out.record(RecCodePage, b);
    b.clear();
    b.u16(0x01E0).u16(0x005A).u16(0x3FCF).u16(0x2A4E).u16(0x0038).u16(0).u16(0).u16(1).u16(0x0258);
    out.record(RecWindow1, b);
    b.clear();
    b.u16(0); // days counted from 1900
    out.record(RecDateMode, b);

    for (const Layout::Font& font : layout.fonts)
        writeFont(out, font);
    for (size_t i = 0; i < layout.customFormats.size(); ++i) {
        b.clear();
        b.u16(static_cast<uint32_t>(FirstCustomFormat + i)).string(layout.customFormats[i].left(255), false);
        out.record(RecFormat, b);
    }

    // Style XFs 0..14 (Normal, then the ones Excel reserves for outline levels),
    // the default cell XF 15, then ours.
    writeXf(out, XfKind::NormalStyle, 0, 0, XlsHAlign::General, std::nullopt);
    for (uint16_t i = 1; i < 15; ++i)
        writeXf(out, XfKind::OtherStyle, i <= 2 ? 1 : i <= 4 ? 2 : 0, 0, XlsHAlign::General, std::nullopt);
    writeXf(out, XfKind::Cell, 0, 0, XlsHAlign::General, std::nullopt);
    for (size_t i = 0; i < book.formats.size(); ++i) {
        const XlsCellFormat& format = book.formats[i];
        std::optional<uint16_t> fill;
        if (format.fillColor)
            fill = nearestPaletteIndex(*format.fillColor);
        writeXf(out, XfKind::Cell, layout.xfFonts[i], layout.xfNumberFormats[i], format.alignment, fill);
    }
    b.clear();
    b.u16(0x8000).u8(0).u8(0xFF); // XF 0 is the built-in style Normal
    out.record(RecStyle, b);

    for (size_t i = 0; i < layout.sheets.size(); ++i) {
        b.clear();
        b.u32(layout.sheetOffsets[i]).u8(0).u8(0).string(layout.sheetNames[i], true);
        out.record(RecBoundSheet, b);
    }
    if (layout.shapeCount > 0)
        writeDrawingGroup(out, book, layout);
    book.strings.write(out);
    out.record(RecEof, nullptr, 0);
}

/// MSODRAWING and OBJ records: the sheet's drawing, one picture shape each.
void writeDrawing(BiffOut& out, const std::vector<XlsSheetState::Picture>& pictures, const Layout::Drawing& drawing)
{
    constexpr uint32_t PictureLength = 70;                    // a picture shape container's content
    constexpr uint32_t PatriarchLength = 40;                  // the group shape's
    const auto n = static_cast<uint32_t>(pictures.size());
    const uint32_t groupLength = (8 + PatriarchLength) + n * (8 + PictureLength);

    Bytes b;
    b.art(0xF, 0, 0xF002, 16 + 8 + groupLength);
    b.art(0, drawing.id, 0xF008, 8).u32(n + 1).u32(Layout::shapeId(drawing, n));
    b.art(0xF, 0, 0xF003, groupLength);
    b.art(0xF, 0, 0xF004, PatriarchLength);
    b.art(1, 0, 0xF009, 16).u32(0).u32(0).u32(0).u32(0);
    b.art(2, 0, 0xF00A, 8).u32(Layout::shapeId(drawing, 0)).u32(0x0005); // group, patriarch
    for (uint32_t k = 1; k <= n; ++k) {
        const XlsSheetState::Picture& picture = pictures[k - 1];
        b.art(0xF, 0, 0xF004, PictureLength);
        b.art(2, 75, 0xF00A, 8).u32(Layout::shapeId(drawing, k)).u32(0x0A00); // picture frame with anchor
        b.art(3, 2, 0xF00B, 12);
        b.u16(0x007F).u32(0x00800080); // aspect ratio locked
        b.u16(0x4104).u32(picture.blip + 1); // the picture, 1-based in the store
        // Stretched over the cell: from its top left corner to its bottom right one.
        b.art(0, 0, 0xF010, 18)
            .u16(0)
            .u16(picture.column)
            .u16(0)
            .u16(picture.row)
            .u16(0)
            .u16(picture.column)
            .u16(1023)
            .u16(picture.row)
            .u16(255);
        b.art(0, 0, 0xF011, 0);
        out.record(RecDrawing, b);
        b.clear();
        // OBJ: common data (a picture, locked, printed), clipboard format,
        // picture options, end.
        b.u16(0x15).u16(0x12).u16(8).u16(k).u16(0x6011).u32(0).u32(0).u32(0);
        b.u16(0x07).u16(0x02).u16(0xFFFF);
        b.u16(0x08).u16(0x02).u16(0x0001);
        b.u16(0).u16(0);
        out.record(RecObj, b);
        b.clear();
    }
}

void writeSheet(BiffOut& out, const XlsSheetState& sheet, const Layout::Drawing& drawing, bool selected)
{
    writeBof(out, 0x0010);
    Bytes b;
    for (int column = 0; column < XlsSheet::MaxColumns; ++column) {
        const int32_t width = sheet.widths[static_cast<size_t>(column)];
        if (width < 0)
            continue;
        b.clear();
        b.u16(static_cast<uint32_t>(column)).u16(static_cast<uint32_t>(column)).u16(static_cast<uint32_t>(width));
        b.u16(15).u16(width == 0 ? 0x0001 : 0).u16(0); // default XF; hidden when 0 wide
        out.record(RecColInfo, b);
    }
    b.clear();
    if (sheet.lastRow < 0)
        b.u32(0).u32(0).u16(0).u16(0).u16(0);
    else
        b.u32(static_cast<uint32_t>(sheet.firstRow))
            .u32(static_cast<uint32_t>(sheet.lastRow + 1))
            .u16(static_cast<uint32_t>(sheet.firstColumn))
            .u16(static_cast<uint32_t>(sheet.lastColumn + 1))
            .u16(0);
    out.record(RecDimensions, b);
    if (sheet.cells)
        out.copy(*sheet.cells, 0, sheet.cells->size());
    if (!sheet.pictures.empty())
        writeDrawing(out, sheet.pictures, drawing);
    b.clear();
    // Grid lines, headers, zeros, outline symbols shown; the first sheet is the
    // selected and shown one.
    b.u16(selected ? 0x06B6 : 0x00B6).u16(0).u16(0).u16(0x40).u16(0).u16(0).u16(0).u32(0);
    out.record(RecWindow2, b);
    out.record(RecEof, nullptr, 0);
}

} // namespace

void writeWorkbookStream(BiffOut& out, const XlsWorkbookData& book, Layout& layout)
{
    writeGlobals(out, book, layout);
    for (size_t i = 0; i < layout.sheets.size(); ++i) {
        if (out.measuring())
            layout.sheetOffsets[i] = static_cast<uint32_t>(std::min<uint64_t>(out.position(), UINT32_MAX));
        writeSheet(out, *layout.sheets[i], layout.drawings[i], i == 0);
    }
}

} // namespace dorvak::impexp::xls
