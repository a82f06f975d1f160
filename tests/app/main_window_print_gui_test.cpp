// The print preview as the main window and the Advanced Statistics window open
// it: what each hands it (the grid's columns and colours, the title, deleted
// records struck through only for a table), and that it is kept for next time.

#include "app/main_window.h"

#include "print/print_preview_window.h"
#include "tablewin/table_window.h"
#include "tools/stat_dialog.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace dorvak::app {
namespace {

using namespace dorvak::test;
using print::TfrmPrintPreview;

class PrintCommandTest : public ::testing::Test {
protected:
    // Loads the settings from this test's folder, shows the window and opens people.dbf as its
    // active table; EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions
    // returning void.
    std::unique_ptr<TfrmDorvak> openPeople()
    {
        auto settings = std::make_unique<Settings>(QString::fromStdString((dir / "Dorvak.conf").string()));
        settings->LoadParameters();
        auto window = std::make_unique<TfrmDorvak>(std::move(settings));
        window->show();
        // NAME C(10), QTY N(5,0), NOTE C(20); record 2 deleted.
        file = makeTable(dir / "people.dbf", {field("NAME", 'C', 10), field("QTY", 'N', 5), field("NOTE", 'C', 20)},
                         {{text("Tom"), integer(1), text("a")}, {text("Ann"), integer(2), text("b")}}, {2});
        EXPECT_TRUE(window->CreateTableForm(QString::fromStdString(file.string())));
        return window;
    }

    TempDir dir;
    // Kept so the tests can compare the preview's title with the table's path.
    std::filesystem::path file;
};

TEST_F(PrintCommandTest, TablePreviewShowsTheGridAsItIsShown)
{
    auto window = openPeople();
    tablewin::TfrmTableForm* form = window->activeTableForm();
    // 65280 is 0x00FF00, so QTY should be filled pure green in the preview, while NAME, having no
    // entry, gets no fill.
    form->FColumnColors = {"QTY=65280"};
    // Column 2 is NOTE; hiding it in the grid must drop it from the printout.
    form->setColumnHidden(2, true);
    TfrmPrintPreview* seen = nullptr;
    // The command runs twice so the second preview can be checked to be the same object as the
    // first.
    for (int run = 0; run < 2; ++run) {
        // Queued before the trigger, the call runs inside the preview's modal loop, where
        // activeModalWidget is the preview; a failed ASSERT only leaves this lambda.
        QTimer::singleShot(0, window.get(), [&] {
            auto* preview = qobject_cast<TfrmPrintPreview*>(QApplication::activeModalWidget());
            ASSERT_NE(preview, nullptr);
            EXPECT_TRUE(seen == nullptr || seen == preview) << "the window is kept";
            seen = preview;
            const print::PrintSource& source = preview->source();
            EXPECT_EQ(source.title, QString::fromStdString(file.string()));
            EXPECT_TRUE(source.markDeleted);
            ASSERT_EQ(source.columns.size(), 2u) << "the hidden NOTE column is left out";
            EXPECT_EQ(source.columns[0].title, "NAME");
            EXPECT_FALSE(source.columns[0].fill.isValid());
            EXPECT_EQ(source.columns[1].fill, QColor(0, 255, 0));
            // Both records count, the deleted one included: a table preview marks deleted records
            // rather than leaving them out.
            EXPECT_EQ(source.dataset->recordCount(), 2);
            EXPECT_EQ(preview->findChild<QLabel*>("lbPage")->text(), "Page 1 of 1");
            // Closing the preview ends its modal loop, so trigger returns and the next run can
            // start.
            preview->reject();
        });
        window->action("acPrintPreview")->trigger();
    }
    // A null here means the queued check never ran.
    EXPECT_NE(seen, nullptr);
}

TEST_F(PrintCommandTest, StatisticsPreviewIsTitledForTheTableAndStrikesNothing)
{
    auto window = openPeople();
    bool previewed = false;
    // The outer call runs inside the Statistics dialog's loop; the inner one, queued before
    // btPrintPreview is clicked, runs inside the preview's loop that the click starts, and the
    // dialog is rejected only once the click returns.
    QTimer::singleShot(0, window.get(), [&] {
        auto* stat = qobject_cast<tools::TfrmStat*>(QApplication::activeModalWidget());
        ASSERT_NE(stat, nullptr);
        QTimer::singleShot(0, stat, [&] {
            auto* preview = qobject_cast<TfrmPrintPreview*>(QApplication::activeModalWidget());
            ASSERT_NE(preview, nullptr);
            EXPECT_EQ(preview->source().title, QStringLiteral("Statistics of \"%1\"").arg(file.string().c_str()));
            EXPECT_FALSE(preview->source().markDeleted);
            EXPECT_EQ(preview->source().columns.size(), 6u);
            // The table has three fields, so three rows, each laid out in six columns.
            EXPECT_EQ(preview->source().dataset->recordCount(), 3) << "one row per field";
            previewed = true;
            preview->reject();
        });
        stat->findChild<QPushButton*>("btPrintPreview")->click();
        stat->reject();
    });
    window->action("acStatEx")->trigger();
    EXPECT_TRUE(previewed);
}

} // namespace
} // namespace dorvak::app
