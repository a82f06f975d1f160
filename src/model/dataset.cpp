/*
 * Turns the field values of a read row into the UTF-8 text a grid shows, and supplies the date
 * format that display and editing share. displayText switches on the value's kind and writes into
 * a buffer the caller owns. The one exception is text, which comes back as a view of the value's
 * own bytes. Dates go through a pattern parsed once from the display format, and fall back to
 * QLocale only when that format has parts the pattern cannot write. Both the format and the
 * pattern are built on first use and then kept.
 */
#include "model/dataset.h"

#include "engine/dbf/date_time.h"

#include <QDate>
#include <QLocale>

#include <cctype>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <vector>

namespace dorvak::model {

// Indexes `record.values` by column position, so the record must hold a value for every column up
// to `column`, as readRecord fills it.
std::string_view Dataset::text(const DatasetRecord& record, int column, std::string& buffer) const
{
    return displayText(record.values[static_cast<size_t>(column)], this->column(column), buffer);
}

// Only the space character counts as a blank; tabs and other whitespace stay. An all-blank text
// gives an empty view.
std::string_view trimBlanks(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    return text.substr(begin, end - begin);
}

QString displayDateFormat()
{
    // Built on the first call and kept, so later changes to the system locale are not seen.
    // Example: a short format of d/M/yy becomes d/M/yyyy.
    static const QString format = [] {
        const QLocale locale = QLocale::system();
        if (locale.language() == QLocale::C)
            return QStringLiteral("yyyy-MM-dd");
        QString f = locale.dateFormat(QLocale::ShortFormat);
        // Two-digit years lose the century on the way out and back in.
        if (!f.contains(QLatin1String("yyyy")))
            f.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        return f;
    }();
    return format;
}

QString emptyDateText()
{
    // The current date only supplies a sample of the right shape; which day it is does not matter,
    // since every letter and digit is blanked and only the separators keep their places.
    QString text = QLocale::system().toString(QDate::currentDate(), displayDateFormat());
    for (QChar& c : text)
        if (c.isLetterOrNumber())
            c = u' ';
    return text;
}

namespace {

// The display date format taken apart once, so a million dates are formatted
// without going through QDate and QString.
struct DatePattern {
    // Day and Month are written unpadded, Day2 and Month2 padded to two digits, Year2 as the
    // year's last two digits, Year4 padded to four; Literal copies its text.
    enum class Token : uint8_t { Day, Day2, Month, Month2, Year2, Year4, Literal };
    struct Piece {
        Token token;
        std::string literal;
    };
    std::vector<Piece> pieces;
    bool usable = true; // false when the format has parts only QLocale can write
};

const DatePattern& datePattern()
{
    // Splits the format into runs of one character: dd.MM.yyyy gives Day2, ".", Month2, ".",
    // Year4. Some runs make the pattern unusable, so appendDate hands the format to QLocale: a d
    // or M run longer than two, a y run of one or three, any other letter, or a quote. Other
    // characters become literals.
    static const DatePattern pattern = [] {
        DatePattern p;
        const std::string f = displayDateFormat().toStdString();
        for (size_t i = 0; i < f.size();) {
            const char c = f[i];
            size_t run = 1;
            while (i + run < f.size() && f[i + run] == c)
                ++run;
            using T = DatePattern::Token;
            if (c == 'd' && run <= 2)
                p.pieces.push_back({run == 1 ? T::Day : T::Day2, {}});
            else if (c == 'M' && run <= 2)
                p.pieces.push_back({run == 1 ? T::Month : T::Month2, {}});
            else if (c == 'y' && (run == 2 || run == 4))
                p.pieces.push_back({run == 2 ? T::Year2 : T::Year4, {}});
            else if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'')
                p.usable = false;
            else
                p.pieces.push_back({T::Literal, f.substr(i, run)});
            i += run;
        }
        return p;
    }();
    return pattern;
}

void appendNumber(std::string& out, int value, int minDigits)
{
    // Zeros go before the digits, so 7 with minDigits 2 gives "07"; a number already that long is
    // written as is.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (int n = static_cast<int>(end - digits); n < minDigits; ++n)
        out.push_back('0');
    out.append(digits, end);
}

void appendDate(std::string& out, int32_t julianDay)
{
    const dbf::CivilDate date = dbf::civilFromJulianDay(julianDay);
    const DatePattern& pattern = datePattern();
    if (!pattern.usable) {
        const QDate qdate(date.year, date.month, date.day);
        out += QLocale::system().toString(qdate, displayDateFormat()).toStdString();
        return;
    }
    for (const DatePattern::Piece& piece : pattern.pieces) {
        using T = DatePattern::Token;
        switch (piece.token) {
        case T::Day: appendNumber(out, date.day, 1); break;
        case T::Day2: appendNumber(out, date.day, 2); break;
        case T::Month: appendNumber(out, date.month, 1); break;
        case T::Month2: appendNumber(out, date.month, 2); break;
        case T::Year2: appendNumber(out, date.year % 100, 2); break;
        case T::Year4: appendNumber(out, date.year, 4); break;
        case T::Literal: out += piece.literal; break;
        }
    }
}

void appendFixed(std::string& out, double number, int decimals)
{
    // Fixed notation of a large double can need over 300 digits, hence the buffer; if to_chars
    // still fails, nothing is appended and the cell stays empty.
    char digits[400];
    const auto result = std::to_chars(digits, digits + sizeof digits, number, std::chars_format::fixed, decimals);
    if (result.ec == std::errc())
        out.append(digits, result.ptr);
}

void appendShortest(std::string& out, double number)
{
    char digits[64];
    // The shortest text that reads back to the same double, so 0.1 shows as 0.1 rather than a long
    // expansion.
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    if (result.ec == std::errc())
        out.append(digits, result.ptr);
}

} // namespace

std::string_view displayText(const dbf::Value& value, const DatasetColumn& column, std::string& out)
{
    using Kind = dbf::Value::Kind;
    // Clearing first means every blank or Null case returns empty text without further work.
    out.clear();
    switch (value.kind) {
    case Kind::Null:
        return out;
    case Kind::Logical:
        // A blank logical reads as false, as the SQL engine reads it.
        out = value.logical && !value.blank ? "True" : "False";
        return out;
    case Kind::Integer:
        if (value.blank)
            return out;
        {
            char digits[24];
            out.append(digits, std::to_chars(digits, digits + sizeof digits, value.integer).ptr);
        }
        if (column.decimals > 0 && (column.fieldType == 'N' || column.fieldType == 'F')) {
            out.push_back('.');
            out.append(static_cast<size_t>(column.decimals), '0');
        }
        return out;
    case Kind::Double:
        if (value.blank)
            return out;
        // A B field with no decimals gets the shortest round-trip text; every other double uses
        // exactly the field's decimals, so 2.5 with three decimals shows 2.500.
        if (column.fieldType == 'B' && column.decimals == 0)
            appendShortest(out, value.number);
        else
            appendFixed(out, value.number, column.decimals);
        return out;
    case Kind::Currency: {
        // Currency holds ten-thousandths. Taking the magnitude as unsigned also covers the most
        // negative value; -12345 gives magnitude 12345 and shows -1.2345.
        const uint64_t magnitude = value.integer < 0 ? 0 - static_cast<uint64_t>(value.integer)
                                                     : static_cast<uint64_t>(value.integer);
        char digits[48];
        const int n = std::snprintf(digits, sizeof digits, "%s%" PRIu64 ".%04" PRIu64, value.integer < 0 ? "-" : "",
                                    magnitude / 10000, magnitude % 10000);
        out.assign(digits, static_cast<size_t>(n));
        return out;
    }
    case Kind::Date:
        if (!value.blank)
            appendDate(out, value.julianDay);
        return out;
    case Kind::DateTime: {
        if (value.blank)
            return out;
        // Stored milliseconds are often one off a whole second: show the nearest.
        int64_t seconds = (static_cast<int64_t>(value.milliseconds) + 500) / 1000;
        int32_t day = value.julianDay;
        // Example: 86,399,600 ms rounds to 86,400 seconds, which becomes 00:00:00 of the next day
        // instead of 24:00:00.
        if (seconds >= 86400) {
            seconds -= 86400;
            ++day;
        }
        appendDate(out, day);
        char time[16];
        std::snprintf(time, sizeof time, " %02d:%02d:%02d", static_cast<int>(seconds / 3600),
                      static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
        out += time;
        return out;
    }
    case Kind::Text: {
        // Trailing NUL bytes are dropped along with blanks. The view points into `value.bytes`, so
        // it lasts as long as the record does.
        size_t end = value.bytes.size();
        while (end > 0 && (value.bytes[end - 1] == ' ' || value.bytes[end - 1] == '\0'))
            --end;
        return std::string_view(value.bytes).substr(0, end);
    }
    case Kind::Binary:
        // Blob fields show nothing. Other binary bytes map to the code point of the same value: a
        // byte below 0x80 is copied, a higher one becomes its two-byte UTF-8 form, so 0xE9 becomes
        // C3 A9.
        if (column.isBlob())
            return out;
        // A binary memo shown as text: its bytes taken one character each.
        for (const char c : value.bytes) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
                out.push_back(c);
            } else {
                out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
                out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
            }
        }
        return out;
    }
    return out;
}

} // namespace dorvak::model
