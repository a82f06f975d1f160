// table_window_open.cpp: how long a table window takes to show a big table, and
// what it costs in memory.
//
//   table_window_open TABLE.dbf
//
// Opens the table in a table window on the offscreen platform, paints it, jumps
// to the last record and paints again, then prints the times of both steps and
// the peak resident memory. The window reads only the rows it shows, so both
// times should stay flat as the table grows.
#include "tablewin/table_window.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: table_window_open TABLE.dbf\n");
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);

    QElapsedTimer timer;
    timer.start();
    dorvak::tablewin::TfrmTableForm form;
    form.resize(1200, 800);
    form.setFileName(QString::fromLocal8Bit(argv[1]));
    form.openTable();
    form.show();
    form.grab(); // the first paint
    const qint64 openMs = timer.elapsed();

    timer.restart();
    form.goToRecord(static_cast<uint32_t>(form.model()->recordCount()));
    form.grab();
    const qint64 lastMs = timer.elapsed();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("records %lld  open+paint %lld ms  last record+paint %lld ms  peak RSS %ld MB\n",
                static_cast<long long>(form.model()->recordCount()), static_cast<long long>(openMs),
                static_cast<long long>(lastMs), usage.ru_maxrss / 1024);
    return 0;
}
