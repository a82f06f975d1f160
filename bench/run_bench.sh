#!/usr/bin/env bash
# run_bench.sh: the engine's benchmarks and the peers, on one generated table, in one run.
#
# usage: bench/run_bench.sh [--big] [--no-peers] [--keep] [--out DIR]
#   --big       also measure memory on a 10,000,000-record table (1.4 GB, several
#               minutes to generate); it is deleted right after
#   --no-peers  skip peers.sh (the open-source readers, timed with hyperfine)
#   --keep      keep the tables and the peers' outputs (by default only the results stay)
#   --out DIR   results folder (default: a new /tmp/dorvak-bench.XXXXXX)
# env: DORVAK_BUILD   build folder (default: the checkout's build/); configured
#                     with -DDORVAK_BUILD_BENCH=ON when needed
#      DORVAK_SHARED  the shared folder (default: shared/ beside the checkout)
#      PYTHON         passed on to peers.sh (a python3 that imports dbf, dbfread)
#
# Steps: generate the 1M and 100k tables (make_bench_dbf.py), build dbf_bench,
# dbf_memory and dbf_scan, run dbf_bench (3 repetitions, medians), check
# dbf_scan against the expected sums, run dbf_memory, run peers.sh with our
# dbf_scan added beside cat and our SQL statements beside sqlite3 and ogrinfo
# (sql_jobs.sh), print a summary (also in DIR/summary.txt).
set -u -o pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(dirname "$HERE")
SHARED=${DORVAK_SHARED:-$(dirname "$ROOT")/shared}
BUILD=${DORVAK_BUILD:-$ROOT/build}
BIG=0; PEERS=1; KEEP=0; OUTDIR=""

while [ $# -gt 0 ]; do
  case $1 in
    --big) BIG=1 ;;
    --no-peers) PEERS=0 ;;
    --keep) KEEP=1 ;;
    --out) OUTDIR=$2; shift ;;
    -h|--help) sed -n '2,18p' "$0"; exit 0 ;;
    *) echo "run_bench.sh: unknown option $1" >&2; sed -n '2,18p' "$0" >&2; exit 2 ;;
  esac
  shift
done

say() { printf '\n== %s\n' "$*" >&2; }
die() { echo "run_bench.sh: $*" >&2; exit 1; }

GEN=$ROOT/bench/make_bench_dbf.py
PEERS_SH=$SHARED/bench/peers.sh
[ -f "$GEN" ] || die "no $GEN (set DORVAK_SHARED)"

if [ -n "$OUTDIR" ]; then mkdir -p "$OUTDIR" && OUT=$(cd "$OUTDIR" && pwd); else OUT=$(mktemp -d /tmp/dorvak-bench.XXXXXX); fi
TABLES=$OUT/tables
mkdir -p "$TABLES"
# Without --keep only the results stay: the tables and the peers' large outputs
# (CSV exports, the SQLite copy: about 500 MB) go.
cleanup() {
  [ "$KEEP" = 1 ] && return
  rm -rf "$TABLES"
  [ -d "$OUT/peers" ] && find "$OUT/peers" -type f -size +1M ! -name '*.json' -delete
}
trap cleanup EXIT

# ---- packages ------------------------------------------------------------------
install_missing() {
  local missing="" pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $pkg"
  done
  [ -z "$missing" ] && return 0
  say "installing:$missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq >/dev/null || return 1
  # shellcheck disable=SC2086
  $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
}
PKGS="cmake ninja-build g++ libbenchmark-dev python3"
[ "$PEERS" = 1 ] && PKGS="$PKGS hyperfine gdal-bin pgdbf dbview sqlite3 python3-dbf python3-dbfread bc"
# shellcheck disable=SC2086
install_missing $PKGS || die "installing packages failed"

# ---- build ---------------------------------------------------------------------
say "build in $BUILD"
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDORVAK_BUILD_BENCH=ON >/dev/null || die "configure failed"
elif ! grep -q '^DORVAK_BUILD_BENCH:BOOL=ON' "$BUILD/CMakeCache.txt"; then
  cmake "$BUILD" -DDORVAK_BUILD_BENCH=ON >/dev/null || die "configure failed"
fi
cmake --build "$BUILD" --target dbf_bench dbf_memory dbf_scan dbf_sql dbf_export > "$OUT/build.log" 2>&1 \
  || { tail -n 30 "$OUT/build.log" >&2; die "build failed (log: $OUT/build.log)"; }
BIN=$BUILD/bin
BUILD_TYPE=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD/CMakeCache.txt")

# ---- tables --------------------------------------------------------------------
T1M=$TABLES/bench_1m.dbf
T100K=$TABLES/bench_100k.dbf
say "generating 1,000,000 and 100,000 records into $TABLES"
python3 "$GEN" "$T1M" -n 1000000 || die "make_bench_dbf.py failed"
python3 "$GEN" "$T100K" -n 100000 || die "make_bench_dbf.py failed"
cp "${T1M%.dbf}.expected.json" "$OUT/bench_1m.expected.json"

# ---- our full scan, checked ------------------------------------------------------
say "dbf_scan check"
cat "$T1M" > /dev/null
"$BIN/dbf_scan" "$T1M" | tee "$OUT/dbf_scan.txt" || die "dbf_scan failed"
python3 - "$OUT/dbf_scan.txt" "$OUT/bench_1m.expected.json" <<'EOF' || die "dbf_scan disagrees with the expected file"
import json, sys
got = dict(kv.split("=", 1) for kv in open(sys.argv[1]).read().split())
exp = json.load(open(sys.argv[2]))
cents = sum(round(v[1] * 100) for v in exp["city_live"].values())
want = "%s%d.%02d" % ("-" if cents < 0 else "", abs(cents) // 100, abs(cents) % 100)
ok = int(got["live"]) == exp["records_live"] and got["amount_sum"] == want
print("dbf_scan: live %s amount %s; expected %d %s: %s" % (got["live"], got["amount_sum"], exp["records_live"], want,
                                                         "ok" if ok else "WRONG"))
sys.exit(0 if ok else 1)
EOF

# ---- Google Benchmark ----------------------------------------------------------
say "dbf_bench (3 repetitions)"
DORVAK_BENCH_TABLE=$T1M "$BIN/dbf_bench" --benchmark_repetitions=3 --benchmark_display_aggregates_only=true \
  --benchmark_out="$OUT/dbf_bench.json" --benchmark_out_format=json 2>&1 | tee "$OUT/dbf_bench.txt" \
  || die "dbf_bench failed"
grep -q 'ERROR OCCURRED' "$OUT/dbf_bench.txt" && die "a benchmark reported an error (see $OUT/dbf_bench.txt)"

# ---- memory --------------------------------------------------------------------
say "dbf_memory"
: > "$OUT/memory.txt"
memory_runs() { # TABLE LABEL OPS...
  local table=$1 label=$2 op; shift 2
  cat "$table" > /dev/null
  for op in "$@"; do
    printf 'table=%s ' "$label" >> "$OUT/memory.txt"
    "$BIN/dbf_memory" "$table" "$op" | grep "^op=" >> "$OUT/memory.txt" || die "dbf_memory $op failed"
  done
}
memory_runs "$T100K" 100k open scan-deleted full-scan
memory_runs "$T1M" 1m open scan-deleted full-scan
if [ "$BIG" = 1 ]; then
  T10M=$TABLES/bench_10m.dbf
  say "generating 10,000,000 records (1.4 GB; minutes)"
  python3 "$GEN" "$T10M" -n 10000000 || die "make_bench_dbf.py failed"
  memory_runs "$T10M" 10m open scan-deleted full-scan
  rm -f "$T10M" "${T10M%.dbf}.expected.json"
fi
cat "$OUT/memory.txt" >&2

# ---- peers, with our scan beside cat ---------------------------------------------
if [ "$PEERS" = 1 ]; then
  [ -f "$PEERS_SH" ] || die "no $PEERS_SH"
  say "peers.sh (several minutes)"
  EXTRA=$OUT/extra_jobs.sh
  # Sourced by peers.sh: bench, q and $D are its own.
  printf 'bench physical dorvak-dbf_scan none - "%s $D > /dev/null"\n' "$(printf '%q' "$BIN/dbf_scan")" > "$EXTRA"
  # The SQL engine's GROUP BY, LIKE, INTO TABLE, UPDATE, DELETE and PACK.
  printf 'DBF_SQL=%q\n. %q\n' "$BIN/dbf_sql" "$HERE/sql_jobs.sh" >> "$EXTRA"
  # Exports to CSV, XLSX and XLS, and the CSV imported back.
  printf 'DBF_EXPORT=%q\n. %q\n' "$BIN/dbf_export" "$HERE/export_jobs.sh" >> "$EXTRA"
  EXTRA_JOBS=$EXTRA bash "$PEERS_SH" "$T1M" "$OUT/peers" || echo "run_bench.sh: peers.sh failed; continuing" >&2
fi

# ---- summary -------------------------------------------------------------------
python3 - "$OUT" "$BUILD_TYPE" <<'EOF' | tee "$OUT/summary.txt"
import json, os, sys

out, build_type = sys.argv[1], sys.argv[2]
exp = json.load(open(os.path.join(out, "bench_1m.expected.json")))
bench = json.load(open(os.path.join(out, "dbf_bench.json")))

def median(name):
    for b in bench["benchmarks"]:
        if b.get("run_name", "").split("/")[0] == name and b.get("aggregate_name") == "median":
            return b
    return None

def ms(b, key="real_time"):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b[key] * scale

def fmt(t):
    return f"{t * 1000:9.1f} us" if t < 1 else f"{t:9.1f} ms"

print()
print(f"Dorvak DBF engine: {exp['records_all']:,} records ({exp['bytes']:,} bytes), build {build_type}, "
      f"table in the page cache")
print(f"{'operation':<44}{'median':>12}{'cpu':>13}  rate")
rows = [("BM_Open", "open + read the header", None),
        ("BM_ScanDeletedRecords", "ScanDeletedRecords", "bytes"),
        ("BM_FullScanDecode", "full scan, every field decoded", "items"),
        ("BM_Append1M", "append 1M: appendRecord(values)", "records"),
        ("BM_Append1MFieldByField", "append 1M: appendRecord + 9 setValue", "records"),
        ("BM_AppendBlank1M", "append 1M blank: appendRecords", "records")]
scan_ms = None
for name, label, rate in rows:
    b = median(name)
    if not b:
        print(f"{label:<44}{'-':>12}")
        continue
    t = ms(b)
    extra = ""
    if rate == "bytes" and "bytes_per_second" in b:
        extra = f"{b['bytes_per_second'] / 1e9:.2f} GB/s"
    elif rate == "items" and "items_per_second" in b:
        extra = f"{b['items_per_second'] / 1e6:.1f} M field values/s"
    elif rate == "records" and "items_per_second" in b:
        extra = f"{b['items_per_second'] / 1e6:.2f} M records/s"
    if name == "BM_FullScanDecode":
        scan_ms = t
    print(f"{label:<44}{fmt(t):>12}{fmt(ms(b, 'cpu_time')):>13}  {extra}")

peers = os.path.join(out, "peers")
hf = {}
if os.path.isdir(peers):
    print()
    print("peers.sh (hyperfine medians, same table, same run; whole processes)")
    for line in open(os.path.join(peers, "manifest.tsv"), encoding="utf-8"):
        case, tool, kind, art, note = line.rstrip("\n").split("\t")
        js = os.path.join(peers, f"{case}__{tool}.json")
        if os.path.exists(js):
            hf[tool] = json.load(open(js))["results"][0]["median"]
            print(f"  {case:<9}{tool:<24}{hf[tool]:9.3f} s")
        else:
            print(f"  {case:<9}{tool:<24}{'-':>9}    {note[:80]}")
cat = hf.get("cat-dbf")
if cat:
    print()
    if scan_ms:
        print(f"full scan / cat:  {scan_ms / 1000 / cat:5.1f}x  (BM_FullScanDecode median over cat's hyperfine median)")
    if "dorvak-dbf_scan" in hf:
        print(f"dbf_scan / cat:   {hf['dorvak-dbf_scan'] / cat:5.1f}x  (both whole processes in the same hyperfine run)")
    print("target: a full scan within 10x cat")

mem = os.path.join(out, "memory.txt")
if os.path.exists(mem):
    print()
    print("memory (dbf_memory, one operation per process; kB)")
    print(f"  {'table':<7}{'op':<14}{'peak RSS':>10}{'RssAnon before':>16}{'after':>8}{'RssFile after':>15}{'seconds':>9}")
    for line in open(mem):
        f = dict(kv.split("=", 1) for kv in line.split())
        print(f"  {f['table']:<7}{f['op']:<14}{f['maxrss_kb']:>10}{f['anon_before_kb']:>16}{f['anon_after_kb']:>8}"
              f"{f['file_after_kb']:>15}{f['seconds']:>9}")
print()
print(f"results: {out}")
EOF
