// Keys go where the user aims them: after a dialog closes, the main window has
// the keys back at once (its shortcuts work, the grid has the focus), and keys
// typed while another window is active never change a cell.

#include "app/main_window.h"

#include "app/settings.h"
#include "tablewin/qv_db_grid.h"
#include "tablewin/table_window.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace dorvak::app {
namespace {

using namespace dorvak::test;

class MainWindowFocusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = makeTable(dir / "people.dbf", {field("NAME", 'C', 10)}, {{text("Tom")}, {text("Ann")}});
        window = std::make_unique<TfrmDorvak>(std::make_unique<Settings>(q(dir / "Dorvak.conf")));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(window->CreateTableForm(q(file)));
        form = window->activeTableForm();
        form->grid()->setFocus();
    }

    static QString q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

    TempDir dir;
    std::filesystem::path file;
    std::unique_ptr<TfrmDorvak> window;
    tablewin::TfrmTableForm* form = nullptr;
};

TEST_F(MainWindowFocusTest, AfterADialogClosesWithEscTheShortcutsWorkAtOnce)
{
    form->model()->deleteRecord(0);
    const std::string deleted = readFile(file);

    // A dialog of the main window, closed with Esc, the way a user leaves one.
    QDialog dialog(window.get());
    dialog.setObjectName("anyDialog");
    QTimer::singleShot(0, &dialog, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    dialog.exec();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window.get(); }));
    EXPECT_EQ(QApplication::focusWidget(), form->grid());

    // Ctrl+Z reaches the Undo command through the focus the window got back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(readFile(file), deleted);
    EXPECT_FALSE(form->FDeletedRecords().contains(1));
}

TEST_F(MainWindowFocusTest, AfterAMenuClosesTheGridHasTheKeysAgain)
{
    QMenu menu(window.get());
    menu.addAction("any command");
    QTimer::singleShot(0, &menu, [&] { QTest::keyClick(&menu, Qt::Key_Escape); });
    menu.exec(window->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form->grid(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q);
    EXPECT_TRUE(form->grid()->isCellEditing());
    form->cancelEdit();
}

TEST_F(MainWindowFocusTest, KeysWhileAnotherWindowIsActiveNeverChangeACell)
{
    QDialog other(window.get());
    other.setModal(false);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }));
    QTest::keyClick(form->grid(), Qt::Key_X); // a stray key sent to the grid
    EXPECT_FALSE(form->grid()->isCellEditing());
    EXPECT_FALSE(form->model()->isEditing());
    other.close();

    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form->grid(); }));
    QTest::keyClick(form->grid(), Qt::Key_X);
    EXPECT_TRUE(form->grid()->isCellEditing()) << "typing in the active window still edits";
    form->cancelEdit();
}

} // namespace
} // namespace dorvak::app
