// index_expression_nodes.cpp: fields, constants and operators of index expressions.
//
// Field nodes read the record's bytes where they are: a character field's value is
// a view into the record, numbers are parsed from their text, D fields from
// "YYYYMMDD". NULL travels through operators; .AND. and .OR. follow three-valued
// logic, so .F. .AND. NULL is .F. and .T. .OR. NULL is .T.

#include "engine/dbf/index_expression_nodes.h"

#include "engine/dbf/byte_order.h"
#include "engine/dbf/date_time.h"
#include "engine/dbf/field.h"
#include "engine/dbf/header.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace dorvak::dbf::indexexpr {

// Returns "?" for a value outside the five enumerators that the switch names.
std::string_view typeName(Type type)
{
    switch (type) {
    case Type::Character: return "Character";
    case Type::Numeric: return "Numeric";
    case Type::Date: return "Date";
    case Type::DateTime: return "DateTime";
    case Type::Logical: return "Logical";
    }
    return "?";
}

// unsupported marks an expression that is valid but not evaluated here; invalid below marks a
// wrong one as ErrorKind::BadArgument.
void unsupported(std::string message)
{
    throw CompileFault{ErrorKind::Unsupported, std::move(message)};
}

void invalid(std::string message)
{
    throw CompileFault{ErrorKind::BadArgument, std::move(message)};
}

namespace {

// The number a N or F field's text holds; blanks and junk count as 0.
double parseNumberText(const uint8_t* p, size_t n)
{
    // Trims leading blanks, then trailing blanks or NUL bytes, and skips one leading '+', which
    // std::from_chars does not accept; "  +12.50 " parses as 12.5.
    size_t start = 0;
    while (start < n && p[start] == ' ')
        ++start;
    size_t end = n;
    while (end > start && (p[end - 1] == ' ' || p[end - 1] == 0))
        --end;
    if (start < end && p[start] == '+')
        ++start;
    double value = 0;
    const char* first = reinterpret_cast<const char*>(p + start);
    const char* last = reinterpret_cast<const char*>(p + end);
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole trimmed text must be consumed: "1,5" stops at the comma and yields 0, and an
    // all-blank field leaves an empty range that fails and also yields 0.
    if (ec != std::errc() || ptr != last)
        return 0;
    return value;
}

// Reads one field straight out of a record buffer; width is the field's width for texts and 0
// otherwise, as makeField chooses.
class FieldNode final : public Node {
public:
    FieldNode(const Field& field, const Header& header, Type type, int width)
        : Node(type, width), m_field(field)
    {
        m_mayBeNull = field.nullBit >= 0;
        // The null and varlength bits index into the header's null-flags field: bit 10 lands in
        // byte flagsOffset + 1 under mask 0x04. Without a flags field both offsets stay -1 and
        // eval never reports NULL, while m_mayBeNull still follows nullBit alone.
        if (header.nullFlagsField >= 0) {
            const uint32_t flagsOffset = header.fields[header.nullFlagsField].offset;
            if (field.nullBit >= 0) {
                m_nullByte = static_cast<int>(flagsOffset + field.nullBit / 8);
                m_nullMask = static_cast<uint8_t>(1u << (field.nullBit % 8));
            }
            if (field.varLengthBit >= 0) {
                m_varByte = static_cast<int>(flagsOffset + field.varLengthBit / 8);
                m_varMask = static_cast<uint8_t>(1u << (field.varLengthBit % 8));
            }
        }
        // A varchar shorter than its width yields fewer bytes.
        m_fixedWidth = field.type != FieldType::Varchar || m_varByte < 0;
    }

    const Field* field() const override { return &m_field; }

    void eval(const uint8_t* record, Val& out) override
    {
        // A set null bit ends evaluation at once; the other members of out keep whatever they held
        // before.
        out.null = m_nullByte >= 0 && (record[m_nullByte] & m_nullMask) != 0;
        if (out.null)
            return;
        const uint8_t* p = record + m_field.offset;
        const size_t width = m_field.width;
        switch (m_field.type) {
        case FieldType::Character:
            // A view into the record itself, trailing blanks included, so it lives only as long as
            // the record buffer.
            out.text = {reinterpret_cast<const char*>(p), width};
            return;
        case FieldType::Varchar: {
            size_t length = width;
            // With the varlength bit set, the field's last byte holds the used length, capped at
            // width: width 10 with last byte 4 gives 4 bytes. Without the bit, all width bytes
            // count.
            if (m_varByte >= 0 && (record[m_varByte] & m_varMask) != 0)
                length = std::min<size_t>(p[width - 1], width);
            out.text = {reinterpret_cast<const char*>(p), length};
            return;
        }
        case FieldType::Numeric:
        case FieldType::Float:
            out.number = parseNumberText(p, width);
            return;
        case FieldType::Integer:
            // Little-endian two's-complement 32-bit integer.
            out.number = static_cast<int32_t>(readLe32(p));
            return;
        case FieldType::Double:
            // The eight bytes are copied as they lie into a host double, with no byte-order
            // conversion.
            std::memcpy(&out.number, p, sizeof(double));
            return;
        case FieldType::Currency:
            // A signed little-endian 64-bit count of ten-thousandths: 123450 becomes 12.345.
            out.number = static_cast<double>(static_cast<int64_t>(readLe64(p))) / 10000.0;
            return;
        case FieldType::Date: {
            CivilDate date;
            // The YYYYMMDD text becomes a Julian day; text that parseDateField rejects gives day
            // 0, which Val uses for an empty date.
            out.day = parseDateField(reinterpret_cast<const char*>(p), date) ? julianDayOfValidDate(date) : 0;
            out.ms = 0;
            return;
        }
        case FieldType::DateTime:
            // Two little-endian 32-bit words: the Julian day, then milliseconds after midnight.
            out.day = static_cast<int32_t>(readLe32(p));
            out.ms = static_cast<int32_t>(readLe32(p + 4));
            return;
        case FieldType::Logical:
            // T, t, Y and y are true; any other byte, blank or '?' included, is false.
            out.logical = p[0] == 'T' || p[0] == 't' || p[0] == 'Y' || p[0] == 'y';
            return;
        // makeField builds this node only for the types named above, so it never reaches this
        // branch.
        default:
            return;
        }
    }

private:
    const Field& m_field; // owned by the table's header, which outlives the expression
    // Absolute record offsets of the null and varlength flag bytes, -1 when there is none, each
    // paired with the mask of its bit.
    int m_nullByte = -1;
    uint8_t m_nullMask = 0;
    int m_varByte = -1;
    uint8_t m_varMask = 0;
};

// Holds a literal: m_value carries the number, logical or day, and m_text the bytes of a text
// literal.
class ConstantNode final : public Node {
public:
    ConstantNode(Type type, int width) : Node(type, width) { m_constant = true; }
    void eval(const uint8_t*, Val& out) override
    {
        out = m_value;
        // The text view points into this node's own m_text, so it stays valid as long as the node
        // does, not just until the next eval.
        out.text = m_text;
    }
    // Public so the make functions below can fill them after construction.
    Val m_value;
    std::string m_text;
};

/// A node of two operands. A NULL operand makes the result NULL unless the node
/// says otherwise (LogicNode).
class BinaryNode : public Node {
protected:
    // By reference: a caller may read an operand (its width) in the same call.
    BinaryNode(Type type, int width, NodePtr&& left, NodePtr&& right)
        : Node(type, width), m_left(std::move(left)), m_right(std::move(right))
    {
        // A NULL-capable operand on either side makes the result NULL-capable; LogicNode inherits
        // this, since it can still yield NULL.
        m_mayBeNull = m_left->mayBeNull() || m_right->mayBeNull();
    }
    /// Evaluates both operands into m_a and m_b; false (and `out` NULL) when either is NULL.
    bool evalOperands(const uint8_t* record, Val& out)
    {
        // Both operands are always evaluated, even when the left one is NULL, and their results
        // stay in m_a and m_b for the subclass to read.
        m_left->eval(record, m_a);
        m_right->eval(record, m_b);
        out.null = m_a.null || m_b.null;
        return !out.null;
    }

    NodePtr m_left, m_right;
    Val m_a, m_b;
};

class ConcatNode final : public BinaryNode {
public:
    // The width is the sum of both operands' widths, taken before BinaryNode moves them: C(10) +
    // C(5) gives 15.
    ConcatNode(NodePtr left, NodePtr right, bool moveBlanks)
        : BinaryNode(Type::Character, left->width() + right->width(), std::move(left), std::move(right)),
          m_moveBlanks(moveBlanks)
    {
        // Moving blanks keeps the total length, so the result is fixed-width exactly when both
        // operands are.
        m_fixedWidth = m_left->fixedWidth() && m_right->fixedWidth();
    }
    void eval(const uint8_t* record, Val& out) override
    {
        if (!evalOperands(record, out))
            return;
        // The result is a view into m_buffer, so this node's next eval overwrites it; the buffer
        // is reused across records.
        m_buffer.clear();
        if (m_moveBlanks) {
            std::string_view left = m_a.text;
            // "AB  " - "CD" gives "ABCD  ": the left text up to its last non-blank, then the right
            // side, then the two trailing blanks. An all-blank left side keeps nothing and puts
            // all its blanks last.
            const size_t kept = left.find_last_not_of(' ') + 1; // npos + 1 == 0
            m_buffer.append(left.substr(0, kept));
            m_buffer.append(m_b.text);
            m_buffer.append(left.size() - kept, ' ');
        } else {
            m_buffer.append(m_a.text);
            m_buffer.append(m_b.text);
        }
        out.text = m_buffer;
    }

private:
    bool m_moveBlanks;
    std::string m_buffer;
};

class ArithmeticNode final : public BinaryNode {
public:
    ArithmeticNode(char op, NodePtr left, NodePtr right)
        : BinaryNode(Type::Numeric, 0, std::move(left), std::move(right)), m_op(op)
    {
    }
    void eval(const uint8_t* record, Val& out) override
    {
        if (!evalOperands(record, out))
            return;
        switch (m_op) {
        case '+': out.number = m_a.number + m_b.number; break;
        case '-': out.number = m_a.number - m_b.number; break;
        case '*': out.number = m_a.number * m_b.number; break;
        case '/': out.number = m_a.number / m_b.number; break;
        // Any other op, which is '%' from makeArithmetic, uses std::fmod; its result takes the
        // sign of the left operand, so -7 % 3 gives -1.
        default: out.number = std::fmod(m_a.number, m_b.number); break;
        }
    }

private:
    char m_op;
};

class NegateNode final : public Node {
public:
    explicit NegateNode(NodePtr operand) : Node(Type::Numeric, 0), m_operand(std::move(operand))
    {
        m_mayBeNull = m_operand->mayBeNull();
    }
    void eval(const uint8_t* record, Val& out) override
    {
        // The operand writes straight into out, so its null flag passes through unchanged.
        m_operand->eval(record, out);
        out.number = -out.number;
    }

private:
    NodePtr m_operand;
};

// -1, 0 or 1 as two texts compare with the shorter padded by blanks.
int compareBlankPadded(std::string_view a, std::string_view b)
{
    const size_t common = std::min(a.size(), b.size());
    // memcmp compares bytes as unsigned char, so bytes above 0x7F sort after ASCII.
    if (const int c = std::memcmp(a.data(), b.data(), common))
        return c < 0 ? -1 : 1;
    // Past the common prefix, only the longer text's tail matters, set against blanks. "AB" vs "AB
    // " gives 0; "AB" vs "AB!" gives -1, since '!' is above a blank; "AB" vs "AB\t" gives 1, since
    // a tab is below one.
    std::string_view rest = a.size() > common ? a.substr(common) : b.substr(common);
    const int sign = a.size() > common ? 1 : -1;
    for (const char ch : rest) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte != ' ')
            return byte > ' ' ? sign : -sign;
    }
    return 0;
}

class CompareNode final : public BinaryNode {
public:
    CompareNode(CompareOp op, NodePtr left, NodePtr right)
        : BinaryNode(Type::Logical, 0, std::move(left), std::move(right)), m_op(op)
    {
    }
    void eval(const uint8_t* record, Val& out) override
    {
        if (!evalOperands(record, out))
            return;
        out.logical = decide();
    }

private:
    bool decide() const
    {
        // makeCompare requires both operands to share a type, so the left type decides for both.
        const Type type = m_left->type();
        if (type == Type::Character) {
            const std::string_view a = m_a.text, b = m_b.text;
            switch (m_op) {
            // Exact compares bytes and lengths, trailing blanks included, so "AB " and "AB"
            // differ.
            case CompareOp::Exact: return a == b;
            // SET EXACT OFF: equal when the left side starts with the whole right side.
            case CompareOp::Equal: return a.size() >= b.size() && a.substr(0, b.size()) == b;
            // The negation of the prefix test: NotEqual of "SMITH" and "SM" is false, but of "SM"
            // and "SMITH" it is true.
            case CompareOp::NotEqual: return !(a.size() >= b.size() && a.substr(0, b.size()) == b);
            // True when the left text occurs anywhere in the right one; an empty left text is
            // found in any right text.
            case CompareOp::Contains: return b.find(a) != std::string_view::npos;
            // The ordering ops compare blank-padded, so "AB" and "AB  " are neither less nor
            // greater.
            default: return ordered(compareBlankPadded(a, b));
            }
        }
        int c = 0;
        switch (type) {
        case Type::Numeric: c = m_a.number < m_b.number ? -1 : (m_a.number > m_b.number ? 1 : 0); break;
        case Type::Date:
        case Type::DateTime:
            // Ordered by day, then by milliseconds; a Date has ms 0, whether it comes from its
            // field or from makeDate.
            c = m_a.day != m_b.day ? (m_a.day < m_b.day ? -1 : 1) : (m_a.ms < m_b.ms ? -1 : (m_a.ms > m_b.ms ? 1 : 0));
            break;
        // .F. sorts before .T.; the difference is -1, 0 or 1.
        case Type::Logical: c = static_cast<int>(m_a.logical) - static_cast<int>(m_b.logical); break;
        case Type::Character: break;
        }
        // For non-text types, Exact and Equal both mean c == 0.
        if (m_op == CompareOp::Exact || m_op == CompareOp::Equal)
            return c == 0;
        if (m_op == CompareOp::NotEqual)
            return c != 0;
        return ordered(c);
    }
    bool ordered(int c) const
    {
        switch (m_op) {
        case CompareOp::Less: return c < 0;
        case CompareOp::LessEqual: return c <= 0;
        case CompareOp::Greater: return c > 0;
        case CompareOp::GreaterEqual: return c >= 0;
        default: return c == 0;
        }
    }

    CompareOp m_op;
};

class NotNode final : public Node {
public:
    explicit NotNode(NodePtr operand) : Node(Type::Logical, 0), m_operand(std::move(operand))
    {
        m_mayBeNull = m_operand->mayBeNull();
    }
    void eval(const uint8_t* record, Val& out) override
    {
        m_operand->eval(record, out);
        out.logical = !out.logical;
    }

private:
    NodePtr m_operand;
};

class LogicNode final : public BinaryNode {
public:
    LogicNode(bool isAnd, NodePtr left, NodePtr right)
        : BinaryNode(Type::Logical, 0, std::move(left), std::move(right)), m_and(isAnd)
    {
    }
    void eval(const uint8_t* record, Val& out) override
    {
        m_left->eval(record, m_a);
        // The deciding value: .F. for .AND., .T. for .OR.; it wins over NULL.
        const bool decisive = !m_and;
        // Left first: a non-NULL deciding value ends evaluation without touching the right
        // operand, so .F. .AND. anything is .F.
        if (!m_a.null && m_a.logical == decisive) {
            out.null = false;
            out.logical = decisive;
            return;
        }
        m_right->eval(record, m_b);
        // Otherwise the right operand can still decide: NULL .AND. .F. is .F.
        if (!m_b.null && m_b.logical == decisive) {
            out.null = false;
            out.logical = decisive;
            return;
        }
        // Neither side decided, so each is either NULL or the non-deciding value: .T. .AND. .T. is
        // .T., and .T. .AND. NULL is NULL.
        out.null = m_a.null || m_b.null;
        out.logical = !decisive;
    }

private:
    bool m_and;
};

std::string describeTypes(std::string_view what, const Node& left, const Node& right)
{
    // Yields messages such as "'+' does not apply to Numeric and Date".
    return std::string(what) + " does not apply to " + std::string(typeName(left.type())) + " and " +
           std::string(typeName(right.type()));
}

} // namespace

NodePtr makeField(const Field& field, const Header& header)
{
    Type type = Type::Character;
    int width = field.width;
    switch (field.type) {
    case FieldType::Character:
    case FieldType::Varchar:
        if (field.isMemo())
            unsupported("field '" + field.name + "' is a memo");
        break;
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Integer:
    case FieldType::Double:
    case FieldType::Currency:
        if (field.isMemo())
            unsupported("field '" + field.name + "' is a memo");
        type = Type::Numeric;
        // Only texts keep a width; every other type's key length follows from its type, so width
        // is 0.
        width = 0;
        break;
    case FieldType::Date: type = Type::Date; width = 0; break;
    case FieldType::DateTime: type = Type::DateTime; width = 0; break;
    case FieldType::Logical: type = Type::Logical; width = 0; break;
    default:
        unsupported("field '" + field.name + "' of type " + std::string(fieldTypeName(field.type)) +
                    " cannot be part of a key");
    }
    // These minimums match the bytes eval reads: 8 for the YYYYMMDD text or two 32-bit words, 4
    // for an Integer, 8 for a Double or Currency.
    if ((field.type == FieldType::Date || field.type == FieldType::DateTime) && field.width < 8)
        invalid("field '" + field.name + "' is too narrow for its type");
    if (field.type == FieldType::Integer && field.width < 4)
        invalid("field '" + field.name + "' is too narrow for its type");
    if ((field.type == FieldType::Double || field.type == FieldType::Currency) && field.width < 8)
        invalid("field '" + field.name + "' is too narrow for its type");
    return std::make_unique<FieldNode>(field, header, type, width);
}

NodePtr makeText(std::string bytes)
{
    // A text constant's width is its byte length: makeText("ABC") has width 3.
    auto node = std::make_unique<ConstantNode>(Type::Character, static_cast<int>(bytes.size()));
    node->m_text = std::move(bytes);
    return node;
}

NodePtr makeNumber(double value)
{
    auto node = std::make_unique<ConstantNode>(Type::Numeric, 0);
    node->m_value.number = value;
    return node;
}

NodePtr makeLogical(bool value)
{
    auto node = std::make_unique<ConstantNode>(Type::Logical, 0);
    node->m_value.logical = value;
    return node;
}

NodePtr makeDate(int32_t julianDay)
{
    auto node = std::make_unique<ConstantNode>(Type::Date, 0);
    node->m_value.day = julianDay;
    return node;
}

NodePtr makeConcat(NodePtr left, NodePtr right, bool moveBlanks)
{
    if (left->type() != Type::Character || right->type() != Type::Character)
        invalid(describeTypes(moveBlanks ? "'-'" : "'+'", *left, *right));
    return std::make_unique<ConcatNode>(std::move(left), std::move(right), moveBlanks);
}

NodePtr makeArithmetic(char op, NodePtr left, NodePtr right)
{
    if (left->type() == Type::Numeric && right->type() == Type::Numeric)
        return std::make_unique<ArithmeticNode>(op, std::move(left), std::move(right));
    // A date on either side with + or - is valid but not evaluated here, so it is reported as
    // Unsupported; any other mix of types is a BadArgument.
    const bool dateArithmetic = (left->type() == Type::Date || left->type() == Type::DateTime ||
                                 right->type() == Type::Date || right->type() == Type::DateTime) &&
                                (op == '+' || op == '-');
    if (dateArithmetic)
        unsupported("date arithmetic");
    // invalid never returns, so no return statement follows.
    invalid(describeTypes(std::string("'") + op + "'", *left, *right));
}

NodePtr makeNegate(NodePtr operand)
{
    if (operand->type() != Type::Numeric)
        invalid("'-' does not apply to " + std::string(typeName(operand->type())));
    return std::make_unique<NegateNode>(std::move(operand));
}

NodePtr makeCompare(CompareOp op, NodePtr left, NodePtr right)
{
    // decide relies on this check, because it reads only the left type.
    if (left->type() != right->type())
        invalid(describeTypes("a comparison", *left, *right));
    if (op == CompareOp::Contains && left->type() != Type::Character)
        invalid("'$' does not apply to " + std::string(typeName(left->type())));
    return std::make_unique<CompareNode>(op, std::move(left), std::move(right));
}

NodePtr makeNot(NodePtr operand)
{
    if (operand->type() != Type::Logical)
        invalid(".NOT. does not apply to " + std::string(typeName(operand->type())));
    return std::make_unique<NotNode>(std::move(operand));
}

NodePtr makeAnd(NodePtr left, NodePtr right)
{
    if (left->type() != Type::Logical || right->type() != Type::Logical)
        invalid(describeTypes(".AND.", *left, *right));
    return std::make_unique<LogicNode>(true, std::move(left), std::move(right));
}

NodePtr makeOr(NodePtr left, NodePtr right)
{
    if (left->type() != Type::Logical || right->type() != Type::Logical)
        invalid(describeTypes(".OR.", *left, *right));
    return std::make_unique<LogicNode>(false, std::move(left), std::move(right));
}

} // namespace dorvak::dbf::indexexpr
