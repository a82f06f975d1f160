#pragma once
// copy_to.h: writing a table's records to a new table, in another table type or
// code page.
//
// The target is written through TableRewrite, so an existing target (and its
// memo file) is replaced only once the copy is complete. The target is a free
// Visual FoxPro table with an .fpt memo file (type 0x30, 0x31 or 0x32 by its
// fields), or with `foxplus` a dBase III plus table (0x03, or 0x83 with a .dbt).
// A dBase III plus table lacks some field types; they become:
//
//   I -> N(11,0)    Y -> N(20,4)    B -> N(20,d)    T -> D (the time is dropped)
//   V -> C of the same width        Q, G, P, W -> M, the bytes kept
//
// and NULL becomes blank. A dBase III memo ends at the byte 0x1A, so binary data
// holding that byte reads back cut short there. With `codePage`, text in C, V and
// M fields is converted from the source's code page and the header's mark set; a
// character the new code page lacks becomes '?'. Fields marked binary (NOCPTRANS)
// keep their bytes.

#include <filesystem>

namespace dorvak::ops {

struct CopyOptions {
    bool foxplus = false;    // a dBase III plus table instead of a Visual FoxPro one
    int codePage = 0;        // the target's code page number; 0 keeps the source's
    bool skipDeleted = true; // leave out records flagged deleted; else copy them with their flag
};

/// Copies `source` to `target`, replacing it. Throws DbfError naming the file and
/// the problem, the record and field for a value the target field cannot hold.
void copyTo(const std::filesystem::path& source, const std::filesystem::path& target, const CopyOptions& options = {});

} // namespace dorvak::ops
