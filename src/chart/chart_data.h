#pragma once
// chart_data.h: what a chart draws, read from a table through the SQL engine.
//
// A chart shows one series: the values of a Y field, placed by an X field (a
// number or a date) or simply one after the other, and named by a labels field.
// A table with more records than a chart can show is never read whole into the
// chart: either the records are grouped (GROUP BY the labels or the X field, or
// runs of consecutive records when neither is chosen) and each group's Y values
// are summed, averaged, counted or reduced to their minimum or maximum, or every
// k-th record is taken. Both run as one statement of our engine, so at most
// maxPoints (+1) rows come back whatever the table's size.
//
//   SELECT TOP 1001 city, SUM(amount) FROM "/data/bench.dbf" GROUP BY city ORDER BY city
//   SELECT name, amount FROM "/data/bench.dbf" WHERE MOD(RECNO() - 1, 1000) = 0
//
// Records flagged deleted are not drawn. Errors are ChartError with a message
// that names the file and the field.
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

namespace dorvak::sql {
class Connection;
}

namespace dorvak::chart {

/// The nine series kinds, in the order of slSerieTypes.
enum class SeriesKind { Line, Bar, HorizBar, Area, Point, Pie, FastLine, HorizLine, HorizArea };
inline constexpr int SeriesKindCount = 9;

/// slSerieTypes: the series class names ("TLineSeries", ...), in SeriesKind order.
const QStringList& slSerieTypes();
/// The word of a kind on the command line: "line", "bar", "horizbar", ...
QString commandWord(SeriesKind kind);
/// The kind a command-line switch names: "T" + the switch without its first
/// character + "series", looked up in slSerieTypes without regard to case
/// ("-bar" is TBarSeries); nothing when no class has that name.
std::optional<SeriesKind> seriesKindOfSwitch(const QString& option);

/// How a table larger than a chart can show is reduced.
enum class Reduction {
    Auto,      // all records when they fit, else grouped
    Aggregate, // always grouped
    Sample,    // every k-th record when they do not fit
};
enum class Aggregate { Sum, Average, Minimum, Maximum, Count };
/// "sum", "avg", "min", "max", "count": the word of the command line.
QString aggregateWord(Aggregate function);
std::optional<Aggregate> aggregateOfWord(const QString& word);

/// The roles a field can take in a chart.
enum class FieldRole { Labels, XValues, YValues };
/// Whether a field of type `typeLetter` may fill `role`: integer, float,
/// numeric, double and date(-time) fields give values and labels; character,
/// varchar and memo fields give labels only; the rest (logical, blobs,
/// currency...) none.
bool fieldFitsRole(char typeLetter, FieldRole role);

inline constexpr int DefaultMaxPoints = 1000;

/// The data of a chart: the table, its fields per role and the reduction.
struct ChartSource {
    QString table;       // the table's file name
    QString labelsField; // empty: none
    QString xField;
    QString yField;
    Reduction reduction = Reduction::Auto;
    Aggregate function = Aggregate::Sum;
    int maxPoints = DefaultMaxPoints;
};

/// The points of a chart, in the order they are drawn.
struct ChartData {
    enum class Origin { AllRecords, Aggregated, Sampled };

    QStringList labels;     // one per point, or empty when there is no labels field
    std::vector<double> xs; // one per point, or empty: the points are numbered
    std::vector<double> ys; // one per point
    bool xIsDate = false;   // xs are milliseconds since 1970-01-01 UTC
    bool yIsDate = false;
    QString xTitle;         // the field names, for the axes
    QString yTitle;
    Origin origin = Origin::AllRecords;
    int64_t sourceRecords = 0; // records in the table
    int64_t omittedGroups = 0; // groups past maxPoints that are not drawn (0 or 1: "some")

    int pointCount() const { return static_cast<int>(ys.size()); }
};

class ChartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the points of a chart. interrupt() may be called from another thread
/// before or while load() runs; load() then throws ChartError with
/// "interrupted". A loader serves one load.
class ChartLoader {
public:
    ChartLoader();
    ~ChartLoader();
    ChartLoader(const ChartLoader&) = delete;
    ChartLoader& operator=(const ChartLoader&) = delete;

    /// Throws ChartError: no such file or field, a field that cannot fill its
    /// role, no Y field (unless counting), the engine's message.
    ChartData load(const ChartSource& source);
    void interrupt();

private:
    std::atomic<bool> m_interrupted{false};
    std::mutex m_mutex;                     // guards m_connection against its end
    sql::Connection* m_connection = nullptr; // while load() runs a statement
};

/// ChartLoader().load(source).
ChartData loadChartData(const ChartSource& source);

/// A -chart command line, parsed: the table, the series kind, the fields and
/// the picture.
struct ChartJob {
    ChartSource source;
    SeriesKind kind = SeriesKind::Bar;
    int width = 600;  // the chart's size in pixels
    int height = 450;
    QString saveTo;   // empty: the chart is drawn and not saved
};

inline constexpr int MaxPictureSide = 16384;

/// Reads the arguments of "-chart" (position 0 is "-chart", 1 the table, 2 the
/// series switch). Each option ("-xlabels", "-xvalues", "-yvalues", "-w", "-h",
/// "-saveto", "-aggregate", "-sample", "-points") counts when found at a
/// position above 0 with a next entry that does not start with "-" ("-sample"
/// takes none); "-w" and "-h" that are not integers mean 600 and 450. Returns
/// nothing when the series switch names no kind, a size is below 1 or above
/// MaxPictureSide, or "-aggregate" names no function.
std::optional<ChartJob> parseChartArguments(const QStringList& list);

/// The batch command line that draws the chart again:
/// -chart "<table>" -bar -xlabels name -yvalues amount -w 576 -h 266 -saveto "<file name>"
/// ("<file name>" when `savedTo` is empty). A reduction other than Auto with Sum
/// is added before -w.
QString chartCommandLine(const QString& table, SeriesKind kind, const ChartSource& source, int width, int height,
                         const QString& savedTo);

/// The picture format of a file name by its extension, case ignored: "png",
/// "gif", "jpg" (.jpg, .jpeg), "ico", "svg", and "bmp" for anything else.
QString pictureFormatOf(const QString& fileName);
/// The file name with its extension replaced by the first extension of the
/// picture dialog's filter entry `filterIndex` (0 png, 1 jpg, 2 bmp, 3 png for
/// "All Supported", 4 svg).
QString CorrectFileName(const QString& fileName, int filterIndex);

} // namespace dorvak::chart
