// sql_logic_test.cpp: runs the *.test files of this folder, each a list of records
// in the sqllogictest style, against a fresh connection over a temporary folder.
//
//   load realworld/foxprodb/calls.dbf AS calls     copy a fixture (and its companions) in
//   statement ok / statement error                 a statement that must run / must fail;
//   query <types> [rowsort]                        a query and, after "----", its rows
//   structure <table>                              the table's header and fields
//   files                                          the names of the folder's files
//   codepage <table> <number>                      write the header's code page mark
//
// A statement or query runs to the first blank line; "$DIR" in it stands for the
// temporary folder, so statements can name tables by full path as the program's
// commands do. After "----": a statement's rows affected (when given) or a part of
// its expected error; a query's rows, one per line, values separated by a tab;
// the structure as "type 0x30 codepage 0x03 records 3 memo .fpt" and then one line
// per field: "NAME C 10 0" with " null", " binary" and " autoinc <next> <step>"
// as they apply. Values print as: NULL, integers in decimal, reals with up to 15
// significant digits, texts without their trailing blanks ("(empty)" for an empty
// text), binary data in hex. A mismatch names the file and line.

#include "engine/sql/connection.h"

#include "engine/codepage/code_page_table.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/table.h"

#include "engine/sql/sql_error.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace dorvak::sql {
namespace {

const std::filesystem::path TestFolder = std::filesystem::path(DORVAK_SQL_TESTS);

std::vector<std::string> testFiles()
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(TestFolder)) {
        if (entry.path().extension() == ".test")
            files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string printValue(const dbf::Value& value)
{
    using Kind = dbf::Value::Kind;
    switch (value.kind) {
    case Kind::Null: return "NULL";
    case Kind::Double: {
        char text[64];
        std::snprintf(text, sizeof text, "%.15g", value.number);
        return text;
    }
    case Kind::Text: {
        std::string text = value.bytes;
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text.empty() ? "(empty)" : text;
    }
    case Kind::Binary: {
        std::string hex;
        char byte[4];
        for (unsigned char c : value.bytes) {
            std::snprintf(byte, sizeof byte, "%02x", c);
            hex += byte;
        }
        return hex;
    }
    default: return value.toDisplayString();
    }
}

// Copies a fixture and the files beside it that share its base name (memo, index).
void loadFixture(const std::string& relative, const std::string& name, const std::filesystem::path& folder)
{
    const std::filesystem::path source = std::filesystem::path(DORVAK_FIXTURES) / relative;
    for (const auto& entry : std::filesystem::directory_iterator(source.parent_path())) {
        if (entry.path().stem() != source.stem())
            continue;
        std::string extension = entry.path().extension().string();
        const std::filesystem::path target = folder / (name + extension);
        std::filesystem::copy_file(entry.path(), target, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::permissions(target, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    }
}

std::vector<std::string> describeStructure(const std::filesystem::path& file)
{
    const std::unique_ptr<dbf::Table> table = dbf::Table::open(file);
    char head[96];
    std::snprintf(head, sizeof head, "type 0x%02X codepage 0x%02X records %u", table->header().fileType,
                  table->header().codePageMark, table->recordCount());
    std::vector<std::string> lines{head};
    if (auto memo = table->memoFile())
        lines[0] += " memo " + memo->path().extension().string();
    for (int fieldIdx : table->userFields()) {
        const dbf::Field& field = table->fields()[fieldIdx];
        std::string line = field.name + " " + field.type + " " + std::to_string(field.width) + " " +
                           std::to_string(field.decimals);
        if (field.acceptsNull())
            line += " null";
        if (field.isBinary() && !field.isAutoinc())
            line += " binary";
        if (field.isAutoinc())
            line += " autoinc " + std::to_string(field.autoincNext) + " " + std::to_string(field.autoincStep);
        lines.push_back(line);
    }
    return lines;
}

std::string withFolder(std::string text, const std::filesystem::path& folder)
{
    for (size_t pos = 0; (pos = text.find("$DIR", pos)) != std::string::npos;) {
        text.replace(pos, 4, folder.string());
        pos += folder.string().size();
    }
    return text;
}

class SqlLogicTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SqlLogicTest, recordsHold)
{
    const std::string fileName = GetParam();
    std::ifstream in(TestFolder / fileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    test::TempDir dir;
    Connection connection(dir.path());

    size_t idx = 0;
    auto where = [&](size_t line) { return fileName + ":" + std::to_string(line + 1); };
    // The statement text: lines up to "----" or a blank line.
    auto readBlock = [&](size_t& pos) {
        std::string text;
        while (pos < lines.size() && !lines[pos].empty() && lines[pos] != "----")
            text += (text.empty() ? "" : "\n") + lines[pos++];
        return text;
    };
    auto readExpected = [&](size_t& pos) {
        std::vector<std::string> expected;
        if (pos < lines.size() && lines[pos] == "----") {
            ++pos;
            while (pos < lines.size() && !lines[pos].empty())
                expected.push_back(lines[pos++]);
        }
        return expected;
    };
    while (idx < lines.size()) {
        const std::string& line = lines[idx];
        if (line.empty() || line[0] == '#') {
            ++idx;
            continue;
        }
        const size_t recordLine = idx;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "load") {
            std::string relative, as, name;
            words >> relative >> as >> name;
            ASSERT_EQ(as, "AS") << where(recordLine) << ": load <fixture> AS <name>";
            loadFixture(relative, name, dir.path());
            ++idx;
        } else if (kind == "statement") {
            std::string outcome;
            words >> outcome;
            ++idx;
            const std::string statement = withFolder(readBlock(idx), dir.path());
            const std::vector<std::string> expected = readExpected(idx);
            if (outcome == "ok") {
                try {
                    const int64_t affected = connection.execute(statement);
                    if (!expected.empty()) {
                        EXPECT_EQ(std::to_string(affected), expected[0]) << where(recordLine) << ": rows affected";
                    }
                } catch (const std::exception& error) {
                    ADD_FAILURE() << where(recordLine) << ": " << error.what();
                }
            } else {
                ASSERT_EQ(outcome, "error") << where(recordLine);
                try {
                    connection.execute(statement);
                    ADD_FAILURE() << where(recordLine) << ": the statement ran";
                } catch (const std::exception& error) {
                    if (!expected.empty()) {
                        EXPECT_NE(std::string(error.what()).find(expected[0]), std::string::npos)
                            << where(recordLine) << ": " << error.what();
                    }
                }
            }
        } else if (kind == "query") {
            std::string types, sort;
            words >> types >> sort;
            ++idx;
            const std::string statement = withFolder(readBlock(idx), dir.path());
            const std::vector<std::string> expected = readExpected(idx);
            std::vector<std::string> got;
            try {
                const QueryResult result = connection.query(statement);
                for (const auto& row : result.rows) {
                    std::string text;
                    for (size_t column = 0; column < row.size(); ++column)
                        text += (column ? "\t" : "") + printValue(row[column]);
                    got.push_back(text);
                }
            } catch (const std::exception& error) {
                ADD_FAILURE() << where(recordLine) << ": " << error.what();
                continue;
            }
            if (sort == "rowsort")
                std::sort(got.begin(), got.end());
            EXPECT_EQ(got, expected) << where(recordLine);
        } else if (kind == "structure") {
            std::string name;
            words >> name;
            ++idx;
            const std::vector<std::string> expected = readExpected(idx);
            try {
                EXPECT_EQ(describeStructure(dir.path() / name), expected) << where(recordLine);
            } catch (const std::exception& error) {
                ADD_FAILURE() << where(recordLine) << ": " << error.what();
            }
        } else if (kind == "codepage") {
            std::string name;
            int number = 0;
            words >> name >> number;
            ++idx;
            std::fstream file(dir.path() / name, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(29);
            file.put(static_cast<char>(number ? codepage::markFromNumber(number) : 0));
        } else if (kind == "files") {
            ++idx;
            const std::vector<std::string> expected = readExpected(idx);
            std::vector<std::string> got;
            for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
                got.push_back(entry.path().filename().string());
            std::sort(got.begin(), got.end());
            EXPECT_EQ(got, expected) << where(recordLine);
        } else {
            FAIL() << where(recordLine) << ": unknown record '" << kind << "'";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SqlLogicTest, ::testing::ValuesIn(testFiles()), [](const auto& info) {
    std::string name = info.param.substr(0, info.param.size() - 5);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
});

} // namespace
} // namespace dorvak::sql
