// pack.cpp: pack and zap, as rewrites that keep the old header.

#include "engine/ops/pack.h"

#include "engine/ops/table_rewrite.h"

namespace dorvak::ops {

namespace {

// Rewrites `table` under its own header without its deleted records, or without
// any record with `zapAll`. Returns the number of records removed.
uint32_t rewriteRecords(const std::filesystem::path& table, bool zapAll)
{
    std::unique_ptr<dbf::Table> source = openForRewrite(table, zapAll);
    const dbf::Header& header = source->header();

    std::optional<dbf::MemoFile::Format> memoFormat;
    uint32_t blockSize = dbf::MemoFile::DefaultFptBlockSize;
    std::string memoExtension = header.memoKind == dbf::Header::MemoKind::Dbt ? ".dbt" : ".fpt";
    if (dbf::MemoFile* memo = source->memoFile()) {
        memoFormat = memo->format();
        blockSize = memo->blockSize();
        memoExtension = memo->path().extension().string();
    } else if (header.memoKind != dbf::Header::MemoKind::None) {
        // Zap of a table whose memo file is gone: it gets an empty one.
        memoFormat = header.memoKind == dbf::Header::MemoKind::Fpt ? dbf::MemoFile::Format::Fpt
                     : header.layout == dbf::Layout::DBase4        ? dbf::MemoFile::Format::DbtIV
                                                                   : dbf::MemoFile::Format::DbtIII;
        blockSize =
            memoFormat == dbf::MemoFile::Format::Fpt ? dbf::MemoFile::DefaultFptBlockSize : dbf::MemoFile::DbtBlockSize;
    }
    TableRewrite rewrite(table, storedHeader(*source), memoFormat, blockSize, memoExtension);

    CopyPlan plan = planSameFields(*source);
    plan.skipDeleted = true;
    plan.noRecords = zapAll;
    copyRecords(*source, rewrite, plan);
    const uint32_t removed = source->recordCount() - rewrite.recordCount();
    source.reset();
    rewrite.commit();
    return removed;
}

} // namespace

uint32_t pack(const std::filesystem::path& table) { return rewriteRecords(table, false); }

void zap(const std::filesystem::path& table) { rewriteRecords(table, true); }

} // namespace dorvak::ops
