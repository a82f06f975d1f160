// dbf_sql.cpp: runs statements of the SQL engine over a folder of tables and
// prints, per statement, the rows affected (or returned), the wall time and the
// anonymous resident memory after it (heap and stacks: RssAnon, which leaves out
// the mapped table pages), with the peak resident memory, mapped pages included,
// at the end. bench/sql_jobs.sh times it beside the peers.
//
// usage: dbf_sql [--print] FOLDER STATEMENT...
//   --print  print the rows of queries as sqlite3 does (values joined by '|',
//            texts without trailing blanks) and nothing else


#include "engine/sql/connection.h"
#include "engine/sql/sql_error.h"

#include <sys/resource.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

long rssAnonKb()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "RssAnon: %ld kB", &kb) == 1)
            break;
    }
    std::fclose(status);
    return kb;
}

void printRows(const dorvak::sql::QueryResult& result)
{
    using Kind = dorvak::dbf::Value::Kind;
    for (const auto& row : result.rows) {
        std::string line;
        for (size_t column = 0; column < row.size(); ++column) {
            const dorvak::dbf::Value& value = row[column];
            if (column)
                line += '|';
            if (value.kind == Kind::Text) {
                std::string text = value.bytes;
                text.erase(text.find_last_not_of(' ') + 1);
                line += text;
            } else if (value.kind == Kind::Double) {
                char number[64];
                std::snprintf(number, sizeof number, "%.15g", value.number);
                line += number;
            } else if (value.kind != Kind::Null) {
                line += value.toDisplayString();
            }
        }
        std::puts(line.c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    const bool print = argc > 1 && std::strcmp(argv[1], "--print") == 0;
    const int first = print ? 2 : 1;
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: dbf_sql [--print] FOLDER STATEMENT...\n");
        return 2;
    }
    try {
        dorvak::sql::Connection connection(argv[first]);
        for (int idx = first + 1; idx < argc; ++idx) {
            const std::string statement = argv[idx];
            const auto start = std::chrono::steady_clock::now();
            int64_t rows = 0;
            std::string head = statement.substr(0, statement.find_first_of(" \t\r\n"));
            for (char& c : head)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            std::string upper = statement;
            for (char& c : upper)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const bool isQuery = head == "SELECT" && upper.find(" INTO ") == std::string::npos;
            if (isQuery) {
                const dorvak::sql::QueryResult result = connection.query(statement);
                rows = static_cast<int64_t>(result.rows.size());
                if (print)
                    printRows(result);
            } else {
                rows = connection.execute(statement);
            }
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (!print)
                std::printf("%.3f s\t%lld rows\tanon %ld MB\t%s\n", seconds, static_cast<long long>(rows),
                            rssAnonKb() / 1024, statement.c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dbf_sql: %s\n", error.what());
        return 1;
    }
    if (!print) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak memory %ld MB\n", usage.ru_maxrss / 1024);
    }
    return 0;
}
