// dbf_tools.cpp: one data tool run on a table, timed, as the tools_jobs.sh
// comparison with sqlite3 uses it. Prints the wall time and the peak resident
// memory.
//
// usage: dbf_tools sort TABLE FIELD[,FIELD DESC...]   permanent sort (no backup)
//        dbf_tools find TABLE FIELD TEXT               the record of the first cell holding TEXT, any case
//        dbf_tools find-case TABLE FIELD TEXT          the same in the text's own case
//        dbf_tools stat TABLE                          every statistic of every field

#include "engine/dbf/table.h"
#include "engine/sql/connection.h"
#include "impexp/file_path.h"
#include "tools/find_search.h"
#include "tools/sort_table.h"
#include "tools/statistics.h"

#include <QFileInfo>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>

using namespace dorvak;

namespace {

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: dbf_tools sort|find|stat TABLE ...\n");
        return 2;
    }
    const QString job = QString::fromUtf8(argv[1]);
    const QString table = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const auto start = std::chrono::steady_clock::now();
    std::string result;
    try {
        if (job == QLatin1String("sort") && argc == 4) {
            tools::sortPermanently(table, tools::sortKeysOf(QString::fromUtf8(argv[3])), 0, false);
            result = "sorted";
        } else if ((job == QLatin1String("find") || job == QLatin1String("find-case")) && argc == 5) {
            auto opened = dbf::Table::open(impexp::toPath(table));
            const int fieldIdx = opened->fieldIndex(argv[3]);
            const dbf::Field& field = opened->fields()[static_cast<size_t>(fieldIdx)];
            tools::FindOptions options;
            options.text = QString::fromUtf8(argv[4]);
            options.caseSensitive = job == QLatin1String("find-case");
            const std::vector<tools::FindField> fields = {
                {QString::fromUtf8(argv[3]), field.type, field.width, field.decimals, true}};
            sql::Connection connection(impexp::toPath(QFileInfo(table).absolutePath()));
            connection.setDeleted(false); // as the find dialog: the grid shows deleted records too
            const sql::QueryResult rows = connection.query(
                tools::nextCandidateStatement(table, tools::findCondition(fields, options), false, 0).toStdString());
            result = "record " + rows.rows.at(0).at(0).toDisplayString();
        } else if (job == QLatin1String("stat")) {
            auto opened = dbf::Table::open(impexp::toPath(table));
            std::vector<tools::StatField> fields;
            for (int index : opened->userFields()) {
                const dbf::Field& field = opened->fields()[static_cast<size_t>(index)];
                fields.push_back({QString::fromStdString(field.name), field.type, field.isAutoinc()});
            }
            sql::Connection connection(impexp::toPath(QFileInfo(table).absolutePath()));
            const auto values = tools::computeAllStatistics(connection, table, fields);
            result = "sum of " + fields[0].name.toStdString() + " " + values[0][0].text.toStdString();
        } else {
            std::fprintf(stderr, "dbf_tools: unknown job or arguments\n");
            return 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dbf_tools: %s\n", error.what());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s\t%.3f s\tpeak %ld MB\n", result.c_str(), seconds, peakKb() / 1024);
    return 0;
}
