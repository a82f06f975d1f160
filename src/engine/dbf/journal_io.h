#pragma once
// journal_io.h: the file handling the two journals share (the records' rollback
// journal and the index pages' journal): their checksum, syncing the folder
// that holds a journal, and reading one back whole.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace dorvak::dbf::journal {

/// FNV-1a over `length` bytes, continuing from `seed`.
uint32_t checksum(const uint8_t* data, size_t length, uint32_t seed = 2166136261u);

/// Syncs the folder of `file`, so that a file created or removed there stays so.
void syncFolderOf(const std::filesystem::path& file);

/// The whole file; std::nullopt when it cannot be opened (errno says why).
std::optional<std::string> readWhole(const std::filesystem::path& path);

} // namespace dorvak::dbf::journal
