#pragma once
// xls_compound_file.h: the compound file (OLE2 structured storage) that holds an
// XLS workbook's stream, written with libgsf.
//
// The file is written under a unique hidden name beside the target, with the
// permissions an existing target has (else the ones the umask allows), and
// renamed over the target only once it is complete, so a failed save leaves an
// older file as it was and no temporary file behind.
#include "impexp/xls_biff.h"

#include <filesystem>
#include <functional>

namespace dorvak::impexp::xls {

/// Writes a compound file holding the one stream `streamName`, whose bytes
/// `writeStream` hands to the sink it gets. A stream shorter than 4,096 bytes is
/// padded with zeros, which keeps it out of the compound file's small blocks as
/// other writers do. Throws dbf::DbfError (Io) naming `target`.
void writeCompoundFile(const std::filesystem::path& target, const char* streamName,
                       const std::function<void(ByteSink&)>& writeStream);

} // namespace dorvak::impexp::xls
