// main_window_tools.cpp: the data tools' commands of the main window.
//
// Each dialog is made on first use as a child of the main window and kept for
// the program's lifetime; the table window it works on is the active one.
#include "app/main_window_tools.h"

#include "app/icons.h"
#include "app/main_window.h"
#include "tablewin/table_window.h"
#include "tools/find_dialog.h"

#include <QAction>

namespace dorvak::app::tools_commands {

namespace {

using dorvak::tools::TfrmFind;

template <typename Dialog>
Dialog* existing(TfrmDorvak& window, const char* name)
{
    return window.findChild<Dialog*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

} // namespace

void findDialog(TfrmDorvak& window)
{
    tablewin::TfrmTableForm* form = window.activeTableForm();
    if (!form)
        return;
    auto* dialog = existing<TfrmFind>(window, "TfrmFind");
    if (!dialog) {
        dialog = new TfrmFind(&window);
        dialog->setWindowFlag(Qt::Tool);
        dialog->setWindowIcon(commandIcon(QStringLiteral("acFindDialog"), QStringLiteral("edit-find")));
        QObject::connect(dialog, &TfrmFind::statusText, &window, &TfrmDorvak::SetStatus);
    }
    dialog->setTableForm(form);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void findNext(TfrmDorvak& window)
{
    auto* dialog = existing<TfrmFind>(window, "TfrmFind");
    if (!dialog)
        return; // nothing to find before the dialog was used
    tablewin::TfrmTableForm* form = window.activeTableForm();
    if (form && form != dialog->tableForm())
        dialog->setTableForm(form);
    if (dialog->findAction()->isEnabled())
        dialog->findAction()->trigger();
}

} // namespace dorvak::app::tools_commands
