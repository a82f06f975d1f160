// export.cpp: the export by extension; export.h says what differs between its callers.
#include "impexp/export.h"

#include "impexp/excel_export.h"
#include "impexp/html_export.h"
#include "impexp/xml_export.h"

#include <QFileInfo>

namespace dorvak::impexp {

namespace {

struct Extension {
    ExportFormat format;
    const char* text; // lower case, without the dot
};

// In the order the export command's file dialog lists them.
constexpr Extension Extensions[] = {
    {ExportFormat::Xlsx, "xlsx"}, {ExportFormat::Xls, "xls"}, {ExportFormat::Html, "html"},
    {ExportFormat::Xml, "xml"},   {ExportFormat::Csv, "csv"},
};

/// Equal when only the letter case of ASCII letters differs; `lower` is lower case.
bool equalsAsciiCaseless(const QString& text, const char* lower)
{
    qsizetype idx = 0;
    for (; lower[idx] != '\0'; ++idx) {
        if (idx == text.size())
            return false;
        char16_t c = text[idx].unicode();
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != static_cast<unsigned char>(lower[idx]))
            return false;
    }
    return idx == text.size();
}

} // namespace

std::optional<ExportFormat> exportFormatOf(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    for (const Extension& extension : Extensions) {
        if (equalsAsciiCaseless(suffix, extension.text))
            return extension.format;
    }
    return std::nullopt;
}

QString exportExtension(ExportFormat format)
{
    for (const Extension& extension : Extensions) {
        if (extension.format == format)
            return QStringLiteral(".") + QLatin1String(extension.text);
    }
    return {};
}

void exportDataset(const model::Dataset& grid, const QString& fileName, const ExportOptions& options, Progress* progress)
{
    const std::optional<ExportFormat> format = exportFormatOf(fileName);
    if (!format)
        return;
    switch (*format) {
    case ExportFormat::Xlsx:
    case ExportFormat::Xls:
        ExportExcel(grid, fileName, options.sheetName, options.omitDeleted, progress);
        break;
    case ExportFormat::Html:
        ExportHTML(grid, fileName, options.omitDeleted, progress);
        break;
    case ExportFormat::Xml:
        ExportXML(grid, fileName, options.omitDeleted, progress);
        break;
    case ExportFormat::Csv:
        ExportCSV(grid, fileName, options.csv, progress);
        break;
    }
}

} // namespace dorvak::impexp
