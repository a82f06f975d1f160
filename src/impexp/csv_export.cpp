#include "impexp/csv_export.h"

#include "engine/codepage/codec.h"
#include "impexp/file_path.h"
#include "impexp/output_file.h"
#include "impexp/row_pipeline.h"

namespace dorvak::impexp {

using model::Dataset;
using model::DatasetRecord;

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

/// The bytes that make a value need a closer look: a quote, a line break and the
/// delimiter's first byte. Built once per export.
class SpecialBytes {
public:
    explicit SpecialBytes(std::string_view delimiter)
    {
        m_special['"'] = m_special['\r'] = m_special['\n'] = true;
        if (!delimiter.empty())
            m_special[static_cast<unsigned char>(delimiter[0])] = true;
    }
    /// True when `value` holds none of them: it is written as it is.
    bool plain(std::string_view value) const
    {
        for (const char c : value) {
            if (m_special[static_cast<unsigned char>(c)])
                return false;
        }
        return true;
    }

private:
    bool m_special[256] = {};
};

/// Appends one value as a field of the line; `memo` turns each CR LF into a
/// pilcrow first (in `scratch`).
void appendField(std::string& line, std::string_view value, bool memo, std::string_view delimiter,
                 const SpecialBytes& special, std::string& scratch)
{
    if (memo && value.find("\r\n") != std::string_view::npos) {
        scratch.assign(value);
        for (size_t at = scratch.find("\r\n"); at != std::string::npos; at = scratch.find("\r\n", at + Pilcrow.size()))
            scratch.replace(at, 2, Pilcrow);
        value = scratch;
    }
    // Most values hold nothing to quote: one table lookup per byte tells.
    if (special.plain(value)) {
        line += value;
        return;
    }
    // A line break inside a value is quoted too, so that a reader sees one
    // record per table record (a quoted value may span lines).
    const char first = delimiter.empty() ? '"' : delimiter[0];
    bool hasQuote = false;
    bool hasFirst = false;
    bool hasBreak = false;
    for (const char c : value) {
        hasQuote |= c == '"';
        hasFirst |= c == first;
        hasBreak |= c == '\r' || c == '\n';
    }
    if (hasQuote || hasBreak) {
        line.push_back('"');
        for (const char c : value) {
            line.push_back(c);
            if (c == '"')
                line.push_back('"');
        }
        line.push_back('"');
        return;
    }
    if (hasFirst && !delimiter.empty() && (delimiter.size() == 1 || value.find(delimiter) != std::string_view::npos)) {
        line.push_back('"');
        line += value;
        line.push_back('"');
        return;
    }
    line += value;
}

} // namespace

QString csvDelimiter(const QString& typed)
{
    return typed.compare(QLatin1String("\\t"), Qt::CaseInsensitive) == 0 ? QStringLiteral("\t") : typed;
}

void ExportCSV(const Dataset& grid, const QString& fileName, const CsvOptions& options, Progress* progress)
{
    ExportingScope busy;
    const qint64 count = grid.recordCount();
    ProgressScope window(progress, count, exportMessageFormat(fileName));
    const std::string separator = csvDelimiter(options.delimiter).toStdString();
    const bool utf8 = options.encoding == CsvEncoding::Utf8;
    const codepage::Codec* ansi = codepage::Codec::forCodePage(0);
    const codepage::Codec* lineCodec = utf8 ? nullptr : ansi;

    // A new export replaces the file only when complete; an appending one adds to it.
    OutputFile out(toPath(fileName), options.append ? OutputFile::Mode::Append : OutputFile::Mode::Replace);
    if (utf8 && !options.append)
        out.write("\xEF\xBB\xBF");

    std::string line;
    std::string scratch;
    const int columns = grid.columnCount();
    if (options.fieldNamesRow) {
        line.clear();
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                line += separator;
            line += grid.column(c).title.toStdString();
        }
        line += "\r\n";
        writeEncoded(out, line, lineCodec, scratch);
    }
    if (options.fieldTypesRow) {
        line.clear();
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                line += separator;
            line += grid.column(c).fieldTypeText.toStdString();
        }
        line += "\r\n";
        writeEncoded(out, line, ansi, scratch);
    }

    if (options.encoding == CsvEncoding::Ansi || options.encoding == CsvEncoding::Utf8) {
        enum class ColumnKind : uint8_t { Plain, Memo, Blob };
        const SpecialBytes special(separator);
        std::vector<ColumnKind> kinds;
        for (int c = 0; c < columns; ++c)
            kinds.push_back(grid.column(c).isBlob()   ? ColumnKind::Blob
                            : grid.column(c).isMemo() ? ColumnKind::Memo
                                                      : ColumnKind::Plain);
        auto format = [&](qint64 row, DatasetRecord& record, std::string& value, std::string& out) {
            grid.readRecord(row, record);
            if (options.omitDeleted && grid.isDeletedRecord(record.recordNumber))
                return false;
            // UTF-8 lines go straight to the block; ANSI ones are encoded from a UTF-8 copy.
            thread_local std::string utf8Line;
            std::string& text = lineCodec ? utf8Line : out;
            if (lineCodec)
                text.clear();
            thread_local std::string memoText;
            for (int c = 0; c < columns; ++c) {
                if (c > 0)
                    text += separator;
                const ColumnKind kind = kinds[static_cast<size_t>(c)];
                if (kind != ColumnKind::Blob)
                    appendField(text, grid.text(record, c, value), kind == ColumnKind::Memo, separator, special,
                                memoText);
            }
            text += "\r\n";
            if (lineCodec)
                lineCodec->encodeAppend(text, out);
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
