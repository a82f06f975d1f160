// The SQL editors' and the messages log's highlighters: the tokens of single
// lines, the block comment carried from line to line in a real document, and
// keyword colours that stay readable under the light and the dark theme.
#include "sql/sql_highlighter.h"

#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dorvak::sql {
namespace {

using namespace std::literals;

// One expected token. The text views static literals. It is compared through describe, so a
// mismatch prints both token lists.
struct Expected {
    SqlTokenKind kind;
    std::u16string_view text;
};

// The switch covers each enumerator. "?" is returned only for a value outside them.
const char* kindName(SqlTokenKind kind)
{
    switch (kind) {
    case SqlTokenKind::tkComment: return "Comment";
    case SqlTokenKind::tkDQString: return "DQString";
    case SqlTokenKind::tkIdentifier: return "Identifier";
    case SqlTokenKind::tkKey: return "Key";
    case SqlTokenKind::tkLineComment: return "LineComment";
    case SqlTokenKind::tkNull: return "Null";
    case SqlTokenKind::tkSpace: return "Space";
    case SqlTokenKind::tkSQString: return "SQString";
    case SqlTokenKind::tkUnknown: return "Unknown";
    }
    return "?";
}

/// "Key[select] Space[ ]": a failure shows both token lists side by side.
std::string describe(SqlTokenKind kind, QStringView text)
{
    // Invisible characters are escaped so failure output shows them; a CR LF pair, for example,
    // prints as \r\n.
    QString shown = text.toString();
    shown.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
    shown.replace(u'\t', QStringLiteral("\\t")).replace(QChar(u'\0'), QStringLiteral("\\0"));
    return std::string(kindName(kind)) + "[" + shown.toStdString() + "]";
}

std::string describe(QStringView line, const std::vector<SqlToken>& tokens)
{
    std::string out;
    for (const SqlToken& token : tokens)
        out += (out.empty() ? "" : " ") + describe(token.kind, line.sliced(token.start, token.length));
    return out;
}

std::string describe(const std::vector<Expected>& tokens)
{
    std::string out;
    // The same format as the other overload, so the two strings can be compared with EXPECT_EQ.
    for (const Expected& token : tokens)
        out += (out.empty() ? "" : " ") + describe(token.kind, QStringView(token.text));
    return out;
}

QString fromView(std::u16string_view text)
{
    // Converted with an explicit length so the embedded NUL of the "\0"sv cases is kept, not taken
    // as the end.
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

// Each case gives a line, the range state it starts in, the expected tokens, and the state left
// for the next line.
TEST(SqlTokenizer, LinesOfTheSqlEditor)
{
    using enum SqlTokenKind;
    using enum SqlRange;
    struct Case {
        const char* what;
        std::u16string_view line;
        SqlRange in;
        std::vector<Expected> tokens;
        SqlRange out;
    };
    // The cases fix the tokenizer's rules as they stand. Single letters such as t, b, c, d and y
    // are keywords. Digits, stars and parentheses are unknown, one token each. Minus and slash
    // alone are identifiers. An open quote ends with its line.
    const Case cases[] = {
        {"keywords in any letter case; t is a keyword", u"SELECT Select select x from T", rsUnKnown,
         {{tkKey, u"SELECT"}, {tkSpace, u" "}, {tkKey, u"Select"}, {tkSpace, u" "}, {tkKey, u"select"},
          {tkSpace, u" "}, {tkIdentifier, u"x"}, {tkSpace, u" "}, {tkKey, u"from"}, {tkSpace, u" "}, {tkKey, u"T"}},
         rsUnKnown},
        {"identifiers take digits and underscores after the first letter", u"_a1 log10 at_c(selects", rsUnKnown,
         {{tkIdentifier, u"_a1"}, {tkSpace, u" "}, {tkKey, u"log10"}, {tkSpace, u" "}, {tkKey, u"at_c"},
          {tkUnknown, u"("}, {tkIdentifier, u"selects"}},
         rsUnKnown},
        {"a number is one unknown token per digit", u"12", rsUnKnown, {{tkUnknown, u"1"}, {tkUnknown, u"2"}},
         rsUnKnown},
        {"an unterminated string runs to the end of its line only", u"'abc -- x", rsUnKnown,
         {{tkSQString, u"'abc -- x"}}, rsUnKnown},
        {"a string state does not carry over", u"abc'", rsSingleQuoteString,
         {{tkIdentifier, u"abc"}, {tkSQString, u"'"}}, rsUnKnown},
        {"quotes have no escapes", u"'it''s' \"x\"y \"open", rsUnKnown,
         {{tkSQString, u"'it'"}, {tkSQString, u"'s'"}, {tkSpace, u" "}, {tkDQString, u"\"x\""}, {tkKey, u"y"},
          {tkSpace, u" "}, {tkDQString, u"\"open"}},
         rsUnKnown},
        {"a line comment ends right after an encoded line break", u"select 1 -- one#13#10select", rsUnKnown,
         {{tkKey, u"select"}, {tkSpace, u" "}, {tkUnknown, u"1"}, {tkSpace, u" "}, {tkLineComment, u"-- one#13#10"},
          {tkKey, u"select"}},
         rsUnKnown},
        {"a line comment without a complete encoded break runs on", u"--a #13#1 /* b", rsUnKnown,
         {{tkLineComment, u"--a #13#1 /* b"}}, rsUnKnown},
        {"a single minus and slash are identifiers", u"a-b/c*d", rsUnKnown,
         {{tkIdentifier, u"a"}, {tkIdentifier, u"-"}, {tkKey, u"b"}, {tkIdentifier, u"/"}, {tkKey, u"c"},
          {tkUnknown, u"*"}, {tkKey, u"d"}},
         rsUnKnown},
        {"a block comment opens and stays open", u"x /* select", rsUnKnown,
         {{tkIdentifier, u"x"}, {tkSpace, u" "}, {tkComment, u"/*"}, {tkComment, u" select"}}, rsBraceComment},
        {"an open comment goes on over a whole line", u"select -- 'x'", rsBraceComment,
         {{tkComment, u"select -- 'x'"}}, rsBraceComment},
        {"an open comment goes on over an empty line", u"", rsBraceComment, {}, rsBraceComment},
        {"a keyword after the closing pair is a keyword", u"b */ from", rsBraceComment,
         {{tkComment, u"b */"}, {tkSpace, u" "}, {tkKey, u"from"}}, rsUnKnown},
        {"an empty comment closes at once", u"/**/x", rsUnKnown,
         {{tkComment, u"/*"}, {tkComment, u"*/"}, {tkIdentifier, u"x"}}, rsUnKnown},
        {"the slash of /*/ does not close the comment", u"/*/", rsUnKnown, {{tkComment, u"/*"}, {tkComment, u"/"}},
         rsBraceComment},
        {"blanks and control characters form one space token", u"\t \x01x a \r\n b", rsUnKnown,
         {{tkSpace, u"\t \x01"}, {tkIdentifier, u"x"}, {tkSpace, u" "}, {tkIdentifier, u"a"},
          {tkSpace, u" \r\n "}, {tkKey, u"b"}},
         rsUnKnown},
        {"line breaks stand alone, a carriage return with its line feed", u"a\r\nb\n\rc", rsUnKnown,
         {{tkIdentifier, u"a"}, {tkSpace, u"\r\n"}, {tkKey, u"b"}, {tkSpace, u"\n"}, {tkSpace, u"\r"},
          {tkKey, u"c"}},
         rsUnKnown},
        {"line breaks inside an open comment", u"\r\nx */", rsBraceComment,
         {{tkSpace, u"\r\n"}, {tkComment, u"x */"}}, rsUnKnown},
        {"letters outside ASCII are unknown, even one lower-casing to k", u"naïve \u212Aey é", rsUnKnown,
         {{tkIdentifier, u"na"}, {tkUnknown, u"ï"}, {tkIdentifier, u"ve"}, {tkSpace, u" "}, {tkUnknown, u"\u212A"},
          {tkIdentifier, u"ey"}, {tkSpace, u" "}, {tkUnknown, u"é"}},
         rsUnKnown},
        {"a NUL ends the line", u"a\0b"sv, rsUnKnown, {{tkIdentifier, u"a"}, {tkNull, u"\0"sv}}, rsUnKnown},
        {"a NUL leaves an open comment open", u"x\0*/"sv, rsBraceComment, {{tkComment, u"x"}, {tkNull, u"\0"sv}},
         rsBraceComment},
    };
    for (const Case& c : cases) {
        const QString line = fromView(c.line);
        // The state is copied because tokenizeSqlLine writes the end-of-line state back into it.
        SqlRange state = c.in;
        const std::vector<SqlToken> tokens = tokenizeSqlLine(line, state);
        EXPECT_EQ(describe(line, tokens), describe(c.tokens)) << c.what;
        EXPECT_EQ(state, c.out) << c.what;
    }
}

// The log tokenizer takes no state, so each line stands alone. Only "->" starts a comment, and kkk
// is its one keyword.
TEST(SqlTokenizer, LinesOfTheMessagesLog)
{
    using enum SqlTokenKind;
    struct Case {
        const char* what;
        std::u16string_view line;
        std::vector<Expected> tokens;
    };
    const Case cases[] = {
        {"an arrow at the start", u"-> failed", {{tkLineComment, u"-> failed"}}},
        {"an arrow after text", u"Error -> x", {{tkIdentifier, u"Error"}, {tkSpace, u" "}, {tkLineComment, u"-> x"}}},
        {"a blank between the signs", u"- > x",
         {{tkIdentifier, u"-"}, {tkSpace, u" "}, {tkUnknown, u">"}, {tkSpace, u" "}, {tkIdentifier, u"x"}}},
        {"a minus before the arrow", u"-->a", {{tkIdentifier, u"-"}, {tkLineComment, u"->a"}}},
        {"the arrow's comment ends after an encoded line break", u"->a#13#10b",
         {{tkLineComment, u"->a#13#10"}, {tkIdentifier, u"b"}}},
        {"kkk is the only keyword; quotes and digits are unknown", u"kkk KKK select '1'",
         {{tkKey, u"kkk"}, {tkSpace, u" "}, {tkKey, u"KKK"}, {tkSpace, u" "}, {tkIdentifier, u"select"},
          {tkSpace, u" "}, {tkUnknown, u"'"}, {tkUnknown, u"1"}, {tkUnknown, u"'"}}},
    };
    for (const Case& c : cases) {
        const QString line = fromView(c.line);
        EXPECT_EQ(describe(line, tokenizeMessageLine(line)), describe(c.tokens)) << c.what;
    }
}

TEST(SqlTokenizer, EveryKeywordIsRecognised)
{
    // The count pins the list's size, so any keyword added or dropped shows here.
    EXPECT_EQ(sqlKeywords().size(), 345u);
    for (const std::string_view keyword : sqlKeywords()) {
        // Each keyword, as listed and upper-cased, must come out as a single key token covering
        // the whole word.
        for (const QString& word : {QString::fromLatin1(keyword), QString::fromLatin1(keyword).toUpper()}) {
            SqlRange state = SqlRange::rsUnKnown;
            const std::vector<SqlToken> tokens = tokenizeSqlLine(word, state);
            EXPECT_EQ(describe(word, tokens), describe(SqlTokenKind::tkKey, word));
        }
    }
    // The check ignores letter case (Log10).
    for (const char* word : {"xmlupdategram", "at_c", "zap", "abs", "Log10"})
        EXPECT_TRUE(isSqlKeyword(QString::fromLatin1(word))) << word;
    // These must fail: a prefix match (selectx), a split word, a non-ASCII letter, and kkk, which
    // only the log highlighter knows.
    for (const char* word : {"", "kkk", "a", "selectx", "at c", "ätc"})
        EXPECT_FALSE(isSqlKeyword(QString::fromUtf8(word))) << word;
}

/// A format as "bold italic #rrggbb"; an empty string is the editor's default.
std::string lookOf(const QTextCharFormat& format)
{
    // Only properties actually set are shown, so text in the default look gives "".
    std::string look;
    if (format.fontWeight() >= QFont::Bold)
        look += "bold ";
    if (format.fontItalic())
        look += "italic ";
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        look += format.foreground().color().name().toStdString();
    return look;
}

/// The look the highlighter gave character `pos` of `block`.
std::string lookAt(const QTextBlock& block, int pos)
{
    // Takes the first format range holding pos. A character in no range has the default look and
    // gives "".
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (pos >= range.start && pos < range.start + range.length)
            return lookOf(range.format);
    return {};
}

TEST(TSynDorvakTest, BlockCommentCarriesOverToTheNextLine)
{
    using enum SqlTokenKind;
    // An editor's document: a bare QTextDocument has no layout and reports no changes.
    QPlainTextEdit editor;
    // Highlighting has to run inside an editor's document.
    TSynDorvak highlighter(editor.palette(), editor.document());
    editor.setPlainText(QStringLiteral("select /* a\nb */ from t 'q'"));
    const QTextBlock first = editor.document()->firstBlock();
    const QTextBlock second = first.next();
    const std::string key = lookOf(highlighter.formatFor(tkKey));
    const std::string comment = lookOf(highlighter.formatFor(tkComment));
    EXPECT_EQ(comment, "italic #008080");
    EXPECT_EQ(lookOf(highlighter.formatFor(tkSQString)), "#ff0000");

    EXPECT_EQ(lookAt(first, 0), key);
    EXPECT_EQ(lookAt(first, 7), comment);  // "/*"
    EXPECT_EQ(lookAt(first, 10), comment); // "a"
    // The block's user state holds the range it ends in; the next block starts from it.
    EXPECT_EQ(first.userState(), int(SqlRange::rsBraceComment));
    EXPECT_EQ(lookAt(second, 0), comment); // "b */"
    EXPECT_EQ(lookAt(second, 3), comment);
    EXPECT_EQ(lookAt(second, 4), "");  // the blank
    EXPECT_EQ(lookAt(second, 5), key); // "from"
    EXPECT_EQ(lookAt(second, 10), key); // "t"
    EXPECT_EQ(lookAt(second, 12), "#ff0000");
    EXPECT_EQ(second.userState(), int(SqlRange::rsUnKnown));

    // Without the opening pair the second line is statement text again.
    QTextCursor cursor(editor.document());
    cursor.setPosition(first.position() + 7);
    cursor.setPosition(first.position() + 9, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    EXPECT_EQ(first.userState(), int(SqlRange::rsUnKnown));
    EXPECT_EQ(lookAt(second, 0), key); // "b" is a keyword
    // Outside a comment, "*" is an unknown token with no look.
    EXPECT_EQ(lookAt(second, 2), "");  // "*"
    EXPECT_EQ(lookAt(second, 5), key);
}

TEST(TSynSQLMsgTest, RedFromTheArrowOn)
{
    QPlainTextEdit log;
    TSynSQLMsg highlighter(log.document());
    // Only the second line has an arrow; the third has a blank between its signs.
    log.setPlainText(QStringLiteral("ok\nstep -> failed\n- > x"));
    const QTextBlock first = log.document()->firstBlock();
    EXPECT_EQ(lookAt(first, 0), "");
    EXPECT_EQ(lookAt(first.next(), 4), "");
    // "->" starts at 5 in "step -> failed", and 13 is the final "d", so the red runs to the end of
    // the line.
    EXPECT_EQ(lookAt(first.next(), 5), "#ff0000");
    EXPECT_EQ(lookAt(first.next(), 13), "#ff0000");
    EXPECT_EQ(lookAt(first.next().next(), 0), "");
    EXPECT_EQ(lookAt(first.next().next(), 4), "");
}

TEST(TSynDorvakTest, KeywordsStayReadableOnTheEditorBackground)
{
    // Fusion's standard palette serves as the light theme whatever the platform's own style is.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion);
    // Only Base and Highlight are set; the other roles keep their defaults.
    const auto paletteOf = [](QColor base, QColor highlight) {
        QPalette palette;
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Highlight, highlight);
        return palette;
    };
    struct Case {
        const char* what;
        QPalette palette;
        bool keepsHighlight;
    };
    const Case cases[] = {
        {"the light theme", fusion->standardPalette(), false},
        {"the dark theme", paletteOf(QColor(30, 30, 32), QColor(38, 110, 190)), false},
        {"a highlight dark enough already", paletteOf(Qt::white, QColor(0, 0, 128)), true},
    };
    QPlainTextEdit editor;
    editor.setPlainText(QStringLiteral("select"));
    // Built with a default palette; updateColors applies each case's palette in turn.
    TSynDorvak highlighter(QPalette(), editor.document());
    for (const Case& c : cases) {
        highlighter.updateColors(c.palette);
        const QColor highlight = c.palette.color(QPalette::Highlight);
        const QColor key = highlighter.formatFor(SqlTokenKind::tkKey).foreground().color();
        // 4.5 is the WCAG minimum contrast for normal text.
        EXPECT_GE(contrastRatio(key, c.palette.color(QPalette::Base)), 4.5) << c.what;
        // The keyword colour equals the highlight only when that highlight already contrasts
        // enough with Base; otherwise it is replaced.
        EXPECT_EQ(key == highlight, c.keepsHighlight) << c.what << ": " << key.name().toStdString();
        // The document is recoloured at once.
        EXPECT_EQ(lookAt(editor.document()->firstBlock(), 0), "bold " + key.name().toStdString()) << c.what;
    }
}

} // namespace
} // namespace dorvak::sql
