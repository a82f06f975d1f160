// structure_change.cpp: the cost of one structure change made as the structure
// editor makes it (on a copy beside the table, renamed into place) against COPY TO
// of the same table, the floor of any rewrite.
//
//   structure_change TABLE.dbf [REPEATS]
//
// The table is copied into a temporary folder first and never changed itself.
// Printed per run: seconds for COPY TO (records flagged deleted kept, as a
// structure change keeps them), for the change through the editor's path (ALTER
// of NAME to C(40)), for the same ALTER straight on the table, and for a
// reordering of the fields; then the peak resident memory of the process.
#include "engine/ops/copy_to.h"
#include "engine/sql/connection.h"
#include "structure/apply_structure.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

template <typename Work> double timed(Work work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: structure_change TABLE.dbf [REPEATS]\n");
        return 2;
    }
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 3;
    std::string pattern = (fs::temp_directory_path() / "structure-bench-XXXXXX").string();
    const fs::path folder = ::mkdtemp(pattern.data());
    const fs::path table = folder / "bench.dbf";
    fs::copy_file(argv[1], table);
    const QString tablePath = QString::fromStdString(table.string());
    const QStringList order = {"ID", "NAME", "CITY", "AMOUNT", "QTY", "PRICE", "CREATED", "FLAG", "NOTE"};
    QStringList reordered = order;
    reordered.move(8, 1);

    for (int run = 1; run <= repeats; ++run) {
        dorvak::ops::CopyOptions keepDeleted;
        keepDeleted.skipDeleted = false;
        const double copyTo = timed([&] { dorvak::ops::copyTo(table, folder / "copy.dbf", keepDeleted); });
        fs::remove(folder / "copy.dbf");

        const int width = 40 + run; // a real change each run
        const dorvak::structure::QueuedAction action{dorvak::structure::QueuedAction::Kind::Alter, "NAME",
                                                     QStringLiteral("ALTER [NAME] C(%1,0)").arg(width)};
        double editor = 0;
        editor = timed([&] {
            const dorvak::structure::ApplyOutcome outcome =
                dorvak::structure::applyStructureChanges(tablePath, {action}, order, 0);
            if (!outcome.ok)
                std::fprintf(stderr, "failed: %s\n", outcome.message.toUtf8().constData());
        });
        const double direct = timed([&] {
            dorvak::sql::Connection connection(folder);
            connection.execute("ALTER TABLE \"" + table.string() + "\" ALTER [NAME] C(" + std::to_string(width + 10) +
                               ",0)");
        });
        // Moved there and back, so the next run starts from the same order.
        const double reorder = timed([&] { dorvak::structure::applyStructureChanges(tablePath, {}, reordered, 0); });
        dorvak::structure::applyStructureChanges(tablePath, {}, order, 0);
        std::printf("run %d: COPY TO %.2f s, change through the editor %.2f s (%.2fx), ALTER alone %.2f s, "
                    "reordering %.2f s\n",
                    run, copyTo, editor, editor / copyTo, direct, reorder);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory: %ld MiB (table %lld MiB)\n", usage.ru_maxrss / 1024,
                static_cast<long long>(fs::file_size(table) >> 20));
    fs::remove_all(folder);
    return 0;
}
