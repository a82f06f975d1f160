// lexer.cpp: turning statement text into tokens, with line and column kept for
// every token so that errors can say where they are.

#include "engine/sql/lexer.h"

#include "engine/sql/sql_error.h"

#include <cctype>
#include <cstdio>

namespace dorvak::sql {

namespace {

// Any byte of 0x80 or above counts as a name character, so every byte of a multi-byte UTF-8
// character (lead or continuation) stays inside an identifier. The cast to unsigned char keeps
// isalpha away from negative values.
bool isIdentifierStart(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return std::isalpha(u) || c == '_' || u >= 0x80;
}

bool isIdentifierPart(char c)
{
    return isIdentifierStart(c) || std::isdigit(static_cast<unsigned char>(c));
}

// Compares byte by byte through std::toupper, so only letters that toupper maps fold together;
// bytes of other characters must match exactly. Texts of different byte lengths are unequal at
// once.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t idx = 0; idx < a.size(); ++idx) {
        if (std::toupper(static_cast<unsigned char>(a[idx])) != std::toupper(static_cast<unsigned char>(b[idx])))
            return false;
    }
    return true;
}

// Upper-cases byte by byte with std::toupper; used for dot words and the AM/PM suffix of date
// literals.
std::string upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Operators of two characters first, so "<=" is not read as "<" and "=".
constexpr std::string_view TwoCharOperators[] = {"==", "<>", "!=", "<=", ">=", "**"};
// Tried only after every two-character operator has failed to match; a character found in neither
// list and starting no other token ends next() with an error.
constexpr std::string_view OneCharOperators = "=<>+-*/%^(),.;#$!\\";

} // namespace

// Only identifiers and operators can match, so the string literal 'AND' never equals the keyword.
// Dot words store their upper-cased word as text, so both .and. and AND answer is("and").
bool Token::is(std::string_view word) const
{
    return (kind == TokenKind::Identifier || kind == TokenKind::Operator) && equalsIgnoringCase(text, word);
}

void Lexer::advance(size_t count)
{
    // Moves at most `count` bytes and stops quietly at the end of the source, so callers may ask
    // for more than is left.
    for (size_t idx = 0; idx < count && m_pos < m_source.size(); ++idx) {
        const char c = m_source[m_pos++];
        // A line end starts the next line at column 1; any other byte that is not a continuation
        // byte adds one column, so a two-byte 'é' moves the column by one.
        if (c == '\n') {
            ++m_line;
            m_column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++m_column; // a UTF-8 continuation byte is part of the previous character
        }
    }
}

// Always throws, so code after a call is never reached on that path; the position comes from the
// given token, not the current one.
void Lexer::fail(const Token& at, const std::string& message) const
{
    throw SqlError(at.line, at.column, message);
}

void Lexer::skipSpaceAndComments()
{
    // Loops until neither a blank nor a comment comes next, so runs of comments and blanks are all
    // skipped. A "--" comment stops before its line end, which the next round skips as a blank.
    for (;;) {
        const char c = peek();
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v') {
            advance();
        } else if (c == '-' && peek(1) == '-') {
            while (m_pos < m_source.size() && peek() != '\n')
                advance();
        } else if (c == '/' && peek(1) == '*') {
            // This token only carries the comment's start position, so an unclosed comment is
            // reported where it began rather than at the end of the source.
            Token start;
            start.line = m_line;
            start.column = m_column;
            advance(2);
            while (m_pos < m_source.size() && !(peek() == '*' && peek(1) == '/'))
                advance();
            if (m_pos >= m_source.size())
                fail(start, "the comment started here has no closing */");
            advance(2);
        } else {
            return;
        }
    }
}

// Collects the text without its delimiters, and it may span lines. Only single quotes have an
// escape: 'it''s' gives it's. A double quote or a closing bracket ends its token at once. A
// missing close is reported at the token's start.
void Lexer::readDelimited(Token& token, char close, const char* what)
{
    advance(); // the opening delimiter
    for (;;) {
        if (m_pos >= m_source.size())
            fail(token, std::string(what) + " has no closing " + close);
        const char c = peek();
        if (c == close) {
            // In single quotes a doubled quote stands for one quote character.
            if (close == '\'' && peek(1) == '\'') {
                token.text += '\'';
                advance(2);
                continue;
            }
            advance();
            return;
        }
        token.text += c;
        advance();
    }
}

// {^2024-03-05}, {^2024-03-05 14:07:09}, {^2024/3/5 2:07 PM}, and {} for the empty date.
void Lexer::readDateLiteral(Token& token)
{
    // The literal must close on its own line. {}, {//} and {^} give a Date token with empty text.
    advance(); // {
    std::string inside;
    while (m_pos < m_source.size() && peek() != '}' && peek() != '\n') {
        inside += peek();
        advance();
    }
    if (peek() != '}')
        fail(token, "the date literal has no closing }");
    advance();
    size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < inside.size() && inside[pos] == ' ')
            ++pos;
    };
    skipBlanks();
    if (pos == inside.size() || inside.substr(pos) == "//" || inside.substr(pos) == "^") {
        token.kind = TokenKind::Date;
        return;
    }
    if (inside[pos] != '^')
        fail(token, "a date literal is written {^yyyy-mm-dd}");
    ++pos;
    // Reads at most `maxDigits` digits and fails when there are none, so "20245" gives year 2024
    // and the separator check then fails on the '5'.
    auto number = [&](int maxDigits) {
        int value = 0, digits = 0;
        while (pos < inside.size() && std::isdigit(static_cast<unsigned char>(inside[pos])) && digits < maxDigits) {
            value = value * 10 + (inside[pos++] - '0');
            ++digits;
        }
        if (digits == 0)
            fail(token, "a date literal is written {^yyyy-mm-dd}");
        return value;
    };
    auto separator = [&](const char* allowed) {
        if (pos < inside.size() && std::string_view(allowed).find(inside[pos]) != std::string_view::npos)
            ++pos;
        else
            fail(token, "a date literal is written {^yyyy-mm-dd}");
    };
    const int year = number(4);
    separator("-/.");
    const int month = number(2);
    separator("-/.");
    const int day = number(2);
    if (month < 1 || month > 12 || day < 1 || day > 31)
        fail(token, "the date literal names no date");
    char text[64]; // room for any int, so the compiler sees no truncation
    // The year is padded to four digits and the month and day to two: {^2024/3/5} gives
    // "2024-03-05".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    token.kind = TokenKind::Date;
    token.text = text;
    skipBlanks();
    // A comma may stand between the date and the time.
    if (pos < inside.size() && inside[pos] == ',')
        ++pos, skipBlanks();
    if (pos == inside.size())
        return;
    // Once anything follows the date, an hour is required; minutes and seconds default to 0.
    // Tracing {^2024/3/5 2:07 PM}: hour 2, minute 07, suffix "PM" turns 2 into 14, so the DateTime
    // text is "2024-03-05 14:07:00". With 12 AM the hour becomes 0, and 12 PM stays 12.
    int hour = number(2);
    int minute = 0, second = 0;
    if (pos < inside.size() && inside[pos] == ':') {
        ++pos;
        minute = number(2);
        if (pos < inside.size() && inside[pos] == ':') {
            ++pos;
            second = number(2);
        }
    }
    skipBlanks();
    const std::string rest = upper(inside.substr(pos));
    if (rest == "PM" || rest == "P") {
        if (hour < 12)
            hour += 12;
    } else if (rest == "AM" || rest == "A") {
        if (hour == 12)
            hour = 0;
    } else if (!rest.empty()) {
        fail(token, "the time in the date literal is written hh:mm:ss");
    }
    if (hour > 23 || minute > 59 || second > 59)
        fail(token, "the date literal names no time of day");
    std::snprintf(text, sizeof text, " %02d:%02d:%02d", hour, minute, second);
    token.kind = TokenKind::DateTime;
    token.text += text;
}

// .T. .F. .Y. .N. .NULL. .AND. .OR. .NOT.; false when the dot starts something else.
bool Lexer::readDotWord(Token& token)
{
    // Counts the letters after the dot; a closing dot must follow at once. An unknown word returns
    // false without consuming anything, so the dot goes on to operator matching. For ".and.": end
    // is 4, peek(4) is '.', the word is "AND", and advance(5) consumes both dots. .Y. and .N. are
    // stored as T and F.
    size_t end = 1;
    while (std::isalpha(static_cast<unsigned char>(peek(end))))
        ++end;
    if (end == 1 || peek(end) != '.')
        return false;
    const std::string word = upper(m_source.substr(m_pos + 1, end - 1));
    if (word == "T" || word == "Y") {
        token.kind = TokenKind::Logical;
        token.text = "T";
    } else if (word == "F" || word == "N") {
        token.kind = TokenKind::Logical;
        token.text = "F";
    } else if (word == "NULL") {
        token.kind = TokenKind::Null;
        token.text = "NULL";
    } else if (word == "AND" || word == "OR" || word == "NOT") {
        token.kind = TokenKind::Operator;
        token.text = word;
    } else {
        return false;
    }
    advance(end + 1);
    return true;
}

Token Lexer::next()
{
    // Blanks and comments are skipped first, so the recorded offset, line and column point at the
    // token's first character. At the end of the source the token keeps its default kind.
    skipSpaceAndComments();
    Token token;
    token.offset = static_cast<uint32_t>(m_pos);
    token.line = m_line;
    token.column = m_column;
    // The length counts source bytes from the offset, delimiters included, while the text may hold
    // fewer, such as a string without its quotes.
    auto finish = [&]() {
        token.length = static_cast<uint32_t>(m_pos - token.offset);
        return token;
    };
    if (m_pos >= m_source.size())
        return finish();

    const char c = peek();
    if (isIdentifierStart(c)) {
        token.kind = TokenKind::Identifier;
        while (isIdentifierPart(peek()))
            advance();
        token.text.assign(m_source.substr(token.offset, m_pos - token.offset));
        return finish();
    }
    // A leading dot starts a number only when a digit follows it, so ".5" is a number and ".T." is
    // not.
    const bool digitAfterDot = c == '.' && std::isdigit(static_cast<unsigned char>(peek(1)));
    if (std::isdigit(static_cast<unsigned char>(c)) || digitAfterDot) {
        token.kind = TokenKind::Number;
        while (std::isdigit(static_cast<unsigned char>(peek())))
            advance();
        if (peek() == '.' && std::isdigit(static_cast<unsigned char>(peek(1)))) {
            advance();
            while (std::isdigit(static_cast<unsigned char>(peek())))
                advance();
        } else if (peek() == '.' && !std::isalpha(static_cast<unsigned char>(peek(1)))) {
            advance(); // "1." is a number; "1.AND." is not
        }
        // An exponent is taken only when digits follow, optionally after a sign; in "1e" the 'e'
        // is left and the token turns into the name "1e" below.
        if ((peek() == 'e' || peek() == 'E') &&
            (std::isdigit(static_cast<unsigned char>(peek(1))) ||
             ((peek(1) == '+' || peek(1) == '-') && std::isdigit(static_cast<unsigned char>(peek(2)))))) {
            advance(2);
            while (std::isdigit(static_cast<unsigned char>(peek())))
                advance();
        }
        token.text.assign(m_source.substr(token.offset, m_pos - token.offset));
        // "2024q1" becomes one identifier, and "3e9l" first reads as the number "3e9" and then
        // grows into the identifier "3e9l". "1.5x" or "1e+5x" is an error.
        if (isIdentifierStart(peek())) {
            // Digits that run into letters are a name, as a folder of a bare path
            // can be (/data/2024q1/x.dbf, /tmp/3e9l/x.dbf, whose digits read as an
            // exponent up to the letter); a fraction or a signed exponent cannot be.
            if (token.text.find_first_of(".+-") != std::string::npos)
                fail(token, "a number runs into a name: '" + token.text + std::string(1, peek()) + "'");
            token.kind = TokenKind::Identifier;
            while (isIdentifierStart(peek()) || std::isdigit(static_cast<unsigned char>(peek())))
                advance();
            token.text.assign(m_source.substr(token.offset, m_pos - token.offset));
        }
        return finish();
    }
    switch (c) {
    case '\'':
        token.kind = TokenKind::String;
        readDelimited(token, '\'', "the string");
        return finish();
    case '"':
        token.kind = TokenKind::QuotedString;
        readDelimited(token, '"', "the quoted text");
        return finish();
    case '[':
        token.kind = TokenKind::BracketText;
        readDelimited(token, ']', "the text in brackets");
        return finish();
    case '{':
        readDateLiteral(token);
        return finish();
    case ':':
        // The token text is the name without its colon, from either :name or :"name"; :"" fails as
        // a parameter with no name.
        token.kind = TokenKind::Parameter;
        if (peek(1) == '"') {
            advance();
            readDelimited(token, '"', "the parameter name");
        } else if (isIdentifierStart(peek(1))) {
            advance();
            while (isIdentifierPart(peek())) {
                token.text += peek();
                advance();
            }
        } else {
            fail(token, "a parameter is written :name or :\"name\"");
        }
        if (token.text.empty())
            fail(token, "the parameter has no name");
        return finish();
    case '.':
        if (readDotWord(token))
            return finish();
        break;
    default:
        break;
    }
    // The two-character operators are tried before the single characters, so "**" stays one token.
    for (std::string_view op : TwoCharOperators) {
        if (m_source.substr(m_pos, 2) == op) {
            token.kind = TokenKind::Operator;
            token.text.assign(op);
            advance(2);
            return finish();
        }
    }
    if (OneCharOperators.find(c) != std::string_view::npos) {
        token.kind = TokenKind::Operator;
        token.text.assign(1, c);
        advance();
        return finish();
    }
    // Characters such as '@' or '&', which appear in neither operator list, end here with an error
    // at the token's position.
    std::string shown(1, c);
    size_t length = 1;
    const auto lead = static_cast<unsigned char>(c);
    if (lead >= 0xC0)
        length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    shown.assign(m_source.substr(m_pos, length));
    fail(token, "unexpected character '" + shown + "'");
}

std::vector<Token> Lexer::tokenize(std::string_view source)
{
    // Either returns every token, ending with the End token, or throws SqlError at the first
    // error, so callers never receive a partial list.
    Lexer lexer(source);
    std::vector<Token> tokens;
    for (;;) {
        tokens.push_back(lexer.next());
        if (tokens.back().kind == TokenKind::End)
            return tokens;
    }
}

} // namespace dorvak::sql
