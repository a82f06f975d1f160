/*
 * Runs the batch commands of the command line: the first entry of an argument list picks a run
 * method, which checks its arguments and then calls the import, export, conversion, encryption,
 * SQL, server-transfer or chart code. BatchCommand keeps the padded list in m_list, the
 * settings-derived Environment in m_env, and an exit code that BatchError sets to 1 while sending
 * the message to the log file, a given printer or stderr. RunBatchCommand and
 * ReportHandedOffCommand build that Environment from Settings together with the drawer
 * SetChartDrawer stored, so SetChartDrawer must be called first to take effect. Some commands
 * replace m_list with script lines or matched files, so later log entries name those instead.
 */
#include "app/batch.h"
#include "app/qv_system.h"
#include "app/settings.h"
#include "impexp/file_path.h"

#include "dbms/server_connection.h"
#include "dbms/transfer.h"
#include "engine/codepage/codec.h"
#include "engine/dbf/dbf_utils.h"
#include "engine/dbf/table.h"
#include "engine/ops/code_page_conversion.h"
#include "engine/ops/table_opening.h"
#include "engine/sql/connection.h"
#include "impexp/csv_import.h"
#include "impexp/export.h"
#include "impexp/file_conversion.h"
#include "impexp/xml_import.h"
#include "impexp/xml_map_import.h"
#include "model/table_model.h"
#include "security/enc_dec_file.h"
#include "sql/statement_splitting.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <unistd.h>

namespace dorvak::app {

namespace fs = std::filesystem;

namespace {

QString fileDoesNotExist(const QString& file)
{
    return QCoreApplication::translate("TfrmDorvak", "File \"%1\" does not exist", "IDS_130").arg(file);
}

QString incorrectParameters()
{
    return QCoreApplication::translate("TfrmDorvak", "Incorrect or missing parameter(s)", "IDS_69");
}

using impexp::toPath;

/// A file name of the command line, taken against the current folder.
QString fullName(const QString& name)
{
    // An empty name is returned unchanged, so the commands' isEmpty checks still see an argument
    // that was not given.
    return name.isEmpty() ? name : QFileInfo(name).absoluteFilePath();
}

bool sameFile(const QString& a, const QString& b)
{
    // Compares absolute paths ignoring case, so "a.dbf" and "./A.DBF" taken in the same folder
    // count as one file.
    return fullName(a).compare(fullName(b), Qt::CaseInsensitive) == 0;
}

/// Adds a line of bytes to the log file, creating it when missing.
void appendLogLine(const QString& file, const std::string& line)
{
    // Each call opens, appends and closes the file again; a log that cannot be opened is skipped
    // without any error.
    QFile log(file);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    log.write(line.data(), static_cast<qint64>(line.size()));
    // Every log line ends in CR LF, whatever the platform.
    log.write("\r\n", 2);
}

} // namespace

// Each argument gets CR LF after it, then code units up to 32 are cut from both ends; e.g. {"-q",
// "select 1"} gives "-q\r\nselect 1", with the last CR LF removed and inner blanks kept.
QString HandOffText(const QStringList& arguments)
{
    QString joined;
    for (const QString& argument : arguments)
        joined += argument + QStringLiteral("\r\n");
    // Trimmed of blanks and control characters at both ends.
    qsizetype begin = 0;
    qsizetype end = joined.size();
    while (begin < end && joined[begin].unicode() <= 32)
        ++begin;
    while (end > begin && joined[end - 1].unicode() <= 32)
        --end;
    return joined.mid(begin, end - begin);
}

QStringList HandOffLines(const QString& text)
{
    QStringList lines;
    // An empty text contributes no line of its own; a nonempty one is split at CR LF, lone CR or
    // lone LF, so "-e\na.dbf" gives "-e", "a.dbf" and the seven empty entries, nine in all.
    if (!text.isEmpty())
        lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (int i = 0; i < 7; ++i)
        lines.append(QString());
    return lines;
}

bool IsBatchSwitch(const QString& first)
{
    static const char* const switches[] = {"-silent", "-q",   "-qf",  "-i",  "-icx", "-e",     "-idb", "-edb",
                                           "-c",      "-cp",  "-enc", "-dec", "-dbase", "-vfp", "-chart"};
    // Case is ignored, so "-Q" is a batch switch as well.
    for (const char* s : switches)
        if (first.compare(QLatin1String(s), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

BatchCommand::BatchCommand(Environment environment)
    : m_env(std::move(environment))
{
}

// Matches whole entries from index `from` on, case ignored, so flags before `from` are never seen.
bool BatchCommand::flagAt(const QString& flag, int from) const
{
    for (int i = from; i < m_list.size(); ++i)
        if (m_list[i].compare(flag, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Matches any entry that holds the flag inside its text, so a single entry "-frfn-srft" turns on
// both options.
bool BatchCommand::containedAt(const QString& flag, int from) const
{
    for (int i = from; i < m_list.size(); ++i)
        if (m_list[i].contains(flag, Qt::CaseInsensitive))
            return true;
    return false;
}

void BatchCommand::BatchError(const QString& message)
{
    // The exit code is set before the message is routed anywhere, so an error that is only logged
    // or forwarded still makes the command fail.
    m_exitCode = 1;
    const QString line = QCoreApplication::translate("TfrmDorvak", "Error: %1", "IDS_57").arg(message);
    // Silent mode sends the message only to the log; otherwise a set printer gets it instead of
    // stderr, and the prompt below is never shown.
    if (silent()) {
        logLines(line);
        return;
    }
    if (m_env.printError) {
        m_env.printError(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // Ask for Enter only when someone can press it: a script or a pipe on stdin
    // would otherwise see a prompt nobody answers.
    if (::isatty(STDIN_FILENO)) {
        const QString prompt = QCoreApplication::translate("TfrmDorvak", "Press Enter to continue", "IDS_58");
        std::fprintf(stderr, "%s\n", prompt.toLocal8Bit().constData());
        std::fflush(stderr);
        std::string ignored;
        // The line read is thrown away; only the wait for Enter matters.
        std::getline(std::cin, ignored);
    }
    std::fflush(stderr);
}

void BatchCommand::logLines(const QString& lines) const
{
    // Each entry begins with a header line: the bracketed date and time in the system locale's
    // formats, the quoted program path, then every entry of m_list, padding included, each
    // followed by a space.
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    QString first = QStringLiteral("[%1 %2] \"%3\" ")
                        .arg(locale.toString(now.date(), QLocale::ShortFormat),
                             locale.toString(now.time(), QLocale::LongFormat), m_env.programPath);
    // The connection string of -idb and -edb goes in without its password.
    const bool transfer = m_list.value(0).compare(QLatin1String("-idb"), Qt::CaseInsensitive) == 0
                          || m_list.value(0).compare(QLatin1String("-edb"), Qt::CaseInsensitive) == 0;
    // Index 3 is where runImportDbms and runExportDbms read their connection string.
    for (qsizetype idx = 0; idx < m_list.size(); ++idx)
        first += (transfer && idx == 3 ? dbms::withoutPassword(m_list[idx]) : m_list[idx]) + u' ';
    // Consoles and log files here are UTF-8: the message goes in as a
    // console would show it.
    appendLogLine(m_env.logFile, first.toStdString());
    // The message is split at line feeds, and each nonempty piece becomes its own log line under
    // the same header line.
    for (const QString& line : lines.split(u'\n', Qt::SkipEmptyParts))
        appendLogLine(m_env.logFile, line.toStdString());
}

int BatchCommand::reportHandedOff(QStringList list, const HandOffResult& result)
{
    // Padding to eight entries gives the log line the same shape as in run.
    m_list = std::move(list);
    while (m_list.size() < 8)
        m_list.append(QString());
    // The errors are printed as given, without an "Error:" prefix, and m_exitCode is left alone;
    // the other instance's exit code is returned even when no error text came back.
    if (!result.errors.isEmpty()) {
        if (silent())
            logLines(result.errors);
        else
            std::fprintf(stderr, "%s", result.errors.toLocal8Bit().constData());
    }
    return result.exitCode;
}

void BatchCommand::preOpen(const QString& file) const
{
    // Does nothing unless yes-to-all is on and the file already exists, so a destination still to
    // be created is never prepared here.
    if (yesToAll() && QFileInfo::exists(file))
        ops::prepareTableForOpening(toPath(file), true, m_env.createBackups);
}

void BatchCommand::run(QStringList list)
{
    m_list = std::move(list);
    // Padding to at least eight entries gives the log line a fixed shape even for a short list.
    while (m_list.size() < 8)
        m_list.append(QString());
    // The command is matched in lower case, so "-E" runs the export; an unknown command does
    // nothing and leaves the exit code at 0.
    const QString command = m_list[0].toLower();
    try {
        if (command == QLatin1String("-silent"))
            runSilent();
        else if (command == QLatin1String("-q"))
            runQuery();
        else if (command == QLatin1String("-qf"))
            runQueryFile();
        else if (command == QLatin1String("-i"))
            runImport();
        else if (command == QLatin1String("-icx"))
            runImportMapped();
        else if (command == QLatin1String("-e"))
            runExport();
        else if (command == QLatin1String("-c"))
            runConvert();
        else if (command == QLatin1String("-cp"))
            runSetCodePage();
        else if (command == QLatin1String("-enc") || command == QLatin1String("-dec"))
            runEncryption(command == QLatin1String("-enc"));
        else if (command == QLatin1String("-dbase") || command == QLatin1String("-vfp"))
            runFileType(command == QLatin1String("-dbase"));
        else if (command == QLatin1String("-idb"))
            runImportDbms();
        else if (command == QLatin1String("-edb"))
            runExportDbms();
        else if (command == QLatin1String("-chart"))
            runChart();
    } catch (const std::exception& error) {
        // Any std::exception from a command, including one from preparing a table, is reported
        // once through BatchError.
        BatchError(QString::fromStdString(error.what()));
    }
}

void BatchCommand::runSilent()
{
    const QString path = arg(1).trimmed();
    // Yes-to-all needs both a log path and "-y" right after it; an empty path switches silent mode
    // off, because silent() only tests whether the log file name is empty.
    const bool yes = !path.isEmpty() && arg(2).trimmed().compare(QLatin1String("-y"), Qt::CaseInsensitive) == 0;
    const QString logFile = fullName(path);
    if (m_env.saveSilentMode)
        m_env.saveSilentMode(logFile, yes);
    // A new silent session starts with a fresh log: an existing file of that name is deleted.
    if (!logFile.isEmpty())
        QFile::remove(logFile);
    // m_env is updated as well, so the rest of this object's life already runs with the new
    // settings.
    m_env.logFile = logFile;
    m_env.yesInSilentMode = yes;
}

void BatchCommand::runQuery()
{
    QString statement;
    // Every entry after the command, padding included, is joined with spaces and trimmed, so "-q",
    // "select *", "from t" becomes "select * from t".
    for (int i = 1; i < m_list.size(); ++i)
        statement += m_list[i] + u' ';
    statement = statement.trimmed();
    try {
        sql::Connection connection(toPath(m_env.applDataFolder), 0);
        connection.execute(statement.toStdString());
    } catch (const std::exception& error) {
        BatchError(QString::fromStdString(error.what()));
    }
}

void BatchCommand::runQueryFile()
{
    const QString file = fullName(arg(1));
    // A missing name, a folder and a file that cannot be opened all report that the file does not
    // exist.
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        BatchError(fileDoesNotExist(arg(1)));
        return;
    }
    QFile script(file);
    if (!script.open(QIODevice::ReadOnly)) {
        BatchError(fileDoesNotExist(arg(1)));
        return;
    }
    const QByteArray bytes = script.readAll();
    // A byte order mark says UTF-8; otherwise the script is system ANSI text.
    const QString content = bytes.startsWith("\xEF\xBB\xBF")
                                ? QString::fromUtf8(bytes.mid(3))
                                : QString::fromStdString(
                                      codepage::decode(0, std::string_view(bytes.constData(), bytes.size())));
    // The script is split into statements; blank statements are skipped, and the first failing one
    // stops all the rest, its text appended to the error.
    const QStringList lines = sql::SplitStatements(content);
    m_list = lines; // the log names the script's lines
    sql::Connection connection(toPath(m_env.applDataFolder), 0);
    for (const QString& statement : sql::StatementsOf(lines)) {
        if (statement.trimmed().isEmpty())
            continue;
        try {
            connection.execute(statement.toStdString());
        } catch (const std::exception& error) {
            BatchError(QString::fromStdString(error.what()) + QStringLiteral("\r\nQuery: ") + statement);
            return;
        }
    }
}

void BatchCommand::runImport()
{
    const QString source = fullName(arg(1));
    const QString destination = fullName(arg(2));
    // Both names must be given and must differ (case ignored) before the source is even looked
    // for.
    if (source.isEmpty() || destination.isEmpty() || sameFile(source, destination)) {
        BatchError(incorrectParameters());
        return;
    }
    if (!QFileInfo(source).isFile()) {
        BatchError(QCoreApplication::translate("TfrmDorvak", "File \"%1\" not found", "strSFileNotFound").arg(arg(1)));
        return;
    }
    preOpen(destination);
    QString error;
    // An .xml source (case ignored) needs nothing more; any other source is read as CSV and needs
    // a nonempty arg(3) and a positive whole start row in arg(4), so "2" passes while "0" or "x"
    // is rejected.
    if (source.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) {
        qint64 count = 0;
        error = impexp::ImportXML(source, destination, count, nullptr);
    } else {
        bool numeric = false;
        const int startRow = arg(4).trimmed().toInt(&numeric);
        if (arg(3).isEmpty() || !numeric || startRow <= 0) {
            BatchError(incorrectParameters());
            return;
        }
        impexp::CsvImportOptions options;
        // Options are searched from index 5 on, past the start row.
        if (containedAt(QStringLiteral("-utf8"), 5))
            options.codePage = codepage::Utf8CodePage; // the import wizard's encoding choice
        error = impexp::ImportCSV(startRow, 0, source, nullptr, containedAt(QStringLiteral("-srft"), 5),
                                  containedAt(QStringLiteral("-frfn"), 5), arg(3), destination, options);
    }
    if (!error.isEmpty())
        BatchError(error);
}

void BatchCommand::runImportMapped()
{
    if (arg(1).isEmpty() || arg(2).isEmpty() || arg(3).isEmpty()) {
        BatchError(incorrectParameters());
        return;
    }
    const QString destinationArg = arg(2);
    // A destination ending in a slash or backslash names a folder: the separator is cut before the
    // name is made absolute, and each source becomes a .dbf of its own base name inside it.
    const bool toFolder = destinationArg.endsWith(u'/') || destinationArg.endsWith(u'\\');
    const QString destination = fullName(toFolder ? destinationArg.chopped(1) : destinationArg);
    const QString map = fullName(arg(3));
    const bool attributes = arg(4).compare(QLatin1String("-attr"), Qt::CaseInsensitive) == 0;
    // Only a single destination file is prepared in advance; in folder mode nothing is prepared.
    if (!toFolder)
        preOpen(destination);

    const QFileInfo pattern(fullName(arg(1)));
    const QDir folder = pattern.absoluteDir();
    QStringList sources;
    for (const QString& name : folder.entryList({pattern.fileName()}, QDir::Files, QDir::Name))
        sources.append(folder.filePath(name));
    if (sources.isEmpty()) {
        BatchError(QCoreApplication::translate("TfrmDorvak", "No files found", "IDS_83"));
        return;
    }
    m_list = sources; // the log names the matched files
    QString errors;
    for (const QString& source : sources) {
        QString target;
        if (toFolder)
            target = QDir(destination).filePath(QFileInfo(source).completeBaseName() + QStringLiteral(".dbf"));
        else
            target = QFileInfo(destination).path() + u'/' + QFileInfo(destination).completeBaseName()
                     + QStringLiteral(".dbf");
        // The error texts of all files are joined and reported once after the loop, so one failing
        // file does not stop the others.
        errors += impexp::ImportXMLMapped(source, target, map, toFolder, attributes, nullptr);
    }
    if (!errors.isEmpty())
        BatchError(errors);
}

void BatchCommand::runExport()
{
    const QString source = fullName(arg(1));
    const QString destination = fullName(arg(2));
    if (source.isEmpty() || destination.isEmpty() || sameFile(source, destination)) {
        BatchError(incorrectParameters());
        return;
    }
    const QString third = arg(3);
    // An empty third argument, or one starting with '-', leaves the CSV delimiter at a comma.
    const QString delimiter = third.isEmpty() || third.startsWith(u'-') ? QStringLiteral(",") : third;
    if (!QFileInfo(source).isFile()) {
        BatchError(fileDoesNotExist(arg(1)));
        return;
    }
    // Unlike preOpen, this prepares the source in every case and passes the current yes-to-all
    // state on.
    ops::prepareTableForOpening(toPath(source), yesToAll(), m_env.createBackups);
    model::TableModel grid;
    grid.open(source);
    impexp::ExportOptions options;
    // Options are searched from index 3, so the third argument itself can count as one of them.
    options.omitDeleted = containedAt(QStringLiteral("-od"), 3);
    options.sheetName = third; // as given, even when it reads like a flag
    options.csv.delimiter = delimiter;
    options.csv.fieldNamesRow = containedAt(QStringLiteral("-frfn"), 3);
    options.csv.fieldTypesRow = containedAt(QStringLiteral("-srft"), 3);
    options.csv.omitDeleted = options.omitDeleted;
    options.csv.encoding =
        containedAt(QStringLiteral("-utf8"), 3) ? impexp::CsvEncoding::Utf8 : impexp::CsvEncoding::Ansi;
    options.csv.append = containedAt(QStringLiteral("-append"), 3);
    impexp::exportDataset(grid, destination, options, nullptr);
    // What could be read is written; a memo that could not is an error all the same.
    const std::string damage = grid.table() ? grid.table()->memoDamage() : std::string();
    if (!damage.empty())
        BatchError(QString::fromStdString(dbf::quotedName(toPath(source)) + ", " + damage));
}

void BatchCommand::runConvert()
{
    const QString file = fullName(arg(1));
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        BatchError(fileDoesNotExist(arg(1)));
        return;
    }
    preOpen(file);
    const fs::path path = toPath(file);
    // The current code page is read from the table itself and serves as the starting point of the
    // conversion.
    const std::string current = dbf::CodePageNumberText(path);
    const QString target = arg(2).trimmed();
    // An empty check result means the code-page conversion can run; otherwise a target of "utf-8"
    // or "ansi" (case ignored) goes to ConvertUtf8 with true or false, and any other target
    // reports the check's text.
    const std::string check = ops::CheckConversion(path, current, target.toStdString());
    if (check.empty())
        ops::ConvertCodePage(path, current, target.toStdString());
    else if (target.compare(QLatin1String("utf-8"), Qt::CaseInsensitive) == 0)
        ops::ConvertUtf8(path, true);
    else if (target.compare(QLatin1String("ansi"), Qt::CaseInsensitive) == 0)
        ops::ConvertUtf8(path, false);
    else
        BatchError(QString::fromStdString(check));
}

void BatchCommand::runSetCodePage()
{
    const QString file = fullName(arg(1));
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        BatchError(fileDoesNotExist(arg(1)));
        return;
    }
    // Only rows 0 through 21 are accepted; any other result, a negative one included, is reported
    // as an incorrect code page.
    const int row = dbf::CodePageIndex(arg(2).toStdString());
    if (row < 0 || row > 21) {
        BatchError(QCoreApplication::translate("TfrmDorvak", "\"%1\" is incorrect codepage", "IDS_75").arg(arg(2)));
        return;
    }
    dbf::WriteCodePage(toPath(file), row);
}

void BatchCommand::runEncryption(bool encrypt)
{
    const QString source = fullName(arg(1));
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        BatchError(fileDoesNotExist(arg(1)));
        return;
    }
    const QString destination = fullName(arg(2));
    // The destination must be given and differ from the source, and arg(3), passed on as the pass
    // phrase, must not be empty.
    if (destination.isEmpty() || arg(3).isEmpty() || sameFile(source, destination)) {
        BatchError(incorrectParameters());
        return;
    }
    // A decrypted file that is no table (a wrong pass phrase, a cut file) is an
    // error, and nothing is written.
    security::EncDecFile(source, destination, arg(3), encrypt, true);
}

void BatchCommand::runFileType(bool toDBase)
{
    const QString file = fullName(arg(1));
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        BatchError(fileDoesNotExist(arg(1)));
        return;
    }
    preOpen(file);
    // An empty code-page argument keeps the code page the table already has.
    QString codePage = arg(2).trimmed();
    if (codePage.isEmpty())
        codePage = QString::fromStdString(dbf::CodePageNumberText(toPath(file)));
    impexp::ConvertFileType(toDBase, file, codePage, m_env.createBackups);
}

void BatchCommand::runChart()
{
    const QString file = fullName(arg(1));
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        BatchError(fileDoesNotExist(arg(1)));
        return;
    }
    // The whole padded list goes to the parser; an empty result means the arguments cannot form a
    // chart job.
    std::optional<chart::ChartJob> job = chart::parseChartArguments(m_list);
    if (!job) {
        BatchError(incorrectParameters());
        return;
    }
    preOpen(file);
    // The checked absolute table name replaces the one in the job, and the save path is made
    // absolute against the current folder.
    job->source.table = file;
    job->saveTo = fullName(job->saveTo);
    // The drawer is checked only after the table has been prepared.
    if (!m_env.drawChart) {
        BatchError(QStringLiteral("charts cannot be drawn by this program"));
        return;
    }
    const QString error = m_env.drawChart(*job);
    if (!error.isEmpty())
        BatchError(error);
}

namespace {

/// The password a script may give in the environment instead of the command line.
QString passwordFromEnvironment() { return qEnvironmentVariable("DORVAK_DB_PASSWORD"); }

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

void BatchCommand::runImportDbms()
{
    const QString serverTable = arg(1);
    const QString destination = fullName(arg(2));
    const QString connection = arg(3);
    // The server table is compared with the second argument as typed, not with its absolute form.
    if (serverTable.isEmpty() || destination.isEmpty() || connection.isEmpty() || sameText(serverTable, arg(2))) {
        BatchError(incorrectParameters());
        return;
    }
    preOpen(destination);
    dbms::TransferRequest request;
    request.connectionString = connection;
    request.password = passwordFromEnvironment();
    request.serverTable = serverTable;
    request.dbfFile = destination;
    request.import = true;
    // "-edt" counts anywhere from index 4 on, but "-ssc" only as exactly the fourth argument.
    request.emptyTable = flagAt(QStringLiteral("-edt"), 4);
    request.serverSideCursor = sameText(arg(4), QStringLiteral("-ssc"));
    const dbms::TransferResult result = dbms::transferDbms(request);
    // An error text is reported with CR LF turned into LF; with no text, a result that is not ok
    // still reports the generic transfer message.
    if (!result.error.isEmpty())
        BatchError(QString(result.error).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else if (!result.ok)
        BatchError(QCoreApplication::translate("TfrmDorvak", "Error while data transfer:", "IDS_160"));
}

void BatchCommand::runExportDbms()
{
    static const char* const dbmsFlags[] = {"-mssql", "-postgre", "-vfp", "-mysql", "-oracle", "-msaccess"};
    int dbmsIndex = -1;
    // The first DBMS flag in list order wins, found anywhere from index 4; with none, -1 goes to
    // dbmsFromIndex.
    for (int idx = 0; idx < 6 && dbmsIndex < 0; ++idx)
        if (flagAt(QLatin1String(dbmsFlags[idx]), 4))
            dbmsIndex = idx;
    QString serverTable = arg(2).trimmed();
    if (dbms::isCreateRequest(serverTable) && dbmsIndex < 0) {
        // Reported, and the tables go out with their own type texts.
        BatchError(QStringLiteral(
            "Please specify a DBMS to be used: -mssql, -postgre, -vfp, -mysql, -oracle, or -msaccess"));
    }
    const QString source = arg(1);
    const QFileInfo sourceInfo(fullName(source));
    if (source.isEmpty() || !sourceInfo.exists()) {
        BatchError(fileDoesNotExist(source));
        return;
    }
    const QString connection = arg(3);
    if (serverTable.isEmpty() || connection.isEmpty() || sameText(source, arg(2))) {
        BatchError(incorrectParameters());
        return;
    }
    QStringList files;
    // A source ending in '/' that is a folder sends every .dbf in it, sorted by name ignoring
    // case; any other source must be a single file.
    if (source.endsWith(u'/') && sourceInfo.isDir()) {
        const QDir folder(sourceInfo.absoluteFilePath());
        for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.dbf")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
            files << file.absoluteFilePath();
    } else if (sourceInfo.isFile()) {
        files << sourceInfo.absoluteFilePath();
    } else {
        BatchError(fileDoesNotExist(source));
        return;
    }
    QString quotes;
    // The first quoting flag in the order -sb, -dq, -bq wins; with none, the quotes stay empty.
    if (flagAt(QStringLiteral("-sb"), 4))
        quotes = QStringLiteral("[]");
    else if (flagAt(QStringLiteral("-dq"), 4))
        quotes = QStringLiteral("\"\"");
    else if (flagAt(QStringLiteral("-bq"), 4))
        quotes = QStringLiteral("``");
    // Every file goes to the same server table and connection; an error is reported and the loop
    // moves on to the next file.
    for (const QString& file : files) {
        ops::prepareTableForOpening(toPath(file), yesToAll(), m_env.createBackups);
        dbms::TransferRequest request;
        request.connectionString = connection;
        request.password = passwordFromEnvironment();
        request.serverTable = serverTable;
        request.dbfFile = file;
        request.dbms = dbms::dbmsFromIndex(dbmsIndex);
        request.omitDeleted = flagAt(QStringLiteral("-od"), 4);
        request.emptyTable = flagAt(QStringLiteral("-edt"), 4);
        request.serverSideCursor = flagAt(QStringLiteral("-ssc"), 4);
        request.quotes = quotes;
        const dbms::TransferResult result = dbms::transferDbms(request);
        if (!result.error.isEmpty())
            BatchError(QString(result.error).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        else if (!result.ok)
            BatchError(QCoreApplication::translate("TfrmDorvak", "Error while data transfer:", "IDS_160"));
    }
}

namespace {

std::function<QString(const chart::ChartJob& job)>& chartDrawer()
{
    // The function-local static gives SetChartDrawer and environmentOf one shared drawer.
    static std::function<QString(const chart::ChartJob& job)> drawer;
    return drawer;
}

BatchCommand::Environment environmentOf(Settings& settings, const QString& programPath)
{
    BatchCommand::Environment environment;
    environment.logFile = settings.silentMode();
    environment.yesInSilentMode = settings.yesInSilentMode();
    environment.createBackups = settings.createBackups();
    environment.applDataFolder = GetApplDataFolder();
    environment.programPath = programPath;
    // The drawer is copied as it stands now, so a later SetChartDrawer does not reach an
    // environment already built.
    environment.drawChart = chartDrawer();
    // The lambda holds a reference to `settings`, so that Settings object must outlive the command
    // it serves.
    environment.saveSilentMode = [&settings](const QString& logFile, bool yes) {
        settings.setSilentMode(logFile);
        settings.setYesInSilentMode(yes);
        settings.saveSilentMode();
    };
    return environment;
}

} // namespace

void SetChartDrawer(std::function<QString(const chart::ChartJob& job)> drawer)
{
    chartDrawer() = std::move(drawer);
}

int RunBatchCommand(const QStringList& lines, Settings& settings, const QString& programPath,
                    std::function<void(const QString& line)> printError)
{
    BatchCommand::Environment environment = environmentOf(settings, programPath);
    // environmentOf never sets printError, so only a caller-given printer diverts errors from
    // stderr.
    environment.printError = std::move(printError);
    BatchCommand batch(std::move(environment));
    batch.run(lines);
    return batch.exitCode();
}

int ReportHandedOffCommand(const QStringList& lines, Settings& settings, const QString& programPath,
                           const HandOffResult& result)
{
    // A temporary command is enough here, since reportHandedOff only logs or prints the result and
    // returns its code.
    return BatchCommand(environmentOf(settings, programPath)).reportHandedOff(lines, result);
}

} // namespace dorvak::app
