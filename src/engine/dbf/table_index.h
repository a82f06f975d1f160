#pragma once
// table_index.h: the compiled tags a table keeps to tell whether a write changes
// a key of its structural index (table_index.cpp).

#include "engine/dbf/cdx_tag.h"
#include "engine/dbf/table.h"

#include <string>
#include <vector>

namespace dorvak::dbf {

struct Table::IndexKeys {
    std::vector<TagKeys> tags;
    mutable std::string before;
    mutable std::string after;
};

} // namespace dorvak::dbf
