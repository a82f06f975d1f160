#pragma once
// xls_workbook.h: an Excel 97-2003 workbook (BIFF8 records in a compound file)
// that is filled cell by cell and saved once.
//
// Nothing grows with the number of cells: every sheet streams its cell records
// to an unlinked scratch file as they are set, texts go the same way into the
// shared string table, and picture bytes into a third scratch file. save()
// measures the globals (whose sheet list needs the stream position of every
// sheet), then streams globals and sheets into the "Workbook" stream of a new
// compound file written by libgsf. Cells are written in the order they are set,
// so set them row by row, as Excel itself stores them.
//
// Texts are cut at 32,767 characters (Excel's limit for a cell). Colours are
// matched to the nearest colour of the standard 56-colour palette, so no PALETTE
// record is needed.
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace dorvak::impexp {

enum class XlsHAlign : uint8_t { General = 0, Left = 1, Center = 2, Right = 3 };

/// How a cell looks; the workbook turns each distinct one into an XF record.
struct XlsCellFormat {
    XlsHAlign alignment = XlsHAlign::General;
    QString fontName = QStringLiteral("Arial");
    int fontSize = 10; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::optional<uint32_t> fontColor; // 0xRRGGBB; none: automatic (black)
    std::optional<uint32_t> fillColor; // 0xRRGGBB, a solid fill; none: no fill
    /// An Excel number format code. Empty is General; "m/d/yy" (short date) and
    /// "m/d/yy h:mm" are Excel's built-in formats that follow the reader's locale.
    QString numberFormat;

    bool operator==(const XlsCellFormat&) const = default;
};

class XlsWorkbook;
struct XlsWorkbookData;
struct XlsSheetState;

/// One worksheet: at most 65,536 rows and 256 columns; cells outside are ignored.
class XlsSheet {
public:
    static constexpr int MaxRows = 65536;
    static constexpr int MaxColumns = 256;

    ~XlsSheet();
    XlsSheet(const XlsSheet&) = delete;
    XlsSheet& operator=(const XlsSheet&) = delete;

    const QString& name() const { return m_name; }

    /// `xf` is an index from XlsWorkbook::cellFormat().
    void setText(int row, int column, std::string_view utf8, uint16_t xf);
    void setText(int row, int column, const QString& text, uint16_t xf);
    void setNumber(int row, int column, double value, uint16_t xf);
    /// A date (and time of day) as Excel's day number under a date format `xf`.
    /// False, and nothing written, for a day Excel cannot show (before 1900 or
    /// after 9999).
    bool setDate(int row, int column, int32_t julianDay, int32_t milliseconds, uint16_t xf);
    /// A cell with a format and no value.
    void setEmpty(int row, int column, uint16_t xf);
    /// The column width in screen pixels (Arial 10: 7 pixels a digit); a 1-pixel
    /// column stays a sliver, 0 hides the column.
    void setColumnWidth(int column, int pixels);
    /// A PNG, JPEG or BMP picture stretched over one cell. False when the bytes
    /// are none of these (or the sheet already holds 65,535 pictures).
    bool addPicture(int row, int column, std::string_view bytes);

private:
    friend class XlsWorkbook;
    XlsSheet(XlsWorkbookData& book, const QString& name);
    void writeTextCell(int row, int column, uint16_t xf);

    XlsWorkbookData& m_book;
    QString m_name;
    std::unique_ptr<XlsSheetState> m_state; // cells, extent, widths, pictures
};

/// A workbook that starts with one empty sheet named "Sheet1".
class XlsWorkbook {
public:
    /// Scratch files are made (already unlinked) in `scratchFolder`, by default
    /// the system's temporary folder.
    explicit XlsWorkbook(const QString& scratchFolder = QString());
    ~XlsWorkbook();
    XlsWorkbook(const XlsWorkbook&) = delete;
    XlsWorkbook& operator=(const XlsWorkbook&) = delete;

    int sheetCount() const;
    XlsSheet& sheet(int index);
    /// The index of the sheet of that name (letter case ignored, as Excel does);
    /// -1 when there is none.
    int findSheet(const QString& name) const;
    /// A new empty sheet at the end; returns its index.
    int addSheet(const QString& name);
    /// Removes the sheet and its cells. A workbook left without sheets is saved
    /// with one empty "Sheet1", since a workbook file must hold a sheet.
    void deleteSheet(int index);

    /// The XF index that cells of this format are written with.
    uint16_t cellFormat(const XlsCellFormat& format);

    /// Writes the workbook to a temporary file beside `fileName` and renames it
    /// into place, so a failed save leaves an older file as it was. Throws
    /// dbf::DbfError (Io) naming the file.
    void save(const QString& fileName);

private:
    std::unique_ptr<XlsWorkbookData> m_data;
};

} // namespace dorvak::impexp
