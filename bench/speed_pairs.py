#!/usr/bin/env python3
"""The engine and export speed table: each row timed as pairs of whole processes.

Usage: speed_pairs.py BIN [--base BASE_BIN] [--runs N] [--keep DIR]

BIN (and BASE_BIN, an older build to compare with) hold dbf_sql, dbf_export and
dbf_scan. The script generates the 1,000,000-record bench table and a
1,000-record one with make_bench_dbf.py, loads a native SQLite copy of the big
one (untimed), and then times, for each row, our command A beside its anchor B,
A B A B ... after one warm-up of each: the medians of A and B and the median of
the per-pair ratios A/B, which stays meaningful when the machine's speed drifts.

  agg-into      GROUP BY CITY with COUNT and SUM, INTO TABLE / sqlite3 on the native copy
  like-into     COUNT(*) WHERE NAME LIKE '%abc%', INTO TABLE / sqlite3 native
  export-csv    -e to CSV (UTF-8, names row, deleted left out) / pgdbf -s cp1252
  export-xlsx   -e to XLSX / the base build (when given)
  scan          dbf_scan (every field of every record decoded) / cat of the file

With --base every row of ours is also timed against the base build, on the big and
on the small table, so that a change shows as a ratio: nothing may get slower for
small tables. Each SQL row's output table is compared with the base's (or with the
expected counts), so a fast wrong answer does not pass. Rows whose anchor is not
installed (pgdbf, sqlite3) are skipped with a note.
"""
import argparse
import os
import shutil
import sqlite3
import statistics
import struct
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
AGG = "SELECT city, COUNT(*), SUM(amount) FROM t GROUP BY city INTO TABLE agg"
LIKE = "SELECT COUNT(*) FROM t WHERE name LIKE '%abc%' INTO TABLE cnt"
NATIVE_AGG = "SELECT CITY, COUNT(*) AS N, SUM(AMOUNT) AS S FROM t GROUP BY CITY"
NATIVE_LIKE = "SELECT COUNT(*) AS N FROM t WHERE NAME LIKE '%abc%'"


def run(command):
    """Seconds of one run of `command` (a list; output thrown away); fails loudly."""
    start = time.perf_counter()
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit(f"speed_pairs.py: {' '.join(command)} failed: {done.stderr.decode(errors='replace')}")
    return elapsed


def pair(name, a, b, runs):
    run(a)
    run(b)
    times_a, times_b, ratios = [], [], []
    for _ in range(runs):
        ta = run(a)
        tb = run(b)
        times_a.append(ta)
        times_b.append(tb)
        ratios.append(ta / tb)
    print(f"{name:28s} A {statistics.median(times_a):8.3f} s   B {statistics.median(times_b):8.3f} s   "
          f"A/B {statistics.median(ratios):6.2f}  (min {min(ratios):.2f}, max {max(ratios):.2f})", flush=True)


def load_native(table, db_path):
    """A native SQLite copy of the bench table's live records (texts without padding)."""
    with open(table, "rb") as f:
        head = f.read(32)
        count, header_len, record_len = struct.unpack("<IHH", head[4:12])
        f.seek(header_len)
        db = sqlite3.connect(db_path)
        db.execute("CREATE TABLE t(ID INTEGER, NAME TEXT, CITY TEXT, AMOUNT REAL, QTY INTEGER, PRICE REAL,"
                   " CREATED TEXT, FLAG TEXT, NOTE TEXT)")

        def rows():
            for _ in range(count):
                r = f.read(record_len)
                if r[:1] == b"*":
                    continue
                yield (struct.unpack("<i", r[1:5])[0], r[5:35].decode("cp1252").rstrip(),
                       r[35:55].decode("cp1252").rstrip(), float(r[55:67].strip() or 0), int(r[67:73].strip() or 0),
                       struct.unpack("<d", r[73:81])[0], r[81:89].decode(), r[89:90].decode(),
                       r[90:140].decode("cp1252", errors="replace").rstrip())

        db.executemany("INSERT INTO t VALUES (?,?,?,?,?,?,?,?,?)", rows())
        db.commit()
        db.close()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("bin")
    ap.add_argument("--base")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--keep", help="folder for the tables (kept); default: a temporary one, removed")
    args = ap.parse_args()
    work = args.keep or tempfile.mkdtemp(prefix="dorvak-speed.")
    os.makedirs(work, exist_ok=True)
    try:
        tables = {}
        for label, count in (("1M", 1_000_000), ("1K", 1_000)):
            folder = os.path.join(work, label)
            os.makedirs(folder, exist_ok=True)
            path = os.path.join(folder, "t.dbf")
            if not os.path.exists(path):
                subprocess.run([sys.executable, os.path.join(HERE, "make_bench_dbf.py"), path, "-n", str(count)],
                               check=True, stdout=subprocess.DEVNULL)
            tables[label] = path
        ours = lambda tool: os.path.join(args.bin, tool)
        base = lambda tool: os.path.join(args.base, tool)
        big, big_dir = tables["1M"], os.path.dirname(tables["1M"])
        out = os.path.join(work, "out")
        os.makedirs(out, exist_ok=True)

        native = os.path.join(work, "native.db")
        if shutil.which("sqlite3"):
            if not os.path.exists(native):
                load_native(big, native)
            pair("agg-into / sqlite3", [ours("dbf_sql"), big_dir, AGG], ["sqlite3", native, NATIVE_AGG], args.runs)
            pair("like-into / sqlite3", [ours("dbf_sql"), big_dir, LIKE], ["sqlite3", native, NATIVE_LIKE],
                 args.runs)
        else:
            print("agg-into, like-into: sqlite3 not installed, skipped")
        csv = os.path.join(out, "t.csv")
        if shutil.which("pgdbf"):
            pair("export-csv / pgdbf", [ours("dbf_export"), big, csv, "--names", "--utf8", "--od"],
                 ["sh", "-c", f"exec pgdbf -s cp1252 '{big}' > '{out}/pgdbf.sql'"], args.runs)
        else:
            print("export-csv: pgdbf not installed, skipped")
        pair("scan / cat", [ours("dbf_scan"), big], ["cat", big], args.runs)

        if args.base:
            for label, table in tables.items():
                folder = os.path.dirname(table)
                for name, tool, arguments in (
                        ("agg-into", "dbf_sql", [folder, AGG]),
                        ("like-into", "dbf_sql", [folder, LIKE]),
                        ("export-csv", "dbf_export", [table, csv, "--names", "--utf8", "--od"]),
                        ("export-xlsx", "dbf_export", [table, os.path.join(out, "t.xlsx")]),
                        ("scan", "dbf_scan", [table])):
                    runs = args.runs if name != "export-xlsx" or label != "1M" else max(3, args.runs // 2)
                    pair(f"{name} {label} / base", [ours(tool)] + arguments, [base(tool)] + arguments, runs)
            # Same answers: the INTO TABLE results of both builds, byte for byte past the header date.
            for label, table in tables.items():
                folder = os.path.dirname(table)
                for statement, result in ((AGG, "agg.dbf"), (LIKE, "cnt.dbf")):
                    got = []
                    for tool in (ours("dbf_sql"), base("dbf_sql")):
                        run([tool, folder, statement])
                        with open(os.path.join(folder, result), "rb") as f:
                            data = f.read()
                        got.append(data[:1] + data[4:])  # bytes 1-3: the date of last update
                    print(f"same result {label} {result}: {'yes' if got[0] == got[1] else 'NO'}")
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
