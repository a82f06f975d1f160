#include "sql/statement_splitting.h"

#include <QRegularExpression>

namespace dorvak::sql {

QStringList SplitStatements(const QString& text)
{
    const QString source = text + QStringLiteral("\r\n");
    QString out;
    out.reserve(source.size());
    QChar quote; // the quote character of the text being read, or null outside quotes
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            out += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            out += c;
            continue;
        }
        if (c == u'-' && i + 1 < source.size() && source[i + 1] == u'-') {
            // The comment up to its line end becomes one blank. A line that held
            // nothing but the comment goes with its line break, so a comment
            // between the lines of a statement does not split it; after text the
            // line break stays, so a comment never joins two statements.
            qsizetype end = i;
            while (end < source.size() && source[end] != u'\r' && source[end] != u'\n')
                ++end;
            const qsizetype lineStart = out.lastIndexOf(u'\n') + 1;
            const bool onlyComment = out.mid(lineStart).trimmed().isEmpty();
            if (onlyComment) {
                if (end + 1 < source.size() && source[end] == u'\r' && source[end + 1] == u'\n')
                    ++end;
                out += u' ';
                i = end; // the line break, if any, is dropped with the comment
            } else {
                out += u' ';
                i = end - 1; // the line break is copied next
            }
            continue;
        }
        if (c == u'/' && i + 1 < source.size() && source[i + 1] == u'*') {
            const qsizetype end = source.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0)
                break;
            i = end + 1;
            continue;
        }
        out += c;
    }
    QStringList lines = out.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (QString& line : lines)
        line = line.trimmed();
    lines.append(QString());
    return lines;
}

QStringList StatementsOf(const QStringList& lines)
{
    QStringList statements;
    QString current;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            if (!current.isEmpty())
                statements.append(current);
            current.clear();
            continue;
        }
        current += line + u' ';
    }
    if (!current.isEmpty())
        statements.append(current);
    return statements;
}

} // namespace dorvak::sql
