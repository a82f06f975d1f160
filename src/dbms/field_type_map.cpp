// field_type_map.cpp: DBF field type text to a server's column type.
//
// Two steps: Double keeps only its decimals and an auto-increment Integer gets
// its counter clause, for every system; then the name picks the system's type.
// Names the table below does not know (Blob, Varbinary...) keep the first step.
#include "dbms/field_type_map.h"

#include <array>

namespace dorvak::dbms {
namespace {

struct TypeRow {
    const char* names[2]; // the DBF type names the row takes, compared without case
    const char* msSql;
    const char* postgreSql;
    const char* mySqlOracle;
    const char* msAccess;
};

// "%w" is "(width)" and "%wd" is "(width,decimals)", both cut from the type text.
constexpr std::array<TypeRow, 11> Rows = {{
    {{"Character", "Varchar"}, "Varchar%w", "character varying%w", "VARCHAR%w", "VARCHAR%w"},
    {{"Currency", nullptr}, "Money", "money", "DECIMAL(22,4)", "MONEY"},
    {{"Date", nullptr}, "DateTime", "date", "DATETIME", "DATETIME"},
    {{"DateTime", nullptr}, "DateTime", "timestamp", "DATETIME", "DATETIME"},
    {{"Double", nullptr}, "Float", "double precision", "DOUBLE PRECISION(60,30)", "FLOAT"},
    {{"Float", nullptr}, "Numeric%wd", "numeric%wd", "FLOAT(60,30)", "REAL"},
    {{"General", nullptr}, "Varbinary(MAX)", "bytea", "BLOB", "VARBINARY"},
    {{"Integer", "Integer autoinc"}, "Integer", "integer", "INT", "INTEGER"},
    {{"Logical", nullptr}, "Bit", "boolean", "BIT", "BIT"},
    {{"Memo", nullptr}, "Varchar(MAX)", "text", "MEDIUMTEXT", "TEXT"},
    {{"Numeric", nullptr}, "Numeric%wd", "numeric%wd", "DECIMAL%wd", "DECIMAL%wd"},
}};

const TypeRow* rowFor(const QString& name)
{
    for (const TypeRow& row : Rows)
        for (const char* candidate : row.names)
            if (candidate && name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
                return &row;
    return nullptr;
}

const char* templateFor(const TypeRow& row, Dbms dbms)
{
    switch (dbms) {
    case Dbms::MsSql: return row.msSql;
    case Dbms::PostgreSql: return row.postgreSql;
    case Dbms::MySql:
    case Dbms::Oracle: return row.mySqlOracle;
    case Dbms::MsAccess: return row.msAccess;
    default: return nullptr;
    }
}

} // namespace

Dbms dbmsFromIndex(int index)
{
    return index >= 0 && index <= 5 ? static_cast<Dbms>(index) : Dbms::None;
}

QString fieldTypeToDbms(const QString& fieldTypeText, Dbms dbms)
{
    const qsizetype open = fieldTypeText.indexOf(u'(');
    const QString name = (open < 0 ? fieldTypeText : fieldTypeText.left(open)).trimmed();
    // "(10,0)" and its parts; a text without parentheses has neither.
    const QString sizes = open < 0 ? QString() : fieldTypeText.mid(open);
    const qsizetype comma = sizes.indexOf(u',');
    const QString widthOnly = sizes.isEmpty() ? QString()
                              : comma < 0     ? sizes
                                              : sizes.left(comma) + u')';

    QString firstStep = fieldTypeText;
    if (name.compare(QLatin1String("Double"), Qt::CaseInsensitive) == 0) {
        QString decimals = comma < 0 ? QStringLiteral("0") : sizes.mid(comma + 1);
        decimals.chop(decimals.endsWith(u')') ? 1 : 0);
        firstStep = QStringLiteral("Double(%1)").arg(decimals.trimmed());
    } else if (name.compare(QLatin1String("Integer Autoinc"), Qt::CaseInsensitive) == 0) {
        firstStep = QStringLiteral("Integer Autoinc Nextvalue 0 Step 1");
    }

    const TypeRow* row = rowFor(name);
    const char* pattern = row ? templateFor(*row, dbms) : nullptr;
    if (!pattern)
        return firstStep;
    QString type = QString::fromLatin1(pattern);
    if (type.endsWith(QLatin1String("%wd")))
        type = type.chopped(3) + sizes;
    else if (type.endsWith(QLatin1String("%w")))
        type = type.chopped(2) + widthOnly;
    return type;
}

} // namespace dorvak::dbms
