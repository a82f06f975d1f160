// cdx_tree.cpp: in-place inserts and erases on the B-trees of a compound index.

#include "engine/dbf/cdx_tree.h"

#include "engine/dbf/byte_order.h"
#include "engine/dbf/cdx_page_journal.h"
#include "engine/dbf/dbf_error.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvak::dbf {

namespace {

using cdx::PageSize;

// With 0, a value of a header's free head that means "no free page"; allocate then appends at the
// end of the file.
constexpr uint32_t NoPage = 0xFFFFFFFFu;
constexpr size_t MaxDepth = 64; // far deeper than any 2 GB file; more means a cycle

// Orders entries as the writer does: key bytes, then record number.
int compareEntry(std::string_view key, uint32_t recNo, std::string_view otherKey, uint32_t otherRecNo)
{
    const int c = key.compare(otherKey);
    if (c != 0)
        return c;
    return recNo < otherRecNo ? -1 : (recNo > otherRecNo ? 1 : 0);
}

} // namespace

CdxTreeEditor::CdxTreeEditor(const std::filesystem::path& index) : m_path(index)
{
    m_fd = ::open(index.c_str(), O_RDWR | O_CLOEXEC);
    if (m_fd < 0)
        throwIoError(index, "open", errno);
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) {
        const int err = errno;
        ::close(m_fd);
        throwIoError(index, "open", err);
    }
    m_size = static_cast<uint64_t>(st.st_size);
    // m_end is the file size rounded up to whole pages, e.g. 1300 becomes 1536 for 512-byte pages;
    // allocate appends new pages there.
    m_end = (m_size + PageSize - 1) / PageSize * PageSize;
}

CdxTreeEditor::~CdxTreeEditor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void CdxTreeEditor::readPage(uint32_t offset, uint8_t* page) const
{
    // Rejects a page that is not page-aligned or does not fit inside the size known at open or
    // last commit, so pages appended but not yet committed cannot be read here.
    if (offset % PageSize != 0 || uint64_t{offset} + PageSize > m_size)
        throw DbfError(ErrorKind::Corrupted, m_path,
                       "index file " + quotedName(m_path) + " is damaged: page " + std::to_string(offset) +
                           " lies outside the file");
    size_t done = 0;
    while (done < PageSize) {
        const ssize_t n = ::pread(m_fd, page + done, PageSize - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        // End of file in the middle of a page is reported as EIO.
        if (n <= 0)
            throwIoError(m_path, "read", n < 0 ? errno : EIO);
        done += static_cast<size_t>(n);
    }
}

CdxTreeEditor::Tree CdxTreeEditor::tree(uint32_t header, uint8_t padByte)
{
    std::array<uint8_t, PageSize> page{};
    readPage(header, page.data());
    Tree tree;
    tree.header = header;
    // The key length is at byte 12 of the tag header; only 1 to 240 is accepted.
    tree.keyLength = readLe16(page.data() + 12);
    tree.padByte = padByte;
    if (tree.keyLength == 0 || tree.keyLength > 240)
        throw DbfError(ErrorKind::Corrupted, m_path,
                       "index file " + quotedName(m_path) + " is damaged: a key length of " +
                           std::to_string(tree.keyLength));
    // Root and free head are read only the first time a header is seen; later edits live in
    // m_headers and must not be replaced by the bytes on disk.
    if (!m_headers.contains(header))
        m_headers[header] = {readLe32(page.data()), readLe32(page.data() + 4)};
    return tree;
}

CdxTreeEditor::Node& CdxTreeEditor::node(const Tree& tree, uint32_t offset)
{
    // Each node is parsed once; later calls return the cached, possibly edited copy, which is what
    // commit writes out.
    if (const auto found = m_nodes.find(offset); found != m_nodes.end())
        return found->second;
    std::array<uint8_t, PageSize> bytes{};
    readPage(offset, bytes.data());
    const uint8_t* page = bytes.data();
    const auto damaged = [this, offset](const char* why) {
        throw DbfError(ErrorKind::Corrupted, m_path,
                       "index file " + quotedName(m_path) + " is damaged: node " + std::to_string(offset) + " " + why);
    };
    Node node;
    node.keyLength = tree.keyLength;
    node.padByte = tree.padByte;
    const uint16_t attributes = readLe16(page);
    const uint16_t count = readLe16(page + 2);
    node.leaf = (attributes & cdx::NodeAttribute::Leaf) != 0;
    node.root = (attributes & cdx::NodeAttribute::Root) != 0;
    node.left = static_cast<int32_t>(readLe32(page + 4));
    node.right = static_cast<int32_t>(readLe32(page + 8));
    const uint16_t keyLength = tree.keyLength;
    if (!node.leaf) {
        // An interior entry is the key, then a big-endian record number and a big-endian child
        // offset; a node with no entries is rejected.
        const size_t entrySize = size_t{keyLength} + 8;
        if (count == 0 || cdx::InteriorEntriesStart + count * entrySize > PageSize)
            damaged("has an impossible number of keys");
        node.entries.resize(count);
        for (size_t idx = 0; idx < count; ++idx) {
            const uint8_t* e = page + cdx::InteriorEntriesStart + idx * entrySize;
            node.entries[idx].key.assign(reinterpret_cast<const char*>(e), keyLength);
            node.entries[idx].recNo = readBe32(e + keyLength);
            node.entries[idx].child = readBe32(e + keyLength + 4);
        }
        return m_nodes.emplace(offset, std::move(node)).first->second;
    }
    // The leaf header holds the mask and bit widths that say how each packed entry splits into
    // record number, duplicate count and trail count.
    const uint32_t recordMask = readLe32(page + 14);
    const uint8_t dupMask = page[18];
    const uint8_t trailMask = page[19];
    const uint8_t recordBits = page[20];
    const uint8_t dupBits = page[21];
    const uint8_t entryBytes = page[23];
    if (entryBytes == 0 || entryBytes > 8 || recordBits + dupBits >= 64 ||
        cdx::LeafEntriesStart + size_t{count} * entryBytes > PageSize)
        damaged("has impossible entry sizes");
    size_t cursor = PageSize;
    uint32_t largest = 0;
    node.entries.resize(count);
    for (size_t idx = 0; idx < count; ++idx) {
        uint64_t v = 0;
        const uint8_t* e = page + cdx::LeafEntriesStart + idx * entryBytes;
        // Each entry is read as a little-endian integer of entryBytes bytes; the record number
        // sits in the low bits, then the duplicate count, then the trail count.
        for (int byte = entryBytes - 1; byte >= 0; --byte)
            v = (v << 8) | e[byte];
        const uint32_t recNo = static_cast<uint32_t>(v & recordMask);
        const size_t dup = (v >> recordBits) & dupMask;
        const size_t trail = (v >> (recordBits + dupBits)) & trailMask;
        // The first key has no previous one, so it cannot share a prefix.
        if (dup + trail > keyLength || (idx == 0 && dup > 0))
            damaged("has a key that does not fit");
        const size_t stored = keyLength - dup - trail;
        // Key bytes are stored from the end of the page downward and must not run into the entry
        // array at the start.
        if (cursor < cdx::LeafEntriesStart + size_t{count} * entryBytes + stored)
            damaged("runs out of key bytes");
        cursor -= stored;
        std::string& key = node.entries[idx].key;
        if (idx > 0)
            key.assign(node.entries[idx - 1].key, 0, dup);
        key.append(reinterpret_cast<const char*>(page + cursor), stored);
        key.append(trail, static_cast<char>(tree.padByte));
        node.entries[idx].recNo = recNo;
        largest = std::max(largest, recNo);
    }
    // The layout is chosen for the larger of the biggest record number and the old mask, so
    // re-encoding never narrows the record field.
    node.layout = cdx::LeafLayout::forKeys(keyLength, std::max(largest, recordMask));
    return m_nodes.emplace(offset, std::move(node)).first->second;
}

std::vector<CdxTreeEditor::Step> CdxTreeEditor::descend(const Tree& tree, std::string_view key, uint32_t recNo)
{
    std::vector<Step> path;
    // Descent starts at the cached root, which a root split may have changed since the header was
    // read.
    uint32_t offset = m_headers.at(tree.header).root;
    for (;;) {
        if (path.size() >= MaxDepth)
            throw DbfError(ErrorKind::Corrupted, m_path,
                           "index file " + quotedName(m_path) + " is damaged: a tree deeper than any index");
        // A node met twice on one path means the file has a cycle; it is reported instead of
        // looping.
        for (const Step& above : path) {
            if (above.offset == offset)
                throw DbfError(ErrorKind::Corrupted, m_path,
                               "index file " + quotedName(m_path) + " is damaged: node " + std::to_string(offset) +
                                   " lies below itself");
        }
        const Node& current = node(tree, offset);
        // pos is the first entry not below (key, recNo); in a leaf that is where the entry is or
        // would be inserted.
        const auto below = [&](const Entry& entry) { return compareEntry(entry.key, entry.recNo, key, recNo) < 0; };
        const size_t pos = static_cast<size_t>(
            std::find_if_not(current.entries.begin(), current.entries.end(), below) - current.entries.begin());
        if (current.leaf) {
            path.push_back({offset, pos});
            return path;
        }
        // The first child whose last entry is not below the one sought; past them all, the last child.
        const size_t child = std::min(pos, current.entries.size() - 1);
        path.push_back({offset, child});
        offset = current.entries[child].child;
    }
}

bool CdxTreeEditor::fits(const Tree& tree, const Node& leaf) const
{
    // Estimates the packed size the same way the leaf is encoded: trailing pad bytes are dropped
    // and a prefix shared with the previous key is stored once.
    size_t used = cdx::LeafEntriesStart + leaf.entries.size() * leaf.layout.entryBytes;
    const std::string* previous = nullptr;
    for (const Entry& entry : leaf.entries) {
        size_t trail = 0;
        while (trail < entry.key.size() && static_cast<uint8_t>(entry.key[entry.key.size() - 1 - trail]) == tree.padByte)
            ++trail;
        size_t dup = 0;
        if (previous) {
            // The shared prefix stops where the trailing pad starts, so no byte is counted as both
            // shared and trailing.
            const size_t most = entry.key.size() - trail;
            while (dup < most && entry.key[dup] == (*previous)[dup])
                ++dup;
        }
        used += entry.key.size() - dup - trail;
        if (used > PageSize)
            return false;
        previous = &entry.key;
    }
    return true;
}

uint32_t CdxTreeEditor::allocate(const Tree& tree)
{
    HeaderState& header = m_headers.at(tree.header);
    // Pages freed in this editing session are reused first, then a page on the on-disk free list,
    // and otherwise a new page at the end.
    const uint32_t head = header.freeHead;
    if (head != 0 && head != NoPage) {
        if (const auto link = m_freeLinks.find(head); link != m_freeLinks.end()) {
            header.freeHead = link->second;
            m_freeLinks.erase(link);
            m_dirtyHeaders[tree.header] = true;
            return head;
        }
        // A page freed before: all zero but its link. Anything else is a list we do
        // not know, and new pages then go to the end of the file.
        if (head % PageSize == 0 && uint64_t{head} + PageSize <= m_size && !m_nodes.contains(head)) {
            std::array<uint8_t, PageSize> page{};
            readPage(head, page.data());
            if (std::all_of(page.begin() + 4, page.end(), [](uint8_t b) { return b == 0; })) {
                header.freeHead = readLe32(page.data());
                m_dirtyHeaders[tree.header] = true;
                return head;
            }
        }
    }
    // Offsets are 32-bit and the file must stay under 2 GB; this is raised as BadArgument, not as
    // damage.
    if (m_end + PageSize > 0x7FFFFFFFu)
        throw DbfError(ErrorKind::BadArgument, m_path, quotedName(m_path) + ": the index would pass 2 GB");
    const uint32_t offset = static_cast<uint32_t>(m_end);
    m_end += PageSize;
    return offset;
}

void CdxTreeEditor::release(const Tree& tree, uint32_t offset)
{
    // The freed node leaves the cache and the dirty set; commit writes its page as zeros with the
    // next link in its first 4 bytes.
    m_nodes.erase(offset);
    m_dirty.erase(offset);
    HeaderState& header = m_headers.at(tree.header);
    m_freeLinks[offset] = header.freeHead;
    header.freeHead = offset;
    m_dirtyHeaders[tree.header] = true;
}

void CdxTreeEditor::carryLastKey(const std::vector<Step>& path, size_t level)
{
    // A parent's entry must equal its child's last entry; the change moves up only while the
    // updated entry is also its parent's last, since only then does the parent's own last entry
    // change.
    for (; level > 0; --level) {
        const Node& child = loaded(path[level].offset);
        Node& parent = loaded(path[level - 1].offset);
        Entry& entry = parent.entries[path[level - 1].pos];
        const Entry& last = child.entries.back();
        if (entry.key == last.key && entry.recNo == last.recNo)
            return;
        entry.key = last.key;
        entry.recNo = last.recNo;
        touch(path[level - 1].offset);
        if (path[level - 1].pos + 1 != parent.entries.size())
            return;
    }
}

void CdxTreeEditor::insert(const Tree& tree, std::string_view key, uint32_t recNo)
{
    std::vector<Step> path = descend(tree, key, recNo);
    const size_t level = path.size() - 1;
    Node& leaf = loaded(path[level].offset);
    const size_t pos = path[level].pos;
    // Stored as an interior-style entry with child 0; leaves ignore the child field.
    leaf.entries.insert(leaf.entries.begin() + static_cast<std::ptrdiff_t>(pos), Entry{std::string(key), recNo, 0});
    // A record number wider than the leaf's mask widens the layout so it can still be encoded.
    if (recNo > leaf.layout.recordMask())
        leaf.layout = cdx::LeafLayout::forKeys(tree.keyLength, recNo);
    touch(path[level].offset);
    // A new last entry changes the leaf's largest entry, which every ancestor that names this leaf
    // as its last must repeat.
    if (pos + 1 == leaf.entries.size())
        carryLastKey(path, level);
    // The leaf is split only when its packed bytes no longer fit one page.
    if (!fits(tree, leaf))
        split(tree, path, level);
}

void CdxTreeEditor::split(const Tree& tree, std::vector<Step>& path, size_t level)
{
    const uint32_t offset = path[level].offset;
    Node& full = loaded(offset);
    const size_t count = full.entries.size();
    if (count < 2)
        throw DbfError(ErrorKind::Corrupted, m_path,
                       "index file " + quotedName(m_path) + " is damaged: node " + std::to_string(offset) +
                           " cannot be split");
    // The left part moves to a new page, so the full node keeps its offset and its last entry, and
    // the parent's entry for it stays correct; only an entry for the new node is added.
    size_t keep = count / 2; // entries that go to the new node, on the left
    if (full.leaf) {
        // The halves are measured as they would be encoded: the first key of the
        // right half loses its shared prefix.
        const auto halvesFit = [&](size_t at) {
            Node left, right;
            left.layout = right.layout = full.layout;
            left.entries.assign(full.entries.begin(), full.entries.begin() + static_cast<std::ptrdiff_t>(at));
            right.entries.assign(full.entries.begin() + static_cast<std::ptrdiff_t>(at), full.entries.end());
            return fits(tree, left) && fits(tree, right);
        };
        // Half by count can still overflow, e.g. when most long keys share no prefix; then the
        // first split point at which both parts fit is used.
        if (!halvesFit(keep)) {
            keep = 0;
            for (size_t at = 1; at < count && keep == 0; ++at) {
                if (halvesFit(at))
                    keep = at;
            }
            if (keep == 0)
                throw DbfError(ErrorKind::Corrupted, m_path,
                               quotedName(m_path) + ": a leaf of keys " + std::to_string(tree.keyLength) +
                                   " bytes long cannot be split");
        }
    }
    // Allocating may reuse a page from the free list and changes the header's free head.
    const uint32_t newOffset = allocate(tree);
    Node left;
    left.leaf = full.leaf;
    left.layout = full.layout;
    left.keyLength = full.keyLength;
    left.padByte = full.padByte;
    left.entries.assign(std::make_move_iterator(full.entries.begin()),
                        std::make_move_iterator(full.entries.begin() + static_cast<std::ptrdiff_t>(keep)));
    full.entries.erase(full.entries.begin(), full.entries.begin() + static_cast<std::ptrdiff_t>(keep));
    left.left = full.left;
    left.right = static_cast<int32_t>(offset);
    // The new node goes between the old left neighbour and the full node in the sibling chain.
    if (full.left != -1) {
        node(tree, static_cast<uint32_t>(full.left)).right = static_cast<int32_t>(newOffset);
        touch(static_cast<uint32_t>(full.left));
    }
    full.left = static_cast<int32_t>(newOffset);
    touch(offset);
    // `up` names the new left node by its last entry; `self` is needed only when a new root must
    // name both halves.
    Entry up{left.entries.back().key, left.entries.back().recNo, newOffset};
    Entry self{full.entries.back().key, full.entries.back().recNo, offset};
    [[maybe_unused]] const bool wasRoot = full.root;
    full.root = false;
    m_nodes.insert_or_assign(newOffset, std::move(left));
    touch(newOffset);

    // Splitting the top of the path means the root split: a new interior root with the two halves
    // becomes the header's root.
    if (level == 0) {
        assert(wasRoot);
        const uint32_t rootOffset = allocate(tree);
        Node root;
        root.leaf = false;
        root.root = true;
        root.keyLength = tree.keyLength;
        root.padByte = tree.padByte;
        root.entries = {std::move(up), std::move(self)};
        m_nodes.insert_or_assign(rootOffset, std::move(root));
        touch(rootOffset);
        m_headers.at(tree.header).root = rootOffset;
        m_dirtyHeaders[tree.header] = true;
        return;
    }
    Node& parent = loaded(path[level - 1].offset);
    // Inserted at the full node's position, so it lands just before the full node's own entry and
    // keeps the parent in order.
    parent.entries.insert(parent.entries.begin() + static_cast<std::ptrdiff_t>(path[level - 1].pos), std::move(up));
    touch(path[level - 1].offset);
    // Interior nodes split by entry count, and the split may repeat up to the root.
    if (parent.entries.size() > cdx::interiorCapacity(tree.keyLength))
        split(tree, path, level - 1);
}

bool CdxTreeEditor::erase(const Tree& tree, std::string_view key, uint32_t recNo)
{
    const std::vector<Step> path = descend(tree, key, recNo);
    const size_t level = path.size() - 1;
    Node& leaf = loaded(path[level].offset);
    const size_t pos = path[level].pos;
    // Only an exact key and record number match is erased; otherwise erase returns false and
    // nothing changes.
    if (pos >= leaf.entries.size() || leaf.entries[pos].recNo != recNo || leaf.entries[pos].key != key)
        return false;
    leaf.entries.erase(leaf.entries.begin() + static_cast<std::ptrdiff_t>(pos));
    touch(path[level].offset);
    if (leaf.entries.empty()) {
        // An empty root leaf stays as it is: an empty tag.
        if (level > 0)
            removeEmpty(tree, path, level);
    } else if (pos == leaf.entries.size()) {
        // Removing the last entry makes the one before it last, so ancestors must now name it.
        carryLastKey(path, level);
    }
    return true;
}

void CdxTreeEditor::removeEmpty(const Tree& tree, const std::vector<Step>& path, size_t level)
{
    const uint32_t offset = path[level].offset;
    const int32_t left = loaded(offset).left;
    const int32_t right = loaded(offset).right;
    // The empty node is taken out of the sibling chain before its page is freed.
    if (left != -1) {
        node(tree, static_cast<uint32_t>(left)).right = right;
        touch(static_cast<uint32_t>(left));
    }
    if (right != -1) {
        node(tree, static_cast<uint32_t>(right)).left = left;
        touch(static_cast<uint32_t>(right));
    }
    release(tree, offset);

    const uint32_t parentOffset = path[level - 1].offset;
    Node& parent = loaded(parentOffset);
    const size_t pos = path[level - 1].pos;
    parent.entries.erase(parent.entries.begin() + static_cast<std::ptrdiff_t>(pos));
    touch(parentOffset);
    if (!parent.entries.empty()) {
        // If the parent lost its last entry, its new last must be carried further up.
        if (pos == parent.entries.size())
            carryLastKey(path, level - 1);
        return;
    }
    // An emptied interior node below the root is removed the same way, one level up.
    if (level - 1 > 0) {
        removeEmpty(tree, path, level - 1);
        return;
    }
    // The root lost its last child: the tag is empty, and its root an empty leaf.
    parent.leaf = true;
    parent.left = parent.right = -1;
    // The layout for an empty leaf is sized for record number 1.
    parent.layout = cdx::LeafLayout::forKeys(tree.keyLength, 1);
}

std::optional<uint32_t> CdxTreeEditor::find(const Tree& tree, std::string_view key)
{
    // Record 0 sorts before any record of the same key, so descent reaches the first entry whose
    // key is not less than `key`.
    const std::vector<Step> path = descend(tree, key, 0);
    const Node* leaf = &loaded(path.back().offset);
    size_t pos = path.back().pos;
    // All entries in the leaf may be below the key while its first match starts the next leaf, so
    // the right sibling's first entry is checked.
    if (pos == leaf->entries.size() && leaf->right != -1) {
        leaf = &node(tree, static_cast<uint32_t>(leaf->right));
        pos = 0;
    }
    if (pos < leaf->entries.size() && leaf->entries[pos].key == key)
        return leaf->entries[pos].recNo;
    return std::nullopt;
}

std::unique_ptr<CdxPageJournal> CdxTreeEditor::commit(const std::filesystem::path& table)
{
    if (!changed())
        return nullptr;
    // The pages as they will be, sorted by offset.
    std::vector<std::pair<uint32_t, std::array<uint8_t, PageSize>>> images;
    // Images come from edited nodes, freed pages and changed headers; sorting by offset writes the
    // file front to back.
    images.reserve(m_dirty.size() + m_freeLinks.size() + m_dirtyHeaders.size());
    for (const auto& [offset, _] : m_dirty) {
        const Node& current = loaded(offset);
        images.emplace_back(offset, std::array<uint8_t, PageSize>{});
        uint8_t* page = images.back().second.data();
        const uint16_t root = current.root ? cdx::NodeAttribute::Root : 0;
        const uint16_t keyLength = current.keyLength;
        if (current.leaf) {
            cdx::LeafPacker packer(keyLength, current.padByte, current.layout);
            for (const Entry& entry : current.entries) {
                if (!packer.add(entry.key, entry.recNo))
                    throw DbfError(ErrorKind::Corrupted, m_path, quotedName(m_path) + ": a leaf overflowed");
            }
            packer.finish(page, root, current.left, current.right);
        } else {
            std::vector<cdx::InteriorEntry> entries;
            entries.reserve(current.entries.size());
            for (const Entry& entry : current.entries)
                entries.push_back({entry.key, entry.recNo, entry.child});
            cdx::writeInterior(page, root, current.left, current.right, keyLength, entries);
        }
    }
    for (const auto& [offset, next] : m_freeLinks) {
        images.emplace_back(offset, std::array<uint8_t, PageSize>{});
        writeLe32(images.back().second.data(), next);
    }
    for (const auto& [offset, _] : m_dirtyHeaders) {
        images.emplace_back(offset, std::array<uint8_t, PageSize>{});
        uint8_t* page = images.back().second.data();
        // The header page is read from disk and only its root at byte 0 and free head at byte 4
        // are replaced.
        readPage(offset, page);
        writeLe32(page, m_headers.at(offset).root);
        writeLe32(page + 4, m_headers.at(offset).freeHead);
    }
    std::sort(images.begin(), images.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    auto journal = std::make_unique<CdxPageJournal>(table, m_path, m_size);
    std::array<uint8_t, PageSize> old{};
    for (const auto& [offset, page] : images) {
        // Only pages inside the old length need old bytes; pages past it were appended, and
        // restore drops them by cutting the file back to that length.
        if (uint64_t{offset} + PageSize <= m_size) {
            readPage(offset, old.data());
            journal->save(offset, old.data());
        }
    }
    // The journal is durable before the first index page is written, so a crash partway through
    // the writes can be undone.
    journal->sync();
    try {
        for (const auto& [offset, page] : images) {
            size_t done = 0;
            while (done < PageSize) {
                const ssize_t n =
                    ::pwrite(m_fd, page.data() + done, PageSize - done, static_cast<off_t>(offset + done));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    throwIoError(m_path, "write", n < 0 ? errno : ENOSPC);
                done += static_cast<size_t>(n);
            }
        }
        if (::fdatasync(m_fd) != 0)
            throwIoError(m_path, "sync", errno);
    } catch (...) {
        // On a failed write the pages are put back at once; if that fails too, the error is kept
        // silent and the original one is rethrown.
        try {
            journal->restore();
        } catch (...) {
            // The journal stays beside the table; the next open puts the index back.
        }
        throw;
    }
    // State is cleared only after success, so a failed commit leaves the edits in memory.
    m_dirty.clear();
    m_freeLinks.clear();
    m_dirtyHeaders.clear();
    // Appended pages are now part of the file, so readPage may read them.
    m_size = std::max(m_size, m_end);
    // The journal goes to the caller still on disk; it is not removed here.
    return journal;
}

} // namespace dorvak::dbf
