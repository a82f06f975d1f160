// cdx_writer.cpp: one pass over the records collects every tag's keys, each tag is
// sorted and its tree built bottom-up, and the pages go to a temporary file.
//
// The directory must sit at 1024 but points at tag headers that come after it, so
// its pages are reserved first: as many as its keys could need with the widest
// entries a file offset can ask for (one page up to 32 tags).

#include "engine/dbf/cdx_writer.h"

#include "engine/dbf/byte_order.h"
#include "engine/dbf/cdx_node.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/table.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvak::dbf {

namespace {

using cdx::HeaderSize;
using cdx::PageSize;

constexpr uint16_t DirectoryKeyLength = 10;
constexpr int32_t NoSibling = -1;

// Keys of one tree: `keys` holds keyLength bytes per entry, `order` the entries
// to store in index order, `recNos` each entry's record number.
struct SortedKeys {
    uint16_t keyLength = 0;
    uint8_t padByte = ' ';
    const std::string* keys = nullptr;
    const std::vector<uint32_t>* order = nullptr;
    const std::vector<uint32_t>* recNos = nullptr;
    uint32_t largestRecNo = 0;

    size_t size() const { return order->size(); }
    std::string_view key(size_t pos) const
    {
        return std::string_view(*keys).substr(size_t{(*order)[pos]} * keyLength, keyLength);
    }
    uint32_t recNo(size_t pos) const { return (*recNos)[(*order)[pos]]; }
};

// Builds the nodes of a tree into `pages`, numbered from file offset `first` on;
// returns the root's offset.
uint32_t buildTree(const SortedKeys& keys, uint32_t first, std::vector<uint8_t>& pages)
{
    pages.clear();
    auto newPage = [&pages, first]() {
        const uint32_t offset = first + static_cast<uint32_t>(pages.size());
        pages.resize(pages.size() + PageSize);
        return offset;
    };
    auto page = [&pages, first](uint32_t offset) { return pages.data() + (offset - first); };

    cdx::LeafPacker packer(keys.keyLength, keys.padByte, cdx::LeafLayout::forKeys(keys.keyLength, keys.largestRecNo));
    std::vector<cdx::InteriorEntry> level;
    uint32_t current = newPage();
    int32_t left = NoSibling;
    for (size_t pos = 0; pos < keys.size(); ++pos) {
        if (packer.add(keys.key(pos), keys.recNo(pos)))
            continue;
        level.push_back({packer.lastKey(), packer.lastRecNo(), current});
        const uint32_t next = newPage();
        packer.finish(page(current), cdx::NodeAttribute::Leaf, left, static_cast<int32_t>(next));
        left = static_cast<int32_t>(current);
        current = next;
        [[maybe_unused]] const bool added = packer.add(keys.key(pos), keys.recNo(pos));
        assert(added); // an empty leaf holds any key of up to MaxKeyLength bytes
    }
    const bool single = level.empty();
    level.push_back({packer.lastKey(), packer.lastRecNo(), current});
    packer.finish(page(current), single ? cdx::NodeAttribute::Leaf | cdx::NodeAttribute::Root
                                        : cdx::NodeAttribute::Leaf,
                  left, NoSibling);
    if (single)
        return current;

    // Interior levels: one entry per child, its last key; up to the capacity per node.
    const size_t capacity = cdx::interiorCapacity(keys.keyLength);
    while (level.size() > 1) {
        const size_t nodes = (level.size() + capacity - 1) / capacity;
        std::vector<cdx::InteriorEntry> above;
        std::vector<cdx::InteriorEntry> entries;
        for (size_t node = 0; node < nodes; ++node) {
            const uint32_t offset = newPage();
            // Spread the children evenly, so no node is left with one or two.
            const size_t from = level.size() * node / nodes;
            const size_t to = level.size() * (node + 1) / nodes;
            entries.assign(std::make_move_iterator(level.begin() + static_cast<std::ptrdiff_t>(from)),
                           std::make_move_iterator(level.begin() + static_cast<std::ptrdiff_t>(to)));
            const int32_t leftNode = node == 0 ? NoSibling : static_cast<int32_t>(offset - PageSize);
            const int32_t rightNode = node + 1 == nodes ? NoSibling : static_cast<int32_t>(offset + PageSize);
            cdx::writeInterior(page(offset), nodes == 1 ? cdx::NodeAttribute::Root : cdx::NodeAttribute::Interior,
                               leftNode, rightNode, keys.keyLength, entries);
            above.push_back({entries.back().key, entries.back().recNo, offset});
        }
        level = std::move(above);
    }
    return level.front().child;
}

// The 1024 bytes of an index header.
std::string indexHeader(uint32_t root, uint16_t keyLength, uint8_t options, bool descending,
                        std::string_view keyExpression, std::string_view forExpression)
{
    std::string bytes(HeaderSize, '\0');
    auto* h = reinterpret_cast<uint8_t*>(bytes.data());
    writeLe32(h, root);
    writeLe32(h + 4, 0); // no free pages
    writeLe16(h + 12, keyLength);
    h[14] = options;
    h[15] = 0x01; // signature
    writeLe16(h + 502, descending ? 1 : 0);
    writeLe16(h + 504, static_cast<uint32_t>(keyExpression.size() + 1));
    writeLe16(h + 506, static_cast<uint32_t>(forExpression.size() + 1));
    writeLe16(h + 508, 0);
    writeLe16(h + 510, static_cast<uint32_t>(keyExpression.size() + 1));
    // The directory has no expressions: an empty view may carry no pointer at all.
    if (!keyExpression.empty())
        std::memcpy(h + PageSize, keyExpression.data(), keyExpression.size());
    if (!forExpression.empty())
        std::memcpy(h + PageSize + keyExpression.size() + 1, forExpression.data(), forExpression.size());
    return bytes;
}

// Pages the directory can need for `tags` tags, whatever the header offsets.
uint32_t directoryPages(size_t tags)
{
    const cdx::LeafLayout widest = cdx::LeafLayout::forKeys(DirectoryKeyLength, 0xFFFFFFFFu);
    const size_t perLeaf = (PageSize - cdx::LeafEntriesStart) / (widest.entryBytes + DirectoryKeyLength);
    size_t level = std::max<size_t>(1, (tags + perLeaf - 1) / perLeaf);
    size_t pages = level;
    while (level > 1) {
        level = (level + cdx::interiorCapacity(DirectoryKeyLength) - 1) / cdx::interiorCapacity(DirectoryKeyLength);
        pages += level;
    }
    return static_cast<uint32_t>(pages);
}

// A new file beside the target under a name no one else uses; removed unless kept.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) : m_target(target)
    {
        std::random_device entropy;
        std::mt19937_64 random((static_cast<uint64_t>(entropy()) << 32) ^ entropy() ^ static_cast<uint64_t>(::getpid()));
        static const char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string suffix = "~";
            for (int idx = 0; idx < 6; ++idx)
                suffix += Letters[random() % (sizeof Letters - 1)];
            m_path = target;
            m_path += suffix;
            m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (m_fd >= 0 || errno != EEXIST)
                break;
        }
        if (m_fd < 0)
            throwIoError(m_path, "create", errno);
        // An index replacing another keeps its permissions.
        struct stat old {};
        if (::stat(target.c_str(), &old) == 0)
            ::fchmod(m_fd, old.st_mode & 07777);
    }
    ~TemporaryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_kept)
            ::unlink(m_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void write(uint64_t offset, const void* data, size_t length)
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        while (length > 0) {
            const ssize_t written = ::pwrite(m_fd, bytes, length, static_cast<off_t>(offset));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                throwIoError(m_path, "write", written < 0 ? errno : ENOSPC);
            bytes += written;
            offset += static_cast<uint64_t>(written);
            length -= static_cast<size_t>(written);
        }
    }

    /// Flushes, closes and renames the file over the target.
    void commit()
    {
        if (::fsync(m_fd) != 0)
            throwIoError(m_path, "write", errno);
        const int closed = ::close(m_fd);
        m_fd = -1;
        if (closed != 0)
            throwIoError(m_path, "write", errno);
        if (::rename(m_path.c_str(), m_target.c_str()) != 0)
            throwIoError(m_target, "replace", errno);
        m_kept = true;
    }

private:
    std::filesystem::path m_target;
    std::filesystem::path m_path;
    int m_fd = -1;
    bool m_kept = false;
};

struct TagBuild {
    const TagKeys* keys = nullptr;
    std::string keyBytes;
    std::vector<uint32_t> recNos;
    std::vector<uint32_t> order;
};

// Sorts a tag's entries by key, then record number, and applies unique and candidate.
void sortTag(TagBuild& build)
{
    const size_t length = build.keys->keyLength();
    const char* bytes = build.keyBytes.data();
    // Most comparisons are settled by the first eight key bytes, compared as one
    // big-endian number next to the entry; only equal prefixes look at the rest.
    struct Item {
        uint64_t prefix;
        uint32_t idx;
    };
    std::vector<Item> items(build.recNos.size());
    const size_t prefixLength = std::min<size_t>(length, 8);
    for (uint32_t idx = 0; idx < items.size(); ++idx) {
        uint64_t prefix = 0;
        const auto* key = reinterpret_cast<const uint8_t*>(bytes + size_t{idx} * length);
        for (size_t pos = 0; pos < 8; ++pos)
            prefix = (prefix << 8) | (pos < prefixLength ? key[pos] : 0);
        items[idx] = {prefix, idx};
    }
    // Entries were collected in record order, so the entry number breaks ties.
    std::sort(items.begin(), items.end(), [bytes, length](const Item& a, const Item& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        if (length > 8) {
            const int c = std::memcmp(bytes + size_t{a.idx} * length + 8, bytes + size_t{b.idx} * length + 8,
                                      length - 8);
            if (c != 0)
                return c < 0;
        }
        return a.idx < b.idx;
    });
    build.order.resize(items.size());
    for (size_t pos = 0; pos < items.size(); ++pos)
        build.order[pos] = items[pos].idx;
    items = {};
    const CdxTagDef& tagDef = build.keys->tagDef();
    if (!tagDef.unique && !tagDef.candidate)
        return;
    auto sameKey = [bytes, length](uint32_t a, uint32_t b) {
        return std::memcmp(bytes + size_t{a} * length, bytes + size_t{b} * length, length) == 0;
    };
    if (tagDef.candidate) {
        const auto repeat = std::adjacent_find(build.order.begin(), build.order.end(), sameKey);
        if (repeat != build.order.end())
            throw DbfError(ErrorKind::BadValue, {},
                           build.keys->describe() + ": records " + std::to_string(build.recNos[*repeat]) + " and " +
                               std::to_string(build.recNos[*(repeat + 1)]) +
                               " have the same key, and a candidate tag holds each key once");
        return;
    }
    // Unique: the first record of each key, which sorts first among its equals.
    build.order.erase(std::unique(build.order.begin(), build.order.end(), sameKey), build.order.end());
}

} // namespace

void writeCdx(const Table& table, std::span<const CdxTagDef> tags, const std::filesystem::path& target,
              const CdxWriteOptions& options)
{
    std::vector<TagKeys> compiled;
    compiled.reserve(tags.size());
    for (const CdxTagDef& tagDef : tags) {
        compiled.emplace_back(tagDef, table, target, options.longFieldNames);
        for (size_t other = 0; other + 1 < compiled.size(); ++other) {
            if (compiled[other].name() == compiled.back().name())
                throw DbfError(ErrorKind::BadArgument, target,
                               compiled.back().describe() + ": the index has two tags of that name");
        }
    }

    // One pass over the records for all tags.
    std::vector<TagBuild> builds(compiled.size());
    for (size_t tagIdx = 0; tagIdx < compiled.size(); ++tagIdx) {
        builds[tagIdx].keys = &compiled[tagIdx];
        if (compiled[tagIdx].tagDef().forExpression.empty()) {
            builds[tagIdx].keyBytes.reserve(size_t{table.recordCount()} * compiled[tagIdx].keyLength());
            builds[tagIdx].recNos.reserve(table.recordCount());
        }
    }
    const uint32_t recordCount = table.recordCount();
    constexpr uint32_t ReleaseEvery = 65536;
    std::string key;
    for (uint32_t recNo = 1; recNo <= recordCount; ++recNo) {
        const std::span<const uint8_t> record = table.rawRecord(recNo);
        for (TagBuild& build : builds) {
            try {
                if (!build.keys->includes(record))
                    continue;
                build.keys->key(record, key);
            } catch (const DbfError& error) {
                throw DbfError(error.kind(), target,
                               build.keys->describe() + ": record " + std::to_string(recNo) + ": " + error.what());
            }
            build.keyBytes += key;
            build.recNos.push_back(recNo);
        }
        if (recNo % ReleaseEvery == 0)
            table.releaseRecords(recNo - ReleaseEvery + 1, recNo);
    }

    TemporaryFile file(target);
    const uint32_t directoryFirst = HeaderSize;
    uint32_t offset = directoryFirst + directoryPages(compiled.size()) * PageSize;
    std::vector<uint8_t> pages;
    std::vector<uint32_t> headerOffsets;
    for (TagBuild& build : builds) {
        try {
            sortTag(build);
        } catch (const DbfError& error) {
            throw DbfError(error.kind(), target, error.what());
        }
        const TagKeys& tag = *build.keys;
        // Node links are signed 32-bit offsets. A leaf holds at least this many keys,
        // and the interior levels (two entries a node at least) need fewer nodes than the leaves.
        const uint64_t perLeaf = (PageSize - cdx::LeafEntriesStart) / (size_t{tag.keyLength()} + 6);
        const uint64_t pagesAtMost = 2 * (build.recNos.size() / perLeaf + 1) + 1;
        if (offset + HeaderSize + pagesAtMost * PageSize > 0x7FFFFFFFu)
            throw DbfError(ErrorKind::BadArgument, target, tag.describe() + ": the index would pass 2 GB");
        SortedKeys sorted{tag.keyLength(), tag.padByte(), &build.keyBytes, &build.order, &build.recNos, recordCount};
        const uint32_t headerOffset = offset;
        const uint32_t root = buildTree(sorted, headerOffset + HeaderSize, pages);
        const std::string header = indexHeader(root, tag.keyLength(), tag.options(), tag.tagDef().descending,
                                               tag.tagDef().keyExpression, tag.tagDef().forExpression);
        if (tag.tagDef().keyExpression.size() + tag.tagDef().forExpression.size() + 2 > PageSize)
            throw DbfError(ErrorKind::BadArgument, target, tag.describe() + ": its expressions are too long");
        file.write(headerOffset, header.data(), header.size());
        file.write(headerOffset + HeaderSize, pages.data(), pages.size());
        headerOffsets.push_back(headerOffset);
        offset = headerOffset + HeaderSize + static_cast<uint32_t>(pages.size());
        build = TagBuild{}; // the keys are written: let them go
    }

    // The directory: tag names, blank-padded, with their header offsets as record numbers.
    std::string names;
    std::vector<uint32_t> order(compiled.size());
    for (size_t tagIdx = 0; tagIdx < compiled.size(); ++tagIdx) {
        std::string name = compiled[tagIdx].name();
        name.resize(DirectoryKeyLength, ' ');
        names += name;
        order[tagIdx] = static_cast<uint32_t>(tagIdx);
    }
    std::sort(order.begin(), order.end(), [&names](uint32_t a, uint32_t b) {
        return names.compare(a * DirectoryKeyLength, DirectoryKeyLength, names, b * DirectoryKeyLength,
                             DirectoryKeyLength) < 0;
    });
    const uint32_t largestOffset = headerOffsets.empty() ? 0 : headerOffsets.back();
    SortedKeys directory{DirectoryKeyLength, ' ', &names, &order, &headerOffsets, largestOffset};
    const uint32_t directoryRoot = buildTree(directory, directoryFirst, pages);
    assert(pages.size() <= directoryPages(compiled.size()) * PageSize);
    uint8_t directoryOptions = cdx::TagOption::Compact | cdx::TagOption::Compound;
    if (options.structural)
        directoryOptions |= cdx::TagOption::Structural;
    const std::string header = indexHeader(directoryRoot, DirectoryKeyLength, directoryOptions, false, {}, {});
    file.write(0, header.data(), header.size());
    file.write(directoryFirst, pages.data(), pages.size());
    // Reserved directory pages the directory did not need stay zero: they lie before the first tag.
    file.commit();
}

} // namespace dorvak::dbf
