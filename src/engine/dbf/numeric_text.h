#pragma once
// numeric_text.h: the text of an N or F field read as a number.
//
// A full scan decodes tens of millions of numeric fields, so the common case is
// inline here: digits to an integer, then one division by a power of ten for the
// fraction, exact for up to fifteen digits. Long or odd texts go to
// parseNumericSlow, which leaves them to the C library.

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace dorvak::dbf {

inline constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

/// The numbers parseNumeric leaves to the C library: long digit strings,
/// exponents and odd forms (numeric_text.cpp). Out of line, so the fast path keeps
/// a small stack frame.
[[gnu::noinline]] bool parseNumericSlow(const uint8_t* p, size_t start, size_t end, bool seenPoint, bool simple,
                                        int64_t& integer, double& number, bool& isInteger);

// A number of at most fifteen digits: exact as a double, one division for the fraction.
inline void storeNumber(uint64_t mantissa, int fractionDigits, bool negative, int64_t& integer, double& number,
                        bool& isInteger)
{
    isInteger = fractionDigits == 0;
    if (isInteger) {
        integer = negative ? -static_cast<int64_t>(mantissa) : static_cast<int64_t>(mantissa);
        number = static_cast<double>(integer);
        return;
    }
    number = static_cast<double>(mantissa) / PowersOfTen[fractionDigits];
    if (negative)
        number = -number;
}

// Parses the text of an N or F field. Returns false for blanks, asterisks (an
// overflow marker) and junk. Sets isInteger when the text has no fraction.
inline bool parseNumeric(const uint8_t* p, size_t n, int64_t& integer, double& number, bool& isInteger)
{
    size_t start = 0;
    while (start < n && (p[start] == ' ' || p[start] == 0))
        ++start;
    size_t end = n;
    while (end > start && (p[end - 1] == ' ' || p[end - 1] == 0))
        --end;
    if (start == end)
        return false;
    size_t pos = start;
    bool negative = false;
    if (p[pos] == '-' || p[pos] == '+') {
        negative = p[pos] == '-';
        ++pos;
    }
    // Fifteen characters or fewer cannot hold more than fifteen digits: no digit
    // counting needed, and the result is exact in a double.
    if (end - pos <= 15) {
        uint64_t mantissa = 0;
        int fractionDigits = -1;
        for (; pos < end; ++pos) {
            const unsigned digit = static_cast<unsigned>(p[pos]) - '0';
            if (digit <= 9) {
                mantissa = mantissa * 10 + digit;
                fractionDigits += fractionDigits >= 0;
            } else if ((p[pos] == '.' || p[pos] == ',') && fractionDigits < 0) {
                fractionDigits = 0;
            } else {
                break;
            }
        }
        if (pos == end) {
            storeNumber(mantissa, std::max(fractionDigits, 0), negative, integer, number, isInteger);
            return true;
        }
        pos = start + (p[start] == '-' || p[start] == '+');
    }
    uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool seenPoint = false;
    bool simple = true;
    for (; pos < end; ++pos) {
        const uint8_t c = p[pos];
        if (c >= '0' && c <= '9') {
            if (digits < 19 && (mantissa != 0 || c != '0'))
                ++digits;
            else if (digits >= 19)
                simple = false;
            mantissa = mantissa * 10 + (c - '0');
            if (seenPoint)
                ++fractionDigits;
        } else if ((c == '.' || c == ',') && !seenPoint) {
            seenPoint = true;
        } else {
            simple = false;
            break;
        }
    }
    if (simple && digits <= 15 && fractionDigits <= 22) {
        storeNumber(mantissa, fractionDigits, negative, integer, number, isInteger);
        return true;
    }
    return parseNumericSlow(p, start, end, seenPoint, simple, integer, number, isInteger);
}

} // namespace dorvak::dbf
