// change_preview.cpp: counting the effect of a field change on the stored values,
// with the same conversion the change itself will apply.
#include "structure/change_preview.h"

#include "engine/dbf/table.h"
#include "engine/ops/alter_column.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace dorvak::structure {

namespace {

// Counts as empty: NULL, a value marked blank, or a text or binary value made of spaces only (a
// zero-length one included). The preview skips such values before conversion and counts them as
// blanked after it.
bool isEmpty(const dbf::Value& value)
{
    if (value.isNull() || value.blank)
        return true;
    if (value.kind == dbf::Value::Kind::Text || value.kind == dbf::Value::Kind::Binary)
        return value.bytes.find_first_not_of(' ') == std::string::npos;
    return false;
}

/// The number's text in a field of `width` and `decimals` is too long.
bool numberMisfits(const dbf::Value& value, int width, int decimals)
{
    // 400 characters hold the fixed-point text of any finite double at the decimals a row allows
    // (up to 18): at most 309 integer digits plus sign, point and decimals. snprintf returns the
    // full length even when it truncates, so the comparison below stays right.
    char digits[400];
    const int length = std::snprintf(digits, sizeof digits, "%.*f", decimals, value.toDouble());
    // Example: 1234.5 at 2 decimals prints "1234.50", 7 characters, which misfits a width of 6 but
    // fits a width of 7.
    return length > width;
}

} // namespace

// The lines always come in the same order (misfits, cut, blanked, nulled), and a zero count adds
// no line.
QString ChangePreview::text() const
{
    QStringList lines;
    if (misfits > 0)
        lines.append(QCoreApplication::translate("TfrmStruct", "%1 values do not fit the new definition: OK will fail",
                                                 "PreviewMisfits")
                         .arg(misfits));
    if (cut > 0)
        lines.append(
            QCoreApplication::translate("TfrmStruct", "%1 of %2 values will be cut to %3 characters", "PreviewCut")
                .arg(cut)
                .arg(values)
                .arg(newWidth));
    if (blanked > 0)
        lines.append(QCoreApplication::translate("TfrmStruct", "%1 of %2 values will become blank", "PreviewBlank")
                         .arg(blanked)
                         .arg(values));
    if (nulled > 0)
        lines.append(QCoreApplication::translate("TfrmStruct", "%1 of %2 values will become NULL", "PreviewNull")
                         .arg(nulled)
                         .arg(values));
    return lines.join(u'\n');
}

// Opens the table, compares the field's current definition with the wanted one after row rules,
// then converts each non-empty value with the same conversion the change uses and sorts the result
// into one counter.
ChangePreview previewFieldChange(const std::filesystem::path& table, const QString& fieldName, const FieldRow& target)
{
    ChangePreview preview;
    const std::unique_ptr<dbf::Table> opened = dbf::Table::open(table);
    const int fieldIdx = opened->fieldIndex(fieldName.trimmed().toStdString());
    if (fieldIdx < 0 || opened->fields()[fieldIdx].isSystem())
        return preview;
    const dbf::Field& field = opened->fields()[fieldIdx];
    // The row's index is the field's position among the user fields, which is the order in which
    // rowsOfTable returns its rows.
    FieldRow now = rowsOfTable(table).at(static_cast<size_t>(
        std::find(opened->userFields().begin(), opened->userFields().end(), fieldIdx) - opened->userFields().begin()));
    FieldRow wanted = target;
    applyRowRules(wanted);
    // Name, NULL acceptance and auto-increment settings are copied from the wanted row, so only
    // type, width, decimals and NOCPTRANS decide whether the definition changed.
    now.name = wanted.name;
    now.acceptsNull = wanted.acceptsNull;
    now.nextValue = wanted.nextValue;
    now.step = wanted.step;
    if (fieldDefinition(now) == fieldDefinition(wanted))
        return preview;
    preview.changed = true;
    preview.newWidth = wanted.width;

    dbf::FieldSpec wantedField;
    // The table's stored name is kept, because the values are converted from the existing field
    // and a rename does not touch them.
    wantedField.name = field.name;
    wantedField.type = typeLetter(wanted.type);
    wantedField.width = wanted.width;
    wantedField.decimals = wanted.decimals;
    wantedField.nullable = wanted.acceptsNull;
    wantedField.autoinc = wanted.isAutoinc();
    const bool toText = wantedField.type == 'C' || wantedField.type == 'V';
    const bool toNumber = wantedField.type == 'N' || wantedField.type == 'F';
    dbf::Value value;
    // Record numbers start at 1, so the loop runs through recordCount inclusive.
    for (uint32_t recNo = 1; recNo <= opened->recordCount(); ++recNo) {
        opened->read(recNo, fieldIdx, value);
        if (isEmpty(value))
            continue;
        ++preview.values;
        const dbf::Value converted = dorvak::ops::convertValue(value, field, wantedField);
        if (converted.isNull()) {
            ++preview.nulled;
        } else if (isEmpty(converted)) {
            ++preview.blanked;
        } else if (toText && converted.kind == dbf::Value::Kind::Text) {
            // All-space text was already counted as blanked, so find_last_not_of finds a character
            // here and used is at least 1.
            const size_t used = converted.bytes.find_last_not_of(' ') + 1;
            // Counted in characters of the text, which single-byte tables store one to a byte.
            if (static_cast<int>(QString::fromUtf8(converted.bytes.data(), static_cast<qsizetype>(used)).size()) >
                wantedField.width)
                ++preview.cut;
        } else if (toNumber && numberMisfits(converted, wantedField.width, wantedField.decimals)) {
            ++preview.misfits;
        }
        // After each 65536 records, that block is passed to releaseRecords; at recNo 131072 it
        // passes records 65537 to 131072.
        if (recNo % 65536 == 0)
            opened->releaseRecords(recNo - 65535, recNo);
    }
    return preview;
}

} // namespace dorvak::structure
