// The column types of a server table created from a DBF structure.
#include "dbms/field_type_map.h"

#include <gtest/gtest.h>

namespace dorvak::dbms {
namespace {

TEST(FieldTypeMap, EachSystemGetsItsOwnType)
{
    struct Case {
        const char* typeText;
        Dbms dbms;
        const char* expected;
    };
    const Case cases[] = {
        {"Character(30,0)", Dbms::PostgreSql, "character varying(30)"},
        {"Numeric(10,2)", Dbms::PostgreSql, "numeric(10,2)"},
        {"Logical(1,0)", Dbms::PostgreSql, "boolean"},
        {"Memo(4,0)", Dbms::PostgreSql, "text"},
        {"Character(10,0)", Dbms::MsSql, "Varchar(10)"},
        {"Varchar(12,0)", Dbms::MySql, "VARCHAR(12)"},
        {"Numeric(10,2)", Dbms::Oracle, "DECIMAL(10,2)"},
        {"Float(20,4)", Dbms::MsSql, "Numeric(20,4)"},
        {"Float(20,4)", Dbms::MySql, "FLOAT(60,30)"},
        {"Double(8,2)", Dbms::MsSql, "Float"},
        {"Double(8,2)", Dbms::PostgreSql, "double precision"},
        {"Currency(8,4)", Dbms::MsAccess, "MONEY"},
        {"DateTime(8,0)", Dbms::PostgreSql, "timestamp"},
        {"Date(8,0)", Dbms::MySql, "DATETIME"},
        {"General(4,0)", Dbms::PostgreSql, "bytea"},
        {"Integer autoinc(4,0)", Dbms::PostgreSql, "integer"},
        {"integer(4,0)", Dbms::MsAccess, "INTEGER"},
        // Our own engine and "no system" keep the DBF's type text.
        {"Double(8,2)", Dbms::VisualFoxPro, "Double(2)"},
        {"Integer autoinc(4,0)", Dbms::VisualFoxPro, "Integer Autoinc Nextvalue 0 Step 1"},
        {"Character(10,0)", Dbms::None, "Character(10,0)"},
        // Types the systems have no row for keep the first step everywhere.
        {"Blob(4,0)", Dbms::PostgreSql, "Blob(4,0)"},
        {"Varbinary(10,0)", Dbms::MySql, "Varbinary(10,0)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fieldTypeToDbms(QString::fromLatin1(c.typeText), c.dbms).toStdString(), c.expected)
            << c.typeText << " on " << static_cast<int>(c.dbms);
}

TEST(FieldTypeMap, ListIndexOutsideTheSystemsIsNone)
{
    EXPECT_EQ(dbmsFromIndex(1), Dbms::PostgreSql);
    EXPECT_EQ(dbmsFromIndex(-1), Dbms::None);
    EXPECT_EQ(dbmsFromIndex(6), Dbms::None);
}

} // namespace
} // namespace dorvak::dbms
