#pragma once
// bench_common.h: what the benchmark programs share: the facts a generated
// benchmark table must show (read from its .expected.json) and the full scan
// that decodes every field of every record (split across the cores for a big
// table).
//
// The expected file is written by make_bench_dbf.py; only a handful of numbers
// are taken from it, so a few lines of scanning stand in for a JSON library.

#include "engine/dbf/table.h"
#include "engine/dbf/value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace dorvak::bench {

/// The counts and sums a correct reader finds in a generated table.
struct Expected {
    uint64_t recordsAll = 0;
    uint64_t recordsLive = 0;
    uint64_t deleted = 0;
    int64_t amountCentsLive = 0; // SUM(AMOUNT) over live records, in cents
};

/// TABLE.dbf -> TABLE.expected.json
inline std::filesystem::path expectedPathFor(const std::filesystem::path& table)
{
    std::filesystem::path json = table;
    json.replace_extension(".expected.json");
    return json;
}

namespace detail {

inline std::optional<double> numberAfterKey(const std::string& text, const char* key)
{
    const std::string quoted = std::string("\"") + key + "\"";
    size_t at = text.find(quoted);
    if (at == std::string::npos)
        return std::nullopt;
    at = text.find(':', at + quoted.size());
    if (at == std::string::npos)
        return std::nullopt;
    const char* begin = text.c_str() + at + 1;
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin)
        return std::nullopt;
    return value;
}

// Sum of the second numbers of the [count, sum] pairs in the object under key.
inline std::optional<int64_t> centsOfCityObject(const std::string& text, const char* key)
{
    const std::string quoted = std::string("\"") + key + "\"";
    size_t at = text.find(quoted);
    if (at == std::string::npos)
        return std::nullopt;
    const size_t open = text.find('{', at);
    const size_t close = text.find('}', open);
    if (open == std::string::npos || close == std::string::npos)
        return std::nullopt;
    int64_t cents = 0;
    size_t pos = open;
    while (true) {
        // Skip the city name: it is a string and may hold any character but a quote.
        pos = text.find('"', pos + 1);
        if (pos == std::string::npos || pos > close)
            break;
        pos = text.find('"', pos + 1);
        const size_t bracket = text.find('[', pos);
        const size_t comma = text.find(',', bracket);
        const size_t end = text.find(']', bracket);
        if (bracket == std::string::npos || comma == std::string::npos || end == std::string::npos || end > close)
            return std::nullopt;
        // Every city sum is a whole number of cents, well inside a double's exact range.
        cents += std::llround(std::strtod(text.c_str() + comma + 1, nullptr) * 100.0);
        pos = end;
    }
    return cents;
}

} // namespace detail

/// Reads TABLE.expected.json; nullopt when it is missing or not of the expected shape.
inline std::optional<Expected> readExpected(const std::filesystem::path& table)
{
    std::ifstream in(expectedPathFor(table));
    if (!in)
        return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    const auto all = detail::numberAfterKey(text, "records_all");
    const auto live = detail::numberAfterKey(text, "records_live");
    const auto deleted = detail::numberAfterKey(text, "deleted");
    const auto cents = detail::centsOfCityObject(text, "city_live");
    if (!all || !live || !deleted || !cents)
        return std::nullopt;
    return Expected{static_cast<uint64_t>(*all), static_cast<uint64_t>(*live), static_cast<uint64_t>(*deleted), *cents};
}

/// What a full scan found.
struct ScanResult {
    uint64_t records = 0;        // physical records read, deleted included
    uint64_t live = 0;
    uint64_t fieldValues = 0;    // values decoded
    int64_t amountCentsLive = 0; // SUM(AMOUNT) over live records, in cents
    uint64_t fold = 0;           // text lengths, integers and days of every value, added up
};

/// A number with at most two decimals as whole cents, rounded to nearest.
inline int64_t toCents(double number)
{
    const double scaled = number * 100.0;
    return static_cast<int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
}

/// Decodes every user field of records first..last (1-based) with Table::readRecord
/// into reused Values; amountColumn is AMOUNT's position in userFields(), or past
/// the end to skip the sum.
inline ScanResult scanRange(const dbf::Table& table, uint32_t first, uint32_t last, size_t amountColumn)
{
    const size_t columns = table.userFields().size();
    std::vector<dbf::Value> values(columns);
    ScanResult result;
    for (uint32_t recNo = first; recNo <= last; ++recNo) {
        const bool deleted = table.isDeleted(recNo);
        table.readRecord(recNo, values);
        for (size_t column = 0; column < columns; ++column) {
            const dbf::Value& value = values[column];
            // Cheap on purpose: the calls cannot be left out anyway (the engine is
            // another library), this only ties every value to the printed result.
            result.fold += value.bytes.size() + static_cast<uint64_t>(value.integer) +
                           static_cast<uint64_t>(value.julianDay);
        }
        result.fieldValues += columns;
        if (!deleted) {
            ++result.live;
            if (amountColumn < columns)
                result.amountCentsLive += toCents(values[amountColumn].toDouble());
        }
    }
    result.records = last >= first ? last - first + 1 : 0;
    return result;
}

/// Decodes every user field of every record, as scanRange does. A big table is split
/// into one run of consecutive records per core (reads of a Table are safe from
/// several threads) and the counts and sums added up; a small one is read on the
/// calling thread. amountField is the index of AMOUNT in fields(), -1 to skip the sum.
inline ScanResult fullScan(const dbf::Table& table, int amountField)
{
    static constexpr uint32_t ThreadFrom = 200000; // records; below this one thread is faster
    const std::vector<int>& fields = table.userFields();
    size_t amountColumn = fields.size();
    for (size_t column = 0; column < fields.size(); ++column) {
        if (fields[column] == amountField)
            amountColumn = column;
    }
    const uint32_t count = table.recordCount();
    const unsigned threads = count < ThreadFrom ? 1u : std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
    if (threads == 1)
        return scanRange(table, 1, count, amountColumn);

    std::vector<ScanResult> parts(threads);
    std::vector<std::exception_ptr> errors(threads);
    std::vector<std::thread> workers;
    for (unsigned part = 0; part < threads; ++part) {
        const auto first = static_cast<uint32_t>(uint64_t{count} * part / threads + 1);
        const auto last = static_cast<uint32_t>(uint64_t{count} * (part + 1) / threads);
        workers.emplace_back([&, part, first, last] {
            try {
                parts[part] = scanRange(table, first, last, amountColumn);
            } catch (...) {
                errors[part] = std::current_exception();
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    ScanResult result;
    for (unsigned part = 0; part < threads; ++part) {
        if (errors[part])
            std::rethrow_exception(errors[part]);
        result.records += parts[part].records;
        result.live += parts[part].live;
        result.fieldValues += parts[part].fieldValues;
        result.amountCentsLive += parts[part].amountCentsLive;
        result.fold += parts[part].fold;
    }
    return result;
}

} // namespace dorvak::bench
