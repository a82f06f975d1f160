#pragma once
// cdx_tag.h: what defines a tag of a compound index, and its keys for a table.
//
// A tag is a name, a key expression, an optional FOR condition, a direction and
// whether keys may repeat. TagKeys compiles a tag's expressions against a table
// once; every write that must keep the tag true asks it for the key of a record
// and whether the record belongs in the tag. A tag we cannot keep (an expression
// we cannot evaluate, a collation other than MACHINE) is refused here, with a
// message that names the tag, the index file and the expression.

#include "engine/dbf/index_expression.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dorvak::dbf {

class CdxFile;
class Table;

struct CdxTagDef {
    std::string name;          // 1..10 letters, digits and underscores; stored in upper case
    std::string keyExpression;
    std::string forExpression; // empty: every record
    bool descending = false;   // the tree stays in ascending order; readers walk it backwards
    bool unique = false;       // only the first record of each key is in the tag
    bool candidate = false;    // every record is in the tag, and no key may repeat
    uint16_t keyLength = 0;    // 0: the width of the expression; a rebuild passes the old tag's
    std::string collation;     // empty or "MACHINE"
};

/// The tags of an existing index as definitions that rebuild it, in directory order.
std::vector<CdxTagDef> tagDefsOf(const CdxFile& cdx);

class TagKeys {
public:
    /// Compiles the tag's expressions against `table`. `index` names the index file
    /// in messages. Throws DbfError: Unsupported for what we cannot keep,
    /// BadArgument for a bad name or expression; the message begins
    /// "tag 'NAME' of 'file.cdx': ".
    TagKeys(const CdxTagDef& tagDef, const Table& table, const std::filesystem::path& index,
            std::span<const std::string> longFieldNames = {});

    const CdxTagDef& tagDef() const { return m_def; }
    /// The name as stored: upper case.
    const std::string& name() const { return m_name; }
    uint16_t keyLength() const { return m_key.keyLength(); }
    KeyType keyType() const { return m_key.keyType(); }
    uint8_t padByte() const { return m_key.padByte(); }
    /// Option bits of the tag's header (compact and compound included).
    uint8_t options() const;

    /// False when the FOR condition leaves the record out.
    bool includes(std::span<const uint8_t> record) const { return !m_for || m_for->holds(record); }
    /// The record's key, keyLength() bytes.
    void key(std::span<const uint8_t> record, std::string& out) const { m_key.key(record, out); }

    /// "tag 'NAME' of 'file.cdx'", for messages.
    std::string describe() const;

private:
    CdxTagDef m_def;
    std::string m_name;
    std::filesystem::path m_index;
    IndexExpression m_key;
    std::optional<IndexExpression> m_for;
};

} // namespace dorvak::dbf
