// dbf_vtab.cpp: the SQLite virtual-table module that presents one DBF file as a table.
//
//   CREATE VIRTUAL TABLE temp.t0 USING dbf('/data/orders.dbf', 0, 0);
//   SELECT CITY, COUNT(*) FROM t0 WHERE recno IN (2, 5) GROUP BY CITY;
//
// Two hidden columns carry the record number (also the rowid) and the deletion flag. An
// equality or IN list on the record number becomes a direct seek; every other constraint
// is left to SQLite. Registered DIRECTONLY, so a view or trigger stored in a database
// cannot make us open a file. Texts go to SQLite as copies: see resultValue.
//
// Speed: each column gets a decode plan when the table is opened, so the common field
// types (ASCII C, N, F, I, L) go from the record bytes straight to SQLite; the rest take
// the general Table::read path. A GROUP BY over character columns is served grouped
// (records bucketed by key in one pass, groups in key order), so SQLite aggregates as
// rows arrive instead of sorting every record first: see groupRecords.

#include "engine/sql/dbf_vtab.h"

// Project
#include "engine/codepage/codec.h"
#include "engine/codepage/ascii.h"
#include "engine/dbf/byte_order.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/numeric_text.h"
#include "engine/dbf/table.h"
#include "engine/sql/dbf_vtab_values.h"
#include "engine/sql/quoting.h"
#include "engine/sql/sql_error.h"

// SQLite
#include <sqlite3.h>

// std
#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dorvak::sql {
namespace {

using dbf::Value;

static constexpr std::string_view Usage = "arguments are ('file.dbf', codepage, deleted)";

/// How a column's value is read: straight from the record bytes for the common field
/// types, through Table::read (and a cached Value) for everything else.
enum class Decode : uint8_t {
    General,   // Table::read: memos, V, D, T, B, Y, dBase 7 layouts, unknown letters
    Character, // C: ASCII bytes as they are; other bytes through the general path
    Numeric,   // N, F: parseNumeric, as Table::read does it
    Integer,   // I, little-endian
    Logical,   // L
};

struct ColumnPlan {
    Decode decode = Decode::General;
    uint32_t offset = 0;   // bytes from the start of the record (deletion flag included)
    uint16_t width = 0;    // bytes
    uint8_t decimals = 0;  // N, F
    uint8_t nullMask = 0;  // the field's bit in the _NullFlags byte at nullByte; 0: never null
    uint32_t nullByte = 0; // offset in the record

    bool isNull(const uint8_t* record) const { return (record[nullByte] & nullMask) != 0; }
};

/// One open virtual table: the DBF file and how its columns map to fields.
struct DbfVtab : sqlite3_vtab {
    std::unique_ptr<dbf::Table> table;
    std::vector<int> fieldIndexes; // SQL column -> index into table->fields()
    std::vector<ColumnPlan> plans; // SQL column -> how it is decoded
    int recnoColumn = 0;           // the first hidden column, right after the user fields
    int deletedColumn = 0;
    bool showDeleted = false;
    std::string* memoDamage = nullptr; // the connection's note of the first unreadable memo
};

// Errors ------------------------------------------------------------------------

void setVtabError(sqlite3_vtab* vtab, const char* message)
{
    sqlite3_free(vtab->zErrMsg);
    vtab->zErrMsg = sqlite3_mprintf("%s", message);
}

/// Runs a method body and turns an escaping exception into an SQLite error code with
/// its message in zErrMsg, the way every entry point below reports failures.
template <typename Body>
int guarded(sqlite3_vtab* vtab, Body&& body)
{
    try {
        body();
        return SQLITE_OK;
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    } catch (const std::exception& error) {
        setVtabError(vtab, error.what());
    } catch (...) {
        setVtabError(vtab, "dbf module: unexpected error");
    }
    return SQLITE_ERROR;
}

// Arguments and declaration -------------------------------------------------------

struct Arguments {
    std::string file;
    int codePage = 0;
    bool showDeleted = false;
};

std::string_view trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

/// An argument as SQLite passes it (its source text) without SQL quotes: 'a''b', "a",
/// [a] and `a` give their contents; anything else stands for itself.
std::string unquoted(std::string_view text)
{
    text = trimmed(text);
    if (text.size() < 2)
        return std::string(text);
    const char open = text.front();
    const char close = open == '[' ? ']' : open;
    if ((open != '\'' && open != '"' && open != '`' && open != '[') || text.back() != close)
        return std::string(text);
    std::string out;
    for (size_t pos = 1; pos + 1 < text.size(); ++pos) {
        out += text[pos];
        if (text[pos] == close && open != '[' && text[pos + 1] == close)
            ++pos; // a doubled delimiter stands for one
    }
    return out;
}

bool parseInt(const std::string& text, int& out)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

Arguments parseArguments(int argc, const char* const* argv)
{
    // argv[0..2] are the module, database and table names; ours follow.
    const int given = argc - 3;
    Arguments args;
    if (given >= 1)
        args.file = unquoted(argv[3]);
    if (given < 1 || args.file.empty())
        throw SqlError("dbf module: no file given; " + std::string(Usage));
    if (given > 3)
        throw SqlError("dbf module: too many arguments; " + std::string(Usage));
    if (given >= 2) {
        const std::string text = unquoted(argv[4]);
        if (!parseInt(text, args.codePage) || args.codePage < 0)
            throw SqlError("dbf module: code page '" + text + "' is not a number");
        if (args.codePage != 0 && !codepage::isSupported(args.codePage))
            throw SqlError("dbf module: code page " + text + " is not supported");
    }
    if (given >= 3) {
        const std::string text = unquoted(argv[5]);
        int flag = 0;
        if (!parseInt(text, flag) || (flag != 0 && flag != 1))
            throw SqlError("dbf module: deleted must be 0 or 1, not '" + text + "'");
        args.showDeleted = flag == 1;
    }
    return args;
}

/// The declared type of a field's column. Affinity only steers comparisons with
/// literals (virtual tables do not convert what xColumn returns); the collation makes
/// padded character values equal their trimmed form.
const char* declaredType(const dbf::Field& field)
{
    if (field.isMemo())
        return field.type == dbf::FieldType::Memo ? "TEXT" : "BLOB"; // G, P, W; B in dBase files
    switch (field.type) {
    case dbf::FieldType::Character:
    case dbf::FieldType::Varchar:
        return "TEXT COLLATE RTRIM";
    case dbf::FieldType::Numeric:
    case dbf::FieldType::Float:
        return field.decimals > 0 ? "REAL" : "INTEGER";
    case dbf::FieldType::Integer:
    case dbf::FieldType::Logical:
        return "INTEGER";
    case dbf::FieldType::Double:
    case dbf::FieldType::Currency:
        return "REAL";
    case dbf::FieldType::Varbinary:
        return "BLOB";
    default: // D, T and letters we do not know
        return "TEXT";
    }
}

std::string declaration(const dbf::Table& table, const std::vector<std::string>& names)
{
    const std::vector<int>& userFields = table.userFields();
    std::string sql = "CREATE TABLE x(";
    for (size_t pos = 0; pos < userFields.size(); ++pos) {
        sql += quoteIdentifier(names[pos]);
        sql += ' ';
        sql += declaredType(table.fields()[userFields[pos]]);
        sql += ", ";
    }
    sql += quoteIdentifier(names[userFields.size()]) + " INTEGER HIDDEN, ";
    sql += quoteIdentifier(names[userFields.size() + 1]) + " INTEGER HIDDEN)";
    return sql;
}

ColumnPlan planFor(const dbf::Table& table, const dbf::Field& field)
{
    ColumnPlan plan;
    plan.offset = field.offset;
    plan.width = field.width;
    plan.decimals = field.decimals;
    if (field.nullBit >= 0) {
        const dbf::Field& flags = table.fields()[static_cast<size_t>(table.header().nullFlagsField)];
        plan.nullByte = flags.offset + static_cast<uint32_t>(field.nullBit / 8);
        plan.nullMask = static_cast<uint8_t>(1u << (field.nullBit % 8));
    }
    if (field.isMemo())
        return plan;
    const bool dBase7 = table.layout() == dbf::Layout::DBase7;
    switch (field.type) {
    case 'C':
        plan.decode = Decode::Character;
        break;
    case 'N':
    case 'F':
        plan.decode = Decode::Numeric;
        break;
    case 'I':
        if (!dBase7 && field.width >= 4)
            plan.decode = Decode::Integer;
        break;
    case 'L':
        if (field.width >= 1)
            plan.decode = Decode::Logical;
        break;
    default:
        break;
    }
    return plan;
}

/// True when `plan` is a character column whose values group as their bytes do: every
/// value has the field's width, so equal under RTRIM is equal byte for byte.
bool groupsByBytes(const ColumnPlan& plan)
{
    return plan.decode == Decode::Character;
}

/// The record number a constraint value names, with the INTEGER affinity SQLite gives
/// the recno column when comparing ('3' and 3.0 name record 3); 0 when none does.
uint32_t recordNumberOf(sqlite3_value* value, uint32_t recordCount)
{
    std::unique_ptr<sqlite3_value, decltype(&sqlite3_value_free)> converted(nullptr, &sqlite3_value_free);
    int type = sqlite3_value_type(value);
    if (type == SQLITE_TEXT) {
        // Converting changes the value, and xFilter's arguments are not ours to change.
        converted.reset(sqlite3_value_dup(value));
        if (!converted)
            throw std::bad_alloc();
        value = converted.get();
        type = sqlite3_value_numeric_type(value);
    }
    int64_t number = 0;
    if (type == SQLITE_INTEGER) {
        number = sqlite3_value_int64(value);
    } else if (type == SQLITE_FLOAT) {
        const double real = sqlite3_value_double(value);
        if (!(real >= 1.0 && real <= static_cast<double>(recordCount))) // also false for NaN
            return 0;
        number = static_cast<int64_t>(real);
        if (static_cast<double>(number) != real)
            return 0; // 3.5 names no record
    } else {
        return 0; // NULL, a blob or a text that is not a number equals no record number
    }
    return number >= 1 && number <= int64_t{recordCount} ? static_cast<uint32_t>(number) : 0;
}

// Cursor ------------------------------------------------------------------------

/// The plan xBestIndex picks, passed to xFilter as idxNum: see DbfCursor::filter.
enum Plan : int { FullScan = 0, SeekOne = 1, SeekList = 2, PlanMask = 3, Grouped = 4 };

/// The SQL column numbers after "by " in a grouped plan's idxStr ("scan grouped by 1,4").
std::vector<int> groupColumnsOf(const char* idxStr)
{
    std::vector<int> columns;
    const std::string_view text = idxStr ? idxStr : "";
    const size_t at = text.find(" by ");
    if (at == std::string_view::npos)
        return columns;
    const char* pos = text.data() + at + 4;
    const char* end = text.data() + text.size();
    while (pos < end) {
        int column = 0;
        const auto [next, ec] = std::from_chars(pos, end, column);
        if (ec != std::errc())
            break;
        columns.push_back(column);
        pos = next < end && *next == ',' ? next + 1 : next;
        if (next == end)
            break;
    }
    return columns;
}

/// Hash and equality over string_view, so a key is looked up without a copy.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

class DbfCursor : public sqlite3_vtab_cursor {
public:
    explicit DbfCursor(DbfVtab& vtab)
        : sqlite3_vtab_cursor{}, m_vtab(vtab), m_values(vtab.fieldIndexes.size()),
          m_decodedRecNo(vtab.fieldIndexes.size(), 0)
    {
    }

    // xFilter. idxNum is the plan, idxStr says the same in words for EXPLAIN QUERY PLAN
    // ("SCAN t0 VIRTUAL TABLE INDEX 1:recno="):
    //   FullScan  0  "scan"      no arguments; every record in physical order.
    //   SeekOne   1  "recno="    argv[0] is a record number (or a text or real naming one).
    //   SeekList  2  "recno IN"  argv[0] is an IN list, read with sqlite3_vtab_in_first/next.
    // Records come out in ascending record number on every path; deleted ones are
    // skipped unless the table shows them.
    //   Grouped   4  (added to one of the above) "... grouped by 2,5": the same records,
    // reordered so that those with equal values in the listed character columns are
    // adjacent. See groupRecords for the order.
    void filter(int idxNum, const char* idxStr, [[maybe_unused]] int argc, sqlite3_value** argv)
    {
        const uint32_t recordCount = m_vtab.table->recordCount();
        const int plan = idxNum & PlanMask;
        // A new statement may follow a write through another handle: decode afresh.
        std::fill(m_decodedRecNo.begin(), m_decodedRecNo.end(), 0);
        m_seekList.clear();
        m_listPos = 0;
        m_recNo = 0;
        m_eof = false;
        m_useList = plan != FullScan;
        assert(!m_useList || argc == 1); // every seek plan asks xBestIndex for one argument
        if (plan == SeekOne) {
            if (const uint32_t recNo = recordNumberOf(argv[0], recordCount))
                m_seekList.push_back(recNo);
        } else if (plan == SeekList) {
            sqlite3_value* item = nullptr;
            int rc = sqlite3_vtab_in_first(argv[0], &item);
            for (; rc == SQLITE_OK && item; rc = sqlite3_vtab_in_next(argv[0], &item)) {
                if (const uint32_t recNo = recordNumberOf(item, recordCount))
                    m_seekList.push_back(recNo);
            }
            if (rc != SQLITE_OK && rc != SQLITE_DONE)
                throw SqlError(std::string("dbf module: cannot read an IN list: ") + sqlite3_errstr(rc));
            // Physical order, each record once: the plan may have consumed ORDER BY recno.
            std::sort(m_seekList.begin(), m_seekList.end());
            m_seekList.erase(std::unique(m_seekList.begin(), m_seekList.end()), m_seekList.end());
        } else {
            m_lastRecNo = recordCount;
        }
        if (idxNum & Grouped)
            groupRecords(groupColumnsOf(idxStr));
        next();
    }

    void next()
    {
        const dbf::Table& table = *m_vtab.table;
        const bool showDeleted = m_vtab.showDeleted;
        if (m_useList) {
            while (m_listPos < m_seekList.size()) {
                const uint32_t recNo = m_seekList[m_listPos++];
                if (showDeleted || !table.isDeleted(recNo)) {
                    m_recNo = recNo;
                    return;
                }
            }
        } else {
            while (m_recNo < m_lastRecNo) {
                ++m_recNo;
                if (showDeleted || !table.isDeleted(m_recNo))
                    return;
            }
        }
        m_eof = true;
    }

    bool eof() const { return m_eof; }
    uint32_t recNo() const { return m_recNo; }

    void column(sqlite3_context* context, int columnIdx)
    {
        if (columnIdx == m_vtab.recnoColumn) {
            sqlite3_result_int64(context, m_recNo);
            return;
        }
        if (columnIdx == m_vtab.deletedColumn) {
            sqlite3_result_int(context, m_vtab.table->isDeleted(m_recNo) ? 1 : 0);
            return;
        }
        // The common types straight from the record; each gives what resultValue would
        // give for the Value Table::read makes of the same bytes.
        const ColumnPlan& plan = m_vtab.plans[static_cast<size_t>(columnIdx)];
        if (plan.decode != Decode::General) {
            const uint8_t* record = m_vtab.table->rawRecord(m_recNo).data();
            if (plan.isNull(record)) {
                sqlite3_result_null(context);
                return;
            }
            const uint8_t* p = record + plan.offset;
            switch (plan.decode) {
            case Decode::Character:
                if (codepage::asciiPrefix(p, plan.width) == plan.width) {
                    sqlite3_result_text(context, reinterpret_cast<const char*>(p), plan.width, SQLITE_TRANSIENT);
                    return;
                }
                break; // bytes of the code page: decoded below
            case Decode::Numeric: {
                bool isInteger = false;
                int64_t integer = 0;
                double number = 0;
                if (!dbf::parseNumeric(p, plan.width, integer, number, isInteger))
                    sqlite3_result_int(context, 0); // blank, asterisks or junk: a blank number
                else if (isInteger && plan.decimals == 0)
                    sqlite3_result_int64(context, integer);
                else
                    sqlite3_result_double(context, number);
                return;
            }
            case Decode::Integer:
                sqlite3_result_int64(context, static_cast<int32_t>(dbf::readLe32(p)));
                return;
            case Decode::Logical:
                sqlite3_result_int(context, p[0] == 'T' || p[0] == 't' || p[0] == 'Y' || p[0] == 'y' ? 1 : 0);
                return;
            case Decode::General:
                break;
            }
        }
        Value& value = m_values[static_cast<size_t>(columnIdx)];
        if (m_decodedRecNo[static_cast<size_t>(columnIdx)] != m_recNo) {
            m_decodedRecNo[static_cast<size_t>(columnIdx)] = 0; // stays 0 when read() throws
            m_vtab.table->read(m_recNo, m_vtab.fieldIndexes[static_cast<size_t>(columnIdx)], value);
            m_decodedRecNo[static_cast<size_t>(columnIdx)] = m_recNo;
        }
        resultValue(context, value);
    }

private:
    /// Reorders the records the plan visits so that equal keys are adjacent, for a GROUP
    /// BY that SQLite then aggregates as rows arrive. The records are bucketed by key in
    /// one pass (a key is the columns' bytes, or their decoded text when not ASCII), and
    /// the groups come out in the order SQLite's own sort would give: NULL first, then
    /// texts compared byte for byte as UTF-8, column by column. Inside a group records
    /// keep ascending record numbers, so sums add up in the same order as before.
    void groupRecords(const std::vector<int>& columns)
    {
        const dbf::Table& table = *m_vtab.table;
        const bool showDeleted = m_vtab.showDeleted;
        std::vector<uint32_t> records;
        if (m_useList) {
            records.swap(m_seekList);
        } else {
            records.reserve(m_lastRecNo);
            for (uint32_t recNo = 1; recNo <= m_lastRecNo; ++recNo)
                records.push_back(recNo);
        }

        // Pass 1: the group of each record. A key encodes the values SQLite would see
        // so that comparing keys byte for byte orders them as its sort would: see
        // appendKey. Keys of ASCII values are their bytes, so most need no decoding.
        std::unordered_map<std::string, uint32_t, KeyHash, std::equal_to<>> groupIds;
        std::vector<uint32_t> groupSizes;
        std::vector<uint32_t> groupOf;
        groupOf.reserve(records.size());
        std::string key;
        Value decoded;
        size_t kept = 0;
        for (const uint32_t recNo : records) {
            const uint8_t* record = table.rawRecord(recNo).data();
            if (!showDeleted && record[0] == '*')
                continue;
            key.clear();
            for (const int column : columns) {
                const ColumnPlan& plan = m_vtab.plans[static_cast<size_t>(column)];
                const uint8_t* p = record + plan.offset;
                if (plan.isNull(record)) {
                    key += '\0';
                } else if (codepage::asciiPrefix(p, plan.width) == plan.width) {
                    appendKey(key, std::string_view(reinterpret_cast<const char*>(p), plan.width));
                } else {
                    table.read(recNo, m_vtab.fieldIndexes[static_cast<size_t>(column)], decoded);
                    appendKey(key, decoded.bytes);
                }
            }
            auto found = groupIds.find(std::string_view(key));
            if (found == groupIds.end()) {
                found = groupIds.emplace(key, static_cast<uint32_t>(groupSizes.size())).first;
                groupSizes.push_back(0);
            }
            ++groupSizes[found->second];
            groupOf.push_back(found->second);
            records[kept++] = recNo;
        }
        records.resize(kept);

        std::vector<const std::string*> keys(groupSizes.size());
        for (const auto& [text, groupIdx] : groupIds)
            keys[groupIdx] = &text;
        std::vector<uint32_t> order(groupSizes.size());
        for (uint32_t groupIdx = 0; groupIdx < order.size(); ++groupIdx)
            order[groupIdx] = groupIdx;
        std::sort(order.begin(), order.end(), [&](uint32_t left, uint32_t right) { return *keys[left] < *keys[right]; });

        // Pass 2: each record to its group's place, keeping record order inside groups.
        std::vector<uint32_t> start(groupSizes.size());
        uint32_t at = 0;
        for (const uint32_t groupIdx : order) {
            start[groupIdx] = at;
            at += groupSizes[groupIdx];
        }
        m_seekList.assign(records.size(), 0);
        for (size_t pos = 0; pos < records.size(); ++pos)
            m_seekList[start[groupOf[pos]]++] = records[pos];
        m_useList = true;
    }

    /// Appends a text value to a group key: 1, then the bytes with each 0 written as 0 255,
    /// then 0 0. A NULL is a single 0. Byte order of the keys is then the order of the
    /// values column by column: NULL first, a text before any longer text it begins.
    static void appendKey(std::string& key, std::string_view text)
    {
        key += '\1';
        for (size_t from = 0;;) {
            const size_t zero = text.find('\0', from);
            key.append(text.substr(from, zero - from));
            if (zero == std::string_view::npos)
                break;
            key += '\0';
            key += '\xFF';
            from = zero + 1;
        }
        key += '\0';
        key += '\0';
    }

    DbfVtab& m_vtab;
    std::vector<Value> m_values;          // per column, buffers reused from record to record
    std::vector<uint32_t> m_decodedRecNo; // per column: the record m_values holds, 0 for none
    std::vector<uint32_t> m_seekList;     // the records to visit when m_useList: see filter
    size_t m_listPos = 0;
    bool m_useList = false;
    uint32_t m_recNo = 0;     // current record, 1-based
    uint32_t m_lastRecNo = 0; // FullScan: the last record to visit
    bool m_eof = true;
};

DbfVtab& vtabOf(sqlite3_vtab* base) { return *static_cast<DbfVtab*>(base); }
DbfCursor& cursorOf(sqlite3_vtab_cursor* base) { return *static_cast<DbfCursor*>(base); }

// Module methods ------------------------------------------------------------------

int dbfConnect(sqlite3* db, void* aux, int argc, const char* const* argv, sqlite3_vtab** vtabOut,
               char** errorOut)
{
    *vtabOut = nullptr;
    try {
        const Arguments args = parseArguments(argc, argv);
        auto vtab = std::make_unique<DbfVtab>();
        dbf::OpenOptions options;
        options.codePage = args.codePage;
        vtab->table = dbf::Table::open(args.file, options);
        vtab->showDeleted = args.showDeleted;
        vtab->memoDamage = static_cast<std::string*>(aux);
        vtab->fieldIndexes = vtab->table->userFields();
        for (const int fieldIdx : vtab->fieldIndexes)
            vtab->plans.push_back(planFor(*vtab->table, vtab->table->fields()[static_cast<size_t>(fieldIdx)]));
        vtab->recnoColumn = static_cast<int>(vtab->fieldIndexes.size());
        vtab->deletedColumn = vtab->recnoColumn + 1;

        const std::string sql = declaration(*vtab->table, dbfColumnNames(*vtab->table));
        if (sqlite3_declare_vtab(db, sql.c_str()) != SQLITE_OK) {
            throw SqlError("dbf module: cannot declare the columns of " + dbf::quotedName(vtab->table->path()) +
                           ": " + sqlite3_errmsg(db));
        }
        sqlite3_vtab_config(db, SQLITE_VTAB_DIRECTONLY);
        *vtabOut = vtab.release();
        return SQLITE_OK;
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    } catch (const std::exception& error) {
        *errorOut = sqlite3_mprintf("%s", error.what());
    } catch (...) {
        *errorOut = sqlite3_mprintf("dbf module: unexpected error");
    }
    return SQLITE_ERROR;
}

// Two functions, not one: a module whose xCreate is its xConnect would also be
// eponymous, and "SELECT * FROM dbf" would try to open a table without a file name.
int dbfCreate(sqlite3* db, void* aux, int argc, const char* const* argv, sqlite3_vtab** vtabOut, char** errorOut)
{
    return dbfConnect(db, aux, argc, argv, vtabOut, errorOut);
}

int dbfReconnect(sqlite3* db, void* aux, int argc, const char* const* argv, sqlite3_vtab** vtabOut, char** errorOut)
{
    return dbfConnect(db, aux, argc, argv, vtabOut, errorOut);
}

int dbfDisconnect(sqlite3_vtab* base)
{
    DbfVtab* vtab = static_cast<DbfVtab*>(base);
    sqlite3_free(vtab->zErrMsg);
    delete vtab;
    return SQLITE_OK;
}

int dbfBestIndex(sqlite3_vtab* base, sqlite3_index_info* info)
{
    const DbfVtab& vtab = vtabOf(base);
    return guarded(base, [&] {
        int seek = -1;
        for (int idx = 0; idx < info->nConstraint && seek < 0; ++idx) {
            const auto& constraint = info->aConstraint[idx];
            const bool onRecNo = constraint.iColumn == vtab.recnoColumn || constraint.iColumn == -1;
            const bool equality =
                constraint.op == SQLITE_INDEX_CONSTRAINT_EQ || constraint.op == SQLITE_INDEX_CONSTRAINT_IS;
            if (constraint.usable && onRecNo && equality)
                seek = idx;
        }
        const double recordCount = vtab.table->recordCount();
        if (seek >= 0) {
            info->aConstraintUsage[seek].argvIndex = 1;
            info->aConstraintUsage[seek].omit = 1;
            if (sqlite3_vtab_in(info, seek, -1)) {
                sqlite3_vtab_in(info, seek, 1);
                info->idxNum = SeekList;
                info->idxStr = sqlite3_mprintf("recno IN");
                info->estimatedCost = 10;
                info->estimatedRows = 10;
            } else {
                info->idxNum = SeekOne;
                info->idxStr = sqlite3_mprintf("recno=");
                info->estimatedCost = 1;
                info->estimatedRows = 1;
                info->idxFlags |= SQLITE_INDEX_SCAN_UNIQUE;
            }
        } else {
            info->idxNum = FullScan;
            info->idxStr = sqlite3_mprintf("scan");
            info->estimatedCost = 10 + recordCount; // above any seek, even on a tiny table
            info->estimatedRows = static_cast<sqlite3_int64>(recordCount);
        }
        if (!info->idxStr)
            throw std::bad_alloc();
        info->needToFreeIdxStr = 1;

        // Records come in physical order; recno is unique, so terms after it do not
        // matter. (SQLite itself drops this when it feeds an IN list one value at a time.)
        if (info->nOrderBy >= 1) {
            const auto& first = info->aOrderBy[0];
            if ((first.iColumn == vtab.recnoColumn || first.iColumn == -1) && !first.desc)
                info->orderByConsumed = 1;
        }
        // A GROUP BY on character columns only (distinct mode 1: rows need only come
        // grouped, in any order): served grouped, which spares SQLite its sorter.
        if (!info->orderByConsumed && info->nOrderBy >= 1 && sqlite3_vtab_distinct(info) == 1) {
            std::string columns;
            bool allCharacter = true;
            for (int idx = 0; idx < info->nOrderBy && allCharacter; ++idx) {
                const int column = info->aOrderBy[idx].iColumn;
                allCharacter = column >= 0 && column < vtab.recnoColumn &&
                               groupsByBytes(vtab.plans[static_cast<size_t>(column)]);
                columns += (idx ? "," : "") + std::to_string(column);
            }
            if (allCharacter) {
                char* text = sqlite3_mprintf("%s grouped by %s", info->idxStr, columns.c_str());
                if (!text)
                    throw std::bad_alloc();
                sqlite3_free(info->idxStr);
                info->idxStr = text;
                info->idxNum |= Grouped;
                info->orderByConsumed = 1;
            }
        }
    });
}

int dbfOpen(sqlite3_vtab* base, sqlite3_vtab_cursor** cursorOut)
{
    *cursorOut = nullptr;
    return guarded(base, [&] { *cursorOut = new DbfCursor(vtabOf(base)); });
}

int dbfClose(sqlite3_vtab_cursor* base)
{
    // The end of a scan: a memo it could not read is passed on to the connection.
    const DbfVtab& vtab = vtabOf(base->pVtab);
    if (vtab.memoDamage && vtab.memoDamage->empty()) {
        if (const std::string damage = vtab.table->memoDamage(); !damage.empty())
            *vtab.memoDamage = dbf::quotedName(vtab.table->path()) + ", " + damage;
    }
    delete static_cast<DbfCursor*>(base);
    return SQLITE_OK;
}

int dbfFilter(sqlite3_vtab_cursor* base, int idxNum, const char* idxStr, int argc, sqlite3_value** argv)
{
    return guarded(base->pVtab, [&] { cursorOf(base).filter(idxNum, idxStr, argc, argv); });
}

int dbfNext(sqlite3_vtab_cursor* base)
{
    return guarded(base->pVtab, [&] { cursorOf(base).next(); });
}

int dbfEof(sqlite3_vtab_cursor* base)
{
    return cursorOf(base).eof() ? 1 : 0;
}

int dbfColumn(sqlite3_vtab_cursor* base, sqlite3_context* context, int columnIdx)
{
    try {
        cursorOf(base).column(context, columnIdx);
        return SQLITE_OK;
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
        return SQLITE_NOMEM;
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    } catch (...) {
        sqlite3_result_error(context, "dbf module: unexpected error", -1);
    }
    return SQLITE_ERROR;
}

int dbfRowid(sqlite3_vtab_cursor* base, sqlite3_int64* rowid)
{
    *rowid = cursorOf(base).recNo();
    return SQLITE_OK;
}

// No xUpdate: SQLite refuses INSERT, UPDATE and DELETE with "table t0 may not be modified".
const sqlite3_module DbfModule = {
    /* iVersion      */ 0,
    /* xCreate       */ dbfCreate,
    /* xConnect      */ dbfReconnect,
    /* xBestIndex    */ dbfBestIndex,
    /* xDisconnect   */ dbfDisconnect,
    /* xDestroy      */ dbfDisconnect, // nothing of ours to remove: the file stays
    /* xOpen         */ dbfOpen,
    /* xClose        */ dbfClose,
    /* xFilter       */ dbfFilter,
    /* xNext         */ dbfNext,
    /* xEof          */ dbfEof,
    /* xColumn       */ dbfColumn,
    /* xRowid        */ dbfRowid,
    /* xUpdate       */ nullptr,
    /* xBegin        */ nullptr,
    /* xSync         */ nullptr,
    /* xCommit       */ nullptr,
    /* xRollback     */ nullptr,
    /* xFindFunction */ nullptr,
    /* xRename       */ nullptr,
    /* xSavepoint    */ nullptr,
    /* xRelease      */ nullptr,
    /* xRollbackTo   */ nullptr,
    /* xShadowName   */ nullptr,
};

} // namespace

void registerDbfModule(sqlite3* db, std::string* memoDamage)
{
    const int rc = sqlite3_create_module_v2(db, "dbf", &DbfModule, memoDamage, nullptr);
    if (rc != SQLITE_OK)
        throw SqlError(std::string("cannot register the dbf module: ") + sqlite3_errmsg(db));
}

std::vector<std::string> dbfColumnNames(const dbf::Table& table)
{
    std::vector<std::string> names;
    auto taken = [&names](std::string_view name) {
        return std::any_of(names.begin(), names.end(),
                           [name](const std::string& other) { return dbf::sameFieldName(other, name); });
    };
    const std::vector<int>& userFields = table.userFields();
    for (size_t pos = 0; pos < userFields.size(); ++pos) {
        std::string base = table.fields()[userFields[pos]].name;
        if (base.empty())
            base = "FIELD" + std::to_string(pos + 1);
        std::string name = base;
        for (int suffix = 2; taken(name); ++suffix)
            name = base + "_" + std::to_string(suffix);
        names.push_back(std::move(name));
    }
    for (const char* hidden : {"recno", "deleted"}) {
        std::string name = hidden;
        while (taken(name))
            name.insert(0, "_");
        names.push_back(std::move(name));
    }
    return names;
}

bool fewGroupsLikely(const dbf::Table& table, const std::vector<int>& fieldIdxs)
{
    // Below this many records the sorter's work is too small to win back the sample
    // and the hashing: small tables keep the plain plan.
    static constexpr uint32_t GroupedFrom = 50000;
    static constexpr uint32_t SampleSize = 4096;
    const uint32_t recordCount = table.recordCount();
    if (recordCount < GroupedFrom)
        return false;
    const uint32_t sampled = SampleSize;
    std::vector<std::string> keys(sampled);
    for (uint32_t idx = 0; idx < sampled; ++idx) {
        const auto recNo = static_cast<uint32_t>(uint64_t{idx} * recordCount / sampled + 1);
        const std::span<const uint8_t> record = table.rawRecord(recNo);
        for (const int fieldIdx : fieldIdxs) {
            const dbf::Field& field = table.fields()[static_cast<size_t>(fieldIdx)];
            keys[idx].append(reinterpret_cast<const char*>(record.data()) + field.offset, field.width);
        }
    }
    // The kernel maps pages around each one read: let them go, so that the sample does
    // not count as a second copy of the file in resident memory.
    table.releaseRecords(1, recordCount);
    std::sort(keys.begin(), keys.end());
    const size_t distinct = static_cast<size_t>(std::unique(keys.begin(), keys.end()) - keys.begin());
    return distinct * 4 <= sampled;
}

} // namespace dorvak::sql
