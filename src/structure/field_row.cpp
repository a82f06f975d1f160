// field_row.cpp: the limits, checks and definitions of the structure editor's rows.
#include "structure/field_row.h"

#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <climits>

namespace dorvak::structure {

namespace {

// The type letters of the list, by position ("Integer" and "Integer autoinc" share I).
constexpr char ListLetters[] = "CYDTBFGIILMN";

// Types a table can hold that the list does not offer: kept as they are.
struct OtherType {
    const char* name;
    char letter;
};
// These names are tried only after the list names.
constexpr OtherType OtherTypes[] = {{"Varchar", 'V'}, {"Varbinary", 'Q'}, {"Blob", 'W'}, {"Picture", 'P'}};

// Width and decimal bounds of a type; a range of one value forces it.
struct Limits {
    int minWidth, maxWidth;
    // With -1, the limit follows the width: Numeric of width 10 allows up to 9 decimals.
    int maxDecimals; // -1: width - 1
};

// Names match in any letter case. Any name not matched here, the empty one included, falls into
// the fixed width-4 group.
Limits limitsOf(const QString& type)
{
    const auto is = [&](const char* name) { return type.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("Character") || is("Varchar") || is("Varbinary"))
        return {1, 254, 0};
    if (is("Numeric") || is("Float"))
        return {1, 20, -1};
    if (is("Double"))
        return {8, 8, 18};
    if (is("Currency") || is("Date") || is("DateTime"))
        return {8, 8, 0};
    if (is("Logical"))
        return {1, 1, 0};
    // General, Integer, Integer autoinc, Memo, Blob, Picture
    return {4, 4, 0};
}

} // namespace

// The position of a name in typeNames picks its letter, so ListLetters must keep the order of
// dbf::TypeNameList. An unknown or empty name gives 'C'.
char typeLetter(const QString& type)
{
    const QStringList names = typeNames();
    for (int idx = 0; idx < names.size(); ++idx)
        if (names[idx].compare(type.trimmed(), Qt::CaseInsensitive) == 0)
            return ListLetters[idx];
    for (const OtherType& other : OtherTypes)
        if (type.trimmed().compare(QLatin1String(other.name), Qt::CaseInsensitive) == 0)
            return other.letter;
    return 'C';
}

bool FieldRow::isAutoinc() const
{
    return type.trimmed().compare(QLatin1String("Integer autoinc"), Qt::CaseInsensitive) == 0;
}

// Built afresh on each call from the engine's list, which fixes the order the Type editor shows.
QStringList typeNames()
{
    QStringList names;
    for (const std::string& name : dbf::TypeNameList())
        names.append(QString::fromStdString(name));
    return names;
}

// The list is searched first, so it decides the returned spelling; "  numeric " gives the list's
// own form of that name.
QString canonicalTypeName(const QString& text)
{
    const QString wanted = text.trimmed();
    for (const QString& name : typeNames())
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    for (const OtherType& other : OtherTypes)
        if (wanted.compare(QLatin1String(other.name), Qt::CaseInsensitive) == 0)
            return QLatin1String(other.name);
    return {};
}

bool isListedTypeName(const QString& text)
{
    const QString wanted = text.trimmed();
    const QStringList names = typeNames();
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& name) { return name.compare(wanted, Qt::CaseInsensitive) == 0; });
}

// Example: Numeric with width 25 and decimals 30 becomes width 20 and decimals 19. Double with
// width 3 becomes width 8, with decimals held to 0..18.
void applyRowRules(FieldRow& row)
{
    const Limits limits = limitsOf(row.type.trimmed());
    row.width = std::clamp(row.width, limits.minWidth, limits.maxWidth);
    const int maxDecimals = limits.maxDecimals < 0 ? row.width - 1 : limits.maxDecimals;
    row.decimals = std::clamp(row.decimals, 0, maxDecimals);
    if (row.isAutoinc()) {
        // -INT_MAX rather than INT_MIN, so INT_MIN is raised by one. A step of 0 becomes 1.
        row.nextValue = std::clamp<int32_t>(row.nextValue, -INT_MAX, INT_MAX);
        row.step = std::clamp(row.step, 1, 255);
        row.acceptsNull = false;
    } else {
        // Resetting these on every other type makes two rows equal when they differ only in
        // leftover auto-increment settings, because FieldRow compares all its members.
        row.nextValue = 0;
        row.step = 0;
    }
}

// The order of the checks decides the problem reported: "12" and "+5" give Number, "1a" gives
// StartsWithDigit. Empty is checked first because front() needs a character.
NameProblem checkFieldName(const QString& name)
{
    if (name.isEmpty())
        return NameProblem::Empty;
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    if (wholeNumber.match(name).hasMatch())
        return NameProblem::Number;
    if (name.front().isDigit())
        return NameProblem::StartsWithDigit;
    // A letter or underscore, then up to 9 more, so 10 characters at most.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,9}$"));
    if (!valid.match(name).hasMatch())
        return NameProblem::Invalid;
    return NameProblem::None;
}

QString nameProblemText(NameProblem problem, const QString& name)
{
    switch (problem) {
    case NameProblem::None:
        return {};
    case NameProblem::Empty:
        return QCoreApplication::translate("TfrmStruct", "Empty field name is not allowed", "IDS_9");
    case NameProblem::Number:
        return QCoreApplication::translate("TfrmStruct", "Number as field name is not allowed", "IDS_10");
    case NameProblem::StartsWithDigit:
        return QCoreApplication::translate("TfrmStruct", "Field name must begins with letter or underscore", "IDS_11");
    case NameProblem::Invalid:
        return QCoreApplication::translate(
                   "TfrmStruct", "Field name \"%1\" is not valid: use up to 10 letters, digits or underscores",
                   "FieldNameInvalid")
            .arg(name);
    case NameProblem::Taken:
        return QCoreApplication::translate("TfrmStruct", "There is a field named \"%1\" already", "FieldNameTaken")
            .arg(name);
    }
    // Reached only for a value outside the enumerators.
    return {};
}

// Example: "[price] N(10,2) NOT NULL". An auto-increment row writes no width or decimals, and
// applyRowRules has already made it NOT NULL.
QString fieldDefinition(const FieldRow& row)
{
    QString text = u'[' + row.name.trimmed() + QLatin1String("] ");
    if (row.isAutoinc()) {
        text += QStringLiteral("I AUTOINC NEXTVALUE %1 STEP %2").arg(row.nextValue).arg(row.step);
    } else {
        text += QStringLiteral("%1(%2,%3)").arg(QLatin1Char(typeLetter(row.type))).arg(row.width).arg(row.decimals);
    }
    if (!row.acceptsNull)
        text += QLatin1String(" NOT NULL");
    if (row.binary)
        text += QLatin1String(" NOCPTRANS");
    // A Double is declared by its decimals alone.
    text.replace(QLatin1String("B(8,"), QLatin1String("B("));
    return text;
}

QString createTableStatement(const QString& target, const std::vector<FieldRow>& rows)
{
    QStringList definitions;
    for (const FieldRow& row : rows)
        definitions.append(fieldDefinition(row));
    // The target is written between double quotes, and the definitions follow the row order.
    return QLatin1String("CREATE TABLE \"") + target + QLatin1String("\" (") + definitions.join(u',') + u')';
}

std::vector<FieldRow> rowsOfTable(const std::filesystem::path& table)
{
    const std::unique_ptr<dbf::Table> opened = dbf::Table::open(table);
    std::vector<FieldRow> rows;
    for (int fieldIdx : opened->userFields()) {
        const dbf::Field& field = opened->fields()[fieldIdx];
        FieldRow row;
        // Field names are read one byte to a character.
        row.name = QString::fromLatin1(field.name.c_str());
        row.type = QString::fromStdString(dbf::FieldTypeNameOf(field.type, field.flags));
        if (field.isAutoinc())
            row.type = QStringLiteral("Integer autoinc");
        row.width = field.width;
        // Currency has a limit of 0 decimals here, so the row passes applyRowRules unchanged, and
        // the preview does not see a change that was never made.
        row.decimals = row.type == QLatin1String("Currency") ? 0 : field.decimals;
        row.acceptsNull = field.acceptsNull();
        row.binary = field.isBinary();
        if (field.isAutoinc()) {
            row.nextValue = field.autoincNext;
            row.step = field.autoincStep;
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace dorvak::structure
