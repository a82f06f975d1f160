// table_write.cpp: changing records in place: values, raw field bytes and the
// deletion flag.
//
// A change is made on a copy of the record and written with one write from the
// first to the last byte that differs, so a reader of the shared map sees the
// record whole before or after. Inside changes (table_changes.cpp) the record's
// old bytes are saved first.

#include "engine/dbf/table.h"

#include "engine/dbf/table_index.h"

#include <cstring>

namespace dorvak::dbf {

void Table::setValue(uint32_t recNo, int fieldIdx, const Value& value)
{
    OwnChanges own(*this);
    checkWritable();
    checkField(fieldIdx);
    std::string record(reinterpret_cast<const char*>(recordPtr(recNo)), m_header.recordLength);
    encodeInto(reinterpret_cast<uint8_t*>(record.data()), fieldIdx, value);
    writeChangedBytes(recNo, record);
    own.commit();
}

void Table::setRawField(uint32_t recNo, int fieldIdx, std::span<const uint8_t> bytes)
{
    OwnChanges own(*this);
    checkWritable();
    checkField(fieldIdx);
    const Field& field = m_header.fields[fieldIdx];
    if (bytes.size() != field.width) {
        throw DbfError(ErrorKind::BadArgument, path(),
                       quotedName(path()) + ": field " + field.name + " is " + std::to_string(field.width) +
                           " bytes wide, not " + std::to_string(bytes.size()));
    }
    std::string record(reinterpret_cast<const char*>(recordPtr(recNo)), m_header.recordLength);
    std::memcpy(record.data() + field.offset, bytes.data(), bytes.size());
    if (field.nullBit >= 0)
        setNullFlagBit(reinterpret_cast<uint8_t*>(record.data()), field.nullBit, false);
    writeChangedBytes(recNo, record);
    own.commit();
}

void Table::writeChangedBytes(uint32_t recNo, const std::string& record)
{
    // One write from the first to the last byte that differs: a field and, when
    // its bits changed, the _NullFlags bytes.
    const uint8_t* current = recordPtr(recNo);
    size_t first = 0;
    while (first < record.size() && static_cast<uint8_t>(record[first]) == current[first])
        ++first;
    if (first < record.size())
        noteIndexedWrite(recNo, current, reinterpret_cast<const uint8_t*>(record.data()));
    if (m_journal)
        journalRecord(recNo);
    m_headerDirty = true;
    if (first == record.size())
        return;
    size_t last = record.size();
    while (last > first && static_cast<uint8_t>(record[last - 1]) == current[last - 1])
        --last;
    m_file.write(m_header.headerLength + uint64_t{recNo - 1} * m_header.recordLength + first, record.data() + first,
                 last - first);
}

void Table::setDeleted(uint32_t recNo, bool deleted)
{
    OwnChanges own(*this);
    checkWritable();
    const uint8_t flag = deleted ? '*' : ' ';
    const uint8_t* current = recordPtr(recNo);
    if (*current != flag) {
        std::string after(reinterpret_cast<const char*>(current), m_header.recordLength);
        after[0] = static_cast<char>(flag);
        noteIndexedWrite(recNo, current, reinterpret_cast<const uint8_t*>(after.data()));
    }
    if (m_journal)
        journalRecord(recNo);
    m_file.write(m_header.headerLength + uint64_t{recNo - 1} * m_header.recordLength, &flag, 1);
    m_headerDirty = true;
    own.commit();
}

void Table::setValues(uint32_t recNo, std::span<const int> fieldIdxs, std::span<const Value> values)
{
    OwnChanges own(*this);
    checkWritable();
    std::string record(reinterpret_cast<const char*>(recordPtr(recNo)), m_header.recordLength);
    for (size_t idx = 0; idx < fieldIdxs.size() && idx < values.size(); ++idx) {
        checkField(fieldIdxs[idx]);
        encodeInto(reinterpret_cast<uint8_t*>(record.data()), fieldIdxs[idx], values[idx]);
    }
    writeChangedBytes(recNo, record);
    own.commit();
}

} // namespace dorvak::dbf
