#pragma once
// code_page_conversion.h: rewriting the texts of a table in another code page.
//
// Two conversions rewrite every Character and Memo value: between an MS-DOS and a
// Windows code page (as CPCONVERT does, after which the header names the new code
// page), and between the table's ANSI code page and UTF-8 (as STRCONV does, header
// unchanged). Records flagged deleted are converted too, so a record recalled
// later reads right. A conversion is all-or-nothing: when it fails no record has
// changed, the header is put back as it was, and the error reaches the caller
// instead of a report of success.
//
// Setting the code page mark alone, without touching the data, is WriteCodePage
// of dbf_utils.h.

#include <filesystem>
#include <string>

namespace dorvak::ops {

/// Empty when the data may be converted from code page `from` to `to` (number
/// texts such as "866"); otherwise the message for the user: "Incorrect codepage"
/// when either is not a valid code page, else "Current file is a MS-DOS-file
/// already" (or Windows) when both lie on the same platform. Only conversions
/// between an MS-DOS and a Windows code page pass. `file` is not read.
std::string CheckConversion(const std::filesystem::path& file, const std::string& from, const std::string& to);

/// Rewrites the Character and Memo values of `file` from code page `from` to `to`
/// and marks the header with `to`. Throws DbfError(BadArgument) with "\"x\" is
/// incorrect codepage" for a code page that is not valid, DbfError(BadArgument)
/// for a field that a statement could not name, as the conversion has always
/// refused those, and DbfError when a record cannot be read or written; in every
/// one of these cases the file is as it was.
void ConvertCodePage(const std::filesystem::path& file, const std::string& from, const std::string& to);

/// Rewrites the Character and Memo values of `file` from the table's code page to
/// UTF-8 (`toUtf8`) or back. The header keeps its code page mark. Before anything
/// is written, ANSI to UTF-8 checks that every Character value still fits its
/// width as UTF-8, and throws DbfError(BadValue) naming the first record and field
/// that would be cut; DbfError when a record cannot be read or written. Either way
/// the file is as it was.
void ConvertUtf8(const std::filesystem::path& file, bool toUtf8);

/// True when the text, with surrounding blanks removed, is a whole number that
/// names one of the 22 known code pages (rows 0 to 21 of the code page table).
bool ValidCodePage(const std::string& numberText);

} // namespace dorvak::ops
