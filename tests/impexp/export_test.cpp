// The export entry point: the format by extension, and each format getting its own options.

#include "impexp/export.h"
#include "model/table_model.h"

#include "impexp_test_support.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>

namespace dorvak::impexp {
namespace {

using namespace dorvak::test;

// One row of the parameterized test: name labels the case in output and in the generated test
// name, fileName is UTF-16 so a letter beyond ASCII such as U+017F can be written directly, and an
// empty format means exportFormatOf must find no format.
struct FormatCase {
    const char* name;
    const char16_t* fileName;
    std::optional<ExportFormat> format;
};

// gtest finds this through argument-dependent lookup, so a failing case is printed by its name
// instead of as raw struct bytes.
void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << c.name;
}

class ExportFormatOf : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ExportFormatOf, FollowsTheExtension)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(exportFormatOf(QString::fromUtf16(c.fileName)), c.format);
}

INSTANTIATE_TEST_SUITE_P(
    Export, ExportFormatOf,
    ::testing::Values(FormatCase{"csv", u"/data/t.csv", ExportFormat::Csv},
                      FormatCase{"upper case CSV", u"/data/T.CSV", ExportFormat::Csv},
                      FormatCase{"mixed case xlsx", u"book.XlSx", ExportFormat::Xlsx},
                      FormatCase{"xls", u"book.xls", ExportFormat::Xls},
                      FormatCase{"html", u"page.html", ExportFormat::Html},
                      FormatCase{"xml", u"doc.xml", ExportFormat::Xml},
                      FormatCase{"htm is not html", u"page.htm", std::nullopt},
                      FormatCase{"txt", u"t.txt", std::nullopt}, FormatCase{"no extension", u"/data/t", std::nullopt},
                      FormatCase{"only the last extension counts", u"t.csv.bak", std::nullopt},
                      FormatCase{"a dot in the folder is no extension", u"/data/x.csv/t", std::nullopt},
                      // Only ASCII letters are compared without case: U+017F folds to "s" in Unicode.
                      FormatCase{"long s is no s", u"t.xl\u017Fx", std::nullopt}),
    [](const ::testing::TestParamInfo<FormatCase>& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so every other
        // character becomes '_': "upper case CSV" turns into "upper_case_CSV". The names must
        // still be unique after this.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(ExportExtension, NamesTheFormatItIsListedFor)
{
    // Each format is turned into its extension and back. Since "/data/t" has no format, the
    // extension must carry its own dot for "t" + extension (for example "t.csv") to parse.
    for (ExportFormat format :
         {ExportFormat::Xlsx, ExportFormat::Xls, ExportFormat::Html, ExportFormat::Xml, ExportFormat::Csv}) {
        const QString extension = exportExtension(format);
        EXPECT_EQ(extension, extension.toLower());
        EXPECT_EQ(exportFormatOf(QStringLiteral("t") + extension), format) << extension.toStdString();
    }
}

// The table is built in the constructor body, after both members exist. dir is declared first, so
// the model is destroyed before the folder that holds its file.
class ExportDatasetTest : public ::testing::Test {
protected:
    ExportDatasetTest()
    {
        // Record 2 is deleted.
        model.open(q(makeTable(dir / "t.dbf", {field("NAME", 'C', 10)}, {{text("Ann")}, {text("Bob")}}, {2})));
    }
    QString out(const std::string& name) const { return q(dir / name); }

    TempDir dir;
    model::TableModel model;
};

TEST_F(ExportDatasetTest, EachFormatTakesItsOwnOptions)
{
    ExportOptions options;
    options.omitDeleted = true; // for the other formats only: the CSV export keeps its own
    // With a single field the delimiter never shows; the names row is what puts "NAME" at the top.
    options.csv.delimiter = QStringLiteral(";");
    options.csv.fieldNamesRow = true;
    // The progress pointer may be null. Bob, the deleted record, is still written because
    // options.csv.omitDeleted keeps its default.
    exportDataset(model, out("t.csv"), options, nullptr);
    EXPECT_EQ(readFile(dir / "t.csv"), "NAME\r\nAnn\r\nBob\r\n");

    // The upper-case ".XML" still selects the XML export, which does apply the top-level
    // omitDeleted.
    exportDataset(model, out("t.XML"), options, nullptr);
    const std::string xml = readFile(dir / "t.XML");
    EXPECT_NE(xml.find(">Ann<"), std::string::npos);
    EXPECT_EQ(xml.find(">Bob<"), std::string::npos) << "omit deleted reaches the XML export";

    options.csv.omitDeleted = true;
    options.csv.encoding = CsvEncoding::Utf8;
    // The same file is written again and replaced. Now the CSV omits Bob, and the UTF-8 output
    // begins with the byte order mark before "NAME".
    exportDataset(model, out("t.csv"), options, nullptr);
    EXPECT_EQ(readFile(dir / "t.csv"), "\xEF\xBB\xBFNAME\r\nAnn\r\n");
}

TEST_F(ExportDatasetTest, AnotherExtensionWritesNothingAndShowsNoProgress)
{
    // One recorder serves both exports, so its counters add up across the calls.
    RecordingProgress progress;
    // ".txt" names no format: the call returns without writing a file or showing progress.
    exportDataset(model, out("t.txt"), ExportOptions{}, &progress);
    EXPECT_FALSE(std::filesystem::exists(dir / "t.txt"));
    EXPECT_EQ(progress.shown, 0);

    exportDataset(model, out("t.html"), ExportOptions{}, &progress);
    EXPECT_TRUE(std::filesystem::exists(dir / "t.html"));
    // ShowProgress and HideProgress are each called once for the HTML export, so the window that
    // was shown is closed again.
    EXPECT_EQ(progress.shown, 1);
    EXPECT_EQ(progress.hidden, 1);
}

} // namespace
} // namespace dorvak::impexp
