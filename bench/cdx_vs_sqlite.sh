#!/bin/sh
# cdx_vs_sqlite.sh: the time to build a compound index with three tags on the
# bench table, beside the time sqlite3 takes to create the same three indexes on
# a native copy of the same data.
#
#   bench/cdx_vs_sqlite.sh CDX_BUILD BENCH.dbf [RUNS]
#
# Tags: NAME (a character field), UPPER(CITY) (UPPER of one), CREATED (a date).
# SQLite: the table copied once into a database file (texts without their padding,
# dates as 'YYYY-MM-DD'), then for each run a fresh copy of that file and
# CREATE INDEX on name, upper(city) and created in one sqlite3 process.
# Both sides run with the files in the page cache and include their final sync.
# Prints each run (wall, user and system seconds) and the medians of wall time.
set -eu
if [ $# -lt 2 ]; then
    echo "usage: cdx_vs_sqlite.sh CDX_BUILD BENCH.dbf [RUNS]" >&2
    exit 2
fi
build=$1
table=$2
runs=${3:-3}
command -v sqlite3 >/dev/null || { echo "cdx_vs_sqlite.sh: needs the sqlite3 program (apt-get install sqlite3)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/dorvak-cdxbench.XXXXXX")
trap 'rm -rf "$work"' EXIT

python3 - "$table" "$work/native.db" <<'PY'
import sqlite3, struct, sys
path, db = sys.argv[1], sys.argv[2]
data = open(path, "rb").read()
count, header_len, rec_len = struct.unpack_from("<IHH", data, 4)
fields, pos, offset = [], 32, 1
while data[pos] != 0x0D:
    name = data[pos:pos + 11].split(b"\0")[0].decode().lower()
    fields.append((name, chr(data[pos + 11]), offset, data[pos + 16]))
    offset += data[pos + 16]
    pos += 32
con = sqlite3.connect(db)
con.execute("CREATE TABLE t (id INTEGER, name TEXT, city TEXT, amount REAL, qty INTEGER, price REAL, "
            "created TEXT, flag INTEGER, note TEXT)")
def rows():
    for recno in range(count):
        rec = data[header_len + recno * rec_len:header_len + (recno + 1) * rec_len]
        out = []
        for name, ftype, off, width in fields:
            raw = rec[off:off + width]
            if ftype == "I":
                out.append(struct.unpack("<i", raw)[0])
            elif ftype == "B":
                out.append(struct.unpack("<d", raw)[0])
            elif ftype == "N":
                text = raw.strip()
                out.append(float(text) if b"." in text else int(text or 0))
            elif ftype == "D":
                t = raw.decode()
                out.append("%s-%s-%s" % (t[:4], t[4:6], t[6:]) if t.strip() else None)
            elif ftype == "L":
                out.append(1 if raw in b"TtYy" else 0)
            else:
                out.append(raw.decode("cp1252").rstrip(" "))
        yield out
con.executemany("INSERT INTO t VALUES (?,?,?,?,?,?,?,?,?)", rows())
con.commit()
con.close()
PY

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
cat "$table" "$work/native.db" > /dev/null
: > "$work/ours.txt"
: > "$work/sqlite.txt"
run=1
while [ "$run" -le "$runs" ]; do
    /usr/bin/time -f "%e %U %S" -o "$work/t" "$build" "$table" "$work/bench.cdx" \
        --tag NAME NAME --tag UCITY 'UPPER(CITY)' --tag CREATED CREATED > /dev/null
    echo "cdx_build run $run: $(cat "$work/t") (wall user sys s)"
    cut -d' ' -f1 "$work/t" >> "$work/ours.txt"

    cp "$work/native.db" "$work/run.db"
    /usr/bin/time -f "%e %U %S" -o "$work/t" sqlite3 "$work/run.db" \
        "CREATE INDEX i_name ON t(name); CREATE INDEX i_ucity ON t(upper(city)); CREATE INDEX i_created ON t(created);"
    echo "sqlite3   run $run: $(cat "$work/t") (wall user sys s)"
    cut -d' ' -f1 "$work/t" >> "$work/sqlite.txt"
    run=$((run + 1))
done
ours=$(median < "$work/ours.txt")
theirs=$(median < "$work/sqlite.txt")
echo "median wall: cdx_build ${ours} s, sqlite3 ${theirs} s, ratio $(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')"
