// alter_column.cpp: rewriting a table with one field changed, and the value
// conversions between field types.

#include "engine/ops/alter_column.h"

#include "engine/codepage/codec.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace dorvak::ops {

using dbf::Value;

namespace {

// These group target field type letters for convertValue.
bool isTextType(char type) { return type == 'C' || type == 'V' || type == 'M'; }
bool isBinaryType(char type) { return type == 'G' || type == 'P' || type == 'Q' || type == 'W'; }
bool isNumberType(char type) { return type == 'N' || type == 'F' || type == 'I' || type == 'B' || type == 'Y'; }

std::string dateText(int32_t julianDay)
{
    const dbf::CivilDate date = dbf::civilFromJulianDay(julianDay);
    char text[16];
    // This is the D field's text form, YYYYMMDD, so 2024-03-05 becomes 20240305.
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

// A value of any type as the text a character field receives.
std::string textOf(const Value& value, const dbf::Field& sourceField)
{
    // A blank value of any kind becomes empty text.
    if (value.blank)
        return {};
    // The buffer is large enough for %f of the largest doubles, which print over 300 digits.
    char text[400];
    switch (value.kind) {
    case Value::Kind::Text:
    case Value::Kind::Binary: return value.bytes;
    case Value::Kind::Integer:
    case Value::Kind::Double:
        // The source field's decimals fix the digits after the point, so 12.5 from a field with 2
        // decimals gives 12.50. Without decimals, integers print whole and doubles with up to 15
        // significant digits.
        if (sourceField.decimals > 0)
            std::snprintf(text, sizeof text, "%.*f", static_cast<int>(sourceField.decimals), value.toDouble());
        else if (value.kind == Value::Kind::Integer)
            std::snprintf(text, sizeof text, "%" PRId64, value.integer);
        else
            std::snprintf(text, sizeof text, "%.15g", value.number);
        return text;
    // Currency uses the four-decimal display form, so 180000 gives 18.0000.
    case Value::Kind::Currency: return value.toDisplayString();
    case Value::Kind::Date: return dateText(value.julianDay);
    case Value::Kind::DateTime: {
        int64_t seconds = (static_cast<int64_t>(value.milliseconds) + 500) / 1000; // files carry ms one off
        int32_t day = value.julianDay;
        if (seconds >= 86400) {
            seconds -= 86400;
            ++day;
        }
        // The result is YYYYMMDDhhmmss, the form dateFromText reads back. 48938999 ms on
        // 2024-03-05 gives 20240305133539.
        std::snprintf(text, sizeof text, "%s%02d%02d%02d", dateText(day).c_str(), static_cast<int>(seconds / 3600),
                      static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
        return text;
    }
    case Value::Kind::Logical: return value.logical ? "T" : "F";
    // Null gives empty text. convertValue returns Null values before calling this.
    case Value::Kind::Null: break;
    }
    return {};
}

std::string trimmed(const std::string& text)
{
    // Only spaces are trimmed, so "  42 " becomes "42" and an all-blank text becomes empty.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

Value numberFromText(const std::string& text, char type)
{
    const std::string digits = trimmed(text);
    char* end = nullptr;
    // strtod stops at the first unusable character, so "12abc" gives 12. Only text with no number
    // at its start becomes blank.
    const double number = std::strtod(digits.c_str(), &end);
    if (digits.empty() || end == digits.c_str())
        return Value::blankOf(type == 'I' ? Value::Kind::Integer : Value::Kind::Double);
    return type == 'I' ? Value::fromDouble(std::round(number)) : Value::fromDouble(number);
}

Value dateFromText(const std::string& text, char type)
{
    const std::string digits = trimmed(text);
    dbf::CivilDate date;
    // The first 8 characters must parse as a date. Anything shorter or unparsable becomes a blank
    // of the target's kind.
    if (digits.size() < 8 || !dbf::parseDateField(digits.c_str(), date))
        return Value::blankOf(type == 'T' ? Value::Kind::DateTime : Value::Kind::Date);
    if (type == 'D' || digits.size() == 8)
        return Value::fromDate(date);
    int hms[3] = {};
    // Hours, minutes and seconds are digit pairs at positions 8, 10 and 12, so 20240305133539
    // gives 13:35:39. A short or non-digit pair, or an out-of-range time, falls back to the date
    // alone.
    for (size_t part = 0; part < 3; ++part) {
        const size_t at = 8 + 2 * part;
        if (digits.size() < at + 2 || !std::isdigit(static_cast<unsigned char>(digits[at])) ||
            !std::isdigit(static_cast<unsigned char>(digits[at + 1])))
            return Value::fromDate(date);
        hms[part] = (digits[at] - '0') * 10 + (digits[at + 1] - '0');
    }
    if (hms[0] > 23 || hms[1] > 59 || hms[2] > 59)
        return Value::fromDate(date);
    return Value::fromDateTime(date, hms[0], hms[1], hms[2]);
}

Value logicalFromText(const std::string& text)
{
    const std::string letters = trimmed(text);
    // Only the first non-blank letter counts: "Yes" is true, "no" is false, and anything else is
    // blank.
    switch (letters.empty() ? ' ' : letters[0]) {
    case 'T':
    case 't':
    case 'Y':
    case 'y': return Value::fromLogical(true);
    case 'F':
    case 'f':
    case 'N':
    case 'n': return Value::fromLogical(false);
    default: return Value::blankOf(Value::Kind::Logical);
    }
}

} // namespace

Value convertValue(const Value& value, const dbf::Field& sourceField, const dbf::FieldSpec& target)
{
    // A Null value stays Null whatever the target type.
    if (value.isNull())
        return value;
    // Target type letters are matched in upper case.
    const char type = static_cast<char>(std::toupper(static_cast<unsigned char>(target.type)));
    const bool isText = value.kind == Value::Kind::Text || value.kind == Value::Kind::Binary;
    const bool isNumber =
        value.kind == Value::Kind::Integer || value.kind == Value::Kind::Double || value.kind == Value::Kind::Currency;
    if (isTextType(type))
        return isText ? value : Value::fromText(textOf(value, sourceField));
    if (isBinaryType(type))
        return Value::fromBinary(textOf(value, sourceField));
    if (isNumberType(type)) {
        if (isText)
            return numberFromText(value.bytes, type);
        if (!isNumber || value.blank)
            return Value::blankOf(type == 'I' ? Value::Kind::Integer : Value::Kind::Double);
        if (type == 'I' && value.kind != Value::Kind::Integer)
            return Value::fromDouble(std::round(value.toDouble()));
        // Values already of a number kind pass through unchanged, Currency included.
        return value;
    }
    if (type == 'D' || type == 'T') {
        // A Date going to a T field, or a DateTime going to a D field, is passed through
        // unchanged.
        if (value.kind == Value::Kind::Date || value.kind == Value::Kind::DateTime)
            return value;
        if (isText)
            return dateFromText(value.bytes, type);
        // Every other kind, numbers and logicals included, becomes a blank Date, even for a T
        // target.
        return Value::blankOf(Value::Kind::Date);
    }
    if (type == 'L') {
        if (value.kind == Value::Kind::Logical)
            return value;
        if (isText)
            return logicalFromText(value.bytes);
        return Value::blankOf(Value::Kind::Logical);
    }
    // Any target type not handled above gets the value unchanged.
    return value;
}

void alterColumn(const std::filesystem::path& table, std::string_view fieldName, const dbf::FieldSpec& newSpec)
{
    std::unique_ptr<dbf::Table> source = openForRewrite(table, true);
    const int changedIdx = userFieldIndex(*source, fieldName);
    checkNewFieldName(*source, newSpec.name, changedIdx);
    const std::vector<int>& userFields = source->userFields();
    // pos is the changed field's position among the user fields, and it is also used as its index
    // into definition.fields and plan.fields.
    const size_t pos =
        static_cast<size_t>(std::find(userFields.begin(), userFields.end(), changedIdx) - userFields.begin());

    dbf::TableDefinition definition = definitionOf(*source);
    definition.fields[pos] = newSpec;
    TableRewrite rewrite(table, definition);
    rewrite.keepHeaderOf(table, source->header());

    CopyPlan plan = planByName(*source, rewrite.header());
    // planByName pairs fields by name, so the changed field, whose name may differ, is pointed at
    // its source explicitly.
    plan.fields[pos].sourceIdx = changedIdx;
    // The definition as created (widths filled in) decides whether the bytes can stay.
    const dbf::Field& from = source->fields()[changedIdx];
    const dbf::Field* to = nullptr;
    // This finds the created header's field with the new name; if several match, the last one
    // wins.
    for (const dbf::Field& field : rewrite.header().fields) {
        if (dbf::sameFieldName(field.name, newSpec.name))
            to = &field;
    }
    // A Character field that only changes width is cut or padded by the record copy
    // itself (in a single-byte code page), without a second pass over the values.
    const bool resizedText = to && from.type == dbf::FieldType::Character && to->type == dbf::FieldType::Character &&
                             source->codec().isSingleByte();
    // A conversion is attached only when no field matched or the type, width or decimals differ.
    // For example, N(5,0) to N(8,0) converts, while C(10) to C(20) in a single-byte code page does
    // not.
    if (!resizedText && (!to || to->type != from.type || to->width != from.width || to->decimals != from.decimals)) {
        // The created field's spec carries the filled-in widths; newSpec is used only when no
        // field matched.
        const dbf::FieldSpec target = to ? specOf(*to) : newSpec;
        plan.fields[pos].convert = [target](const Value& value, const dbf::Field& sourceField) {
            return convertValue(value, sourceField, target);
        };
    }
    copyRecords(*source, rewrite, plan);
    // The source table is closed before the rewrite is committed.
    source.reset();
    rewrite.commit();
}

} // namespace dorvak::ops
