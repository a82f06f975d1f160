// copy_to.cpp: copying a table to a new Visual FoxPro or dBase III plus table.

#include "engine/ops/copy_to.h"

#include "engine/codepage/code_page_table.h"
#include "engine/codepage/codec.h"
#include "engine/ops/table_rewrite.h"

#include <algorithm>
#include <system_error>

namespace dorvak::ops {

namespace fs = std::filesystem;
using dbf::DbfError;
using dbf::ErrorKind;

namespace {

// The target field for a source field; dBase III plus has fewer types.
dbf::FieldSpec targetSpecOf(const dbf::Field& field, bool foxplus)
{
    dbf::FieldSpec fieldSpec = specOf(field);
    // A memo field of type 'B' is dBase IV's binary memo. It becomes M, flagged binary only for a
    // Visual FoxPro target.
    if (field.isMemo() && field.type == 'B') {
        // dBase IV's binary memo.
        fieldSpec.type = 'M';
        fieldSpec.binary = !foxplus;
    }
    if (!foxplus)
        return fieldSpec;
    // dBase III plus has no NULL, auto-increment or binary flags, so all three are cleared.
    fieldSpec.nullable = false;
    fieldSpec.autoinc = false;
    fieldSpec.binary = false;
    auto becomes = [&](char type, int width, int decimals) {
        fieldSpec.type = type;
        fieldSpec.width = width;
        fieldSpec.decimals = decimals;
    };
    switch (fieldSpec.type) {
    // A width of 11 holds any 32-bit integer, including -2147483648.
    case 'I': becomes('N', 11, 0); break;
    case 'Y': becomes('N', 20, 4); break;
    // The decimals are capped at 18, so a 20-wide field keeps at least the point and one digit
    // before it.
    case 'B': becomes('N', 20, std::min<int>(field.decimals, 18)); break;
    case 'T': becomes('D', 8, 0); break;
    case 'V': becomes('C', field.width, 0); break;
    case 'Q':
    case 'G':
    case 'P':
    // Each of these types becomes a memo, whose field holds a 10-character block number.
    case 'W': becomes('M', 10, 0); break;
    default: break;
    }
    return fieldSpec;
}

bool sameFile(const fs::path& a, const fs::path& b)
{
    // The error_code overloads return false rather than throwing, which covers a target that does
    // not exist yet.
    std::error_code ec;
    return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

} // namespace

void copyTo(const fs::path& source, const fs::path& target, const CopyOptions& options)
{
    std::unique_ptr<dbf::Table> from = dbf::Table::open(source);
    requireMemoFile(*from);
    // TableRewrite would replace the target, so a target that is the source itself is refused
    // before anything is written.
    if (sameFile(source, target)) {
        throw DbfError(ErrorKind::BadArgument, target,
                       "cannot copy " + dbf::quotedName(source) + " to " + dbf::quotedName(target) +
                           ": the target would overwrite the table being copied");
    }
    uint8_t mark = from->header().codePageMark;
    if (options.codePage != 0) {
        mark = codepage::markFromNumber(options.codePage);
        // The number must map to a header mark and also have a codec, or the text could not be
        // converted.
        if (mark == 0 || !codepage::Codec::forCodePage(options.codePage)) {
            throw DbfError(ErrorKind::BadArgument, target,
                           "cannot copy to " + dbf::quotedName(target) + ": code page " +
                               std::to_string(options.codePage) + " cannot be marked in a table header");
        }
    }

    dbf::TableDefinition definition;
    definition.layout = options.foxplus ? dbf::Layout::DBase3 : dbf::Layout::VisualFoxPro;
    definition.codePage = codepage::numberFromMark(mark);
    // The block size is kept only for an .fpt source; otherwise the definition's default block
    // size is used.
    if (from->memoFile() && from->memoFile()->format() == dbf::MemoFile::Format::Fpt)
        definition.memoBlockSize = from->memoFile()->blockSize();
    for (int fieldIdx : from->userFields())
        definition.fields.push_back(targetSpecOf(from->fields()[fieldIdx], options.foxplus));

    TableRewrite rewrite(target, definition);
    // The mark is set explicitly because it may come from the source header rather than from a
    // code page number.
    rewrite.setCodePageMark(mark);
    CopyPlan plan = planByName(*from, rewrite.header());
    plan.skipDeleted = options.skipDeleted;
    copyRecords(*from, rewrite, plan);
    // The source is released before commit() replaces the target file.
    from.reset();
    rewrite.commit();
}

} // namespace dorvak::ops
