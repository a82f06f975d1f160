// main.cpp: the dorvak executable.
//
// A batch command runs with Qt Core only, so it needs no display at all (-chart
// draws with Qt Charts on the offscreen platform); the
// main window starts when there are no arguments or the first one is a table.
// Either is handed to an instance that is already running when there is one
// (and the OpenInExistInst setting allows it). --help, --version and --info
// answer at once.
#include "app/batch.h"
#include "app/hand_off.h"
#include "app/language.h"
#include "app/qv_system.h"
#include "app/settings.h"
#include "app/start_up.h"
#include "app/table_info.h"
#include "engine/codepage/system_code_page.h"
#include "version.h"

#ifdef DORVAK_WINDOWS
#include "app/logo_window.h"
#include "app/main_window.h"
#include "chart/chart_view.h"

#include <QApplication>
#endif
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

void printHelp()
{
    std::printf(
        "Dorvak Professional %s: a workbench and batch tool for DBF tables\n"
        "\n"
        "Usage: dorvak [table.dbf ...]\n"
        "       dorvak COMMAND ARGUMENTS...\n"
        "       dorvak --info table.dbf [--detect] | --version | --help\n"
        "\n"
        "Batch commands (names are taken against the current folder; errors go to the\n"
        "log file in silent mode, else to stderr; the exit code is 1 after an error):\n"
        "  -silent [LOGFILE [-y]]      silent mode on (errors into LOGFILE; -y answers\n"
        "                              Yes to repairs) or, without LOGFILE, off\n"
        "      dorvak -silent /tmp/dorvak.log -y\n"
        "  -q STATEMENT...             run one SQL statement\n"
        "      dorvak -q 'UPDATE \"/data/orders.dbf\" SET qty = 0 WHERE qty < 0'\n"
        "  -qf SCRIPT                  run every statement of a script (blank lines\n"
        "                              separate them; the first failure stops the run)\n"
        "      dorvak -qf nightly.sql\n"
        "  -i SOURCE TABLE [DELIM ROW [-frfn] [-srft] [-utf8]]\n"
        "                              import XML, or CSV from line ROW (-frfn: first\n"
        "                              line has field names, -srft: second has types,\n"
        "                              -utf8: the file is UTF-8)\n"
        "      dorvak -i orders.csv orders.dbf \";\" 3 -frfn -srft\n"
        "  -icx PATTERN TABLE|FOLDER/ MAPFILE [-attr]\n"
        "                              import XML documents through a map file\n"
        "      dorvak -icx \"in/*.xml\" out/ map.dbf\n"
        "  -e TABLE TARGET [DELIM|SHEET] [-od] [-frfn] [-srft] [-utf8] [-append]\n"
        "                              export to .csv, .html, .xml, .xlsx or .xls\n"
        "      dorvak -e orders.dbf orders.csv \";\" -frfn -utf8\n"
        "  -c TABLE CODEPAGE|utf-8|ansi\n"
        "                              convert the data to another code page\n"
        "      dorvak -c clients.dbf 1251\n"
        "  -cp TABLE CODEPAGE          set the code page mark of the header only\n"
        "      dorvak -cp clients.dbf 866\n"
        "  -enc SOURCE TARGET PASSPHRASE   encrypt a table and its memo file (.fpt or\n"
        "                              .dbt), which is written as TARGET's memo file;\n"
        "                              that may not be SOURCE's memo file\n"
        "      dorvak -enc orders.dbf orders_enc.dbf \"my pass phrase\"\n"
        "  -dec SOURCE TARGET PASSPHRASE   decrypt a table and its memo file; after a\n"
        "                              wrong pass phrase or a damaged file nothing\n"
        "                              is written\n"
        "      dorvak -dec orders_enc.dbf orders_dec.dbf \"my pass phrase\"\n"
        "  -dbase TABLE [CODEPAGE]     convert to a dBase III plus table (.dbt memo)\n"
        "      dorvak -dbase orders.dbf 866\n"
        "  -vfp TABLE [CODEPAGE]       convert to a Visual FoxPro table (.fpt memo)\n"
        "      dorvak -vfp orders.dbf\n"
        "  -idb SERVERTABLE TABLE CONNECTION [-ssc] [-edt]\n"
        "                              copy a server table's rows into a table\n"
        "                              (created when missing; -edt: emptied first)\n"
        "      dorvak -idb orders orders.dbf \"postgresql://anna@db.example/shop\"\n"
        "  -edb TABLE|FOLDER/ SERVERTABLE|-create CONNECTION [-postgre|-mysql|-mssql|\n"
        "       -oracle|-msaccess|-vfp] [-sb|-dq|-bq] [-edt] [-od] [-ssc]\n"
        "                              copy a table's records (every .dbf of a\n"
        "                              folder) to a server table; -create makes a\n"
        "                              new one named after the file; -sb, -dq, -bq:\n"
        "                              field names in [], \"\" or ``; a password may\n"
        "                              come from DORVAK_DB_PASSWORD\n"
        "      dorvak -edb orders.dbf -create \"sqlite:/srv/shop.db\" -postgre -dq\n"
        "  -chart TABLE -KIND [-xlabels FIELD] [-xvalues FIELD] [-yvalues FIELD]\n"
        "         [-w WIDTH] [-h HEIGHT] [-saveto PICTURE] [-aggregate sum|avg|min|max|count]\n"
        "         [-sample] [-points N]\n"
        "                              draw a chart (KIND: line, bar, horizbar, area,\n"
        "                              point, pie, fastline, horizline, horizarea) of\n"
        "                              WIDTH x HEIGHT pixels (600 x 450) and save it as\n"
        "                              .png, .jpg, .bmp or .svg; no display needed.\n"
        "                              Tables of more than N (1000) records are grouped\n"
        "                              by the labels or X field (sum, or -aggregate), or\n"
        "                              with -sample every k-th record is drawn\n"
        "      dorvak -chart orders.dbf -bar -xlabels city -yvalues amount -saveto city.png\n"
        "\n"
        "  --info TABLE [--detect]\n"
        "                 print the table's type, code page, memo file, record counts\n"
        "                 and fields; --detect adds the code pages its text is most\n"
        "                 likely in, judged on its bytes, best first\n"
        "  --version      print the version\n"
        "  --help         print this text\n",
        DORVAK_VERSION);
}

/// The arguments as the program was given them, before any application object exists.
QStringList programArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

/// A window can be shown: a display server, or a platform named by the user.
bool haveDisplay()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

void setApplicationNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvak"));
    QCoreApplication::setApplicationName(QStringLiteral("Dorvak Professional"));
}

/// Settings, code page and language, as every start needs them.
void loadSettings(dorvak::app::Settings& settings)
{
    settings.LoadParameters();
    dorvak::codepage::setAnsiCodePageSetting(settings.ansiCodePage());
    dorvak::app::installLanguage(settings.applLang());
}

/// A batch command, or a first argument that is neither a command nor a file:
/// runs with Qt Core only, so no display is needed.
int runWithoutWindow(int argc, char** argv, bool drawsChart)
{
    std::unique_ptr<QCoreApplication> application;
#ifdef DORVAK_WINDOWS
    if (drawsChart) {
        // Charts are drawn with Qt Charts, which needs a QApplication, but never
        // shown: the offscreen platform needs no display (and cannot hang on an
        // unreachable one) unless the user named another platform.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
        dorvak::app::SetChartDrawer(&dorvak::chart::drawChartJob);
    }
#else
    Q_UNUSED(drawsChart);
#endif
    if (!application)
        application = std::make_unique<QCoreApplication>(argc, argv);
    // Qt takes the user's locale for the C library; the engine reads and writes
    // numbers with a decimal point whatever the locale says.
    std::setlocale(LC_NUMERIC, "C");
    setApplicationNames();
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    if (!arguments.isEmpty() && arguments[0] == QLatin1String("--info")) {
        if (arguments.size() < 2) {
            std::fprintf(stderr, "dorvak: --info needs a table file\n");
            return 2;
        }
        const bool detect = arguments.size() > 2 && arguments[2] == QLatin1String("--detect");
        return dorvak::app::printTableInfo(arguments[1], detect);
    }

    dorvak::app::Settings settings;
    loadSettings(settings);
    const QString text = dorvak::app::HandOffText(arguments);
    const QStringList lines = dorvak::app::HandOffLines(text);
    if (settings.openInExistInst()) {
        // The running instance runs the command and reports how it went.
        if (const auto answer = dorvak::app::SendToRunningInstance(text, dorvak::app::HandOffMode::SecondInstance))
            return dorvak::app::ReportHandedOffCommand(lines, settings, QCoreApplication::applicationFilePath(),
                                                       *answer);
    }
    dorvak::app::recordStartForUpdateCheck(settings, QDate::currentDate());
    if (dorvak::app::IsBatchSwitch(lines[0]))
        return dorvak::app::RunBatchCommand(lines, settings, QCoreApplication::applicationFilePath());
    // A first argument that is neither a command nor a file ends the program.
    return 0;
}

#ifdef DORVAK_WINDOWS
/// No arguments, or tables to open: the main window.
int runWithWindow(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    setApplicationNames();
    dorvak::app::SetChartDrawer(&dorvak::chart::drawChartJob);
    QApplication::setApplicationDisplayName(QStringLiteral("Dorvak Professional"));
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

    auto settings = std::make_unique<dorvak::app::Settings>();
    loadSettings(*settings);
    const QString text = dorvak::app::HandOffText(arguments);
    if (settings->openInExistInst()) {
        if (const auto answer = dorvak::app::SendToRunningInstance(text, dorvak::app::HandOffMode::SecondInstance)) {
            std::fprintf(stderr, "%s", answer->errors.toLocal8Bit().constData());
            return answer->exitCode;
        }
    }

    // The logo shows while the first table opens.
    std::unique_ptr<dorvak::app::TfrmLogo> logo;
    const QStringList lines = dorvak::app::HandOffLines(text);
    if (!lines[0].isEmpty() && QFileInfo(lines[0]).isFile()) {
        logo = std::make_unique<dorvak::app::TfrmLogo>(dorvak::app::TfrmDorvak::GetVersion());
        logo->show();
        logo->repaint();
        QApplication::processEvents();
    }
    dorvak::app::Settings* settingsView = settings.get();
    dorvak::app::TfrmDorvak window(std::move(settings));
    window.listenForHandOffs();
    window.show();
    if (!text.isEmpty())
        window.receiveHandOff(static_cast<int>(dorvak::app::HandOffMode::StartUp), text);
    // The check runs in the background; the window is usable meanwhile.
    if (dorvak::app::recordStartForUpdateCheck(*settingsView, QDate::currentDate()))
        window.checkUpdatesAtStartUp();
    logo.reset();
    return application.exec();
}
#endif

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && (std::strcmp(argv[1], "--version") == 0)) {
        std::printf("Dorvak Professional %s\n", DORVAK_VERSION);
        return 0;
    }
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        printHelp();
        return 0;
    }
    const QStringList arguments = programArguments(argc, argv);
    const QString first = arguments.isEmpty() ? QString() : arguments[0].trimmed();
    const bool windowed = first.isEmpty() || (QFileInfo(first).isFile() && !dorvak::app::IsBatchSwitch(first));
    if (!windowed)
        return runWithoutWindow(argc, argv, first.compare(QLatin1String("-chart"), Qt::CaseInsensitive) == 0);
#ifdef DORVAK_WINDOWS
    if (!haveDisplay()) {
        std::fprintf(stderr,
                     "dorvak: no display to show the window on (DISPLAY is not set); batch commands and --info run "
                     "without one, see dorvak --help\n");
        return 1;
    }
    return runWithWindow(argc, argv);
#else
    std::fprintf(stderr, "dorvak: this build has no windows; see dorvak --help\n");
    return 1;
#endif
}
