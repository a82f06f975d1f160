#pragma once
// table.h: one open DBF table: records, typed values, appends and edits.
//
// Records are read through a shared memory map of the table file; writes go
// through pwrite, so a reader sees them at once. Opening is tolerant by default:
// a table whose header promises more records than the file holds, or that has
// stray bytes after its data, is read as far as it is sound and the conditions
// are listed in problems(). With OpenOptions::strict the same conditions raise
// the DbfError that table opening turns into a repair offer.
//
// Record numbers are 1-based and physical: deleted records are included.
//
// Reading (the const accessors) is safe from several threads at once: records
// come from the memory map, and memo reads take a lock of their own.

#include "engine/dbf/code_page_detection.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/header.h"
#include "engine/dbf/mapped_file.h"
#include "engine/dbf/memo_file.h"
#include "engine/dbf/value.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dorvak::codepage {
class Codec;
}

namespace dorvak::dbf {

struct OpenOptions {
    bool writable = false;
    /// Raise DbfError for damage instead of reading around it: header count larger
    /// than the data, bytes after the end marker, a missing memo file, a backlink
    /// whose database container is gone.
    bool strict = false;
    /// Read text in this code page instead of the header's (0: the header's, or
    /// the system ANSI code page when the header names none).
    int codePage = 0;
    /// A write to a table whose structural index has a tag we cannot keep goes on,
    /// and the index is marked as needing a rebuild; without it the write is refused.
    bool allowStaleIndex = false;
    /// Without allowStaleIndex: asked, with the reason, before the first write that
    /// would leave such a tag wrong; true goes on as allowStaleIndex would, false
    /// refuses the write (and the next write asks again).
    std::function<bool(const std::string& why)> confirmStaleIndex = {};
};

/// A condition met while opening that did not stop the table from being read.
struct Problem {
    ErrorKind kind;
    std::string message;
};

/// One field of a table to be created.
struct FieldSpec {
    std::string name;
    char type = 'C';
    int width = 0;         // 0: the type's fixed width
    int decimals = 0;
    bool nullable = false;
    bool binary = false;   // NOCPTRANS (C, M, V, Q, W)
    bool autoinc = false;  // I only
    int32_t autoincNext = 1;
    uint8_t autoincStep = 1;
};

struct TableDefinition {
    Layout layout = Layout::VisualFoxPro; // VisualFoxPro, DBase3 or FoxPro2
    int codePage = 0;                     // number; 0 leaves the mark 0x00
    std::vector<FieldSpec> fields;
    uint32_t memoBlockSize = MemoFile::DefaultFptBlockSize; // FPT
};

class Table {
    struct Journal;

public:
    /// Opens a table; throws DbfError naming the file.
    static std::unique_ptr<Table> open(const std::filesystem::path& path, const OpenOptions& options = {});
    /// Creates a table (and its memo file when a field needs one), replacing files
    /// of the same name, and opens it for writing.
    static std::unique_ptr<Table> create(const std::filesystem::path& path, const TableDefinition& definition);

    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::filesystem::path& path() const { return m_file.path(); }
    const Header& header() const { return m_header; }
    Layout layout() const { return m_header.layout; }
    bool writable() const { return m_file.writable(); }
    const std::vector<Problem>& problems() const { return m_problems; }

    /// The code page texts are decoded in.
    int codePage() const;
    /// Where codePage() came from: given, a .cpg file, the mark, detected UTF-8
    /// or the system default (code_page_detection.h).
    CodePageSource codePageSource() const { return m_codePageSource; }
    const codepage::Codec& codec() const { return *m_codec; }

    /// Every descriptor, _NullFlags included; user fields are those with !isSystem().
    const std::vector<Field>& fields() const { return m_header.fields; }
    /// Index into fields() of a field by name, any letter case; -1 when absent.
    int fieldIndex(std::string_view name) const;
    /// Indexes of the fields a user sees, in order (system fields left out).
    const std::vector<int>& userFields() const { return m_userFields; }

    /// Records that can be read: the header's count, cut to the records the file holds.
    uint32_t recordCount() const { return m_recordCount; }
    /// Reads the header again (another handle may have appended).
    void refresh();

    /// The memo file, or nullptr when the table has none or it is missing.
    MemoFile* memoFile() { return m_memo.get(); }
    bool memoMissing() const { return m_memoMissing; }

    // Reading. Every accessor throws DbfError(BadArgument) for a record or field out of range.
    bool isDeleted(uint32_t recNo) const;
    std::span<const uint8_t> rawRecord(uint32_t recNo) const;
    std::span<const uint8_t> rawField(uint32_t recNo, int fieldIdx) const;
    bool isNull(uint32_t recNo, int fieldIdx) const;
    /// Reads one value into `out`, reusing its buffer.
    void read(uint32_t recNo, int fieldIdx, Value& out) const;
    Value value(uint32_t recNo, int fieldIdx) const;
    /// Reads every user field of a record, in userFields() order, into `values`
    /// (resized to fit; their buffers are reused).
    void readRecord(uint32_t recNo, std::vector<Value>& values) const;
    /// Lets the pages of records first..last leave resident memory (see
    /// MappedFile::releasePages); a walk over a big table calls it behind itself.
    void releaseRecords(uint32_t first, uint32_t last) const;
    /// The stored bytes of a memo field's memo (empty when none or unreadable).
    std::string memoBytes(uint32_t recNo, int fieldIdx) const;
    /// The first memo read so far that the memo file could not give whole (it reads
    /// empty or cut), naming its record and field; empty when none was.
    std::string memoDamage() const;

    // Writing; a table opened read-only throws DbfError(ReadOnly).
    void setValue(uint32_t recNo, int fieldIdx, const Value& value);
    /// Writes the field's bytes as given (width must match); the null bit is cleared.
    void setRawField(uint32_t recNo, int fieldIdx, std::span<const uint8_t> bytes);
    void setDeleted(uint32_t recNo, bool deleted);
    /// Appends a blank record: auto-increment fields get the next value, the header
    /// count, date and end marker are updated. Returns the new record's number.
    uint32_t appendRecord();
    /// Appends `count` blank records at once (auto-increment handled per record).
    uint32_t appendRecords(uint32_t count);
    /// Appends a record holding `values`, one per user field in userFields() order,
    /// written in one piece. An auto-increment field whose value is NULL gets the
    /// next value; NULL in a field that does not accept it leaves the field blank.
    uint32_t appendRecord(std::span<const Value> values);
    /// Appends one record per row, each as appendRecord(values) would, with one
    /// write for all of them. Returns the number of the first.
    uint32_t appendRecords(std::span<const std::vector<Value>> rows);
    /// Puts several values into one record with one write; `values[i]` goes to the
    /// field fieldIdxs[i]. Nothing is written when a value does not fit.
    void setValues(uint32_t recNo, std::span<const int> fieldIdxs, std::span<const Value> values);

    // Changes that can be undone. Between beginChanges() and commitChanges() the
    // first write to each record saves its old bytes in a journal (a temporary
    // file), memos are appended rather than overwritten, and the header is kept;
    // rollbackChanges() puts back every record, cuts off appended records and
    // memo blocks, and restores the header with its count and auto-increment values.
    void beginChanges();
    void commitChanges();
    void rollbackChanges();
    bool inChanges() const { return m_journal != nullptr; }
    /// Takes the table's lock for a rewrite (pack, structure change) and keeps it
    /// until the table is closed, so no other writer changes the records being
    /// copied; fails when another program is changing the table.
    void lockForRewrite()
    {
        lockForWriting();
        m_keepLock = true;
    }

    /// The journal of changes that were committed, kept so that they can be undone.
    class KeptChanges {
    public:
        KeptChanges();
        KeptChanges(KeptChanges&&) noexcept;
        KeptChanges& operator=(KeptChanges&&) noexcept;
        ~KeptChanges();
        explicit operator bool() const { return m_journal != nullptr; }

    private:
        friend class Table;
        std::unique_ptr<Journal> m_journal;
    };
    /// commitChanges() that hands the journal back instead of dropping it.
    KeptChanges commitChangesKept();
    /// Puts the table back as it was at the beginChanges() of `changes`, header
    /// and its date included, byte for byte. Changes kept after these must have
    /// been undone first (the journals form a stack), and no other write may
    /// have come between.
    void undoChanges(KeptChanges changes);

    /// Sets the next value an auto-increment field hands out.
    void setAutoincNext(int fieldIdx, int32_t next);
    /// Puts the header's last-update date on disk and syncs.
    void flush();

    /// Bytes of a blank record for this table (deletion flag blank).
    std::string blankRecord() const;

    // The structural index (table_index.cpp): a table whose header has the index
    // flag and whose .cdx of its name exists gets that index rebuilt from its own
    // tags, or changed in place for a few records, at each commit point after a
    // write that changed a key or FOR condition:
    // commitChanges(), each single-record write outside changes (setValue,
    // setValues, setRawField, setDeleted, appendRecord), flush(), and the
    // destructor for batch appends outside changes. A tag we cannot keep refuses
    // the first write, unless allowed (OpenOptions::allowStaleIndex).
    /// Brings the structural index up to date now when records changed since the last time.
    void syncIndex();

private:
    Table(const std::filesystem::path& path, MappedFile::Mode mode);
    void load(const OpenOptions& options);
    void chooseCodec(int given);
    void openMemo(const OpenOptions& options);
    void openMemoFile(const std::filesystem::path& memoPath, MemoFile::Format format, const OpenOptions& options);
    const uint8_t* recordPtr(uint32_t recNo) const;
    void checkField(int fieldIdx) const;
    void checkWritable() const;
    bool nullFlagBit(const uint8_t* record, int bit) const;
    void setNullFlagBit(uint8_t* record, int bit, bool on) const;
    uint32_t readMemoPointer(const uint8_t* fieldBytes, const Field& field) const;
    std::string memoPointerBytes(uint32_t block, const Field& field) const;
    // Inlined into read() and readRecord() (table_read.cpp): a full scan calls it for every field.
    [[gnu::always_inline]] inline void decodeField(const uint8_t* record, const Field& field, Value& out) const;
    [[gnu::noinline]] void decodeMemo(const uint8_t* fieldBytes, const Field& field, Value& out) const;
    /// Reads a memo under m_memoLock, noting in m_memoDamage the first that fails.
    void readMemo(uint32_t recNo, const Field& field, uint32_t block, std::string& out) const;
    /// Puts a value into a copy of a record: its bytes, null and length bits, memo.
    void encodeInto(uint8_t* record, int fieldIdx, const Value& value);
    void encodeValue(uint8_t* record, const Field& field, const Value& value, std::string& out);
    /// Writes a memo's data in place of the block the field points to and returns
    /// the block number the field gets (0 for no data).
    uint32_t replaceMemo(const uint8_t* record, const Field& field, const std::string& data);
    void writeChangedBytes(uint32_t recNo, const std::string& record);
    void checkRecordValues(std::span<const Value> values) const;
    /// Appends to `records` the bytes of a new record holding `values` (memos are
    /// written, auto-increment values assigned).
    void encodeNewRecord(std::span<const Value> values, const std::string& blank, std::string& records);
    void syncBeforeAppend();
    void assignAutoinc(uint8_t* record, int fieldIdx);
    /// Writes records (and, when given, the end marker after them) at record index
    /// firstIdx; with `last`, also the auto-increment values and the new count.
    void writeAppended(uint32_t firstIdx, const std::string& records, uint32_t count, bool last);
    void writeHeaderDate();

    void journalRecord(uint32_t recNo);
    /// The exclusive lock of a writer: waits for another to finish, then checks
    /// that the path still names this file (table_changes.cpp).
    void lockForWriting();
    void unlockAfterWriting();
    /// Makes the changes durable and deletes the journal file; the journal's
    /// contents stay in m_journal.
    void dropJournalFile();
    bool m_locked = false;
    bool m_keepLock = false;
    /// Writes back the records and the header a journal saved (through the
    /// current change set's journal when one is open); with `noteKeys`, a record
    /// put back with other index keys marks the index.
    void restore(Journal& journal, bool noteKeys);
    /// Cuts the table and its memo file back to their lengths in `journal`.
    void cutBack(const Journal& journal);
    /// Called before every write of record `recNo` (`before` its bytes, nullptr for
    /// an append, whose number is then the first one appended; `after` the new bytes): checks the structural index once, and notes
    /// when a key or FOR condition of a tag changes.
    void noteIndexedWrite(uint32_t recNo, const uint8_t* before, const uint8_t* after)
    {
        if (m_indexStatus == IndexStatus::Unchecked)
            checkIndex();
        if (m_indexStatus != IndexStatus::None)
            noteKeyChange(recNo, before, after);
    }
    /// Notes what the index must change for the write (table_index.cpp).
    void noteKeyChange(uint32_t recNo, const uint8_t* before, const uint8_t* after);
    /// Changes the index in place for the keys noted; false when it must be rebuilt.
    bool updateIndexInPlace();
    /// The index is as the records are: nothing noted stays.
    void forgetKeyChanges();
    /// A write of one record outside changes, on a table with a structural index,
    /// made as changes of its own (table_index.h).
    class OwnChanges;
    void checkIndex();
    /// Adds a problem when the structural index carries the mark of one needing a rebuild.
    void noteStaleIndex();
    bool keysDiffer(const uint8_t* before, const uint8_t* after) const;
    enum class IndexStatus : uint8_t { Unchecked, None, Kept, CannotKeep };
    struct IndexKeys; // table_index.h
    IndexStatus m_indexStatus = IndexStatus::Unchecked;
    bool m_indexDirty = false;
    bool m_allowStaleIndex = false;
    std::function<bool(const std::string& why)> m_confirmStaleIndex;
    std::filesystem::path m_indexPath;
    std::unique_ptr<IndexKeys> m_indexKeys;

    std::unique_ptr<Journal> m_journal;
    mutable MappedFile m_file;
    Header m_header;
    std::vector<int> m_userFields;
    std::vector<int> m_autoincFields;
    std::vector<Problem> m_problems;
    uint32_t m_recordCount = 0;
    const codepage::Codec* m_codec = nullptr;
    CodePageSource m_codePageSource = CodePageSource::Mark;
    std::unique_ptr<MemoFile> m_memo;
    mutable std::mutex m_memoLock; // a memo read may refresh the memo file's size or map
    mutable std::string m_memoDamage; // under m_memoLock
    bool m_memoMissing = false;
    bool m_headerDirty = false;
};

/// The file type byte a definition gets: 0x30/0x31/0x32, 0x03/0x83, 0x03/0xF5.
uint8_t fileTypeFor(const TableDefinition& definition);

} // namespace dorvak::dbf
