// cdx_tree_fuzz.cpp: libFuzzer target for the compound index writer, reader and
// in-place editor together.
//
// Input: byte 0 picks the mode. Mode "built" (bit 0x80 set): the rest gives a key
// width (byte 1), the keys of a table's records (bytes 2..) and, after a 0xFF
// byte, a script of edits; the table is written, its index built by writeCdx,
// the script applied by CdxTreeEditor and committed, and the index walked back by
// CdxFile: it must hold exactly what a plain list given the same edits holds.
// Mode "raw": the rest is a .cdx file of any bytes, whose tags are edited by the
// same script (the first 32 bytes) and walked: errors are fine, crashes are not.

#include "engine/dbf/cdx_file.h"
#include "engine/dbf/cdx_page_journal.h"
#include "engine/dbf/cdx_tree.h"
#include "engine/dbf/cdx_writer.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;
using namespace dorvak::dbf;

const fs::path& folder()
{
    static const fs::path path = [] {
        std::string pattern = (fs::temp_directory_path() / "dorvak-cdxtree-fuzz-XXXXXX").string();
        return fs::path(::mkdtemp(pattern.data()));
    }();
    return path;
}

/// A key of `width` bytes from a seed byte: a few distinct prefixes, blank padded.
std::string keyOf(uint8_t seed, size_t width)
{
    std::string key(width, ' ');
    const size_t used = std::min<size_t>(width, 1 + seed % 5);
    for (size_t pos = 0; pos < used; ++pos)
        key[pos] = static_cast<char>('A' + (seed >> (pos % 4)) % 7);
    return key;
}

using Model = std::set<std::pair<std::string, uint32_t>>;

/// Applies the script: each edit is two bytes, (kind and record number, key seed).
void edit(CdxTreeEditor& editor, const CdxTreeEditor::Tree& tree, const uint8_t* script, size_t length, Model* model)
{
    for (size_t pos = 0; pos + 1 < length; pos += 2) {
        const uint32_t recNo = 1 + (script[pos] & 0x3F);
        const std::string key = keyOf(script[pos + 1], tree.keyLength);
        if (script[pos] & 0x80) {
            const bool erased = editor.erase(tree, key, recNo);
            if (model && erased != (model->erase({key, recNo}) == 1))
                std::abort(); // erase disagrees with what the tree holds
        } else if (!model || !model->contains({key, recNo})) {
            editor.insert(tree, key, recNo);
            if (model)
                model->insert({key, recNo});
        }
        if (model && (script[pos] & 0x40)) {
            const std::optional<uint32_t> found = editor.find(tree, key);
            const auto first = model->lower_bound({key, 0});
            const bool there = first != model->end() && first->first == key;
            if (found.has_value() != there || (there && *found != first->second))
                std::abort(); // a seek misses a key or finds the wrong record
        }
    }
}

Model walked(const fs::path& index, const CdxTag& tag)
{
    Model entries;
    CdxFile::open(index)->walkKeys(tag, [&entries](std::string_view key, uint32_t recNo) {
        entries.insert({std::string(key), recNo});
        return entries.size() < 100000;
    });
    return entries;
}

void built(const uint8_t* data, size_t size)
{
    if (size < 2)
        return;
    const int width = 1 + data[0] % 120;
    const uint8_t* end = std::find(data + 1, data + size, 0xFF);
    const size_t records = std::min<size_t>(static_cast<size_t>(end - (data + 1)), 500);
    const fs::path table = folder() / "t.dbf";
    const fs::path index = folder() / "t.cdx";
    TableDefinition definition;
    definition.codePage = 1252;
    FieldSpec name;
    name.name = "NAME";
    name.type = 'C';
    name.width = width;
    definition.fields = {name};
    Model model;
    {
        auto created = Table::create(table, definition);
        for (size_t idx = 0; idx < records; ++idx) {
            const std::string key = keyOf(data[1 + idx], static_cast<size_t>(width));
            created->appendRecord(std::vector<Value>{Value::fromText(key)});
            model.insert({key, static_cast<uint32_t>(idx + 1)});
        }
        created->flush();
        CdxTagDef tag;
        tag.name = "NAME";
        tag.keyExpression = "NAME";
        writeCdx(*created, std::vector<CdxTagDef>{tag}, index);
    }
    const CdxTag tag = CdxFile::open(index)->tags().front();
    if (walked(index, tag) != model)
        std::abort(); // the writer's tree reads back wrong
    CdxTreeEditor editor(index);
    const CdxTreeEditor::Tree tree = editor.tree(tag.headerOffset, ' ');
    const uint8_t* script = end == data + size ? end : end + 1;
    edit(editor, tree, script, static_cast<size_t>(data + size - script), &model);
    if (auto journal = editor.commit(table))
        journal->remove();
    if (walked(index, tag) != model)
        std::abort(); // the edited tree reads back wrong
}

void raw(const uint8_t* data, size_t size)
{
    const size_t scriptLength = std::min<size_t>(size, 32);
    const fs::path index = folder() / "raw.cdx";
    {
        std::ofstream out(index, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + scriptLength), static_cast<std::streamsize>(size - scriptLength));
    }
    try {
        const auto cdx = CdxFile::open(index);
        CdxTreeEditor editor(index);
        for (const CdxTag& tag : cdx->tags()) {
            const CdxTreeEditor::Tree tree = editor.tree(tag.headerOffset, ' ');
            edit(editor, tree, data, scriptLength, nullptr);
        }
        if (auto journal = editor.commit(folder() / "raw.dbf"))
            journal->remove();
        const auto again = CdxFile::open(index);
        for (const CdxTag& tag : again->tags())
            walked(index, tag);
    } catch (const DbfError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    try {
        if (data[0] & 0x80)
            built(data + 1, size - 1);
        else
            raw(data + 1, size - 1);
    } catch (const DbfError& error) {
        if (data[0] & 0x80) {
            std::fprintf(stderr, "cdx_tree_fuzz: %s\n", error.what());
            std::abort(); // a table and index of our own making must not fail
        }
    }
    return 0;
}
