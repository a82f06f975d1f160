#pragma once
// main_window_tools.h: the data tools' commands of the main window: find and
// replace, sorting, statistics, delete duplicates and compare files. The rows of
// the command table call these; the dialogs are children of the window, made on
// first use and found again by their object names.

namespace dorvak::app {

class TfrmDorvak;

namespace tools_commands {

void findDialog(TfrmDorvak& window);
void findNext(TfrmDorvak& window);

} // namespace tools_commands

} // namespace dorvak::app
