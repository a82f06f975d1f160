// cdx_tag.cpp: checking a tag's definition and compiling its expressions.

#include "engine/dbf/cdx_tag.h"

#include "engine/dbf/cdx_file.h"
#include "engine/dbf/cdx_node.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"

#include <cctype>

namespace dorvak::dbf {

namespace {

// Upper-cases byte by byte with std::toupper; bytes with no upper-case form pass through
// unchanged.
std::string upperName(std::string_view name)
{
    std::string out(name);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool isTagName(std::string_view name)
{
    // Rejects empty names and names over 10 bytes; the first character must be a letter or an
    // underscore.
    if (name.empty() || name.size() > 10 || !(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_'))
        return false;
    for (const char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    }
    return true;
}

// Compiles the key and, for a nonzero keyLength, forces that width; any DbfError is rethrown with
// the same kind and `what` as a prefix naming the tag and index.
IndexExpression compileFor(const CdxTagDef& tagDef, const Table& table, std::span<const std::string> names,
                           const std::filesystem::path& index, const std::string& what)
{
    try {
        IndexExpression key = IndexExpression::compile(tagDef.keyExpression, table, names);
        if (tagDef.keyLength != 0)
            key.setKeyLength(tagDef.keyLength);
        return key;
    } catch (const DbfError& error) {
        throw DbfError(error.kind(), index, what + ": " + error.what());
    }
}

} // namespace

// Unique and candidate come from the tag's option bits; the other fields are copied as stored.
std::vector<CdxTagDef> tagDefsOf(const CdxFile& cdx)
{
    std::vector<CdxTagDef> tagDefs;
    for (const CdxTag& tag : cdx.tags()) {
        CdxTagDef tagDef;
        tagDef.name = tag.name;
        tagDef.keyExpression = tag.keyExpression;
        tagDef.forExpression = tag.forExpression;
        tagDef.descending = tag.descending;
        tagDef.unique = (tag.options & cdx::TagOption::Unique) != 0;
        tagDef.candidate = (tag.options & cdx::TagOption::Candidate) != 0;
        tagDef.keyLength = tag.keyLength;
        tagDef.collation = tag.collation;
        tagDefs.push_back(std::move(tagDef));
    }
    return tagDefs;
}

// The stored name of a tag whose definition we can keep; throws otherwise.
static std::string checkedName(const CdxTagDef& tagDef, const std::filesystem::path& index)
{
    // The name is upper-cased for storage, but isTagName checks the name as given, which accepts
    // either case.
    const std::string name = upperName(tagDef.name);
    const std::string what = "tag '" + name + "' of " + quotedName(index);
    if (!isTagName(tagDef.name))
        throw DbfError(ErrorKind::BadArgument, index,
                       what + ": a tag name has 1 to 10 letters, digits and underscores and starts with a letter");
    if (tagDef.unique && tagDef.candidate)
        throw DbfError(ErrorKind::BadArgument, index, what + ": a tag is unique or candidate, not both");
    // An empty collation passes, and MACHINE is matched case-insensitively, so "machine" is
    // accepted too.
    if (!tagDef.collation.empty() && upperName(tagDef.collation) != "MACHINE")
        throw DbfError(ErrorKind::Unsupported, index,
                       what + ": the keys of '" + tagDef.keyExpression + "' follow the collation '" + tagDef.collation +
                           "', whose weights we do not know; only MACHINE tags can be kept");
    return name;
}

// The initialisers run in member order, m_def, m_name, m_index, then m_key, so m_name is already
// set when the key expression's error message is built.
TagKeys::TagKeys(const CdxTagDef& tagDef, const Table& table, const std::filesystem::path& index,
                 std::span<const std::string> longFieldNames)
    : m_def(tagDef), m_name(checkedName(tagDef, index)), m_index(index),
      m_key(compileFor(tagDef, table, longFieldNames, index, "tag '" + m_name + "' of " + quotedName(index)))
{
    // An empty FOR expression leaves m_for empty, and includes() then accepts every record.
    if (!tagDef.forExpression.empty()) {
        try {
            m_for.emplace(IndexExpression::compileCondition(tagDef.forExpression, table, longFieldNames));
        } catch (const DbfError& error) {
            throw DbfError(error.kind(), index, describe() + ": FOR condition: " + error.what());
        }
    }
}

uint8_t TagKeys::options() const
{
    // Compact and compound are always set; the other bits follow the definition and whether a FOR
    // condition was compiled.
    uint8_t options = cdx::TagOption::Compact | cdx::TagOption::Compound;
    if (m_def.unique)
        options |= cdx::TagOption::Unique;
    if (m_def.candidate)
        options |= cdx::TagOption::Candidate;
    if (m_for)
        options |= cdx::TagOption::HasFor;
    return options;
}

std::string TagKeys::describe() const
{
    return "tag '" + m_name + "' of " + quotedName(m_index);
}

} // namespace dorvak::dbf
