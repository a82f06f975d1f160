// cdx_update.cpp: the cost of keeping a structural index true on writes.
//
//   cdx_update BENCH.dbf WORKDIR [--repeat N]
//
// Copies the bench table into WORKDIR (an existing folder: put it on the disk to
// be measured), gives the copy a structural index with three tags (NAME,
// UPPER(CITY), CREATED, as cdx_vs_sqlite.sh) and times, each N times (default 7),
// printing every run and the median:
//   single:   one record's NAME changed (Table::setValue: its own change set);
//   single noindex: the same with the table's index flag cleared (the syncs alone);
//   update:   UPDATE of every 10th record with a new NAME, through the SQL engine;
//   noindex:  the same UPDATE on the same table with its index flag cleared;
//   batch K:  K records' NAME changed in one change set, in place and rebuilt
//             (DORVAK_INDEX_INPLACE_MAX), for K = 1000, 10000, 30000, 100000.
// The first single write after opening also compiles the tags. Every write includes its syncs. Exits 1 with the engine's message on failure.

#include "engine/dbf/cdx_tag.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/structural_index.h"
#include "engine/dbf/table.h"
#include "engine/sql/connection.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace dorvak;
namespace fs = std::filesystem;

namespace {

void setIndexFlag(const fs::path& table, bool on)
{
    std::fstream file(table, std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(28);
    const int flags = file.get();
    file.seekp(28);
    file.put(static_cast<char>(on ? (flags | 0x01) : (flags & ~0x01)));
}

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double report(const char* what, std::vector<double> runs)
{
    for (const double run : runs)
        std::printf("%s: %.6f s\n", what, run);
    std::sort(runs.begin(), runs.end());
    const double median = runs[runs.size() / 2];
    std::printf("%s median: %.6f s\n", what, median);
    return median;
}

dbf::CdxTagDef tag(const char* name, const char* key)
{
    dbf::CdxTagDef tagDef;
    tagDef.name = name;
    tagDef.keyExpression = key;
    return tagDef;
}

std::string randomName(std::mt19937& random)
{
    std::string name;
    for (int idx = 0; idx < 12; ++idx)
        name += static_cast<char>('a' + random() % 26);
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: cdx_update BENCH.dbf WORKDIR [--repeat N]\n");
        return 2;
    }
    int repeat = 7;
    if (argc >= 5 && std::string(argv[3]) == "--repeat")
        repeat = std::max(1, std::atoi(argv[4]));
    try {
        const fs::path table = fs::path(argv[2]) / "bench_cdx.dbf";
        fs::copy_file(argv[1], table, fs::copy_options::overwrite_existing);
        {
            auto opened = dbf::Table::open(table);
            const std::vector<dbf::CdxTagDef> tags = {tag("NAME", "NAME"), tag("CITY", "UPPER(CITY)"),
                                                      tag("CREATED", "CREATED")};
            dbf::writeStructuralIndex(*opened, tags, dbf::companionPath(table, ".cdx"));
        }
        setIndexFlag(table, true);
        std::mt19937 random(42);
        dbf::OpenOptions writable;
        writable.writable = true;

        for (const bool indexed : {true, false}) {
            setIndexFlag(table, indexed);
            auto opened = dbf::Table::open(table, writable);
            const int nameField = opened->fieldIndex("NAME");
            std::vector<double> runs;
            for (int run = 0; run < repeat; ++run) {
                const uint32_t recNo = static_cast<uint32_t>(random() % opened->recordCount()) + 1;
                const dbf::Value name = dbf::Value::fromText(randomName(random));
                runs.push_back(seconds([&] { opened->setValue(recNo, nameField, name); }));
            }
            report(indexed ? "single" : "single noindex", runs);
        }
        setIndexFlag(table, true);

        const auto update = [&](int run) {
            sql::Connection connection(table.parent_path());
            const std::string statement = "UPDATE bench_cdx SET name = 'u" + std::to_string(run) +
                                          "' + LEFT(name, 20) WHERE MOD(RECNO(), 10) = 0";
            return seconds([&] { connection.execute(statement); });
        };
        std::vector<double> indexed, plain;
        for (int run = 0; run < repeat; ++run)
            indexed.push_back(update(run));
        setIndexFlag(table, false);
        for (int run = 0; run < repeat; ++run)
            plain.push_back(update(run));
        setIndexFlag(table, true);
        const double withIndex = report("update", indexed);
        const double without = report("noindex", plain);
        std::printf("update / noindex: %.2f\n", withIndex / without);

        for (const uint32_t count : {1000u, 10000u, 30000u, 100000u}) {
            for (const bool inPlace : {true, false}) {
                ::setenv("DORVAK_INDEX_INPLACE_MAX", inPlace ? "100000000" : "0", 1);
                auto opened = dbf::Table::open(table, writable);
                const int nameField = opened->fieldIndex("NAME");
                std::vector<double> runs;
                for (int run = 0; run < std::min(repeat, 3); ++run) {
                    runs.push_back(seconds([&] {
                        opened->beginChanges();
                        for (uint32_t idx = 0; idx < count; ++idx) {
                            const uint32_t recNo = static_cast<uint32_t>(random() % opened->recordCount()) + 1;
                            opened->setValue(recNo, nameField, dbf::Value::fromText(randomName(random)));
                        }
                        opened->commitChanges();
                    }));
                }
                const std::string what =
                    "batch " + std::to_string(count) + (inPlace ? " in place" : " rebuilt");
                report(what.c_str(), runs);
            }
        }
        ::unsetenv("DORVAK_INDEX_INPLACE_MAX");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cdx_update: %s\n", error.what());
        return 1;
    }
    return 0;
}
