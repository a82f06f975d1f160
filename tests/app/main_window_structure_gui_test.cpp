// The structure editor from the main window: Structure changes the active table
// and the window shows it changed (statements added to the SQL panel when the
// options ask for it, the file type converted afterwards); New creates a table
// and opens it.

#include "app/main_window.h"

#include "engine/dbf/dbf_utils.h"
#include "sql/sql_panel.h"
#include "structure/field_row.h"
#include "structure/structure_model.h"
#include "tablewin/table_window.h"

#include "support/modal_script.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

#include <gtest/gtest.h>

namespace dorvak::app {
namespace {

using namespace dorvak::test;
using structure::StructureModel;

// Native-string QString of a path, the form the window reports file names in.
QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

class StructureCommandTest : public ::testing::Test {
protected:
    // The window owns a Settings read from this test's own folder.
    std::unique_ptr<TfrmDorvak> makeWindow()
    {
        auto window = std::make_unique<TfrmDorvak>(std::make_unique<Settings>(q(dir / "Dorvak.conf")));
        window->show();
        return window;
    }
    TempDir dir;
};

TEST_F(StructureCommandTest, AChangedTableIsShownConvertedAndItsStatementsGoToTheSqlPanel)
{
    auto window = makeWindow();
    // Statements are to be added to the SQL panel, and no backup file is made.
    window->settings().setAddQueriesToSqlPanel(true);
    window->settings().setCreateBackups(false);
    window->setSqlPanelShown(true);
    const auto file = makeTable(dir / "orders.dbf", {field("NAME", 'C', 10), field("QTY", 'N', 5)},
                                {{text("Ann"), number(3)}, {text("Bob"), number(4)}});
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    // fillAndClick runs the filler on the structure editor, then clicks btOK.
    ModalScript script({ModalScript::fillAndClick(
        [](QWidget* dialog) {
            auto* grid = dialog->findChild<QTableView*>("DBG");
            // Row 0 is NAME; renaming it to CLIENT is the one change that gives an ALTER TABLE
            // statement below.
            grid->model()->setData(grid->model()->index(0, StructureModel::Name), "CLIENT");
            // Selects row 1, QTY, and moves it up, so the field order becomes QTY, CLIENT, which
            // FieldNames reports in lower case as "qty,client".
            grid->setCurrentIndex(grid->model()->index(1, 0));
            dialog->findChild<QAction*>("acUp")->trigger();
            // File type index 1 is the one whose name must contain "dBase III plus" afterwards.
            dialog->findChild<QComboBox*>("cbFileType")->setCurrentIndex(1);
        },
        "btOK")});
    window->action("acStructure")->trigger();
    EXPECT_TRUE(script.finished());
    // Any message the editor showed is printed when this check fails.
    EXPECT_TRUE(script.messages().isEmpty()) << script.messages().join(u'\n').toStdString();

    tablewin::TfrmTableForm* form = window->activeTableForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isTableOpen());
    EXPECT_EQ(form->model()->rowCount(), 2);
    EXPECT_EQ(dbf::FieldNames(file), "qty,client");
    EXPECT_NE(dbf::FileTypeName(file).find("dBase III plus"), std::string::npos) << dbf::FileTypeName(file);
    // Status panel 5 must show the converted file's type, so the window is showing the changed
    // file.
    EXPECT_EQ(form->statusPanelText(5).toStdString(), dbf::FileTypeName(file));
    // Appended as the last line, after whatever the editor held.
    const QString sql = window->sqlPanel()->activeEditor()->toPlainText();
    // The rename quotes the path in double quotes and the column names in brackets; it must be the
    // editor's last line and the only ALTER TABLE, so the move and the type change add none.
    EXPECT_TRUE(sql.endsWith("ALTER TABLE \"" + q(file) + "\" RENAME COLUMN [NAME] TO [CLIENT]")) << sql.toStdString();
    EXPECT_EQ(sql.count("ALTER TABLE"), 1) << sql.toStdString();
    EXPECT_EQ(window->statusText(), "Ready");
}

TEST_F(StructureCommandTest, NewCreatesTheTableAndOpensIt)
{
    auto window = makeWindow();
    ModalScript script({ModalScript::fillAndClick(
        [this](QWidget* dialog) {
            // Given without an extension; the table must come out as made.dbf.
            dialog->findChild<QLineEdit*>("edFileName")->setText(q(dir / "made"));
            // acAppIns adds the first field row, which the grid then names and types.
            dialog->findChild<QAction*>("acAppIns")->trigger();
            auto* grid = dialog->findChild<QTableView*>("DBG");
            grid->model()->setData(grid->model()->index(0, StructureModel::Name), "WHEN");
            grid->model()->setData(grid->model()->index(0, StructureModel::Type), "DateTime");
        },
        "btOK")});
    window->action("acNew")->trigger();
    EXPECT_TRUE(script.finished());
    ASSERT_NE(window->activeTableForm(), nullptr);
    EXPECT_EQ(window->activeTableForm()->FFileName(), q(dir / "made.dbf"));
    // A DateTime field is stored with size 8 and no decimals.
    EXPECT_EQ(dbf::FieldTypeText(dir / "made.dbf", 0), "DateTime(8,0)");
}

} // namespace
} // namespace dorvak::app
