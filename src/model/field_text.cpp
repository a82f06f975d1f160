/*
 * Turns a text typed into a grid cell into the dbf::Value a field stores, or throws
 * std::invalid_argument with a message that names the field and quotes the text. parseFieldText
 * turns blob fields away and passes character and memo fields through the table's codec. It maps
 * empty input to blankValue and sends each other type to its own parser. Dates are read in the
 * same displayDateFormat the grid shows them in, and numbers also accept the locale's decimal
 * separator.
 */
#include "model/field_text.h"

#include "engine/codepage/codec.h"
#include "engine/dbf/date_time.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace dorvak::model {

using dbf::Value;

namespace {

std::string quoted(const QString& text)
{
    return "\"" + text.toStdString() + "\"";
}

[[noreturn]] void rejectText(const DatasetColumn& column, const QString& text, const std::string& why)
{
    // Example message: field NAME: "abc" is not a number.
    throw std::invalid_argument("field " + column.fieldName.toStdString() + ": " + quoted(text) + " " + why);
}

struct ParsedNumber {
    bool isInteger = false; // `integer` holds it exactly
    int64_t integer = 0;
    double number = 0.0;
};

/// A number as typed: blanks around it, '.' or the locale's decimal separator.
bool parseNumber(const QString& text, ParsedNumber& out)
{
    // Every occurrence of the locale separator is replaced: under a comma locale, 1,5 becomes 1.5.
    QString normalized = text.trimmed();
    const QString point = QLocale::system().decimalPoint();
    if (!point.isEmpty() && point != QLatin1String("."))
        normalized.replace(point, QLatin1String("."));
    const std::string bytes = normalized.toStdString();
    std::string_view digits = bytes;
    // from_chars accepts no leading '+', so one is stripped.
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    if (digits.empty() || digits.starts_with('-') != bytes.starts_with('-'))
        return false; // empty, or "+-1"
    const char* end = digits.data() + digits.size();
    // The integer reading comes first so whole numbers stay exact. Text it cannot take whole falls
    // to the double reading: 1.5, 1e3, or digits beyond int64. inf and nan parse as doubles but
    // fail isfinite.
    const auto asInteger = std::from_chars(digits.data(), end, out.integer);
    if (asInteger.ec == std::errc() && asInteger.ptr == end) {
        out.isInteger = true;
        out.number = static_cast<double>(out.integer);
        return true;
    }
    const auto asDouble = std::from_chars(digits.data(), end, out.number);
    out.isInteger = false;
    return asDouble.ec == std::errc() && asDouble.ptr == end && std::isfinite(out.number);
}

/// A date in the grid's format, or as yyyy-MM-dd.
bool parseDate(const QString& text, dbf::CivilDate& out)
{
    // The first format that yields a valid QDate decides; yyyy-MM-dd is tried only when the
    // display format fails.
    for (const QString& format : {displayDateFormat(), QStringLiteral("yyyy-MM-dd")}) {
        const QDate date = QDate::fromString(text, format);
        if (date.isValid()) {
            out = {date.year(), date.month(), date.day()};
            return dbf::isValidCivil(out);
        }
    }
    return false;
}

/// hh:mm or hh:mm:ss.
bool parseTime(const QString& text, int& hour, int& minute, int& second)
{
    // Hours take one or two digits, minutes and seconds exactly two: 9:05 passes, 9:5 does not,
    // and 24:00 fails the range check.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    hour = match.captured(1).toInt();
    minute = match.captured(2).toInt();
    second = match.hasCaptured(3) ? match.captured(3).toInt() : 0;
    return hour < 24 && minute < 60 && second < 60;
}

/// True for a date text with nothing but separators and blanks (emptyDateText()).
bool isEmptyDateText(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

} // namespace

bool isBlobField(const dbf::Field& field)
{
    switch (field.type) {
    case 'G': case 'P': case 'W': case 'Q':
        return true;
    default:
        // Besides the four fixed blob letters, a memo of any type other than M counts.
        return field.isMemo() && field.type != 'M';
    }
}

Value blankValue(const dbf::Field& field)
{
    // An M memo blanks to empty text, any other memo to empty bytes. N and F blank as Integer
    // without decimals and as Double with them.
    if (field.isMemo())
        return field.type == 'M' ? Value::fromText("") : Value::fromBinary("");
    switch (field.type) {
    case 'N':
    case 'F':
        return Value::blankOf(field.decimals == 0 ? Value::Kind::Integer : Value::Kind::Double);
    case 'D': return Value::blankOf(Value::Kind::Date);
    case 'T': return Value::blankOf(Value::Kind::DateTime);
    case 'L': return Value::blankOf(Value::Kind::Logical);
    case 'I': return Value::fromInteger(0);
    case 'B': return Value::fromDouble(0.0);
    case 'Y': return Value::fromCurrency(0);
    case 'Q': return Value::fromBinary("");
    default: return Value::fromText("");
    }
}

bool sameStoredValue(const dbf::Field& field, const Value& a, const Value& b)
{
    // Only C fields pad, so "ab" and "ab  " count as the same stored value; every other case uses
    // Value's own equality.
    if (field.type == 'C' && a.kind == Value::Kind::Text && b.kind == Value::Kind::Text) {
        // find_last_not_of gives npos for all blanks, and npos + 1 is 0
        auto unpadded = [](const std::string& t) { return std::string_view(t).substr(0, t.find_last_not_of(' ') + 1); };
        return unpadded(a.bytes) == unpadded(b.bytes);
    }
    return a == b;
}

namespace {

/// N, F, B, Y and I: the digits must fit the field as the engine writes them.
Value parseNumberField(const dbf::Field& field, const DatasetColumn& c, const QString& text, const QString& trimmed)
{
    ParsedNumber n;
    if (!parseNumber(trimmed, n))
        rejectText(c, text, "is not a number");
    const std::string doesNotFit = "does not fit in " + c.fieldTypeText.toStdString();
    if (field.type == 'I') {
        if (!n.isInteger && std::nearbyint(n.number) != n.number)
            rejectText(c, text, "is not an integer");
        if (n.number < std::numeric_limits<int32_t>::min() || n.number > std::numeric_limits<int32_t>::max())
            rejectText(c, text, doesNotFit);
        return Value::fromInteger(n.isInteger ? n.integer : static_cast<int64_t>(n.number));
    }
    if (field.type == 'B')
        return Value::fromDouble(n.number);
    if (field.type == 'Y') {
        constexpr int64_t Scale = 10000;
        if (n.isInteger) {
            // Comparing against the limit divided by Scale before multiplying keeps the product
            // from overflowing; 5 becomes 50000.
            if (n.integer > std::numeric_limits<int64_t>::max() / Scale
                || n.integer < std::numeric_limits<int64_t>::min() / Scale)
                rejectText(c, text, doesNotFit);
            return Value::fromCurrency(n.integer * Scale);
        }
        const double scaled = std::round(n.number * Scale);
        // 1.5 becomes 15000. The bound stays under int64's limit of about 9.22e18, and the negated
        // comparison also refuses an infinite product.
        if (!(std::fabs(scaled) < 9.2e18))
            rejectText(c, text, doesNotFit);
        return Value::fromCurrency(static_cast<int64_t>(scaled));
    }
    Value v = n.isInteger && field.decimals == 0 ? Value::fromInteger(n.integer) : Value::fromDouble(n.number);
    // The length the engine would write decides the fit. 12345 is refused in a width-4 field.
    // 3.14159 with two decimals writes as 3.14, four characters, so it fits.
    const int length = v.kind == Value::Kind::Integer
                           ? static_cast<int>(std::to_string(n.integer).size())
                           : std::snprintf(nullptr, 0, "%.*f", static_cast<int>(field.decimals), n.number);
    if (length > field.width)
        rejectText(c, text, doesNotFit);
    return v;
}

Value parseLogical(const DatasetColumn& c, const QString& text, const QString& trimmed)
{
    // Upper-casing first makes the match case-insensitive, so true and .t. both give true.
    const QString upper = trimmed.toUpper();
    for (const char* yes : {"T", "Y", "TRUE", ".T."})
        if (upper == QLatin1String(yes))
            return Value::fromLogical(true);
    for (const char* no : {"F", "N", "FALSE", ".F."})
        if (upper == QLatin1String(no))
            return Value::fromLogical(false);
    rejectText(c, text, "is not a logical value (T, F, Y, N, True or False)");
}

/// T: the date alone is midnight; else a date, blanks and a time of day.
Value parseDateTime(const DatasetColumn& c, const QString& text, const QString& trimmed)
{
    dbf::CivilDate date;
    if (parseDate(trimmed, date))
        return Value::fromDateTime(date, 0, 0, 0);
    // Date and time split at the last blank, and extra blanks before it are trimmed away; a text
    // with no blank fails.
    const qsizetype split = trimmed.lastIndexOf(QLatin1Char(' '));
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (split <= 0 || !parseDate(trimmed.left(split).trimmed(), date)
        || !parseTime(trimmed.mid(split + 1), hour, minute, second))
        rejectText(c, text, "is not a date and time (" + displayDateFormat().toStdString() + " hh:mm:ss)");
    return Value::fromDateTime(date, hour, minute, second);
}

} // namespace

Value parseFieldText(const dbf::Field& field, const DatasetColumn& c, const codepage::Codec& codec,
                     const QString& text)
{
    if (isBlobField(field))
        throw std::invalid_argument("field " + c.fieldName.toStdString() + " holds binary data and cannot take text");

    const QString trimmed = text.trimmed();
    // Text fields take `text` untrimmed, so leading and trailing blanks are kept.
    if (field.isMemo() || field.type == 'C' || field.type == 'V') {
        std::string utf8 = text.toStdString();
        std::string bytes;
        if (!codec.encode(utf8, bytes))
            rejectText(c, text, "holds characters that code page " + std::to_string(codec.number()) + " cannot store");
        // The buffer holds what the field will: the text cut to the field's width.
        if (!field.isMemo() && bytes.size() > field.width) {
            bytes.resize(field.width);
            utf8 = codec.decode(bytes);
        }
        return Value::fromText(utf8);
    }
    // A D or T text with no letters or digits, as emptyDateText shows, gives the blank value
    // instead of a parse error.
    if (trimmed.isEmpty() || ((field.type == 'D' || field.type == 'T') && isEmptyDateText(trimmed)))
        return blankValue(field);

    switch (field.type) {
    case 'N':
    case 'F':
    case 'B':
    case 'Y':
    case 'I':
        return parseNumberField(field, c, text, trimmed);
    case 'L':
        return parseLogical(c, text, trimmed);
    case 'D': {
        dbf::CivilDate date;
        if (!parseDate(trimmed, date))
            rejectText(c, text, "is not a date (" + displayDateFormat().toStdString() + ")");
        return Value::fromDate(date);
    }
    case 'T':
        return parseDateTime(c, text, trimmed);
    default:
        throw std::invalid_argument("field " + c.fieldName.toStdString() + " of type "
                                    + c.fieldTypeText.toStdString() + " cannot be edited as text");
    }
}

} // namespace dorvak::model
