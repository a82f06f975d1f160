/*
 * Decides whether one column text passes one filter edit. filterAccepts trims the filter and drops
 * one leading "=", then computes a containment or equality result, and then lets a matching
 * comparison prefix replace that result. sameIgnoringAsciiCase supplies the case-blind equality
 * and folds only the letters a to z.
 */
#include "model/record_filter.h"

#include <QLocale>

namespace dorvak::model {

namespace {

bool sameIgnoringAsciiCase(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        // Only ASCII lower-case letters are raised; every other code unit must match exactly.
        if (x >= 'a' && x <= 'z')
            x = static_cast<char16_t>(x - 32);
        if (y >= 'a' && y <= 'z')
            y = static_cast<char16_t>(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

bool filterAccepts(const QString& filterText, const QString& value, bool caseSensitive, bool partialCompare)
{
    QString f = filterText.trimmed();
    if (f.startsWith(u'='))
        f.remove(0, 1);

    bool result;
    if (partialCompare) {
        // An empty text occurs nowhere: an edit of blanks keeps no record.
        if (f.isEmpty())
            result = false;
        else if (caseSensitive)
            result = value.contains(f);
        else
            result = QLocale().toUpper(value).contains(QLocale().toUpper(f));
    } else {
        // Without partial compare, the case-blind test folds only ASCII letters, while the partial
        // branch upper-cases through the current locale.
        result = caseSensitive ? f == value : sameIgnoringAsciiCase(f, value);
    }
    // A filter that is empty, or "=" alone, skips the operators: partial compare gives false and
    // equality keeps only empty values.
    if (f.isEmpty())
        return result;

    // Comparisons by character code; a later rule replaces an earlier one.
    if (f.startsWith(u'>'))
        result = value.compare(f.mid(1)) > 0;
    // "<=5" also matches here and compares against "=5", but the "<=" rule below then replaces
    // that result.
    if (f.size() > 1 && f[0] == u'<' && f[1] != u'>')
        result = value.compare(f.mid(1)) < 0;
    // For example, "<>abc" keeps every value except "abc".
    if (f.startsWith(QLatin1String("<>")))
        result = value != f.mid(2);
    if (f.startsWith(QLatin1String(">=")))
        result = value.compare(f.mid(2)) >= 0;
    if (f.startsWith(QLatin1String("<=")))
        result = value.compare(f.mid(2)) <= 0;
    return result;
}

} // namespace dorvak::model
