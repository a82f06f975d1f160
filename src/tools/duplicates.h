#pragma once
// duplicates.h: marking as deleted the records that repeat other records in
// chosen fields, with one DELETE statement of the SQL engine.
//
// Records that agree in every chosen field form a group; the first record of
// each group (or the last, with keepLast) stays and every other one is marked
// deleted. Texts compare without trailing blanks, and without regard to letter
// case unless asked; NULLs are equal to one another. Records already marked do
// not take part. Nothing is removed: the marks can be recalled.
#include <QString>

#include <cstdint>
#include <vector>

namespace dorvak::sql {
class Connection;
}

namespace dorvak::tools {

struct DuplicateField {
    QString name;
    char type = 'C'; // the field's type letter
};

/// The DELETE statement that marks the duplicates of `tableFile`.
QString deleteDuplicatesStatement(const QString& tableFile, const std::vector<DuplicateField>& fields,
                                  bool caseSensitive, bool keepLast);

/// Runs it on `connection`; the number of records marked. Throws sql::SqlError.
int64_t deleteDuplicates(sql::Connection& connection, const QString& tableFile,
                         const std::vector<DuplicateField>& fields, bool caseSensitive, bool keepLast);

} // namespace dorvak::tools
