// dbf_bench.cpp: timings of the DBF engine on a generated benchmark table.
//
//   DORVAK_BENCH_TABLE=/tmp/t/bench.dbf dbf_bench [--benchmark_repetitions=3 ...]
//
// The table comes from make_bench_dbf.py; its .expected.json beside it gives the
// counts and sums each read benchmark checks, so a wrong result fails the run
// instead of producing a fast number. Without DORVAK_BENCH_TABLE the read
// benchmarks are skipped with a message; the append benchmarks need no table.
//
//   BM_Open               open the table and read its header
//   BM_ScanDeletedRecords the record numbers flagged deleted
//   BM_FullScanDecode     every field of every record through Table::read;
//                         items_per_second counts field values
//   BM_Append1M           a new table, 1,000,000 x appendRecord(values), as an import does
//   BM_Append1MFieldByField  the same with appendRecord() + 9 setValue, as grid edits do
//   BM_AppendBlank1M      a new table, appendRecords(1,000,000)

#include "bench_common.h"

#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace dorvak;

namespace {

constexpr uint32_t AppendCount = 1'000'000;

const char* tablePath()
{
    const char* path = std::getenv("DORVAK_BENCH_TABLE");
    return path && *path ? path : nullptr;
}

// The table and its expected facts, or a skip message on the state.
bool loadInputs(benchmark::State& state, fs::path& table, bench::Expected& expected)
{
    const char* path = tablePath();
    if (!path) {
        state.SkipWithError("DORVAK_BENCH_TABLE is not set: point it at a table made by make_bench_dbf.py");
        return false;
    }
    table = path;
    auto facts = bench::readExpected(table);
    if (!facts) {
        state.SkipWithError(("cannot read " + bench::expectedPathFor(table).string()).c_str());
        return false;
    }
    expected = *facts;
    return true;
}

void BM_Open(benchmark::State& state)
{
    fs::path path;
    bench::Expected expected;
    if (!loadInputs(state, path, expected))
        return;
    for (auto _ : state) {
        auto table = dbf::Table::open(path);
        const uint32_t count = table->recordCount();
        const size_t fields = table->userFields().size();
        benchmark::DoNotOptimize(count);
        benchmark::DoNotOptimize(fields);
        if (count != expected.recordsAll || fields != 9) {
            state.SkipWithError("the header does not match the expected record count and fields");
            break;
        }
    }
}

void BM_ScanDeletedRecords(benchmark::State& state)
{
    fs::path path;
    bench::Expected expected;
    if (!loadInputs(state, path, expected))
        return;
    for (auto _ : state) {
        std::vector<uint32_t> deleted = dbf::ScanDeletedRecords(path);
        benchmark::DoNotOptimize(deleted.data());
        if (deleted.size() != expected.deleted) {
            state.SkipWithError(("found " + std::to_string(deleted.size()) + " deleted records, expected " +
                                 std::to_string(expected.deleted)).c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(path)));
    state.counters["records"] = static_cast<double>(expected.recordsAll);
}

void BM_FullScanDecode(benchmark::State& state)
{
    fs::path path;
    bench::Expected expected;
    if (!loadInputs(state, path, expected))
        return;
    uint64_t values = 0;
    for (auto _ : state) {
        auto table = dbf::Table::open(path);
        const bench::ScanResult result = bench::fullScan(*table, table->fieldIndex("AMOUNT"));
        benchmark::DoNotOptimize(result.fold);
        values += result.fieldValues;
        if (result.records != expected.recordsAll || result.live != expected.recordsLive ||
            result.amountCentsLive != expected.amountCentsLive) {
            state.SkipWithError(("scan found " + std::to_string(result.live) + " live records, SUM(AMOUNT) " +
                                 std::to_string(result.amountCentsLive) + " cents; expected " +
                                 std::to_string(expected.recordsLive) + ", " +
                                 std::to_string(expected.amountCentsLive)).c_str());
            break;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(values));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(path)));
    state.counters["records"] = static_cast<double>(expected.recordsAll);
}

// The fields of the benchmark table.
dbf::TableDefinition benchDefinition()
{
    dbf::TableDefinition definition;
    definition.layout = dbf::Layout::VisualFoxPro;
    definition.codePage = 1252;
    definition.fields = {
        {.name = "ID", .type = 'I'},
        {.name = "NAME", .type = 'C', .width = 30},
        {.name = "CITY", .type = 'C', .width = 20},
        {.name = "AMOUNT", .type = 'N', .width = 12, .decimals = 2},
        {.name = "QTY", .type = 'N', .width = 6},
        {.name = "PRICE", .type = 'B', .width = 8, .decimals = 2},
        {.name = "CREATED", .type = 'D'},
        {.name = "FLAG", .type = 'L'},
        {.name = "NOTE", .type = 'C', .width = 50},
    };
    return definition;
}

// A fresh folder per benchmark, removed when done.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "dorvak-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        if (!m_path.empty())
            fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Rows of values to append, made before the clock starts: the benchmark times the
// engine storing values, not the making of them. ID is set per record.
std::vector<std::vector<dbf::Value>> sampleRows()
{
    static const char* const Cities[] = {"Poniburg", "Fituniville", "Harakane Port", "Gelolevi", "Salovi City",
                                         "Nigeburg", "Leniville", "Fizuville"};
    static const char* const Notes[] = {"alpha paid", "café review late", "Müller 5€ fee", "order open ok",
                                        "crème naïve export delta", "bravo"};
    std::vector<std::vector<dbf::Value>> rows;
    for (int idx = 0; idx < 1024; ++idx) {
        std::vector<dbf::Value> row;
        row.push_back(dbf::Value::fromInteger(0));
        std::string name = "name";
        for (int letter = 0; letter < 4 + idx % 6; ++letter)
            name += static_cast<char>('a' + (idx * 7 + letter * 3) % 26);
        row.push_back(dbf::Value::fromText(name + " surname"));
        row.push_back(dbf::Value::fromText(Cities[idx % 8]));
        row.push_back(dbf::Value::fromDouble((idx * 123457 % 20000000) / 100.0 - 5000.0));
        row.push_back(dbf::Value::fromInteger(idx * 97 % 100000));
        row.push_back(dbf::Value::fromDouble((idx * 7919 % 9999999 + 1) / 100.0));
        row.push_back(dbf::Value::fromDate({2000 + idx % 25, 1 + idx % 12, 1 + idx % 28}));
        row.push_back(dbf::Value::fromLogical(idx % 2 == 0));
        row.push_back(dbf::Value::fromText(Notes[idx % 6]));
        rows.push_back(std::move(row));
    }
    return rows;
}

// Times `append` on a fresh table in a temporary folder, once per iteration; it
// must leave AppendCount records. Closing the table writes the header's count
// and date (no sync: that would time the disk).
template <typename Append>
void appendBenchmark(benchmark::State& state, Append append)
{
    TempFolder folder;
    if (folder.path().empty()) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    const fs::path path = folder.path() / "append.dbf";
    const dbf::TableDefinition definition = benchDefinition();
    for (auto _ : state) {
        {
            auto table = dbf::Table::create(path, definition);
            append(*table);
            if (table->recordCount() != AppendCount) {
                state.SkipWithError("the table does not hold the appended records");
                break;
            }
        }
        state.PauseTiming();
        std::error_code ignored;
        fs::remove(path, ignored);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * AppendCount);
}

void BM_Append1M(benchmark::State& state)
{
    std::vector<std::vector<dbf::Value>> rows = sampleRows();
    appendBenchmark(state, [&rows](dbf::Table& table) {
        for (uint32_t idx = 0; idx < AppendCount; ++idx) {
            std::vector<dbf::Value>& row = rows[idx % rows.size()];
            row[0].integer = static_cast<int64_t>(idx) + 1;
            table.appendRecord(row);
        }
    });
}

void BM_Append1MFieldByField(benchmark::State& state)
{
    std::vector<std::vector<dbf::Value>> rows = sampleRows();
    appendBenchmark(state, [&rows](dbf::Table& table) {
        const std::vector<int>& fields = table.userFields();
        for (uint32_t idx = 0; idx < AppendCount; ++idx) {
            const uint32_t recNo = table.appendRecord();
            std::vector<dbf::Value>& row = rows[idx % rows.size()];
            row[0].integer = static_cast<int64_t>(idx) + 1;
            for (size_t column = 0; column < fields.size(); ++column)
                table.setValue(recNo, fields[column], row[column]);
        }
    });
}

void BM_AppendBlank1M(benchmark::State& state)
{
    appendBenchmark(state, [](dbf::Table& table) { table.appendRecords(AppendCount); });
}

} // namespace

BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_ScanDeletedRecords)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FullScanDecode)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Append1M)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Append1MFieldByField)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AppendBlank1M)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!tablePath()) {
        std::fprintf(stderr, "dbf_bench: DORVAK_BENCH_TABLE is not set; the read benchmarks are skipped "
                             "(make a table with make_bench_dbf.py and point the variable at it)\n");
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
