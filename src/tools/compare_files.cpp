// compare_files.cpp: the field comparison of two tables.

#include "tools/compare_files.h"

#include "engine/codepage/codec.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "impexp/file_path.h"

namespace dorvak::tools {

// Every entry starts out in its own only-list. Each entry of the first list is then matched
// case-insensitively against the remaining second entries, and a matched pair moves to common in
// the first table's spelling. Duplicates therefore pair off one at a time. For example, first {id,
// Name} and second {name, date} give common {Name}, onlyFirst {id} and onlySecond {date}. With
// considerTypes, a name whose type text differs lands in both only-lists.
FieldComparison compareFields(const std::vector<FieldEntry>& first, const std::vector<FieldEntry>& second,
                              bool considerTypes)
{
    const auto entry = [considerTypes](const FieldEntry& field) {
        return considerTypes ? field.name + u' ' + field.typeText : field.name;
    };
    FieldComparison result;
    for (const FieldEntry& field : first)
        result.onlyFirst.append(entry(field));
    for (const FieldEntry& field : second)
        result.onlySecond.append(entry(field));
    // i is not advanced after a match, because takeAt moves the next entry into position i.
    for (qsizetype i = 0; i < result.onlyFirst.size();) {
        qsizetype match = -1;
        for (qsizetype j = 0; j < result.onlySecond.size() && match < 0; ++j)
            if (result.onlySecond[j].compare(result.onlyFirst[i], Qt::CaseInsensitive) == 0)
                match = j;
        if (match < 0) {
            ++i;
            continue;
        }
        result.common.append(result.onlyFirst.takeAt(i));
        result.onlySecond.removeAt(match);
    }
    return result;
}

// Exceptions from opening the table are not caught here and reach the caller. The type text is the
// type name followed by "(width,decimals)".
std::vector<FieldEntry> fieldsOfFile(const QString& file, int codePage)
{
    dbf::OpenOptions options;
    options.codePage = codePage;
    const std::unique_ptr<dbf::Table> table = dbf::Table::open(impexp::toPath(file), options);
    std::vector<FieldEntry> fields;
    for (int index : table->userFields()) {
        const dbf::Field& field = table->fields()[static_cast<size_t>(index)];
        fields.push_back({QString::fromStdString(table->codec().decode(field.name)).toLower(),
                          QString::fromStdString(dbf::FieldTypeNameOf(field.type, field.flags) + "(" +
                                                 std::to_string(field.width) + "," + std::to_string(field.decimals) +
                                                 ")")});
    }
    return fields;
}

} // namespace dorvak::tools
