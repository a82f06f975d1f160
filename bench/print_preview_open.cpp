// print_preview_open.cpp: how long the print preview takes to show the first
// page of a big table, and to jump to its last page.
//
//   print_preview_open [TABLE.dbf] [--records N] [--runs R]
//
// Without a table, a dBase III table of N records (default 10,000,000; about
// 63 bytes each) is written to a temporary folder first and deleted at the end.
// The table is opened in a table window on the offscreen platform as the main
// window does; then, R times (default 11), a new preview window is given the
// window's grid and shown with its first page drawn, and it jumps to the last
// page. Prints the median, the fastest and the slowest of each step. The pages
// are laid out from the record count and only the page shown is read, so both
// times should stay flat as the table grows.
#include "model/table_model.h"
#include "print/print_preview_window.h"
#include "tablewin/table_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

namespace {

/// Writes a dBase III table: ID N(10,0), NAME C(24), CITY C(16), AMOUNT N(12,2);
/// every 20th record carries the deletion flag.
bool writeTable(const std::string& path, long long records)
{
    struct Field {
        const char* name;
        char type;
        int length;
        int decimals;
    };
    const Field fields[] = {{"ID", 'N', 10, 0}, {"NAME", 'C', 24, 0}, {"CITY", 'C', 16, 0}, {"AMOUNT", 'N', 12, 2}};
    const int fieldCount = 4;
    const int recordLength = 1 + 10 + 24 + 16 + 12;
    const int headerLength = 32 + 32 * fieldCount + 1;
    std::ofstream out(path, std::ios::binary);
    std::string header(static_cast<size_t>(headerLength), '\0');
    header[0] = 0x03;
    header[1] = 126; // 2026-01-01
    header[2] = 1;
    header[3] = 1;
    for (int byte = 0; byte < 4; ++byte)
        header[static_cast<size_t>(4 + byte)] = static_cast<char>((records >> (8 * byte)) & 0xFF);
    header[8] = static_cast<char>(headerLength & 0xFF);
    header[9] = static_cast<char>(headerLength >> 8);
    header[10] = static_cast<char>(recordLength & 0xFF);
    header[11] = static_cast<char>(recordLength >> 8);
    header[29] = 0x03; // Windows-1252
    for (int index = 0; index < fieldCount; ++index) {
        char* descriptor = header.data() + 32 + 32 * index;
        std::memcpy(descriptor, fields[index].name, std::strlen(fields[index].name));
        descriptor[11] = fields[index].type;
        descriptor[16] = static_cast<char>(fields[index].length);
        descriptor[17] = static_cast<char>(fields[index].decimals);
    }
    header.back() = 0x0D;
    out.write(header.data(), headerLength);
    static const char* const cities[] = {"Lisbon", "Oslo", "Krakow", "Turku", "Ghent", "Lyon", "Bergen", "Porto"};
    std::string chunk;
    chunk.reserve(static_cast<size_t>(recordLength) * 16384);
    char record[256]; // the widths above make every record exactly recordLength long
    for (long long recNo = 1; recNo <= records; ++recNo) {
        std::snprintf(record, sizeof record, "%c%10lld%-24s%-16s%12.2f", recNo % 20 == 0 ? '*' : ' ', recNo,
                      ("name " + std::to_string(recNo * 7919 % 1000003)).c_str(), cities[recNo % 8],
                      static_cast<double>(recNo % 100000) / 100.0);
        chunk.append(record, recordLength);
        if (chunk.size() >= static_cast<size_t>(recordLength) * 16384) {
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            chunk.clear();
        }
    }
    chunk.push_back('\x1A');
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    return static_cast<bool>(out.flush());
}

struct Times {
    std::vector<double> ms;
    void add(qint64 nanoseconds) { ms.push_back(static_cast<double>(nanoseconds) / 1e6); }
    void print(const char* step)
    {
        std::sort(ms.begin(), ms.end());
        std::printf("%-22s median %8.2f ms  fastest %8.2f ms  slowest %8.2f ms  (%zu runs)\n", step, ms[ms.size() / 2],
                    ms.front(), ms.back(), ms.size());
    }
};

} // namespace

int main(int argc, char** argv)
{
    std::string table;
    long long records = 10'000'000;
    int runs = 11;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--records" && index + 1 < argc)
            records = std::atoll(argv[++index]);
        else if (argument == "--runs" && index + 1 < argc)
            runs = std::max(1, std::atoi(argv[++index]));
        else if (!argument.empty() && argument[0] != '-')
            table = argument;
        else {
            std::fprintf(stderr, "usage: print_preview_open [TABLE.dbf] [--records N] [--runs R]\n");
            return 2;
        }
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);

    QTemporaryDir folder;
    if (table.empty()) {
        table = folder.filePath(QStringLiteral("print_bench.dbf")).toStdString();
        QElapsedTimer made;
        made.start();
        if (!writeTable(table, records)) {
            std::fprintf(stderr, "cannot write %s\n", table.c_str());
            return 1;
        }
        std::printf("wrote %lld records in %lld ms\n", records, static_cast<long long>(made.elapsed()));
    }

    dorvak::tablewin::TfrmTableForm form;
    form.resize(1200, 800);
    form.setFileName(QString::fromStdString(table));
    try {
        form.openTable(true);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot open %s: %s\n", table.c_str(), error.what());
        return 1;
    }
    form.show();
    form.grab();

    Times first;
    Times last;
    qint64 pages = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        dorvak::print::TfrmPrintPreview preview;
        dorvak::print::PrintSource source =
            dorvak::print::gridPrintSource(*form.grid(), *form.model(), form.FFileName());
        source.markDeleted = true;
        preview.setSource(std::move(source));
        preview.show();
        preview.grab(); // the first page on screen
        first.add(timer.nsecsElapsed());

        timer.restart();
        preview.lastPage();
        preview.grab();
        last.add(timer.nsecsElapsed());
        pages = preview.FTotalPages();
    }
    std::printf("records %lld  pages %lld\n", static_cast<long long>(form.model()->recordCount()),
                static_cast<long long>(pages));
    first.print("first page shown");
    last.print("last page shown");
    return 0;
}
