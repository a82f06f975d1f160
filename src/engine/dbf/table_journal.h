#pragma once
// table_journal.h: what Table keeps between beginChanges() and commitChanges(),
// so that rollbackChanges() can put the table back as it was, in this process or,
// through the journal file beside the table, in the next one to open it.

#include "engine/dbf/memo_file.h"
#include "engine/dbf/rollback_journal.h"
#include "engine/dbf/table.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dorvak::dbf {

struct Table::Journal {
    std::string header;            // the header bytes as they were
    uint32_t recordCount = 0;
    uint64_t fileSize = 0;
    uint8_t lastByte = 0;          // the end marker, which an append overwrites
    std::vector<bool> saved;       // records whose old bytes are in the journal
    std::unique_ptr<RollbackJournal> file;
    std::optional<MemoFile::Mark> memo;
    bool headerDirty = false;      // whether the header date was still to be written
    std::string keptLog;           // once kept: record number, then the record's old bytes, for each
    std::optional<std::string> index; // the structural index's bytes before a kept commit rebuilt it
};

} // namespace dorvak::dbf
