// sql_script_editor.cpp: the script editor's highlighter.
//
// The block states: 0 nothing open, 1 inside '...', 2 inside "...", 3 inside
// a /* comment */. A doubled quote stays inside its string.
#include "dbms/sql_script_editor.h"

#include <QColor>
#include <QSet>

namespace dorvak::dbms {

namespace {

// The state is stored per block, so the next line knows whether it starts inside a string or
// comment.
enum State { Plain = 0, InSingle = 1, InDouble = 2, InComment = 3 };

bool isKeyword(const QString& word)
{
    static const QSet<QString> keywords = {
        QStringLiteral("ADD"),      QStringLiteral("ALTER"),       QStringLiteral("AND"),    QStringLiteral("AS"),
        QStringLiteral("ASC"),      QStringLiteral("BEGIN"),       QStringLiteral("BY"),     QStringLiteral("COMMIT"),
        QStringLiteral("CREATE"),   QStringLiteral("DEFAULT"),     QStringLiteral("DELETE"), QStringLiteral("DESC"),
        QStringLiteral("DISTINCT"), QStringLiteral("DROP"),        QStringLiteral("EXISTS"), QStringLiteral("FROM"),
        QStringLiteral("GO"),       QStringLiteral("GROUP"),       QStringLiteral("HAVING"), QStringLiteral("IF"),
        QStringLiteral("IN"),       QStringLiteral("INDEX"),       QStringLiteral("INSERT"), QStringLiteral("INTO"),
        QStringLiteral("IS"),       QStringLiteral("JOIN"),        QStringLiteral("KEY"),    QStringLiteral("LIKE"),
        QStringLiteral("NOT"),      QStringLiteral("NULL"),        QStringLiteral("ON"),     QStringLiteral("OR"),
        QStringLiteral("ORDER"),    QStringLiteral("PRIMARY"),     QStringLiteral("SELECT"), QStringLiteral("SET"),
        QStringLiteral("TABLE"),    QStringLiteral("TRANSACTION"), QStringLiteral("UNION"),  QStringLiteral("UPDATE"),
        QStringLiteral("VALUES"),   QStringLiteral("WHERE"),       QStringLiteral("WITH"),
    };
    // Matching is case-insensitive: "select" and "Select" both count as SELECT.
    return keywords.contains(word.toUpper());
}

} // namespace

SqlScriptHighlighter::SqlScriptHighlighter(const QPalette& palette, QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    // A base colour in the darker half of QColor's 0 to 255 lightness range picks the colours for
    // dark themes.
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    m_keyword.setFontWeight(QFont::Bold);
    m_keyword.setForeground(dark ? QColor(0x7f, 0xb4, 0xff) : QColor(0x00, 0x00, 0xa0));
    m_string.setForeground(dark ? QColor(0xff, 0x8c, 0x8c) : QColor(0xb0, 0x00, 0x00));
    m_number.setForeground(dark ? QColor(0xe0, 0x9c, 0xff) : QColor(0x80, 0x00, 0x80));
    m_comment.setFontItalic(true);
    m_comment.setForeground(dark ? QColor(0x6f, 0xc8, 0xc8) : QColor(0x00, 0x80, 0x80));
}

QTextCharFormat SqlScriptHighlighter::formatFor(Kind kind) const
{
    switch (kind) {
    case Kind::Keyword:
        return m_keyword;
    case Kind::String:
        return m_string;
    case Kind::Number:
        return m_number;
    case Kind::Comment:
        return m_comment;
    }
    // Reached only for a value outside the enum, which gets an empty format.
    return {};
}

void SqlScriptHighlighter::highlightBlock(const QString& text)
{
    const qsizetype length = text.size();
    // The first block reports -1 as its previous state, which counts as Plain.
    int state = previousBlockState() < 0 ? Plain : previousBlockState();
    qsizetype pos = 0;

    // Runs an open string from `from` to its closing quote; returns where it ends.
    const auto closeString = [&](qsizetype from, QChar quote) {
        // A doubled quote is stepped over, and a backslash escapes nothing. For "'it''s' x" from 1
        // the pair at 3 and 4 is skipped and the quote at 6 returns 7; a line ending inside the
        // string gives -1.
        qsizetype at = from;
        while (at < length) {
            if (text.at(at) == quote) {
                if (at + 1 < length && text.at(at + 1) == quote) {
                    at += 2;
                    continue;
                }
                return at + 1;
            }
            ++at;
        }
        return qsizetype(-1);
    };

    // A string left open on an earlier line is closed first: the run up to its end, or the whole
    // line, is coloured as string.
    if (state == InSingle || state == InDouble) {
        const qsizetype end = closeString(0, state == InSingle ? QLatin1Char('\'') : QLatin1Char('"'));
        setFormat(0, end < 0 ? length : end, m_string);
        if (end < 0) {
            setCurrentBlockState(state);
            return;
        }
        pos = end;
        state = Plain;
    } else if (state == InComment) {
        const qsizetype end = text.indexOf(QStringLiteral("*/"));
        setFormat(0, end < 0 ? length : end + 2, m_comment);
        if (end < 0) {
            setCurrentBlockState(state);
            return;
        }
        pos = end + 2;
        state = Plain;
    }

    while (pos < length) {
        const QChar c = text.at(pos);
        // An unclosed quote colours to the end of the line and carries its state to the next one.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = closeString(pos + 1, c);
            setFormat(pos, (end < 0 ? length : end) - pos, m_string);
            if (end < 0) {
                state = c == QLatin1Char('\'') ? InSingle : InDouble;
                break;
            }
            pos = end;
        } else if (c == QLatin1Char('-') && pos + 1 < length && text.at(pos + 1) == QLatin1Char('-')) {
            // A -- comment ends with the line and leaves the state Plain.
            setFormat(pos, length - pos, m_comment);
            break;
        } else if (c == QLatin1Char('/') && pos + 1 < length && text.at(pos + 1) == QLatin1Char('*')) {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), pos + 2);
            setFormat(pos, (end < 0 ? length : end + 2) - pos, m_comment);
            if (end < 0) {
                state = InComment;
                break;
            }
            pos = end + 2;
        } else if (c.isDigit()) {
            // A number runs over digits and dots, so "3.14" is one number, and so is "1.2.3".
            qsizetype end = pos;
            while (end < length && (text.at(end).isDigit() || text.at(end) == QLatin1Char('.')))
                ++end;
            setFormat(pos, end - pos, m_number);
            pos = end;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            // Letters, digits and underscores make one word; only words in the keyword set are
            // coloured.
            qsizetype end = pos;
            while (end < length && (text.at(end).isLetterOrNumber() || text.at(end) == QLatin1Char('_')))
                ++end;
            if (isKeyword(text.mid(pos, end - pos)))
                setFormat(pos, end - pos, m_keyword);
            pos = end; // a digit inside a name is no number
        } else {
            ++pos;
        }
    }
    // Storing the final state lets QSyntaxHighlighter rehighlight the following lines when it
    // changes, as when a quote or comment is opened or closed.
    setCurrentBlockState(state);
}

} // namespace dorvak::dbms
