#pragma once
// dbf_utils.h: header facts read and patched directly in a DBF file, and small
// text helpers shared by the exporters and importers.
//
// Every function takes a file name and opens the file itself for the length of
// the call: readers open read-only with sharing, so they work while the table is
// open elsewhere; writers patch single header bytes. A header shorter than the
// offsets read gives zeros, not an error; a file that cannot be opened throws
// DbfError(Io). Names follow the program's own names for these helpers.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dorvak::dbf {

// Header readers.
std::string FileTypeName(const std::filesystem::path& file);
std::string CodePageName(const std::filesystem::path& file);
std::string CodePageNumberText(const std::filesystem::path& file);
std::string FieldNames(const std::filesystem::path& file);
std::string FieldTypeText(const std::filesystem::path& file, int index);
std::string FieldAcceptsNull(const std::filesystem::path& file, int index);
int32_t AutoincNextValue(const std::filesystem::path& file, int index);
int AutoincStep(const std::filesystem::path& file, int index);
bool HasMemo(const std::filesystem::path& file);
bool EndsWithCrLf(const std::filesystem::path& file);
std::string ReadBacklink(const std::filesystem::path& file);
/// Record numbers (1-based, ascending) whose deletion flag is "*".
std::vector<uint32_t> ScanDeletedRecords(const std::filesystem::path& file);
std::string CommonFields(const std::filesystem::path& file1, const std::filesystem::path& file2);
/// The names of the memo fields, as the descriptors store them, in field order.
std::vector<std::string> MemoFieldNames(const std::filesystem::path& file);

// Fixed tables by name.
std::string FileTypeNameOf(uint8_t fileTypeByte);
std::string FieldTypeNameOf(char typeLetter, uint8_t fieldFlags);
/// The 12 names offered wherever a field type is picked, and their letters "CYDTBFGIILMN".
const std::vector<std::string>& TypeNameList();
char TypeLetterOfName(std::string_view typeName);
/// True when the type name contains "dBase".
bool IsDBaseType(std::string_view fileTypeName);

// Code page helpers.
int CodePageFromName(std::string_view line);
int CodePageIndex(std::string_view numberText);
std::string CodePagePlatform(std::string_view numberText);
/// The 23 lines of the code page table.
std::vector<std::string> CodePageLines();

// Header writers.
void WriteCodePage(const std::filesystem::path& file, int index);
void TruncateFile(const std::filesystem::path& file, int count, bool createBackups);
void ClearBacklink(const std::filesystem::path& file);
/// Clears the memo flag: 0x03 at offset 0 for dBase-type files, else table flags 2, 3, 6, 7 become 0.
void ClearMemoFlag(const std::filesystem::path& file);

// Text helpers.
std::string StripTags(std::string_view text, int count);
std::string FirstTag(std::string_view text);
int CountOccurrences(std::string_view text, std::string_view sub);
std::string HtmlDecode(std::string_view text);
std::string XmlEscape(std::string_view text);

} // namespace dorvak::dbf
