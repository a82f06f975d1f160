#pragma once
// code_page_detection.h: which code page a table's text is read in.
//
// In order: the code page the caller asks for; the one a .cpg file beside the
// table names (the convention of shapefile tools: "UTF-8", "1251", "CP1251",
// "ANSI 1251", "OEM 866"); the header's mark; and, for a mark that names no
// code page, UTF-8 when the field names and a bounded sample of the character
// data are valid UTF-8 holding non-ASCII bytes. Otherwise the system ANSI code
// page. The sample never grows with the table: a few hundred KiB from its start
// and its end.

#include "engine/dbf/header.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dorvak::dbf {

/// Where the code page a table is read in came from.
enum class CodePageSource {
    Given,         // the caller's choice (OpenOptions::codePage)
    CpgFile,       // a .cpg file beside the table
    Mark,          // the header's code page mark
    Detected,      // no usable mark; the text is valid UTF-8
    SystemDefault, // no usable mark; the system ANSI code page
};

/// The code page number a .cpg file's text names, 0 when none we support.
int codePageFromCpgText(std::string_view text);

/// The .cpg file beside a table (same stem, any letter case), if there is one.
std::optional<std::filesystem::path> cpgFileOf(const std::filesystem::path& table);

/// Reads `length` bytes at `offset` of the table file into `out`; returns the bytes read.
using ByteReader = std::function<size_t(uint64_t offset, uint8_t* out, size_t length)>;

/// True when the field names and a bounded sample of the records' character
/// fields (C and V without NOCPTRANS) are valid UTF-8 and hold a non-ASCII byte
/// somewhere. A character cut short at the end of a field counts as valid (some
/// writers cut at the byte width).
bool looksLikeUtf8(const Header& header, uint32_t recordCount, const ByteReader& read);

/// How the code page of an open table is described: "65001 UTF-8 (detected:
/// the text is UTF-8)", "1251 (from orders.cpg)", "1252 (header mark)"...
std::string describeCodePage(int number, CodePageSource source, const std::filesystem::path& table);

/// The code page a table is read in when it is opened without a code page
/// given, and where it came from (opens the table read-only).
struct EffectiveCodePage {
    int number = 0;
    CodePageSource source = CodePageSource::SystemDefault;
};
EffectiveCodePage effectiveCodePage(const std::filesystem::path& table);

} // namespace dorvak::dbf
