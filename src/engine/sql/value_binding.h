#pragma once
// value_binding.h: values between SQLite and the tables.
//
// Inside SQLite a logical is an integer 0 or 1, a date the text 'YYYY-MM-DD', a
// datetime 'YYYY-MM-DD HH:MM:SS', an empty date '', currency a double. Storing
// a value in a field converts it the way the dialect's statements need: numbers
// and dates become text in a character field, a text holding a number becomes
// that number in a numeric field, an ISO text becomes a date. A value a field
// cannot hold raises SqlError naming the field.

#include "engine/dbf/field.h"
#include "engine/dbf/value.h"

#include <optional>
#include <string_view>

struct sqlite3_stmt;
struct sqlite3_value;

namespace dorvak::sql {

/// A SQLite value as a Value: NULL, Integer, Double, Text or Binary.
dbf::Value valueFromSqlite(sqlite3_value* value);
/// The same into `out`, reusing its text buffer (a loop over many rows).
void readSqliteValue(sqlite3_value* value, dbf::Value& out);

/// Binds `value` to parameter `index` (1-based) of `statement` in the forms above.
void bindValue(sqlite3_stmt* statement, int index, const dbf::Value& value);

/// The value to store in `field` for `value`, as the field's type wants it.
/// NULL stays NULL (the table refuses it for a field that does not accept NULL).
dbf::Value valueForField(const dbf::Value& value, const dbf::Field& field);
/// valueForField in place, without a copy when the value suits the field already.
void fitToField(dbf::Value& value, const dbf::Field& field);

/// 'YYYY-MM-DD' or 'YYYY-MM-DD HH:MM:SS[.fff]', or 'YYYY-MM-DDTHH:MM:SS'; nothing
/// when the text is neither.
std::optional<dbf::Value> parseIsoDateTime(std::string_view text);

/// A number as text without needless digits: 12, 12.5, -0.125.
std::string numberText(double number);

} // namespace dorvak::sql
