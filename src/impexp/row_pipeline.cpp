/*
 * Formats rows 0..count-1 with the caller's formatter and hands the resulting lines to a consumer
 * strictly in row order. Small jobs, datasets without concurrent reads and single-core machines
 * run a plain loop. Otherwise up to eight threads each format every workers-th block of 2048 rows
 * into a ring with twice as many slots. The calling thread takes the blocks in order and consumes
 * their lines. A consumer returning false, or any exception, stops and joins the workers before
 * returning or rethrowing.
 */
#include "impexp/row_pipeline.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace dorvak::impexp {

using model::Dataset;
using model::DatasetRecord;

namespace {

constexpr qint64 BlockRows = 2048;
// Below this many rows starting threads costs more than it saves.
constexpr qint64 ParallelFrom = 4 * BlockRows;

struct Block {
    qint64 first = 0;
    std::string text;
    // Only rows the formatter accepted get an entry, so a skipped row leaves no empty line; each
    // entry's text starts where the previous one ended.
    std::vector<std::pair<qint64, size_t>> lineEnds; // row, end offset in text
    bool ready = false;
    std::exception_ptr error;
};

void formatBlock(qint64 first, qint64 last, const RowFormatter& format, DatasetRecord& record,
                 std::string& scratch, Block& block)
{
    block.text.clear();
    block.lineEnds.clear();
    for (qint64 row = first; row < last; ++row)
        if (format(row, record, scratch, block.text))
            block.lineEnds.emplace_back(row, block.text.size());
}

} // namespace

void formatRows(const Dataset& grid, qint64 count, const RowFormatter& format, const RowConsumer& consume)
{
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    if (!grid.concurrentReads() || cores < 2 || count < ParallelFrom) {
        DatasetRecord record;
        std::string scratch;
        std::string line;
        for (qint64 row = 0; row < count; ++row) {
            line.clear();
            if (format(row, record, scratch, line) && !consume(row, line))
                return;
        }
        return;
    }

    const unsigned workers = std::min(cores, 8u);
    const size_t ringSize = workers * 2;
    // A count of 10000 gives (10000 + 2047) / 2048 = 5 blocks, the last covering rows 8192 to
    // 9999.
    const qint64 blocks = (count + BlockRows - 1) / BlockRows;
    std::vector<Block> ring(ringSize);
    std::mutex mutex;
    std::condition_variable changed;
    qint64 consumed = 0; // blocks the caller has taken
    std::atomic<bool> stop = false;

    auto work = [&](unsigned index) {
        DatasetRecord record;
        std::string scratch;
        Block local;
        for (qint64 b = index; b < blocks && !stop; b += workers) {
            {
                // Wait until the slot this block goes to has been taken.
                std::unique_lock lock(mutex);
                // With 4 workers the ring has 8 slots, so block 9 (worker 1's third) waits until
                // blocks 0 and 1 have been consumed and slot 1 is free again.
                changed.wait(lock, [&] { return stop || b < consumed + static_cast<qint64>(ringSize); });
                if (stop)
                    return;
            }
            try {
                formatBlock(b * BlockRows, std::min(count, (b + 1) * BlockRows), format, record, scratch, local);
            } catch (...) {
                local.error = std::current_exception();
            }
            std::lock_guard lock(mutex);
            Block& slot = ring[static_cast<size_t>(b) % ringSize];
            // Swapping hands the formatted text to the slot and gives the worker back the slot's
            // old buffers for reuse.
            std::swap(slot.text, local.text);
            std::swap(slot.lineEnds, local.lineEnds);
            slot.error = local.error;
            local.error = nullptr;
            slot.first = b * BlockRows;
            slot.ready = true;
            changed.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < workers; ++i)
        threads.emplace_back(work, i);
    auto finish = [&] {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
        for (std::thread& t : threads)
            t.join();
    };

    try {
        Block taken;
        for (qint64 b = 0; b < blocks; ++b) {
            {
                std::unique_lock lock(mutex);
                Block& slot = ring[static_cast<size_t>(b) % ringSize];
                // The caller waits until a worker has filled this slot with block b itself.
                changed.wait(lock, [&] { return slot.ready && slot.first == b * BlockRows; });
                std::swap(taken.text, slot.text);
                std::swap(taken.lineEnds, slot.lineEnds);
                taken.error = slot.error;
                slot.error = nullptr;
                slot.ready = false;
                ++consumed;
            }
            changed.notify_all();
            // A formatter's exception is rethrown here, in block order, after the slot has been
            // released.
            if (taken.error)
                std::rethrow_exception(taken.error);
            size_t begin = 0;
            for (const auto& [row, end] : taken.lineEnds) {
                if (!consume(row, std::string_view(taken.text).substr(begin, end - begin))) {
                    // Stopping early still joins every worker before returning, since the workers
                    // use this frame's ring and mutex.
                    finish();
                    return;
                }
                begin = end;
            }
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

} // namespace dorvak::impexp
