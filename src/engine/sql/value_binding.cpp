// value_binding.cpp: converting values between SQLite, parameters and fields.

#include "engine/sql/value_binding.h"

#include "engine/sql/sql_error.h"

#include <sqlite3.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace dorvak::sql {

using dbf::Value;

namespace {

// Narrows the view from both ends without copying, so the result points into the caller's text and
// is valid only while that text is. The unsigned char cast keeps std::isspace defined for bytes
// above 127.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Formats the error for a value a field refuses. Texts are quoted and other kinds use their
// display string, cut to 57 characters plus "..." when over 60. A field PRICE of type N, width 10,
// 2 decimals refusing the text abc reads "field PRICE N(10,2): cannot hold 'abc'". With no
// decimals the ",2" part is omitted.
[[noreturn]] void cannotHold(const dbf::Field& field, const Value& value)
{
    std::string shown = value.kind == Value::Kind::Text ? "'" + value.bytes + "'" : value.toDisplayString();
    if (shown.size() > 60)
        shown = shown.substr(0, 57) + "...";
    std::string type = std::string(1, field.type) + "(" + std::to_string(field.width);
    if (field.decimals)
        type += "," + std::to_string(field.decimals);
    throw SqlError("field " + field.name + " " + type + "): cannot hold " + shown);
}

bool parseNumber(std::string_view text, double& out)
{
    // The copy gives strtod a terminated string without the surrounding spaces.
    const std::string copy(trimmed(text));
    if (copy.empty())
        return false;
    char* end = nullptr;
    out = std::strtod(copy.c_str(), &end);
    // Succeeds only if strtod used every character and the result is finite, so "12abc", "inf",
    // "nan" and an overflowing "1e999" all fail.
    return end == copy.c_str() + copy.size() && std::isfinite(out);
}

// Reads exactly count decimal digits from pos, e.g. digits("ab12", 2, 2) is 12. A missing or
// non-digit character gives -1, which the callers' range checks then reject.
int digits(std::string_view text, size_t pos, size_t count)
{
    int value = 0;
    for (size_t idx = pos; idx < pos + count; ++idx) {
        if (idx >= text.size() || !std::isdigit(static_cast<unsigned char>(text[idx])))
            return -1;
        value = value * 10 + (text[idx] - '0');
    }
    return value;
}

} // namespace

std::string numberText(double number)
{
    char text[64];
    // Whole numbers below 1e15 in size print without a decimal part, e.g. 12 rather than 12.000000
    // or 1.2e+01.
    if (number == std::floor(number) && std::fabs(number) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", number);
        return text;
    }
    // Tries precisions 1 to 17 and stops at the first whose text reads back as the same double.
    // For 12.5: 1 gives "1e+01", 2 gives "12", 3 gives "12.5", which matches. Seventeen
    // significant digits are enough for any finite double.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, number);
        if (std::strtod(text, nullptr) == number)
            break;
    }
    return text;
}

std::optional<Value> parseIsoDateTime(std::string_view text)
{
    text = trimmed(text);
    // The dashes at positions 4 and 7 fix the layout YYYY-MM-DD before any digit is read.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const dbf::CivilDate date{digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2)};
    if (date.year < 1 || !dbf::isValidCivil(date))
        return std::nullopt;
    if (text.size() == 10)
        return Value::fromDate(date);
    // Beyond the date, the text needs ' ' or 'T' at position 10 and at least HH:MM with ':' at 13.
    // Seconds at 17-18 are optional.
    if ((text[10] != ' ' && text[10] != 'T') || text.size() < 16 || text[13] != ':')
        return std::nullopt;
    const int hour = digits(text, 11, 2);
    const int minute = digits(text, 14, 2);
    int second = 0;
    int millisecond = 0;
    if (text.size() > 16) {
        if (text[16] != ':' || text.size() < 19)
            return std::nullopt;
        second = digits(text, 17, 2);
        if (text.size() > 19) {
            // The fraction may have at most three digits (total length 23) and is scaled to
            // milliseconds: ".5" becomes 500 and ".05" becomes 50.
            if (text[19] != '.' || text.size() > 23)
                return std::nullopt;
            const std::string_view fraction = text.substr(20);
            millisecond = digits(fraction, 0, fraction.size());
            for (size_t idx = fraction.size(); idx < 3; ++idx)
                millisecond *= 10;
        }
    }
    // Any time part that held a non-digit reads as -1 and fails here together with the
    // out-of-range values.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0)
        return std::nullopt;
    return Value::fromDateTime(date, hour, minute, second, millisecond);
}

// Maps SQLite's storage class to the Value kind. NULL and any other class become Value::null().
// Text and blob lengths come from sqlite3_value_bytes, so embedded zero bytes are kept.
Value valueFromSqlite(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return Value::fromInteger(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return Value::fromDouble(sqlite3_value_double(value));
    case SQLITE_TEXT:
        return Value::fromText(std::string_view(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                                static_cast<size_t>(sqlite3_value_bytes(value))));
    case SQLITE_BLOB: {
        const void* data = sqlite3_value_blob(value);
        return Value::fromBinary(
            std::string_view(static_cast<const char*>(data), static_cast<size_t>(sqlite3_value_bytes(value))));
    }
    default: return Value::null();
    }
}

// Calls clear() on out before setting the new kind so nothing from the previous row's value
// remains. Text and blob reuse the existing bytes capacity through assign().
void readSqliteValue(sqlite3_value* value, Value& out)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        out.clear();
        out.kind = Value::Kind::Integer;
        out.integer = sqlite3_value_int64(value);
        return;
    case SQLITE_FLOAT:
        out.clear();
        out.kind = Value::Kind::Double;
        out.number = sqlite3_value_double(value);
        return;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const bool text = sqlite3_value_type(value) == SQLITE_TEXT;
        const char* data = text ? reinterpret_cast<const char*>(sqlite3_value_text(value))
                                : static_cast<const char*>(sqlite3_value_blob(value));
        const auto size = static_cast<size_t>(sqlite3_value_bytes(value));
        out.clear();
        out.kind = text ? Value::Kind::Text : Value::Kind::Binary;
        // A zero-length blob can come back as a null pointer, so an empty string stands in for it.
        out.bytes.assign(data ? data : "", size);
        return;
    }
    default: out.clear();
    }
}

void bindValue(sqlite3_stmt* statement, int index, const Value& value)
{
    int rc = SQLITE_OK;
    // A blank date or datetime binds the empty text, the empty date. Any other blank non-text kind
    // binds integer 0, so a blank logical is false and a blank number 0. Blank texts fall through
    // and bind their bytes.
    if (value.blank && (value.kind == Value::Kind::Date || value.kind == Value::Kind::DateTime)) {
        rc = sqlite3_bind_text(statement, index, "", 0, SQLITE_STATIC); // the empty date
    } else if (value.blank && value.kind != Value::Kind::Text && value.kind != Value::Kind::Binary) {
        rc = sqlite3_bind_int(statement, index, 0);
    } else {
        switch (value.kind) {
        case Value::Kind::Null: rc = sqlite3_bind_null(statement, index); break;
        case Value::Kind::Logical: rc = sqlite3_bind_int(statement, index, value.logical ? 1 : 0); break;
        case Value::Kind::Integer: rc = sqlite3_bind_int64(statement, index, value.integer); break;
        case Value::Kind::Double: rc = sqlite3_bind_double(statement, index, value.number); break;
        case Value::Kind::Currency:
            // Currency is held as an integer in ten-thousandths: 125000 binds as 12.5.
            rc = sqlite3_bind_double(statement, index, static_cast<double>(value.integer) / 10000.0);
            break;
        case Value::Kind::Date:
        case Value::Kind::DateTime: {
            const std::string text = value.toDisplayString();
            // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the local
            // string dies at the end of this block.
            rc = sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        case Value::Kind::Text:
            rc = sqlite3_bind_text64(statement, index, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
            break;
        case Value::Kind::Binary:
            rc = sqlite3_bind_blob64(statement, index, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT);
            break;
        }
    }
    if (rc != SQLITE_OK)
        throw SqlError(std::string("cannot bind a parameter: ") + sqlite3_errstr(rc));
}

Value valueForField(const Value& value, const dbf::Field& field)
{
    using Kind = Value::Kind;
    // NULL passes through unchanged for every field type.
    if (value.isNull())
        return value;
    switch (field.type) {
    case 'C':
    case 'V':
    case 'M':
        switch (value.kind) {
        case Kind::Text:
        case Kind::Binary: return value;
        case Kind::Integer: return Value::fromText(std::to_string(value.integer));
        // numberText keeps doubles short, so 12.5 is stored as "12.5" and not with six decimals.
        case Kind::Double: return Value::fromText(numberText(value.number));
        default: return value.blank ? Value::fromText("") : Value::fromText(value.toDisplayString());
        }
    case 'N':
    case 'F':
    case 'B':
    case 'Y':
    case 'I': {
        Value number = value;
        if (value.kind == Kind::Text) {
            double parsed = 0;
            // A text of only spaces stores a blank number: Integer for an 'I' field, Double for
            // the others.
            if (trimmed(value.bytes).empty())
                return Value::blankOf(field.type == 'I' ? Kind::Integer : Kind::Double);
            if (!parseNumber(value.bytes, parsed))
                cannotHold(field, value);
            // Whole parsed values below 9e15 become Integer, under 2^53, so the cast loses
            // nothing. Others stay Double, e.g. "7" gives 7 and "7.25" gives 7.25.
            number = parsed == std::floor(parsed) && std::fabs(parsed) < 9e15
                         ? Value::fromInteger(static_cast<int64_t>(parsed))
                         : Value::fromDouble(parsed);
        } else if (value.kind == Kind::Logical) {
            number = Value::fromInteger(value.logical ? 1 : 0);
        } else if (value.kind != Kind::Integer && value.kind != Kind::Double && value.kind != Kind::Currency) {
            cannotHold(field, value);
        }
        if (number.blank)
            return number;
        if (field.type == 'I') {
            // Rounds to the nearest whole number and refuses anything outside the 32-bit range:
            // 2.6 stores 3. An Integer value keeps its own number.
            const double rounded = std::round(number.toDouble());
            if (rounded < std::numeric_limits<int32_t>::min() || rounded > std::numeric_limits<int32_t>::max())
                cannotHold(field, value);
            return Value::fromInteger(number.kind == Kind::Integer ? number.integer : static_cast<int64_t>(rounded));
        }
        if (field.type == 'Y') {
            if (number.kind == Kind::Currency)
                return number;
            // Scales to ten-thousandths and rounds: 1.23456 becomes 12346, i.e. 1.2346. The
            // negated test also refuses NaN, and 9.2e18 stays below the int64 limit.
            const double scaled = std::round(number.toDouble() * 10000.0);
            if (!(std::fabs(scaled) < 9.2e18))
                cannotHold(field, value);
            return Value::fromCurrency(static_cast<int64_t>(scaled));
        }
        // 'B' fields always get a Double. 'N' and 'F' keep whichever of Integer or Double the
        // value had.
        if (field.type == 'B')
            return Value::fromDouble(number.toDouble());
        return number;
    }
    case 'L':
        switch (value.kind) {
        case Kind::Logical: return value;
        // Any nonzero number is true.
        case Kind::Integer: return Value::fromLogical(value.integer != 0);
        case Kind::Double: return Value::fromLogical(value.number != 0);
        case Kind::Text: {
            std::string word(trimmed(value.bytes));
            for (char& c : word)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (word.empty())
                return Value::blankOf(Kind::Logical);
            // Words are compared after trimming and upper-casing, so " yes" fails but "true",
            // ".t." and "1" are true. Whitespace-only text gives a blank logical.
            if (word == "T" || word == ".T." || word == "Y" || word == ".Y." || word == "TRUE" || word == "1")
                return Value::fromLogical(true);
            if (word == "F" || word == ".F." || word == "N" || word == ".N." || word == "FALSE" || word == "0")
                return Value::fromLogical(false);
            cannotHold(field, value);
        }
        default: cannotHold(field, value);
        }
    case 'D':
    case 'T': {
        Value moment = value;
        if (value.kind == Kind::Text) {
            if (trimmed(value.bytes).empty())
                return Value::blankOf(field.type == 'D' ? Kind::Date : Kind::DateTime);
            std::optional<Value> parsed = parseIsoDateTime(value.bytes);
            if (!parsed)
                cannotHold(field, value);
            moment = *parsed;
        } else if (value.kind != Kind::Date && value.kind != Kind::DateTime) {
            cannotHold(field, value);
        }
        if (moment.blank)
            return moment;
        // Storing a datetime in a 'D' field keeps the date and zeroes its milliseconds. A date in
        // a 'T' field becomes a datetime with milliseconds zero.
        if (field.type == 'D' && moment.kind == Kind::DateTime) {
            moment.kind = Kind::Date;
            moment.milliseconds = 0;
        } else if (field.type == 'T' && moment.kind == Kind::Date) {
            moment.kind = Kind::DateTime;
            moment.milliseconds = 0;
        }
        return moment;
    }
    default: // G, P, W, Q and binary memos
        // Text or binary bytes are stored as Binary. Any other kind is refused.
        if (value.kind == Kind::Binary || value.kind == Kind::Text)
            return Value::fromBinary(value.bytes);
        cannotHold(field, value);
    }
}

// Calls valueForField only when the kind might change. NULL anywhere, text or binary for C/V/M,
// Integer or Double for N/F, and Double for B are left untouched, so long texts are not copied.
// Every other field type always goes through valueForField.
void fitToField(Value& value, const dbf::Field& field)
{
    using Kind = Value::Kind;
    bool suits = value.isNull();
    switch (field.type) {
    case 'C':
    case 'V':
    case 'M': suits = suits || value.kind == Kind::Text || value.kind == Kind::Binary; break;
    case 'N':
    case 'F': suits = suits || value.kind == Kind::Integer || value.kind == Kind::Double; break;
    case 'B': suits = suits || value.kind == Kind::Double; break;
    default: break;
    }
    if (!suits)
        value = valueForField(value, field);
}

} // namespace dorvak::sql
