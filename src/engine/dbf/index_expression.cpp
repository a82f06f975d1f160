// index_expression.cpp: reading index expressions, and the bytes of their keys.
//
// A hand-written recursive-descent parser over the xBase operator precedence:
// parentheses and calls, unary minus, ** and ^, * / %, + -, comparisons and $,
// .NOT. (or ! or NOT), .AND. (or AND), .OR. (or OR). A name is a field of the
// table (or the name a database container gives it); anything else a name could
// be (a variable, another work area's field) we cannot see, so it is refused.

#include "engine/dbf/index_expression.h"

#include "engine/dbf/date_time.h"
#include "engine/dbf/field.h"
#include "engine/dbf/index_expression_nodes.h"
#include "engine/dbf/table.h"

#include <cctype>
#include <cstring>
#include <optional>

namespace dorvak::dbf {

using namespace indexexpr;

// Compiled state behind an IndexExpression. `value` is a scratch slot that key() and holds()
// overwrite on every call, and `table` is a raw pointer used for error paths, so the Table must
// outlive the expression.
struct IndexExpression::Program {
    std::string text;
    NodePtr root;
    KeyType keyType = KeyType::Character;
    // Counts the 0x80/0x00 NULL marker byte when nullMarker is set; for a nullable C(10) field
    // this is 11.
    uint16_t keyLength = 0; // the NULL marker included
    bool nullMarker = false;
    uint32_t recordLength = 0;
    const Table* table = nullptr;
    Val value;
};

namespace {

// Each token list ends with one End token, so the parser's loops can stop on it.
enum class Tok { End, Name, Number, String, Date, Op, LParen, RParen, Comma };

struct Token {
    Tok kind = Tok::End;
    std::string text; // Name: upper case; Op: the operator, dotted words as "AND", "OR", "NOT", ".T.", ".F."
    std::string original;
    double number = 0;
    int32_t day = 0;
    // Recorded before the token is read, so error messages point at the token's first character.
    size_t position = 0; // 1-based column
};

std::string upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// A name starts with a letter or underscore and may continue with digits, so "1ABC" lexes as the
// number 1 followed by the name ABC.
bool isNameStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool isNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Prefix put in front of every parse error so the message names the column of the offending token.
std::string at(size_t position)
{
    return "at column " + std::to_string(position) + ": ";
}

// {^2024-03-05} or {^2024/03/05}; {} and {  } are the empty date.
int32_t parseDateLiteral(std::string_view inside, size_t position)
{
    // An all-blank inside returns 0, the empty date; anything else must begin with '^' after
    // trimming.
    size_t start = inside.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return 0;
    inside.remove_prefix(start);
    while (!inside.empty() && inside.back() == ' ')
        inside.remove_suffix(1);
    if (inside.empty() || inside[0] != '^')
        unsupported(at(position) + "a date constant in the form that follows SET DATE; write {^yyyy-mm-dd}");
    inside.remove_prefix(1);
    int parts[3] = {};
    int part = 0;
    size_t digits = 0;
    // Up to three parts of at most four digits each; a separator is taken only after at least one
    // digit and before the third part. For "^2024-03-05", parts become {2024, 3, 5} with part ==
    // 2. For "^2024--03", the second '-' comes with digits == 0 and is refused.
    for (const char c : inside) {
        if (c >= '0' && c <= '9') {
            parts[part] = parts[part] * 10 + (c - '0');
            if (++digits > 4)
                invalid(at(position) + "bad date constant");
        } else if ((c == '-' || c == '/' || c == '.') && part < 2 && digits > 0) {
            ++part;
            digits = 0;
        } else if (c == ' ' || c == ',' || c == ':') {
            // Space, comma or colon inside the braces means a time follows, which is refused
            // rather than ignored.
            unsupported(at(position) + "a DateTime constant");
        } else {
            invalid(at(position) + "bad date constant");
        }
    }
    const CivilDate date{parts[0], parts[1], parts[2]};
    // Catches too few parts ("^2024-03"), a trailing separator, and impossible dates such as month
    // 13 before converting to a Julian day number.
    if (part != 2 || digits == 0 || !isValidCivil(date))
        invalid(at(position) + "bad date constant");
    return julianDayFromCivil(date);
}

// Tokens are produced left to right in one pass. Errors throw at once with the 1-based column, and
// the End token is appended when the text runs out.
std::vector<Token> tokenize(std::string_view text)
{
    static const char* const DottedWords[] = {"AND", "OR", "NOT", "T", "F", "Y", "N", "NULL"};
    std::vector<Token> tokens;
    size_t pos = 0;
    while (true) {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
            ++pos;
        Token token;
        token.position = pos + 1;
        if (pos >= text.size()) {
            tokens.push_back(token);
            return tokens;
        }
        const char c = text[pos];
        // A dot followed by a letter must be one of the dotted words closed by a dot. ".and."
        // becomes Op "AND", ".y." becomes ".T.", ".n." becomes ".F.", and ".t." keeps its dots as
        // ".T.", so the parser sees one spelling for each.
        if (c == '.' && pos + 1 < text.size() && isNameStart(text[pos + 1])) {
            size_t end = pos + 1;
            while (end < text.size() && isNameChar(text[end]))
                ++end;
            const std::string word = upper(text.substr(pos + 1, end - pos - 1));
            bool known = false;
            for (const char* dotted : DottedWords)
                known = known || word == dotted;
            if (!known || end >= text.size() || text[end] != '.')
                invalid(at(pos + 1) + "unknown operator '." + std::string(text.substr(pos + 1, end - pos - 1)) + ".'");
            if (word == "NULL")
                unsupported(at(pos + 1) + "the constant .NULL.");
            token.kind = Tok::Op;
            token.text = word == "Y" ? ".T." : word == "N" ? ".F." : (word.size() == 1 ? "." + word + "." : word);
            pos = end + 1;
        } else if (isNameStart(c)) {
            size_t end = pos;
            while (end < text.size() && isNameChar(text[end]))
                ++end;
            token.kind = Tok::Name;
            token.original = std::string(text.substr(pos, end - pos));
            token.text = upper(token.original);
            pos = end;
            // A name followed by ".word" where the word is not closed by another dot is treated as
            // an alias. In "cust.name" it is an alias; in "a.AND.b" the AND is followed by '.', so
            // it is not. "cust->name" is caught the same way.
            const bool dotAlias = pos + 1 < text.size() && text[pos] == '.' && isNameStart(text[pos + 1]) && [&] {
                size_t wordEnd = pos + 1;
                while (wordEnd < text.size() && isNameChar(text[wordEnd]))
                    ++wordEnd;
                return wordEnd >= text.size() || text[wordEnd] != '.'; // not .AND. and the like
            }();
            if (dotAlias || text.substr(pos, 2) == "->")
                unsupported(at(token.position) + "the alias '" + token.original +
                            "': fields of other work areas and variables are not visible to the index");
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '.' && pos + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[pos + 1])))) {
            // Integer digits, then an optional fraction. A '.' directly followed by a letter is
            // left for the dotted operator, so "5.AND.x" is 5, AND, x. A lone trailing dot as in
            // "5." is consumed and strtod reads 5. A leading '.' as in ".5" skips the first digit
            // loop and is read by the fraction loop.
            size_t end = pos;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
                ++end;
            if (end < text.size() && text[end] == '.' &&
                !(end + 1 < text.size() && isNameStart(text[end + 1]))) { // 5.AND. is 5 .AND.
                ++end;
                while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
                    ++end;
            }
            token.kind = Tok::Number;
            token.number = std::strtod(std::string(text.substr(pos, end - pos)).c_str(), nullptr);
            pos = end;
        } else if (c == '\'' || c == '"' || c == '[') {
            const char close = c == '[' ? ']' : c;
            const size_t end = text.find(close, pos + 1);
            if (end == std::string_view::npos)
                invalid(at(pos + 1) + "the text constant is not closed");
            token.kind = Tok::String;
            token.text = std::string(text.substr(pos + 1, end - pos - 1));
            pos = end + 1;
        } else if (c == '{') {
            const size_t end = text.find('}', pos + 1);
            if (end == std::string_view::npos)
                invalid(at(pos + 1) + "the date constant is not closed");
            token.kind = Tok::Date;
            token.day = parseDateLiteral(text.substr(pos + 1, end - pos - 1), pos + 1);
            pos = end + 1;
        } else if (c == '(' || c == ')' || c == ',') {
            token.kind = c == '(' ? Tok::LParen : c == ')' ? Tok::RParen : Tok::Comma;
            ++pos;
        } else {
            // Two-character operators are listed before their one-character prefixes, so "**",
            // "<=", "!=" and "==" are matched whole rather than as "*", "<", "!" or "=".
            static const char* const Operators[] = {"**", "==", "!=", "<>", "<=", ">=", "+", "-", "*", "/",
                                                    "%",  "^",  "=",  "#",  "<",  ">",  "$", "!"};
            for (const char* op : Operators) {
                if (text.substr(pos, std::strlen(op)) == op) {
                    token.kind = Tok::Op;
                    token.text = op;
                    break;
                }
            }
            if (token.kind != Tok::Op)
                invalid(at(pos + 1) + "unexpected character '" + std::string(1, c) + "'");
            pos += token.text.size();
        }
        tokens.push_back(std::move(token));
    }
}

// Recursive descent with one method per precedence level. Each level calls the next tighter one,
// so OR binds loosest and unary minus and primaries bind tightest. The node builders type-check
// operands as they are combined.
class Parser {
public:
    Parser(std::vector<Token> tokens, const Table& table, std::span<const std::string> longNames)
        : m_tokens(std::move(tokens)), m_table(table), m_longNames(longNames)
    {
        // Functions such as UPPER and LOWER get the table's code page and its case maps, so case
        // folding matches the table's bytes.
        m_functions.codePage = table.codePage();
        m_functions.caseMaps = caseMapsFor(m_functions.codePage);
    }

    // An expression must consume every token; "a b" parses "a" and then fails on "b" here.
    NodePtr parseAll()
    {
        if (peek().kind == Tok::End)
            invalid("the expression is empty");
        NodePtr node = parseOr();
        if (peek().kind != Tok::End)
            invalid(at(peek().position) + "unexpected '" + describe(peek()) + "'");
        return node;
    }

private:
    const Token& peek() const { return m_tokens[m_next]; }
    const Token& take() { return m_tokens[m_next++]; }
    bool isOp(std::string_view op) const { return peek().kind == Tok::Op && peek().text == op; }
    // A name followed by '(' is a function, so AND(...) is a call, not the operator.
    bool isWord(std::string_view word) const
    {
        // AND, OR and NOT without dots; a name followed by '(' is a function.
        return peek().kind == Tok::Name && peek().text == word &&
               !(m_next + 1 < m_tokens.size() && m_tokens[m_next + 1].kind == Tok::LParen);
    }

    static std::string describe(const Token& token)
    {
        switch (token.kind) {
        case Tok::End: return "end";
        case Tok::Name: return token.original;
        case Tok::Number: return "number";
        case Tok::String: return token.text;
        case Tok::Date: return "date";
        case Tok::Op: return token.text;
        case Tok::LParen: return "(";
        case Tok::RParen: return ")";
        case Tok::Comma: return ",";
        }
        return "?";
    }

    void expect(Tok kind, const char* what)
    {
        if (peek().kind != kind)
            invalid(at(peek().position) + "expected " + what + ", found '" + describe(peek()) + "'");
        take();
    }

    // Left-associative: "a OR b OR c" builds Or(Or(a, b), c).
    NodePtr parseOr()
    {
        NodePtr node = parseAnd();
        while (isOp("OR") || isWord("OR")) {
            take();
            node = makeOr(std::move(node), parseAnd());
        }
        return node;
    }

    NodePtr parseAnd()
    {
        NodePtr node = parseNot();
        while (isOp("AND") || isWord("AND")) {
            take();
            node = makeAnd(std::move(node), parseNot());
        }
        return node;
    }

    // Recursive so "NOT NOT a" works. NOT sits below comparisons, so "NOT a = b" means NOT (a =
    // b).
    NodePtr parseNot()
    {
        if (isOp("NOT") || isOp("!") || isWord("NOT")) {
            take();
            return makeNot(parseNot());
        }
        return parseComparison();
    }

    // At most one comparison is taken, with no loop. In "a = b = c", the second '=' is left over
    // and rejected by parseAll or by the expect of a closing parenthesis. isOp compares the whole
    // token text, so the order of the Ops table does not matter.
    NodePtr parseComparison()
    {
        NodePtr node = parseSum();
        static const std::pair<const char*, CompareOp> Ops[] = {
            {"=", CompareOp::Equal},     {"==", CompareOp::Exact},       {"!=", CompareOp::NotEqual},
            {"<>", CompareOp::NotEqual}, {"#", CompareOp::NotEqual},     {"<", CompareOp::Less},
            {"<=", CompareOp::LessEqual}, {">", CompareOp::Greater},     {">=", CompareOp::GreaterEqual},
            {"$", CompareOp::Contains}};
        for (const auto& [text, op] : Ops) {
            if (isOp(text)) {
                take();
                return makeCompare(op, std::move(node), parseSum());
            }
        }
        return node;
    }

    // The left operand's type alone picks the meaning of + and -: text concatenates, with '-'
    // passed as a flag to makeConcat; anything else goes to arithmetic, which checks the operand
    // types.
    NodePtr parseSum()
    {
        NodePtr node = parseProduct();
        while (isOp("+") || isOp("-")) {
            const char op = take().text[0];
            NodePtr right = parseProduct();
            if (node->type() == Type::Character)
                node = makeConcat(std::move(node), std::move(right), op == '-');
            else
                node = makeArithmetic(op, std::move(node), std::move(right));
        }
        return node;
    }

    NodePtr parseProduct()
    {
        NodePtr node = parsePower();
        while (isOp("*") || isOp("/") || isOp("%")) {
            const char op = take().text[0];
            node = makeArithmetic(op, std::move(node), parsePower());
        }
        return node;
    }

    // Powers are recognised only to refuse them: after the operand, a ** or ^ raises Unsupported
    // instead of a generic syntax error.
    NodePtr parsePower()
    {
        NodePtr node = parseUnary();
        if (isOp("**") || isOp("^"))
            unsupported(at(peek().position) + "powers");
        return node;
    }

    // Unary plus is dropped, and minus recurses, so "--5" negates twice.
    NodePtr parseUnary()
    {
        if (isOp("-")) {
            take();
            return makeNegate(parseUnary());
        }
        if (isOp("+")) {
            take();
            return parseUnary();
        }
        return parsePrimary();
    }

    NodePtr parsePrimary()
    {
        const Token& token = take();
        switch (token.kind) {
        case Tok::Number: return makeNumber(token.number);
        case Tok::String: return makeText(token.text);
        case Tok::Date: return makeDate(token.day);
        case Tok::LParen: {
            NodePtr node = parseOr();
            expect(Tok::RParen, "')'");
            return node;
        }
        // Only the logical constants are values. An operator token such as AND or NOT arriving
        // here falls through to the error below.
        case Tok::Op:
            if (token.text == ".T." || token.text == ".F.")
                return makeLogical(token.text == ".T.");
            break;
        case Tok::Name:
            if (peek().kind == Tok::LParen)
                return parseCall(token);
            return fieldNamed(token);
        default: break;
        }
        invalid(at(token.position) + "unexpected '" + describe(token) + "'");
    }

    // Arguments are parsed at full OR precedence, separated by commas; "F()" gives an empty list.
    // Arity and types are checked by makeFunction.
    NodePtr parseCall(const Token& name)
    {
        take(); // (
        std::vector<NodePtr> args;
        if (peek().kind != Tok::RParen) {
            while (true) {
                args.push_back(parseOr());
                if (peek().kind != Tok::Comma)
                    break;
                take();
            }
        }
        expect(Tok::RParen, "')'");
        // Four letters are enough to name a function (ALLT for ALLTRIM), as long as they are unique.
        static const char* const Names[] = {"ALLTRIM", "BINTOC", "DELETED", "DTOC",  "DTOS",  "EMPTY", "IIF",
                                            "ISNULL",  "LEFT",   "LOWER",   "LTRIM", "PADC",  "PADL",  "PADR",
                                            "RIGHT",   "RTRIM",  "STR",     "SUBSTR", "TRIM", "TTOC",  "UPPER"};
        std::string function = name.text;
        // Names of at least four letters are expanded to a longer listed name they begin. Once
        // expanded, later entries are compared with the expanded name. "SUBS" becomes SUBSTR and
        // "ALLT" becomes ALLTRIM. "PADC" and "TRIM" are full names already and stay as they are,
        // and "DTO" is too short to expand.
        if (function.size() >= 4) {
            for (const char* full : Names) {
                if (std::strlen(full) > function.size() && std::string_view(full).substr(0, function.size()) == function)
                    function = full;
            }
        }
        try {
            return makeFunction(function, std::move(args), m_functions);
        } catch (CompileFault& fault) {
            fault.message = at(name.position) + fault.message;
            throw;
        }
    }

    // Lookup order: first a non-empty long name from the container, matched case-insensitively by
    // position; then the stored field name. For a Visual FoxPro table with a backlink but no long
    // names supplied, the name is then cut to 10 characters. Fields whose isSystem() is true are
    // refused as if absent.
    NodePtr fieldNamed(const Token& name)
    {
        const std::vector<Field>& fields = m_table.fields();
        // A table of a database container is known by the long names first.
        for (size_t idx = 0; idx < m_longNames.size() && idx < fields.size(); ++idx) {
            if (!m_longNames[idx].empty() && upper(m_longNames[idx]) == name.text)
                return makeField(fields[idx], m_table.header());
        }
        int idx = m_table.fieldIndex(name.original);
        // Without its container's names (the container is elsewhere), a long name
        // finds the stored name it was cut to: "contact_type_id" is CONTACT_TY.
        if (idx < 0 && m_longNames.empty() && name.original.size() > 10 && m_table.header().isVisualFoxPro() &&
            !m_table.header().backlink.empty())
            idx = m_table.fieldIndex(std::string_view(name.original).substr(0, 10));
        if (idx >= 0 && !fields[static_cast<size_t>(idx)].isSystem())
            return makeField(fields[static_cast<size_t>(idx)], m_table.header());
        unsupported(at(name.position) + "'" + name.original + "' is not a field of " + quotedName(m_table.path()));
    }

    std::vector<Token> m_tokens;
    size_t m_next = 0;
    const Table& m_table;
    std::span<const std::string> m_longNames;
    FunctionContext m_functions;
};

// Makes byte order match numeric order. A negative value has all bits flipped; a positive one gets
// its sign bit set. Bytes are written most significant first. For 1.0, 0x3FF0000000000000 becomes
// 0xBFF0000000000000; for -1.0, 0xBFF0000000000000 becomes 0x400FFFFFFFFFFFFF, which is smaller.
void encodeDouble(double value, uint8_t* out)
{
    uint64_t bits = 0;
    // -0 compares equal to 0, so this stores +0; otherwise -0 would encode as 0x7FFF... and sort
    // below +0.
    if (value == 0)
        value = 0; // -0 sorts as +0
    std::memcpy(&bits, &value, sizeof bits);
    bits = (bits & 0x8000000000000000ull) ? ~bits : bits | 0x8000000000000000ull;
    for (int idx = 0; idx < 8; ++idx)
        out[idx] = static_cast<uint8_t>(bits >> (56 - 8 * idx));
}

} // namespace

void appendNumericKey(double value, std::string& out)
{
    uint8_t bytes[8];
    encodeDouble(value, bytes);
    out.append(reinterpret_cast<const char*>(bytes), 8);
}

// Flipping the sign bit maps -1 to 0x7FFFFFFF and 0 to 0x80000000, and big-endian output keeps
// that order under byte comparison.
void appendIntegerKey(int32_t value, std::string& out)
{
    const uint32_t biased = static_cast<uint32_t>(value) ^ 0x80000000u;
    for (int idx = 0; idx < 4; ++idx)
        out += static_cast<char>(biased >> (24 - 8 * idx));
}

// Defined here, where Program is a complete type, so the unique_ptr can be moved and destroyed.
IndexExpression::IndexExpression(std::unique_ptr<Program> program) : m_program(std::move(program)) {}
IndexExpression::IndexExpression(IndexExpression&&) noexcept = default;
IndexExpression& IndexExpression::operator=(IndexExpression&&) noexcept = default;
IndexExpression::~IndexExpression() = default;

IndexExpression IndexExpression::compile(std::string_view text, const Table& table,
                                         std::span<const std::string> longFieldNames)
{
    return compileAs(text, table, longFieldNames, false);
}

// Same compilation, but the result must be Logical and is used through holds() rather than as a
// sort key.
IndexExpression IndexExpression::compileCondition(std::string_view text, const Table& table,
                                                  std::span<const std::string> longFieldNames)
{
    return compileAs(text, table, longFieldNames, true);
}

// A CompileFault from the lexer, parser or builders becomes a DbfError carrying the table's path
// and the expression text; other exceptions pass through unchanged.
IndexExpression IndexExpression::compileAs(std::string_view text, const Table& table,
                                           std::span<const std::string> longFieldNames, bool condition)
{
    auto program = std::make_unique<Program>();
    program->text = std::string(text);
    program->table = &table;
    program->recordLength = table.header().recordLength;
    try {
        Parser parser(tokenize(text), table, longFieldNames);
        program->root = parser.parseAll();
        const Node& root = *program->root;
        // A condition is typed as a one-byte Logical key with no NULL marker, and skips the length
        // rules below.
        if (condition) {
            if (root.type() != Type::Logical)
                invalid("a condition must be Logical, not " + std::string(typeName(root.type())));
            program->keyType = KeyType::Logical;
            program->keyLength = 1;
            return IndexExpression(std::move(program));
        }
        const Field* field = root.field();
        // Only a bare field may be nullable, because its NULL is encoded with the marker byte; any
        // derived expression that can yield NULL has no key encoding.
        if (root.mayBeNull() && !field)
            unsupported("keys of expressions over fields that accept NULL");
        program->nullMarker = field && field->acceptsNull();
        int length = 0;
        switch (root.type()) {
        case Type::Character:
            program->keyType = KeyType::Character;
            length = root.width();
            if (length == 0)
                invalid("the expression yields an empty text");
            break;
        case Type::Numeric:
            // Numeric keys are 8-byte doubles, except a bare Integer field, which keeps a 4-byte
            // key.
            program->keyType = field && field->type == FieldType::Integer ? KeyType::Integer : KeyType::Numeric;
            length = program->keyType == KeyType::Integer ? 4 : 8;
            break;
        case Type::Date: program->keyType = KeyType::Date; length = 8; break;
        case Type::DateTime: program->keyType = KeyType::DateTime; length = 8; break;
        case Type::Logical: program->keyType = KeyType::Logical; length = 1; break;
        }
        length += program->nullMarker ? 1 : 0;
        // Fixed-width text longer than MaxKeyLength is an error. Variable-width text, whose width
        // is only an upper bound, is cut to MaxKeyLength instead.
        if (length > MaxKeyLength && root.type() == Type::Character && root.fixedWidth())
            invalid("its keys would be " + std::to_string(length) + " bytes long; a tag holds at most " +
                    std::to_string(MaxKeyLength));
        program->keyLength = static_cast<uint16_t>(std::min<int>(length, MaxKeyLength));
    } catch (const CompileFault& fault) {
        throw DbfError(fault.kind, table.path(), "cannot evaluate '" + std::string(text) + "': " + fault.message);
    }
    return IndexExpression(std::move(program));
}

const std::string& IndexExpression::text() const { return m_program->text; }
KeyType IndexExpression::keyType() const { return m_program->keyType; }
uint16_t IndexExpression::keyLength() const { return m_program->keyLength; }
bool IndexExpression::hasNullMarker() const { return m_program->nullMarker; }

bool IndexExpression::variableWidth() const
{
    return m_program->keyType == KeyType::Character && !m_program->root->fixedWidth();
}

// Asking for the current length is always accepted. Any other length must leave room for one byte
// plus the marker and stay within MaxKeyLength, and only variable-width text keys may change.
void IndexExpression::setKeyLength(uint16_t length)
{
    if (length == m_program->keyLength)
        return;
    const std::string what = "cannot evaluate '" + m_program->text + "' with keys of " + std::to_string(length) +
                             " bytes: ";
    if (length < 1 + (m_program->nullMarker ? 1 : 0) || length > MaxKeyLength)
        throw DbfError(ErrorKind::BadArgument, m_program->table->path(), what + "out of range");
    if (!variableWidth())
        throw DbfError(ErrorKind::Unsupported, m_program->table->path(),
                       what + "the expression yields " + std::to_string(m_program->keyLength));
    m_program->keyLength = length;
}

// Writes exactly keyLength bytes into out, clearing it first. A NULL value becomes keyLength zero
// bytes, while a non-NULL value starts with 0x80, so NULLs sort first. Text is cut or
// space-padded: with length 6, "ab" gives "ab    ".
void IndexExpression::key(std::span<const uint8_t> record, std::string& out) const
{
    Program& p = *m_program;
    if (record.size() < p.recordLength)
        throw DbfError(ErrorKind::BadArgument, p.table->path(), "a record of " + std::to_string(record.size()) +
                                                                    " bytes is shorter than the table's");
    out.clear();
    Val& value = p.value;
    p.root->eval(record.data(), value);
    size_t length = p.keyLength;
    if (p.nullMarker) {
        if (value.null) {
            out.assign(length, '\0');
            return;
        }
        out += static_cast<char>(0x80);
        --length;
    }
    switch (p.keyType) {
    case KeyType::Character:
        out.append(value.text.substr(0, length));
        out.append(length - std::min(length, value.text.size()), ' ');
        return;
    case KeyType::Numeric: appendNumericKey(value.number, out); return;
    case KeyType::Integer: appendIntegerKey(static_cast<int32_t>(value.number), out); return;
    case KeyType::Date: appendNumericKey(value.day, out); return;
    case KeyType::DateTime:
        // Day plus the fraction of the day, so day 2460000 at noon (43200000 ms) encodes
        // 2460000.5. The empty value, with day and ms both 0, encodes as 0.0.
        appendNumericKey(value.day == 0 && value.ms == 0 ? 0.0 : value.day + value.ms / 86400000.0, out);
        return;
    case KeyType::Logical: out += value.logical ? 'T' : 'F'; return;
    }
}

// True only for a Logical result that is not NULL and is true; a NULL or non-Logical result counts
// as false.
bool IndexExpression::holds(std::span<const uint8_t> record) const
{
    Program& p = *m_program;
    if (record.size() < p.recordLength)
        throw DbfError(ErrorKind::BadArgument, p.table->path(), "a record of " + std::to_string(record.size()) +
                                                                    " bytes is shorter than the table's");
    p.root->eval(record.data(), p.value);
    return p.root->type() == Type::Logical && !p.value.null && p.value.logical;
}

// Convenience form that evaluates the stored bytes of record recNo through the span overload.
void IndexExpression::key(const Table& table, uint32_t recNo, std::string& out) const
{
    key(table.rawRecord(recNo), out);
}

bool IndexExpression::holds(const Table& table, uint32_t recNo) const
{
    return holds(table.rawRecord(recNo));
}

} // namespace dorvak::dbf
