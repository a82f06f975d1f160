/*
 * Implements the table information printout: it opens the table, prints its header facts and one
 * row per user field, then the structural index tags, the problems the table noted while opening,
 * and, when asked, the top code page guesses. Every failure surfaces as a std::exception caught in
 * printTableInfo. An index that cannot be opened therefore ends the command with status 1 after
 * the table part was already printed.
 */
#include "app/table_info.h"

#include "engine/dbf/code_page_ranking.h"

#include "engine/codepage/codec.h"
#include "engine/dbf/cdx_file.h"
#include "engine/dbf/structural_index.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <exception>

namespace dorvak::app {

namespace {

// The tags of the table's structural index: name, key and FOR expressions, flags.
void printIndexTags(const std::filesystem::path& path, const dbf::Table& table)
{
    // A table with no structural index prints nothing here, not even the Index heading.
    const std::optional<std::filesystem::path> index = dbf::structuralIndexOf(path, table.header());
    if (!index)
        return;
    const auto cdx = dbf::CdxFile::open(*index);
    // The index counts as needing REINDEX when the file named by staleMarkOf exists; only its
    // existence is checked.
    std::printf("\nIndex:      %s, %zu tags%s\n", index->c_str(), cdx->tags().size(),
                std::filesystem::exists(dbf::staleMarkOf(*index)) ? " (needs REINDEX)" : "");
    for (const dbf::CdxTag& tag : cdx->tags()) {
        // Each set option bit appends its word, so a tag can show both unique and candidate; the
        // collation follows only when one is named.
        std::string flags = tag.descending ? "descending" : "ascending";
        if (tag.options & 0x01)
            flags += ", unique";
        if (tag.options & 0x04)
            flags += ", candidate";
        if (!tag.collation.empty())
            flags += ", collation " + tag.collation;
        std::printf("  %-10s %s", tag.name.c_str(), tag.keyExpression.c_str());
        if (!tag.forExpression.empty())
            std::printf(" FOR %s", tag.forExpression.c_str());
        std::printf(" (%s)\n", flags.c_str());
    }
}

} // namespace

int printTableInfo(const QString& file, bool detect)
{
    try {
        // The absolute path is encoded with QFile::encodeName so the std::filesystem path gets the
        // file system's bytes, and relative names print in full.
        const std::filesystem::path path(QFile::encodeName(QFileInfo(file).absoluteFilePath()).toStdString());
        const auto table = dbf::Table::open(path);
        // Deleted records are counted by a separate scan of the path, not through the open table.
        const std::vector<uint32_t> deleted = dbf::ScanDeletedRecords(path);
        const dbf::MemoFile* memo = const_cast<dbf::Table&>(*table).memoFile();
        std::printf("File:       %s\n", path.c_str());
        std::printf("Type:       %s\n", dbf::FileTypeName(path).c_str());
        std::printf("Code page:  %s\n", dbf::CodePageName(path).c_str());
        std::printf("Read as:    %s\n",
                    dbf::describeCodePage(table->codePage(), table->codePageSource(), path).c_str());
        // When no memo file is open, memoMissing() picks between (missing) and (none).
        std::printf("Memo file:  %s\n", memo ? memo->path().c_str() : table->memoMissing() ? "(missing)" : "(none)");
        std::printf("Records:    %u\n", table->recordCount());
        std::printf("Deleted:    %zu\n", deleted.size());
        std::printf("Fields:     %zu\n\n", table->userFields().size());
        std::printf("  %-3s %-10s %-16s %5s %3s %-4s %s\n", "#", "Name", "Type", "Width", "Dec", "NULL", "Autoinc");
        int number = 0;
        // userFields() holds positions into fields(); the printed # counts from 1 over these
        // alone, so it need not equal the position.
        for (int index : table->userFields()) {
            const dbf::Field& field = table->fields()[static_cast<size_t>(index)];
            std::string autoinc;
            if (field.isAutoinc())
                autoinc = "next " + std::to_string(field.autoincNext) + ", step " + std::to_string(field.autoincStep);
            // Field names are kept as stored bytes and decoded through the table's codec only for
            // printing.
            const std::string name = table->codec().decode(field.name);
            std::printf("  %-3d %-10s %-16s %5u %3u %-4s %s\n", ++number, name.c_str(),
                        std::string(dbf::fieldTypeName(field.type)).c_str(), unsigned{field.width},
                        unsigned{field.decimals}, field.acceptsNull() ? "yes" : "no", autoinc.c_str());
        }
        printIndexTags(path, *table);
        // Problems noted while opening are printed after the index, one Note line each.
        for (const dbf::Problem& problem : table->problems())
            std::printf("Note:       %s\n", problem.message.c_str());
        if (detect) {
            // Only with detect is a character sample taken from the path and ranked.
            const std::vector<dbf::CodePageLikelihood> ranking = dbf::rankCodePages(dbf::characterSample(path));
            if (ranking.empty())
                std::printf("\nLikely code pages: none told apart (the text is ASCII)\n");
            else
                std::printf("\nLikely code pages (how much of the non-ASCII text reads as words):\n");
            // At most the first five guesses are printed; an empty ranking prints only the ASCII
            // line.
            for (size_t i = 0; i < ranking.size() && i < 5; ++i)
                std::printf("  %3d%%  %s\n", ranking[i].percent, ranking[i].line.c_str());
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dorvak: %s\n", error.what());
        return 1;
    }
}

} // namespace dorvak::app
