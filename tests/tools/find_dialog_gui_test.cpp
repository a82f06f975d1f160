// The find dialog on copies of real tables: a word in a memo, Cyrillic names
// under the case and whole-value rules, the direction and the end of the
// search, Replace All read back from the file, and an engine failure that
// must not pass for a miss.
#include "tools/find_dialog.h"

#include "model/table_model.h"
#include "tools_gui_test_helpers.h"

#include "support/modal_answerer.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>

namespace dorvak::tools {
namespace {

using namespace dorvak::test;
using namespace dorvak::tools::test;

class FindTest : public ::testing::Test {
protected:
    /// The dialog shown for `form`, with the text typed and the options set.
    void prepare(TfrmFind& dialog, tablewin::TfrmTableForm& form, const QString& text, bool caseSensitive,
                 bool partial)
    {
        dialog.setTableForm(&form);
        dialog.show();
        dialog.findChild<QLineEdit*>("edFind")->setText(text);
        dialog.findChild<QCheckBox*>("cbCaseSens")->setChecked(caseSensitive);
        dialog.findChild<QCheckBox*>("cbPartComp")->setChecked(partial);
    }

    static QString fieldOf(const tablewin::TfrmTableForm& form)
    {
        return form.model()->column(form.currentColumn()).fieldName;
    }

    TempDir dir;
};

TEST_F(FindTest, AWordInAMemoIsFoundAndTheGridMovesToItsCell)
{
    auto form = openForm(copyFixture(dir, "dbase_83.dbf"));
    TfrmFind dialog;
    prepare(dialog, *form, "dresden", false, true);
    // Only the memo: the product's name says Dresden too.
    auto* fields = dialog.findChild<QListWidget*>("clbFindFields");
    fields->item(0)->setCheckState(Qt::Unchecked);
    fields->findItems("DESC", Qt::MatchExactly).value(0)->setCheckState(Qt::Checked);
    QSignalSpy status(&dialog, &TfrmFind::statusText);

    dialog.findChild<QAction*>("acFind")->trigger();
    EXPECT_EQ(form->currentRecordNumber(), 9u);
    EXPECT_EQ(fieldOf(*form), "DESC");
    EXPECT_EQ(status.last().at(0).toString(), "Found");
    EXPECT_TRUE(dialog.findChild<QAction*>("acReplace")->isEnabled());

    // The only hit: going on ends the search and Find Next waits for a change.
    EXPECT_FALSE(dialog.findNext());
    EXPECT_EQ(status.last().at(0).toString(), "No match found");
    EXPECT_FALSE(dialog.findChild<QAction*>("acFind")->isEnabled());

    // Moving the grid elsewhere is a change too: the search may start again from there.
    dialog.refreshAfterMove();
    EXPECT_FALSE(dialog.findChild<QAction*>("acFind")->isEnabled());
    form->goToRecord(1, 0);
    dialog.refreshAfterMove();
    EXPECT_TRUE(dialog.findChild<QAction*>("acFind")->isEnabled());
    EXPECT_TRUE(dialog.findNext());
    EXPECT_EQ(form->currentRecordNumber(), 9u);

    // The memo says "Dresden": with the case rule on, the lower-case word is not there.
    dialog.findChild<QCheckBox*>("cbCaseSens")->click();
    dialog.findChild<QCheckBox*>("cbFromStart")->setChecked(true);
    EXPECT_TRUE(dialog.findChild<QAction*>("acFind")->isEnabled());
    EXPECT_FALSE(dialog.findNext());
}

TEST_F(FindTest, CyrillicNamesFollowTheCaseAndWholeValueRules)
{
    struct Case {
        const char* name;
        const char* text;
        bool caseSensitive;
        bool partial;
        uint32_t record; // 0: no match
    };
    const Case cases[] = {
        {"whole value in another case matches without the case rule", "нии", false, false, 3},
        {"whole value in another case does not match with it", "нии", true, false, 0},
        {"whole value in its own case matches with it", "НИИ", true, false, 3},
        {"part of a word in upper case matches without the case rule", "ПОЛИКЛИН", false, true, 1},
        {"a word is not the whole value", "медицинское", false, false, 0},
        {"a word is part of the value", "медицинское", false, true, 4},
        {"a quote in the text is no syntax", "о'б", false, true, 0},
    };
    auto form = openForm(copyFixture(dir, "cp1251.dbf"));
    TfrmFind dialog;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->goToRecord(1, 0);
        prepare(dialog, *form, QString::fromUtf8(c.text), c.caseSensitive, c.partial);
        dialog.findChild<QCheckBox*>("cbFromStart")->setChecked(true);
        const bool hit = dialog.findNext();
        EXPECT_EQ(hit, c.record != 0);
        if (hit) {
            EXPECT_EQ(form->currentRecordNumber(), c.record);
            EXPECT_EQ(fieldOf(*form), "NAME");
        }
    }
}

TEST_F(FindTest, UpSearchesTowardsTheFirstRecordAndOnlyCheckedFieldsCount)
{
    auto form = openForm(copyFixture(dir, "cp1251.dbf"));
    TfrmFind dialog;
    prepare(dialog, *form, QString::fromUtf8("ное"), false, true);
    dialog.findChild<QRadioButton*>("rbUp")->click();
    form->goToRecord(4, 1);
    ASSERT_TRUE(dialog.findNext());
    EXPECT_EQ(form->currentRecordNumber(), 2u);
    EXPECT_FALSE(dialog.findNext()); // record 1 has "ское", not the text

    // With only RN checked, a text of NAME is found nowhere.
    auto* fields = dialog.findChild<QListWidget*>("clbFindFields");
    fields->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(fields->item(1)->checkState(), Qt::Unchecked);
    fields->item(1)->setCheckState(Qt::Checked);
    dialog.findChild<QRadioButton*>("rbDown")->click();
    dialog.findChild<QCheckBox*>("cbFromStart")->setChecked(true);
    EXPECT_FALSE(dialog.findNext());
    dialog.findChild<QLineEdit*>("edFind")->setText("3");
    dialog.findChild<QCheckBox*>("cbFromStart")->setChecked(true);
    ASSERT_TRUE(dialog.findNext());
    EXPECT_EQ(form->currentRecordNumber(), 3u);
    EXPECT_EQ(fieldOf(*form), "RN");
}

TEST_F(FindTest, ReplaceAllChangesEveryMatchingCellOnceAndTheFileKeepsIt)
{
    const auto file = copyFixture(dir, "cp1251.dbf");
    auto form = openForm(file);
    TfrmFind dialog;
    prepare(dialog, *form, QString::fromUtf8("НОЕ"), false, true);
    dialog.findChild<QLineEdit*>("edReplace")->setText(QString::fromUtf8("ная"));
    QSignalSpy status(&dialog, &TfrmFind::statusText);

    // Two names hold "ное"; "поликлиническое" only looks alike.
    EXPECT_EQ(dialog.replaceAll(), 2);
    EXPECT_EQ(status.last().at(0).toString(), "Replaced 2 matches");
    EXPECT_TRUE(form->isTableOpen());
    form->closeTable();
    EXPECT_EQ(columnTexts(file, "NAME"),
              (std::vector<std::string>{"амбулаторно-поликлиническое", "больничная", "НИИ",
                                        "образовательная медицинское учреждение"}));
}

TEST_F(FindTest, ReplaceChangesTheFoundCellOnly)
{
    const auto file = copyFixture(dir, "cp1251.dbf");
    auto form = openForm(file);
    TfrmFind dialog;
    prepare(dialog, *form, QString::fromUtf8("ное"), true, true);
    dialog.findChild<QLineEdit*>("edReplace")->setText("X");
    ASSERT_TRUE(dialog.findNext());
    dialog.findChild<QAction*>("acReplace")->trigger();
    form->closeTable();
    const auto names = columnTexts(file, "NAME");
    EXPECT_EQ(names[1], "больничX");
    EXPECT_EQ(names[3], "образовательное медицинское учреждение");
}

TEST_F(FindTest, AnEngineFailureIsReportedWithItsMessageNotAsAMiss)
{
    const auto file = copyFixture(dir, "cp1251.dbf");
    auto form = openForm(file);
    TfrmFind dialog;
    prepare(dialog, *form, "zzz", false, true);
    QSignalSpy status(&dialog, &TfrmFind::statusText);
    std::filesystem::rename(file, dir / "moved.dbf"); // the engine can no longer read it
    ModalAnswerer answerer;
    EXPECT_FALSE(dialog.findNext());
    ASSERT_EQ(answerer.asked().size(), 1);
    EXPECT_TRUE(answerer.asked()[0].contains("cp1251")) << answerer.asked()[0].toStdString();
    for (const QList<QVariant>& signal : status)
        EXPECT_NE(signal.at(0).toString(), "No match found");
}

} // namespace
} // namespace dorvak::tools
