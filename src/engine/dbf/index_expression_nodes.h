#pragma once
// index_expression_nodes.h: the compiled form of an index expression, a tree of
// nodes that evaluate over a record's bytes (internal to index_expression*.cpp).
//
// Every node knows its result type and, for texts, the most bytes it can yield,
// so the key length of an expression is known before any record is read. A node
// writes its result into a Val its caller owns; texts are views, either into the
// record or into a buffer of the node that made them, valid until that node is
// evaluated again.

#include "engine/dbf/dbf_error.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dorvak::dbf {

struct Field;
struct Header;

namespace indexexpr {

enum class Type : uint8_t { Character, Numeric, Date, DateTime, Logical };

std::string_view typeName(Type type);

struct Val {
    bool null = false;
    std::string_view text; // Character
    double number = 0;     // Numeric
    int32_t day = 0;       // Date, DateTime: Julian day number, 0 when empty
    int32_t ms = 0;        // DateTime: milliseconds after midnight
    bool logical = false;  // Logical
};

class Node {
public:
    Node(Type type, int width) : m_type(type), m_width(width) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Evaluates over a record (deletion flag at byte 0) into `out`.
    virtual void eval(const uint8_t* record, Val& out) = 0;

    Type type() const { return m_type; }
    /// Character: the most bytes the result can have.
    int width() const { return m_width; }
    /// Character: false when some records yield fewer than width() bytes.
    bool fixedWidth() const { return m_fixedWidth; }
    /// True when the result can be NULL (a field that accepts NULL is involved).
    bool mayBeNull() const { return m_mayBeNull; }
    /// A constant: evaluating it needs no record.
    bool isConstant() const { return m_constant; }
    /// The field node behind a bare field reference, else nullptr.
    virtual const Field* field() const { return nullptr; }

protected:
    Type m_type;
    int m_width;
    bool m_fixedWidth = true;
    bool m_mayBeNull = false;
    bool m_constant = false;
};

using NodePtr = std::unique_ptr<Node>;

/// A compile error: what the expression asks for and why we do not evaluate it.
struct CompileFault {
    ErrorKind kind; // Unsupported: valid, but we cannot evaluate it as its owner does; BadArgument: wrong
    std::string message;
};
[[noreturn]] void unsupported(std::string message);
[[noreturn]] void invalid(std::string message);

/// Upper- and lower-case maps of a single-byte code page, byte to byte.
struct CaseMaps {
    std::array<uint8_t, 256> upper;
    std::array<uint8_t, 256> lower;
};

/// What function nodes need to know about the table.
struct FunctionContext {
    const CaseMaps* caseMaps = nullptr; // nullptr: the code page's case rules are unknown to us
    int codePage = 0;
};

NodePtr makeField(const Field& field, const Header& header);
NodePtr makeText(std::string bytes);
NodePtr makeNumber(double value);
NodePtr makeLogical(bool value);
NodePtr makeDate(int32_t julianDay);

/// + and - of two texts (- moves the left side's trailing blanks to the end).
NodePtr makeConcat(NodePtr left, NodePtr right, bool moveBlanks);
/// + - * / % of two numbers.
NodePtr makeArithmetic(char op, NodePtr left, NodePtr right);
NodePtr makeNegate(NodePtr operand);

enum class CompareOp { Equal, Exact, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains };
NodePtr makeCompare(CompareOp op, NodePtr left, NodePtr right);
NodePtr makeNot(NodePtr operand);
NodePtr makeAnd(NodePtr left, NodePtr right);
NodePtr makeOr(NodePtr left, NodePtr right);

/// A function call; `name` in upper case. Throws CompileFault for an unknown
/// function or wrong arguments.
NodePtr makeFunction(std::string_view name, std::vector<NodePtr> args, const FunctionContext& context);

/// The case maps of a single-byte code page through its codec; nullptr for the
/// double-byte code pages.
const CaseMaps* caseMapsFor(int codePage);

/// STR()'s text of a number: `length` characters, right-aligned, `decimals`
/// places (fewer when they do not fit), asterisks when the integer part does not fit.
std::string formatStr(double value, int length, int decimals);

} // namespace indexexpr
} // namespace dorvak::dbf
