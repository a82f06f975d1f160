// The code page dialog: which lines it applies for each way of using it, and that
// a previewed table gets its own header byte back on Cancel.
#include "app/code_page_dialog.h"

#include "engine/dbf/dbf_utils.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

// Qt
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// std
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace dorvak::app {
namespace {

using namespace dorvak::test;

// Converting to std::string lets EXPECT_EQ compare and print plain strings.
std::string str(const QString& text)
{
    return text.toStdString();
}

// Converts each text in order, so a failed list comparison shows which line differs.
std::vector<std::string> str(const QStringList& texts)
{
    std::vector<std::string> out;
    for (const QString& text : texts)
        out.push_back(text.toStdString());
    return out;
}

// Rows named in the cases index into this list; the tests take it to be in the same order as the
// dialog's lbCP list.
QStringList codePageLines()
{
    QStringList lines;
    for (const std::string& line : dbf::CodePageLines())
        lines.append(QString::fromStdString(line));
    return lines;
}

/// One thing the user does in the dialog.
struct Step {
    // The row is read only by Click and DoubleClick; the other kinds act on the checkbox or the
    // buttons.
    enum Kind { Click, DoubleClick, TogglePreview, Ok, Cancel } kind;
    // A value of -1 means no row, and runDialog then uses a null QPoint.
    int row = -1;
};

/// Shows the dialog with `oldLine` and `preview`, runs the steps once it shows,
/// and gives the dialog's result.
int runDialog(TfrmCodePage& dialog, const QString& oldLine, bool preview, const std::vector<Step>& steps,
              const TfrmCodePage::Apply& apply)
{
    // The zero-delay timer fires from the event loop that chooseCodePage runs, so the steps act on
    // the dialog while it is shown.
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* list = dialog.findChild<QListWidget*>("lbCP");
        EXPECT_EQ(list->count(), 23);
        // On opening, the selected row must be oldLine; an empty string stands for no current
        // item.
        EXPECT_EQ(list->currentItem() ? str(list->currentItem()->text()) : std::string(), str(oldLine));
        for (const Step& step : steps) {
            // The point is the centre of the row's rectangle in viewport coordinates, which is
            // where mouseClick on the viewport presses.
            const QPoint at = step.row >= 0 ? list->visualItemRect(list->item(step.row)).center() : QPoint();
            switch (step.kind) {
            case Step::Click:
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                break;
            case Step::DoubleClick: // the press and release of the first click come first
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
                break;
            case Step::TogglePreview:
                // A real mouse click on the checkbox toggles it the way a user would.
                QTest::mouseClick(dialog.findChild<QCheckBox*>("cbPreview"), Qt::LeftButton);
                break;
            case Step::Ok:
                dialog.findChild<QPushButton*>("btOk")->click();
                break;
            case Step::Cancel:
                // The Cancel button's object name is Button2.
                dialog.findChild<QPushButton*>("Button2")->click();
                break;
            }
        }
        if (dialog.isVisible()) // a script that did not close the dialog fails below
            dialog.done(-1);
    });
    // Returns whatever code the dialog ended with; the timer's -1 fallback matches no expected
    // result.
    return dialog.chooseCodePage(oldLine, preview, apply);
}

TEST(CodePageDialog, AppliesTheLinesTheRulesAskFor)
{
    const QStringList lines = codePageLines();
    // The old line is the first line containing "1252 "; the assert stops the test if no line has
    // it.
    const QString old = lines.filter(QStringLiteral("1252 ")).value(0);
    ASSERT_FALSE(old.isEmpty());

    struct Case {
        const char* name;
        bool preview;
        std::vector<Step> steps;
        int result;
        std::vector<int> applied; // rows of the lines applied, -1 for the old line
        // This is the Preview checkbox's state after the dialog closes, read with previewState.
        bool previewAfter;
    };
    using S = Step;
    // The first case, traced: Preview is on, so clicks on rows 0, 5 and 10 each apply at once, and
    // Cancel applies the old line again, giving {0, 5, 10, -1} and Rejected.
    const Case cases[] = {
        {"previewed clicks are undone by Cancel", true,
         {{S::Click, 0}, {S::Click, 5}, {S::Click, 10}, {S::Cancel}}, QDialog::Rejected, {0, 5, 10, -1}, true},
        {"without preview OK writes the choice once", false, {{S::Click, 5}, {S::Ok}}, QDialog::Accepted, {5}, false},
        {"without preview Cancel writes nothing", false, {{S::Click, 5}, {S::Cancel}}, QDialog::Rejected, {}, false},
        {"OK after a preview of the same line writes nothing more", true, {{S::Click, 5}, {S::Ok}}, QDialog::Accepted,
         {5}, true},
        {"ticking Preview applies the selection at once", false, {{S::Click, 5}, {S::TogglePreview}, {S::Cancel}},
         QDialog::Rejected, {5, -1}, true},
        {"a double click is OK", false, {{S::DoubleClick, 7}}, QDialog::Accepted, {7}, false},
        {"a line chosen after unticking Preview is still written by OK", true,
         {{S::Click, 5}, {S::TogglePreview}, {S::Click, 7}, {S::Ok}}, QDialog::Accepted, {5, 7}, false},
        {"OK without any change rewrites the table's own line", false, {{S::Ok}}, QDialog::Accepted, {-1}, false},
    };

    // Because every case reuses this dialog, any state one case leaves behind that chooseCodePage
    // does not reset would show up in a later case.
    TfrmCodePage dialog; // created once and reused, as the main window does
    for (const Case& c : cases) {
        QStringList applied;
        // Apply only records each line the dialog hands over, in the order it hands them.
        const int result = runDialog(dialog, old, c.preview, c.steps, [&](const QString& line) { applied.append(line); });
        QStringList expected;
        for (int row : c.applied)
            expected.append(row < 0 ? old : lines[row]);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(str(applied), str(expected)) << c.name;
        EXPECT_EQ(dialog.previewState(), c.previewAfter) << c.name;
    }
}

TEST(CodePageDialog, PreviewThenCancelLeavesTheHeaderByteAsItWas)
{
    TempDir dir;
    // The table is built with code page 866; the assertion below checks that its name starts with
    // "866 ".
    const auto file = makeTable(dir / "cp.dbf", {field("NAME", 'C', 10)}, {{text("abc")}}, {}, 866);
    // Re-reads the file on each call, so it returns the byte at offset 29 as it is on disk now.
    const auto headerByte = [&] { return static_cast<uint8_t>(readFile(file).at(29)); };
    const uint8_t original = headerByte();
    const QStringList lines = codePageLines();
    const QString old = QString::fromStdString(dbf::CodePageName(file));
    ASSERT_TRUE(old.startsWith(QStringLiteral("866 "))) << str(old);

    std::vector<uint8_t> seen; // the header byte after each write
    const auto apply = [&](const QString& line) {
        // Writes the chosen line's position in lines to the file, then records the byte that
        // results.
        dbf::WriteCodePage(file, static_cast<int>(lines.indexOf(line)));
        seen.push_back(headerByte());
    };
    TfrmCodePage dialog;
    // The three preview clicks each write once, and Cancel writes the old line back, so four
    // writes are expected.
    runDialog(dialog, old, true, {{Step::Click, 0}, {Step::Click, 3}, {Step::Click, 9}, {Step::Cancel}}, apply);
    ASSERT_EQ(seen.size(), 4u);
    // seen[2] follows the click on row 9; a value different from the original shows that
    // previewing really changed the file.
    EXPECT_NE(seen[2], original) << "the preview wrote the header";
    // The final byte matches the original only because Cancel's write restored it.
    EXPECT_EQ(headerByte(), original);
    EXPECT_EQ(QString::fromStdString(dbf::CodePageName(file)), old);
}

TEST(CodePageDialog, TheLikeliestCodePagesOfTheTablesTextAreNamedAndTheFirstIsBold)
{
    TfrmCodePage dialog;
    auto* likely = dialog.findChild<QLabel*>("lbLikely");
    ASSERT_NE(likely, nullptr);
    // An empty likelihood list hides the label.
    dialog.setLikelihoods({});
    EXPECT_TRUE(likely->isHidden()) << "ASCII text tells nothing";
    dialog.setLikelihoods({{"1251 Russian Windows", 100}, {"1253 Greek Windows", 92}, {"866 Russian MS-DOS", 54},
                           {"936 Chinese Simplified Windows", 45}});
    EXPECT_FALSE(likely->isHidden());
    // Of the four entries passed, only the first three appear in the label, each with its
    // percentage in brackets.
    EXPECT_EQ(likely->text(), "Likeliest for the table's text: 1251 Russian Windows (100%), 1253 Greek Windows (92%), "
                              "866 Russian MS-DOS (54%)");
    auto* lines = dialog.findChild<QListWidget*>("lbCP");
    const QListWidgetItem* first = lines->findItems("1251 Russian Windows", Qt::MatchExactly).front();
    const QListWidgetItem* other = lines->findItems("1252 Windows ANSI", Qt::MatchExactly).front();
    // Only the line matching the first entry is bold; other lines, such as 1252, keep the normal
    // font.
    EXPECT_TRUE(first->font().bold());
    EXPECT_FALSE(other->font().bold());
}

TEST(CodePageDialog, Texts)
{
    TfrmCodePage dialog;
    EXPECT_EQ(dialog.windowTitle(), "Codepage");
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->text(), "Choose the code page from the list below:");
    EXPECT_EQ(dialog.findChild<QCheckBox*>("cbPreview")->text(), "Preview");
    // The ampersand marks the keyboard mnemonic in each button caption.
    EXPECT_EQ(dialog.findChild<QPushButton*>("btOk")->text(), "&OK");
    EXPECT_EQ(dialog.findChild<QPushButton*>("Button2")->text(), "&Cancel");
}

} // namespace
} // namespace dorvak::app
