#include "impexp/csv_export.h"

#include "engine/codepage/codec.h"
#include "impexp/output_file.h"
#include "impexp/row_pipeline.h"

namespace dorvak::impexp {

namespace {

constexpr std::string_view Pilcrow = "\xC2\xB6";

/// Writes `utf8` as it is, or encoded by `ansi` (the system ANSI code page's codec).
void writeEncoded(OutputFile& out, std::string_view utf8, const codepage::Codec* ansi, std::string& scratch)
{
    if (!ansi) {
        out.write(utf8);
        return;
    }
    scratch.clear();
    ansi->encodeAppend(utf8, scratch);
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
    const codepage::Codec* ansi = codepage::Codec::forCodePage(0);
    const codepage::Codec* lineCodec = utf8 ? nullptr : ansi;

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
        writeEncoded(out, line, lineCodec, scratch);
    }
    if (fieldTypesRow) {
        line.clear();
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                line += separator;
            line += grid.column(c).fieldTypeText.toStdString();
        }
        line += "\r\n";
        writeEncoded(out, line, ansi, scratch);
    }

    if (encoding == 0 || encoding == 1) {
        auto format = [&](qint64 row, DatasetRecord& record, std::string& value, std::string& out) {
            grid.readRecord(row, record);
            if (omitDeleted && grid.isDeletedRecord(record.recordNumber))
                return false;
            thread_local std::string text;
            text.clear();
            for (int c = 0; c < columns; ++c) {
                if (c > 0)
                    text += separator;
                const DatasetColumn& column = grid.column(c);
                if (column.isBlob())
                    continue;
                grid.text(record, c, value);
                appendField(text, value, column, separator);
            }
            text += "\r\n";
            if (lineCodec)
                lineCodec->encodeAppend(text, out);
            else
                out += text;
            return true;
        };
        formatRows(grid, count, format, [&](qint64 row, std::string_view lineBytes) {
            out.write(lineBytes);
            // The position the walk moves to next, 1-based, as the progress counts it.
            const qint64 next = row + 2;
            return !(next <= count && next % 100 == 0 && !window.update(next));
        });
    }
    out.commit();
}

} // namespace dorvak::impexp
