// dbc_field_names.cpp: reading the Table and Field records of a database container.

#include "engine/dbf/dbc_field_names.h"

#include "engine/dbf/companion_files.h"
#include "engine/dbf/table.h"

#include <algorithm>

namespace dorvak::dbf {

namespace {

std::string trimmed(std::string text)
{
    // Fixed-width character fields are padded with spaces or NULs at the end; leading characters
    // are kept.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    return text;
}

} // namespace

std::vector<std::string> longFieldNames(const Table& table)
{
    const std::string& backlink = table.header().backlink;
    if (!table.header().isVisualFoxPro() || backlink.empty())
        return {};
    // The backlink is resolved against the table's own folder, with backslashes turned into
    // slashes and the container found in any letter case.
    std::string relative = backlink;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const auto container = findIgnoringCase(table.path().parent_path() / relative);
    if (!container)
        return {};
    try {
        const auto dbc = Table::open(*container);
        const int objectId = dbc->fieldIndex("OBJECTID");
        const int parentId = dbc->fieldIndex("PARENTID");
        const int objectType = dbc->fieldIndex("OBJECTTYPE");
        const int objectName = dbc->fieldIndex("OBJECTNAME");
        if (objectId < 0 || parentId < 0 || objectType < 0 || objectName < 0)
            return {};
        const std::string tableName = table.path().stem().string();
        int64_t tableId = -1;
        std::vector<std::string> names;
        // This is one pass in record order. Until the Table record is found, only Table records
        // with parent 1 whose name equals the file stem are considered. After that, only Field
        // records whose parent is its OBJECTID are collected.
        for (uint32_t recNo = 1; recNo <= dbc->recordCount(); ++recNo) {
            if (dbc->isDeleted(recNo))
                continue;
            const std::string type = trimmed(dbc->value(recNo, objectType).bytes);
            if (tableId < 0) {
                if (type == "Table" && dbc->value(recNo, parentId).integer == 1 &&
                    equalsIgnoringCase(trimmed(dbc->value(recNo, objectName).bytes), tableName))
                    tableId = dbc->value(recNo, objectId).integer;
            } else if (type == "Field" && dbc->value(recNo, parentId).integer == tableId) {
                names.push_back(trimmed(dbc->value(recNo, objectName).bytes));
            }
        }
        const std::vector<int>& userFields = table.userFields();
        // Names are paired with user fields by position, so any difference in count gives an empty
        // list; system fields keep "".
        if (names.size() != userFields.size())
            return {};
        std::vector<std::string> result(table.fields().size());
        for (size_t idx = 0; idx < userFields.size(); ++idx)
            result[static_cast<size_t>(userFields[idx])] = names[idx];
        return result;
    } catch (const DbfError&) {
        return {};
    }
}

} // namespace dorvak::dbf
