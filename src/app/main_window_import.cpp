// main_window_import.cpp: the main window's import command, which shows the
// import wizard (kept from its first use, so its options stay until the program
// ends) and afterwards shows the table it filled; and the database scheme
// window, kept the same way.
#include "app/main_window.h"

#include "impexp/import_wizard.h"
#include "impexp/progress_window.h"
#include "tablewin/table_window.h"
#include "tools/db_scheme_view.h"

#include <QApplication>
#include <QFileInfo>

namespace dorvak::app {

using tablewin::TfrmTableForm;

void TfrmDorvak::importCommand()
{
    auto* wizard = findChild<impexp::TfrmImportWizard*>(QStringLiteral("TfrmImportWizard"));
    if (!wizard) {
        wizard = new impexp::TfrmImportWizard(this);
        wizard->setProgress(m_progress.get());
        connect(wizard, &impexp::TfrmWizard::helpRequested, this, [this, wizard] { showHelpFor(wizard); });
    }
    if (wizard->outputText().trimmed().isEmpty()) {
        if (TfrmTableForm* form = activeTableForm())
            wizard->setOutputText(form->FFileName());
    }
    const bool imported = wizard->exec() == QDialog::Accepted;
    const QString target = wizard->destination();
    if (!imported || target.isEmpty() || !QFileInfo(target).isFile())
        return;
    // A window already showing the table comes to front with the new records;
    // otherwise the table opens when the user asked for it.
    bool shown = false;
    for (TfrmTableForm* form : tableForms())
        shown = shown || form->FFileName().compare(target, Qt::CaseInsensitive) == 0;
    if (shown) {
        CreateTableForm(target);
        ReOpenCurrTable(true);
    } else if (wizard->openResultAfterImport()) {
        CreateTableForm(target);
    }
}

void TfrmDorvak::dbSchemeCommand()
{
    auto* scheme = findChild<tools::TfrmDBScheme*>(QStringLiteral("TfrmDBScheme"));
    if (!scheme) {
        scheme = new tools::TfrmDBScheme(this);
        // The first time, the folder of the active table is shown.
        if (TfrmTableForm* form = activeTableForm())
            scheme->setFolder(QFileInfo(form->FFileName()).absolutePath() + QLatin1Char('/'));
    }
    scheme->exec();
}

} // namespace dorvak::app
