// table_append.cpp: appending records, blank or holding values, one at a time or
// many with one write, and the auto-increment values they take.
//
// Another handle may have appended since this one last looked: the count and the
// next auto-increment values are read again from the shared map before each
// append. The end marker goes out in the same write as the last record.

#include "engine/dbf/table.h"

#include "engine/dbf/table_index.h"

#include "engine/dbf/byte_order.h"

#include <algorithm>
#include <cstring>

namespace dorvak::dbf {

// Builds the bytes every new record starts from: spaces across the whole record length, so the
// byte before the first field (fields start at offset 1) is a space too. Memo fields get the
// pointer bytes for block 0. The listed binary types are zero-filled instead of spaces. Each
// varchar that has a length bit is marked empty in the _NullFlags field.
std::string Table::blankRecord() const
{
    std::string record(m_header.recordLength, ' ');
    for (const Field& field : m_header.fields) {
        char* p = record.data() + field.offset;
        if (field.isMemo()) {
            std::string pointer = memoPointerBytes(0, field);
            std::memcpy(p, pointer.data(), field.width);
            continue;
        }
        switch (field.type) {
        case 'T': case 'I': case 'B': case 'Y': case '0': case 'Q':
            std::memset(p, 0, field.width);
            break;
        default:
            break;
        }
        // A blank varchar is the empty text: length bit set, length byte 0.
        if ((field.type == 'V' || field.type == 'Q') && field.varLengthBit >= 0) {
            p[field.width - 1] = 0;
            const Field& flags = m_header.fields[m_header.nullFlagsField];
            // The bit is found in the _NullFlags field by byte and bit position: varLengthBit 11
            // sets mask 1 << 3 in byte 1 of that field.
            record[flags.offset + field.varLengthBit / 8] =
                static_cast<char>(record[flags.offset + field.varLengthBit / 8] | (1 << (field.varLengthBit % 8)));
        }
    }
    return record;
}

// Must run before an append reads m_recordCount as its first index. It refreshes when the mapped
// count at offset 4 differs from the cached one. It then reloads every auto-increment field's next
// value from its descriptor. Finally it checks there is room for one more record.
void Table::syncBeforeAppend()
{
    // Another handle may have appended: its count and auto-increment values are
    // in the shared map, so a glance there spares a system call per record.
    std::span<const uint8_t> count = m_file.bytes(4, 4);
    // An empty span means the map cannot supply the bytes, so the cache is treated as stale.
    if (count.empty() || readLe32(count.data()) != m_header.recordCount ||
        m_recordCount != m_header.recordCount)
        refresh();
    for (int fieldIdx : m_autoincFields) {
        // Descriptors start at byte 32 and are 32 bytes each, with the next value at byte 19:
        // field 2's is at 32 + 64 + 19 = 115.
        std::span<const uint8_t> next = m_file.bytes(32 + 32 * static_cast<uint64_t>(fieldIdx) + 19, 4);
        if (!next.empty())
            m_header.fields[fieldIdx].autoincNext = static_cast<int32_t>(readLe32(next.data()));
    }
    // This checks room for only one record. appendRecords checks the full count again once the
    // fresh count is known.
    if (uint64_t{m_recordCount} + 1 > 0xFFFFFFFFu)
        throw DbfError(ErrorKind::BadArgument, path(), quotedName(path()) + " cannot hold more records");
    noteIndexedWrite(m_recordCount + 1, nullptr, nullptr);
}

// record must point at the start of a record, since the field offset is added here. With next 5
// and step 1, the record gets 5 and next becomes 6. The addition is done unsigned, so it wraps
// rather than overflowing a signed value.
void Table::assignAutoinc(uint8_t* record, int fieldIdx)
{
    Field& field = m_header.fields[fieldIdx];
    writeLe32(record + field.offset, static_cast<uint32_t>(field.autoincNext));
    field.autoincNext = static_cast<int32_t>(static_cast<uint32_t>(field.autoincNext) + field.autoincStep);
}

// firstIdx is zero-based: index 0 lands right after the header. Intermediate chunks write only
// record bytes. The auto-increment values, the record count at offset 4 and the dirty flag change
// only with the last write, so other handles keep seeing the old count until then.
void Table::writeAppended(uint32_t firstIdx, const std::string& records, uint32_t count, bool last)
{
    m_file.write(m_header.headerLength + uint64_t{firstIdx} * m_header.recordLength, records.data(), records.size());
    if (!last)
        return;
    for (int fieldIdx : m_autoincFields) {
        uint8_t next[4];
        writeLe32(next, static_cast<uint32_t>(m_header.fields[fieldIdx].autoincNext));
        m_file.write(32 + 32 * static_cast<uint64_t>(fieldIdx) + 19, next, 4);
    }
    // count excludes the end marker held in records: with 10 records and 3 appended, firstIdx is
    // 10 and the count becomes 13.
    m_recordCount = firstIdx + count;
    m_header.recordCount = m_recordCount;
    uint8_t countBytes[4];
    writeLe32(countBytes, m_recordCount);
    m_file.write(4, countBytes, 4);
    m_headerDirty = true;
}

// The change is committed only after the append returns, so an exception skips own.commit().
uint32_t Table::appendRecord()
{
    OwnChanges own(*this);
    const uint32_t recNo = appendRecords(1);
    own.commit();
    return recNo;
}

// Returns the one-based number of the first new record. A count of 0 writes nothing and returns
// the current count.
uint32_t Table::appendRecords(uint32_t count)
{
    checkWritable();
    if (count == 0)
        return m_recordCount;
    syncBeforeAppend();
    // Rechecked with the real count, because syncBeforeAppend allowed for only one record.
    if (uint64_t{m_recordCount} + count > 0xFFFFFFFFu)
        throw DbfError(ErrorKind::BadArgument, path(), quotedName(path()) + " cannot hold more records");
    const uint32_t firstIdx = m_recordCount;
    const std::string blank = blankRecord();
    static constexpr size_t ChunkBytes = 1 << 20;
    // Writes about 1 MiB per call: a 100-byte record gives 10485 records per chunk. A record
    // longer than 1 MiB still goes out one per chunk.
    const uint32_t perChunk = static_cast<uint32_t>(std::max<size_t>(1, ChunkBytes / m_header.recordLength));
    std::string buffer;
    uint32_t written = 0;
    while (written < count) {
        const uint32_t n = std::min(perChunk, count - written);
        buffer.clear();
        for (uint32_t recIdx = 0; recIdx < n; ++recIdx) {
            const size_t at = buffer.size();
            buffer += blank;
            // Each record takes its own values, in record order.
            for (int fieldIdx : m_autoincFields)
                assignAutoinc(reinterpret_cast<uint8_t*>(buffer.data() + at), fieldIdx);
        }
        const bool last = written + n == count;
        if (last)
            buffer.push_back(0x1A);
        writeAppended(firstIdx + written, buffer, n, last);
        written += n;
    }
    return firstIdx + 1;
}

// One value is needed per user field, in m_userFields order; _NullFlags is not among them.
void Table::checkRecordValues(std::span<const Value> values) const
{
    if (values.size() != m_userFields.size()) {
        throw DbfError(ErrorKind::BadArgument, path(),
                       quotedName(path()) + " has " + std::to_string(m_userFields.size()) + " fields, not " +
                           std::to_string(values.size()));
    }
}

// A null value leaves the field blank, with two exceptions. An auto-increment field in a Visual
// FoxPro table takes its next value. A field with a null bit has the null encoded.
void Table::encodeNewRecord(std::span<const Value> values, const std::string& blank, std::string& records)
{
    const size_t start = records.size();
    records += blank;
    uint8_t* bytes = reinterpret_cast<uint8_t*>(records.data() + start);
    for (size_t pos = 0; pos < values.size(); ++pos) {
        const int fieldIdx = m_userFields[pos];
        const Field& field = m_header.fields[fieldIdx];
        if (values[pos].isNull()) {
            if (field.isAutoinc() && m_header.isVisualFoxPro())
                assignAutoinc(bytes, fieldIdx);
            else if (field.nullBit >= 0)
                encodeInto(bytes, fieldIdx, values[pos]);
            continue;
        }
        encodeInto(bytes, fieldIdx, values[pos]);
    }
}

uint32_t Table::appendRecord(std::span<const Value> values)
{
    OwnChanges own(*this);
    checkWritable();
    // Values are checked before the sync, so a wrong count touches nothing.
    checkRecordValues(values);
    syncBeforeAppend();
    std::string record;
    encodeNewRecord(values, blankRecord(), record);
    record.push_back(0x1A); // the end marker goes in the same write
    const uint32_t firstIdx = m_recordCount;
    writeAppended(firstIdx, record, 1, true);
    const auto result = firstIdx + 1;
    own.commit();
    return result;
}

uint32_t Table::appendRecords(std::span<const std::vector<Value>> rows)
{
    checkWritable();
    // Every row is checked before anything is written, so one bad row appends none.
    for (const std::vector<Value>& values : rows)
        checkRecordValues(values);
    if (rows.empty())
        return m_recordCount + 1;
    syncBeforeAppend();
    if (uint64_t{m_recordCount} + rows.size() > 0xFFFFFFFFu)
        throw DbfError(ErrorKind::BadArgument, path(), quotedName(path()) + " cannot hold more records");
    const std::string blank = blankRecord();
    std::string records;
    // The extra byte is for the end marker.
    records.reserve(rows.size() * blank.size() + 1);
    for (const std::vector<Value>& values : rows)
        encodeNewRecord(values, blank, records);
    records.push_back(0x1A);
    const uint32_t firstIdx = m_recordCount;
    writeAppended(firstIdx, records, static_cast<uint32_t>(rows.size()), true);
    return firstIdx + 1;
}

// Writes the value straight into the descriptor and the cached field. A later syncBeforeAppend
// reads it back from the same bytes.
void Table::setAutoincNext(int fieldIdx, int32_t next)
{
    checkWritable();
    checkField(fieldIdx);
    if (!m_header.fields[fieldIdx].isAutoinc()) {
        throw DbfError(ErrorKind::BadArgument, path(),
                       quotedName(path()) + ": field " + m_header.fields[fieldIdx].name +
                           " does not auto-increment");
    }
    uint8_t bytes[4];
    writeLe32(bytes, static_cast<uint32_t>(next));
    m_file.write(32 + 32 * static_cast<uint64_t>(fieldIdx) + 19, bytes, 4);
    m_header.fields[fieldIdx].autoincNext = next;
}

} // namespace dorvak::dbf
