// numeric_text.cpp: the numeric field texts the inline parser leaves aside (long
// digit strings, exponents, odd forms): the C library reads them right.

#include "engine/dbf/numeric_text.h"

#include <cerrno>
#include <cstdlib>

namespace dorvak::dbf {

bool parseNumericSlow(const uint8_t* p, size_t start, size_t end, bool seenPoint, bool simple, int64_t& integer,
                      double& number, bool& isInteger)
{
    char buffer[64];
    const size_t length = std::min<size_t>(end - start, sizeof buffer - 1);
    for (size_t idx = 0; idx < length; ++idx)
        buffer[idx] = p[start + idx] == ',' ? '.' : static_cast<char>(p[start + idx]);
    buffer[length] = 0;
    char* parsedEnd = nullptr;
    if (!seenPoint && simple) {
        errno = 0;
        long long v = std::strtoll(buffer, &parsedEnd, 10);
        if (errno == 0 && parsedEnd && *parsedEnd == 0) {
            integer = v;
            number = static_cast<double>(v);
            isInteger = true;
            return true;
        }
    }
    number = std::strtod(buffer, &parsedEnd);
    if (parsedEnd == buffer || (parsedEnd && *parsedEnd != 0))
        return false;
    isInteger = false;
    return true;
}

} // namespace dorvak::dbf
