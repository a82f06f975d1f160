// dbf_scan.cpp: one full scan of a table from the command line, for timing the
// engine as a whole process beside other tools (cat, the peers) in one run.
//
//   dbf_scan TABLE
//
// Opens the table, decodes every field of every record with Table::readRecord (one
// run of records per core, see bench_common.h) and
// prints "records=N live=N values=N amount_sum=S" (S: SUM(AMOUNT) over live
// records, two decimals). Exits 1 when the table cannot be read.

#include "bench_common.h"

#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

using namespace dorvak;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: dbf_scan TABLE\n");
        return 2;
    }
    try {
        auto table = dbf::Table::open(argv[1]);
        const bench::ScanResult scan = bench::fullScan(*table, table->fieldIndex("AMOUNT"));
        const int64_t cents = scan.amountCentsLive;
        const uint64_t whole = static_cast<uint64_t>(cents < 0 ? -cents : cents);
        std::printf("records=%" PRIu64 " live=%" PRIu64 " values=%" PRIu64 " amount_sum=%s%" PRIu64 ".%02" PRIu64
                    " fold=%" PRIu64 "\n",
                    scan.records, scan.live, scan.fieldValues, cents < 0 ? "-" : "", whole / 100, whole % 100,
                    scan.fold);
    } catch (const dbf::DbfError& error) {
        std::fprintf(stderr, "dbf_scan: %s\n", error.what());
        return 1;
    }
    return 0;
}
