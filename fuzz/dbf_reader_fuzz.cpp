// dbf_reader_fuzz.cpp: libFuzzer target for the storage readers on mutated files.
//
// The input is split into a table and a memo file: the first two bytes give the
// table's length, the table takes that many bytes, the memo file the rest (the
// same bytes serve as .fpt and .dbt). The table is opened tolerantly and strictly,
// every value of every record is read, and the header helpers run on it. Any
// crash, hang or out-of-bounds read is a failure; errors thrown as DbfError are
// the expected answer to bad input.

#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path folder()
{
    static const std::filesystem::path path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "dorvak-fuzz-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(pattern.data()));
    }();
    return path;
}

void writeFile(const std::filesystem::path& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void readEverything(const std::filesystem::path& table, bool strict)
{
    using namespace dorvak::dbf;
    try {
        auto opened = Table::open(table, OpenOptions{.strict = strict});
        std::vector<Value> values;
        const uint32_t count = std::min<uint32_t>(opened->recordCount(), 2000);
        for (uint32_t recNo = 1; recNo <= count; ++recNo) {
            opened->isDeleted(recNo);
            opened->readRecord(recNo, values);
            for (const Value& value : values)
                (void)value.toDisplayString();
            for (size_t fieldIdx = 0; fieldIdx < opened->fields().size(); ++fieldIdx) {
                opened->rawField(recNo, static_cast<int>(fieldIdx));
                opened->memoBytes(recNo, static_cast<int>(fieldIdx));
            }
        }
    } catch (const DbfError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t tableSize = std::min<size_t>(size - 2, data[0] | (data[1] << 8) | 0);
    const uint8_t* table = data + 2;
    const uint8_t* memo = table + tableSize;
    const size_t memoSize = size - 2 - tableSize;
    const auto dir = folder();
    const auto path = dir / "fuzz.dbf";
    writeFile(path, table, tableSize);
    writeFile(dir / "fuzz.fpt", memo, memoSize);
    writeFile(dir / "fuzz.dbt", memo, memoSize);

    readEverything(path, false);
    readEverything(path, true);
    using namespace dorvak::dbf;
    try {
        FileTypeName(path);
        CodePageName(path);
        FieldNames(path);
        for (int idx = 0; idx < 4; ++idx) {
            FieldTypeText(path, idx);
            FieldAcceptsNull(path, idx);
            AutoincNextValue(path, idx);
        }
        HasMemo(path);
        EndsWithCrLf(path);
        ReadBacklink(path);
        ScanDeletedRecords(path);
    } catch (const DbfError&) {
    }
    return 0;
}
