#!/usr/bin/env bash
# Builds what is missing, then runs every test suite; exits 0 only when all passed.
set -u
. "$(dirname "$0")/scripts/setup.sh"
# Independent DBF readers used by the cross-check tests; the database servers and
# clients that the transfer tests start privately; pdftotext for the printing tests.
DORVAK_TEST_PACKAGES="python3 python3-dbf python3-dbfread python3-openpyxl python3-xlrd python3-cryptography sqlite3 poppler-utils postgresql mariadb-server mariadb-client unixodbc odbc-postgresql"
dorvak_install_packages $DORVAK_BUILD_PACKAGES $DORVAK_TEST_PACKAGES || { echo "test.sh: installing packages failed" >&2; exit 1; }
# Warnings fail the build here, so none creeps in.
dorvak_build -DDORVAK_WERROR=ON || { echo "test.sh: build failed" >&2; exit 1; }
cd "$DORVAK_BUILD" && ctest --output-on-failure -j "$(nproc)" "$@"
