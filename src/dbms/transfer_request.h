#pragma once
// transfer_request.h: what a transfer between a DBF table and a server table is
// asked to do. The connection dialog fills it, the batch switches -edb and -idb
// fill it from their arguments, and transferDbms() (transfer.h) carries it out.
#include "dbms/field_type_map.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace dorvak::dbms {

struct TransferRequest {
    QString connectionString;      // as typed; may hold a password (see withoutPassword)
    QString password;              // asked for when connecting; overrides one in the string
    QString serverTable;           // as it appears in statements, double quotes kept; "-create" (maybe quoted): a new table
    QString dbfFile;               // export: the table sent; import: the destination
    Dbms dbms = Dbms::None;        // column types of a created server table
    bool import = false;           // true: server to DBF
    bool omitDeleted = false;      // export only
    bool emptyTable = false;       // empty the destination first
    bool serverSideCursor = false; // read the server table with a forward-only cursor
    QString quotes;                // first non-blank character opens each field name on export; "[" closes with "]"
    bool oneTransaction = true;    // all or nothing where the server can; off: rows before a failure stay
    int codePage = 0;              // import into a new DBF: its code page; 0: the system ANSI code page
};

struct TransferResult {
    bool ok = false;
    bool cancelled = false;
    int64_t rows = 0; // rows written to the destination
    QString error;    // empty when ok; every refused row, one per line, when rows were refused
};

/// Called every so many rows; returning false cancels the transfer.
using TransferProgress = std::function<bool(int64_t done, int64_t total)>;

} // namespace dorvak::dbms
