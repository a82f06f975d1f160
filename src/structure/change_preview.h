#pragma once
// change_preview.h: what a changed field definition will do to the values a table
// holds, counted on its records before anything is written: texts cut to a new
// width, values that turn blank or NULL in another type, numbers that no longer
// fit (the change would then fail).
#include "structure/field_row.h"

#include <QString>

#include <cstdint>
#include <filesystem>

namespace dorvak::structure {

struct ChangePreview {
    int64_t values = 0;  // records whose value is not empty
    int64_t cut = 0;     // texts longer than the new width
    int64_t blanked = 0; // values that become blank
    int64_t nulled = 0;  // values that become NULL
    int64_t misfits = 0; // values the new field cannot hold: the change would fail
    int newWidth = 0;
    bool changed = false; // the definition differs from the table's field

    /// One line per effect, in the interface language; empty when nothing is lost.
    QString text() const;
};

/// Counts what turning the field `fieldName` of `table` into `target` does to its
/// values; `changed` false (and nothing counted) when the field keeps its type,
/// width and decimals, or the table has no such field. Throws dbf::DbfError.
ChangePreview previewFieldChange(const std::filesystem::path& table, const QString& fieldName, const FieldRow& target);

} // namespace dorvak::structure
