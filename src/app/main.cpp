// main.cpp: the dorvak executable. For now it answers --version and --help;
// the windows and the batch commands start here once they exist.

#include "version.h"

#include <cstdio>
#include <cstring>

namespace {

void printHelp()
{
    std::printf("Dorvak Professional %s: a workbench and batch tool for DBF tables\n"
                "\n"
                "Usage: dorvak [table.dbf ...]\n"
                "       dorvak --version\n"
                "       dorvak --help\n"
                "\n"
                "  --version   print the version and exit\n"
                "  --help      print this text and exit\n",
                DORVAK_VERSION);
}

} // namespace

int main(int argc, char** argv)
{
    for (int argIdx = 1; argIdx < argc; ++argIdx) {
        if (std::strcmp(argv[argIdx], "--version") == 0) {
            std::printf("Dorvak Professional %s\n", DORVAK_VERSION);
            return 0;
        }
        if (std::strcmp(argv[argIdx], "--help") == 0 || std::strcmp(argv[argIdx], "-h") == 0) {
            printHelp();
            return 0;
        }
    }
    if (argc > 1) {
        std::fprintf(stderr, "dorvak: the table windows are not built yet; try --help\n");
        return 1;
    }
    printHelp();
    return 0;
}
