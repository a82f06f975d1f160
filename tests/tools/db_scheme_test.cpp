// The scheme of a folder: field entries, shared names, index tags and the
// relations of a database container, checked on the real foxprodb folder
// against what dbfread reads from the same files.
#include "tools/db_scheme.h"

#include "engine/dbf/table.h"
#include "engine/sql/connection.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#ifndef DORVAK_PYTHON
// Used only when the build gives no interpreter; the foxprodb test runs dbfread through it.
#define DORVAK_PYTHON "/usr/bin/python3" // Debian's, which has dbfread
#endif

namespace dorvak::tools {
namespace {

namespace fs = std::filesystem;
using dorvak::test::TempDir;

const fs::path FoxproDb = fs::path(DORVAK_FIXTURES) / "realworld" / "foxprodb";

// Runs the command through the shell with stderr merged into stdout and returns all the output,
// read in 4096-byte chunks until fread gives 0; if popen fails the result is empty, so the
// comparison with it fails instead of the test crashing.
std::string run(const std::string& command)
{
    std::string out;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    std::array<char, 4096> buffer;
    size_t n;
    while (pipe && (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    if (pipe)
        ::pclose(pipe);
    return out;
}

TEST(SchemeFieldEntry, SizesWithDecimalsForTheNumberTypesOnly)
{
    // The name is left-justified to 10 characters plus one blank, so "price" gets six blanks and
    // the ten-letter "a_long_nam" gets one; only N and Y show decimals, C and D show the width
    // alone.
    EXPECT_EQ(SchemeFieldEntry("price", 'N', 10, 2), QStringLiteral("price      N(10,2)"));
    EXPECT_EQ(SchemeFieldEntry("rate", 'Y', 8, 4), QStringLiteral("rate       Y(8,4)"));
    EXPECT_EQ(SchemeFieldEntry("name", 'C', 30, 0), QStringLiteral("name       C(30)"));
    EXPECT_EQ(SchemeFieldEntry("a_long_nam", 'D', 8, 0), QStringLiteral("a_long_nam D(8)"));
}

TEST(ReadDbScheme, AFolderWithoutTablesIsEmpty)
{
    TempDir dir;
    const DbScheme scheme = ReadDbScheme(QString::fromStdString(dir.path().string()));
    EXPECT_TRUE(scheme.tables.empty());
    EXPECT_TRUE(scheme.relations.empty());
    EXPECT_TRUE(scheme.dbcFileName.isEmpty());
}

TEST(ReadDbScheme, SharedFieldNamesAndFilter)
{
    TempDir dir;
    sql::Connection connection(dir.path());
    // cust_id is the only field name held by two tables here, so it alone becomes a link; id is in
    // orders only.
    connection.execute("CREATE TABLE orders (id I, cust_id I, total N(10,2))");
    connection.execute("CREATE TABLE customers (cust_id I, name C(30))");
    connection.execute("CREATE TABLE notes (text M)");
    const DbScheme scheme = ReadDbScheme(QString::fromStdString(dir.path().string()));
    ASSERT_EQ(scheme.tables.size(), 3u);
    EXPECT_EQ(scheme.links, QStringList{"cust_id"});
    // The filter text is split at commas, trimmed and lower-cased: " ID , Name" gives id and name.
    const QStringList filter = SchemeFilterNames(QStringLiteral(" ID , Name"));
    EXPECT_EQ(filter, (QStringList{"id", "name"}));
    QStringList shown;
    // orders matches by id and customers by name, notes by neither; customers comes first in the
    // list of tables.
    for (const SchemeTable& table : scheme.tables)
        if (SchemeTableMatches(table, filter))
            shown << table.fileName;
    EXPECT_EQ(shown, (QStringList{"customers.dbf", "orders.dbf"}));
    EXPECT_TRUE(SchemeFilterNames(QString()).isEmpty());
}

TEST(ReadDbScheme, TheRealFoxproFolderShowsItsTablesTagsAndTheRelationsOfItsContainer)
{
    const DbScheme scheme = ReadDbScheme(QString::fromStdString(FoxproDb.string()));
    EXPECT_EQ(scheme.dbcFileName, QStringLiteral("FOXPRO-DB-TEST.DBC"));

    // What dbfread sees: per table its record count and field names, and per
    // Relation record of the container the owner table and the parent table
    // named in its properties.
    TempDir copy;
    // The container goes into its own folder with its memo data renamed to .FPT, so dbfread finds
    // the memo file that holds the PROPERTY field the script reads.
    for (const char* ext : {".DBC", ".DCT"})
        fs::copy_file(FoxproDb / (std::string("FOXPRO-DB-TEST") + ext),
                      copy / (std::string("FOXPRO-DB-TEST") + (std::string(ext) == ".DCT" ? ".FPT" : ext)));
    // The script uses only single quotes so it can sit inside the double-quoted -c argument; it
    // prints each table sorted case-insensitively with its record count and lower-case field
    // names, skipping _NullFlags, then walks each Relation's PROPERTY as records of a two-byte
    // little-endian length, an id byte at offset 6 and a value from offset 7, printing the owner's
    // name and property 18.
    const std::string script = "import dbfread,sys,os\n"
                               "d=sys.argv[1]\n"
                               "for f in sorted(os.listdir(d), key=str.lower):\n"
                               "  if f.lower().endswith('.dbf'):\n"
                               "    t=dbfread.DBF(os.path.join(d,f), ignore_missing_memofile=True)\n"
                               "    print(f, len(t), ','.join(n.lower() for n in t.field_names if n != '_NullFlags'))\n"
                               "c=dbfread.DBF(os.path.join(sys.argv[2],'FOXPRO-DB-TEST.DBC'), encoding='latin1')\n"
                               "rows=list(c)\n"
                               "names={r['OBJECTID']:r['OBJECTNAME'].strip() for r in rows}\n"
                               "for r in rows:\n"
                               "  if r['OBJECTTYPE'].strip()=='Relation':\n"
                               "    p=r['PROPERTY']; i=0; props={}\n"
                               "    while i+7<=len(p):\n"
                               "      n=ord(p[i])|ord(p[i+1])<<8; props[ord(p[i+6])]=p[i+7:i+n].rstrip(chr(0)); i+=n\n"
                               "    print('relation', names[r['PARENTID']], props[18])\n";
    // The fixture folder is the first argument and the copy holding the renamed memo file the
    // second, each in single quotes for the shell.
    const std::string expected = run(std::string(DORVAK_PYTHON) + " -c \"" + script + "\" '" + FoxproDb.string() +
                                     "' '" + copy.path().string() + "'");
    // Builds the same text in the same line format as the script, so one string comparison checks
    // table order, record counts, field names and relations together.
    std::string ours;
    for (const SchemeTable& table : scheme.tables) {
        // A table the scheme could not read stops the test, with the file and the error shown.
        ASSERT_TRUE(table.error.isEmpty()) << table.fileName.toStdString() << ": " << table.error.toStdString();
        QStringList names;
        for (const SchemeField& field : table.fields)
            names << field.name;
        ours +=
            QStringLiteral("%1 %2 %3\n").arg(table.fileName).arg(table.recordCount).arg(names.join(',')).toStdString();
    }
    for (const SchemeRelation& relation : scheme.relations)
        ours += "relation " + relation.childTable.toStdString() + " " + relation.parentTable.toStdString() + "\n";
    EXPECT_EQ(ours, expected);

    // Each end sits at the field its tag's key uses (the container's long name
    // contact_type_id is the stored contact_ty).
    std::vector<std::string> ends;
    // Each end is written as table.field, child first, so both relations and their directions are
    // checked in scheme order.
    for (const SchemeRelation& relation : scheme.relations)
        ends.push_back((relation.childTable + '.' + relation.childField + " -> " + relation.parentTable + '.' +
                        relation.parentField)
                           .toStdString());
    EXPECT_EQ(ends, (std::vector<std::string>{"contacts.contact_ty -> types.contact_ty",
                                              "calls.contact_id -> contacts.contact_id"}));
    // tableIndex is looked up by the bare name without extension; the cast assumes the table was
    // found.
    const SchemeTable& contacts = scheme.tables[static_cast<size_t>(scheme.tableIndex("contacts"))];
    // The tag is named type_id although its key field is contact_ty, so the tag's name and the
    // field it indexes differ.
    EXPECT_TRUE(contacts.indexes.contains("type_id")) << contacts.indexes.join(',').toStdString();
    EXPECT_TRUE(contacts.indexedFields.contains("contact_id"));
    // contact_id is shared by calls and contacts and so appears among the links.
    EXPECT_TRUE(scheme.links.contains("contact_id"));
}

} // namespace
} // namespace dorvak::tools
