// table_opening.cpp: the checks after a failed open, in their fixed order, and
// the scratch-table clean-up.
//
// The storage engine opened strictly stands for the table window's cursor: it
// raises DbfError for the damage a tolerant open reads around. Each check looks
// at the file as it is now (a tolerant open lists the damage found), not only at
// the first error, because a strict open stops at the first problem and a table
// may have several. After every repair the table is opened again; once it opens,
// the remaining checks are skipped, and the later ones see the new error. So a
// repair never runs on the strength of an error an earlier repair has removed
// (cutting a line break and then one more byte of record data, for instance).

#include "engine/ops/table_opening.h"

#include "engine/dbf/backup.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/header.h"
#include "engine/dbf/table.h"
#include "engine/ops/remove_memo_fields.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace dorvak::ops {

namespace fs = std::filesystem;
using dbf::DbfError;
using dbf::ErrorKind;

namespace {

constexpr std::string_view BackupNote = " (*.bak-copy will be created)";
constexpr std::string_view CorruptedPhrase =
    "has become corrupted. The table will need to be repaired before using again";
constexpr off_t RecordCountOffset = 4;

/// What is done about a check: OpenRepair::RepairCorrupted has two forms.
enum class Action { None, ClearBacklink, RemoveMemoFields, CutLineBreak, SetRecordCount, CutStrayByte };

struct Finding {
    OpenCheck check;
    Action action = Action::None;
    uint32_t recordCount = 0; // SetRecordCount: the whole records the file holds
    uint64_t fileSize = 0;    // SetRecordCount, CutStrayByte: where the file ends after the repair
};

/// The file as a tolerant open sees it.
struct TableFacts {
    bool readable = false; // the header could be parsed
    bool backlinkLost = false;
    bool memoLost = false;
    bool dBase2 = false;
    uint32_t headerCount = 0;  // records, as the header says
    uint64_t wholeRecords = 0; // records the file holds in full
    uint64_t dataEnd = 0;      // where the records end by the header's count
    uint64_t fileSize = 0;
    uint32_t headerLength = 0;
    uint32_t recordLength = 0;
};

TableFacts factsOf(const fs::path& file)
{
    TableFacts facts;
    std::unique_ptr<dbf::Table> table;
    try {
        table = dbf::Table::open(file);
    } catch (const DbfError&) {
        return facts;
    }
    const dbf::Header& header = table->header();
    facts.readable = true;
    for (const dbf::Problem& problem : table->problems()) {
        facts.backlinkLost = facts.backlinkLost || problem.kind == ErrorKind::Backlink;
        facts.memoLost = facts.memoLost || problem.kind == ErrorKind::MissingMemo;
    }
    facts.dBase2 = header.layout == dbf::Layout::DBase2;
    facts.headerCount = header.recordCount;
    facts.fileSize = fs::file_size(file);
    const uint64_t dataBytes = facts.fileSize > header.headerLength ? facts.fileSize - header.headerLength : 0;
    facts.wholeRecords = header.recordLength ? dataBytes / header.recordLength : 0;
    facts.dataEnd = header.headerLength + uint64_t{header.recordCount} * header.recordLength;
    facts.headerLength = header.headerLength;
    facts.recordLength = header.recordLength;
    return facts;
}

/// The result of a strict open: the engine's error, or nothing when the table opens.
std::optional<DbfError> openFailure(const fs::path& file)
{
    try {
        dbf::OpenOptions options;
        options.strict = true;
        dbf::Table::open(file, options);
        return std::nullopt;
    } catch (const DbfError& error) {
        return error;
    }
}

std::string lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

/// True when the table's folder holds a file that is not a table, memo or backup:
/// the sign of a database that keeps its own files beside its tables.
bool folderHoldsOtherFiles(const fs::path& file)
{
    static constexpr std::string_view TableExtensions[] = {".dbf", ".fpt", ".bak", ".tbk"};
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::absolute(file).parent_path(), ec)) {
        if (!entry.is_regular_file(ec))
            continue;
        const std::string extension = lower(entry.path().extension().string());
        if (std::find(std::begin(TableExtensions), std::end(TableExtensions), extension) == std::end(TableExtensions))
            return true;
    }
    return false;
}

/// The byte at `offset` of `file`; -1 past its end.
int byteAt(const fs::path& file, uint64_t offset)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    unsigned char byte = 0;
    const bool read = ::pread(fd, &byte, 1, static_cast<off_t>(offset)) == 1;
    ::close(fd);
    return read ? byte : -1;
}

std::string backupNote(bool createBackups)
{
    return createBackups ? std::string(BackupNote) : std::string();
}

// The checks, in the order they run. Each gives a finding when it applies.

std::optional<Finding> checkNotATable(const fs::path& file, const DbfError& failure, bool /*createBackups*/)
{
    if (failure.kind() != ErrorKind::NotATable || !folderHoldsOtherFiles(file))
        return std::nullopt;
    Finding finding;
    finding.check.damage = ErrorKind::NotATable;
    finding.check.subject = file.string();
    finding.check.question = "Perhaps, " + file.string() +
                             " belongs to a database that restricts access to it. To open the file, please try to "
                             "copy it to an empty directory";
    return finding;
}

std::optional<Finding> checkBacklink(const fs::path& file, const DbfError& /*failure*/, bool /*createBackups*/)
{
    // Only a database container that is really gone: a table whose container is
    // there but that fails for another reason keeps its link.
    if (!factsOf(file).backlinkLost)
        return std::nullopt;
    Finding finding;
    finding.check.damage = ErrorKind::Backlink;
    finding.check.repair = OpenRepair::ClearBacklink;
    finding.check.subject = dbf::ReadBacklink(file);
    finding.check.question =
        "The database file \"" + dbf::ReadBacklink(file) + "\" was not found. Remove the link and free the table?";
    finding.action = Action::ClearBacklink;
    return finding;
}

std::optional<Finding> checkMemoFile(const fs::path& file, const DbfError& /*failure*/, bool /*createBackups*/)
{
    if (!factsOf(file).memoLost)
        return std::nullopt;
    const bool dBase = dbf::IsDBaseType(dbf::FileTypeName(file));
    const fs::path memo = dbf::companionPath(file, dBase ? ".dbt" : ".fpt");
    Finding finding;
    finding.check.damage = ErrorKind::MissingMemo;
    finding.check.repair = OpenRepair::RemoveMemoFields;
    finding.check.subject = memo.string();
    finding.check.question = "Memo file \"" + memo.string() + "\" is missing. Convert to file without Memo?";
    finding.action = Action::RemoveMemoFields;
    return finding;
}

std::optional<Finding> checkLineBreak(const fs::path& file, const DbfError& /*failure*/, bool createBackups)
{
    // The CR LF must lie after the records the header counts: a last record whose
    // own bytes end in CR LF is data.
    const TableFacts facts = factsOf(file);
    if (!facts.readable || facts.fileSize < facts.dataEnd + 2 || !dbf::EndsWithCrLf(file))
        return std::nullopt;
    Finding finding;
    finding.check.damage = ErrorKind::Corrupted;
    finding.check.repair = OpenRepair::TruncateLineBreak;
    finding.check.subject = file.string();
    finding.check.question = "The file has become corrupted. Try to repair?" + backupNote(createBackups);
    finding.action = Action::CutLineBreak;
    return finding;
}

std::optional<Finding> checkCorrupted(const fs::path& file, const DbfError& failure, bool createBackups)
{
    const std::string message = failure.what();
    if (failure.kind() != ErrorKind::Corrupted ||
        lower(message).find(lower(std::string(CorruptedPhrase))) == std::string::npos)
        return std::nullopt;
    const TableFacts facts = factsOf(file);
    if (!facts.readable)
        return std::nullopt;
    // The whole records the file holds: past the header's count, only those that
    // start with a deletion flag (the end marker and stray bytes do not).
    uint64_t records = std::min<uint64_t>(facts.wholeRecords, facts.headerCount);
    while (records < facts.wholeRecords) {
        const int flag = byteAt(file, facts.headerLength + records * facts.recordLength);
        if (flag != ' ' && flag != '*')
            break;
        ++records;
    }
    Finding finding;
    finding.recordCount = static_cast<uint32_t>(std::min<uint64_t>(records, UINT32_MAX));
    if (finding.recordCount != facts.headerCount) {
        // Cutting a byte would take it from the last record and mend nothing: the
        // header is made to count the records the file holds instead, more or
        // fewer. A dBase II header keeps its count elsewhere and is left alone.
        if (facts.dBase2)
            return std::nullopt;
        finding.action = Action::SetRecordCount;
    } else if (facts.fileSize >= facts.dataEnd + 2) {
        finding.action = Action::CutStrayByte;
    } else {
        return std::nullopt;
    }
    // What follows the last record goes at once, all but its end marker, so a
    // second run finds nothing left to cut.
    const uint64_t dataEnd = facts.headerLength + uint64_t{finding.recordCount} * facts.recordLength;
    finding.fileSize = std::min(facts.fileSize, dataEnd + (byteAt(file, dataEnd) == 0x1A ? 1 : 0));
    finding.check.damage = ErrorKind::Corrupted;
    finding.check.repair = OpenRepair::RepairCorrupted;
    finding.check.subject = message;
    finding.check.question = message + ". Try to repair?" + backupNote(createBackups);
    return finding;
}

using Check = std::optional<Finding> (*)(const fs::path&, const DbfError&, bool);
constexpr Check Checks[] = {checkNotATable, checkBacklink, checkMemoFile, checkLineBreak, checkCorrupted};

void writeRecordCount(const fs::path& file, uint32_t count)
{
    const uint8_t bytes[4] = {static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8),
                              static_cast<uint8_t>(count >> 16), static_cast<uint8_t>(count >> 24)};
    const int fd = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        dbf::throwIoError(file, "open", errno);
    const ssize_t written = ::pwrite(fd, bytes, sizeof bytes, RecordCountOffset);
    const int writeErrno = errno;
    ::close(fd);
    if (written != static_cast<ssize_t>(sizeof bytes))
        dbf::throwIoError(file, "write", written < 0 ? writeErrno : EIO);
}

void applyRepair(const fs::path& file, const Finding& finding, bool createBackups)
{
    // A repair keeps a copy of its own: the copy an earlier repair made stays.
    const bool copies = createBackups && finding.action != Action::ClearBacklink &&
                        finding.action != Action::RemoveMemoFields;
    if (copies)
        dbf::makeNumberedBackupCopy(file);
    switch (finding.action) {
    case Action::None: break;
    case Action::ClearBacklink: dbf::ClearBacklink(file); break;
    case Action::RemoveMemoFields: RemoveMemoFields(file, createBackups); break;
    case Action::CutLineBreak: dbf::TruncateFile(file, 2, false); break;
    case Action::SetRecordCount:
        writeRecordCount(file, finding.recordCount);
        [[fallthrough]];
    case Action::CutStrayByte:
        if (fs::file_size(file) > finding.fileSize)
            fs::resize_file(file, finding.fileSize);
        break;
    }
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && dbf::equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

} // namespace

OpenCheckError::OpenCheckError(const fs::path& file, OpenCheck check)
    : DbfError(check.damage, file, check.question), m_check(std::move(check))
{
}

std::vector<OpenCheck> prepareTableForOpening(const fs::path& file, bool yesToAll, bool createBackups)
{
    return prepareTableForOpeningAsking(file, createBackups, [&](const OpenCheck& check) {
        if (!yesToAll)
            throw OpenCheckError(file, check);
        return true;
    });
}

std::vector<OpenCheck> prepareTableForOpeningAsking(const fs::path& file, bool createBackups,
                                                    const ConfirmRepair& confirm)
{
    std::error_code ec;
    if (!fs::exists(file, ec))
        throw DbfError(ErrorKind::Io, file, "File \"" + file.string() + "\" does not exist");

    std::vector<OpenCheck> repaired;
    std::optional<DbfError> failure = openFailure(file);
    for (Check check : Checks) {
        if (!failure)
            break;
        std::optional<Finding> finding = check(file, *failure, createBackups);
        if (!finding)
            continue;
        finding->check.engineMessage = failure->what();
        const bool yes = confirm(finding->check);
        if (finding->check.repair == OpenRepair::None || (!yes && finding->check.repair == OpenRepair::RepairCorrupted))
            throw OpenCheckError(file, std::move(finding->check));
        if (!yes)
            continue;
        applyRepair(file, *finding, createBackups);
        repaired.push_back(std::move(finding->check));
        failure = openFailure(file);
    }
    if (failure)
        throw *failure;
    return repaired;
}

fs::path FullFilename(const std::string& relativeFilename)
{
    const fs::path name(relativeFilename);
    if (name.empty() || name.has_root_directory())
        return name;
    return (fs::current_path() / name).lexically_normal();
}

int DeleteCursors(const fs::path& applDataFolder, const std::vector<std::string>& cursorTables)
{
    static constexpr std::string_view ScratchNames[] = {"Query", "QueryDeleted"};
    static constexpr std::string_view ScratchPrefixes[] = {"Struct_", "Sort_", "Stat_", "Statistics_"};
    static constexpr std::string_view Extensions[] = {".dbf", ".fpt", ".dbt", ".bak", ".tbk"};

    auto isScratch = [&](const fs::path& path) {
        const std::string extension = path.extension().string();
        if (std::none_of(std::begin(Extensions), std::end(Extensions),
                         [&](std::string_view known) { return dbf::equalsIgnoringCase(extension, known); }))
            return false;
        const std::string stem = path.stem().string();
        for (std::string_view name : ScratchNames)
            if (dbf::equalsIgnoringCase(stem, name))
                return true;
        for (std::string_view prefix : ScratchPrefixes)
            if (startsWithIgnoringCase(stem, prefix))
                return true;
        for (const std::string& cursor : cursorTables) {
            fs::path cursorName = fs::path(cursor).filename();
            if (dbf::equalsIgnoringCase(cursorName.extension().string(), ".dbf"))
                cursorName = cursorName.stem();
            if (!cursorName.empty() && dbf::equalsIgnoringCase(stem, cursorName.string()))
                return true;
        }
        return false;
    };

    // Collected first: removing entries while a directory is being read may skip some.
    std::vector<fs::path> doomed;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(applDataFolder, ec)) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError) && isScratch(entry.path()))
            doomed.push_back(entry.path());
    }
    int deleted = 0;
    for (const fs::path& path : doomed) {
        std::error_code removeError;
        if (fs::remove(path, removeError))
            ++deleted;
    }
    return deleted;
}

} // namespace dorvak::ops
