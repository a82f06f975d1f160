// dbf_export: one export or import from the command line, for timing.
//
//   dbf_export TABLE.dbf OUT.(csv|html|xml|xlsx|xls) [--delimiter D] [--utf8] [--names] [--types] [--od] [--append]
//   dbf_export --import-csv IN.csv TABLE.dbf [--delimiter D] [--names] [--types]
//   dbf_export --screen TABLE.dbf
//
// Exports walk the table model as a batch run does (no window, no progress) and
// write the format the extension names. --screen opens the table in the model
// and reads one screen (40 rows, every column) from its middle, as a grid does
// when the user drags the scroll bar there. Prints the elapsed seconds and the peak
// resident memory on stderr.
#include "impexp/csv_import.h"
#include "impexp/export.h"
#include "model/table_model.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <sys/resource.h>

using namespace dorvak;

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

int screen(const QString& table)
{
    using Clock = std::chrono::steady_clock;
    try {
        auto start = Clock::now();
        model::TableModel model;
        model.open(table);
        const double opened = std::chrono::duration<double>(Clock::now() - start).count();
        start = Clock::now();
        size_t characters = 0;
        const int middle = model.rowCount(QModelIndex()) / 2;
        for (int row = middle; row < middle + 40 && row < model.rowCount(QModelIndex()); ++row)
            for (int c = 0; c < model.columnCount(); ++c)
                characters += static_cast<size_t>(model.data(model.index(row, c)).toString().size());
        const double read = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("%lld records, %lld deleted; open %.3f s, one screen %.3f ms (%zu characters), peak %.1f MB\n",
                    static_cast<long long>(model.recordCount()), static_cast<long long>(model.deletedCount()), opened,
                    read * 1000, characters, peakMegabytes());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dbf_export: %s\n", error.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: dbf_export TABLE.dbf OUT.ext [--delimiter D] [--utf8] [--names] [--types] [--od] [--append]\n"
                             "       dbf_export --import-csv IN.csv TABLE.dbf [--delimiter D] [--names] [--types]\n");
        return 2;
    }
    if (std::strcmp(argv[1], "--screen") == 0)
        return screen(QString::fromLocal8Bit(argv[2]));
    const bool import = std::strcmp(argv[1], "--import-csv") == 0;
    const int first = import ? 2 : 1;
    if (argc < first + 2)
        return 2;
    const QString a = QString::fromLocal8Bit(argv[first]);
    const QString b = QString::fromLocal8Bit(argv[first + 1]);
    impexp::ExportOptions options;
    impexp::CsvOptions& csv = options.csv;
    for (int i = first + 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--delimiter") == 0 && i + 1 < argc)
            csv.delimiter = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--utf8") == 0)
            csv.encoding = impexp::CsvEncoding::Utf8;
        else if (std::strcmp(argv[i], "--names") == 0)
            csv.fieldNamesRow = true;
        else if (std::strcmp(argv[i], "--types") == 0)
            csv.fieldTypesRow = true;
        else if (std::strcmp(argv[i], "--od") == 0)
            options.omitDeleted = csv.omitDeleted = true;
        else if (std::strcmp(argv[i], "--append") == 0)
            csv.append = true;
    }

    const auto start = std::chrono::steady_clock::now();
    try {
        if (import) {
            const QString error =
                impexp::ImportCSV(1, 0, a, nullptr, csv.fieldTypesRow, csv.fieldNamesRow, csv.delimiter, b);
            if (!error.isEmpty()) {
                std::fprintf(stderr, "dbf_export: %s\n", error.toLocal8Bit().constData());
                return 1;
            }
        } else {
            model::TableModel model;
            model.open(a);
            if (!impexp::exportFormatOf(b)) {
                std::fprintf(stderr, "dbf_export: unknown format '%s'\n",
                             b.section(QLatin1Char('.'), -1).toLower().toLocal8Bit().constData());
                return 2;
            }
            impexp::exportDataset(model, b, options, nullptr);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dbf_export: %s\n", error.what());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "%.3f s, peak %.1f MB\n", seconds, peakMegabytes());
    return 0;
}
