#pragma once
// lexer.h: tokens of the statement language.
//
// The dialect has three string delimiters and the square brackets do double
// duty: [name] is a field name in DDL and column lists and a string elsewhere
// (EXECSCRIPT([USE "x"] + CHR(13) + [ZAP])), and "..." is a table path after FROM
// and a string elsewhere. The lexer does not guess: it reports which delimiter a
// text had and the parser decides. Keywords are identifiers; Token::is() compares
// them without regard to letter case.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dorvak::sql {

enum class TokenKind {
    End,
    Identifier,   // letters, digits, '_'; also every keyword
    Number,       // 12, 1.5, .5, 1e3
    String,       // 'text' (a doubled quote inside stands for one)
    QuotedString, // "text": a string, or a table path after FROM and the like
    BracketText,  // [text]: a string, or a field name in DDL and column lists
    Logical,      // .T. .F. .Y. .N. (text is "T" or "F")
    Null,         // .NULL.
    Date,         // {^2024-03-05}, text "2024-03-05"; {} and {//} give text ""
    DateTime,     // {^2024-03-05 14:07:09}, text "2024-03-05 14:07:09"
    Parameter,    // :name or :"a -> b", text is the name
    Operator,     // = == <> != # < <= > >= + - * / % ^ ** ( ) , . ; $ ! \ and .AND. .OR. .NOT. (text "AND" ...)
};

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;    // the token's value: a string without its delimiters, an operator as written
    uint32_t offset = 0; // byte offset of the token in the statement
    uint32_t length = 0; // bytes, delimiters included
    int line = 1;        // 1-based
    int column = 1;      // 1-based, in characters

    /// True for an identifier or dot-operator equal to `word` without regard to ASCII case.
    bool is(std::string_view word) const;
    bool isOperator(std::string_view op) const { return kind == TokenKind::Operator && text == op; }
};

class Lexer {
public:
    explicit Lexer(std::string_view source) : m_source(source) {}

    /// The next token; TokenKind::End at the end. Throws SqlError with the place.
    Token next();

    /// Every token up to and including End.
    static std::vector<Token> tokenize(std::string_view source);

private:
    void skipSpaceAndComments();
    char peek(size_t ahead = 0) const { return m_pos + ahead < m_source.size() ? m_source[m_pos + ahead] : '\0'; }
    void advance(size_t count = 1);
    [[noreturn]] void fail(const Token& at, const std::string& message) const;
    void readDelimited(Token& token, char close, const char* what);
    void readDateLiteral(Token& token);
    bool readDotWord(Token& token);

    std::string_view m_source;
    size_t m_pos = 0;
    int m_line = 1;
    int m_column = 1;
};

} // namespace dorvak::sql
