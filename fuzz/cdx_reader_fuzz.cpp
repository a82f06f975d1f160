// cdx_reader_fuzz.cpp: libFuzzer target for the compound index reader: the input
// is a whole .cdx file; its tag directory is read and every tag's keys walked.

#include "engine/dbf/cdx_file.h"
#include "engine/dbf/dbf_error.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "dorvak-cdx-fuzz-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(pattern.data())) / "fuzz.cdx";
    }();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        auto cdx = dorvak::dbf::CdxFile::open(path);
        for (const auto& tag : cdx->tags()) {
            size_t keys = 0;
            cdx->walkKeys(tag, [&keys](std::string_view, uint32_t) { return ++keys < 100000; });
        }
    } catch (const dorvak::dbf::DbfError&) {
    }
    return 0;
}
