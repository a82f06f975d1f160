// alter_column.cpp: rewriting a table with one field changed.

#include "engine/ops/alter_column.h"

#include "engine/codepage/code_page_table.h"
#include "engine/dbf/companion_files.h"

#include <cmath>
#include <cstdlib>
#include <system_error>

namespace dorvak::ops {

using dbf::DbfError;
using dbf::ErrorKind;
using dbf::Value;

namespace {

std::filesystem::path tildePath(const std::filesystem::path& table)
{
    std::filesystem::path result = table;
    result.replace_filename(table.stem().string() + "~" + table.extension().string());
    return result;
}

bool isTextType(char type) { return type == 'C' || type == 'V' || type == 'M'; }
bool isNumberType(char type) { return type == 'N' || type == 'F' || type == 'I' || type == 'B' || type == 'Y'; }

// Carries a value over to a field of another type, as far as it has a meaning there.
Value convertValue(const Value& value, const dbf::FieldSpec& target)
{
    if (value.isNull())
        return target.nullable ? Value::null() : Value::blankOf(Value::Kind::Text);
    const char type = target.type;
    if (isTextType(type)) {
        if (value.kind == Value::Kind::Text || value.kind == Value::Kind::Binary)
            return value;
        return Value::fromText(value.toDisplayString());
    }
    if (type == 'G' || type == 'P' || type == 'W' || type == 'Q') {
        if (value.kind == Value::Kind::Text || value.kind == Value::Kind::Binary)
            return Value::fromBinary(value.bytes);
        return Value::fromBinary(value.toDisplayString());
    }
    if (isNumberType(type)) {
        if (value.kind == Value::Kind::Integer || value.kind == Value::Kind::Double ||
            value.kind == Value::Kind::Currency) {
            if (type == 'I' && value.kind != Value::Kind::Integer)
                return Value::fromInteger(static_cast<int64_t>(std::llround(value.toDouble())));
            return value;
        }
        if (value.kind == Value::Kind::Text) {
            char* end = nullptr;
            const double number = std::strtod(value.bytes.c_str(), &end);
            if (end != value.bytes.c_str())
                return type == 'I' ? Value::fromInteger(std::llround(number)) : Value::fromDouble(number);
        }
        return Value::blankOf(type == 'I' ? Value::Kind::Integer : Value::Kind::Double);
    }
    if (type == 'D' || type == 'T') {
        if (value.kind == Value::Kind::Date || value.kind == Value::Kind::DateTime)
            return value;
        return Value::blankOf(Value::Kind::Date);
    }
    if (type == 'L') {
        if (value.kind == Value::Kind::Logical)
            return value;
        return Value::blankOf(Value::Kind::Logical);
    }
    return value;
}

} // namespace

dbf::FieldSpec specOf(const dbf::Field& field)
{
    dbf::FieldSpec fieldSpec;
    fieldSpec.name = field.name;
    fieldSpec.type = field.type;
    fieldSpec.width = field.width;
    fieldSpec.decimals = field.decimals;
    fieldSpec.nullable = field.acceptsNull();
    fieldSpec.autoinc = field.isAutoinc();
    fieldSpec.binary = field.isBinary() && !fieldSpec.autoinc && field.type != 'I' && field.type != 'T' && field.type != 'Y' &&
                  field.type != 'B';
    fieldSpec.autoincNext = field.autoincNext;
    fieldSpec.autoincStep = field.autoincStep;
    return fieldSpec;
}

void alterColumn(const std::filesystem::path& table, std::string_view fieldName, const dbf::FieldSpec& newSpec)
{
    std::unique_ptr<dbf::Table> source = dbf::Table::open(table);
    const int changedIdx = source->fieldIndex(fieldName);
    if (changedIdx < 0 || source->fields()[changedIdx].isSystem()) {
        throw DbfError(ErrorKind::BadArgument, table,
                       "'" + dbf::displayName(table) + "' has no field '" + std::string(fieldName) + "'");
    }

    dbf::TableDefinition definition;
    switch (source->layout()) {
    case dbf::Layout::VisualFoxPro: definition.layout = dbf::Layout::VisualFoxPro; break;
    case dbf::Layout::FoxPro2: definition.layout = dbf::Layout::FoxPro2; break;
    default: definition.layout = dbf::Layout::DBase3; break;
    }
    definition.codePage = codepage::numberFromMark(source->header().codePageMark);
    if (source->memoFile() && source->memoFile()->format() == dbf::MemoFile::Format::Fpt)
        definition.memoBlockSize = source->memoFile()->blockSize();
    std::vector<int> sourceFields = source->userFields();
    for (int fieldIdx : sourceFields) {
        dbf::FieldSpec fieldSpec = fieldIdx == changedIdx ? newSpec : specOf(source->fields()[fieldIdx]);
        if (fieldSpec.autoinc)
            fieldSpec.autoincNext = source->fields()[fieldIdx].autoincNext;
        definition.fields.push_back(fieldSpec);
    }

    const std::filesystem::path temporary = tildePath(table);
    const std::filesystem::path temporaryFpt = dbf::companionPath(temporary, ".fpt");
    const std::filesystem::path temporaryDbt = dbf::companionPath(temporary, ".dbt");
    auto removeTemporary = [&]() {
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
        std::filesystem::remove(temporaryFpt, ec);
        std::filesystem::remove(temporaryDbt, ec);
    };
    bool newHasMemo = false;
    try {
        std::unique_ptr<dbf::Table> target = dbf::Table::create(temporary, definition);
        newHasMemo = target->memoFile() != nullptr;
        const std::vector<int>& targetFields = target->userFields();
        Value value;
        for (uint32_t recNo = 1; recNo <= source->recordCount(); ++recNo) {
            const uint32_t newRecNo = target->appendRecord();
            for (size_t pos = 0; pos < sourceFields.size(); ++pos) {
                const int fieldIdx = sourceFields[pos];
                const dbf::Field& field = source->fields()[fieldIdx];
                if (field.isMemo() && !source->memoFile())
                    value.clear(); // the memo file is gone: the value is unknown
                else
                    source->read(recNo, fieldIdx, value);
                const dbf::FieldSpec& fieldSpec = definition.fields[pos];
                const Value converted = fieldIdx == changedIdx || value.isNull() ? convertValue(value, fieldSpec) : value;
                if (converted.isNull() && !fieldSpec.nullable)
                    continue;
                target->setValue(newRecNo, targetFields[pos], converted);
            }
            if (source->isDeleted(recNo))
                target->setDeleted(newRecNo, true);
        }
        // appendRecord advanced the counters once per record; the copied values
        // came from the source, so its next values stand.
        for (size_t pos = 0; pos < sourceFields.size(); ++pos) {
            if (definition.fields[pos].autoinc)
                target->setAutoincNext(targetFields[pos], definition.fields[pos].autoincNext);
        }
        target->flush();
    } catch (...) {
        removeTemporary();
        throw;
    }
    source.reset();

    std::error_code ec;
    std::filesystem::rename(temporary, table, ec);
    if (ec) {
        removeTemporary();
        dbf::throwIoError(table, "replace", ec.value());
    }
    const std::optional<std::filesystem::path> oldFpt = dbf::findCompanion(table, ".fpt");
    const std::optional<std::filesystem::path> oldDbt = dbf::findCompanion(table, ".dbt");
    if (oldFpt)
        std::filesystem::remove(*oldFpt, ec);
    if (oldDbt)
        std::filesystem::remove(*oldDbt, ec);
    if (newHasMemo) {
        const bool dbt = definition.layout == dbf::Layout::DBase3;
        std::filesystem::rename(dbt ? temporaryDbt : temporaryFpt, dbf::companionPath(table, dbt ? ".dbt" : ".fpt"),
                                ec);
        if (ec)
            dbf::throwIoError(table, "replace the memo file of", ec.value());
    }
}

} // namespace dorvak::ops
