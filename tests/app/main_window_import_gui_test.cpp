// The main window's Import and Database Scheme commands: the wizard proposes the
// active table as its output, and a window showing that table shows the added
// records afterwards; the scheme opens on the active table's folder.
#include "app/main_window.h"

#include "impexp/import_preview.h"
#include "tablewin/table_window.h"
#include "tools/db_scheme_view.h"

#include "support/modal_script.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace dorvak::app {
namespace {

using namespace dorvak::test;

// Turns a filesystem path into a QString through its native string, the form the window's file
// names are compared in.
QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// Each test gets a fresh fixture, so its own temporary folder and settings file.
class ImportCommandTest : public ::testing::Test {
protected:
    std::unique_ptr<TfrmDorvak> makeWindow()
    {
        // The window owns its Settings, read from a file in this test's folder, so no test sees
        // another's saved options.
        auto window = std::make_unique<TfrmDorvak>(std::make_unique<Settings>(q(dir / "Dorvak.conf")));
        window->show();
        return window;
    }
    TempDir dir;
};

TEST_F(ImportCommandTest, TheWizardAppendsToTheActiveTableAndItsWindowShowsTheNewRecords)
{
    impexp::CreateImportTable(q(dir / "stock.dbf"), {{"name", "Character(10,0)"}, {"qty", "Numeric(5,0)"}});
    writeFile(dir / "more.csv", "name;qty\nfig;3\nkiwi;4\n");
    auto window = makeWindow();
    // The table window must be active before Import runs, since the wizard proposes the active
    // table as its output.
    ASSERT_TRUE(window->CreateTableForm(q(dir / "stock.dbf")));
    QString proposed;
    // Runs once the wizard is up as a modal; edSave is read before anything is touched, so it
    // holds the proposal itself; then the CSV is chosen and Next is clicked three times, with
    // cb1row ticked after the first click.
    ModalScript script({[&](QWidget* modal) {
        proposed = modal->findChild<QLineEdit*>("edSave")->text();
        modal->findChild<QLineEdit*>("edOpen")->setText(q(dir / "more.csv"));
        auto* next = modal->findChild<QPushButton*>("btNext");
        next->click();
        modal->findChild<QCheckBox*>("cb1row")->setChecked(true);
        next->click();
        next->click();
    }});
    // trigger returns only after the wizard's modal loop ends, so the checks below see its
    // finished work.
    window->action("acImport")->trigger();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(proposed, q(dir / "stock.dbf"));
    ASSERT_NE(window->activeTableForm(), nullptr);
    // The table was created empty, so two rows mean both CSV records, fig and kiwi, were appended
    // and the open window shows them.
    EXPECT_EQ(window->activeTableForm()->model()->rowCount(), 2);
}

TEST_F(ImportCommandTest, TheSchemeOpensOnTheFolderOfTheActiveTable)
{
    impexp::CreateImportTable(q(dir / "a.dbf"), {{"id", "Integer(4,0)"}});
    auto window = makeWindow();
    ASSERT_TRUE(window->CreateTableForm(q(dir / "a.dbf")));
    QString totals;
    ModalScript script({[&](QWidget* modal) {
        totals = modal->findChild<QLabel*>("Panel1")->text();
        qobject_cast<QDialog*>(modal)->accept();
    }});
    window->action("acDBScheme")->trigger();
    EXPECT_EQ(totals, QStringLiteral("In folder: 1 tables, 1 fields, 0 indexes, 0 records"));
}

} // namespace
} // namespace dorvak::app
