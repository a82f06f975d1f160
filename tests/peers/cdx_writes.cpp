// cdx_writes.cpp: every kind of write on tables with a structural index, for the
// independent index check (cdx_check.py), and the writes that must be refused.
//
//   cdx_writes OUTDIR FIXTURES
//
// For each kind of write (INSERT, UPDATE, DELETE, RECALL, single edits, PACK, ZAP, ALTER ADD, an
// append through dbf::Table, a code page conversion, the index commands, a failed
// UPDATE) a folder of OUTDIR gets copies of the real FoxPro tables and a generated
// table, the write is made on each, and the path of each table is printed, one a
// line. Then:
//   - a tag that reads a field ALTER drops stops the ALTER, table and index kept;
//   - a tag we cannot evaluate refuses an UPDATE naming the tag and its expression,
//     and with SET INDEXSTALE ON the UPDATE goes on and marks the index.
// A broken expectation is printed to stderr and the exit status is 1.

#include "engine/dbf/cdx_tag.h"
#include "engine/dbf/cdx_writer.h"
#include "engine/dbf/structural_index.h"
#include "engine/dbf/table.h"
#include "engine/ops/code_page_conversion.h"
#include "engine/ops/pack.h"
#include "engine/sql/connection.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using dorvak::dbf::CdxTagDef;
using dorvak::dbf::FieldSpec;
using dorvak::dbf::Table;
using dorvak::dbf::Value;

int failures = 0;

void fail(const std::string& what)
{
    std::fprintf(stderr, "cdx_writes: %s\n", what.c_str());
    ++failures;
}

FieldSpec field(const char* name, char type, int width = 0)
{
    FieldSpec tagDef;
    tagDef.name = name;
    tagDef.type = type;
    tagDef.width = width;
    return tagDef;
}

void setIndexFlag(const fs::path& table)
{
    std::fstream file(table, std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(28);
    const int flags = file.get();
    file.seekp(28);
    file.put(static_cast<char>(flags | 0x01));
}

// gen.dbf: 20,000 records with a character, UPPER, date, descending, unique and FOR tag.
void makeGenerated(const fs::path& folder, const std::string& keyOfName = "NAME")
{
    dorvak::dbf::TableDefinition definition;
    definition.codePage = 1252;
    definition.fields = {field("NAME", 'C', 12), field("CITY", 'C', 10), field("CREATED", 'D'), field("N", 'I')};
    const fs::path path = folder / "gen.dbf";
    {
        auto table = Table::create(path, definition);
        std::vector<std::vector<Value>> rows;
        uint64_t state = 7;
        for (int idx = 0; idx < 20000; ++idx) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            const auto r = static_cast<uint32_t>(state >> 33);
            rows.push_back({Value::fromText("n" + std::to_string(r % 5000)), Value::fromText(r % 3 ? "oslo" : "Rome"),
                            Value::fromDate({2000 + static_cast<int>(r % 20), 1 + static_cast<int>(r % 12), 1}),
                            Value::fromInteger(static_cast<int64_t>(r % 100))});
        }
        table->appendRecords(rows);
        for (uint32_t recNo = 1; recNo <= 20000; recNo += 7)
            table->setDeleted(recNo, true);
        std::vector<CdxTagDef> tags(5);
        tags[0].name = "NAME";
        tags[0].keyExpression = keyOfName;
        tags[1].name = "CITY";
        tags[1].keyExpression = "UPPER(CITY)";
        tags[1].forExpression = "!DELETED()";
        tags[2].name = "CREATED";
        tags[2].keyExpression = "CREATED";
        tags[2].descending = true;
        tags[3].name = "N";
        tags[3].keyExpression = "N";
        tags[3].unique = true;
        tags[4].name = "DTN";
        tags[4].keyExpression = "DTOS(CREATED)+NAME";
        dorvak::dbf::writeCdx(*table, tags, folder / "gen.cdx");
    }
    setIndexFlag(path);
}

void copyFixtures(const fs::path& fixtures, const fs::path& folder)
{
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(fixtures / "realworld" / "foxprodb")) {
        fs::copy_file(entry.path(), folder / entry.path().filename());
        fs::permissions(folder / entry.path().filename(), fs::perms::owner_write, fs::perm_options::add);
    }
    makeGenerated(folder);
}

const char* const Tables[] = {"contacts", "calls", "setup", "types", "gen"};

struct Write {
    const char* name;
    std::function<void(const fs::path& folder)> make;
};

void sql(const fs::path& folder, const std::vector<std::string>& statements)
{
    dorvak::sql::Connection connection(folder);
    for (const std::string& statement : statements)
        connection.execute(statement);
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: cdx_writes OUTDIR FIXTURES\n");
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path fixtures = argv[2];
    const std::vector<Write> writes = {
        {"insert",
         [](const fs::path& f) {
             sql(f, {"INSERT INTO contacts (contact_id, first_name, contact_ty) VALUES (100, 'Zed', 3)",
                     "INSERT INTO calls (call_id, contact_id, subject) VALUES (100, 2, 'new')",
                     "INSERT INTO setup (key_name, value) VALUES ('ZZKEY', 1)",
                     "INSERT INTO types (contact_ty, contact_t2) VALUES (99, 'new')",
                     "INSERT INTO gen SELECT * FROM gen WHERE RECNO() <= 3000"});
         }},
        {"update",
         [](const fs::path& f) {
             sql(f, {"UPDATE contacts SET contact_ty = 7 - contact_ty, contact_id = contact_id + 1000 WHERE RECNO() % "
                     "2 = 1",
                     "UPDATE calls SET contact_id = 9 WHERE RECNO() <= 5", "UPDATE setup SET key_name = 'A' + key_name",
                     "UPDATE types SET contact_ty = contact_ty + 10",
                     "UPDATE gen SET name = 'x' + name, city = 'rome', n = n + 1 WHERE RECNO() % 10 = 0"});
         }},
        {"delete",
         [](const fs::path& f) {
             for (const char* table : Tables)
                 sql(f, {std::string("DELETE FROM ") + table + " WHERE RECNO() % 2 = 1"});
         }},
        {"recall",
         [](const fs::path& f) {
             // As the grid does: a change set of dbf::Table edits.
             for (const char* table : Tables) {
                 auto opened = Table::open(f / (std::string(table) + ".dbf"), {.writable = true});
                 opened->beginChanges();
                 for (uint32_t recNo = 1; recNo <= opened->recordCount(); ++recNo)
                     opened->setDeleted(recNo, recNo % 3 == 0);
                 opened->commitChanges();
             }
         }},
        {"edits",
         [](const fs::path& f) {
             // As the grid does without memos: single writes outside changes, each
             // its own commit point; one that repeats a candidate key is put back.
             for (const char* table : Tables) {
                 auto opened = Table::open(f / (std::string(table) + ".dbf"), {.writable = true});
                 const int first = opened->userFields().front();
                 const Value second = opened->value(2, first);
                 opened->setDeleted(1, true);
                 opened->setValue(opened->recordCount(), opened->userFields().back(),
                                  opened->value(1, opened->userFields().back()));
                 const std::string before(reinterpret_cast<const char*>(opened->rawRecord(1).data()),
                                          opened->rawRecord(1).size());
                 try {
                     opened->setValue(1, first, second);
                     if (std::string(table) != "gen") // the real tables' first fields are candidate keys
                         fail(std::string(table) + ": an edit repeating a candidate key went through");
                 } catch (const std::exception&) {
                     if (std::string(reinterpret_cast<const char*>(opened->rawRecord(1).data()),
                                     opened->rawRecord(1).size()) != before)
                         fail(std::string(table) + ": a refused edit was not put back");
                 }
             }
         }},
        {"pack",
         [](const fs::path& f) {
             for (const char* table : Tables) {
                 sql(f, {std::string("DELETE FROM ") + table + " WHERE RECNO() % 2 = 0"});
                 dorvak::ops::pack(f / (std::string(table) + ".dbf"));
             }
         }},
        {"zap",
         [](const fs::path& f) {
             for (const char* table : Tables)
                 dorvak::ops::zap(f / (std::string(table) + ".dbf"));
         }},
        {"alter",
         [](const fs::path& f) {
             // Not contacts and types: ALTER does not change their container, whose
             // long names (contact_type_id) the checker then cannot match to fields.
             for (const char* table : {"calls", "setup", "gen"})
                 sql(f, {std::string("ALTER TABLE ") + table + " ADD COLUMN extra C(5)"});
         }},
        {"append",
         [](const fs::path& f) {
             for (const char* table : Tables) {
                 auto opened = Table::open(f / (std::string(table) + ".dbf"), {.writable = true});
                 opened->appendRecord();
             }
         }},
        {"codepage",
         [](const fs::path& f) {
             for (const char* table : Tables)
                 dorvak::ops::ConvertCodePage(f / (std::string(table) + ".dbf"), "1252", "1250");
         }},
        {"commands",
         [](const fs::path& f) {
             sql(f,
                 {"INDEX ON UPPER(name) + STR(n, 3) TAG both FOR n > 50 .AND. !DELETED() DESCENDING IN gen",
                  "DELETE TAG dtn IN gen", "INDEX ON LEFT(subject, 30) TAG subject IN calls",
                  "INDEX ON value TAG value UNIQUE IN setup", "REINDEX types",
                  "EXECSCRIPT('USE contacts' + CHR(13) + 'INDEX ON UPPER(last_name) TAG last' + CHR(13) + 'REINDEX')"});
         }},
        {"failed",
         [](const fs::path& f) {
             // A candidate key repeated: refused, and table and index stay as they were.
             try {
                 sql(f, {"UPDATE calls SET call_id = 1, subject = 'lost'"});
                 fail("an UPDATE repeating a candidate key went through");
             } catch (const std::exception&) {
             }
         }},
    };
    for (const Write& write : writes) {
        const fs::path folder = out / write.name;
        copyFixtures(fixtures, folder);
        try {
            write.make(folder);
        } catch (const std::exception& error) {
            fail(std::string(write.name) + ": " + error.what());
        }
        for (const char* table : Tables)
            std::printf("%s\n", (folder / (std::string(table) + ".dbf")).c_str());
    }

    // ALTER dropping a field a tag reads: refused, files untouched.
    {
        const fs::path folder = out / "drop";
        copyFixtures(fixtures, folder);
        const std::string before = readFile(folder / "gen.dbf");
        try {
            sql(folder, {"ALTER TABLE gen DROP COLUMN city"});
            fail("ALTER dropped a field the tag CITY reads");
        } catch (const std::exception& error) {
            if (std::string(error.what()).find("CITY") == std::string::npos)
                fail(std::string("the refused ALTER does not name the tag: ") + error.what());
        }
        if (readFile(folder / "gen.dbf") != before)
            fail("a refused ALTER changed the table");
        std::printf("%s\n", (folder / "gen.dbf").c_str());
    }

    // A tag we cannot evaluate: refused, unless SET INDEXSTALE ON, which marks the index.
    {
        const fs::path folder = out / "udf";
        fs::create_directories(folder);
        makeGenerated(folder, "NAME+CITY");
        {
            // The first tag's key expression (header at 1536, pool at 2048) becomes a call of our own.
            std::fstream cdx(folder / "gen.cdx", std::ios::in | std::ios::out | std::ios::binary);
            cdx.seekp(1536 + 512);
            cdx.write("UDF(NAME)", 9);
        }
        const std::string before = readFile(folder / "gen.dbf");
        try {
            sql(folder, {"UPDATE gen SET n = 1"});
            fail("an UPDATE went through a tag we cannot keep");
        } catch (const std::exception& error) {
            const std::string message = error.what();
            if (message.find("NAME") == std::string::npos || message.find("UDF(NAME)") == std::string::npos ||
                message.find("SET INDEXSTALE ON") == std::string::npos)
                fail("the refusal does not name the tag, its expression and the way on: " + message);
        }
        if (readFile(folder / "gen.dbf") != before)
            fail("a refused UPDATE changed the table");
        try {
            sql(folder, {"SET INDEXSTALE ON", "UPDATE gen SET n = 1"});
        } catch (const std::exception& error) {
            fail(std::string("SET INDEXSTALE ON: ") + error.what());
        }
        try {
            dorvak::sql::Connection connection(folder);
            connection.setIndexStale(true);
            connection.execute("UPDATE gen SET n = 2");
        } catch (const std::exception& error) {
            fail(std::string("setIndexStale(true): ") + error.what());
        }
        if (!fs::exists(dorvak::dbf::staleMarkOf(folder / "gen.cdx")))
            fail("the index of a write that went on is not marked as needing a rebuild");
    }
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}
