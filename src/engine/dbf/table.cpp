// table.cpp: opening a table (its header, code page and memo file), refreshing
// what another handle may have changed, and closing it.
//
// Opening is tolerant by default: damage that leaves the records readable is
// listed in problems(); with OpenOptions::strict it raises the DbfError that
// table opening turns into a repair offer. The other parts of Table live beside
// this file: reading (table_read), encoding values (table_encode), writing
// records in place (table_write), appending (table_append), the change journal
// (table_changes) and creating a table (table_create).

#include "engine/dbf/table.h"

#include "engine/codepage/code_page_table.h"
#include "engine/codepage/codec.h"
#include "engine/dbf/byte_order.h"
#include "engine/dbf/companion_files.h"
#include "engine/dbf/table_index.h"
#include "engine/dbf/table_journal.h"

#include <algorithm>
#include <fstream>

namespace dorvak::dbf {

Table::Table(const std::filesystem::path& path, MappedFile::Mode mode) : m_file(path, mode) {}

Table::~Table()
{
    if (m_journal) {
        try {
            rollbackChanges();
        } catch (...) {
            // Nothing can be reported here; the journal's file goes with it.
        }
    }
    if (m_indexDirty) {
        try {
            syncIndex();
        } catch (...) {
            // Only writes outside changes and flush() get here; their callers did not ask.
        }
    }
    if (m_headerDirty && m_file.writable()) {
        try {
            writeHeaderDate();
        } catch (...) {
            // A destructor cannot report; the record data itself is already written.
        }
    }
}

std::unique_ptr<Table> Table::open(const std::filesystem::path& path, const OpenOptions& options)
{
    // A change another process did not finish is undone before anyone reads.
    const std::string rolledBack = rollBackInterruptedChanges(path);
    std::unique_ptr<Table> table(
        new Table(path, options.writable ? MappedFile::Mode::ReadWrite : MappedFile::Mode::ReadOnly));
    table->load(options);
    if (!rolledBack.empty())
        table->m_problems.push_back({ErrorKind::Corrupted, rolledBack});
    table->noteStaleIndex();
    table->m_allowStaleIndex = options.allowStaleIndex;
    table->m_confirmStaleIndex = options.confirmStaleIndex;
    return table;
}

void Table::load(const OpenOptions& options)
{
    const uint64_t size = m_file.size();
    std::vector<uint8_t> headerBytes(static_cast<size_t>(std::min<uint64_t>(size, 65536 + 64)));
    headerBytes.resize(m_file.read(0, headerBytes.data(), headerBytes.size()));
    m_header = parseHeader(headerBytes, size, path());
    if (m_header.readOnlyFamily() && m_file.writable()) {
        const char* family = m_header.layout == Layout::DBase2   ? "a dBase II table"
                             : m_header.layout == Layout::DBase7 ? "a dBase 7 table"
                                                                 : "a table without fields";
        throw DbfError(ErrorKind::Unsupported, path(),
                       quotedName(path()) + " is " + family +
                           "; it can be read but not changed here (Save As makes a copy that can)");
    }

    const std::string name = quotedName(path());
    const uint64_t dataBytes = size - m_header.headerLength;
    const uint64_t recordsInFile = dataBytes / m_header.recordLength;
    m_recordCount = static_cast<uint32_t>(std::min<uint64_t>(m_header.recordCount, recordsInFile));

    auto report = [&](ErrorKind kind, const std::string& message) {
        if (options.strict)
            throw DbfError(kind, path(), message);
        m_problems.push_back({kind, message});
    };
    static constexpr const char* CorruptedText =
        " has become corrupted. The table will need to be repaired before using again";
    if (m_header.recordCount > recordsInFile) {
        report(ErrorKind::Corrupted, name + CorruptedText + " (the header counts " +
                                         std::to_string(m_header.recordCount) + " records, the file holds " +
                                         std::to_string(recordsInFile) + ")");
    } else {
        const uint64_t extra = dataBytes - uint64_t{m_header.recordCount} * m_header.recordLength;
        if (extra >= 2) {
            uint8_t tail[2] = {};
            m_file.read(size - 2, tail, 2);
            std::string what = tail[0] == 0x0D && tail[1] == 0x0A
                                   ? "ends with a line break after its data"
                                   : std::to_string(extra) + " bytes follow the last of its " +
                                         std::to_string(m_header.recordCount) + " records";
            report(ErrorKind::Corrupted, name + CorruptedText + " (" + what + ")");
        }
    }

    if (m_header.statedRecordLength != 0) {
        // Read by the descriptors, which the file's size bears out: a note, not damage.
        m_problems.push_back({ErrorKind::Corrupted,
                              name + ": the header's record length " + std::to_string(m_header.statedRecordLength) +
                                  " is one byte short of the " + std::to_string(m_header.recordLength) +
                                  " its fields need; the records are read by the fields"});
    }

    if (m_header.isVisualFoxPro() && !m_header.backlink.empty()) {
        std::string relative = m_header.backlink;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        if (!findIgnoringCase(path().parent_path() / relative)) {
            report(ErrorKind::Backlink, name + ": Cannot resolve backlink '" + m_header.backlink +
                                            "': the database container is missing");
        }
    }

    chooseCodec(options.codePage);

    for (size_t idx = 0; idx < m_header.fields.size(); ++idx) {
        if (!m_header.fields[idx].isSystem())
            m_userFields.push_back(static_cast<int>(idx));
        if (m_header.isVisualFoxPro() && m_header.fields[idx].isAutoinc())
            m_autoincFields.push_back(static_cast<int>(idx));
    }
    openMemo(options);
}

void Table::chooseCodec(int given)
{
    // See code_page_detection.h for the order.
    int codePage = given;
    m_codePageSource = CodePageSource::Given;
    if (codePage == 0) {
        if (const auto cpg = cpgFileOf(path())) {
            std::ifstream in(*cpg, std::ios::binary);
            std::string text(256, '\0');
            in.read(text.data(), static_cast<std::streamsize>(text.size()));
            text.resize(static_cast<size_t>(in.gcount()));
            codePage = codePageFromCpgText(text);
            m_codePageSource = CodePageSource::CpgFile;
        }
    }
    if (codePage == 0) {
        codePage = codepage::numberFromMark(m_header.codePageMark);
        m_codePageSource = CodePageSource::Mark;
    }
    if (codePage == 0) {
        const bool utf8 = looksLikeUtf8(m_header, m_recordCount, [this](uint64_t offset, uint8_t* out, size_t length) {
            return m_file.read(offset, out, length);
        });
        codePage = utf8 ? codepage::Utf8CodePage : 0;
        m_codePageSource = utf8 ? CodePageSource::Detected : CodePageSource::SystemDefault;
    }
    m_codec = codepage::Codec::forCodePage(codePage);
    if (!m_codec) {
        m_codec = codepage::Codec::forCodePage(0);
        m_codePageSource = CodePageSource::SystemDefault;
    }
}

void Table::openMemo(const OpenOptions& options)
{
    if (m_header.memoKind == Header::MemoKind::None)
        return;
    const bool dbt = m_header.memoKind == Header::MemoKind::Dbt;
    // Files that are tables under another name keep their memos under another name
    // too: a database container .dbc has its .dct, a form .scx its .sct, and so on.
    static constexpr std::pair<std::string_view, std::string_view> OtherMemoNames[] = {
        {".dbc", ".dct"}, {".scx", ".sct"}, {".vcx", ".vct"}, {".frx", ".frt"},
        {".lbx", ".lbt"}, {".mnx", ".mnt"}, {".pjx", ".pjt"}};
    const std::string tableExtension = path().extension().string();
    for (const auto& [tableExt, memoExt] : OtherMemoNames) {
        if (equalsIgnoringCase(tableExtension, tableExt)) {
            if (std::optional<std::filesystem::path> memoPath = findCompanion(path(), memoExt)) {
                openMemoFile(*memoPath, MemoFile::Format::Fpt, options);
                return;
            }
        }
    }
    std::optional<std::filesystem::path> memoPath = findCompanion(path(), dbt ? ".dbt" : ".fpt");
    bool foundDbt = dbt;
    if (!memoPath && m_header.layout != Layout::VisualFoxPro) {
        // A type byte that does not say which memo file: take the one that exists.
        memoPath = findCompanion(path(), dbt ? ".fpt" : ".dbt");
        foundDbt = !dbt;
    }
    const std::string expected = displayName(companionPath(path(), dbt ? ".dbt" : ".fpt"));
    if (!memoPath) {
        m_memoMissing = true;
        const std::string message = quotedName(path()) + ": memo file '" + expected + "' is missing";
        if (options.strict)
            throw DbfError(ErrorKind::MissingMemo, path(), message);
        m_problems.push_back({ErrorKind::MissingMemo, message});
        return;
    }
    MemoFile::Format format = MemoFile::Format::Fpt;
    if (foundDbt)
        format = m_header.layout == Layout::DBase4 ? MemoFile::Format::DbtIV : MemoFile::Format::DbtIII;
    openMemoFile(*memoPath, format, options);
}

void Table::openMemoFile(const std::filesystem::path& memoPath, MemoFile::Format format, const OpenOptions& options)
{
    try {
        m_memo = MemoFile::open(memoPath, format, options.writable);
    } catch (const DbfError& error) {
        if (options.strict)
            throw;
        m_memoMissing = true;
        m_problems.push_back({error.kind(), error.what()});
    }
}

int Table::codePage() const
{
    return m_codec->number();
}

int Table::fieldIndex(std::string_view name) const
{
    for (size_t idx = 0; idx < m_header.fields.size(); ++idx) {
        if (sameFieldName(m_header.fields[idx].name, name))
            return static_cast<int>(idx);
    }
    return -1;
}

void Table::refresh()
{
    const uint64_t size = m_file.refreshSize();
    uint8_t bytes[8] = {};
    if (m_file.read(0, bytes, 8) < 8)
        return;
    m_header.recordCount = readLe32(bytes + 4);
    const uint64_t recordsInFile = size > m_header.headerLength ? (size - m_header.headerLength) / m_header.recordLength : 0;
    m_recordCount = static_cast<uint32_t>(std::min<uint64_t>(m_header.recordCount, recordsInFile));
}

void Table::checkWritable() const
{
    if (!m_file.writable())
        throw DbfError(ErrorKind::ReadOnly, path(), quotedName(path()) + " is open read-only");
}

// Only the date: the record count is written by each append, and writing it here
// again could undo the appends another handle made in the meantime.
void Table::writeHeaderDate()
{
    const std::array<uint8_t, 3> date = todayHeaderDate(m_header.fileType);
    m_file.write(1, date.data(), date.size());
    m_headerDirty = false;
}

void Table::flush()
{
    checkWritable();
    if (!m_journal)
        syncIndex();
    if (m_headerDirty)
        writeHeaderDate();
    m_file.sync();
    if (m_memo)
        m_memo->sync();
}

} // namespace dorvak::dbf
