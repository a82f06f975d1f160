// main_window_dbms.cpp: the main window's commands for database servers and
// SQL scripts.
//
// The Generate SQL Scripts dialog is made on first use as a child of the main
// window and kept, with its options, until the program ends; each showing makes
// the script of the active table anew.
#include "app/main_window.h"

#include "app/icons.h"
#include "dbms/generate_sql_dialog.h"
#include "model/table_model.h"
#include "tablewin/table_window.h"

namespace dorvak::app {

void TfrmDorvak::generateSqlCommand()
{
    tablewin::TfrmTableForm* form = activeTableForm();
    if (!form || !form->model())
        return;
    auto* dialog = findChild<dbms::TfrmGenerateSQL*>(QStringLiteral("TfrmGenerateSQL"), Qt::FindDirectChildrenOnly);
    if (!dialog) {
        dialog = new dbms::TfrmGenerateSQL(this);
        dialog->setWindowIcon(commandIcon(QStringLiteral("acGenerateSQL"), QStringLiteral("text-x-sql")));
    }
    dialog->setTable(form->model(), form->FFileName());
    dialog->exec();
    dialog->setTable(nullptr, QString());
}

} // namespace dorvak::app
