// sql_lexer_fuzz.cpp: libFuzzer target for the statement lexer: any text gives
// tokens or an SqlError, never a crash.

#include "engine/sql/lexer.h"
#include "engine/sql/sql_error.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        dorvak::sql::Lexer::tokenize(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const dorvak::sql::SqlError&) {
    }
    return 0;
}
