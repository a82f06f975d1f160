// dbf_sql.cpp: runs statements of the SQL engine over a folder of tables and
// prints, per statement, the rows affected (or returned) and the wall time, with
// the peak resident memory at the end. bench/sql_bench.sh times it beside the
// peers.
//
// usage: dbf_sql FOLDER STATEMENT...

#include "engine/sql/connection.h"
#include "engine/sql/sql_error.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: dbf_sql FOLDER STATEMENT...\n");
        return 2;
    }
    try {
        dorvak::sql::Connection connection(argv[1]);
        for (int idx = 2; idx < argc; ++idx) {
            const std::string statement = argv[idx];
            const auto start = std::chrono::steady_clock::now();
            int64_t rows = 0;
            const bool isQuery = statement.compare(0, 6, "SELECT") == 0 && statement.find(" INTO ") == std::string::npos;
            if (isQuery)
                rows = static_cast<int64_t>(connection.query(statement).rows.size());
            else
                rows = connection.execute(statement);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%.3f s\t%lld rows\t%s\n", seconds, static_cast<long long>(rows), statement.c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dbf_sql: %s\n", error.what());
        return 1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %ld MB\n", usage.ru_maxrss / 1024);
    return 0;
}
