#pragma once
// value.h: one field value, typed.
//
// A Value is a small struct rather than a variant so a full scan can reuse one
// object per column: reading into an existing Value keeps the capacity of its
// text buffer. Texts are UTF-8, decoded in the table's code page, and keep their
// trailing blanks; binary data (G, P, W, Q fields and binary memos) stays bytes.

#include "engine/dbf/date_time.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dorvak::dbf {

struct Value {
    enum class Kind : uint8_t {
        Null,     // SQL NULL (_NullFlags bit set), or no value
        Logical,  // L
        Integer,  // I, and N/F without decimals that fit 64 bits
        Double,   // B, and N/F with decimals
        Currency, // Y: integer holds the value times 10000
        Date,     // D: julianDay
        DateTime, // T: julianDay and milliseconds
        Text,     // C, V, M (text in the table's code page, as UTF-8)
        Binary,   // G, P, W, Q, binary memos (bytes as stored)
    };

    Kind kind = Kind::Null;
    bool blank = false;      // stored as blanks: an empty date, an unset logical, a blank number
    bool logical = false;
    int64_t integer = 0;     // Integer, Currency
    double number = 0.0;     // Double
    int32_t julianDay = 0;   // Date, DateTime
    int32_t milliseconds = 0; // DateTime, since midnight
    std::string bytes;       // Text (UTF-8) or Binary

    static Value null() { return Value{}; }
    static Value fromLogical(bool v);
    static Value fromInteger(int64_t v);
    static Value fromDouble(double v);
    static Value fromCurrency(int64_t timesTenThousand);
    static Value fromDate(const CivilDate& date);
    static Value fromDateTime(const CivilDate& date, int hour, int minute, int second, int millisecond = 0);
    static Value fromText(std::string_view utf8);
    static Value fromBinary(std::string_view data);
    /// An empty date, datetime, number or logical, written as the field's blank bytes.
    static Value blankOf(Kind kind);

    bool isNull() const { return kind == Kind::Null; }
    void clear(); // back to Null, keeping the buffer's capacity

    /// The value as a number (Integer, Double, Currency, Logical); 0 for the rest.
    double toDouble() const;
    /// Text for logs and tests: "2024-03-05", "1994-11-21 13:35:39", "18.0000", ".T.", ".NULL.".
    std::string toDisplayString() const;

    bool operator==(const Value& other) const;
};

} // namespace dorvak::dbf
