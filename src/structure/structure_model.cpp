// structure_model.cpp: the grid model of the structure editor and the export of a
// structure.
#include "structure/structure_model.h"

#include "engine/dbf/table.h"
#include "engine/ops/temporary_file.h"
#include "impexp/export.h"
#include "impexp/file_path.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace dorvak::structure {

namespace {

struct Title {
    const char* source;
    const char* id;
};
// The entries are in column order, since title() indexes them by column number.
const Title Titles[] = {
    QT_TRANSLATE_NOOP3("TfrmStruct", "Name", "DBG.Name"),
    QT_TRANSLATE_NOOP3("TfrmStruct", "Type", "DBG.Type"),
    QT_TRANSLATE_NOOP3("TfrmStruct", "Width", "DBG.Width"),
    QT_TRANSLATE_NOOP3("TfrmStruct", "Decimal", "DBG.Decimal"),
    QT_TRANSLATE_NOOP3("TfrmStruct", "NULL", "DBG.NULL"),
    QT_TRANSLATE_NOOP3("TfrmStruct", "Next Value", "lbNextValue"),
    QT_TRANSLATE_NOOP3("TfrmStruct", "Step", "lbStep"),
};

QString title(int column)
{
    // The texts are checked against the translation files where they are marked
    // (QT_TRANSLATE_NOOP3 above); this only fetches them.
    const auto fetch = &QCoreApplication::translate;
    // The -1 asks for no plural form.
    return fetch("TfrmStruct", Titles[column].source, Titles[column].id, -1);
}

} // namespace

// m_columns describes the five columns of the work table (name to null); the next value and step
// have no entry in it.
StructureModel::StructureModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    // The work table's columns: name c(10), type c(20), width n(3), decimal n(2), null c(5).
    const struct {
        const char* field;
        char type;
        int width;
    } layout[] = {{"name", 'C', 10}, {"type", 'C', 20}, {"width", 'N', 3}, {"decimal", 'N', 2}, {"null", 'C', 5}};
    for (const auto& column : layout) {
        model::DatasetColumn made;
        made.fieldName = QLatin1String(column.field);
        made.fieldType = column.type;
        made.fieldWidth = column.width;
        // For example "Character(10,0)" for name and "Numeric(3,0)" for width.
        made.fieldTypeText = QStringLiteral("%1(%2,0)")
                                 .arg(column.type == 'C' ? QLatin1String("Character") : QLatin1String("Numeric"))
                                 .arg(column.width);
        made.width = column.type == 'C' ? 90 : 50;
        made.alignment = column.type == 'C' ? model::Alignment::Left : model::Alignment::Right;
        made.titleAlignment = model::Alignment::Center;
        m_columns.push_back(made);
    }
    retitle();
}

void StructureModel::retitle()
{
    // m_columns has one entry per work-table column, so the loop stops at Null.
    for (int column = 0; column <= Null; ++column)
        m_columns[column].title = title(column);
}

void StructureModel::startNew()
{
    // The reset brackets the change, since every row may differ afterwards.
    beginResetModel();
    m_edit.startNew();
    endResetModel();
    Q_EMIT changed();
}

void StructureModel::startChange(const QString& tablePath, std::vector<FieldRow> rows)
{
    beginResetModel();
    m_edit.startChange(tablePath, std::move(rows));
    endResetModel();
    Q_EMIT changed();
}

int StructureModel::rowCount(const QModelIndex& parent) const
{
    // The model is flat: a valid parent has no children.
    return parent.isValid() ? 0 : m_edit.rowCount();
}

int StructureModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant StructureModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_edit.rowCount())
        return {};
    const FieldRow& row = m_edit.row(index.row());
    // Alignment is answered for every column before the role filter below.
    if (role == Qt::TextAlignmentRole)
        return index.column() == Width || index.column() == Decimal ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                                    : int(Qt::AlignLeft | Qt::AlignVCenter);
    // The NULL column shows only this check box; its text stays empty.
    if (role == Qt::CheckStateRole && index.column() == Null)
        return row.acceptsNull ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    // Numbers are edited as text: a spin box would hold the value to its own range
    // before the row's rules could.
    const auto number = [role](qlonglong value) {
        return role == Qt::EditRole ? QVariant(QString::number(value)) : QVariant(value);
    };
    switch (index.column()) {
    case Name:
        return row.name;
    case Type:
        return row.type;
    case Width:
        return number(row.width);
    case Decimal:
        // The decimals show nothing when there are none.
        return row.decimals == 0 && role == Qt::DisplayRole ? QVariant(QString()) : number(row.decimals);
    case Null:
        return role == Qt::EditRole ? QVariant(row.acceptsNull) : QVariant(QString());
    case NextValue:
        return row.isAutoinc() ? number(row.nextValue) : QVariant(QString());
    case Step:
        return row.isAutoinc() ? number(row.step) : QVariant(QString());
    default:
        return {};
    }
}

bool StructureModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // CheckStateRole comes from the NULL check box; every other edit arrives as EditRole.
    if (!index.isValid() || index.row() >= m_edit.rowCount() || (role != Qt::EditRole && role != Qt::CheckStateRole))
        return false;
    // The whole row is copied, changed in one column and posted, so the row rules and the queue
    // see the full definition.
    FieldRow edited = m_edit.row(index.row());
    const QString text = value.toString().trimmed();
    switch (index.column()) {
    case Name:
        edited.name = value.toString().trimmed();
        break;
    case Type: {
        const QString type = canonicalTypeName(text);
        // A type outside the list stays only on the field that has it.
        if (!isListedTypeName(type) && type.compare(edited.type, Qt::CaseInsensitive) != 0) {
            Q_EMIT problem(QCoreApplication::translate("TfrmStruct", "Incorrect field type", "IDS_41"));
            return false;
        }
        const bool becomesAutoinc = type.compare(QLatin1String("Integer autoinc"), Qt::CaseInsensitive) == 0;
        // Only a row turning autoinc with step 0 gets 1 and 1; a row that kept step 5 from before
        // keeps it.
        if (becomesAutoinc && !edited.isAutoinc() && edited.step == 0) {
            edited.nextValue = 1;
            edited.step = 1;
        }
        edited.type = type;
        break;
    }
    case Width:
        // Text that is not a number gives 0, which postRow then turns into the default width 10.
        edited.width = text.toInt();
        break;
    case Decimal:
        edited.decimals = text.toInt();
        break;
    case Null:
        edited.acceptsNull = role == Qt::CheckStateRole ? value.toInt() == Qt::Checked : value.toBool();
        break;
    // An empty next value is 0.
    case NextValue:
        // Values past the range are held to ±INT32_MAX: "5000000000" becomes 2147483647, and
        // INT32_MIN is never stored.
        edited.nextValue = static_cast<int32_t>(std::clamp<qlonglong>(text.toLongLong(), -INT32_MAX, INT32_MAX));
        break;
    case Step:
        edited.step = text.toInt();
        break;
    default:
        return false;
    }
    // True even when the name check fails: the row is posted and the trouble goes out through the
    // problem signal.
    post(index.row(), edited);
    return true;
}

void StructureModel::post(int row, const FieldRow& edited)
{
    const StructureEdit::PostResult result = m_edit.postRow(row, edited);
    // The whole row is refreshed, since the row rules may have changed other columns.
    Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    Q_EMIT changed();
    if (result.problem != NameProblem::None)
        Q_EMIT problem(nameProblemText(result.problem, result.name));
}

Qt::ItemFlags StructureModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // NULL flips on a click of the window's, never through an editor.
    if (index.column() == Null)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant StructureModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // Rows are numbered from 1.
        if (role == Qt::DisplayRole)
            return section + 1;
        return {};
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return title(section);
    return {};
}

int StructureModel::insertFieldRow(int row)
{
    // The clamped position is used for beginInsertRows too, so the view and insertRow agree; it is
    // returned so the caller can go to the new row.
    row = std::clamp(row, 0, m_edit.rowCount());
    beginInsertRows({}, row, row);
    m_edit.insertRow(row);
    endInsertRows();
    Q_EMIT changed();
    return row;
}

void StructureModel::deleteFieldRow(int row)
{
    // deleteRow uses at(), which would throw on a bad row.
    if (row < 0 || row >= m_edit.rowCount())
        return;
    beginRemoveRows({}, row, row);
    m_edit.deleteRow(row);
    endRemoveRows();
    Q_EMIT changed();
}

int StructureModel::moveFieldRow(int row, int delta)
{
    // When the move is refused the row stays where it is and its position is returned.
    if (!m_edit.canMove(row, delta))
        return row;
    m_edit.moveRow(row, delta);
    // The rows swap in place, so both are refreshed: row 3 moved by -1 refreshes rows 2 and 3.
    const int first = std::min(row, row + delta);
    Q_EMIT dataChanged(index(first, 0), index(first + 1, ColumnCount - 1));
    Q_EMIT changed();
    return row + delta;
}

void StructureModel::toggleNull(int row)
{
    if (row < 0 || row >= m_edit.rowCount())
        return;
    FieldRow edited = m_edit.row(row);
    // Taking the same path as an edit, the flip is queued and can be undone.
    edited.acceptsNull = !edited.acceptsNull;
    post(row, edited);
}

bool StructureModel::undo()
{
    // A reset, since undo may restore any number of rows.
    beginResetModel();
    const bool undone = m_edit.undo();
    endResetModel();
    Q_EMIT changed();
    return undone;
}

void StructureModel::readRecord(qint64 row, model::DatasetRecord& out) const
{
    const FieldRow& field = m_edit.row(static_cast<int>(row));
    // Record numbers start at 1.
    out.recordNumber = static_cast<uint32_t>(row + 1);
    out.deleted = false;
    // The five values follow the work table's columns; NULL is written as the text "True" or
    // "False".
    out.values = {dbf::Value::fromText(field.name.toStdString()), dbf::Value::fromText(field.type.toStdString()),
                  dbf::Value::fromInteger(field.width), dbf::Value::fromInteger(field.decimals),
                  dbf::Value::fromText(field.acceptsNull ? "True" : "False")};
}

bool exportStructure(const model::Dataset& rows, const std::vector<FieldRow>& fields, const QString& fileName,
                     const QString& delimiter, int codePage)
{
    // Only the extension "dbf", in any case, writes a table; other files go through the export
    // formats.
    if (QFileInfo(fileName).suffix().compare(QLatin1String("dbf"), Qt::CaseInsensitive) == 0) {
        dbf::TableDefinition definition;
        definition.codePage = codePage;
        const auto column = [](const char* name, char type, int width) {
            dbf::FieldSpec field;
            field.name = name;
            field.type = type;
            field.width = width;
            field.nullable = true;
            return field;
        };
        definition.fields = {column("name", 'C', 10), column("type", 'C', 20), column("width", 'N', 3),
                             column("decimal", 'N', 2), column("null", 'C', 5)};
        // Written beside the target and renamed over it when complete, so a failure
        // leaves the file that was there.
        const std::filesystem::path target = impexp::toPath(fileName);
        const std::filesystem::path temporary = ops::createTemporaryBeside(target, "~");
        try {
            std::unique_ptr<dbf::Table> table = dbf::Table::create(temporary, definition);
            for (const FieldRow& field : fields) {
                table->appendRecord(std::vector<dbf::Value>{
                    dbf::Value::fromText(field.name.toStdString()), dbf::Value::fromText(field.type.toStdString()),
                    dbf::Value::fromInteger(field.width), dbf::Value::fromInteger(field.decimals),
                    dbf::Value::fromText(field.acceptsNull ? "True" : "False")});
            }
            // The table is flushed and closed before the rename, so the renamed file is complete.
            table->flush();
            table.reset();
            std::filesystem::rename(temporary, target);
        } catch (...) {
            std::error_code ec;
            // The error_code form keeps a failing removal from throwing over the exception being
            // rethrown.
            std::filesystem::remove(temporary, ec);
            throw;
        }
        return true;
    }
    const std::optional<impexp::ExportFormat> format = impexp::exportFormatOf(fileName);
    if (!format)
        return false;
    impexp::ExportOptions options;
    options.csv.delimiter = delimiter;
    options.csv.fieldNamesRow = true;
    // The other formats write the grid's dataset (through readRecord), not `fields`.
    impexp::exportDataset(rows, fileName, options, nullptr);
    return true;
}

} // namespace dorvak::structure
