#pragma once
// table_model_undo.h: what a table model keeps to undo and redo its writes: per
// write, the engine's journal of it (to roll it back) and what was written (to
// write it again).
#include "engine/dbf/table.h"
#include "engine/dbf/value.h"
#include "model/table_model.h"

#include <vector>

namespace dorvak::model {

struct TableModel::UndoStep {
    enum class Kind { Values, Delete, Recall, Append };
    Kind kind = Kind::Values;
    uint32_t recordNumber = 0;
    std::vector<int> fields;        // Values: the table fields written
    std::vector<dbf::Value> values; // Values: one per entry of fields; Append: one per user field
    dbf::Table::KeptChanges changes; // empty while the step is undone
};

struct TableModel::UndoHistory {
    std::vector<UndoStep> done;   // newest last
    std::vector<UndoStep> undone; // newest undo last
};

} // namespace dorvak::model
