// structure_edit_test.cpp: the rows of the structure editor: the limits a posted
// row is held to, the field-name checks, the definitions rows give, and the
// queue of changes an edit of an existing table makes.

#include "structure/structure_edit.h"

#include <gtest/gtest.h>

namespace dorvak::structure {
namespace {

// Builds a FieldRow from the five members the tests vary; every other member, such as step,
// nextValue and binary, keeps what FieldRow's default construction gives it.
FieldRow row(const QString& name, const QString& type, int width, int decimals = 0, bool acceptsNull = true)
{
    FieldRow result;
    result.name = name;
    result.type = type;
    result.width = width;
    result.decimals = decimals;
    result.acceptsNull = acceptsNull;
    return result;
}

// One case for applyRowRules: the row as typed, and the width and decimals that must remain after
// the rules run; `what` names the case when an expectation fails.
struct RuleCase {
    const char* what;
    FieldRow typed;
    int width, decimals;
};

TEST(RowRules, ValuesOutsideTheRangeTakeTheNearerBound)
{
    // Step 0 and nextValue INT32_MIN (-2147483648) both lie outside the range, so the checks after
    // the loop expect step 1 and nextValue -2147483647, one above INT32_MIN.
    FieldRow counter = row("ID", "integer AUTOINC", 9);
    counter.step = 0;
    counter.nextValue = INT32_MIN;
    // Type names are matched in any letter case ("numeric"). Decimals are held below the width:
    // Numeric 5 with 7 decimals keeps 5 - 1 = 4. Types with a fixed width take that width whatever
    // was typed, as Double 3 becomes 8.
    const RuleCase cases[] = {
        {"character wider than 254", row("A", "Character", 300), 254, 0},
        {"character of width 0", row("A", "Character", 0, 2), 1, 0},
        {"numeric decimals cut to width - 1", row("A", "Numeric", 5, 7), 5, 4},
        {"numeric wider than 20", row("A", "numeric", 25, 2), 20, 2},
        {"float of width 1 has no decimals", row("A", "Float", 1, 3), 1, 0},
        {"double keeps width 8 and at most 18 decimals", row("A", "Double", 3, 20), 8, 18},
        {"currency has width 8 and no decimals", row("A", "Currency", 12, 4), 8, 0},
        {"logical has width 1", row("A", "Logical", 10), 1, 0},
        {"memo has width 4", row("A", "Memo", 10), 4, 0},
        {"auto-increment has width 4", counter, 4, 0},
    };
    for (const RuleCase& rule : cases) {
        // Each case is checked on a copy, and `counter` goes into the array by copy, so the
        // counter checked below still has step 0 when the rules are applied to it.
        FieldRow posted = rule.typed;
        applyRowRules(posted);
        EXPECT_EQ(posted.width, rule.width) << rule.what;
        EXPECT_EQ(posted.decimals, rule.decimals) << rule.what;
    }
    applyRowRules(counter);
    EXPECT_EQ(counter.step, 1);
    EXPECT_EQ(counter.nextValue, -2147483647);
    EXPECT_FALSE(counter.acceptsNull);
}

// Names are trimmed and matched without regard to case, then given in the list's spelling, so "
// datetime " gives "DateTime".
TEST(RowRules, TypeNamesAreTheListsInAnyLetterCase)
{
    EXPECT_EQ(canonicalTypeName(" datetime "), "DateTime");
    EXPECT_EQ(canonicalTypeName("INTEGER AUTOINC"), "Integer autoinc");
    EXPECT_TRUE(canonicalTypeName("Text").isEmpty());
    // A type the list does not offer is kept for the fields that have it.
    EXPECT_EQ(canonicalTypeName("varchar"), "Varchar");
    EXPECT_FALSE(isListedTypeName("Varchar"));
    // The list offers exactly 12 names, and "Varchar" is not one of them.
    EXPECT_EQ(typeNames().size(), 12);
}

TEST(FieldNames, EachProblemHasItsMessage)
{
    // Ten characters pass and eleven are Invalid. An all-digit name is reported as Number and not
    // as StartsWithDigit, and a leading underscore is allowed.
    const std::pair<const char*, NameProblem> cases[] = {
        {"", NameProblem::Empty},      {"123", NameProblem::Number},      {"1st", NameProblem::StartsWithDigit},
        {"_total", NameProblem::None}, {"abcdefghij", NameProblem::None}, {"abcdefghijk", NameProblem::Invalid},
        {"a-b", NameProblem::Invalid},
    };
    for (const auto& [name, problem] : cases)
        EXPECT_EQ(checkFieldName(name), problem) << '"' << name << '"';
    EXPECT_EQ(nameProblemText(NameProblem::StartsWithDigit, "1st"), "Field name must begins with letter or underscore");
    EXPECT_EQ(nameProblemText(NameProblem::Empty, ""), "Empty field name is not allowed");
    EXPECT_EQ(nameProblemText(NameProblem::Number, "12"), "Number as field name is not allowed");
}

TEST(FieldDefinitions, AsCreateTableAndAlterTakeThem)
{
    FieldRow counter = row("id", "Integer autoinc", 4, 0, false);
    counter.nextValue = 1;
    counter.step = 1;
    FieldRow binary = row("raw", "Character", 5);
    binary.binary = true;
    // A definition is the bracketed name, a type letter and "(width,decimals)". Double gives only
    // its decimals, as "B(2)". " NOT NULL" is added when acceptsNull is false, and " NOCPTRANS"
    // when binary is set.
    EXPECT_EQ(fieldDefinition(row("name", "Character", 30)), "[name] C(30,0)");
    EXPECT_EQ(fieldDefinition(row("amount", "Double", 8, 2)), "[amount] B(2)");
    EXPECT_EQ(fieldDefinition(row("amount", "Double", 8, 2, false)), "[amount] B(2) NOT NULL");
    EXPECT_EQ(fieldDefinition(counter), "[id] I AUTOINC NEXTVALUE 1 STEP 1 NOT NULL");
    EXPECT_EQ(fieldDefinition(row("price", "Numeric", 10, 2, false)), "[price] N(10,2) NOT NULL");
    EXPECT_EQ(fieldDefinition(row("note", "Varchar", 20)), "[note] V(20,0)");
    EXPECT_EQ(fieldDefinition(binary), "[raw] C(5,0) NOCPTRANS");
    // The path is put in double quotes, and the definitions are joined with commas and no spaces.
    EXPECT_EQ(createTableStatement("/t/a.dbf", {row("a", "Date", 8), row("b", "Logical", 1)}),
              "CREATE TABLE \"/t/a.dbf\" ([a] D(8,0),[b] L(1,0))");
}

// An edit of orders.dbf with the fields A C(10), N N(10,2) and M Memo.
class Queue : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every Queue test starts from these three existing fields, with no actions queued.
        edit.startChange("/data/orders.dbf",
                         {row("A", "Character", 10), row("N", "Numeric", 10, 2), row("M", "Memo", 4)});
    }
    // Copies the row as it currently stands, so that only the name differs from what is already
    // posted.
    FieldRow renamed(int idx, const QString& name)
    {
        FieldRow changed = edit.row(idx);
        changed.name = name;
        return changed;
    }
    std::vector<QString> texts() const
    {
        std::vector<QString> result;
        // The action texts are collected in queue order, which the tests compare as a whole.
        for (const QueuedAction& action : edit.actions())
            result.push_back(action.text);
        return result;
    }
    StructureEdit edit;
};

TEST_F(Queue, RenamingTwiceQueuesTwoRenames)
{
    // The second rename starts from "B", not from the original "A", and " c " is trimmed to "c".
    // Each statement is the action text with "ALTER TABLE" and the quoted path in front of it.
    edit.postRow(0, renamed(0, "B"));
    edit.postRow(0, renamed(0, " c "));
    EXPECT_EQ(texts(), (std::vector<QString>{"RENAME COLUMN [A] TO [B]", "RENAME COLUMN [B] TO [c]"}));
    EXPECT_EQ(edit.statements().first(), "ALTER TABLE \"/data/orders.dbf\" RENAME COLUMN [A] TO [B]");
    EXPECT_EQ(edit.finalFieldNames(), (QStringList{"c", "N", "M"}));
    EXPECT_TRUE(edit.wasChanged());
}

TEST_F(Queue, OnlyTheNullFlagChangedSendsAnAlterWithTheShownWidth)
{
    FieldRow changed = edit.row(1);
    changed.acceptsNull = false;
    edit.postRow(1, changed);
    // The alter repeats the width and decimals the row shows, N(10,2), even though only the null
    // flag changed.
    EXPECT_EQ(texts(), (std::vector<QString>{"ALTER [N] N(10,2) NOT NULL"}));
    // Posting the row again unchanged queues nothing more.
    edit.postRow(1, changed);
    EXPECT_EQ(edit.actions().size(), 1u);
}

TEST_F(Queue, SuccessiveAlterationsOfOneFieldCostOneRewrite)
{
    FieldRow changed = edit.row(1);
    changed.width = 12;
    edit.postRow(1, changed);
    changed.decimals = 3;
    edit.postRow(1, changed);
    // The second post of the same field replaces the first alter, so its text carries both
    // changes: width 12 and 3 decimals.
    EXPECT_EQ(texts(), (std::vector<QString>{"ALTER [N] N(12,3)"}));
}

TEST_F(Queue, AddingAndDeletingAFieldQueuesBothInOrder)
{
    edit.insertRow(3);
    edit.postRow(3, row("NEW", "Numeric", 5, 7));
    // A posted new row passes through the row rules: Numeric width 5 cuts 7 decimals to 4.
    EXPECT_EQ(edit.row(3).decimals, 4);
    edit.deleteRow(3);
    EXPECT_EQ(texts(), (std::vector<QString>{"ADD [NEW] N(5,4)", "DROP [NEW]"}));
}

TEST_F(Queue, ARowWithoutANameIsNotAddedAndADeletedOneIsNotDropped)
{
    edit.insertRow(1);
    // With no name, the row is neither added nor dropped, so the queue stays empty.
    edit.postRow(1, row("", "Date", 8));
    edit.deleteRow(1);
    EXPECT_TRUE(edit.actions().empty());
}

TEST_F(Queue, ABadNameQueuesNothingAndBlocksUntilAGoodOne)
{
    const StructureEdit::PostResult digit = edit.postRow(0, renamed(0, "1st"));
    EXPECT_EQ(digit.problem, NameProblem::StartsWithDigit);
    EXPECT_TRUE(edit.wrongQuery());
    EXPECT_EQ(edit.row(0).name, "1st"); // the row is posted all the same
    // "n" is Taken by the existing field "N", so names collide regardless of letter case. While a
    // problem stands, wrongQuery stays true and nothing is queued.
    EXPECT_EQ(edit.postRow(0, renamed(0, "n")).problem, NameProblem::Taken);
    EXPECT_TRUE(edit.actions().empty());
    EXPECT_EQ(edit.postRow(0, renamed(0, "first")).problem, NameProblem::None);
    EXPECT_FALSE(edit.wrongQuery());
    // The rename starts from "A", the last accepted name, not from the refused "1st".
    EXPECT_EQ(texts(), (std::vector<QString>{"RENAME COLUMN [A] TO [first]"}));
}

TEST_F(Queue, ARenameWithAnotherChangeQueuesBoth)
{
    FieldRow changed = renamed(0, "B");
    changed.width = 20;
    edit.postRow(0, changed);
    // The rename comes first, and the alter after it already names the field "B".
    EXPECT_EQ(texts(), (std::vector<QString>{"RENAME COLUMN [A] TO [B]", "ALTER [B] C(20,0)"}));
    // The drop names the field as the queue left it.
    edit.deleteRow(0);
    EXPECT_EQ(texts().back(), "DROP [B]");
}

TEST_F(Queue, MovingOnlyReordersAndUndoTakesBackStepByStep)
{
    // A row cannot move before the first position or after the last.
    EXPECT_FALSE(edit.canMove(0, -1));
    EXPECT_FALSE(edit.canMove(2, +1));
    edit.moveRow(2, -1);
    EXPECT_TRUE(edit.fieldsWasMoved());
    EXPECT_TRUE(edit.actions().empty());
    EXPECT_EQ(edit.finalFieldNames(), (QStringList{"A", "M", "N"}));
    edit.postRow(0, renamed(0, "B"));
    // Undo takes back the rename first, then the move, and returns false once nothing is left to
    // undo.
    ASSERT_TRUE(edit.undo());
    EXPECT_TRUE(edit.actions().empty());
    EXPECT_EQ(edit.row(0).name, "A");
    ASSERT_TRUE(edit.undo());
    EXPECT_EQ(edit.finalFieldNames(), (QStringList{"A", "N", "M"}));
    EXPECT_FALSE(edit.fieldsWasMoved());
    EXPECT_FALSE(edit.undo());
}

TEST(NewTable, RowsGetNoQueueAndUnnamedOnesAreLeftOut)
{
    StructureEdit edit;
    // A new table builds no queue; rows are only collected.
    edit.startNew();
    edit.insertRow(0);
    edit.postRow(0, row("1a", "Character", 300));
    edit.insertRow(1);
    EXPECT_EQ(edit.postRow(0, edit.row(0)).problem, NameProblem::None);
    // The width of 300 was cut to the Character limit of 254.
    EXPECT_EQ(edit.row(0).width, 254);
    EXPECT_TRUE(edit.actions().empty());
    // The unnamed second row is left out of namedRows, though it can still move.
    EXPECT_EQ(edit.namedRows().size(), 1u);
    EXPECT_TRUE(edit.canMove(1, -1));
}

} // namespace
} // namespace dorvak::structure
