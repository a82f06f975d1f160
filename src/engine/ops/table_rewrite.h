#pragma once
// table_rewrite.h: writing a table anew beside itself and putting it in place.
//
// Every command that changes a table's structure or drops records writes a new
// table (and memo file) under a new temporary name in the same folder
// (orders~k3x9qa.dbf), fills it, and only then renames it over the old one.
// Until that rename the old files are never written, so a failure, or an
// interrupted run, leaves the old table as it was; the temporary files are
// removed on failure, and no other file is touched. The table is renamed first
// and its memo file right after: those two renames are the one moment a crash
// could part a table from its memo, and the "~" memo file left behind then
// completes it.
//
// Records are copied as bytes wherever the field did not change, so a rewrite
// keeps what the typed reader would tidy away (odd number texts, undefined
// code-page bytes); memos are copied into the new memo file, compacted. Values that
// change type go through the new table's own value encoder in a second pass.

#include "engine/dbf/table.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvak::ops {

/// The new table of a rewrite, under a temporary "~" name of its own beside its
/// destination. It is put in place by commit(); destroyed before that, it
/// removes its files.
class TableRewrite {
public:
    /// Creates the new table from a definition. Errors name `destination`.
    TableRewrite(const std::filesystem::path& destination, const dbf::TableDefinition& definition);
    /// Creates the new table with a copy of an existing header (`header`: its bytes
    /// up to the header length; the record count and date are set anew) and, with
    /// `memoFormat`, an empty memo file whose name ends in `memoExtension`.
    TableRewrite(const std::filesystem::path& destination, std::string header,
                 std::optional<dbf::MemoFile::Format> memoFormat, uint32_t memoBlockSize,
                 std::string_view memoExtension);
    ~TableRewrite();
    TableRewrite(const TableRewrite&) = delete;
    TableRewrite& operator=(const TableRewrite&) = delete;

    const std::filesystem::path& destination() const { return m_destination; }
    const std::filesystem::path& temporaryPath() const { return m_temporary; }
    /// The new table's header as parsed after creation (its record count stays 0).
    const dbf::Header& header() const { return m_header; }
    const std::string& blankRecord() const { return m_blankRecord; }
    /// The new memo file while records are appended; nullptr when the table has none.
    dbf::MemoFile* memoFile() { return m_memo.get(); }

    /// Overwrites header bytes of the new table (before the first record).
    void patchHeader(uint32_t offset, std::string_view bytes);
    /// Keeps what the rewrite of `source` in place must not lose: the code page mark,
    /// the index and container flags, and a Visual FoxPro table's backlink.
    void keepHeaderOf(const std::filesystem::path& source, const dbf::Header& sourceHeader);
    /// Sets the code page mark; text copied afterwards is converted to its code page.
    void setCodePageMark(uint8_t mark);

    /// Appends one record of header().recordLength bytes.
    void appendRecord(std::string_view record);
    uint32_t recordCount() const { return m_recordCount; }
    /// Writes the end marker and the record count and closes the memo file.
    void finishRecords();
    /// Opens the new table for typed writes; only after finishRecords().
    std::unique_ptr<dbf::Table> openWritten();
    /// Puts the new table and its memo file in place of the destination's and
    /// removes the destination's memo files that the new table does not have.
    void commit();

private:
    /// Picks the temporary name, runs `createFiles` (the new table and memo file),
    /// then reads the new header; on failure removes what was written and rethrows
    /// naming the destination.
    void start(const std::function<void()>& createFiles);
    void removeTemporaryFiles();
    void flushBuffer();

    std::filesystem::path m_destination;
    std::filesystem::path m_temporary;
    std::optional<std::filesystem::path> m_temporaryMemo;
    dbf::Header m_header;
    std::string m_blankRecord;
    std::unique_ptr<dbf::MappedFile> m_file;
    std::unique_ptr<dbf::MemoFile> m_memo;
    std::string m_buffer;
    uint32_t m_recordCount = 0;
    bool m_finished = false;
    bool m_committed = false;
};

/// Where one field of the new table takes its value from.
struct FieldSource {
    /// The source field (an index into its fields()); -1: none, the field starts
    /// blank, NULL when it accepts NULL, numbered when it auto-increments.
    int sourceIdx = -1;
    /// Turns the source value into the new field's; empty: the value as it is
    /// (raw bytes where both fields store it alike).
    std::function<dbf::Value(const dbf::Value& value, const dbf::Field& sourceField)> convert;
};

struct CopyPlan {
    /// One entry per user field of the new table, in order.
    std::vector<FieldSource> fields;
    bool skipDeleted = false;
    /// Copy no record at all (zap).
    bool noRecords = false;
    /// The source records to copy, in this order (a sort); empty: all, in file order.
    std::vector<uint32_t> order;
};

/// Copies the records of `source` into the new table and closes it for records.
/// Text is converted when the two tables' code pages differ (binary fields never;
/// a character the new code page lacks becomes '?'). A memo whose memo file is
/// missing becomes NULL, or empty. A value the new field cannot hold raises
/// DbfError naming `source`, the record and the field.
void copyRecords(const dbf::Table& source, TableRewrite& rewrite, const CopyPlan& plan);

/// The plan that carries every field of `source` over by name to the new table
/// (fields the new table lacks are left out; new ones start blank).
CopyPlan planByName(const dbf::Table& source, const dbf::Header& target);

/// The plan for a new table with the fields of `source`: each kept as it is.
CopyPlan planSameFields(const dbf::Table& source);

/// The header of `table` as stored, up to its header length.
std::string storedHeader(const dbf::Table& table);

/// The definition that recreates `source` as it is: same layout where one can be
/// created (dBase IV tables become dBase III plus tables), fields, code page and
/// memo block size.
dbf::TableDefinition definitionOf(dbf::Table& source);

/// The FieldSpec that recreates an existing field as it is.
dbf::FieldSpec specOf(const dbf::Field& field);

/// Opens a table that a command is about to rewrite: writable (a table that cannot
/// be written cannot be replaced either), and with its memo file when it needs one
/// unless `tolerateMissingMemo`. Throws DbfError.
std::unique_ptr<dbf::Table> openForRewrite(const std::filesystem::path& table, bool tolerateMissingMemo = false);

/// Throws DbfError(MissingMemo) when `table` has memo fields and its memo file
/// is missing or unreadable: a rewrite would lose the memos.
void requireMemoFile(const dbf::Table& table);

/// The user field named `name` (any letter case); DbfError(BadArgument) when the
/// table has none.
int userFieldIndex(const dbf::Table& table, std::string_view name);

/// Checks a name for a field of `table`: letters, digits and '_', starting with a
/// letter or '_', at most 10 characters, and not the name of another field than
/// `exceptIdx`. Throws DbfError(BadArgument) naming the file and the name.
void checkNewFieldName(const dbf::Table& table, std::string_view name, int exceptIdx = -1);

} // namespace dorvak::ops
