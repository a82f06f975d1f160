#!/bin/sh
# dbms_export.sh: the time to export the benchmark table (1,000,000 records) to a
# new PostgreSQL table with "dorvak -edb ... -create -postgre", beside pgdbf piped
# into psql (which sends one COPY), and to a new SQLite table.
#
#   bench/dbms_export.sh DORVAK [RECORDS]
#
# A private PostgreSQL cluster is made in a temporary folder (as "nobody" when run
# as root) on a free port and removed at the end; nothing else is reached. Each
# side runs once with the table in the page cache, deleted records left out on
# both sides; prints wall seconds and peak memory, and the rows that arrived.
# Needs the PostgreSQL 15 server programs, psql, pgdbf (Debian: postgresql-15,
# postgresql-client, pgdbf) and python3.
set -eu
if [ $# -lt 1 ]; then
    echo "usage: dbms_export.sh DORVAK [RECORDS]" >&2
    exit 2
fi
dorvak=$(readlink -f "$1")
records=${2:-1000000}
pgbin=/usr/lib/postgresql/15/bin
for tool in "$pgbin/initdb" "$pgbin/pg_ctl"; do
    [ -x "$tool" ] || { echo "dbms_export.sh: needs $tool" >&2; exit 1; }
done
command -v psql >/dev/null || { echo "dbms_export.sh: needs psql" >&2; exit 1; }
command -v pgdbf >/dev/null || { echo "dbms_export.sh: needs pgdbf" >&2; exit 1; }
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d "${TMPDIR:-/tmp}/dorvak-dbmsbench.XXXXXX")
chmod 755 "$work"
as_server() {
    if [ "$(id -u)" = 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}
mkdir "$work/pg"
[ "$(id -u)" = 0 ] && chown nobody "$work/pg"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cleanup() {
    as_server "$pgbin/pg_ctl" -D "$work/pg/data" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT
as_server "$pgbin/initdb" -D "$work/pg/data" -U dorvak --auth=trust -E UTF8 --locale=C >/dev/null
as_server "$pgbin/pg_ctl" -D "$work/pg/data" -l "$work/pg/server.log" -w \
    -o "-p $port -k $work/pg -c listen_addresses=127.0.0.1" start >/dev/null

python3 "$here/make_bench_dbf.py" "$work/bench.dbf" -n "$records" >/dev/null
cat "$work/bench.dbf" >/dev/null
ls -l "$work/bench.dbf" | awk '{printf "table: %.1f MB\n", $5 / 1048576}'

measure() {
    /usr/bin/time -f "%e s wall, %M KB peak" "$@" 2>&1 >/dev/null | tail -1
}
count() {
    psql -h 127.0.0.1 -p "$port" -U dorvak -d postgres -Atc "SELECT count(*) FROM $1"
}
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work"
url="postgresql://dorvak@127.0.0.1:$port/postgres"

echo "pgdbf | psql:          $(measure sh -c "pgdbf -s cp1252 '$work/bench.dbf' | psql -q -h 127.0.0.1 -p $port -U dorvak -d postgres")"
echo "  rows: $(count bench)"
psql -h 127.0.0.1 -p "$port" -U dorvak -d postgres -qc "DROP TABLE bench"
echo "dorvak -edb postgres:  $(measure "$dorvak" -edb "$work/bench.dbf" -create "$url" -postgre -od)"
echo "  rows: $(count bench)"
echo "dorvak -edb sqlite:    $(measure "$dorvak" -edb "$work/bench.dbf" -create "sqlite:$work/bench.db" -postgre -od)"
echo "  rows: $(python3 -c "import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute('SELECT count(*) FROM bench').fetchone()[0])" "$work/bench.db")"
