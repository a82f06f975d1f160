#pragma once
// ast.h: the syntax tree of statements.
//
// One node type serves every expression: a kind, the operands in `args`, and the
// few facts some kinds carry (a name, a qualifier, a literal's type, a subquery).
// Every node keeps the place of its first token, so later stages can report
// errors as the parser does ("line 1, column 14: ...").

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dorvak::sql {

struct SelectStatement;

struct SourcePlace {
    uint32_t offset = 0; // byte offset in the statement
    int line = 1;
    int column = 1;
};

enum class ExprKind {
    Literal,    // text + literalType
    Column,     // name, qualifier ("t0" in t0.name, else empty)
    Star,       // * or t0.* (qualifier) in a select list, * in COUNT(*)
    Parameter,  // :name
    Unary,      // op: "-", "+", "NOT"; args[0]
    Binary,     // op: "OR" "AND" "=" "==" "<>" "<" "<=" ">" ">=" "+" "-" "*" "/" "%" "^" "$" "||"; args[0], args[1]
    Like,       // args[0] LIKE args[1]; negated for NOT LIKE
    Between,    // args[0] BETWEEN args[1] AND args[2]; negated
    InList,     // args[0] IN (args[1..]); negated
    InSubquery, // args[0] IN (subquery); negated
    IsNull,     // args[0] IS NULL; negated for IS NOT NULL
    Exists,     // EXISTS (subquery)
    Subquery,   // (subquery) as a value
    Function,   // name (upper case), args; distinct for COUNT(DISTINCT x)
    Cast,       // CAST(args[0] AS typeName(width, decimals))
};

enum class LiteralType { Number, String, Logical, Null, Date, DateTime };

struct Expr {
    ExprKind kind = ExprKind::Literal;
    SourcePlace place;
    std::string text;      // operator, function or column name, literal value, parameter name
    std::string qualifier; // table alias or name before the dot
    LiteralType literalType = LiteralType::Null;
    bool negated = false;
    bool distinct = false;
    int castWidth = -1;    // CAST: width and decimals when given
    int castDecimals = -1;
    std::vector<std::unique_ptr<Expr>> args;
    std::unique_ptr<SelectStatement> subquery;
};
using ExprPtr = std::unique_ptr<Expr>;

enum class JoinType { Inner, Left, Right, Full, Cross };

/// A source of rows in FROM: a table, a subquery, or a join of two sources.
struct TableRef {
    enum class Kind { Table, Subquery, Join };
    Kind kind = Kind::Table;
    SourcePlace place;
    std::string name;     // Table: as written (a path when quoted)
    bool quoted = false;  // Table: the name was in double quotes
    std::string alias;
    std::unique_ptr<SelectStatement> subquery;
    JoinType joinType = JoinType::Inner;
    std::unique_ptr<TableRef> left, right;
    ExprPtr on;           // Join: the condition (none for a cross join or a comma)
};

struct SelectItem {
    ExprPtr expr;
    std::string alias; // AS alias, or empty
};

struct OrderItem {
    ExprPtr expr; // a column, an expression, or a number for a select-list position
    bool descending = false;
};

enum class IntoKind { None, Table, Cursor, Array };

struct SelectStatement {
    SourcePlace place;
    bool distinct = false;
    std::optional<int64_t> top; // TOP n
    bool topPercent = false;
    std::vector<SelectItem> items;
    std::unique_ptr<TableRef> from; // empty for SELECT without FROM
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
    std::vector<OrderItem> orderBy;
    struct Union {
        bool all = false;
        std::unique_ptr<SelectStatement> select;
    };
    std::vector<Union> unions;
    IntoKind into = IntoKind::None;
    std::string intoName;  // the table, cursor or array
    bool intoQuoted = false;
    bool noFilter = false; // INTO CURSOR ... NOFILTER / READWRITE
};

/// The tree as one line of text, for tests and messages: (AND (= t0.a 1) (LIKE b 'x%')).
std::string toText(const Expr& expr);
std::string toText(const SelectStatement& select);

} // namespace dorvak::sql
