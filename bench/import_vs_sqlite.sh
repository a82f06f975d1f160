#!/bin/sh
# import_vs_sqlite.sh: the time to import a CSV file of 1,000,000 records into a
# new table (the same CSV import the import wizard runs, through the batch
# command -i), beside the time sqlite3 takes to .import the same file into a
# native table of the same columns.
#
#   bench/import_vs_sqlite.sh DORVAK [LINES]
#
# The file has a names row and a types row, ';' between values, a quoted text
# column and ISO dates. SQLite gets the table created first (INTEGER, TEXT, REAL
# columns) and skips the two header rows. Each side runs once on a file in the
# page cache and includes writing its result; prints wall seconds and peak memory.
set -eu
if [ $# -lt 1 ]; then
    echo "usage: import_vs_sqlite.sh DORVAK [LINES]" >&2
    exit 2
fi
dorvak=$1
lines=${2:-1000000}
command -v sqlite3 >/dev/null || { echo "import_vs_sqlite.sh: needs sqlite3" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/dorvak-importbench.XXXXXX")
trap 'rm -rf "$work"' EXIT

python3 - "$work/in.csv" "$lines" <<'PY'
import sys
path, lines = sys.argv[1], int(sys.argv[2])
cities = ["Berlin", "Lyon", "Porto", "Turku", "Gdansk", "Malmo", "Graz", "Brno"]
with open(path, "w", encoding="utf-8", newline="\n") as out:
    out.write("id;name;city;amount;created;flag\n")
    out.write("Integer;Character(30,0);Character(20,0);Numeric(12,2);Date;Logical\n")
    for n in range(1, lines + 1):
        out.write('%d;"Customer %d; branch %d";%s;%d.%02d;2024-%02d-%02d;%s\n'
                  % (n, n, n % 97, cities[n % 8], n % 100000, n % 100, n % 12 + 1, n % 28 + 1, "TF"[n % 2]))
PY
cat "$work/in.csv" >/dev/null
ls -l "$work/in.csv" | awk '{printf "file: %.1f MB\n", $5 / 1048576}'

measure() {
    /usr/bin/time -f "%e s wall, %M KB peak" "$@" 2>&1 >/dev/null | tail -1
}
printf 'dorvak -i:      '
measure "$dorvak" -i "$work/in.csv" "$work/out.dbf" ";" 3 -frfn -srft
cat > "$work/import.sql" <<SQL
CREATE TABLE t (id INTEGER, name TEXT, city TEXT, amount REAL, created TEXT, flag TEXT);
.mode csv
.separator ;
.import --skip 2 $work/in.csv t
SQL
printf 'sqlite3 .import: '
measure sh -c "sqlite3 '$work/native.db' < '$work/import.sql'"
printf 'records: dorvak %s, sqlite %s\n' \
    "$(python3 -c "import struct,sys; print(struct.unpack_from('<I', open(sys.argv[1],'rb').read(8), 4)[0])" "$work/out.dbf")" \
    "$(sqlite3 "$work/native.db" 'select count(*) from t')"
