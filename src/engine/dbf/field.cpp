// field.cpp: names and fixed widths of the field type letters.

#include "engine/dbf/field.h"

#include "engine/dbf/companion_files.h"

namespace dorvak::dbf {

// Letters without a case here, '0' for _NullFlags among them, give "<Unknown>".
std::string_view fieldTypeName(char type)
{
    switch (type) {
    case 'B': return "Double";
    case 'C': return "Character";
    case 'D': return "Date";
    case 'F': return "Float";
    case 'G': return "General";
    case 'I': return "Integer";
    case 'L': return "Logical";
    case 'M': return "Memo";
    case 'N': return "Numeric";
    case 'P': return "Picture";
    case 'Q': return "Varbinary";
    case 'T': return "DateTime";
    case 'V': return "Varchar";
    case 'W': return "Blob";
    case 'Y': return "Currency";
    default: return "<Unknown>";
    }
}

bool isKnownFieldType(char type)
{
    // '0' counts as known although it has no name; any other letter counts when fieldTypeName
    // names it.
    return type == '0' || fieldTypeName(type) != "<Unknown>";
}

int fixedWidthVfp(char type)
{
    // Character, Numeric, Float, Varchar and Varbinary give 0, their width being chosen per field.
    switch (type) {
    case 'D': case 'T': case 'B': case 'Y': return 8;
    case 'I': case 'M': case 'G': case 'P': case 'W': return 4;
    case 'L': return 1;
    default: return 0;
    }
}

bool sameFieldName(std::string_view a, std::string_view b)
{
    return equalsIgnoringCase(a, b);
}

} // namespace dorvak::dbf
