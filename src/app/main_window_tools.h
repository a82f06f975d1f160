#pragma once
// main_window_tools.h: the data tools' commands of the main window: find and
// replace, sorting, statistics, delete duplicates and compare files. The rows of
// the command table call these; the dialogs are children of the window, made on
// first use and found again by their object names.

#include <QString>

namespace dorvak::tablewin {
class TfrmTableForm;
}

namespace dorvak::app {

class TfrmDorvak;

namespace tools_commands {

void findDialog(TfrmDorvak& window);
void findNext(TfrmDorvak& window);
/// acSort: the Sorting dialog, the question, and the sort.
void sortDialog(TfrmDorvak& window);
/// Sorts the table of `form` permanently by an ORDER BY list the user already
/// confirmed (a title click); on success the title marks show the order.
bool sortTableForm(TfrmDorvak& window, tablewin::TfrmTableForm* form, const QString& sortBy,
                   bool createBackups);
bool sortTableForm(TfrmDorvak& window, tablewin::TfrmTableForm* form, const QString& sortBy);
/// acStat: the statistics of every field, computed at once, opened as a table.
void statistics(TfrmDorvak& window);
/// acStatEx: the Advanced Statistics dialog.
void statisticsDialog(TfrmDorvak& window);
/// acDeleteDuplicates: the dialog, then the duplicates marked deleted.
void deleteDuplicatesDialog(TfrmDorvak& window);
/// acCompareFiles: a second file chosen, then the comparison.
void compareFilesDialog(TfrmDorvak& window);

} // namespace tools_commands

} // namespace dorvak::app
