#pragma once
// sql_highlighter.h: colours for the SQL editors (TSynDorvak) and the messages
// log (TSynSQLMsg).
//
// Both work one line at a time: a headless tokenizer cuts a line into tokens
// and the QSyntaxHighlighter subclasses only turn token kinds into formats, so
// the token rules are tested without a window. The one construct that goes on
// over a line break is a /* block comment */; its open state is the block state
// QTextDocument keeps per line. Strings and line comments end with their line.
#include <QColor>
#include <QPalette>
#include <QStringView>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <span>
#include <string_view>
#include <vector>

class QTextDocument;

namespace dorvak::sql {

/// What a token is; the order is the one the highlighters have always used.
enum class SqlTokenKind {
    tkComment,
    tkDQString,
    tkIdentifier,
    tkKey,
    tkLineComment,
    tkNull, // a U+0000 in the line: it ends the line, nothing after it is scanned
    tkSpace,
    tkSQString,
    tkUnknown,
};

/// The state a line starts in; stored as the block state of its line. Only
/// rsBraceComment carries over: the tokenizer treats any other incoming value as
/// rsUnKnown and hands out no other value, as strings and "--" comments end with
/// their line. The remaining values keep the numbering of the stored states.
enum class SqlRange {
    rsUnKnown,
    rsBraceComment,
    rsSingleLineComment,
    rsSingleQuoteString,
    rsDoubleQuoteString,
};

/// One token of a line: `length` UTF-16 code units from `start`.
struct SqlToken {
    SqlTokenKind kind;
    qsizetype start;
    qsizetype length;
};

/// The keywords of the SQL editors, lower case and sorted (345 of them).
std::span<const std::string_view> sqlKeywords();

/// Whether `word` is a keyword, whatever its letter case.
bool isSqlKeyword(QStringView word);

/// The tokens of one line of an SQL editor. `state` is the state the line
/// starts in and, on return, the state the next line starts in.
std::vector<SqlToken> tokenizeSqlLine(QStringView line, SqlRange& state);

/// The tokens of one line of the messages log; "->" starts a red comment that
/// runs to the end of the line. Nothing carries over to the next line.
std::vector<SqlToken> tokenizeMessageLine(QStringView line);

/// The WCAG contrast ratio of two colours, from 1 (equal) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);

/// `colour` moved towards white or black, whichever lies farther from
/// `background`, until the two reach `minimum` contrast; unchanged when they do.
QColor readableOn(const QColor& colour, const QColor& background, double minimum = 4.5);

/// Statement colours of the SQL editors: keywords bold in the palette's
/// highlight colour, comments italic teal, strings red. One instance per document.
class TSynDorvak : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit TSynDorvak(const QPalette& palette, QTextDocument* document = nullptr);

    /// Takes the keyword colour from `palette` and recolours the document.
    void updateColors(const QPalette& palette);

    /// The format of a kind; an empty format leaves the editor's default.
    QTextCharFormat formatFor(SqlTokenKind kind) const;

protected:
    void highlightBlock(const QString& text) override;

private:
    void setKeyColor(const QPalette& palette);

    QTextCharFormat m_comment; // also used for "--" comments
    QTextCharFormat m_string;  // single- and double-quoted alike
    QTextCharFormat m_key;
};

/// Colours of the messages log: every line part from "->" on is red.
class TSynSQLMsg : public QSyntaxHighlighter {
    Q_OBJECT
public:
    /// The log's colours are fixed, so unlike TSynDorvak it needs no palette:
    /// its one keyword, a placeholder, keeps the editor's text colour.
    explicit TSynSQLMsg(QTextDocument* document = nullptr);

    QTextCharFormat formatFor(SqlTokenKind kind) const;

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat m_lineComment;
};

} // namespace dorvak::sql
