// cdx_build.cpp: builds a table's compound index from the command line and times it.
//
//   cdx_build TABLE OUT.cdx --from OLD.cdx              rebuild the tags of an index
//   cdx_build TABLE OUT.cdx --tag NAME EXPR [--for COND] [--descending] [--unique] [--candidate] ...
//   options: --repeat N (builds N times and prints each time and the median)
//
// Prints "build: S s" per run (wall clock, the whole writeCdx call: the pass over
// the records, sorting, writing and the final fsync) and "median: S s". Exits 1
// with the engine's message when the index cannot be built.

#include "engine/dbf/cdx_file.h"
#include "engine/dbf/cdx_writer.h"
#include "engine/dbf/dbc_field_names.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace dorvak;

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: cdx_build TABLE OUT.cdx (--from OLD.cdx | --tag NAME EXPR [--for COND] "
                             "[--descending] [--unique] [--candidate] ...) [--repeat N]\n");
        return 2;
    }
    try {
        auto table = dbf::Table::open(argv[1]);
        const std::filesystem::path out = argv[2];
        std::vector<dbf::CdxTagDef> tags;
        int repeat = 1;
        for (int arg = 3; arg < argc; ++arg) {
            const std::string option = argv[arg];
            const bool hasValue = arg + 1 < argc;
            if (option == "--from" && hasValue) {
                auto old = dbf::CdxFile::open(argv[++arg]);
                for (dbf::CdxTagDef& tagDef : dbf::tagDefsOf(*old))
                    tags.push_back(std::move(tagDef));
            } else if (option == "--tag" && arg + 2 < argc) {
                dbf::CdxTagDef tagDef;
                tagDef.name = argv[++arg];
                tagDef.keyExpression = argv[++arg];
                tags.push_back(std::move(tagDef));
            } else if (option == "--for" && hasValue && !tags.empty()) {
                tags.back().forExpression = argv[++arg];
            } else if (option == "--descending" && !tags.empty()) {
                tags.back().descending = true;
            } else if (option == "--unique" && !tags.empty()) {
                tags.back().unique = true;
            } else if (option == "--candidate" && !tags.empty()) {
                tags.back().candidate = true;
            } else if (option == "--repeat" && hasValue) {
                repeat = std::max(1, std::atoi(argv[++arg]));
            } else {
                std::fprintf(stderr, "cdx_build: unexpected argument '%s'\n", option.c_str());
                return 2;
            }
        }
        dbf::CdxWriteOptions options;
        options.longFieldNames = dbf::longFieldNames(*table);
        std::vector<double> seconds;
        for (int run = 0; run < repeat; ++run) {
            const auto start = std::chrono::steady_clock::now();
            dbf::writeCdx(*table, tags, out, options);
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            std::printf("build: %.3f s\n", seconds.back());
        }
        std::sort(seconds.begin(), seconds.end());
        std::printf("median: %.3f s\n", seconds[seconds.size() / 2]);
    } catch (const dbf::DbfError& error) {
        std::fprintf(stderr, "cdx_build: %s\n", error.what());
        return 1;
    }
    return 0;
}
