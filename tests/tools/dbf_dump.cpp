// dbf_dump.cpp: prints a table as JSON lines, for the cross-checks against other
// DBF readers: one line with the header facts, then one line per record.
//
//   dbf_dump [--code-page N] table.dbf
//
// Values: NULL as {"null":true}, blank numbers, dates and logicals as null, numbers as JSON numbers, dates
// as "YYYY-MM-DD", datetimes as "YYYY-MM-DD HH:MM:SS.mmm", texts as stored
// (trailing blanks kept), binary data as "hex:..." .

#include "engine/dbf/table.h"
#include "support/json.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Appends the text as a quoted, escaped JSON string built by the test support's jsonString.
void putJsonString(std::string& out, std::string_view text)
{
    out += dorvak::test::jsonString(text);
}

// Order matters: a NULL is reported before the blank check, and a blank Text or Binary value falls
// through to be printed as stored, while other blank kinds print as null.
void putValue(std::string& out, const dorvak::dbf::Value& value)
{
    using Kind = dorvak::dbf::Value::Kind;
    // 64 bytes hold the widest text written here: an int64, a %.17g double or a full datetime.
    char text[64];
    if (value.isNull()) {
        out += "{\"null\":true}";
        return;
    }
    if (value.blank && value.kind != Kind::Text && value.kind != Kind::Binary) {
        out += "null";
        return;
    }
    switch (value.kind) {
    case Kind::Logical: out += value.logical ? "true" : "false"; break;
    case Kind::Integer:
        std::snprintf(text, sizeof text, "%" PRId64, value.integer);
        out += text;
        break;
    case Kind::Double:
        // %.17g prints enough digits to give back the same double, so 0.1 appears as
        // 0.10000000000000001.
        std::snprintf(text, sizeof text, "%.17g", value.number);
        out += text;
        break;
    case Kind::Currency:
        // Currency goes out as its display text without quotes, so it reads as a JSON number.
        out += value.toDisplayString();
        break;
    case Kind::Date: putJsonString(out, value.toDisplayString()); break;
    case Kind::DateTime: {
        const auto date = dorvak::dbf::civilFromJulianDay(value.julianDay);
        const int ms = value.milliseconds;
        // milliseconds counts from midnight: 45296789 gives 12 hours, 754 minutes mod 60 = 34,
        // 45296 seconds mod 60 = 56 and 789 ms, so 12:34:56.789.
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", date.year, date.month, date.day,
                      ms / 3600000, ms / 60000 % 60, ms / 1000 % 60, ms % 1000);
        putJsonString(out, text);
        break;
    }
    case Kind::Text: putJsonString(out, value.bytes); break;
    case Kind::Binary: {
        std::string hex = "hex:";
        // Reading bytes as unsigned char keeps a byte above 0x7f at two hex digits instead of a
        // sign-extended value.
        for (unsigned char c : value.bytes) {
            std::snprintf(text, sizeof text, "%02x", c);
            hex += text;
        }
        putJsonString(out, hex);
        break;
    }
    case Kind::Null: out += "null"; break;
    }
}

// Maps the table's layout to the name in the header line; a value not listed gives an empty name.
const char* layoutName(dorvak::dbf::Layout layout)
{
    switch (layout) {
    case dorvak::dbf::Layout::DBase2: return "dbase2";
    case dorvak::dbf::Layout::DBase3: return "dbase3";
    case dorvak::dbf::Layout::DBase4: return "dbase4";
    case dorvak::dbf::Layout::FoxPro2: return "foxpro2";
    case dorvak::dbf::Layout::VisualFoxPro: return "vfp";
    case dorvak::dbf::Layout::DBase7: return "dbase7";
    }
    return "";
}

} // namespace

int main(int argc, char** argv)
{
    dorvak::dbf::OpenOptions options;
    int argIdx = 1;
    // --code-page is taken only when more than three arguments exist, so a file name can still
    // follow it; atoi turns a non-number into 0.
    if (argc > 3 && std::strcmp(argv[1], "--code-page") == 0) {
        options.codePage = std::atoi(argv[2]);
        argIdx = 3;
    }
    // Exactly one argument must remain, the table; anything else prints usage and exits with 2,
    // apart from 1 for a failure to open or read.
    if (argIdx + 1 != argc) {
        std::fprintf(stderr, "usage: dbf_dump [--code-page N] table.dbf\n");
        return 2;
    }
    try {
        auto table = dorvak::dbf::Table::open(argv[argIdx], options);
        // Both the record count the table works with and the count stored in the header are
        // printed, so a reader can see when the two differ.
        std::string line = "{\"type\":" + std::to_string(table->header().fileType) +
                           ",\"records\":" + std::to_string(table->recordCount()) +
                           ",\"header_records\":" + std::to_string(table->header().recordCount) +
                           ",\"code_page\":" + std::to_string(table->codePage()) + ",\"layout\":\"" +
                           layoutName(table->layout()) + "\",\"fields\":[";
        // userFields holds indexes into fields; only those fields are printed, and the values
        // below use the same indexes in the same order, so each value lines up with its field
        // entry.
        for (size_t pos = 0; pos < table->userFields().size(); ++pos) {
            const auto& field = table->fields()[table->userFields()[pos]];
            if (pos)
                line += ',';
            line += "{\"name\":";
            putJsonString(line, field.name);
            line += ",\"type\":";
            putJsonString(line, std::string(1, field.type));
            line += ",\"width\":" + std::to_string(field.width) + ",\"decimals\":" + std::to_string(field.decimals) +
                    ",\"nullable\":" + (field.acceptsNull() ? "true" : "false") + "}";
        }
        line += "],\"problems\":[";
        for (size_t idx = 0; idx < table->problems().size(); ++idx) {
            if (idx)
                line += ',';
            putJsonString(line, table->problems()[idx].message);
        }
        line += "]}\n";
        std::fputs(line.c_str(), stdout);
        dorvak::dbf::Value value;
        // Record numbers start at 1; the one Value is refilled by each read.
        for (uint32_t recNo = 1; recNo <= table->recordCount(); ++recNo) {
            line = "{\"recno\":" + std::to_string(recNo) + ",\"deleted\":" + (table->isDeleted(recNo) ? "true" : "false") +
                   ",\"values\":[";
            for (size_t pos = 0; pos < table->userFields().size(); ++pos) {
                if (pos)
                    line += ',';
                table->read(recNo, table->userFields()[pos], value);
                putValue(line, value);
            }
            line += "]}\n";
            std::fputs(line.c_str(), stdout);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dbf_dump: %s\n", error.what());
        return 1;
    }
    return 0;
}
