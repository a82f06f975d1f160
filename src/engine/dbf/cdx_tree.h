#pragma once
// cdx_tree.h: changing the keys of a compound index in place, one key at a time.
//
//   CdxTreeEditor editor("orders.cdx");
//   CdxTreeEditor::Tree tree = editor.tree(tagHeaderOffset, keyLength, ' ');
//   editor.erase(tree, oldKey, recNo);
//   editor.insert(tree, newKey, recNo);
//   auto journal = editor.commit("orders.dbf");  // deleted when the table's changes are
//
// Keys are in ascending byte order, ties by record number, as the writer lays
// them out. A leaf is decoded once and re-encoded when written; one that
// overflows splits into a new node taken from the tag's free list or the end of
// the file, its left half going to the new node; a node whose last key changes
// carries it up to its parent. A node left empty is unlinked from its level and
// put on the free list; an under-full node stays as it is, as the format allows.
// Nothing reaches the file before commit(), which first saves the old bytes of
// every page it overwrites (cdx_page_journal.h).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/dbf/cdx_node.h"

namespace dorvak::dbf {

class CdxPageJournal;

class CdxTreeEditor {
public:
    /// Opens `index` for writing. Throws DbfError.
    explicit CdxTreeEditor(const std::filesystem::path& index);
    ~CdxTreeEditor();
    CdxTreeEditor(const CdxTreeEditor&) = delete;
    CdxTreeEditor& operator=(const CdxTreeEditor&) = delete;

    /// A tag's tree: the offset of its header, its key length and pad byte.
    struct Tree {
        uint32_t header = 0;
        uint16_t keyLength = 0;
        uint8_t padByte = ' ';
    };
    /// Reads the tag header at `header`. Throws DbfError(Corrupted) when it is not one.
    Tree tree(uint32_t header, uint8_t padByte);

    /// Removes the entry; false when the tree does not hold it.
    bool erase(const Tree& tree, std::string_view key, uint32_t recNo);
    /// Adds the entry (keyLength bytes).
    void insert(const Tree& tree, std::string_view key, uint32_t recNo);
    /// The record number of the first entry with `key`, if any.
    std::optional<uint32_t> find(const Tree& tree, std::string_view key);

    /// Whether anything changed.
    bool changed() const { return !m_dirty.empty() || !m_dirtyHeaders.empty(); }
    /// Writes the changed pages, their old bytes journaled beside `table` and
    /// synced first. Returns the journal, to be removed once the table's changes
    /// are final or restored if they are undone; nullptr when nothing changed.
    std::unique_ptr<CdxPageJournal> commit(const std::filesystem::path& table);

private:
    struct Entry {
        std::string key;
        uint32_t recNo = 0;
        uint32_t child = 0; // interior nodes only
    };
    struct Node {
        bool leaf = false;
        bool root = false;
        int32_t left = -1;
        int32_t right = -1;
        std::vector<Entry> entries;
        cdx::LeafLayout layout; // leaves only
        uint16_t keyLength = 0;
        uint8_t padByte = ' ';
    };
    struct HeaderState {
        uint32_t root = 0;
        uint32_t freeHead = 0;
    };
    /// A step of a descent: the node and the entry taken in it.
    struct Step {
        uint32_t offset;
        size_t pos;
    };

    Node& node(const Tree& tree, uint32_t offset);
    void readPage(uint32_t offset, uint8_t* page) const;
    /// Descends to the leaf where (key, recNo) is or would be; the path ends with the leaf.
    std::vector<Step> descend(const Tree& tree, std::string_view key, uint32_t recNo);
    bool fits(const Tree& tree, const Node& leaf) const;
    uint32_t allocate(const Tree& tree);
    void release(const Tree& tree, uint32_t offset);
    Node& loaded(uint32_t offset) { return m_nodes.at(offset); }
    /// After the last entry of the node at path[level] changed: carries it up.
    void carryLastKey(const std::vector<Step>& path, size_t level);
    void split(const Tree& tree, std::vector<Step>& path, size_t level);
    void removeEmpty(const Tree& tree, const std::vector<Step>& path, size_t level);
    void touch(uint32_t offset) { m_dirty.insert_or_assign(offset, true); }

    std::filesystem::path m_path;
    int m_fd = -1;
    uint64_t m_size = 0; // the file's length when opened
    uint64_t m_end = 0;  // where the next new page goes
    std::unordered_map<uint32_t, Node> m_nodes;
    std::unordered_map<uint32_t, bool> m_dirty;
    std::unordered_map<uint32_t, HeaderState> m_headers;
    std::unordered_map<uint32_t, bool> m_dirtyHeaders;
    std::unordered_map<uint32_t, uint32_t> m_freeLinks; // pages freed now -> the next free page
};

} // namespace dorvak::dbf
