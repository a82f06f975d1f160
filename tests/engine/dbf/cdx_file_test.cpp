// cdx_file_test.cpp: tag directories and key walks of real compound indexes, and
// damaged index files that must fail with a message instead of looping.

#include "engine/dbf/cdx_file.h"

#include "engine/dbf/dbf_error.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace dorvak::dbf {
namespace {

// Fixture root given by the DORVAK_FIXTURES macro.
const std::filesystem::path FoxproDb = std::filesystem::path(DORVAK_FIXTURES) / "realworld" / "foxprodb";

// Tags come in directory order, each with its header offset, key length, options byte and
// expressions as stored; an absent FOR clause reads as an empty string.
TEST(CdxFile, tagDirectoryOfARealIndex)
{
    auto cdx = CdxFile::open(FoxproDb / "calls.CDX");
    ASSERT_EQ(cdx->tags().size(), 2u);
    const CdxTag& callId = cdx->tags()[0];
    EXPECT_EQ(callId.name, "CALL_ID");
    EXPECT_EQ(callId.headerOffset, 1536u);
    EXPECT_EQ(callId.keyLength, 4);
    EXPECT_EQ(callId.options, 0x64);
    EXPECT_EQ(callId.keyExpression, "call_id");
    EXPECT_EQ(callId.forExpression, "");
    const CdxTag& contactId = cdx->tags()[1];
    EXPECT_EQ(contactId.name, "CONTACT_ID");
    EXPECT_EQ(contactId.headerOffset, 4608u);
    EXPECT_EQ(contactId.options, 0x60);
    EXPECT_EQ(contactId.keyExpression, "contact_id");
}

// Every callback here returns true, and all 16 keys arrive. Their record numbers come out 1 to 16
// in order, and the first key shows the integer layout that lets a byte comparison order the keys
// numerically.
TEST(CdxFile, keysOfATagComeInIndexOrder)
{
    auto cdx = CdxFile::open(FoxproDb / "calls.CDX");
    std::vector<uint32_t> records;
    std::string firstKey;
    cdx->walkKeys(cdx->tags()[0], [&](std::string_view key, uint32_t recNo) {
        if (records.empty())
            firstKey.assign(key);
        records.push_back(recNo);
        return true;
    });
    ASSERT_EQ(records.size(), 16u);
    for (uint32_t idx = 0; idx < 16; ++idx)
        EXPECT_EQ(records[idx], idx + 1);
    EXPECT_EQ(firstKey, std::string("\x80\x00\x00\x01", 4)) << "integer keys: sign bit flipped, big-endian";
}

// The walk has to descend through interior nodes to reach every leaf. Keys of 148 bytes must never
// decrease, and each record number must lie within 1 to 58.
TEST(CdxFile, databaseContainerIndexWithInteriorNodesAndForClause)
{
    auto dcx = CdxFile::open(FoxproDb / "FOXPRO-DB-TEST.DCX");
    const CdxTag* objectName = nullptr;
    for (const CdxTag& tag : dcx->tags()) {
        if (tag.name == "OBJECTNAME")
            objectName = &tag;
    }
    ASSERT_NE(objectName, nullptr);
    EXPECT_EQ(objectName->keyLength, 148);
    EXPECT_EQ(objectName->forExpression, ".NOT.DELETED()");
    EXPECT_EQ(objectName->keyExpression, "STR(parentid)+objecttype+LOWER(objectname)");
    std::string previous;
    size_t count = 0;
    dcx->walkKeys(*objectName, [&](std::string_view key, uint32_t recNo) {
        EXPECT_LE(previous, std::string(key)) << "keys ascend";
        EXPECT_GE(recNo, 1u);
        EXPECT_LE(recNo, 58u);
        previous.assign(key);
        ++count;
        return true;
    });
    EXPECT_GT(count, 40u) << "the keys of two leaves under the root";
}

// Each case patches a copy of calls.CDX. open must then throw a DbfError that calls 'bad.cdx'
// damaged and gives the case's reason, instead of reading outside the file or walking a cycle
// forever.
TEST(CdxFile, damagedIndexesFailWithAMessage)
{
    const std::string original = test::readFile(FoxproDb / "calls.CDX");
    struct Patch {
        size_t offset;
        std::string bytes;
    };
    struct Case {
        const char* what;
        std::vector<Patch> patches;
        const char* message;
    };
    // The directory's root node is at 1024; its key length is 10.
    const std::vector<Case> cases = {
        {"root outside the file", {{0, std::string("\x00\x00\x01\x00", 4)}}, "lies outside the file"},
        {"interior node that is its own child",
         {{1024, std::string("\x01\x00\x01\x00", 4)}, {1024 + 12 + 10 + 4, std::string("\x00\x00\x04\x00", 4)}},
         "is reached twice"},
        {"leaf with more keys than fit", {{1024 + 2, std::string("\xFF\x00", 2)}}, "impossible entry sizes"},
        {"key length zero", {{12, std::string("\x00\x00", 2)}}, "key length of 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so no patched file is reused.
        test::TempDir dir;
        std::string bytes = original;
        for (const Patch& patch : c.patches)
            bytes.replace(patch.offset, patch.bytes.size(), patch.bytes);
        test::writeFile(dir / "bad.cdx", bytes);
        try {
            CdxFile::open(dir / "bad.cdx");
            FAIL() << "opened";
        } catch (const DbfError& error) {
            EXPECT_NE(std::string(error.what()).find("'bad.cdx' is damaged"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace dorvak::dbf
