// temporary_file_test.cpp: the temporary files of rewrites and snapshots have
// names of their own, so files the user keeps beside a table survive them.

#include "engine/ops/temporary_file.h"

#include "engine/ops/alter_column.h"
#include "engine/ops/alter_table.h"
#include "engine/ops/pack.h"
#include "engine/ops/table_snapshot.h"
#include "ops_test_support.h"

#include <functional>

namespace dorvak::ops::test {
namespace {

using dorvak::test::readFile;
using dorvak::test::writeFile;

// Files named as the fixed temporary names used to be: t~.dbf and its memo files,
// and the undo copies of a snapshot.
const std::vector<std::string> Bystanders = {"t~.dbf", "t~.fpt", "t~.dbt", "T~.FPT", "t~undo.dbf", "t~undo.fpt"};

struct RewriteCase {
    const char* what;
    std::function<void(const fs::path&)> run;
    bool fails;
};

void PrintTo(const RewriteCase& test, std::ostream* out)
{
    *out << test.what;
}

class Bystander : public testing::TestWithParam<RewriteCase> {};

// Issue 15: PACK and ALTER removed or replaced unrelated files named t~.dbf and
// t~.fpt beside the table, also when the ALTER then failed.
TEST_P(Bystander, FilesBesideTheTableSurviveTheRewrite)
{
    dorvak::test::TempDir dir;
    const fs::path table = dir / "t.dbf";
    createTable(table, definition({fieldDef("AMOUNT", 'N', 10, 2), fieldDef("NOTES", 'M')}),
                {{Value::fromDouble(1.5), Value::fromText("memo one")},
                 {Value::fromDouble(123456.78), Value::fromText("memo two")}},
                {1});
    for (const std::string& name : Bystanders)
        writeFile(dir / name, "keep " + name);
    std::set<std::string> before = listing(dir.path());

    if (GetParam().fails) {
        EXPECT_THROW(GetParam().run(table), dbf::DbfError);
    } else {
        EXPECT_NO_THROW(GetParam().run(table));
    }

    for (const std::string& name : Bystanders)
        EXPECT_EQ(readFile(dir / name), "keep " + name) << name;
    std::set<std::string> after = listing(dir.path());
    after.erase("t.fpt"); // a rewrite may drop the memo file
    before.erase("t.fpt");
    EXPECT_EQ(after, before) << "no temporary file is left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Rewrites, Bystander,
    testing::Values(RewriteCase{"pack", [](const fs::path& t) { pack(t); }, false},
                    RewriteCase{"zap", [](const fs::path& t) { zap(t); }, false},
                    RewriteCase{"add column", [](const fs::path& t) { addColumn(t, fieldDef("N", 'N', 5)); }, false},
                    RewriteCase{"drop the memo column", [](const fs::path& t) { dropColumn(t, "NOTES"); }, false},
                    RewriteCase{"alter column",
                                [](const fs::path& t) { alterColumn(t, "AMOUNT", fieldDef("AMOUNT", 'N', 12, 2)); },
                                false},
                    RewriteCase{"alter column that fails on a value",
                                [](const fs::path& t) { alterColumn(t, "AMOUNT", fieldDef("AMOUNT", 'N', 5, 2)); },
                                true},
                    RewriteCase{"snapshot restored",
                                [](const fs::path& t) {
                                    TableSnapshot snapshot(t);
                                    dropColumn(t, "NOTES");
                                    snapshot.restore();
                                },
                                false},
                    RewriteCase{"snapshot dropped", [](const fs::path& t) { TableSnapshot snapshot(t); }, false}),
    [](const testing::TestParamInfo<RewriteCase>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(CreateTemporaryBeside, EachNameIsNewAndShowsWhoseItIs)
{
    dorvak::test::TempDir dir;
    std::set<fs::path> names;
    for (int idx = 0; idx < 50; ++idx) {
        const fs::path path = createTemporaryBeside(dir / "orders.dbf", "~");
        EXPECT_TRUE(names.insert(path).second) << path;
        EXPECT_EQ(path.parent_path(), dir.path());
        const std::string name = path.filename().string();
        EXPECT_TRUE(name.starts_with("orders~") && name.ends_with(".dbf") && name.size() == 17) << name;
        EXPECT_EQ(fs::file_size(path), 0u);
    }
    // A memo file's copy is not taken for a memo file of its own name.
    const fs::path memoCopy = createTemporaryBeside(dir / "orders.fpt", "~undo");
    EXPECT_EQ(memoCopy.extension(), ".fpt");

    expectError([&] { createTemporaryBeside(dir / "missing" / "t.dbf", "~"); }, dbf::ErrorKind::Io,
                {"cannot create a temporary file beside", "No such file or directory"});
}

} // namespace
} // namespace dorvak::ops::test
