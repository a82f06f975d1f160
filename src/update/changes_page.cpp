// changes_page.cpp: cutting the changes out of the version-history page.
//
// The page is HTML written by us for people, not a format: the newest entries
// come first, each under an <h2> heading that starts with the product name, and
// an older entry's heading carries its version mark ("v3.15"). So the text
// above our own mark is what changed since; its first heading names the newest
// version and build, whose digits are compared with ours.
#include "update/changes_page.h"

#include <QStringList>

namespace dorvak::update {

QString runningVersion(const QString& fileVersion)
{
    QStringList parts = fileVersion.split(u'.');
    if (parts.size() >= 4 && parts[2] == QLatin1String("0"))
        parts.removeAt(2);
    return parts.join(u'.');
}

QString versionMark(const QString& version)
{
    const qsizetype lastDot = version.lastIndexOf(u'.');
    return QLatin1Char('v') + (lastDot < 0 ? version : version.left(lastDot));
}

namespace {

constexpr int MaxDigits = 18; // what fits a qint64

std::optional<qint64> digitsAsNumber(const QString& digits)
{
    if (digits.isEmpty() || digits.size() > MaxDigits)
        return std::nullopt;
    qint64 number = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

} // namespace

std::optional<qint64> versionNumber(const QString& version)
{
    QString digits = version;
    digits.remove(u'.');
    return digitsAsNumber(digits);
}

QString cutChanges(const QString& page, const QString& mark)
{
    const qsizetype start = page.indexOf(QLatin1String("<h2>Dorvak"));
    if (start < 0 || mark.isEmpty())
        return {};
    const qsizetype end = page.indexOf(mark);
    if (end <= start)
        return {};
    // Pages may come with either line end; the rules below are written for one.
    QString text = page.mid(start, end - start);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n\n"), QLatin1String("\n"));

    // The last line is the start of our own heading.
    QStringList lines = text.split(u'\n');
    lines.removeLast();
    if (lines.isEmpty())
        return {}; // our own heading comes first: nothing is newer
    text = lines.join(u'\n') + u'\n';

    text.remove(QLatin1String("\n<ul class=\"check\">"));
    text.remove(QLatin1String("\n<p>&nbsp;</p>"));
    text.replace(QLatin1String("<li>"), QStringLiteral("\u2022 "));
    for (qsizetype open = text.indexOf(u'<'); open >= 0; open = text.indexOf(u'<', open)) {
        const qsizetype close = text.indexOf(u'>', open);
        text.remove(open, close < 0 ? text.size() - open : close - open + 1);
    }
    static const std::pair<const char*, const char*> Entities[] = {
        {"&quot;", "\""}, {"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}, {"&apos;", "'"}, {"&nbsp;", " "},
    };
    for (const auto& [entity, character] : Entities)
        text.replace(QLatin1String(entity), QLatin1String(character), Qt::CaseInsensitive);
    return text;
}

std::optional<qint64> newestVersionNumber(const QString& changes)
{
    const qsizetype paren = changes.indexOf(QLatin1String(" ("));
    if (paren < 0)
        return std::nullopt;
    QString digits;
    for (QChar c : changes.left(paren + 2))
        if (c >= u'0' && c <= u'9')
            digits += c;
    return digitsAsNumber(digits);
}

bool offersNewerVersion(qint64 running, const QString& changes)
{
    const std::optional<qint64> newest = newestVersionNumber(changes);
    return newest && running < *newest;
}

} // namespace dorvak::update
