// table_window_open.cpp: how long a table window takes to show a big table, and
// what it costs in memory.
//
//   table_window_open TABLE.dbf
//
// Opens the table in a table window on the offscreen platform as the main window
// does (a strict open), paints it, jumps to the last record and paints again,
// then waits for the count of the deletion flags, which runs on a thread of its
// own after the first paint. Prints the times of the three steps, the deleted
// count and the peak resident memory of the whole run. The window reads only the
// rows it shows and its view holds a slice of them, so the first two times and
// the memory should stay flat as the table grows; the count grows with the file.
#include "model/table_model.h"
#include "tablewin/table_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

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
    form.openTable(true);
    form.show();
    form.grab(); // the first paint
    const qint64 openMs = timer.elapsed();

    timer.restart();
    form.goToRecord(static_cast<uint32_t>(form.model()->recordCount()));
    form.grab();
    const qint64 lastMs = timer.elapsed();

    // The count of the deletion flags, measured from the first paint.
    dorvak::model::TableModel* model = form.model();
    if (!model->isDeletedSetKnown()) {
        QEventLoop loop;
        QObject::connect(model, &dorvak::model::TableModel::deletedRecordsCounted, &loop, &QEventLoop::quit);
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const qint64 countMs = timer.elapsed() + lastMs;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("records %lld  open+paint %lld ms  last record+paint %lld ms  deleted %lld counted after %lld ms  "
                "peak RSS %ld MB\n",
                static_cast<long long>(model->recordCount()), static_cast<long long>(openMs),
                static_cast<long long>(lastMs), static_cast<long long>(model->deletedCount()),
                static_cast<long long>(countMs), usage.ru_maxrss / 1024);
    return 0;
}
