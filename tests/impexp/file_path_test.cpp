// File names crossing from Qt into the engine: as paths, and quoted into statements.

#include "impexp/file_path.h"

#include "support/temp_dir.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cctype>

namespace dorvak::impexp {
namespace {

using namespace dorvak::test;

// One case: the file name, whether it goes into a plain statement or a script, and, when it must
// be refused, the phrase the error message ends with.
struct QuoteCase {
    const char* name;
    const char16_t* file;
    QuotedIn where;
    const char* refusedFor; // what the message names; null: quoted as it is
};

void PrintTo(const QuoteCase& c, std::ostream* out)
{
    *out << c.name;
}

class QuotedFileName : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedFileName, QuotesOrRefuses)
{
    const QuoteCase& c = GetParam();
    const QString file = QString::fromUtf16(c.file);
    // A name that can be quoted comes back wrapped in double quotes, with nothing inside changed.
    if (!c.refusedFor) {
        EXPECT_EQ(quotedFileName(file, c.where), u'"' + file + u'"');
        return;
    }
    try {
        quotedFileName(file, c.where);
        // FAIL returns from the test at once, so no check follows a name that was quoted but
        // should have been refused.
        FAIL() << "quoted";
    } catch (const UnquotableFileName& refused) {
        // The message gives the name as it was passed, then the reason from the case.
        EXPECT_EQ(QString::fromUtf8(refused.what()),
                  QStringLiteral("cannot put the file name '%1' into the statement: it holds %2")
                      .arg(file, QLatin1String(c.refusedFor)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    FilePath, QuotedFileName,
    ::testing::Values(
        QuoteCase{"plain", u"/data/t.dbf", QuotedIn::Statement, nullptr},
        QuoteCase{"blanks brackets and letters beyond ASCII", u"/data/Grüße [1]/t 2.dbf", QuotedIn::Statement, nullptr},
        QuoteCase{"a double quote would end the quote", u"/data/we\"ird/t.dbf", QuotedIn::Statement, "a double quote"},
        QuoteCase{"a double quote inside a script", u"/data/we\"ird/t.dbf", QuotedIn::Script, "a double quote"},
        QuoteCase{"a line break", u"/data/a\nb.dbf", QuotedIn::Statement, "a control character"},
        QuoteCase{"a closing bracket is harmless in a statement", u"/data/a]b.dbf", QuotedIn::Statement, nullptr},
        // EXECSCRIPT([SELECT * FROM "a]b.dbf"]): the "]" would end the script text.
        QuoteCase{"a closing bracket would end a script", u"/data/a]b.dbf", QuotedIn::Script, "a closing bracket"}),
    [](const ::testing::TestParamInfo<QuoteCase>& info) {
        // As in the export tests, characters other than letters and digits become '_' so gtest
        // accepts the names.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(FilePath, ANameBeyondAsciiCrossesBothWays)
{
    TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    const QString name = folder + QStringLiteral("/Grüße таблица.dbf");
    // The name holds Latin and Cyrillic letters beyond ASCII; toPath converts it for
    // std::filesystem, which then writes the file.
    const std::filesystem::path path = toPath(name);
    writeFile(path, "x");
    EXPECT_TRUE(QFileInfo::exists(name)) << "the engine's file is the one Qt names";
    // fromPath returns the same QString, and a path built with operator/ comes back with '/' as
    // its separator.
    EXPECT_EQ(fromPath(path), name);
    EXPECT_EQ(fromPath(path.parent_path() / "new.dbf"), folder + QStringLiteral("/new.dbf"));
}

} // namespace
} // namespace dorvak::impexp
