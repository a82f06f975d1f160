#pragma once
// code_page_ranking.h: which code pages a table's text most likely is in,
// judged on the bytes themselves, for a table whose mark is missing or wrong.
//
// Every code page of the code page table (and UTF-8) reads a sample of the
// table's character data; what it makes of each word that holds a non-ASCII
// byte is scored: letters of one script count for it, with the letters the
// languages of that script use often counting most; symbols, box-drawing
// characters, bytes the code page does not define, a capital inside a word and
// long runs of accented Latin letters count against it. ASCII text reads the
// same in all of them and tells nothing.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dorvak::dbf {

struct CodePageLikelihood {
    int codePage = 0;
    std::string line; // "1251 Russian Windows"
    int percent = 0;  // 0 to 100: how much of the non-ASCII text reads as words
};

/// The code pages ranked for `sample`, best first; empty when the sample holds
/// no byte above 127.
std::vector<CodePageLikelihood> rankCodePages(std::string_view sample);

/// The character data (C and V fields) of up to 2,000 records from each end of the table.
std::string characterSample(const std::filesystem::path& table);

} // namespace dorvak::dbf
