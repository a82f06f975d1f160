// sql_highlighter.cpp: the token rules of the SQL editors and the messages log.
//
// A line is scanned from its first character, one token at a time; each token is
// decided by the character it starts with. Identifiers are ASCII only: a letter
// outside ASCII is a one-character unknown token, and keywords are matched on an
// ASCII lower-case form, so a character that lower-cases to an ASCII letter (the
// Kelvin sign) never turns into a keyword.
#include "sql/sql_highlighter.h"

#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace dorvak::sql {

namespace {

constexpr std::array<std::string_view, 345> Keywords = {
    "abs", "acopy", "acos", "adatabases", "adbobjects", "add", "adel", "aelement", "aerror", "afields", "ains",
    "alen", "alias", "all", "alltrim", "alter", "and", "ansi", "append", "as", "asc", "ascan", "asin", "asort",
    "asqlhandles", "asubscript", "at", "at_c", "atan", "atc", "atcc", "atcline", "atline", "atn2", "aused",
    "autoinc", "autoincerror", "average", "b", "begin", "between", "bitand", "bitclear", "bitlshift", "bitnot",
    "bitor", "bitrshift", "bitset", "bittest", "bitxor", "blank", "blob", "blocksize", "bof", "by", "c",
    "calculate", "candidate", "case", "cdx", "ceiling", "char", "character", "chr", "chrtran", "chrtranc",
    "clearresultset", "close", "cmonth", "cnt", "codepage", "collate", "column", "continue", "count", "create",
    "currency", "cursor", "d", "database", "date", "datetime", "day", "dbc", "dbf", "dbused", "default", "delete",
    "deleted", "desc", "descending", "difference", "dimension", "diskspace", "distinct", "dmy", "do", "double",
    "dow", "drop", "dtoc", "dtor", "dtos", "dtot", "empty", "end", "endcase", "enddo", "endfor", "endif", "endscan",
    "enginebehavior", "eof", "error", "evaluate", "exact", "exclusive", "execscript", "exit", "exp", "f", "fcount",
    "fdate", "fdow", "field", "fields", "file", "filter", "fixed", "fldlist", "float", "flock", "floor", "flush",
    "for", "found", "free", "from", "fsize", "ftime", "full", "fullpath", "function", "fv", "fweek", "g", "gather",
    "general", "getcp", "getfldstate", "getnextmodified", "getresultset", "go", "gomonth", "goto", "group",
    "having", "header", "hour", "hours", "i", "icase", "idxcollate", "if", "iif", "in", "indbc", "index", "inlist",
    "insert", "int", "integer", "into", "is", "isalpha", "isblank", "isdigit", "isexclusive", "isleadbyte",
    "islower", "isnull", "isreadonly", "isupper", "join", "key", "keymatch", "l", "left", "leftc", "len", "lenc",
    "like", "likec", "local", "locate", "lock", "log", "log10", "logical", "lookup", "lower", "lparameters",
    "ltrim", "lupdate", "m", "max", "mdx", "mdy", "memlines", "memo", "message", "min", "minute", "mline", "mod",
    "month", "mton", "multilocks", "n", "ndx", "near", "nextvalue", "nocptrans", "normalize", "not", "note",
    "notify", "ntom", "null", "num", "numeric", "nvl", "occurs", "oldval", "on", "open", "optimize", "or", "order",
    "os", "pack", "padc", "padl", "padr", "parameters", "path", "payment", "percent", "pi", "primary", "private",
    "procedure", "program", "proper", "public", "pv", "rand", "rat", "ratc", "ratline", "recall", "reccount",
    "recno", "recsize", "refresh", "relation", "remove", "rename", "replace", "replicate", "reprocess", "retry",
    "return", "right", "rightc", "rlock", "rollback", "round", "rtod", "rtrim", "scan", "scatter", "sec", "seconds",
    "seek", "select", "set", "setfldstate", "setresultset", "sign", "sin", "skip", "sort", "space", "sqrt", "step",
    "store", "str", "strconv", "strtran", "stuff", "stuffc", "substr", "substrc", "sum", "t", "table",
    "tablerevert", "tableupdate", "tag", "tagcount", "tagno", "tan", "target", "time", "to", "top", "total",
    "transaction", "trim", "ttoc", "ttod", "txnlevel", "type", "udfparms", "union", "unique", "unlock", "update",
    "upper", "use", "used", "val", "values", "version", "volume", "w", "week", "where", "while", "xmltocursor",
    "xmlupdategram", "y", "year", "zap",
};

static_assert(std::ranges::is_sorted(Keywords), "the keyword lookup is a binary search");
static_assert(std::ranges::adjacent_find(Keywords) == Keywords.end(), "a keyword is listed twice");

/// A line break written out as text; a line comment ends right after it.
constexpr QStringView EncodedLineBreak = u"#13#10";

/// The log's one keyword, a placeholder.
constexpr std::string_view MessageKeyword = "kkk";

constexpr QColor CommentColor(0, 128, 128); // teal
constexpr QColor StringColor(255, 0, 0);

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool startsIdentifier(char16_t c)
{
    return isAsciiLetter(c) || c == u'_';
}

bool continuesIdentifier(char16_t c)
{
    return startsIdentifier(c) || (c >= u'0' && c <= u'9');
}

/// `word` in ASCII lower case; the caller passes identifier characters only.
std::string lowerAscii(QStringView word)
{
    std::string lower;
    lower.reserve(word.size());
    for (QChar c : word) {
        const char16_t u = c.unicode();
        lower.push_back(static_cast<char>(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u));
    }
    return lower;
}

bool isAsciiIdentifier(QStringView word)
{
    return !word.isEmpty() && startsIdentifier(word.front().unicode()) &&
           std::all_of(word.begin(), word.end(), [](QChar c) { return continuesIdentifier(c.unicode()); });
}

/// The line up to its first U+0000, which ends it as the end of the text does.
QStringView scannedPart(QStringView line)
{
    const qsizetype nul = line.indexOf(QChar(u'\0'));
    return nul < 0 ? line : line.first(nul);
}

// Each of the following takes the position a token starts at and gives the one
// after it.

/// A carriage return takes a line feed after it along; a line feed stands alone.
qsizetype lineBreakEnd(QStringView text, qsizetype pos)
{
    if (text[pos] == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n')
        return pos + 2;
    return pos + 1;
}

/// Any other control character or blank runs on over everything up to U+0020,
/// line breaks included.
qsizetype spaceEnd(QStringView text, qsizetype pos)
{
    while (pos < text.size() && text[pos].unicode() <= 32)
        ++pos;
    return pos;
}

/// A comment that runs to the end of the line, or just past the encoded line break.
qsizetype lineCommentEnd(QStringView text, qsizetype pos)
{
    const qsizetype lineBreak = text.indexOf(EncodedLineBreak, pos + 2);
    return lineBreak < 0 ? text.size() : lineBreak + EncodedLineBreak.size();
}

/// A quoted string through its closing quote, or to the end of the line; no escapes.
qsizetype quotedEnd(QStringView text, qsizetype pos)
{
    const qsizetype close = text.indexOf(text[pos], pos + 1);
    return close < 0 ? text.size() : close + 1;
}

qsizetype identifierEnd(QStringView text, qsizetype pos)
{
    ++pos;
    while (pos < text.size() && continuesIdentifier(text[pos].unicode()))
        ++pos;
    return pos;
}

bool isLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

/// Adds the token of the U+0000 that cut `line` short, if one did.
void addNull(std::vector<SqlToken>& tokens, QStringView line, QStringView scanned)
{
    if (scanned.size() < line.size())
        tokens.push_back({SqlTokenKind::tkNull, scanned.size(), 1});
}

double relativeLuminance(const QColor& colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](float a, float b) { return static_cast<float>(a + (b - a) * share); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

} // namespace

std::span<const std::string_view> sqlKeywords()
{
    return Keywords;
}

bool isSqlKeyword(QStringView word)
{
    if (!isAsciiIdentifier(word))
        return false;
    return std::ranges::binary_search(Keywords, std::string_view(lowerAscii(word)));
}

std::vector<SqlToken> tokenizeSqlLine(QStringView line, SqlRange& state)
{
    if (state != SqlRange::rsBraceComment)
        state = SqlRange::rsUnKnown;
    const QStringView text = scannedPart(line);
    std::vector<SqlToken> tokens;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype start = pos;
        const QChar c = text[pos];
        const char16_t next = pos + 1 < text.size() ? text[pos + 1].unicode() : u'\0';
        SqlTokenKind kind = SqlTokenKind::tkUnknown;
        if (isLineBreak(c)) {
            // Inside a block comment too: the comment goes on after it.
            kind = SqlTokenKind::tkSpace;
            pos = lineBreakEnd(text, pos);
        } else if (state == SqlRange::rsBraceComment) {
            kind = SqlTokenKind::tkComment;
            const qsizetype close = text.indexOf(u"*/", pos);
            if (close < 0) {
                pos = text.size();
            } else {
                pos = close + 2;
                state = SqlRange::rsUnKnown;
            }
        } else if (c.unicode() <= 32) {
            kind = SqlTokenKind::tkSpace;
            pos = spaceEnd(text, pos);
        } else if (c == u'"' || c == u'\'') {
            kind = c == u'"' ? SqlTokenKind::tkDQString : SqlTokenKind::tkSQString;
            pos = quotedEnd(text, pos);
        } else if (c == u'-' && next == u'-') {
            kind = SqlTokenKind::tkLineComment;
            pos = lineCommentEnd(text, pos);
        } else if (c == u'/' && next == u'*') {
            // The opening pair is a token of its own; the rest of the comment
            // is scanned in the comment state.
            kind = SqlTokenKind::tkComment;
            pos += 2;
            state = SqlRange::rsBraceComment;
        } else if (c == u'-' || c == u'/') {
            kind = SqlTokenKind::tkIdentifier;
            ++pos;
        } else if (startsIdentifier(c.unicode())) {
            pos = identifierEnd(text, pos);
            kind = isSqlKeyword(text.sliced(start, pos - start)) ? SqlTokenKind::tkKey : SqlTokenKind::tkIdentifier;
        } else {
            ++pos;
        }
        tokens.push_back({kind, start, pos - start});
    }
    addNull(tokens, line, text);
    return tokens;
}

std::vector<SqlToken> tokenizeMessageLine(QStringView line)
{
    const QStringView text = scannedPart(line);
    std::vector<SqlToken> tokens;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype start = pos;
        const QChar c = text[pos];
        SqlTokenKind kind = SqlTokenKind::tkUnknown;
        if (isLineBreak(c)) {
            kind = SqlTokenKind::tkSpace;
            pos = lineBreakEnd(text, pos);
        } else if (c.unicode() <= 32) {
            kind = SqlTokenKind::tkSpace;
            pos = spaceEnd(text, pos);
        } else if (c == u'-' && pos + 1 < text.size() && text[pos + 1] == u'>') {
            kind = SqlTokenKind::tkLineComment;
            pos = lineCommentEnd(text, pos);
        } else if (c == u'-') {
            kind = SqlTokenKind::tkIdentifier;
            ++pos;
        } else if (startsIdentifier(c.unicode())) {
            pos = identifierEnd(text, pos);
            kind = lowerAscii(text.sliced(start, pos - start)) == MessageKeyword ? SqlTokenKind::tkKey
                                                                                : SqlTokenKind::tkIdentifier;
        } else {
            ++pos;
        }
        tokens.push_back({kind, start, pos - start});
    }
    addNull(tokens, line, text);
    return tokens;
}

double contrastRatio(const QColor& first, const QColor& second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background, double minimum)
{
    if (contrastRatio(colour, background) >= minimum)
        return colour;
    const QColor target = contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background)
                              ? QColor(Qt::white)
                              : QColor(Qt::black);
    // Small steps keep as much of the hue as the contrast allows; the last step
    // reaches the target itself, which always has the larger contrast.
    constexpr int Steps = 20;
    for (int step = 1; step < Steps; ++step) {
        const QColor candidate = mixed(colour, target, double(step) / Steps);
        if (contrastRatio(candidate, background) >= minimum)
            return candidate;
    }
    return target;
}

// TSynDorvak

TSynDorvak::TSynDorvak(const QPalette& palette, QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_comment.setFontItalic(true);
    m_comment.setForeground(CommentColor);
    m_string.setForeground(StringColor);
    m_key.setFontWeight(QFont::Bold);
    setKeyColor(palette);
}

void TSynDorvak::updateColors(const QPalette& palette)
{
    setKeyColor(palette);
    rehighlight();
}

void TSynDorvak::setKeyColor(const QPalette& palette)
{
    // The highlight colour is made for a selection's background; as text on the
    // editor's own background it may be too faint (the dark theme's blue is).
    m_key.setForeground(readableOn(palette.color(QPalette::Highlight), palette.color(QPalette::Base)));
}

QTextCharFormat TSynDorvak::formatFor(SqlTokenKind kind) const
{
    switch (kind) {
    case SqlTokenKind::tkComment:
    case SqlTokenKind::tkLineComment:
        return m_comment;
    case SqlTokenKind::tkDQString:
    case SqlTokenKind::tkSQString:
        return m_string;
    case SqlTokenKind::tkKey:
        return m_key;
    case SqlTokenKind::tkIdentifier:
    case SqlTokenKind::tkUnknown:
    case SqlTokenKind::tkSpace:
    case SqlTokenKind::tkNull:
        break;
    }
    return {};
}

void TSynDorvak::highlightBlock(const QString& text)
{
    // The first line has no previous state (-1): it starts outside a comment.
    auto state = previousBlockState() == int(SqlRange::rsBraceComment) ? SqlRange::rsBraceComment
                                                                        : SqlRange::rsUnKnown;
    for (const SqlToken& token : tokenizeSqlLine(text, state)) {
        const QTextCharFormat look = formatFor(token.kind);
        if (look.propertyCount() > 0)
            setFormat(int(token.start), int(token.length), look);
    }
    setCurrentBlockState(int(state));
}

// TSynSQLMsg

TSynSQLMsg::TSynSQLMsg(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_lineComment.setForeground(StringColor);
}

QTextCharFormat TSynSQLMsg::formatFor(SqlTokenKind kind) const
{
    return kind == SqlTokenKind::tkLineComment ? m_lineComment : QTextCharFormat();
}

void TSynSQLMsg::highlightBlock(const QString& text)
{
    for (const SqlToken& token : tokenizeMessageLine(text))
        if (token.kind == SqlTokenKind::tkLineComment)
            setFormat(int(token.start), int(token.length), m_lineComment);
}

} // namespace dorvak::sql
