// The main window's table commands put the table's file name into a statement
// by the SQL panel's rule: a name that could end the quote or the script is
// refused with a message and nothing runs. (A name holding a double quote never
// gets this far: the window does not open such a file.)

#include "app/main_window.h"

#include "engine/dbf/table.h"
#include "tablewin/table_window.h"

#include "support/modal_answerer.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QAction>

#include <gtest/gtest.h>

namespace dorvak::app {
namespace {

using namespace dorvak::test;

QString q(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

class MainWindowQuotingTest : public ::testing::Test {
protected:
    std::unique_ptr<TfrmDorvak> makeWindow()
    {
        auto settings = std::make_unique<Settings>(q(dir / "Dorvak.conf"));
        settings->LoadParameters();
        settings->setNotConfDel(true);
        settings->SaveParameters();
        auto window = std::make_unique<TfrmDorvak>(std::move(settings));
        window->show();
        return window;
    }

    /// NAME C(10): Tom, Ann (deleted), in the folder `folder`.
    std::filesystem::path table(const std::string& folder)
    {
        std::filesystem::create_directories(dir / folder);
        return makeTable(dir / folder / "t.dbf", {field("NAME", 'C', 10)}, {{text("Tom")}, {text("Ann")}}, {2});
    }

    TempDir dir;
};

// No control character goes into a statement, as in the SQL panel.
TEST_F(MainWindowQuotingTest, PackRefusesAFileNameHoldingAControlCharacter)
{
    auto window = makeWindow();
    const auto file = table("tab\there");
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    ModalAnswerer answerer;
    window->action("acPack")->trigger();
    ASSERT_EQ(answerer.asked().size(), 1);
    EXPECT_EQ(answerer.asked()[0],
              "cannot put the file name '" + q(file) + "' into the statement: it holds a control character");
    EXPECT_EQ(dbf::Table::open(file)->recordCount(), 2u) << "nothing was packed";
    EXPECT_EQ(window->activeTableForm()->model()->recordCount(), 2) << "the window shows its table again";
}

// Inside EXECSCRIPT's bracketed script a "]" in the folder used to end the
// script text, so the engine got a broken script instead of the extract.
TEST_F(MainWindowQuotingTest, SelectDeletedRecordsRefusesAClosingBracketInTheScript)
{
    auto window = makeWindow();
    const auto file = table("Backup [2024]");
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    ModalAnswerer answerer;
    window->action("acSelectDelRec")->trigger();
    ASSERT_EQ(answerer.asked().size(), 1);
    EXPECT_EQ(answerer.asked()[0],
              "cannot put the file name '" + q(file) + "' into the statement: it holds a closing bracket");
    EXPECT_EQ(window->tableForms().size(), 1) << "no extract was opened";
}

} // namespace
} // namespace dorvak::app
