#include "impexp/csv_export.h"

#include "engine/codepage/codec.h"
#include "impexp/output_file.h"

namespace dorvak::impexp {

namespace {

constexpr std::string_view Pilcrow = "\xC2\xB6";

/// Writes `utf8` in the chosen encoding: UTF-8 as it is, else the system ANSI code page.
void writeEncoded(OutputFile& out, std::string_view utf8, bool asUtf8, std::string& scratch)
{
    if (asUtf8) {
        out.write(utf8);
        return;
    }
    scratch.clear();
    codepage::Codec::forCodePage(0)->encodeAppend(utf8, scratch);
    out.write(scratch);
}

/// Appends one value as a field of the line.
void appendField(std::string& line, std::string& value, const DatasetColumn& column, std::string_view delimiter)
{
    if (column.isMemo()) {
        for (size_t at = value.find("\r\n"); at != std::string::npos; at = value.find("\r\n", at + Pilcrow.size()))
            value.replace(at, 2, Pilcrow);
    }
    bool quote = false;
    if (value.find('"') != std::string::npos) {
        std::string doubled;
        doubled.reserve(value.size() + 8);
        for (char c : value) {
            doubled.push_back(c);
            if (c == '"')
                doubled.push_back('"');
        }
        value.swap(doubled);
        quote = true;
    }
    if (!quote && !delimiter.empty() && value.find(delimiter) != std::string::npos)
        quote = true;
    if (quote) {
        line.push_back('"');
        line += value;
        line.push_back('"');
    } else {
        line += value;
    }
}

} // namespace

QString csvDelimiter(const QString& typed)
{
    return typed.compare(QLatin1String("\\t"), Qt::CaseInsensitive) == 0 ? QStringLiteral("\t") : typed;
}

void ExportCSV(const Dataset& grid, const QString& fileName, const QString& delimiter, bool fieldNamesRow,
               bool fieldTypesRow, bool omitDeleted, int encoding, bool append, Progress* progress)
{
    ExportingScope busy;
    const qint64 count = grid.recordCount();
    ProgressScope window(progress, count, exportMessageFormat(fileName));
    const std::string separator = csvDelimiter(delimiter).toStdString();
    const bool utf8 = encoding == 1;

    OutputFile out(fileName.toStdString(), append ? OutputFile::Mode::Append : OutputFile::Mode::Truncate);
    if (utf8 && !append)
        out.write("\xEF\xBB\xBF");

    std::string line;
    std::string scratch;
    const int columns = grid.columnCount();
    if (fieldNamesRow) {
        line.clear();
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                line += separator;
            line += grid.column(c).title.toStdString();
        }
        line += "\r\n";
        writeEncoded(out, line, utf8, scratch);
    }
    if (fieldTypesRow) {
        line.clear();
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                line += separator;
            line += grid.column(c).fieldTypeText.toStdString();
        }
        line += "\r\n";
        writeEncoded(out, line, false, scratch);
    }

    if (encoding == 0 || encoding == 1) {
        DatasetRecord record;
        std::string value;
        for (qint64 row = 0; row < count; ++row) {
            grid.readRecord(row, record);
            if (omitDeleted && grid.isDeletedRecord(record.recordNumber))
                continue;
            line.clear();
            for (int c = 0; c < columns; ++c) {
                if (c > 0)
                    line += separator;
                const DatasetColumn& column = grid.column(c);
                if (column.isBlob())
                    continue;
                grid.text(record, c, value);
                appendField(line, value, column, separator);
            }
            line += "\r\n";
            writeEncoded(out, line, utf8, scratch);
            // The position the walk moves to next, 1-based, as the progress counts it.
            const qint64 next = row + 2;
            if (next <= count && next % 100 == 0 && !window.update(next))
                break;
        }
    }
    out.commit();
}

} // namespace dorvak::impexp
