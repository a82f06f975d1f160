// chart_data.cpp: reading a chart's points through the SQL engine, the series
// kinds and their command-line words, and the -chart arguments.
#include "chart/chart_data.h"

#include "engine/dbf/field.h"
#include "engine/dbf/table.h"
#include "engine/sql/connection.h"
#include "impexp/file_path.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace dorvak::chart {

namespace {

// Pairs the class name that slSerieTypes lists with the word that commandWord puts on the command
// line for the same series kind.
struct KindRow {
    const char* className;
    const char* word;
};

// Row i belongs to SeriesKind value i. commandWord indexes this array by the kind, and
// seriesKindOfSwitch turns a position in slSerieTypes, which is built from these rows in order,
// back into a kind.
constexpr KindRow KindTable[SeriesKindCount] = {
    {"TLineSeries", "line"},         {"TBarSeries", "bar"},           {"THorizBarSeries", "horizbar"},
    {"TAreaSeries", "area"},         {"TPointSeries", "point"},       {"TPieSeries", "pie"},
    {"TFastLineSeries", "fastline"}, {"THorizLineSeries", "horizline"}, {"THorizAreaSeries", "horizarea"},
};

// Position i holds the word for Aggregate value i in both directions: aggregateWord indexes by the
// value, and aggregateOfWord casts the matching position back.
constexpr const char* AggregateWords[] = {"sum", "avg", "min", "max", "count"};

// Type letters whose values can be turned into a number, which is why fieldFitsRole accepts them
// for every role.
bool isValueType(char type)
{
    switch (type) {
    case 'I':
    case 'F':
    case 'N':
    case 'B':
    case 'D':
    case 'T':
        return true;
    default:
        return false;
    }
}

// Date fields are read by dateValue when they arrive as text, and load refuses their sums and
// averages.
bool isDateType(char type) { return type == 'D' || type == 'T'; }

// Gives the role's wording for the type error in chooseField.
QString roleName(FieldRole role)
{
    switch (role) {
    case FieldRole::Labels:
        return QStringLiteral("X labels");
    case FieldRole::XValues:
        return QStringLiteral("X values");
    case FieldRole::YValues:
        break;
    }
    return QStringLiteral("Y values");
}

/// A field of the table chosen for a role.
struct ChosenField {
    QString name; // as stored in the table
    char type = 0;
    bool present() const { return type != 0; }
};

// Looks up the trimmed name. An empty name gives an absent field. An unknown or system field, a
// type that fieldFitsRole rejects, or a stored name that is not a plain identifier throws
// ChartError naming the file. The stored spelling is returned because it is written into SQL text
// as is.
ChosenField chooseField(const dbf::Table& table, const QString& fileLabel, const QString& wanted, FieldRole role)
{
    const QString name = wanted.trimmed();
    if (name.isEmpty())
        return {};
    const int index = table.fieldIndex(name.toStdString());
    if (index < 0 || table.fields()[static_cast<size_t>(index)].isSystem())
        throw ChartError(QStringLiteral("%1: no field '%2'").arg(fileLabel, name).toStdString());
    const dbf::Field& field = table.fields()[static_cast<size_t>(index)];
    const QString stored = QString::fromStdString(field.name);
    if (!fieldFitsRole(field.type, role))
        throw ChartError(QStringLiteral("%1: field '%2' of type %3 cannot give the %4")
                             .arg(fileLabel, stored, QString::fromStdString(std::string(dbf::fieldTypeName(field.type))),
                                  roleName(role))
                             .toStdString());
    // Stored names are letters, digits and underscores; anything else never
    // reaches the statement.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plainName.match(stored).hasMatch())
        throw ChartError(QStringLiteral("%1: field '%2' has a name a statement cannot use").arg(fileLabel, stored)
                             .toStdString());
    return {stored, field.type};
}

// Parses an ISO date-time with optional milliseconds or, failing that, a date from the first ten
// characters at midnight, and returns milliseconds since the epoch; empty or unparsable text gives
// nothing.
std::optional<double> dateValue(const std::string& text)
{
    const QString iso = QString::fromStdString(text).trimmed();
    if (iso.isEmpty())
        return std::nullopt;
    QDateTime moment = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!moment.isValid()) {
        const QDate date = QDate::fromString(iso.left(10), Qt::ISODate);
        if (!date.isValid())
            return std::nullopt;
        moment = QDateTime(date, QTime(0, 0));
    }
    // The clock reading is taken as UTC without shifting it, so the result does not depend on the
    // local time zone. Whole dates therefore land on multiples of 86400000 ms, which load relies
    // on to count days.
    moment.setTimeSpec(Qt::UTC);
    return static_cast<double>(moment.toMSecsSinceEpoch());
}

/// A value of a result column as a number; nothing for NULL and empty values.
std::optional<double> numberOf(const dbf::Value& value, bool date)
{
    using Kind = dbf::Value::Kind;
    switch (value.kind) {
    case Kind::Integer:
        return static_cast<double>(value.integer);
    case Kind::Logical:
        return value.logical ? 1.0 : 0.0;
    case Kind::Currency:
        return static_cast<double>(value.integer) / 10000.0;
    case Kind::Double:
        return std::isfinite(value.number) ? std::optional<double>(value.number) : std::nullopt;
    case Kind::Text:
        if (date)
            return dateValue(value.bytes);
        {
            bool ok = false;
            const double number = QString::fromStdString(value.bytes).trimmed().toDouble(&ok);
            return ok ? std::optional<double>(number) : std::nullopt;
        }
    default:
        return std::nullopt;
    }
}

// Only trailing white space is cut from text, so leading blanks stay; kinds without a case, such
// as logical, give an empty label.
QString labelOf(const dbf::Value& value)
{
    using Kind = dbf::Value::Kind;
    switch (value.kind) {
    case Kind::Text: {
        QString text = QString::fromStdString(value.bytes);
        qsizetype end = text.size();
        while (end > 0 && text[end - 1].isSpace())
            --end;
        return text.left(end);
    }
    case Kind::Integer:
        return QString::number(value.integer);
    case Kind::Currency:
        // Currency keeps its four decimals, so 123450 prints as 12.3450.
        return QString::number(static_cast<double>(value.integer) / 10000.0, 'f', 4);
    case Kind::Double:
        return QString::number(value.number, 'g', 15);
    default:
        return {};
    }
}

// Builds the Y expression; Count ignores the field and counts rows.
QString aggregateSql(Aggregate function, const QString& y)
{
    switch (function) {
    case Aggregate::Sum:
        return QStringLiteral("SUM(%1)").arg(y);
    case Aggregate::Average:
        return QStringLiteral("AVG(%1)").arg(y);
    case Aggregate::Minimum:
        return QStringLiteral("MIN(%1)").arg(y);
    case Aggregate::Maximum:
        return QStringLiteral("MAX(%1)").arg(y);
    case Aggregate::Count:
        break;
    }
    return QStringLiteral("COUNT(*)");
}

} // namespace

const QStringList& slSerieTypes()
{
    // Built once from KindTable on the first call; the same list object is returned on every later
    // call.
    static const QStringList names = [] {
        QStringList list;
        for (const KindRow& row : KindTable)
            list.append(QLatin1String(row.className));
        return list;
    }();
    return names;
}

QString commandWord(SeriesKind kind)
{
    return QLatin1String(KindTable[static_cast<int>(kind)].word);
}

std::optional<SeriesKind> seriesKindOfSwitch(const QString& option)
{
    if (option.isEmpty())
        return std::nullopt;
    // The first character of the switch is dropped whatever it is, so '-bar' becomes 'Tbarseries',
    // which matches 'TBarSeries' case-insensitively; the index found is the kind's value.
    const QString className = u'T' + option.mid(1) + QStringLiteral("series");
    for (qsizetype i = 0; i < slSerieTypes().size(); ++i)
        if (slSerieTypes()[i].compare(className, Qt::CaseInsensitive) == 0)
            return static_cast<SeriesKind>(i);
    return std::nullopt;
}

QString aggregateWord(Aggregate function)
{
    return QLatin1String(AggregateWords[static_cast<int>(function)]);
}

std::optional<Aggregate> aggregateOfWord(const QString& word)
{
    // The word is trimmed and matched case-insensitively against the five entries of
    // AggregateWords.
    for (int i = 0; i < 5; ++i)
        if (word.trimmed().compare(QLatin1String(AggregateWords[i]), Qt::CaseInsensitive) == 0)
            return static_cast<Aggregate>(i);
    return std::nullopt;
}

bool fieldFitsRole(char typeLetter, FieldRole role)
{
    // The types above fit every role; of the rest, only 'C', 'V' and 'M' fit, and only as labels.
    if (isValueType(typeLetter))
        return true;
    if (role != FieldRole::Labels)
        return false;
    return typeLetter == 'C' || typeLetter == 'V' || typeLetter == 'M';
}

ChartLoader::ChartLoader() = default;
ChartLoader::~ChartLoader() = default;

// The flag is set before the lock is taken, so a load that has not yet registered its connection
// still stops at the next check in run. Under the lock, the registered connection, if any, is
// asked to interrupt its query.
void ChartLoader::interrupt()
{
    m_interrupted = true;
    const std::lock_guard lock(m_mutex);
    if (m_connection)
        m_connection->interrupt();
}

// Reads the header to choose fields and count records, then picks between plain, sampled and
// aggregated reading. It builds one SELECT, preceded by a MIN/MAX query when X ranges may be
// needed, and runs it on a connection that interrupt() can reach. The rows become label, X and Y
// lists, and every failure throws ChartError.
ChartData ChartLoader::load(const ChartSource& source)
{
    const QFileInfo info(source.table);
    const QString fileLabel = info.fileName();
    if (!info.isFile())
        throw ChartError(QStringLiteral("%1: no such file").arg(source.table).toStdString());

    // The header alone: the fields, their types and the record count.
    ChosenField labels, x, y;
    int64_t records = 0;
    {
        dbf::OpenOptions options;
        // The table object lives only in this block, so it is released before the SQL connection
        // reads the same file.
        const std::unique_ptr<dbf::Table> table = dbf::Table::open(impexp::toPath(info.absoluteFilePath()), options);
        labels = chooseField(*table, fileLabel, source.labelsField, FieldRole::Labels);
        x = chooseField(*table, fileLabel, source.xField, FieldRole::XValues);
        y = chooseField(*table, fileLabel, source.yField, FieldRole::YValues);
        records = table->recordCount();
    }
    // At least 1, so the divisions below never divide by zero.
    const int maxPoints = std::max(1, source.maxPoints);
    const bool fits = records <= maxPoints;
    // Auto aggregates only when the records outnumber the points; Sample and the other reductions
    // never aggregate.
    const bool aggregate =
        source.reduction == Reduction::Aggregate || (source.reduction == Reduction::Auto && !fits);
    // Counting needs no Y field; every other case does.
    const bool counting = aggregate && source.function == Aggregate::Count;
    if (!y.present() && !counting)
        throw ChartError(QStringLiteral("%1: no field chosen for the Y values").arg(fileLabel).toStdString());
    // Dates may be counted or give their minimum or maximum, but are refused for SUM and AVG.
    if (aggregate && y.present() && isDateType(y.type)
        && (source.function == Aggregate::Sum || source.function == Aggregate::Average))
        throw ChartError(QStringLiteral("%1: the dates of field '%2' cannot be summed or averaged")
                             .arg(fileLabel, y.name)
                             .toStdString());

    ChartData data;
    data.sourceRecords = records;
    // The X axis is titled by the X field, or by the labels field when there is none; both may be
    // empty.
    data.xTitle = x.present() ? x.name : labels.name;
    data.yTitle = counting ? QStringLiteral("COUNT") : y.name;
    data.xIsDate = x.present() && isDateType(x.type);
    data.yIsDate = !counting && isDateType(y.type);

    // The quoted absolute file name, with its leading space, is appended to every statement below.
    const QString from = QStringLiteral(" FROM %1").arg(impexp::quotedFileName(info.absoluteFilePath()));
    const QString yValue = counting ? QStringLiteral("COUNT(*)") : aggregateSql(source.function, y.name);

    // The connection works in the table's directory.
    sql::Connection connection(impexp::toPath(info.absolutePath()), 0);
    {
        const std::lock_guard lock(m_mutex);
        m_connection = &connection;
    }
    // The connection is forgotten before it ends, so interrupt() never reaches a dead one.
    struct Detach {
        ChartLoader& loader;
        ~Detach()
        {
            const std::lock_guard lock(loader.m_mutex);
            loader.m_connection = nullptr;
        }
    } detach{*this};
    // Checks the flag before each query and again when a query fails, so a query cut short reports
    // 'interrupted' rather than the engine's message; other errors get the file name in front.
    const auto run = [&](const QString& statement) {
        if (m_interrupted)
            throw ChartError("interrupted");
        try {
            return connection.query(statement.toStdString());
        } catch (const std::exception& error) {
            if (m_interrupted)
                throw ChartError("interrupted");
            throw ChartError(QStringLiteral("%1: %2").arg(fileLabel, QString::fromUtf8(error.what())).toStdString());
        }
    };

    // The result's columns: [label] [x] y, at these positions (-1: absent).
    int labelColumn = -1;
    int xColumn = -1;
    QString statement;
    // One group per label. TOP asks for maxPoints + 1 rows so that an extra row shows groups were
    // cut off: 501 rows are requested for 500 points.
    if (aggregate && labels.present()) {
        data.origin = ChartData::Origin::Aggregated;
        // The groups are the labels; an X field then gives each group's smallest X.
        statement = QStringLiteral("SELECT TOP %1 %2%3, %4%5 GROUP BY %2 ORDER BY %2")
                        .arg(maxPoints + 1)
                        .arg(labels.name, x.present() ? QStringLiteral(", MIN(%1)").arg(x.name) : QString(), yValue,
                             from);
        labelColumn = 0;
        xColumn = x.present() ? 1 : -1;
    } else if (aggregate && x.present()) {
        data.origin = ChartData::Origin::Aggregated;
        xColumn = 0;
        statement = QStringLiteral("SELECT TOP %1 %2, %3%4 GROUP BY %2 ORDER BY %2")
                        .arg(maxPoints + 1)
                        .arg(x.name, yValue, from);
        // More distinct X values than points: equal ranges of X instead, each
        // placed at its smallest X. Dates count in days; date-times and texts
        // keep the exact groups (the first maxPoints of them).
        if (x.type != 'T') {
            // The smallest and largest X decide whether ranges are needed.
            const sql::QueryResult range =
                run(QStringLiteral("SELECT MIN(%1), MAX(%1)%2").arg(x.name, from));
            const bool date = x.type == 'D';
            std::optional<double> low, high;
            if (!range.rows.empty()) {
                low = numberOf(range.rows[0][0], date);
                high = numberOf(range.rows[0][1], date);
            }
            const bool whole = date || x.type == 'I' || (x.type == 'N' && range.rows.size() == 1
                                                                && range.rows[0][0].kind == dbf::Value::Kind::Integer);
            // Missing bounds, or X values that are all equal, keep the exact groups.
            if (low && high && *high > *low) {
                // Dates as days since the smallest one; numbers as they are.
                const double span = date ? (*high - *low) / 86400000.0 : *high - *low;
                // Whole values spanning fewer than maxPoints take at most maxPoints distinct
                // values, so the exact groups already fit; integers 1 to 300 with 500 points keep
                // their groups.
                if (!(whole && span < maxPoints)) {
                    // The width is widened by a billionth so the largest X falls in the last
                    // range. A span of 1000 over 500 points gives a width of 2.000000002, and X at
                    // the top gives INT(499.99...) = 499, not 500.
                    const double width = span / maxPoints * (1 + 1e-9);
                    // Dates subtract a date literal of the smallest date, giving days; numbers
                    // subtract the smallest value written with 17 significant digits so it stays
                    // exact.
                    const QString offset =
                        date ? QStringLiteral("(%1 - {^%2})")
                                   .arg(x.name, QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(*low), Qt::UTC)
                                                    .date()
                                                    .toString(Qt::ISODate))
                             : QStringLiteral("(%1 - (%2))").arg(x.name, QString::number(*low, 'g', 17));
                    // The columns are range_no, the range's smallest X, then Y; TOP again asks for
                    // one row beyond maxPoints.
                    statement = QStringLiteral("SELECT TOP %1 INT(%2 / %3) AS range_no, MIN(%4), %5%6 "
                                               "GROUP BY range_no ORDER BY range_no")
                                    .arg(maxPoints + 1)
                                    .arg(offset, QString::number(width, 'g', 17), x.name, yValue, from);
                    xColumn = 1;
                }
            }
        }
    } else if (aggregate) {
        // Runs of consecutive records, numbered by the first record of each run.
        data.origin = ChartData::Origin::Aggregated;
        // Rounds up so the runs never outnumber the points. 1001 records over 500 points give runs
        // of 3, numbered 0 to 333, which is 334 groups. With no records the length is 1. No TOP is
        // needed here, and run_no is not read back.
        const int64_t runLength = std::max<int64_t>(1, (records + maxPoints - 1) / maxPoints);
        statement = QStringLiteral("SELECT INT((RECNO() - 1) / %1) AS run_no, %2%3 GROUP BY run_no ORDER BY run_no")
                        .arg(runLength)
                        .arg(yValue, from);
    } else {
        // Columns are added in the order labels, X, Y, so Y is the last one, as in every
        // aggregated statement.
        QStringList columns;
        if (labels.present()) {
            labelColumn = static_cast<int>(columns.size());
            columns << labels.name;
        }
        if (x.present()) {
            xColumn = static_cast<int>(columns.size());
            columns << x.name;
        }
        columns << y.name;
        QString where;
        // Only Sample thins the records, taking every step-th one from the first. 1001 records
        // over 500 points give step 3, so records 1, 4, 7 and so on, 334 rows. Otherwise every
        // record is read and then cut at maxPoints below.
        if (!fits && source.reduction == Reduction::Sample) {
            data.origin = ChartData::Origin::Sampled;
            const int64_t step = (records + maxPoints - 1) / maxPoints;
            where = QStringLiteral(" WHERE MOD(RECNO() - 1, %1) = 0").arg(step);
        }
        statement = QStringLiteral("SELECT %1%2%3").arg(columns.join(QStringLiteral(", ")), from, where);
    }

    const sql::QueryResult result = run(statement);
    // Y is the last column of each statement built above.
    const int yColumn = static_cast<int>(result.columns.size()) - 1;
    size_t rowCount = result.rows.size();
    // Rows beyond maxPoints are dropped and only flagged, never counted: omittedGroups becomes 1.
    if (rowCount > static_cast<size_t>(maxPoints)) {
        data.omittedGroups = 1;
        rowCount = static_cast<size_t>(maxPoints);
    }
    // Labels, X and Y are appended only for kept rows, so the lists stay in step.
    for (size_t rowIdx = 0; rowIdx < rowCount; ++rowIdx) {
        const auto& row = result.rows[rowIdx];
        const std::optional<double> yNumber = numberOf(row[static_cast<size_t>(yColumn)], data.yIsDate);
        std::optional<double> xNumber;
        if (xColumn >= 0) {
            xNumber = numberOf(row[static_cast<size_t>(xColumn)], data.xIsDate);
            if (!xNumber)
                continue;
        }
        // A point without a Y value is left out; so is one without an X value
        // when the points are placed by X.
        if (!yNumber)
            continue;
        if (labelColumn >= 0)
            data.labels.append(labelOf(row[static_cast<size_t>(labelColumn)]));
        if (xNumber)
            data.xs.push_back(*xNumber);
        data.ys.push_back(*yNumber);
    }
    return data;
}

// Uses a loader no one else can reach, so this load cannot be interrupted.
ChartData loadChartData(const ChartSource& source)
{
    ChartLoader loader;
    return loader.load(source);
}

// Reads the table from position 1 and the series switch from position 2. Options may stand
// anywhere from position 1 and are matched case-insensitively, with the first occurrence winning.
// A bad kind, size, aggregate word or point count makes the whole result empty; absent options
// keep the ChartJob defaults.
std::optional<ChartJob> parseChartArguments(const QStringList& list)
{
    // Positions past the end read as an empty string.
    const auto at = [&list](qsizetype i) { return i < list.size() ? list[i] : QString(); };
    // The entry after `option` found at a position above 0, when it does not
    // start with "-"; nothing when the option is absent.
    const auto valueOf = [&](const char* option) -> std::optional<QString> {
        for (qsizetype i = 1; i < list.size(); ++i)
            if (list[i].compare(QLatin1String(option), Qt::CaseInsensitive) == 0) {
                const QString next = at(i + 1);
                // A following option is not taken as the value: '-w -5' leaves -w without a value,
                // so the width falls back to 600.
                if (next.startsWith(u'-'))
                    return std::nullopt;
                return next;
            }
        return std::nullopt;
    };
    // A missing or non-numeric value gives the fallback; the range is checked afterwards.
    const auto sizeOf = [&](const char* option, int fallback) {
        bool ok = false;
        const int value = valueOf(option).value_or(QString()).trimmed().toInt(&ok);
        return ok ? value : fallback;
    };

    // Without a recognised series switch at position 2 there is no job.
    const std::optional<SeriesKind> kind = seriesKindOfSwitch(at(2));
    if (!kind)
        return std::nullopt;
    ChartJob job;
    job.kind = *kind;
    job.source.table = at(1);
    job.source.labelsField = valueOf("-xlabels").value_or(QString());
    job.source.xField = valueOf("-xvalues").value_or(QString());
    job.source.yField = valueOf("-yvalues").value_or(QString());
    job.width = sizeOf("-w", 600);
    job.height = sizeOf("-h", 450);
    job.saveTo = valueOf("-saveto").value_or(QString());
    // Both sides must lie between 1 and MaxPictureSide.
    if (job.width < 1 || job.height < 1 || job.width > MaxPictureSide || job.height > MaxPictureSide)
        return std::nullopt;
    // An aggregate word overrides -sample; an unknown word rejects the whole command line.
    if (const std::optional<QString> function = valueOf("-aggregate")) {
        const std::optional<Aggregate> aggregate = aggregateOfWord(*function);
        if (!aggregate)
            return std::nullopt;
        job.source.reduction = Reduction::Aggregate;
        job.source.function = *aggregate;
    } else {
        // -sample takes no value; its presence alone counts.
        for (qsizetype i = 1; i < list.size(); ++i)
            if (list[i].compare(QLatin1String("-sample"), Qt::CaseInsensitive) == 0)
                job.source.reduction = Reduction::Sample;
    }
    if (const std::optional<QString> points = valueOf("-points")) {
        bool ok = false;
        const int value = points->trimmed().toInt(&ok);
        // Points must be between 1 and 100000; a value out of range fails the parse rather than
        // being clamped.
        if (!ok || value < 1 || value > 100000)
            return std::nullopt;
        job.source.maxPoints = value;
    }
    return job;
}

// Writes the command line that parseChartArguments reads back. Field names go in unquoted, Auto
// reduction and the default point count are left out, and an empty target prints a placeholder
// name.
QString chartCommandLine(const QString& table, SeriesKind kind, const ChartSource& source, int width, int height,
                         const QString& savedTo)
{
    QString options;
    if (!source.labelsField.isEmpty())
        options += QStringLiteral(" -xlabels ") + source.labelsField;
    if (!source.xField.isEmpty())
        options += QStringLiteral(" -xvalues ") + source.xField;
    if (!source.yField.isEmpty())
        options += QStringLiteral(" -yvalues ") + source.yField;
    if (source.reduction == Reduction::Aggregate)
        options += QStringLiteral(" -aggregate ") + aggregateWord(source.function);
    else if (source.reduction == Reduction::Sample)
        options += QStringLiteral(" -sample");
    if (source.maxPoints != DefaultMaxPoints)
        options += QStringLiteral(" -points %1").arg(source.maxPoints);
    return QStringLiteral("-chart \"%1\" -%2%3 -w %4 -h %5 -saveto \"%6\"")
        .arg(table, commandWord(kind), options)
        .arg(width)
        .arg(height)
        .arg(savedTo.isEmpty() ? QStringLiteral("<file name>") : savedTo);
}

// Picks the writer format from the lower-cased extension; jpeg folds to jpg, and any other or
// missing extension gives bmp.
QString pictureFormatOf(const QString& fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == QLatin1String("png") || extension == QLatin1String("gif") || extension == QLatin1String("ico")
        || extension == QLatin1String("svg"))
        return extension;
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return QStringLiteral("jpg");
    return QStringLiteral("bmp");
}

// Replaces the text after the last dot, or appends a dot, with the extension of the chosen filter:
// 'chart.bmp' with filter 1 gives 'chart.jpg'. Indices outside 0 to 4 give png.
QString CorrectFileName(const QString& fileName, int filterIndex)
{
    static const char* const extensions[] = {"png", "jpg", "bmp", "png", "svg"};
    const char* extension = filterIndex >= 0 && filterIndex < 5 ? extensions[filterIndex] : "png";
    const QFileInfo info(fileName);
    const QString base = info.suffix().isEmpty() ? fileName : fileName.chopped(info.suffix().size() + 1);
    return base + u'.' + QLatin1String(extension);
}

} // namespace dorvak::chart
