#!/bin/sh
# run_crosscheck.sh: runs crosscheck.py with a Python that has both peer readers
# (python3-dbf and python3-dbfread, installed from Debian into /usr/bin/python3).
#
#   run_crosscheck.sh WRITE_SAMPLES DBF_DUMP DBF_SQL FIXTURES_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ne 4 ]; then
    echo "usage: run_crosscheck.sh WRITE_SAMPLES DBF_DUMP DBF_SQL FIXTURES_DIR" >&2
    exit 2
fi

python=""
candidates="/usr/bin/python3"
old_ifs=$IFS
IFS=:
for dir in $PATH; do
    candidates="$candidates ${dir:-.}/python3"
done
IFS=$old_ifs
for candidate in $candidates; do
    if [ -x "$candidate" ] && "$candidate" -c "import dbf, dbfread" >/dev/null 2>&1; then
        python=$candidate
        break
    fi
done
if [ -z "$python" ]; then
    echo "run_crosscheck.sh: no python3 imports both 'dbf' and 'dbfread' (tried: $candidates)." >&2
    echo "Install them with: apt-get install python3-dbf python3-dbfread" >&2
    exit 1
fi

# Tables without a code page mark are read in the system ANSI code page: fix it.
DORVAK_ANSI_CODEPAGE=${DORVAK_ANSI_CODEPAGE:-1252}
export DORVAK_ANSI_CODEPAGE
exec "$python" "$here/crosscheck.py" "$1" "$2" "$3" "$4"
