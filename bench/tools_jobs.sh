#!/bin/sh
# tools_jobs.sh: the data tools beside sqlite3 on the 1,000,000-record bench table.
#
#   bench/tools_jobs.sh [BUILD_DIR]
#
# Makes the table (make_bench_dbf.py), loads a native sqlite3 copy of it once
# (through our CSV export, untimed), then times, with the file in the page cache:
#   sort:  dbf_tools sort (a permanent sort by NAME, on a fresh copy each run)
#          vs  CREATE TABLE s AS SELECT * FROM t ORDER BY name   in sqlite3
#   find:  dbf_tools find-case and find (the first record whose NOTE holds the
#          last record's note, in its own case and in any case)
#          vs  SELECT COUNT(*) FROM t WHERE note LIKE '%...%'
#   stat:  dbf_tools stat (five statistics of every field in one statement)
#          vs  the same aggregates in sqlite3
# Each job runs three times; the medians and their ratio are printed.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
tools="$build/bin/dbf_tools"
export_tool="$build/bin/dbf_export"
work=$(mktemp -d "${TMPDIR:-/tmp}/dorvak-tools.XXXXXX")
trap 'rm -rf "$work"' EXIT

python3 "$here/make_bench_dbf.py" "$work/t.dbf" >/dev/null
"$export_tool" "$work/t.dbf" "$work/t.csv" --names --utf8 >/dev/null 2>&1
sqlite3 "$work/t.sqlite" "CREATE TABLE t(ID INTEGER, NAME TEXT, CITY TEXT, AMOUNT REAL, QTY INTEGER, PRICE REAL, CREATED TEXT, FLAG TEXT, NOTE TEXT);" \
        ".import --csv --skip 1 $work/t.csv t"
cat "$work/t.dbf" > /dev/null
last_note=$("$build/bin/dbf_sql" --print "$work" "SELECT ALLTRIM(note) FROM t WHERE RECNO() = RECCOUNT()" 2>/dev/null ||
           "$build/bin/dbf_sql" --print "$work" "SELECT ALLTRIM(note) FROM t WHERE RECNO() = 1000000")

median() { sort -n | sed -n 2p; }
seconds() { start=$(date +%s.%N); "$@" > /dev/null; echo "$(date +%s.%N) - $start" | bc; }

run3() {  # prepare-command, then the timed command
    prepare=$1; shift
    for i in 1 2 3; do
        sh -c "$prepare"
        seconds "$@"
    done | median
}

report() {  # job ours theirs
    printf '%-5s dorvak %8.3f s   sqlite3 %8.3f s   ratio %.2f\n' "$1" "$2" "$3" "$(echo "$2 / $3" | bc -l)"
}

ours=$(run3 "cp $work/t.dbf $work/s.dbf" "$tools" sort "$work/s.dbf" NAME)
theirs=$(run3 "sqlite3 $work/t.sqlite 'DROP TABLE IF EXISTS s'" sqlite3 "$work/t.sqlite" "CREATE TABLE s AS SELECT * FROM t ORDER BY name")
report sort "$ours" "$theirs"
"$tools" sort "$work/s.dbf" NAME | sed 's/^/    /'

theirs=$(run3 true sqlite3 "$work/t.sqlite" "SELECT COUNT(*) FROM t WHERE note LIKE '%$last_note%'")
ours=$(run3 true "$tools" find-case "$work/t.dbf" NOTE "$last_note")
report find "$ours" "$theirs"
ours=$(run3 true "$tools" find "$work/t.dbf" NOTE "$last_note")
report finda "$ours" "$theirs"
"$tools" find "$work/t.dbf" NOTE "$last_note" | sed 's/^/    /'

aggregates=""
for f in ID AMOUNT QTY PRICE; do
    aggregates="$aggregates SUM($f), AVG($f),"
done
for f in ID NAME CITY AMOUNT QTY PRICE CREATED FLAG NOTE; do
    aggregates="$aggregates COUNT(DISTINCT $f), MIN($f), MAX($f),"
done
ours=$(run3 true "$tools" stat "$work/t.dbf")
theirs=$(run3 true sqlite3 "$work/t.sqlite" "SELECT ${aggregates%,} FROM t")
report stat "$ours" "$theirs"
"$tools" stat "$work/t.dbf" | sed 's/^/    /'
