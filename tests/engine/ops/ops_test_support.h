#pragma once
// ops_test_support.h: building small tables for the rewrite tests and reading
// them back as text.

#include "engine/dbf/table.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace dorvak::ops::test {

namespace fs = std::filesystem;
using dbf::Value;

inline dbf::FieldSpec fieldDef(const std::string& name, char type, int width = 0, int decimals = 0, bool nullable = false)
{
    return dorvak::test::field(name, type, width, decimals, nullable);
}

inline dbf::TableDefinition definition(std::vector<dbf::FieldSpec> fields, int codePage = 1252,
                                       dbf::Layout layout = dbf::Layout::VisualFoxPro)
{
    dbf::TableDefinition result;
    result.layout = layout;
    result.codePage = codePage;
    result.fields = std::move(fields);
    return result;
}

/// Creates a table holding `rows` (one value per field); records whose 1-based
/// number is in `deleted` are flagged deleted.
inline void createTable(const fs::path& path, const dbf::TableDefinition& tableDefinition,
                        const std::vector<std::vector<Value>>& rows, const std::set<uint32_t>& deleted = {})
{
    std::unique_ptr<dbf::Table> table = dbf::Table::create(path, tableDefinition);
    for (const std::vector<Value>& row : rows) {
        const uint32_t recNo = table->appendRecord(row);
        if (deleted.count(recNo))
            table->setDeleted(recNo, true);
    }
    table->flush();
}

/// Each record as "v1|v2|...", values as Value::toDisplayString shows them (text
/// without trailing blanks), with a leading "*" for a deleted record.
inline std::vector<std::string> dump(const fs::path& path)
{
    std::unique_ptr<dbf::Table> table = dbf::Table::open(path);
    std::vector<std::string> lines;
    std::vector<Value> values;
    for (uint32_t recNo = 1; recNo <= table->recordCount(); ++recNo) {
        table->readRecord(recNo, values);
        std::string line = table->isDeleted(recNo) ? "*" : "";
        for (size_t pos = 0; pos < values.size(); ++pos) {
            std::string text = values[pos].toDisplayString();
            if (values[pos].kind == Value::Kind::Text)
                text.erase(text.find_last_not_of(' ') + 1);
            line += (pos ? "|" : "") + text;
        }
        lines.push_back(line);
    }
    return lines;
}

/// The names of the files in a folder.
inline std::set<std::string> listing(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

/// Runs `action`, expecting a DbfError of `kind` whose message contains every one of `parts`.
template <typename Action> void expectError(Action action, dbf::ErrorKind kind, const std::vector<std::string>& parts)
{
    try {
        action();
        ADD_FAILURE() << "no error was raised";
    } catch (const dbf::DbfError& error) {
        EXPECT_EQ(error.kind(), kind) << error.what();
        for (const std::string& part : parts)
            EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what() << " lacks " << part;
    }
}

} // namespace dorvak::ops::test
