// change_preview_test.cpp: what the structure editor announces for a changed field,
// counted on the records with the conversion the change itself applies.

#include "structure/change_preview.h"

#include "engine/ops/ops_test_support.h"

#include <gtest/gtest.h>

namespace dorvak::structure {
namespace {

using dbf::Value;

// Builds a field named CODE, like the table's field, so that only the type, width, decimals and
// NULL flag vary between cases.
FieldRow target(const QString& type, int width, int decimals = 0, bool acceptsNull = false)
{
    FieldRow row;
    row.name = "CODE";
    row.type = type;
    row.width = width;
    row.decimals = decimals;
    row.acceptsNull = acceptsNull;
    return row;
}

TEST(ChangePreview, CountsWhatEachChangeDoesToTheStoredValues)
{
    dorvak::test::TempDir folder;
    const std::filesystem::path table = folder / "codes.dbf";
    // Four records: "abcdefgh", "12.5", an empty value and "x". Each case expects `values` to be
    // 3, so the empty value is not counted.
    dorvak::ops::test::createTable(
        table, dorvak::ops::test::definition({dorvak::test::field("CODE", 'C', 10)}),
        {{Value::fromText("abcdefgh")}, {Value::fromText("12.5")}, {Value::fromText("")}, {Value::fromText("x")}});
    struct Case {
        const char* what;
        FieldRow to;
        int64_t cut, blanked, misfits;
    };
    // Worked counts. C(4) cuts only "abcdefgh". N(5,1) keeps "12.5" and blanks the other two.
    // N(3,1) blanks the same two, and 12.5 does not fit in width 3, which adds one misfit. A date
    // blanks all three.
    const Case cases[] = {
        {"shorter text cuts the long one", target("Character", 4), 1, 0, 0},
        {"a number keeps what reads as one", target("Numeric", 5, 1), 0, 2, 0},
        {"a narrower number does not fit", target("Numeric", 3, 1), 0, 2, 1},
        {"a date keeps none of them", target("Date", 8), 0, 3, 0},
    };
    for (const Case& c : cases) {
        // The field is looked up as "code" here and as "CODE" below, and both lookups are expected
        // to find it.
        const ChangePreview preview = previewFieldChange(table, "code", c.to);
        EXPECT_TRUE(preview.changed) << c.what;
        EXPECT_EQ(preview.values, 3) << c.what;
        EXPECT_EQ(preview.cut, c.cut) << c.what;
        EXPECT_EQ(preview.blanked, c.blanked) << c.what;
        EXPECT_EQ(preview.misfits, c.misfits) << c.what;
    }
    EXPECT_EQ(previewFieldChange(table, "CODE", target("Character", 4)).text(),
              "1 of 3 values will be cut to 4 characters");
    // The same definition under another name is no change of the values.
    FieldRow renamed = target("Character", 10, 0, false);
    renamed.name = "OTHER";
    // Only the name differs from the stored C(10) definition, so the preview must report no
    // change.
    EXPECT_FALSE(previewFieldChange(table, "CODE", renamed).changed);
}

} // namespace
} // namespace dorvak::structure
