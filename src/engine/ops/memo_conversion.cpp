// memo_conversion.cpp: rewriting a .dbt table as a FoxPro table with an .fpt.

#include "engine/ops/memo_conversion.h"

#include "engine/dbf/byte_order.h"
#include "engine/ops/table_rewrite.h"

namespace dorvak::ops {

bool convertMemoToFpt(const std::filesystem::path& table)
{
    {
        // A look before the writable open: most tables have nothing to convert.
        std::unique_ptr<dbf::Table> probe = dbf::Table::open(table);
        const dbf::MemoFile* memo = probe->memoFile();
        // The probe's scope ends at the closing brace, so its table is closed before the writable
        // open below.
        if (!memo || memo->format() == dbf::MemoFile::Format::Fpt)
            return false;
    }
    std::unique_ptr<dbf::Table> source = openForRewrite(table);
    const dbf::Header& header = source->header();

    std::string headerBytes = storedHeader(*source);
    uint8_t* bytes = reinterpret_cast<uint8_t*>(headerBytes.data());
    // The stored header is patched as raw bytes: byte 0 takes the FoxPro-with-memo file type, and
    // only a dBase IV header has byte 28 zeroed.
    bytes[0] = dbf::FileTypeByte::FoxPro2Memo;
    if (header.layout == dbf::Layout::DBase4)
        bytes[28] = 0;
    for (size_t fieldIdx = 0; fieldIdx < header.fields.size(); ++fieldIdx) {
        const dbf::Field& field = header.fields[fieldIdx];
        // A binary memo field throws before the rewrite is created, so no new file exists yet.
        if (field.isMemo() && field.type == 'B') {
            throw dbf::DbfError(dbf::ErrorKind::Unsupported, table,
                                dbf::quotedName(table) + ": field " + field.name +
                                    " is a binary memo, which a table with an .fpt memo file cannot hold");
        }
        // Descriptors are 32 bytes each after the 32-byte table header; the displacement goes at
        // descriptor offset 12, e.g. field 2 at byte 32 + 64 + 12 = 108, little-endian.
        dbf::writeLe32(bytes + 32 + 32 * fieldIdx + 12, field.offset);
    }

    TableRewrite rewrite(table, std::move(headerBytes), dbf::MemoFile::Format::Fpt, dbf::MemoFile::DefaultFptBlockSize,
                         ".fpt");
    copyRecords(*source, rewrite, planSameFields(*source));
    // The source is closed before commit puts the new files in place of the old ones.
    source.reset();
    rewrite.commit();
    return true;
}

} // namespace dorvak::ops
