#pragma once
// field_text.h: what a text typed into a grid cell becomes in a field.
//
// The rules of the edit buffer (TableModel::setFieldText): texts are encoded in
// the table's code page and cut to the field's width; numbers accept '.' or the
// locale's decimal separator and must fit the field as the engine writes it;
// logicals take T/F/Y/N/True/False; dates take the grid's date format or
// yyyy-MM-dd; an empty text, or an empty date as the grid shows it, gives the
// field's blank value.
#include "engine/dbf/field.h"
#include "engine/dbf/value.h"
#include "model/dataset.h"

#include <QString>

namespace dorvak::codepage {
class Codec;
}

namespace dorvak::model {

/// Fields whose contents are bytes, which a grid cell cannot edit as text:
/// G, P, W, Q, and binary memos (B in dBase tables).
bool isBlobField(const dbf::Field& field);

/// What a field of a blank record reads as: blanks for texts, numbers, dates
/// and logicals, zero for the binary numbers (I, B, Y); never NULL.
dbf::Value blankValue(const dbf::Field& field);

/// Values compare as stored: a C field pads its text with blanks.
bool sameStoredValue(const dbf::Field& field, const dbf::Value& a, const dbf::Value& b);

/// The value `text` gives `field` (shown as `column`, texts in `codec`). Throws
/// std::invalid_argument with a message naming the field for a text the field
/// cannot take.
dbf::Value parseFieldText(const dbf::Field& field, const DatasetColumn& column, const codepage::Codec& codec,
                          const QString& text);

} // namespace dorvak::model
