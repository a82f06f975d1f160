// xls_workbook.cpp: the workbook and its sheets as they are filled, and saving.
//
// Setting a cell appends its record to the sheet's scratch file at once (a text
// goes into the shared string table first); nothing is kept per cell. save()
// works out the layout (sheet names, fonts, formats, drawing ids), measures the
// stream, whose sheet list needs the position of every sheet, and then writes
// it into a compound file. The records are in xls_records.cpp, the shared
// strings in xls_shared_strings.cpp, the compound file in xls_compound_file.cpp.

#include "impexp/xls_workbook.h"

#include "engine/dbf/dbf_error.h"
#include "impexp/file_path.h"
#include "impexp/xls_biff.h"
#include "impexp/xls_compound_file.h"
#include "impexp/xls_records.h"
#include "impexp/xls_workbook_data.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>

namespace dorvak::impexp {

namespace {

namespace fs = std::filesystem;
using xls::FirstCellXf;
using xls::get32;
using xls::Layout;
using xls::MaxTextLength;
using xls::put16;
using xls::put32;
using xls::RecBlank;
using xls::RecLabelSst;
using xls::RecNumber;

constexpr size_t MaxCellXfs = 4000;
constexpr int MaxPicturesPerSheet = 65535; // object ids are 16-bit

/// The picture kind by its first bytes; a BMP is stored without its file header.
std::optional<xls::BlipType> pictureType(std::string_view bytes, size_t& skip)
{
    skip = 0;
    const auto* b = reinterpret_cast<const uint8_t*>(bytes.data());
    static constexpr uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (bytes.size() > 8 && std::memcmp(b, PngSignature, 8) == 0)
        return xls::BlipType::Png;
    if (bytes.size() > 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF)
        return xls::BlipType::Jpeg;
    if (bytes.size() > 26 && b[0] == 'B' && b[1] == 'M') {
        const uint32_t infoSize = get32(b + 14);
        if (infoSize == 12 || infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 64 ||
            infoSize == 108 || infoSize == 124) {
            skip = 14;
            return xls::BlipType::Dib;
        }
    }
    return std::nullopt;
}

/// UTF-8 to UTF-16 units, at most MaxTextLength of them; bad bytes become U+FFFD.
void decodeUtf8(std::string_view in, std::u16string& out)
{
    out.clear();
    const auto* p = reinterpret_cast<const uint8_t*>(in.data());
    const uint8_t* end = p + in.size();
    while (p < end && out.size() < MaxTextLength) {
        const uint8_t c = *p;
        if (c < 0x80) {
            out.push_back(c);
            ++p;
            continue;
        }
        int extra = -1; // continuation bytes after the lead byte
        uint32_t code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            code = c & 0x07;
        }
        bool good = extra > 0 && end - p > extra;
        for (int i = 1; good && i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                good = false;
            else
                code = (code << 6) | (p[i] & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are bad too.
        if (good && ((extra == 2 && (code < 0x800 || (code >= 0xD800 && code < 0xE000))) ||
                     (extra == 3 && (code < 0x10000 || code > 0x10FFFF))))
            good = false;
        if (!good) {
            out.push_back(0xFFFD);
            ++p;
            continue;
        }
        p += extra + 1;
        if (code >= 0x10000) {
            if (out.size() + 2 > MaxTextLength)
                break;
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
}

/// Excel's day number (1900 system) of a Julian day number and time of day.
std::optional<double> excelSerial(int32_t julianDay, int32_t milliseconds)
{
    constexpr int32_t JulianDay18991230 = 2415019;
    int64_t days = static_cast<int64_t>(julianDay) - JulianDay18991230;
    // Excel counts a 29 February 1900 that never was: earlier days are one less.
    if (days < 61)
        --days;
    if (days < 1 || days > 2958465) // 1900-01-01 .. 9999-12-31
        return std::nullopt;
    const int32_t ms = std::clamp(milliseconds, 0, 86399999);
    return static_cast<double>(days) + ms / 86400000.0;
}

/// A sheet name Excel accepts: none of : \ / ? * [ ], no quote at either end, 1
/// to 31 characters, unique without regard to case.
QString validSheetName(const QString& wanted, const std::vector<QString>& taken)
{
    QString name = wanted;
    for (QChar& c : name) {
        if (QStringLiteral(":\\/?*[]").contains(c))
            c = QLatin1Char('_');
    }
    if (name.startsWith(QLatin1Char('\'')))
        name[0] = QLatin1Char('_');
    if (name.endsWith(QLatin1Char('\'')))
        name[name.size() - 1] = QLatin1Char('_');
    if (name.isEmpty())
        name = QStringLiteral("Sheet");
    auto cut = [](QString text, qsizetype length) {
        if (text.size() > length) {
            text.truncate(length);
            if (text.back().isHighSurrogate())
                text.chop(1);
        }
        return text;
    };
    auto isTaken = [&taken](const QString& candidate) {
        return std::any_of(taken.begin(), taken.end(),
                           [&](const QString& t) { return t.compare(candidate, Qt::CaseInsensitive) == 0; });
    };
    QString candidate = cut(name, 31);
    for (int n = 2; isTaken(candidate); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        candidate = cut(name, 31 - suffix.size()) + suffix;
    }
    return candidate;
}

/// The index of a number format code: General, a built-in format or a custom
/// one, which is added to the layout when new.
uint16_t numberFormatIndex(const QString& code, Layout& layout)
{
    if (code.isEmpty())
        return 0;
    if (const std::optional<uint16_t> builtin = xls::builtinNumberFormat(code))
        return *builtin;
    auto custom = std::find(layout.customFormats.begin(), layout.customFormats.end(), code);
    if (custom == layout.customFormats.end()) {
        layout.customFormats.push_back(code);
        custom = layout.customFormats.end() - 1;
    }
    return static_cast<uint16_t>(xls::FirstCustomFormat + (custom - layout.customFormats.begin()));
}

/// The fonts and number formats of the cell formats: each distinct font and
/// custom format once, and for each cell XF the index of its font and format.
void planFormats(const XlsWorkbookData& book, Layout& layout)
{
    // Fonts 0..3 are the default one; index 4 does not exist.
    const Layout::Font defaultFont{QStringLiteral("Arial"), 10, false, false, false, false, 0x7FFF};
    layout.fonts.assign(4, defaultFont);
    for (const XlsCellFormat& format : book.formats) {
        const Layout::Font font{format.fontName, format.fontSize, format.bold, format.italic, format.underline,
                                format.strikeOut,
                                format.fontColor ? xls::nearestPaletteIndex(*format.fontColor) : uint16_t(0x7FFF)};
        auto found = std::find(layout.fonts.begin(), layout.fonts.end(), font);
        if (found == layout.fonts.end()) {
            layout.fonts.push_back(font);
            found = layout.fonts.end() - 1;
        }
        const auto position = static_cast<uint16_t>(found - layout.fonts.begin());
        layout.xfFonts.push_back(position < 4 ? position : static_cast<uint16_t>(position + 1));
        layout.xfNumberFormats.push_back(numberFormatIndex(format.numberFormat, layout));
    }
    if (layout.fonts.size() == 4)
        layout.fonts.push_back(defaultFont); // readers expect five at least
}

/// Drawings: an id per sheet with pictures, shape ids in clusters of 1024 (the
/// group shape that holds a sheet's pictures takes the first one), and how
/// often each picture of the store is used.
void planDrawings(const XlsWorkbookData& book, Layout& layout)
{
    layout.blipReferences.assign(book.blips.size(), 0);
    for (const XlsSheetState* sheet : layout.sheets) {
        Layout::Drawing drawing;
        if (!sheet->pictures.empty()) {
            drawing.id = ++layout.drawingCount;
            drawing.firstCluster = static_cast<uint32_t>(layout.clusters.size()) + 1;
            uint32_t shapes = static_cast<uint32_t>(sheet->pictures.size()) + 1;
            layout.shapeCount += shapes;
            while (shapes > 0) {
                const uint32_t used = std::min<uint32_t>(shapes, 1024);
                layout.clusters.emplace_back(drawing.id, used);
                shapes -= used;
            }
            for (const XlsSheetState::Picture& picture : sheet->pictures)
                ++layout.blipReferences[picture.blip];
        }
        layout.drawings.push_back(drawing);
    }
}

/// Writes out what the scratch files still buffer, so they can be read back.
void flushScratchFiles(XlsWorkbookData& book, const Layout& layout)
{
    book.strings.flushPending();
    if (book.pictureData)
        book.pictureData->flush();
    for (const XlsSheetState* sheet : layout.sheets) {
        if (sheet->cells)
            sheet->cells->flush();
    }
}

} // namespace

uint32_t XlsWorkbookData::addBlip(std::string_view bytes, xls::BlipType type)
{
    const QByteArray md4 =
        QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                 QCryptographicHash::Md4);
    const std::string key(md4.constData(), static_cast<size_t>(md4.size()));
    if (const auto found = blipByUid.find(key); found != blipByUid.end())
        return found->second;
    if (!pictureData)
        pictureData = std::make_unique<xls::ScratchFile>(scratchFolder);
    Blip blip{pictureData->size(), static_cast<uint32_t>(bytes.size()), type, {}};
    std::memcpy(blip.uid.data(), md4.constData(), 16);
    pictureData->append(bytes.data(), bytes.size());
    blips.push_back(blip);
    blipByUid.emplace(key, static_cast<uint32_t>(blips.size() - 1));
    return static_cast<uint32_t>(blips.size() - 1);
}

// ---------------------------------------------------------------------------
// Sheets

XlsSheet::XlsSheet(XlsWorkbookData& book, const QString& name)
    : m_book(book)
    , m_name(name)
    , m_state(std::make_unique<XlsSheetState>())
{
}

XlsSheet::~XlsSheet() = default;

void XlsSheet::writeTextCell(int row, int column, uint16_t xf)
{
    if (!m_state->startCell(row, column, m_book.scratchFolder))
        return;
    const uint32_t index = m_book.strings.add(m_book.units.data(), m_book.units.size());
    uint8_t record[14];
    put16(record, RecLabelSst);
    put16(record + 2, 10);
    put16(record + 4, static_cast<uint32_t>(row));
    put16(record + 6, static_cast<uint32_t>(column));
    put16(record + 8, xf);
    put32(record + 10, index);
    m_state->cells->append(record, sizeof record);
}

void XlsSheet::setText(int row, int column, std::string_view utf8, uint16_t xf)
{
    decodeUtf8(utf8, m_book.units);
    writeTextCell(row, column, xf);
}

void XlsSheet::setText(int row, int column, const QString& text, uint16_t xf)
{
    size_t length = std::min<size_t>(static_cast<size_t>(text.size()), MaxTextLength);
    if (length < static_cast<size_t>(text.size()) && text.at(static_cast<qsizetype>(length) - 1).isHighSurrogate())
        --length;
    const auto* units = reinterpret_cast<const char16_t*>(text.utf16());
    m_book.units.assign(units, units + length);
    writeTextCell(row, column, xf);
}

void XlsSheet::setNumber(int row, int column, double value, uint16_t xf)
{
    if (!m_state->startCell(row, column, m_book.scratchFolder))
        return;
    uint8_t record[18];
    put16(record, RecNumber);
    put16(record + 2, 14);
    put16(record + 4, static_cast<uint32_t>(row));
    put16(record + 6, static_cast<uint32_t>(column));
    put16(record + 8, xf);
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    put32(record + 10, static_cast<uint32_t>(bits));
    put32(record + 14, static_cast<uint32_t>(bits >> 32));
    m_state->cells->append(record, sizeof record);
}

bool XlsSheet::setDate(int row, int column, int32_t julianDay, int32_t milliseconds, uint16_t xf)
{
    const std::optional<double> serial = excelSerial(julianDay, milliseconds);
    if (!serial)
        return false;
    setNumber(row, column, *serial, xf);
    return true;
}

void XlsSheet::setEmpty(int row, int column, uint16_t xf)
{
    if (!m_state->startCell(row, column, m_book.scratchFolder))
        return;
    uint8_t record[10];
    put16(record, RecBlank);
    put16(record + 2, 6);
    put16(record + 4, static_cast<uint32_t>(row));
    put16(record + 6, static_cast<uint32_t>(column));
    put16(record + 8, xf);
    m_state->cells->append(record, sizeof record);
}

void XlsSheet::setColumnWidth(int column, int pixels)
{
    if (column < 0 || column >= MaxColumns)
        return;
    // A digit of Arial 10 is 7 pixels wide on a 96-dpi screen, and the stored
    // width (in 1/256 of a digit) already includes the cell's padding.
    const int64_t width = pixels <= 0 ? 0 : (static_cast<int64_t>(pixels) * 256 + 3) / 7;
    m_state->widths[static_cast<size_t>(column)] = static_cast<int32_t>(std::min<int64_t>(width, 255 * 256));
}

bool XlsSheet::addPicture(int row, int column, std::string_view bytes)
{
    size_t skip = 0;
    const std::optional<xls::BlipType> type = pictureType(bytes, skip);
    if (!type || row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns ||
        m_state->pictures.size() >= static_cast<size_t>(MaxPicturesPerSheet))
        return false;
    const uint32_t blip = m_book.addBlip(bytes.substr(skip), *type);
    m_state->pictures.push_back({blip, static_cast<uint16_t>(row), static_cast<uint16_t>(column)});
    return true;
}

// ---------------------------------------------------------------------------
// The workbook

XlsWorkbook::XlsWorkbook(const QString& scratchFolder)
{
    const QString folder = scratchFolder.isEmpty() ? QDir::tempPath() : scratchFolder;
    m_data = std::make_unique<XlsWorkbookData>(toPath(folder).string());
    addSheet(QStringLiteral("Sheet1"));
}

XlsWorkbook::~XlsWorkbook() = default;

int XlsWorkbook::sheetCount() const
{
    return static_cast<int>(m_data->sheets.size());
}

XlsSheet& XlsWorkbook::sheet(int index)
{
    return *m_data->sheets.at(static_cast<size_t>(index));
}

int XlsWorkbook::findSheet(const QString& name) const
{
    for (size_t i = 0; i < m_data->sheets.size(); ++i) {
        if (m_data->sheets[i]->name().compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

int XlsWorkbook::addSheet(const QString& name)
{
    m_data->sheets.push_back(std::unique_ptr<XlsSheet>(new XlsSheet(*m_data, name)));
    return sheetCount() - 1;
}

void XlsWorkbook::deleteSheet(int index)
{
    if (index >= 0 && index < sheetCount())
        m_data->sheets.erase(m_data->sheets.begin() + index);
}

uint16_t XlsWorkbook::cellFormat(const XlsCellFormat& format)
{
    auto& formats = m_data->formats;
    const auto found = std::find(formats.begin(), formats.end(), format);
    if (found != formats.end())
        return static_cast<uint16_t>(FirstCellXf + (found - formats.begin()));
    if (formats.size() >= MaxCellXfs)
        throw std::length_error("a workbook holds at most 4000 cell formats");
    formats.push_back(format);
    return static_cast<uint16_t>(FirstCellXf + formats.size() - 1);
}

void XlsWorkbook::save(const QString& fileName)
{
    XlsWorkbookData& book = *m_data;
    const fs::path target = toPath(QFileInfo(fileName).absoluteFilePath());

    // A workbook file needs a sheet: an empty one stands in for none.
    std::unique_ptr<XlsSheet> standIn;
    Layout layout;
    for (const auto& sheet : book.sheets) {
        layout.sheets.push_back(sheet->m_state.get());
        layout.sheetNames.push_back(validSheetName(sheet->name(), layout.sheetNames));
    }
    if (layout.sheets.empty()) {
        standIn.reset(new XlsSheet(book, QStringLiteral("Sheet1")));
        layout.sheets.push_back(standIn->m_state.get());
        layout.sheetNames.push_back(standIn->name());
    }
    planFormats(book, layout);
    planDrawings(book, layout);
    flushScratchFiles(book, layout);

    // First pass: where each sheet starts.
    layout.sheetOffsets.assign(layout.sheets.size(), 0);
    xls::BiffOut measure(nullptr);
    xls::writeWorkbookStream(measure, book, layout);
    if (measure.position() > std::numeric_limits<uint32_t>::max())
        throw dbf::DbfError(dbf::ErrorKind::Io, target,
                            "cannot write '" + target.string() + "': the workbook would pass 4 GB");

    // Second pass: the stream itself, inside a compound file.
    xls::writeCompoundFile(target, "Workbook", [&](xls::ByteSink& stream) {
        xls::BiffOut out(&stream);
        xls::writeWorkbookStream(out, book, layout);
        out.flush();
    });
}

} // namespace dorvak::impexp
