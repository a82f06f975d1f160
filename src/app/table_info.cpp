#include "app/table_info.h"

#include "engine/codepage/codec.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <exception>

namespace dorvak::app {

int printTableInfo(const QString& file)
{
    try {
        const std::filesystem::path path(QFile::encodeName(QFileInfo(file).absoluteFilePath()).toStdString());
        const auto table = dbf::Table::open(path);
        const std::vector<uint32_t> deleted = dbf::ScanDeletedRecords(path);
        const dbf::MemoFile* memo = const_cast<dbf::Table&>(*table).memoFile();
        std::printf("File:       %s\n", path.c_str());
        std::printf("Type:       %s\n", dbf::FileTypeName(path).c_str());
        std::printf("Code page:  %s\n", dbf::CodePageName(path).c_str());
        std::printf("Read as:    %s\n",
                    dbf::describeCodePage(table->codePage(), table->codePageSource(), path).c_str());
        std::printf("Memo file:  %s\n", memo ? memo->path().c_str() : table->memoMissing() ? "(missing)" : "(none)");
        std::printf("Records:    %u\n", table->recordCount());
        std::printf("Deleted:    %zu\n", deleted.size());
        std::printf("Fields:     %zu\n\n", table->userFields().size());
        std::printf("  %-3s %-10s %-16s %5s %3s %-4s %s\n", "#", "Name", "Type", "Width", "Dec", "NULL", "Autoinc");
        int number = 0;
        for (int index : table->userFields()) {
            const dbf::Field& field = table->fields()[static_cast<size_t>(index)];
            std::string autoinc;
            if (field.isAutoinc())
                autoinc = "next " + std::to_string(field.autoincNext) + ", step " + std::to_string(field.autoincStep);
            const std::string name = table->codec().decode(field.name);
            std::printf("  %-3d %-10s %-16s %5u %3u %-4s %s\n", ++number, name.c_str(),
                        std::string(dbf::fieldTypeName(field.type)).c_str(), unsigned{field.width},
                        unsigned{field.decimals}, field.acceptsNull() ? "yes" : "no", autoinc.c_str());
        }
        for (const dbf::Problem& problem : table->problems())
            std::printf("Note:       %s\n", problem.message.c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dorvak: %s\n", error.what());
        return 1;
    }
}

} // namespace dorvak::app
