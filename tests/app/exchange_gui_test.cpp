// The main window's commands that move data in and out of a table, driven
// through their dialogs: export to CSV with its options, Cancel in the progress
// window, the password dialog's OK rule, encryption and decryption, save as and
// append from, and the conversion of a cp866 table to 1251.

#include "app/main_window.h"

#include "engine/dbf/table.h"
#include "impexp/progress.h"
#include "impexp/progress_window.h"
#include "security/password_dialog.h"
#include "tablewin/table_window.h"

#include "support/modal_script.h"
#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace dorvak::app {
namespace {

using namespace dorvak::test;
using dbf::Value;
using tablewin::TfrmTableForm;

// Passes the path's narrow string to Qt, for the window APIs that take QString.
QString q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Windows made in a test body are locals, so they are destroyed before this fixture's dir is.
class ExchangeTest : public ::testing::Test {
protected:
    // Each window gets its settings file inside dir and is shown before any of its actions are
    // triggered.
    std::unique_ptr<TfrmDorvak> makeWindow()
    {
        auto settings = std::make_unique<Settings>(q(dir / "Dorvak.conf"));
        auto window = std::make_unique<TfrmDorvak>(std::move(settings));
        window->show();
        return window;
    }

    /// Fills both password boxes and presses OK.
    static ModalScript::Step password(const QString& text)
    {
        // Setting both boxes to the same non-empty text meets the rule that enables OK, which is
        // tested below.
        return ModalScript::fillAndClick(
            [text](QWidget* dialog) {
                dialog->findChild<QLineEdit*>("edPassword")->setText(text);
                dialog->findChild<QLineEdit*>("edConfirm")->setText(text);
            },
            "btOk");
    }

    TempDir dir;
};

TEST_F(ExchangeTest, ExportToCsvThroughTheOptionsDialog)
{
    auto window = makeWindow();
    const auto file = makeTable(dir / "people.dbf", {field("NAME", 'C', 10), field("CITY", 'C', 10)},
                                {{text("Ann"), text("Oslo")}, {text("Bob;Jr"), text("Rome")}});
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    // The steps answer the dialogs in order: the file dialog first, then the export options
    // dialog.
    ModalScript script({
        ModalScript::chooseFile(q(dir / "out.CSV")),
        ModalScript::fillAndClick(
            [](QWidget* dialog) {
                dialog->findChild<QComboBox*>("cbDelimiter")->setCurrentText(";");
                // Ticking cbFN is what puts the NAME;CITY header line first in the expected
                // output.
                dialog->findChild<QCheckBox*>("cbFN")->setChecked(true);
            },
            "btOk"),
    });
    window->action("acExport")->trigger();
    EXPECT_TRUE(script.finished());
    // "Bob;Jr" is quoted because it contains the delimiter, and every line ends with CRLF.
    EXPECT_EQ(readFile(dir / "out.csv"), "NAME;CITY\r\nAnn;Oslo\r\n\"Bob;Jr\";Rome\r\n")
        << "the extension typed in capitals is written in lower case";
    EXPECT_EQ(window->statusText(), "Ready");
}

TEST_F(ExchangeTest, CancelInTheProgressWindowKeepsTheRowsWrittenSoFar)
{
    auto window = makeWindow();
    std::vector<std::vector<Value>> rows;
    // 100000 rows make the export run long enough for the progress window to show updates.
    for (int i = 1; i <= 100000; ++i)
        rows.push_back({integer(i)});
    const auto file = makeTable(dir / "many.dbf", {field("N", 'N', 6)}, rows);
    ASSERT_TRUE(window->CreateTableForm(q(file)));

    // Cancel is pressed as soon as the progress window shows its first update.
    QTimer canceller;
    // The timer polls on every pass of the event loop and clicks Abort only once the bar has moved
    // past zero, so some rows have already been written.
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        auto* progress = window->progress()->window();
        if (progress && progress->isVisible() && progress->bar()->value() > 0)
            progress->findChild<QPushButton*>("btAbort")->click();
    });
    canceller.start(0);
    // Accepts the options dialog unchanged.
    ModalScript script({ModalScript::chooseFile(q(dir / "many.csv")), ModalScript::fillAndClick({}, "btOk")});
    window->action("acExport")->trigger();
    // Stopping the timer once trigger returns keeps it from firing during the checks.
    canceller.stop();

    const std::string csv = readFile(dir / "many.csv");
    // Counts newline characters, so each written line counts once.
    const auto lines = std::count(csv.begin(), csv.end(), '\n');
    EXPECT_GT(lines, 1) << "the rows written before Cancel stay";
    EXPECT_LT(lines, 100001) << "Cancel stopped the export";
    EXPECT_TRUE(csv.ends_with("\r\n")) << "the last row is whole";
    EXPECT_FALSE(window->progress()->window()) << "the progress window is gone";
    EXPECT_FALSE(window->IsExporting);
}

TEST_F(ExchangeTest, ThePasswordDialogAcceptsOnlyTwoEqualNonEmptyTexts)
{
    security::TfrmPassword dialog;
    auto* ok = dialog.findChild<QPushButton*>("btOk");
    auto* first = dialog.findChild<QLineEdit*>("edPassword");
    auto* second = dialog.findChild<QLineEdit*>("edConfirm");
    struct Case {
        const char* password;
        const char* confirm;
        bool enabled;
    };
    // The cases are: both empty, confirmation missing, one letter different, a difference only in
    // case (so the comparison is case-sensitive), and finally two equal texts.
    for (const Case& c : {Case{"", "", false}, Case{"abc", "", false}, Case{"abc", "abd", false},
                          Case{"abc", "ABC", false}, Case{"abc", "abc", true}}) {
        first->setText(c.password);
        second->setText(c.confirm);
        EXPECT_EQ(ok->isEnabled(), c.enabled) << c.password << " / " << c.confirm;
    }
    EXPECT_EQ(first->echoMode(), QLineEdit::Password);
    // The checkbox switches both boxes to plain text, not just the first.
    dialog.findChild<QCheckBox*>("cbShowPassword")->setChecked(true);
    EXPECT_EQ(first->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(second->echoMode(), QLineEdit::Normal);
}

TEST_F(ExchangeTest, EncryptionThenDecryptionGivesTheFilesBack)
{
    auto window = makeWindow();
    // The memo field makes the table come with a .fpt memo file, read below and expected back
    // after decryption.
    const auto file = makeTable(dir / "secret.dbf", {field("NAME", 'C', 17), field("NOTE", 'M')},
                                {{text("Ann"), text("a memo of some length")}});
    const std::string table = readFile(file);
    const std::string memo = readFile(dir / "secret.fpt");
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    {
        // Encryption asks for the target file, then the pass phrase, then shows a message that is
        // answered with Ok.
        ModalScript script({ModalScript::chooseFile(q(dir / "secret_Enc.dbf")), password("Pass phrase"),
                            ModalScript::press(QMessageBox::Ok)});
        window->action("acEncrypt")->trigger();
        EXPECT_EQ(script.messages(), QStringList{"The file has been encrypted!"});
    }
    EXPECT_NE(readFile(dir / "secret_Enc.dbf"), table);
    // The encrypted table has different bytes but the same size as the plain one.
    EXPECT_EQ(readFile(dir / "secret_Enc.dbf").size(), table.size());
    {
        // Decryption asks for the encrypted source first, then the plain target, then the pass
        // phrase.
        ModalScript script({ModalScript::chooseFile(q(dir / "secret_Enc.dbf")),
                            ModalScript::chooseFile(q(dir / "plain.dbf")), password("Pass phrase"),
                            ModalScript::press(QMessageBox::No)});
        window->action("acDecrypt")->trigger();
        EXPECT_EQ(script.messages(), QStringList{"Decryption has been completed. Open the decrypted file?"});
    }
    EXPECT_EQ(readFile(dir / "plain.dbf"), table);
    EXPECT_EQ(readFile(dir / "plain.fpt"), memo) << "the memo file follows the case of the table's extension";
}

// Issue 15: File > Encrypt left a dBase table's .dbt memo out, and a wrong pass
// phrase decrypted into garbage without a word.
TEST_F(ExchangeTest, ADbaseTableTravelsWithItsDbtAndAWrongPassPhraseWritesNothing)
{
    auto window = makeWindow();
    dbf::TableDefinition definition;
    definition.layout = dbf::Layout::DBase3;
    definition.fields = {field("NAME", 'C', 10), field("NOTE", 'M')};
    // With the DBase3 layout, the memo is stored in a .dbt file next to the table.
    dbf::Table::create(dir / "old.dbf", definition)
        ->appendRecord(std::vector<Value>{text("Ann"), text(std::string(600, 'm'))});
    const std::string table = readFile(dir / "old.dbf");
    const std::string memo = readFile(dir / "old.dbt");
    ASSERT_TRUE(window->CreateTableForm(q(dir / "old.dbf")));
    {
        ModalScript script({ModalScript::chooseFile(q(dir / "old_Enc.dbf")), password("Pass phrase"),
                            ModalScript::press(QMessageBox::Ok)});
        window->action("acEncrypt")->trigger();
        EXPECT_EQ(script.messages(), QStringList{"The file has been encrypted!"});
    }
    // The .dbt is encrypted alongside the table and keeps its size.
    EXPECT_EQ(readFile(dir / "old_Enc.dbt").size(), memo.size());
    {
        ModalScript script({ModalScript::chooseFile(q(dir / "old_Enc.dbf")),
                            ModalScript::chooseFile(q(dir / "plain.dbf")), password("Pass Phrase"),
                            ModalScript::press(QMessageBox::Ok)});
        window->action("acDecrypt")->trigger();
        EXPECT_EQ(script.messages(),
                  QStringList{"cannot decrypt 'old_Enc.dbf': wrong pass phrase or damaged file"});
    }
    // A failed decryption leaves neither the table nor its memo file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "plain.dbf"));
    EXPECT_FALSE(std::filesystem::exists(dir / "plain.dbt"));
    // The status text returns to Ready after the failure.
    EXPECT_EQ(window->statusText(), "Ready");
    {
        // Run again with the right pass phrase, decryption restores both files byte for byte.
        ModalScript script({ModalScript::chooseFile(q(dir / "old_Enc.dbf")),
                            ModalScript::chooseFile(q(dir / "plain.dbf")), password("Pass phrase"),
                            ModalScript::press(QMessageBox::No)});
        window->action("acDecrypt")->trigger();
        EXPECT_EQ(script.messages(), QStringList{"Decryption has been completed. Open the decrypted file?"});
    }
    EXPECT_EQ(readFile(dir / "plain.dbf"), table);
    EXPECT_EQ(readFile(dir / "plain.dbt"), memo);
}

TEST_F(ExchangeTest, SaveAsOpensTheCopyAndAppendFromFillsTheCommonFields)
{
    auto window = makeWindow();
    const auto file = makeTable(dir / "a.dbf", {field("A", 'C', 5), field("B", 'C', 5), field("C", 'N', 3)},
                                {{text("x"), text("y"), integer(1)}});
    const auto other = makeTable(dir / "other.dbf", {field("B", 'C', 5), field("C", 'N', 3)},
                                 {{text("b1"), integer(7)}, {text("b2"), integer(8)}});
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    {
        // Save as asks only for the new file name.
        ModalScript script({ModalScript::chooseFile(q(dir / "copy.dbf"))});
        window->action("acSaveAs")->trigger();
    }
    // One form remains because the source window closes and the copy opens in its place.
    ASSERT_EQ(window->tableForms().size(), 1) << "the source window closes, the copy opens";
    TfrmTableForm* copy = window->activeTableForm();
    EXPECT_EQ(QFileInfo(copy->FFileName()).fileName(), "copy.dbf");
    EXPECT_EQ(readFile(dir / "copy.dbf"), readFile(file));
    {
        ModalScript script({ModalScript::chooseFile(q(other))});
        window->action("acAppendFrom")->trigger();
    }
    EXPECT_EQ(window->statusText(), "Added 2 record(s)");
    // One original row plus the two appended rows from other makes 3.
    ASSERT_EQ(copy->model()->recordCount(), 3);
    // Field A does not exist in other, so the appended rows leave it blank; B and C are copied,
    // and row 2 takes C = 8 from other's second record.
    EXPECT_EQ(copy->cellText(1, 0), "");
    EXPECT_EQ(copy->cellText(1, 1), "b1");
    EXPECT_EQ(copy->cellText(2, 2), "8");
}

TEST_F(ExchangeTest, ACp866TableConvertsTo1251AndShowsTheSameText)
{
    auto window = makeWindow();
    const auto file = makeTable(dir / "dos.dbf", {field("NAME", 'C', 10)}, {{text("Привет")}}, {}, 866);
    ASSERT_TRUE(window->CreateTableForm(q(file)));
    QAction* item = nullptr;
    // Looks for the menu entry whose text starts with "1251"; if several match, the last one wins.
    for (QAction* candidate : window->findChild<QMenu*>("miWindows")->actions())
        if (candidate->text().startsWith("1251"))
            item = candidate;
    ASSERT_TRUE(item && item->isEnabled());
    // The only dialog is the completion message, which is answered with Ok.
    ModalScript script({ModalScript::press(QMessageBox::Ok)});
    item->trigger();
    EXPECT_EQ(script.messages(), QStringList{"Conversion completed successfully!"});
    const std::string bytes = readFile(file);
    EXPECT_EQ(static_cast<unsigned char>(bytes[29]), 0xC9);
    EXPECT_NE(bytes.find("\xCF\xF0\xE8\xE2\xE5\xF2"), std::string::npos) << "the text in cp1251 bytes";
    // After conversion, the cell shows the same text it had as cp866.
    EXPECT_EQ(window->activeTableForm()->cellText(0, 0), QString::fromUtf8("Привет"));
}

} // namespace
} // namespace dorvak::app
