#pragma once
// field_type_map.h: the column type that a DBF field gets in a table created on a
// database server, for each of the six systems a transfer or a script targets.
//
// The input is the field type text the table window shows, name(width,decimals),
// such as "Character(10,0)" or "Integer autoinc(4,0)". Visual FoxPro and "no
// system" keep the DBF's own type text, so a script for our own engine reads back.
#include <QString>

namespace dorvak::dbms {

/// The systems, numbered as in the DBMS lists of the dialogs and the batch flags.
enum class Dbms : int { None = -1, MsSql = 0, PostgreSql = 1, VisualFoxPro = 2, MySql = 3, Oracle = 4, MsAccess = 5 };

/// Dbms from a list index; anything outside 0..5 is Dbms::None.
Dbms dbmsFromIndex(int index);

/// The column type for `fieldTypeText` on `dbms`: "character varying(30)" for
/// Character(30,0) on PostgreSQL, "Double(2)" for Double(8,2) on Visual FoxPro.
QString fieldTypeToDbms(const QString& fieldTypeText, Dbms dbms);

} // namespace dorvak::dbms
