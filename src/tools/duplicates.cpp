// duplicates.cpp: the statement that marks duplicated records.

#include "tools/duplicates.h"

#include "engine/sql/connection.h"

#include <QStringList>

namespace dorvak::tools {

namespace {

// The type letters C, V and M count as text: their values are trimmed of trailing blanks, and
// upper-cased when case is ignored. Fields of any other letter group on their raw value.
bool isText(char type)
{
    return type == 'C' || type == 'V' || type == 'M';
}

} // namespace

QString deleteDuplicatesStatement(const QString& tableFile, const std::vector<DuplicateField>& fields,
                                  bool caseSensitive, bool keepLast)
{
    QStringList groups;
    for (const DuplicateField& field : fields) {
        const QString name = QStringLiteral("u.") + field.name; // qualified: a field may be called ORDER
        // With case ignored, UPPER runs inside RTRIM, so 'ab', 'AB' and 'AB   ' all fall into one
        // group.
        if (isText(field.type))
            groups.append(caseSensitive ? QStringLiteral("RTRIM(%1)").arg(name)
                                        : QStringLiteral("RTRIM(UPPER(%1))").arg(name));
        else
            groups.append(name);
    }
    // Each group keeps the one record number that MIN or MAX picks, and every other record is
    // deleted. For example, if records 2, 5 and 9 agree in all fields, record 2 stays, or record 9
    // with keepLast.
    return QStringLiteral("DELETE FROM \"%1\" WHERE RECNO() NOT IN (SELECT %2(RECNO()) FROM \"%1\" AS u GROUP BY %3)")
        .arg(tableFile, keepLast ? QStringLiteral("MAX") : QStringLiteral("MIN"), groups.join(QStringLiteral(", ")));
}

int64_t deleteDuplicates(sql::Connection& connection, const QString& tableFile,
                         const std::vector<DuplicateField>& fields, bool caseSensitive, bool keepLast)
{
    // The count that execute returns is taken as the number of records the DELETE marked.
    return connection.execute(deleteDuplicatesStatement(tableFile, fields, caseSensitive, keepLast).toStdString());
}

} // namespace dorvak::tools
