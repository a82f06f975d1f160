#include "impexp/xlsx_export.h"

#include "engine/dbf/date_time.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/dbf_utils.h"
#include "impexp/file_path.h"
#include "impexp/output_file.h"

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <stdlib.h>
#include <functional>

namespace dorvak::impexp {

using model::Dataset;
using model::DatasetColumn;
using model::DatasetRecord;

namespace fs = std::filesystem;

namespace {

constexpr std::string_view MainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr std::string_view RelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view PackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";

// Julian day of 1899-12-30, day 0 of the serial numbers.
constexpr int32_t SerialEpoch = 2415019;

/// The distinct texts of the sheet, in order of first use, looked up by hash.
/// Texts live end to end in one buffer: a million short texts cost their bytes
/// and a few words each, not a heap block each.
class SharedStrings {
public:
    /// Appends without looking (the column titles).
    void append(std::string_view text)
    {
        const uint32_t index = add(text);
        insertSlot(text, index);
    }
    /// The position of `text`, appended when new.
    uint32_t indexOf(std::string_view text)
    {
        if ((m_offsets.size() + 1) * 2 > m_slots.size())
            grow();
        const size_t mask = m_slots.size() - 1;
        for (size_t slot = std::hash<std::string_view>{}(text) & mask;; slot = (slot + 1) & mask) {
            const uint32_t held = m_slots[slot];
            if (held == 0) {
                const uint32_t index = add(text);
                m_slots[slot] = index + 1;
                return index;
            }
            if (entry(held - 1) == text)
                return held - 1;
        }
    }
    size_t size() const { return m_offsets.size(); }
    std::string_view entry(size_t index) const
    {
        const uint64_t begin = m_offsets[index];
        const uint64_t end = index + 1 < m_offsets.size() ? m_offsets[index + 1] : m_text.size();
        return std::string_view(m_text).substr(begin, end - begin);
    }

private:
    uint32_t add(std::string_view text)
    {
        m_offsets.push_back(m_text.size());
        m_text.append(text);
        return static_cast<uint32_t>(m_offsets.size() - 1);
    }
    void insertSlot(std::string_view text, uint32_t index)
    {
        if ((m_offsets.size() + 1) * 2 > m_slots.size())
            grow();
        const size_t mask = m_slots.size() - 1;
        size_t slot = std::hash<std::string_view>{}(text) & mask;
        while (m_slots[slot] != 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = index + 1;
    }
    void grow()
    {
        std::vector<uint32_t> fresh(std::max<size_t>(64, m_slots.size() * 2), 0);
        const size_t mask = fresh.size() - 1;
        for (uint32_t held : m_slots) {
            if (held == 0)
                continue;
            size_t slot = std::hash<std::string_view>{}(entry(held - 1)) & mask;
            while (fresh[slot] != 0)
                slot = (slot + 1) & mask;
            fresh[slot] = held;
        }
        m_slots.swap(fresh);
    }

    std::string m_text;
    std::vector<uint64_t> m_offsets;
    std::vector<uint32_t> m_slots; // entry index + 1; 0 is free
};

std::string xmlDeclaration(bool standalone)
{
    return standalone ? "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                      : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
}

void writeFixedPart(const fs::path& file, const std::string& content)
{
    OutputFile out(file, OutputFile::Mode::Truncate);
    out.write(xmlDeclaration(false));
    out.write(content);
    out.write("\r\n");
    out.commit();
}

std::string contentTypes()
{
    auto override = [](std::string_view type, std::string_view part) {
        return "<Override ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml." + std::string(type)
               + "+xml\" PartName=\"" + std::string(part) + "\"/>";
    };
    return "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           + override("sheet.main", "/xl/workbook.xml") + override("styles", "/xl/styles.xml")
           + override("worksheet", "/xl/worksheets/sheet1.xml")
           + override("sharedStrings", "/xl/sharedStrings.xml") + "</Types>";
}

std::string relationship(std::string_view target, std::string_view type, std::string_view id)
{
    return "<Relationship Target=\"" + std::string(target) + "\" Type=\"" + std::string(RelNs) + "/"
           + std::string(type) + "\" Id=\"" + std::string(id) + "\"/>";
}

std::string packageRelationships()
{
    return "<Relationships xmlns=\"" + std::string(PackageRelNs) + "\">"
           + relationship("xl/workbook.xml", "officeDocument", "rId1") + "</Relationships>";
}

std::string workbookRelationships()
{
    return "<Relationships xmlns=\"" + std::string(PackageRelNs) + "\">" + relationship("styles.xml", "styles", "rId1")
           + relationship("worksheets/sheet1.xml", "worksheet", "rId2")
           + relationship("sharedStrings.xml", "sharedStrings", "rId3") + "</Relationships>";
}

std::string styles()
{
    return "<styleSheet xmlns=\"" + std::string(MainNs)
           + "\"><fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
             "<font><color indexed=\"60\"/><b/></font></fonts>"
             "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill>"
             "<fill><patternFill patternType=\"gray125\"/></fill>"
             "<fill><patternFill patternType=\"solid\"><fgColor indexed=\"47\"/></patternFill></fill></fills>"
             "<borders count=\"3\"><border><left/><right/><top/><bottom/><diagonal/></border><border/><border/>"
             "</borders>"
             "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
             "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
             "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"2\" borderId=\"1\" xfId=\"0\" applyFont=\"true\" "
             "applyFill=\"true\" applyAlignment=\"true\"><alignment vertical=\"center\"/></xf>"
             "<xf numFmtId=\"14\" fontId=\"0\" fillId=\"0\" borderId=\"2\" xfId=\"0\" applyNumberFormat=\"true\"/>"
             "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
             "</styleSheet>";
}

std::string workbook(const std::string& sheetName)
{
    return "<workbook xmlns:r=\"" + std::string(RelNs) + "\" xmlns=\"" + std::string(MainNs)
           + "\"><workbookPr/><bookViews><workbookView activeTab=\"0\"/></bookViews><sheets><sheet name=\""
           + sheetName + "\" sheetId=\"1\" r:id=\"rId2\"/></sheets>"
           + "<calcPr calcId=\"144525\" fullCalcOnLoad=\"true\"/></workbook>";
}

/// The scratch folder, removed with its content on every way out.
class ScratchFolder {
public:
    /// A new folder beside `target`, under a name no file had.
    explicit ScratchFolder(const fs::path& target)
    {
        std::string name = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
        if (!::mkdtemp(name.data()))
            dbf::throwIoError(target, "create a folder beside", errno);
        m_path = name;
        std::error_code error;
        for (const char* sub : {"_rels", "xl/_rels", "xl/worksheets"}) {
            fs::create_directories(m_path / sub, error);
            if (error)
                dbf::throwIoError(m_path, "create the folder", error.value());
        }
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

/// Zips the parts into `target`, through an archive in the scratch folder renamed
/// over it at the end, so a failed export leaves an existing file as it was.
void packParts(const fs::path& scratch, const fs::path& target, const std::vector<std::string>& parts)
{
    const fs::path temporary = scratch / "book.zip";
    std::error_code ignored;
    int code = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw dbf::DbfError(dbf::ErrorKind::Io, target, "cannot create '" + target.string() + "': " + message);
    }
    auto fail = [&](const std::string& what) {
        const std::string message = what + ": " + zip_strerror(archive);
        zip_discard(archive);
        fs::remove(temporary, ignored);
        throw dbf::DbfError(dbf::ErrorKind::Io, target, "cannot write '" + target.string() + "': " + message);
    };
    for (const std::string& part : parts) {
        zip_source_t* source = zip_source_file(archive, (scratch / part).c_str(), 0, -1);
        if (!source)
            fail(part);
        const zip_int64_t index = zip_file_add(archive, part.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            fail(part);
        }
        // The sheet repeats the same markup for every cell: the fastest deflate
        // level packs it nearly as small as the default and many times faster.
        if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1) < 0)
            fail(part);
    }
    if (zip_close(archive) != 0)
        fail("closing the archive");
    fs::rename(temporary, target, ignored);
    if (ignored) {
        fs::remove(temporary);
        dbf::throwIoError(target, "replace", ignored.value());
    }
}

void appendNumber(std::string& out, uint64_t number)
{
    char digits[24];
    out.append(digits, static_cast<size_t>(std::snprintf(digits, sizeof digits, "%llu",
                                                         static_cast<unsigned long long>(number))));
}

} // namespace

std::string ColumnLetters(int column)
{
    auto letter = [](int n) { return static_cast<char>('A' + n - 1); };
    if (column <= 26)
        return std::string(1, letter(column));
    if (column % 26 != 0)
        return std::string{letter(column / 26), letter(column % 26)};
    return std::string{letter(column / 26 - 1), 'Z'};
}

void ExportXLSX(const Dataset& grid, const QString& fileName, const QString& sheetName, bool omitDeleted,
                Progress* progress)
{
    const fs::path target = fs::absolute(toPath(fileName));
    ScratchFolder scratch(target);
    const fs::path& dir = scratch.path();

    writeFixedPart(dir / "[Content_Types].xml", contentTypes());
    writeFixedPart(dir / "_rels/.rels", packageRelationships());
    writeFixedPart(dir / "xl/styles.xml", styles());
    // The name is escaped: a sheet name holding & or < must not break the part.
    writeFixedPart(dir / "xl/workbook.xml",
                   workbook(dbf::XmlEscape(sheetName.isEmpty() ? "Sheet1" : sheetName.toStdString())));
    writeFixedPart(dir / "xl/_rels/workbook.xml.rels", workbookRelationships());

    const int columns = grid.columnCount();
    std::vector<std::string> letters;
    SharedStrings strings;
    for (int c = 0; c < columns; ++c) {
        letters.push_back(ColumnLetters(c + 1));
        strings.append(grid.column(c).title.toStdString());
    }
    uint64_t stringCount = static_cast<uint64_t>(columns);

    const qint64 count = grid.recordCount();
    qint64 lastRow = count + 1;
    if (omitDeleted)
        lastRow -= grid.deletedCount();

    {
        OutputFile sheet(dir / "xl/worksheets/sheet1.xml", OutputFile::Mode::Truncate);
        sheet.write(xmlDeclaration(true));
        sheet.write("<worksheet xmlns=\"" + std::string(MainNs) + "\" xmlns:r=\"" + std::string(RelNs)
                    + "\"><dimension ref=\"A1:" + (columns > 0 ? letters.back() : std::string("A"))
                    + std::to_string(lastRow) + "\"/><sheetFormatPr defaultRowHeight=\"15\"/><sheetData>");
        std::string row = "<row r=\"1\">";
        for (int c = 0; c < columns; ++c)
            row += "<c r=\"" + letters[static_cast<size_t>(c)] + "1\" t=\"s\"><v>" + std::to_string(c)
                   + "</v></c>\r";
        row += "</row>\r";
        sheet.write(row);

        DatasetRecord record;
        std::string value;
        std::string rowNumber;
        qint64 counter = 1;
        for (qint64 r = 0; r < count; ++r) {
            grid.readRecord(r, record);
            if (omitDeleted && grid.isDeletedRecord(record.recordNumber))
                continue;
            rowNumber = std::to_string(counter + 1);
            row.clear();
            row += "<row r=\"";
            row += rowNumber;
            row += "\">";
            for (int c = 0; c < columns; ++c) {
                const DatasetColumn& column = grid.column(c);
                const dbf::Value& v = record.values[static_cast<size_t>(c)];
                auto cellStart = [&] {
                    row += "<c r=\"";
                    row += letters[static_cast<size_t>(c)];
                    row += rowNumber;
                    row += '"';
                };
                auto stringCell = [&](std::string_view text) {
                    cellStart();
                    row += " t=\"s\"><v>";
                    appendNumber(row, strings.indexOf(dbf::XmlEscape(text)));
                    row += "</v></c>\r";
                    ++stringCount;
                };
                switch (column.fieldType) {
                case 'N': case 'F': case 'B': case 'Y': case 'I': {
                    const std::string_view number = grid.text(record, c, value);
                    cellStart();
                    if (number.empty()) {
                        // A NULL or blank number: an empty cell, not an empty value Excel refuses.
                        row += "/>\r";
                    } else {
                        row += "><v>";
                        const size_t at = row.size();
                        row += number;
                        if (const size_t comma = number.find(','); comma != std::string_view::npos)
                            row[at + comma] = '.';
                        row += "</v></c>\r";
                    }
                    break;
                }
                case 'D': case 'T': {
                    const bool isDate = !v.isNull() && !v.blank;
                    // Excel counts a 29 February 1900 that never was: the days
                    // before it are one less than the days since the epoch.
                    const int64_t days = isDate ? int64_t{v.julianDay} - SerialEpoch : 0;
                    const double serial = isDate ? static_cast<double>(days < 61 ? days - 1 : days)
                                                       + (column.fieldType == 'T' ? v.milliseconds / 86400000.0 : 0.0)
                                                 : 0.0;
                    if (serial > 0) {
                        char digits[32];
                        std::snprintf(digits, sizeof digits, "%.15g", serial);
                        cellStart();
                        row += " s=\"2\"><v>";
                        row += digits;
                        row += "</v></c>\r";
                    } else {
                        stringCell(grid.text(record, c, value));
                    }
                    break;
                }
                default:
                    stringCell(column.isBlob() ? std::string_view() : grid.text(record, c, value));
                }
            }
            row += "</row>\r";
            sheet.write(row);
            ++counter;
            if (counter % 100 == 0 && progress && !progress->UpdateProgress(counter))
                break;
        }
        sheet.write("</sheetData></worksheet>");
        sheet.commit();
    }

    {
        OutputFile shared(dir / "xl/sharedStrings.xml", OutputFile::Mode::Truncate);
        shared.write(xmlDeclaration(true));
        shared.write("<sst xmlns=\"" + std::string(MainNs) + "\" count=\"" + std::to_string(stringCount)
                     + "\" uniqueCount=\"" + std::to_string(strings.size()) + "\">");
        for (size_t i = 0; i < strings.size(); ++i) {
            shared.write("<si><t>");
            shared.write(strings.entry(i));
            shared.write("</t></si>");
        }
        shared.write("</sst>");
        shared.commit();
    }

    packParts(dir, target,
              {"[Content_Types].xml", "_rels/.rels", "xl/sharedStrings.xml", "xl/styles.xml", "xl/workbook.xml",
               "xl/_rels/workbook.xml.rels", "xl/worksheets/sheet1.xml"});
}

} // namespace dorvak::impexp
