// value.cpp: constructors and text forms of field values.

#include "engine/dbf/value.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

namespace dorvak::dbf {

Value Value::fromLogical(bool v)
{
    Value value;
    value.kind = Kind::Logical;
    value.logical = v;
    return value;
}

Value Value::fromInteger(int64_t v)
{
    Value value;
    value.kind = Kind::Integer;
    value.integer = v;
    return value;
}

Value Value::fromDouble(double v)
{
    Value value;
    value.kind = Kind::Double;
    value.number = v;
    return value;
}

Value Value::fromCurrency(int64_t timesTenThousand)
{
    Value value;
    value.kind = Kind::Currency;
    value.integer = timesTenThousand;
    return value;
}

Value Value::fromDate(const CivilDate& date)
{
    Value value;
    value.kind = Kind::Date;
    value.julianDay = julianDayFromCivil(date);
    return value;
}

Value Value::fromDateTime(const CivilDate& date, int hour, int minute, int second, int millisecond)
{
    Value value;
    value.kind = Kind::DateTime;
    value.julianDay = julianDayFromCivil(date);
    // There are no range checks. 13:35:39.000 gives (13 × 60 + 35) × 60 + 39 = 48939 seconds,
    // which is 48939000 milliseconds.
    value.milliseconds = ((hour * 60 + minute) * 60 + second) * 1000 + millisecond;
    return value;
}

Value Value::fromText(std::string_view utf8)
{
    Value value;
    value.kind = Kind::Text;
    value.bytes.assign(utf8);
    return value;
}

Value Value::fromBinary(std::string_view data)
{
    Value value;
    value.kind = Kind::Binary;
    value.bytes.assign(data);
    return value;
}

Value Value::blankOf(Kind kind)
{
    Value value;
    value.kind = kind;
    value.blank = true;
    return value;
}

void Value::clear()
{
    kind = Kind::Null;
    blank = false;
    logical = false;
    integer = 0;
    number = 0.0;
    julianDay = 0;
    milliseconds = 0;
    bytes.clear();
}

double Value::toDouble() const
{
    switch (kind) {
    case Kind::Integer: return static_cast<double>(integer);
    case Kind::Double: return number;
    // Currency holds ten-thousandths, so 180000 becomes 18.0. Null, date, datetime, text and
    // binary values all give 0.
    case Kind::Currency: return static_cast<double>(integer) / 10000.0;
    case Kind::Logical: return logical ? 1.0 : 0.0;
    default: return 0.0;
    }
}

std::string Value::toDisplayString() const
{
    char text[64];
    switch (kind) {
    case Kind::Null:
        return ".NULL.";
    case Kind::Logical:
        return blank ? "" : (logical ? ".T." : ".F.");
    case Kind::Integer:
        if (blank)
            return "";
        std::snprintf(text, sizeof text, "%" PRId64, integer);
        return text;
    case Kind::Double:
        if (blank)
            return "";
        std::snprintf(text, sizeof text, "%.15g", number);
        return text;
    case Kind::Currency: {
        // Currency ignores blank and always prints a number. The magnitude is taken in unsigned
        // arithmetic, so even the most negative int64 negates without overflow; -123456 prints as
        // -12.3456.
        const uint64_t magnitude = integer < 0 ? 0 - static_cast<uint64_t>(integer) : static_cast<uint64_t>(integer);
        std::snprintf(text, sizeof text, "%s%" PRIu64 ".%04" PRIu64, integer < 0 ? "-" : "", magnitude / 10000,
                      magnitude % 10000);
        return text;
    }
    case Kind::Date:
        return blank ? "" : isoDate(civilFromJulianDay(julianDay));
    case Kind::DateTime: {
        if (blank)
            return "";
        // Files carry milliseconds one off a whole second; show the nearest second.
        int64_t seconds = (static_cast<int64_t>(milliseconds) + 500) / 1000;
        int32_t day = julianDay;
        // A time that rounds up to 86400 seconds rolls over to 00:00:00 of the next day. For
        // example, 48938999 ms rounds to 48939 s, shown as 13:35:39.
        if (seconds >= 86400) {
            seconds -= 86400;
            ++day;
        }
        std::snprintf(text, sizeof text, "%s %02d:%02d:%02d", isoDate(civilFromJulianDay(day)).c_str(),
                      static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                      static_cast<int>(seconds % 60));
        return text;
    }
    case Kind::Text:
    case Kind::Binary:
        // Text and binary values are returned as their bytes, unquoted.
        return bytes;
    }
    return {};
}

bool Value::operator==(const Value& other) const
{
    // Blank values of the same kind are equal whatever their payload. Text and Binary values with
    // the same bytes differ, because their kinds differ.
    if (kind != other.kind || blank != other.blank)
        return false;
    if (blank)
        return true;
    switch (kind) {
    case Kind::Null: return true;
    case Kind::Logical: return logical == other.logical;
    case Kind::Integer:
    case Kind::Currency: return integer == other.integer;
    // Two NaNs count as equal here, unlike with the built-in ==.
    case Kind::Double: return number == other.number || (std::isnan(number) && std::isnan(other.number));
    case Kind::Date: return julianDay == other.julianDay;
    case Kind::DateTime: return julianDay == other.julianDay && milliseconds == other.milliseconds;
    case Kind::Text:
    case Kind::Binary: return bytes == other.bytes;
    }
    return false;
}

} // namespace dorvak::dbf
