// main.cpp: the dorvak executable.
//
// A batch command runs with Qt Core only, so it needs no display at all; it is
// handed to an instance that is already running when there is one (and the
// OpenInExistInst setting allows it). --help, --version and --info answer at
// once.
#include "app/batch.h"
#include "app/hand_off.h"
#include "app/language.h"
#include "app/qv_system.h"
#include "app/settings.h"
#include "app/start_up.h"
#include "app/table_info.h"
#include "engine/codepage/system_code_page.h"
#include "version.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

void printHelp()
{
    std::printf(
        "Dorvak Professional %s: a workbench and batch tool for DBF tables\n"
        "\n"
        "Usage: dorvak [table.dbf ...]\n"
        "       dorvak COMMAND ARGUMENTS...\n"
        "       dorvak --info table.dbf | --version | --help\n"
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
        "  -i SOURCE TABLE [DELIM ROW [-frfn] [-srft]]\n"
        "                              import XML, or CSV from line ROW (-frfn: first\n"
        "                              line has field names, -srft: second has types)\n"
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
        "  -enc SOURCE TARGET PASSPHRASE   encrypt a file (and its memo file)\n"
        "      dorvak -enc orders.dbf orders.enc \"my pass phrase\"\n"
        "  -dec SOURCE TARGET PASSPHRASE   decrypt a file\n"
        "      dorvak -dec orders.enc orders.dbf \"my pass phrase\"\n"
        "  -dbase TABLE [CODEPAGE]     convert to a dBase III plus table (.dbt memo)\n"
        "      dorvak -dbase orders.dbf 866\n"
        "  -vfp TABLE [CODEPAGE]       convert to a Visual FoxPro table (.fpt memo)\n"
        "      dorvak -vfp orders.dbf\n"
        "  -idb, -edb, -chart          database server transfers and charts: not\n"
        "                              available in this version\n"
        "\n"
        "  --info TABLE   print the table's type, code page, memo file, record counts\n"
        "                 and fields\n"
        "  --version      print the version\n"
        "  --help         print this text\n",
        DORVAK_VERSION);
}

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
    QCoreApplication application(argc, argv);
    // Qt takes the user's locale for the C library; the engine reads and writes
    // numbers with a decimal point whatever the locale says.
    std::setlocale(LC_NUMERIC, "C");
    QCoreApplication::setOrganizationName(QStringLiteral("Dorvak"));
    QCoreApplication::setApplicationName(QStringLiteral("Dorvak Professional"));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    if (!arguments.isEmpty() && arguments[0] == QLatin1String("--info")) {
        if (arguments.size() < 2) {
            std::fprintf(stderr, "dorvak: --info needs a table file\n");
            return 2;
        }
        return dorvak::app::printTableInfo(arguments[1]);
    }

    dorvak::app::Settings settings;
    settings.LoadParameters();
    dorvak::codepage::setAnsiCodePageSetting(settings.ansiCodePage());
    dorvak::app::installLanguage(settings.applLang());

    const QString text = dorvak::app::HandOffText(arguments);
    if (settings.openInExistInst()
        && dorvak::app::SendToRunningInstance(text, dorvak::app::HandOffMode::SecondInstance))
        return 0;

    const QStringList lines = dorvak::app::HandOffLines(text);
    // Every start is recorded for the update check; the check itself arrives
    // with the windows.
    dorvak::app::recordStartForUpdateCheck(settings, QDate::currentDate());
    if (dorvak::app::IsBatchSwitch(lines[0])) {
        dorvak::app::BatchCommand::Environment environment;
        environment.logFile = settings.silentMode();
        environment.yesInSilentMode = settings.yesInSilentMode();
        environment.createBackups = settings.createBackups();
        environment.applDataFolder = dorvak::app::GetApplDataFolder();
        environment.programPath = QCoreApplication::applicationFilePath();
        environment.saveSilentMode = [&settings](const QString& logFile, bool yes) {
            settings.setSilentMode(logFile);
            settings.setYesInSilentMode(yes);
            settings.saveSilentMode();
        };
        dorvak::app::BatchCommand batch(std::move(environment));
        batch.run(lines);
        return batch.exitCode();
    }
    if (!lines[0].isEmpty() && QFileInfo(lines[0]).isFile()) {
        std::fprintf(stderr, "dorvak: the table windows are not built yet; try --info or --help\n");
        return 1;
    }
    if (lines[0].isEmpty())
        printHelp();
    // A first argument that is neither a command nor a file ends the program.
    return 0;
}
