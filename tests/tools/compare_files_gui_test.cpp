// Compare Files on a real table: against a copy of itself, and against a table
// whose RN field is of another type and whose field names differ in letter case.
#include "tools/compare_files_dialog.h"

#include "tools_gui_test_helpers.h"

#include "support/modal_answerer.h"
#include "support/table_builder.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

namespace dorvak::tools {
namespace {

using namespace dorvak::test;
using namespace dorvak::tools::test;

// Gathers the text of every row of the dialog's list widget with the given object name, in row
// order, so a test can compare a whole list, order included; the name must belong to a list in the
// dialog.
QStringList items(const TfrmCompareFiles& dialog, const char* name)
{
    QStringList out;
    const auto* list = dialog.findChild<QListWidget*>(name);
    for (int row = 0; row < list->count(); ++row)
        out.append(list->item(row)->text());
    return out;
}

class CompareFilesTest : public ::testing::Test {
protected:
    /// The dialog for cp1251.dbf as a table window lists it, against `second`.
    void compareWith(TfrmCompareFiles& dialog, const std::filesystem::path& second)
    {
        // The first table is a fresh copy in this fixture's folder, so the second file can sit in
        // a folder of its own under the same name, which is why the copy test expects "cp1251.dbf"
        // twice in the title.
        const auto first = copyFixture(dir, "cp1251.dbf");
        auto form = openForm(first);
        // The first file's fields come from the open table window's model, name and type text per
        // column in column order; the expected lists of lbxComm and lbxFirst follow that order.
        std::vector<FieldEntry> fields;
        for (int column = 0; column < form->model()->columnCount(); ++column)
            fields.push_back({form->model()->column(column).fieldName, form->model()->column(column).fieldTypeText});
        // Only the second file is given as a bare path, so the dialog reads it itself, and a
        // second file it cannot read is reported from inside this call or the events after it.
        dialog.setFiles(QString::fromStdString(first.string()), fields, form->FCodePage(),
                        QString::fromStdString(second.string()));
        dialog.show();
    }

    TempDir dir;
};

TEST_F(CompareFilesTest, ACopyOfItselfHasOnlyIdenticalFields)
{
    TempDir other;
    const auto copy = copyFixture(other, "cp1251.dbf");
    TfrmCompareFiles dialog;
    compareWith(dialog, copy);
    EXPECT_EQ(items(dialog, "lbxComm"), QStringList({"RN Numeric(4,0)", "NAME Character(100,0)"}));
    EXPECT_TRUE(items(dialog, "lbxFirst").isEmpty());
    EXPECT_TRUE(items(dialog, "lbxSecond").isEmpty());
    EXPECT_EQ(dialog.findChild<QLabel*>("lbCommCount")->text(), "Total: 2");
    EXPECT_EQ(dialog.windowTitle(), "Compare \"cp1251.dbf\" with \"cp1251.dbf\"");
}

TEST_F(CompareFilesTest, AFieldOfAnotherTypeIsOneSidedOnlyWhileTypesCount)
{
    TempDir other;
    // Against the fixture's RN Numeric(4,0) and NAME Character(100,0): rn is Character(4) and Name
    // is in mixed case; EXTRA has no width given, and the expected list shows it as Date(8,0).
    const auto second = makeTable(other / "second.dbf",
                                  {field("rn", 'C', 4), field("Name", 'C', 100), field("EXTRA", 'D')}, {});
    TfrmCompareFiles dialog;
    compareWith(dialog, second);
    // NAME matches Name despite the case, while RN and rn differ in type and so stand on both
    // one-sided lists; the second list shows its names in lower case.
    EXPECT_EQ(items(dialog, "lbxComm"), QStringList({"NAME Character(100,0)"}));
    EXPECT_EQ(items(dialog, "lbxFirst"), QStringList({"RN Numeric(4,0)"}));
    EXPECT_EQ(items(dialog, "lbxSecond"), QStringList({"rn Character(4,0)", "extra Date(8,0)"}));
    EXPECT_EQ(dialog.findChild<QLabel*>("lbSecondCount")->text(), "Total: 2");

    // Turning the type rule off makes RN and rn equal, so only extra stays one-sided, and the
    // lists show bare names without types.
    dialog.findChild<QCheckBox*>("cbConsiderFieldTypes")->click();
    EXPECT_EQ(items(dialog, "lbxComm"), QStringList({"RN", "NAME"}));
    EXPECT_TRUE(items(dialog, "lbxFirst").isEmpty());
    EXPECT_EQ(items(dialog, "lbxSecond"), QStringList({"extra"}));
}

TEST_F(CompareFilesTest, ASecondFileThatCannotBeReadIsReported)
{
    TfrmCompareFiles dialog;
    std::filesystem::path missing = dir / "missing.dbf";
    {
        ModalAnswerer answerer;
        compareWith(dialog, missing);
        // Lets pending events run so the report of the unreadable file is shown and answered
        // before the count is checked.
        QTest::qWait(50);
        ASSERT_EQ(answerer.asked().size(), 1);
        EXPECT_TRUE(answerer.asked()[0].contains("missing.dbf")) << answerer.asked()[0].toStdString();
    }
    // The first file's two fields still fill its one-sided list although the second file could not
    // be read.
    EXPECT_EQ(items(dialog, "lbxFirst").size(), 2);
}

} // namespace
} // namespace dorvak::tools
