#pragma once
// index_expression.h: the key and FOR expressions of index tags, compiled against
// a table and evaluated over its records.
//
//   auto key = IndexExpression::compile("UPPER(name)+DTOS(created)", table);
//   std::string bytes;
//   key.key(table.rawRecord(recNo), bytes); // key.keyLength() bytes, as the index stores them
//
// The language is the part of the xBase expression language that index tags use:
// field names, string, number, logical and date constants, + and - on texts and
// numbers, comparisons, .AND./.OR./.NOT., and the functions UPPER, LOWER, ALLTRIM,
// LTRIM, RTRIM, TRIM, PADR, PADL, PADC, LEFT, RIGHT, SUBSTR, STR, DTOS, DTOC(d,1),
// TTOC(t,1), BINTOC, DELETED, EMPTY, ISNULL and IIF. Evaluation reads the record's
// bytes: texts stay in the table's code page, as the index stores them, and the
// expression text is taken in that code page too (as an index file holds it), so
// its text constants compare byte for byte with the fields. What we
// cannot evaluate the way the owner of the index does (another function, a
// variable, a code page whose case rules we do not know) is refused when compiling
// with DbfError(Unsupported), never approximated; a syntax or type error is
// DbfError(BadArgument). Character comparisons follow the default SET EXACT OFF
// rule: 'abc' = 'ab' holds, 'ab' = 'abc' does not; == compares exactly.
//
// A compiled expression keeps scratch buffers in its nodes: evaluate one record at
// a time per object.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dorvak::dbf {

class Table;

/// What a key expression yields, which fixes how its keys are stored.
enum class KeyType : uint8_t {
    Character, // bytes in the table's code page, blank-padded to the key length
    Numeric,   // 8 bytes: the double, big-endian, made to sort as unsigned bytes
    Integer,   // an I field alone: 4 bytes, big-endian, sign bit inverted
    Date,      // 8 bytes: the Julian day number as a Numeric key (0 for an empty date)
    DateTime,  // 8 bytes: Julian day plus fraction of the day as a Numeric key
    Logical,   // 1 byte: 'T' or 'F'
};

/// The longest key a MACHINE-collation tag can hold.
static constexpr uint16_t MaxKeyLength = 240;

class IndexExpression {
public:
    /// Compiles `text` against the fields of `table`. `longFieldNames`, when given,
    /// holds a name for each entry of table.fields() ("" where none): the names a
    /// database container gives them, which its tables' expressions use.
    /// Throws DbfError (Unsupported or BadArgument) with a message quoting `text`.
    static IndexExpression compile(std::string_view text, const Table& table,
                                   std::span<const std::string> longFieldNames = {});
    /// Compiles a FOR condition: a logical expression, which may involve NULL.
    static IndexExpression compileCondition(std::string_view text, const Table& table,
                                            std::span<const std::string> longFieldNames = {});

    IndexExpression(IndexExpression&&) noexcept;
    IndexExpression& operator=(IndexExpression&&) noexcept;
    ~IndexExpression();

    const std::string& text() const;
    KeyType keyType() const;
    /// Bytes of each key, the NULL marker included.
    uint16_t keyLength() const;
    /// True when keys start with a NULL marker byte (0x00 NULL, 0x80 not NULL):
    /// the expression is a single field that accepts NULL.
    bool hasNullMarker() const;
    /// True when the character result is shorter on some records (ALLTRIM and the
    /// like): keyLength() is then the longest it can be, and another key length
    /// may be chosen with setKeyLength().
    bool variableWidth() const;
    /// The byte that compact leaves leave out at the end of keys: a blank for
    /// character keys, zero for the others.
    uint8_t padByte() const { return keyType() == KeyType::Character ? ' ' : 0; }

    /// Sets the key length for a variable-width character expression (texts are cut
    /// or padded to it). Throws DbfError(BadArgument) for a length outside
    /// 1..MaxKeyLength or a different length for an expression whose width is fixed.
    void setKeyLength(uint16_t length);

    /// Writes the key of `record` (the record's bytes, deletion flag first) to
    /// `out`, keyLength() bytes. Throws DbfError(BadValue) for a value the
    /// expression cannot take (BINTOC of a number out of range).
    void key(std::span<const uint8_t> record, std::string& out) const;
    /// True when a logical expression holds for `record`; NULL counts as false.
    bool holds(std::span<const uint8_t> record) const;

    /// The same for record `recNo` of the table the expression was compiled for.
    void key(const Table& table, uint32_t recNo, std::string& out) const;
    bool holds(const Table& table, uint32_t recNo) const;

    struct Program;

private:
    explicit IndexExpression(std::unique_ptr<Program> program);
    static IndexExpression compileAs(std::string_view text, const Table& table,
                                     std::span<const std::string> longFieldNames, bool condition);
    std::unique_ptr<Program> m_program;
};

/// Key encodings (big-endian, ordered as unsigned bytes), appended to `out`.
void appendNumericKey(double value, std::string& out);
void appendIntegerKey(int32_t value, std::string& out);

} // namespace dorvak::dbf
