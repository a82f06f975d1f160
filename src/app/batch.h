#pragma once
// batch.h: the batch command line.
//
// The first line of a hand-off names a command ("-e", "-i", "-q", ...), the
// lines after it are its arguments; seven empty lines are added so that an
// argument that was not given reads as empty text. A command checks its
// arguments in a fixed order and reports the first problem through
// BatchError: into the log file in silent mode, else on stderr with "Press
// Enter to continue" (waiting only when stdin is a terminal). Once an error has
// been reported the exit code is 1.
//
// File names are taken against the current folder. A connection string of
// "-idb"/"-edb" may hold a password; the log gets the command line without it,
// and DORVAK_DB_PASSWORD in the environment supplies one instead.
#include "app/hand_off.h"
#include "chart/chart_data.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace dorvak::app {

class Settings;

/// The hand-off text of a command line: the arguments joined by CR LF, trimmed.
QString HandOffText(const QStringList& arguments);
/// The argument list of a hand-off text: its lines plus seven empty ones.
QStringList HandOffLines(const QString& text);
/// True when `first` (the first line) names a batch command, "-silent" included.
bool IsBatchSwitch(const QString& first);

class BatchCommand {
public:
    struct Environment {
        QString logFile;              // the SilentMode setting; empty: silent mode off
        bool yesInSilentMode = false; // the YesInSilentMode setting
        bool createBackups = true;
        QString applDataFolder;       // where "-q" statements run
        QString programPath;          // for the log lines
        /// Stores the silent-mode settings ("-silent").
        std::function<void(const QString& logFile, bool yes)> saveSilentMode;
        /// Takes the error lines meant for stderr (a handed-off command sends them
        /// back to its sender); unset: they go to stderr.
        std::function<void(const QString& line)> printError;
        /// Draws and saves the chart of "-chart" and returns the error message
        /// (empty on success); charts need the window libraries, so main.cpp
        /// provides it (SetChartDrawer). Unset: "-chart" reports an error.
        std::function<QString(const chart::ChartJob& job)> drawChart;
    };

    explicit BatchCommand(Environment environment);

    /// Runs the command of `list` (HandOffLines). Exceptions escaping the
    /// command are reported like any other error.
    void run(QStringList list);
    /// What a second start does with the running instance's answer for the
    /// command of `list`: prints its error lines to stderr, or logs them in
    /// silent mode, and returns its exit code.
    int reportHandedOff(QStringList list, const HandOffResult& result);
    /// 1 once an error was reported, else 0.
    int exitCode() const { return m_exitCode; }
    bool silent() const { return !m_env.logFile.isEmpty(); }
    bool yesToAll() const { return m_env.yesInSilentMode && silent(); }

private:
    void BatchError(const QString& message);
    /// Writes the command line and then `lines` (separated by line breaks) to the log file.
    void logLines(const QString& lines) const;
    QString arg(int position) const { return position < m_list.size() ? m_list[position] : QString(); }
    /// A flag that some entry at `from` or later equals (case ignored).
    bool flagAt(const QString& flag, int from) const;
    /// A flag that some entry at `from` or later contains (case ignored).
    bool containedAt(const QString& flag, int from) const;
    /// Opens the table as a silent table window would, answering its questions
    /// with Yes when yes-to-all is on; throws with the question when a repair is
    /// needed and not allowed.
    void preOpen(const QString& file) const;

    void runSilent();
    void runQuery();
    void runQueryFile();
    void runImport();
    void runImportMapped();
    void runExport();
    void runConvert();
    void runSetCodePage();
    void runEncryption(bool encrypt);
    void runFileType(bool toDBase);
    void runChart();
    void runImportDbms();
    void runExportDbms();

    Environment m_env;
    QStringList m_list;
    int m_exitCode = 0;
};

/// The chart drawer every later batch environment gets (see Environment::drawChart).
void SetChartDrawer(std::function<QString(const chart::ChartJob& job)> drawer);

/// Runs a batch command with the environment the settings give (log file,
/// yes-to-all, backups) and returns its exit code.
/// `printError` as in BatchCommand::Environment.
int RunBatchCommand(const QStringList& lines, Settings& settings, const QString& programPath,
                    std::function<void(const QString& line)> printError = {});

/// BatchCommand::reportHandedOff with the environment the settings give.
int ReportHandedOffCommand(const QStringList& lines, Settings& settings, const QString& programPath,
                           const HandOffResult& result);

} // namespace dorvak::app
