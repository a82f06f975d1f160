// dbf_memory.cpp: the memory one engine operation takes, run once in a fresh process.
//
//   dbf_memory TABLE op        op: open | scan-deleted | full-scan
//
// Prints one line of key=value pairs:
//   records       records in the table
//   result        what the operation found (fields / deleted records / live records)
//   seconds       wall time of the operation
//   maxrss_kb     peak resident memory of the process (getrusage), file-backed
//                 pages of the table's memory map included
//   anon_before_kb / anon_after_kb
//                 RssAnon from /proc/self/status before the operation and after
//                 it, with its result still held: the heap and stacks, not the
//                 mapped file. What open and ScanDeletedRecords keep should not
//                 grow with the record count (ScanDeletedRecords' own result
//                 aside: 4 bytes per deleted record).
//   file_after_kb RssFile after the operation: mapped table pages resident.

#include "bench_common.h"

#include "engine/dbf/dbf_error.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>

using namespace dorvak;

namespace {

// A "Name:   123 kB" line of /proc/self/status, in kB; -1 when absent.
long statusKb(const char* name)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(name);
    while (std::getline(in, line)) {
        if (line.compare(0, length, name) == 0 && line.size() > length && line[length] == ':')
            return std::strtol(line.c_str() + length + 1, nullptr, 10);
    }
    return -1;
}

long maxRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // kB on Linux
}

// The record count at header offset 4, read without opening the table.
uint64_t headerCount(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char bytes[8] = {};
    in.read(reinterpret_cast<char*>(bytes), 8);
    return bytes[4] | bytes[5] << 8 | bytes[6] << 16 | static_cast<uint64_t>(bytes[7]) << 24;
}

int usage()
{
    std::fprintf(stderr, "usage: dbf_memory TABLE open|scan-deleted|full-scan\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return usage();
    const std::filesystem::path path = argv[1];
    const std::string op = argv[2];
    if (op != "open" && op != "scan-deleted" && op != "full-scan")
        return usage();

    const long anonBefore = statusKb("RssAnon");
    const auto start = std::chrono::steady_clock::now();
    try {
        // Whatever the operation produced stays alive until the figures are taken.
        std::unique_ptr<dbf::Table> table;
        std::vector<uint32_t> deleted;
        bench::ScanResult scan;
        uint64_t records = 0;
        uint64_t result = 0;
        if (op == "open") {
            table = dbf::Table::open(path);
            records = table->recordCount();
            result = table->userFields().size();
        } else if (op == "scan-deleted") {
            deleted = dbf::ScanDeletedRecords(path);
            result = deleted.size();
            records = headerCount(path);
        } else {
            table = dbf::Table::open(path);
            scan = bench::fullScan(*table, table->fieldIndex("AMOUNT"));
            records = scan.records;
            result = scan.live;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const long anonAfter = statusKb("RssAnon");
        const long fileAfter = statusKb("RssFile");
        std::printf("op=%s records=%llu result=%llu seconds=%.3f maxrss_kb=%ld anon_before_kb=%ld anon_after_kb=%ld "
                    "file_after_kb=%ld\n",
                    op.c_str(), static_cast<unsigned long long>(records), static_cast<unsigned long long>(result),
                    seconds, maxRssKb(), anonBefore, anonAfter, fileAfter);
        if (op == "full-scan")
            std::printf("amount_cents_live=%lld fold=%llu\n", static_cast<long long>(scan.amountCentsLive),
                        static_cast<unsigned long long>(scan.fold));
    } catch (const dbf::DbfError& error) {
        std::fprintf(stderr, "dbf_memory: %s\n", error.what());
        return 1;
    }
    return 0;
}
