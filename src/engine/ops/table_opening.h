#pragma once
// table_opening.h: the checks and repairs of opening a table, and two companions
// of opening: completing a file name and clearing the scratch tables away.
//
// Opening is where damaged files are met. When the storage engine refuses a table,
// a fixed list of checks runs in order, each recognising one kind of damage and
// offering one repair: a database container that is gone, a memo file that is
// gone, a line break after the records, a header whose record count and file
// size disagree (and, with no repair, a file of a database that restricts
// access). The table window asks the user; the batch command line either answers
// every question with Yes (yes-to-all) or fails at the first one, with the file
// unchanged.

#include "engine/dbf/dbf_error.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace dorvak::ops {

/// The repair a check offers.
enum class OpenRepair {
    None,              // a table of a database that restricts access: only advice
    ClearBacklink,     // free the table from its lost database container
    RemoveMemoFields,  // the memo file is lost: memo fields become C(254,0)
    TruncateLineBreak, // cut the CR LF that follows the records (2 bytes)
    RepairCorrupted,   // make the header's record count and the file size agree
};

/// One check that applies to the table being opened.
struct OpenCheck {
    dbf::ErrorKind damage = dbf::ErrorKind::Corrupted; // NotATable, Backlink, MissingMemo or Corrupted
    OpenRepair repair = OpenRepair::None;
    std::string question;      // the question put to the user; for OpenRepair::None, the advice
    std::string subject;       // what the question names: the table, the lost container or memo file
    std::string engineMessage; // why the storage engine refused the table
};

/// Opening ended at a check: a repair that was not allowed, a "No" that ends the
/// opening, or the advice of OpenRepair::None. The message is the check's question.
class OpenCheckError : public dbf::DbfError {
public:
    OpenCheckError(const std::filesystem::path& file, OpenCheck check);

    const OpenCheck& check() const { return m_check; }

private:
    OpenCheck m_check;
};

/// Asked once for each check that applies; true means "Yes, repair". For
/// OpenRepair::None the answer is not used. It may throw to end the opening.
using ConfirmRepair = std::function<bool(const OpenCheck&)>;

/// Makes `file` ready to be opened, as a table window opened without a window
/// would: when the storage engine refuses the table, every check that applies is
/// repaired with `yesToAll`, or the first one raises OpenCheckError without it and
/// nothing is changed. Returns the checks repaired, in order (empty when the table
/// opened at once). Throws DbfError(Io) "File "x" does not exist" for a missing
/// file, and the engine's DbfError when the table still cannot be opened.
/// `createBackups` keeps the ".bak" copy before the repairs that rewrite data.
std::vector<OpenCheck> prepareTableForOpening(const std::filesystem::path& file, bool yesToAll, bool createBackups);

/// The same with the user asked: a "No" to the backlink, memo file or line break
/// goes on with the next check; a "No" to a corrupted table ends the opening with
/// OpenCheckError, as the advice of OpenRepair::None does.
std::vector<OpenCheck> prepareTableForOpeningAsking(const std::filesystem::path& file, bool createBackups,
                                                    const ConfirmRepair& confirm);

/// The full name of a table named by the user: a name with a root stays as it
/// is; a relative one is taken against the current folder. Empty stays empty.
std::filesystem::path FullFilename(const std::string& relativeFilename);

/// Deletes the scratch tables in the application data folder: Query.dbf,
/// QueryDeleted.dbf, the tables whose names begin with Struct_, Sort_, Stat_ or
/// Statistics_, and the tables named in `cursorTables` (the results of INTO
/// CURSOR, named with or without ".dbf"), each with its .fpt, .dbt, .bak and .tbk
/// files; names are compared without regard to case. A file that cannot be
/// deleted is left. Returns the number of files deleted.
int DeleteCursors(const std::filesystem::path& applDataFolder, const std::vector<std::string>& cursorTables = {});

} // namespace dorvak::ops
