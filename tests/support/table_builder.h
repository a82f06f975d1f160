#pragma once
// table_builder.h: small tables made by a test, for the model, the exporters and
// the importers.

#include "engine/dbf/table.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace dorvak::test {

inline dbf::FieldSpec field(const std::string& name, char type, int width = 0, int decimals = 0,
                            bool nullable = false)
{
    dbf::FieldSpec result;
    result.name = name;
    result.type = type;
    result.width = width;
    result.decimals = decimals;
    result.nullable = nullable;
    return result;
}

/// Creates a Visual FoxPro table (code page 1252 unless given) holding `rows`;
/// the records whose 1-based numbers are in `deleted` are flagged deleted.
inline std::filesystem::path makeTable(const std::filesystem::path& path, std::vector<dbf::FieldSpec> fields,
                                       const std::vector<std::vector<dbf::Value>>& rows,
                                       const std::set<uint32_t>& deleted = {}, int codePage = 1252)
{
    dbf::TableDefinition definition;
    definition.codePage = codePage;
    definition.fields = std::move(fields);
    auto table = dbf::Table::create(path, definition);
    for (const auto& row : rows)
        table->appendRecord(row);
    for (uint32_t recNo : deleted)
        table->setDeleted(recNo, true);
    table->flush();
    return path;
}

inline dbf::Value text(const std::string& utf8) { return dbf::Value::fromText(utf8); }
inline dbf::Value number(double value) { return dbf::Value::fromDouble(value); }
inline dbf::Value integer(int64_t value) { return dbf::Value::fromInteger(value); }
inline dbf::Value date(int y, int m, int d) { return dbf::Value::fromDate({y, m, d}); }
inline dbf::Value logical(bool value) { return dbf::Value::fromLogical(value); }

} // namespace dorvak::test
