#pragma once
// field_row.h: one row of the structure editor (a field as the user designs it),
// the limits a row is held to when it is posted, the field-name checks, and the
// field definition a row gives in CREATE TABLE and ALTER TABLE.
//
// A row names its type by the type name list ("Character", "Integer autoinc"...);
// a field of a type outside that list (Varchar, Blob...) keeps its name and is
// declared by its own letter, so such a field survives an edit of another column.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace dorvak::structure {

/// The editor's context for its texts.
inline constexpr const char* TextContext = "TfrmStruct";

struct FieldRow {
    QString name;
    QString type = QStringLiteral("Character"); // a name of the type name list
    int width = 10;
    int decimals = 0;
    bool acceptsNull = true;
    int32_t nextValue = 0; // Integer autoinc only
    int step = 0;          // Integer autoinc only, 1 to 255
    bool binary = false;   // NOCPTRANS, kept from the table; not edited

    bool operator==(const FieldRow&) const = default;
    bool isAutoinc() const;
};

/// The 12 names a row's type is picked from, in list order.
QStringList typeNames();
/// The list's spelling of `text` (trimmed, any letter case), or of the name of a
/// type outside the list that a table can hold (Varchar, Varbinary, Blob, Picture);
/// empty when it names no type.
QString canonicalTypeName(const QString& text);
/// The type letter a type name stands for ('C' for a name it does not know).
char typeLetter(const QString& type);
/// True when `text` names one of the 12 types of the list.
bool isListedTypeName(const QString& text);

/// Holds a posted row to its type's width, decimals, next value and step; an
/// auto-increment row does not accept NULL.
void applyRowRules(FieldRow& row);

/// What is wrong with a new field name; None when it may be used.
enum class NameProblem {
    None,
    Empty,           // "Empty field name is not allowed"
    Number,          // "Number as field name is not allowed"
    StartsWithDigit, // "Field name must begins with letter or underscore"
    Invalid,         // longer than 10 characters, or not only letters, digits and '_'
    Taken,           // another row has it
};
/// Checks a trimmed name on its own (Taken is for the caller, who knows the rows).
NameProblem checkFieldName(const QString& name);
/// The message shown for a problem with `name`, in the interface language.
QString nameProblemText(NameProblem problem, const QString& name);

/// "[name] C(30,0)", "[amount] B(2)", "[id] I AUTOINC NEXTVALUE 1 STEP 1 NOT NULL".
QString fieldDefinition(const FieldRow& row);

/// CREATE TABLE "target" ([a] C(10,0),...) over the rows in order.
QString createTableStatement(const QString& target, const std::vector<FieldRow>& rows);

/// One row per user field of `table`, in field order; throws dbf::DbfError.
std::vector<FieldRow> rowsOfTable(const std::filesystem::path& table);

} // namespace dorvak::structure
