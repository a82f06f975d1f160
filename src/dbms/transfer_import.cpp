// transfer_import.cpp: server to DBF.
//
// The server table is read forward-only, row by row. Rows are appended through
// the table's rollback journal, or a new or emptied table is built in a folder
// beside the destination and renamed into place, so a failure or a Cancel
// leaves the DBF as it was.
#include "dbms/transfer_steps.h"

#include "engine/codepage/system_code_page.h"
#include "engine/dbf/dbf_error.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "engine/ops/pack.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace dorvak::dbms::detail {

namespace fs = std::filesystem;

namespace {

// Turns a type text such as "Numeric(10,2)" into a field spec: the lower-cased word before "("
// picks the DBF type letter, and the comma-separated numbers inside give width and decimals where
// that type uses them. For example, "Numeric(10,2)" gives N with width 10 and decimals 2, and
// "Double(4)" gives B with decimals 4. Every field is made nullable, and an unrecognised word
// falls back to a 254-wide character field.
dbf::FieldSpec fieldOfTypeText(const QString& name, const QString& typeText)
{
    dbf::FieldSpec made;
    made.name = name.toStdString();
    made.nullable = true;
    const qsizetype open = typeText.indexOf(u'(');
    const QString kind = typeText.left(open).trimmed().toLower();
    // chopped(1) drops the closing ")"; a missing second number reads as 0 through value() and
    // toInt().
    const QStringList numbers = typeText.mid(open + 1).chopped(1).split(u',');
    const int first = numbers.value(0).toInt();
    const int second = numbers.value(1).toInt();
    if (kind == QLatin1String("character")) {
        made.type = 'C';
        made.width = first;
    } else if (kind == QLatin1String("memo")) {
        made.type = 'M';
    } else if (kind == QLatin1String("integer")) {
        made.type = 'I';
    } else if (kind == QLatin1String("logical")) {
        made.type = 'L';
    } else if (kind == QLatin1String("float")) {
        made.type = 'F';
        made.width = first;
        made.decimals = second;
    } else if (kind == QLatin1String("numeric")) {
        made.type = 'N';
        made.width = first;
        made.decimals = second;
    } else if (kind == QLatin1String("currency")) {
        made.type = 'Y';
    } else if (kind == QLatin1String("datetime")) {
        made.type = 'T';
    } else if (kind == QLatin1String("date")) {
        made.type = 'D';
    } else if (kind == QLatin1String("double")) {
        made.type = 'B';
        made.decimals = first;
    } else if (kind == QLatin1String("blob")) {
        made.type = 'W';
    } else {
        made.type = 'C';
        made.width = 254;
    }
    return made;
}

/// The DBF value for a server value going into `field`.
dbf::Value importValue(const QVariant& data, const dbf::Field& field)
{
    // A null or invalid server value always becomes a DBF null, whatever the field type.
    if (data.isNull() || !data.isValid())
        return dbf::Value::null();
    const int type = data.metaType().id();
    switch (field.type) {
    case dbf::FieldType::Character:
    case dbf::FieldType::Varchar:
    case dbf::FieldType::Memo:
        // Bytes stay bytes only for a binary character field or a memo; otherwise they are stored
        // as their text.
        if (type == QMetaType::QByteArray && (field.isBinary() || field.type == dbf::FieldType::Memo))
            return dbf::Value::fromBinary(data.toByteArray().toStdString());
        if (type == QMetaType::QDate)
            return dbf::Value::fromText(data.toDate().toString(Qt::ISODate).toStdString());
        if (type == QMetaType::QDateTime)
            return dbf::Value::fromText(data.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString());
        if (type == QMetaType::Bool)
            return dbf::Value::fromText(data.toBool() ? "True" : "False");
        return dbf::Value::fromText(data.toString().toStdString());
    case dbf::FieldType::Logical:
        if (type == QMetaType::QString) {
            const QString value = data.toString().trimmed().toLower();
            if (value.size() == 1 && value[0].unicode() <= 1) // a BIT(1) as text
                return dbf::Value::fromLogical(value[0].unicode() == 1);
            // Any other text is true only for "t", "true", "1" or "y" after trimming and
            // lower-casing, so "yes" or "on" import as false.
            return dbf::Value::fromLogical(value == QLatin1String("t") || value == QLatin1String("true")
                                           || value == QLatin1String("1") || value == QLatin1String("y"));
        }
        if (type == QMetaType::QByteArray) { // a BIT column
            const QByteArray bits = data.toByteArray();
            // True when any byte is neither zero nor the digit "0"; so both "0" and a single zero
            // byte import as false.
            return dbf::Value::fromLogical(std::any_of(bits.begin(), bits.end(), [](char c) { return c != 0 && c != '0'; }));
        }
        return dbf::Value::fromLogical(data.toBool());
    case dbf::FieldType::Date:
    case dbf::FieldType::DateTime: {
        QDateTime moment;
        if (type == QMetaType::QDate)
            moment = QDateTime(data.toDate(), QTime(0, 0));
        else if (type == QMetaType::QDateTime)
            moment = data.toDateTime();
        else if (type == QMetaType::QTime)
            moment = QDateTime(QDate(1899, 12, 30), data.toTime());
        else {
            QString value = data.toString().trimmed();
            // Turns "yyyy-MM-dd HH:mm:ss" into ISO form so the ISO parser accepts it; if that
            // still fails, the first ten characters are read as a date alone, at midnight.
            if (value.size() > 10 && value[10] == u' ')
                value[10] = u'T';
            moment = QDateTime::fromString(value, Qt::ISODateWithMs);
            if (!moment.isValid())
                moment = QDateTime(QDate::fromString(value.left(10), Qt::ISODate), QTime(0, 0));
        }
        // Text that parses neither way gives null rather than a wrong date.
        if (!moment.isValid())
            return dbf::Value::null();
        const QDate date = moment.date();
        const QTime time = moment.time();
        if (field.type == dbf::FieldType::Date)
            return dbf::Value::fromDate({date.year(), date.month(), date.day()});
        return dbf::Value::fromDateTime({date.year(), date.month(), date.day()}, time.hour(), time.minute(),
                                        time.second(), time.msec());
    }
    case dbf::FieldType::General:
    case dbf::FieldType::Picture:
    case dbf::FieldType::Blob:
    case dbf::FieldType::Varbinary:
        return dbf::Value::fromBinary(data.toByteArray().toStdString());
    case dbf::FieldType::Currency: {
        // Exact: the digits are scaled by text, not through a double. A money
        // value comes as "-$1,234.57": only the sign, digits and point count.
        QString value;
        for (const QChar c : data.toString())
            if (c.isDigit() || c == u'.' || c == u'-')
                value += c;
        // Worked through "-$1,234.57": value is "-1234.57", point is 5, fraction "57" pads to
        // "5700", whole is -1234 and sign -1, giving -1234*10000 - 5700 = -12345700. Fraction
        // digits past the fourth are cut, not rounded.
        const qsizetype point = value.indexOf(u'.');
        QString fraction = point < 0 ? QString() : value.mid(point + 1);
        fraction = fraction.left(4).leftJustified(4, u'0');
        bool ok = false;
        const qlonglong whole = (point < 0 ? value : value.left(point)).toLongLong(&ok);
        if (ok && std::all_of(fraction.begin(), fraction.end(), [](QChar c) { return c.isDigit(); })) {
            const qlonglong sign = value.startsWith(u'-') ? -1 : 1;
            return dbf::Value::fromCurrency(whole * 10000 + sign * fraction.toLongLong());
        }
        // Reached when the whole part does not parse (for example ".5", whose whole part is empty)
        // or the fraction holds a non-digit (a second point): the value is then scaled through a
        // double and rounded.
        return dbf::Value::fromCurrency(static_cast<int64_t>(std::llround(data.toDouble() * 10000)));
    }
    case dbf::FieldType::Integer:
        if (type == QMetaType::Bool)
            return dbf::Value::fromInteger(data.toBool() ? 1 : 0);
        // A text that does not parse as a number imports as 0 here, not as null.
        return dbf::Value::fromInteger(data.toLongLong());
    // Numeric, Float and Double fields: integer text stays exact as an integer, other text goes
    // through a double, and text that is neither becomes null.
    default: {
        if (type == QMetaType::Bool)
            return dbf::Value::fromInteger(data.toBool() ? 1 : 0);
        const QString value = data.toString().trimmed();
        bool ok = false;
        const qlonglong whole = value.toLongLong(&ok);
        if (ok)
            return dbf::Value::fromInteger(whole);
        const double number = value.toDouble(&ok);
        return ok ? dbf::Value::fromDouble(number) : dbf::Value::null();
    }
    }
}

/// The DBF type for a SQLite column: SQLite keeps no types of its own, so its
/// declared type ("varchar(40)", "numeric(10,2)", "date") tells what the column holds.
QString sqliteColumnToDbf(const QString& declared, const QSqlField& field)
{
    // Checks run in this order and the first match wins; for example, any name containing "int"
    // becomes an integer before the later tests are tried.
    const QString lower = declared.trimmed().toLower();
    const qsizetype open = lower.indexOf(u'(');
    const QString name = lower.left(open).trimmed();
    // section() keeps the text up to ")", so "numeric(10,2) not null" yields the sizes "10" and
    // "2"; without "(" there are no sizes and both read as 0.
    const QStringList sizes = open < 0 ? QStringList() : lower.mid(open + 1).section(u')', 0, 0).split(u',');
    const int first = sizes.value(0).trimmed().toInt();
    const int second = sizes.value(1).trimmed().toInt();
    if (name.contains(QLatin1String("int")))
        return name.contains(QLatin1String("big")) ? QStringLiteral("Numeric(20,0)") : QStringLiteral("Integer(4)");
    if (name == QLatin1String("numeric") || name == QLatin1String("decimal")) {
        // One extra place is added for the sign, and one more when there is a decimal point:
        // "numeric(10,2)" becomes Numeric(12,2) and "numeric(10)" becomes Numeric(11,0). Sizes
        // that would be wider than 20 fall back to Numeric(20,4).
        const int width = first + (second > 0 ? 2 : 1);
        if (first > 0 && second >= 0 && second <= 18 && width <= 20)
            return QStringLiteral("Numeric(%1,%2)").arg(width).arg(second);
        return QStringLiteral("Numeric(20,4)");
    }
    if (name.contains(QLatin1String("money")))
        return QStringLiteral("Currency(8,0)");
    if (name.contains(QLatin1String("bool")) || name == QLatin1String("bit"))
        return QStringLiteral("Logical(1)");
    if (name.startsWith(QLatin1String("date")) || name.startsWith(QLatin1String("time")))
        return QStringLiteral("DateTime(8,0)");
    if (name.contains(QLatin1String("char")) || name.contains(QLatin1String("text")) || name.contains(QLatin1String("clob")))
        return first > 0 && first + 1 <= 254 ? QStringLiteral("Character(%1)").arg(first + 1) : QStringLiteral("Memo(4)");
    if (name.contains(QLatin1String("blob")) || name.contains(QLatin1String("bytea")) || name.contains(QLatin1String("binary")))
        return QStringLiteral("Blob(4)");
    if (name.contains(QLatin1String("real")) || name.contains(QLatin1String("floa")) || name.contains(QLatin1String("doub")))
        return QStringLiteral("Double(4)");
    return serverFieldToDbf(field, ServerKind::Sqlite);
}

/// Declared types of a SQLite table's columns by name (lower case); empty when unknown.
QHash<QString, QString> sqliteDeclaredTypes(QSqlDatabase& db, const QString& table)
{
    QHash<QString, QString> types;
    QSqlQuery pragma(db);
    if (pragma.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        while (pragma.next())
            types.insert(pragma.value(1).toString().toLower(), pragma.value(2).toString());
    return types;
}

/// The stored text of an N or F field for a server decimal with more digits
/// than a double holds exactly, right-aligned to the field's width; empty when
/// a double does as well (or the value is no plain decimal, or does not fit).
std::string exactNumericText(const QVariant& data, const dbf::Field& field)
{
    // Only a value that arrives as text is considered; the rows query asks for high precision so
    // that decimals can come as text.
    if (data.metaType().id() != QMetaType::QString)
        return {};
    const QString value = data.toString().trimmed();
    const bool negative = value.startsWith(u'-');
    const QString unsigned_ = negative || value.startsWith(u'+') ? value.mid(1) : value;
    const qsizetype point = unsigned_.indexOf(u'.');
    QString whole = point < 0 ? unsigned_ : unsigned_.left(point);
    QString fraction = point < 0 ? QString() : unsigned_.mid(point + 1);
    const auto digitsOnly = [](const QString& text) {
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    };
    // Exponents, blanks or any other non-digit character make the value fall back to importValue.
    if (whole.isEmpty() || !digitsOnly(whole) || !digitsOnly(fraction))
        return {};
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    // Trailing zeros are dropped only down to the field's decimals, so "1.500" into two decimals
    // keeps "50".
    while (fraction.size() > field.decimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    // Worked through "0012345678901234.50" into N(20,2): whole becomes "12345678901234" and
    // fraction stays "50"; 16 digits is more than 15, so the text is "12345678901234.50", padded
    // to 20. "123.45" has only 5 digits and is left to the double path. A fraction still longer
    // than the decimals would need rounding, so it is also refused here.
    if (fraction.size() > field.decimals || whole.size() + fraction.size() <= 15)
        return {};
    QString text = (negative ? QStringLiteral("-") : QString()) + whole;
    if (field.decimals > 0)
        text += u'.' + fraction.leftJustified(field.decimals, u'0');
    // A value wider than the field gives empty, and importValue then handles it.
    if (text.size() > field.width)
        return {};
    return text.rightJustified(field.width, u' ').toStdString();
}

/// A DBF built or emptied in a folder of its own beside the destination, and
/// renamed into place when everything went in.
class StagedTable {
public:
    // QTemporaryDir fills in the XXXXXX and removes the folder with whatever is left in it when
    // the object is destroyed. The folder sits in the destination's own directory, so publish()
    // renames within one file system.
    explicit StagedTable(const fs::path& destination)
        : m_destination(destination)
        , m_folder(QString::fromStdString((destination.parent_path() / ".dorvak-import-XXXXXX").string()))
    {
    }
    bool valid() const { return m_folder.isValid(); }
    fs::path path() const { return fs::path(m_folder.path().toStdString()) / m_destination.filename(); }
    /// Copies the destination and its companions (memo, index) into the folder.
    void copyDestination() const
    {
        // Companions are the regular files sharing the table's stem, such as a memo or index file
        // beside the .dbf; the stem comparison is case-sensitive.
        const std::string stem = m_destination.stem().string();
        for (const auto& entry : fs::directory_iterator(m_destination.parent_path())) {
            if (!entry.is_regular_file() || entry.path().stem().string() != stem)
                continue;
            fs::copy_file(entry.path(), fs::path(m_folder.path().toStdString()) / entry.path().filename());
        }
    }
    /// Moves every file of the folder beside the destination, the table last.
    void publish() const
    {
        // The table is moved after its companions, so the destination name never points at a table
        // whose memo or index has not yet been moved.
        const fs::path folder = m_folder.path().toStdString();
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename() != m_destination.filename())
                fs::rename(entry.path(), m_destination.parent_path() / entry.path().filename());
        fs::rename(folder / m_destination.filename(), m_destination);
    }

private:
    fs::path m_destination;
    QTemporaryDir m_folder;
};

} // namespace

// Opens the server, builds the field mapping, and then copies each row. Any failure or a Cancel
// returns early through fail(), with result.rows reset to 0.
TransferResult importTable(const TransferRequest& request, const TransferProgress& progress)
{
    TransferResult result;
    ServerConnection connection;
    QString openError;
    if (!connection.open(request.connectionString, request.password, &openError)) {
        result.error = transferError(openError);
        return result;
    }
    QSqlDatabase db = connection.database();
    const ServerKind kind = connection.target().kind;
    const std::optional<QString> serverTable = serverTableReference(request.serverTable, db);
    if (!serverTable) {
        result.error = transferError(QStringLiteral("\"%1\" is no table name").arg(request.serverTable));
        return result;
    }

    // Counting runs only when progress is reported; a failed count leaves total at 0, and the
    // progress call below never reports a total below the rows done.
    int64_t total = 0;
    if (progress) {
        QSqlQuery count(db);
        if (count.exec(QStringLiteral("SELECT COUNT(*) FROM ") + *serverTable) && count.next())
            total = count.value(0).toLongLong();
    }
    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    // High precision lets decimals arrive as text, which exactNumericText needs in order to keep
    // every digit.
    rows.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!rows.exec(QStringLiteral("SELECT * FROM ") + *serverTable)) {
        result.error = transferError(errorText(rows.lastError()));
        return result;
    }
    const QSqlRecord columns = rows.record();

    // Made absolute so parent_path() names a real directory even for a bare file name, which
    // StagedTable needs.
    const fs::path destination = fs::absolute(fs::path(request.dbfFile.toStdString()));
    const bool exists = fs::exists(destination);
    std::unique_ptr<StagedTable> staged;
    std::unique_ptr<dbf::Table> table;
    // Server column index for each user field of the table, in userFields() order; -1: none.
    std::vector<int> sourceOf;
    try {
        // A new or emptied table is built in a staging folder. An append to an existing table
        // instead goes straight into the file through its rollback journal (beginChanges below).
        if (!exists || request.emptyTable) {
            staged = std::make_unique<StagedTable>(destination);
            if (!staged->valid()) {
                result.error = transferError(QStringLiteral("cannot create a folder beside %1")
                                                 .arg(QString::fromStdString(destination.string())));
                return result;
            }
        }
        if (!exists) {
            // A DBF field name holds ASCII letters, digits and "_" and starts
            // with a letter or "_": anything else in a server name becomes "_".
            QStringList serverNames;
            for (int col = 0; col < columns.count(); ++col) {
                QString name = columns.fieldName(col);
                for (QChar& c : name)
                    if (!(c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_')))
                        c = u'_';
                // A name that ends up empty, or starts with a digit, gets a leading "_".
                if (name.isEmpty() || name[0].isDigit())
                    name.prepend(u'_');
                serverNames << name;
            }
            const QStringList dbfNames = uniqueDbfFieldNames(serverNames);
            dbf::TableDefinition definition;
            // Server text is Unicode; a character the code page cannot store
            // refuses its row rather than being lost.
            definition.codePage = request.codePage > 0 ? request.codePage : codepage::systemAnsiCodePage();
            // Declared types are looked up by lower-case column name, and only for SQLite; other
            // servers map from the driver's field description alone.
            const QHash<QString, QString> declared =
                kind == ServerKind::Sqlite ? sqliteDeclaredTypes(db, *serverTable) : QHash<QString, QString>();
            for (int col = 0; col < columns.count(); ++col) {
                const QString declaredType = declared.value(columns.fieldName(col).toLower());
                const QString typeText = declaredType.isEmpty() ? serverFieldToDbf(columns.field(col), kind)
                                                                : sqliteColumnToDbf(declaredType, columns.field(col));
                definition.fields.push_back(fieldOfTypeText(dbfNames[col], typeText));
            }
            try {
                table = dbf::Table::create(staged->path(), definition);
            } catch (const std::exception& error) {
                result.error = createError(QString::fromStdString(error.what()), QString());
                return result;
            }
            // The table was made from these columns: each field takes its own
            // column, also when its name had to be cut or numbered.
            for (int col = 0; col < columns.count(); ++col)
                sourceOf.push_back(col);
        } else {
            fs::path target = destination;
            if (staged) {
                // The original files are copied and the copy is zapped, so the destination stays
                // intact until publish().
                staged->copyDestination();
                target = staged->path();
                try {
                    ops::zap(target);
                } catch (const std::exception& error) {
                    result.error = clearError(QString::fromStdString(error.what()), QString());
                    return result;
                }
            }
            dbf::OpenOptions options;
            options.writable = true;
            table = dbf::Table::open(target, options);
            // Each user field takes the first server column whose name matches ignoring case; a
            // field with no matching column gets -1 and receives null in every row.
            for (int fieldIdx : table->userFields()) {
                const QString name = QString::fromStdString(table->fields()[static_cast<size_t>(fieldIdx)].name);
                int source = -1;
                for (int col = 0; col < columns.count() && source < 0; ++col)
                    if (columns.fieldName(col).compare(name, Qt::CaseInsensitive) == 0)
                        source = col;
                sourceOf.push_back(source);
            }
            // A staged table needs no journal, because discarding its folder undoes it.
            if (!staged)
                table->beginChanges();
        }
    } catch (const std::exception& error) {
        result.error = transferError(QString::fromStdString(error.what()));
        return result;
    }
    // If no field matches any column, nothing is imported. A staged table is simply dropped with
    // its folder.
    if (std::all_of(sourceOf.begin(), sourceOf.end(), [](int source) { return source < 0; })) {
        if (table->inChanges())
            table->rollbackChanges();
        result.error = noEqualFields();
        return result;
    }

    // Undoes a journalled append. A staged table is discarded when the function returns: table is
    // declared after staged, so it is closed before the folder is removed.
    const auto fail = [&](const QString& message) {
        if (table->inChanges())
            table->rollbackChanges();
        result.error = message;
        result.rows = 0;
    };
    const std::vector<int>& userFields = table->userFields();
    // Reused for every row; each slot is overwritten before appendRecord.
    std::vector<dbf::Value> values(userFields.size());
    std::vector<std::pair<int, std::string>> exact; // N and F fields written as digits after the append
    int64_t row = 0;
    while (rows.next()) {
        ++row;
        try {
            exact.clear();
            for (size_t idx = 0; idx < userFields.size(); ++idx) {
                const dbf::Field& field = table->fields()[static_cast<size_t>(userFields[idx])];
                if (sourceOf[idx] < 0) {
                    values[idx] = dbf::Value::null();
                    continue;
                }
                const QVariant data = rows.value(sourceOf[idx]);
                // For an exact decimal, a blank double is appended as a placeholder and the digits
                // are written over it raw once the record number is known.
                if (field.type == dbf::FieldType::Numeric || field.type == dbf::FieldType::Float) {
                    std::string digits = exactNumericText(data, field);
                    if (!digits.empty()) {
                        exact.emplace_back(userFields[idx], std::move(digits));
                        values[idx] = dbf::Value::blankOf(dbf::Value::Kind::Double);
                        continue;
                    }
                }
                values[idx] = importValue(data, field);
            }
            const uint32_t recNo = table->appendRecord(values);
            for (const auto& [fieldIdx, digits] : exact)
                table->setRawField(recNo, fieldIdx, std::span(reinterpret_cast<const uint8_t*>(digits.data()), digits.size()));
        } catch (const std::exception& error) {
            fail(rowError(row, QString::fromStdString(error.what())));
            return result;
        }
        ++result.rows;
        // Progress is reported every ProgressEvery rows. Cancelling rolls back like a failure but
        // leaves error empty and sets cancelled.
        if (row % ProgressEvery == 0 && progress && !progress(row, std::max(total, row))) {
            fail(QString());
            result.cancelled = true;
            return result;
        }
    }
    // next() also returns false when the driver fails mid-read, and this check tells that case
    // from the end of the rows.
    if (rows.lastError().isValid() && rows.lastError().type() != QSqlError::NoError) {
        fail(transferError(errorText(rows.lastError())));
        return result;
    }
    try {
        if (table->inChanges())
            table->commitChanges();
        table->flush();
        // The table is closed before publish() renames its files.
        table.reset();
        if (staged)
            staged->publish();
    } catch (const std::exception& error) {
        fail(transferError(QString::fromStdString(error.what())));
        return result;
    }
    // The final call reports done equal to total, even when the count was unknown.
    if (progress)
        progress(row, row);
    result.ok = true;
    return result;
}

} // namespace dorvak::dbms::detail
