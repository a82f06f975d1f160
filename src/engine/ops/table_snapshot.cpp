// table_snapshot.cpp: copying a table's files aside and back.

#include "engine/ops/table_snapshot.h"

#include "engine/dbf/companion_files.h"
#include "engine/dbf/dbf_error.h"
#include "engine/ops/temporary_file.h"

#include <cerrno>
#include <system_error>

namespace dorvak::ops {

namespace {

// The target already exists as the empty file createTemporaryBeside made, so overwrite_existing is
// required or the copy would fail on it. A failure becomes DbfError(Io) naming the source file,
// not the copy.
void copyOrThrow(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec)
        dbf::throwIoError(from, "copy", ec.value());
}

} // namespace

TableSnapshot::TableSnapshot(const std::filesystem::path& table)
    : m_table(table), m_tableCopy(createTemporaryBeside(table, "~undo"))
{
    // .fpt is looked for before .dbt, so when a table has both, only the .fpt file is copied and
    // later put back.
    m_memo = dbf::findCompanion(table, ".fpt");
    if (!m_memo)
        m_memo = dbf::findCompanion(table, ".dbt");
    try {
        copyOrThrow(m_table, m_tableCopy);
        if (m_memo) {
            m_memoCopy = createTemporaryBeside(*m_memo, "~undo");
            copyOrThrow(*m_memo, m_memoCopy);
        }
    } catch (...) {
        // Both copies go on any failure, including a half-written one; m_memoCopy is still empty
        // when the memo's own temporary file could not be created. The error then passes on
        // unchanged.
        std::error_code ec;
        std::filesystem::remove(m_tableCopy, ec);
        if (!m_memoCopy.empty())
            std::filesystem::remove(m_memoCopy, ec);
        throw;
    }
}

TableSnapshot::~TableSnapshot()
{
    if (m_restored)
        return;
    std::error_code ec;
    std::filesystem::remove(m_tableCopy, ec);
    // m_memoCopy is set only when a memo file existed, so m_memo tells whether there is a memo
    // copy to remove.
    if (m_memo)
        std::filesystem::remove(m_memoCopy, ec);
}

void TableSnapshot::restore()
{
    std::error_code ec;
    // Every memo file the table has now is removed first, whatever its kind, so a memo file gained
    // or renamed since the snapshot does not stay beside the restored table. Failures to remove
    // are ignored.
    for (const char* extension : {".fpt", ".dbt"}) {
        if (auto current = dbf::findCompanion(m_table, extension))
            std::filesystem::remove(*current, ec);
    }
    // The memo copy is renamed back before the table. If either rename throws, m_restored stays
    // false and the destructor removes whichever copies remain.
    if (m_memo) {
        std::filesystem::rename(m_memoCopy, *m_memo, ec);
        if (ec)
            dbf::throwIoError(*m_memo, "restore", ec.value());
    }
    std::filesystem::rename(m_tableCopy, m_table, ec);
    if (ec)
        dbf::throwIoError(m_table, "restore", ec.value());
    // Both copies now carry the table's own names, so the destructor must not remove them.
    m_restored = true;
}

} // namespace dorvak::ops
