// find_search.cpp: the statements of the find dialog and its cell test.

#include "tools/find_search.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace dorvak::tools {

namespace {

// These type letters are numeric: the value is turned to text with STR and trimmed before the LIKE
// test.
bool isNumeric(char type)
{
    switch (type) {
    case 'N':
    case 'F':
    case 'I':
    case 'Y':
    case 'B':
    case '+':
    case 'O':
        return true;
    default: return false;
    }
}

// Fields with these binary type letters are never searched.
bool isBinary(char type)
{
    return type == 'G' || type == 'P' || type == 'W' || type == 'Q';
}

// A field named with the table's alias, so a field called ORDER or DATE does not
// read as a keyword.
QString qualified(const QString& alias, const QString& name)
{
    // An empty alias leaves the field name bare.
    return alias.isEmpty() ? name : alias + u'.' + name;
}

// The field's value as the text the LIKE test reads.
QString valueText(const FindField& field, const QString& alias)
{
    const QString name = qualified(alias, field.name);
    if (isNumeric(field.type)) {
        // With decimals, the text form keeps that many places. A field of 2 decimals gives
        // ALLTRIM(STR(u.X, 20, 2)).
        if (field.decimals > 0)
            return QStringLiteral("ALLTRIM(STR(%1, 20, %2))").arg(name).arg(field.decimals);
        return QStringLiteral("ALLTRIM(STR(%1, 20))").arg(name);
    }
    switch (field.type) {
    // Logical fields are tested against the words True and False. Dates and times go through DTOC
    // and TTOC.
    case 'L': return QStringLiteral("IIF(%1, 'True', 'False')").arg(name);
    case 'D': return QStringLiteral("DTOC(%1)").arg(name);
    case 'T': return QStringLiteral("TTOC(%1)").arg(name);
    default: return QStringLiteral("ALLTRIM(%1)").arg(name);
    }
}

// The pattern uses * as the wildcard for partial search. For example, "ab" with partial on and
// case ignored gives UPPER('*ab*').
QString pattern(const FindOptions& options)
{
    QString text = options.text;
    if (options.partial)
        text = u'*' + text + u'*';
    QString literal = sqlLiteral(text);
    if (!options.caseSensitive)
        literal = QStringLiteral("UPPER(%1)").arg(literal);
    return literal;
}

// A text that SQL's LIKE reads as it is: no wildcard of its own.
bool plainForLike(const QString& text)
{
    // The % and _ characters would act as wildcards in SQL's LIKE, so a text holding either one
    // takes the dialect's LIKE() path instead.
    return !text.contains(u'%') && !text.contains(u'_');
}

QString fieldTest(const FindField& field, const QString& pattern, bool caseSensitive, const QString& alias)
{
    QString value = valueText(field, alias);
    if (!caseSensitive)
        value = QStringLiteral("UPPER(%1)").arg(value);
    // The pattern comes first and the value second in LIKE().
    return QStringLiteral("LIKE(%1, %2)").arg(pattern, value);
}

} // namespace

// Embedded quotes are doubled inside the quotes: O'Brien becomes 'O''Brien'.
QString sqlLiteral(const QString& text)
{
    QString doubled = text;
    doubled.replace(u'\'', QStringLiteral("''"));
    return u'\'' + doubled + u'\'';
}

QString findCondition(const std::vector<FindField>& fields, const FindOptions& options)
{
    return findCondition(fields, options, QString::fromLatin1(FindAlias));
}

QString findCondition(const std::vector<FindField>& fields, const FindOptions& options, const QString& alias)
{
    const QString literal = pattern(options);
    // A part of a text is SQL's LIKE in its own case, which compares by code as
    // the engine runs it, and ATC() in any case: several times quicker than the
    // dialect's LIKE() over UPPER().
    const bool nativeLike = options.partial && plainForLike(options.text);
    // The native pattern uses % around the text. It is used only for fields of replaceable types.
    const QString nativePattern = sqlLiteral(u'%' + options.text + u'%');
    QStringList tests;
    for (const FindField& field : fields) {
        // Unchecked and binary fields add no test.
        if (!field.checked || isBinary(field.type))
            continue;
        if (nativeLike && isReplaceable(field.type)) {
            const QString value = qualified(alias, field.name);
            if (options.caseSensitive)
                tests.append(QStringLiteral("%1 LIKE %2").arg(value, nativePattern));
            else
                tests.append(QStringLiteral("ATC(%1, %2) > 0").arg(sqlLiteral(options.text), value));
        } else
            tests.append(fieldTest(field, literal, options.caseSensitive, alias));
    }
    // Any one field matching is enough. With no field left, the condition is empty.
    return tests.join(QStringLiteral(" OR "));
}

QString nextCandidateStatement(const QString& tableFile, const QString& condition, bool up, uint32_t recordNumber)
{
    // Going down after record 5 gives SELECT MIN(RECNO()) ... AND RECNO() > 5. Going up gives MAX
    // and <.
    return QStringLiteral("SELECT %1(RECNO()) AS rn FROM \"%2\" AS %3 WHERE (%4) AND RECNO() %5 %6")
        .arg(up ? QStringLiteral("MAX") : QStringLiteral("MIN"), tableFile, QString::fromLatin1(FindAlias), condition,
             up ? QStringLiteral("<") : QStringLiteral(">"))
        .arg(recordNumber);
}

bool cellMatches(const QString& cellText, const FindOptions& options)
{
    // An empty search text matches no cell.
    if (options.text.isEmpty())
        return false;
    const Qt::CaseSensitivity cs = options.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (options.partial)
        return cellText.contains(options.text, cs);
    // A whole-cell compare ignores the cell's leading and trailing white space, but not the search
    // text's.
    return cellText.trimmed().compare(options.text, cs) == 0;
}

QString replaceInText(const QString& cellText, const FindOptions& options, const QString& replacement)
{
    if (!cellMatches(cellText, options))
        return cellText;
    // A whole-cell match replaces the entire text. A partial match replaces every occurrence, with
    // the case rule of the search.
    if (!options.partial)
        return replacement;
    QString out = cellText;
    return out.replace(options.text, replacement, options.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

bool isReplaceable(char type)
{
    return type == 'C' || type == 'V' || type == 'M';
}

ReplaceAllStatements replaceAllStatements(const QString& tableFile, const std::vector<FindField>& fields,
                                          const FindOptions& options, const QString& replacement)
{
    const QString literal = pattern(options);
    // An UPDATE names its table by the file's base name; a name that is no
    // identifier leaves the fields unqualified.
    QString alias = QFileInfo(tableFile).completeBaseName();
    // The base name is used as the qualifier only if it is a plain identifier. For example,
    // "my-table" fails the pattern, and the fields stay unqualified.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(alias).hasMatch())
        alias.clear();
    // The count query names its own alias, FindAlias, so its tests are built a second time with
    // that alias.
    const QString countAlias = QString::fromLatin1(FindAlias);
    QStringList counts;
    QStringList tests;
    QStringList countTests;
    QStringList sets;
    for (const FindField& field : fields) {
        if (!field.checked || !isReplaceable(field.type))
            continue;
        const QString test = fieldTest(field, literal, options.caseSensitive, alias);
        const QString name = qualified(alias, field.name);
        const QString countTest = fieldTest(field, literal, options.caseSensitive, countAlias);
        // Summing one IIF per field counts matching cells. A record matching in two fields adds 2.
        counts.append(QStringLiteral("IIF(%1, 1, 0)").arg(countTest));
        countTests.append(countTest);
        tests.append(test);
        // Partial replacement uses STRTRAN, whose last argument is 0 when case counts and 1 when
        // it is ignored. A whole-cell replacement is the literal itself.
        const QString changed =
            options.partial ? QStringLiteral("STRTRAN(%1, %2, %3, 1, -1, %4)")
                                  .arg(name, sqlLiteral(options.text), sqlLiteral(replacement))
                                  .arg(options.caseSensitive ? 0 : 1)
                            : sqlLiteral(replacement);
        // Each field is set to its changed text only where its own test holds. It keeps its value
        // otherwise, even within a record that matched through another field.
        sets.append(QStringLiteral("%1 = IIF(%2, %3, %4)").arg(field.name, test, changed, name));
    }
    // With no replaceable checked field, both statements are empty.
    if (tests.isEmpty())
        return {};
    return {QStringLiteral("SELECT SUM(%1) AS n FROM \"%2\" AS %3 WHERE %4")
                .arg(counts.join(QStringLiteral(" + ")), tableFile, countAlias, countTests.join(QStringLiteral(" OR "))),
            QStringLiteral("UPDATE \"%1\" SET %2 WHERE %3")
                .arg(tableFile, sets.join(QStringLiteral(", ")), tests.join(QStringLiteral(" OR ")))};
}

} // namespace dorvak::tools
