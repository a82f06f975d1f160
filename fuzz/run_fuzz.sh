#!/usr/bin/env bash
# run_fuzz.sh: builds the fuzz targets with clang (AddressSanitizer, UBSan) and
# runs one of them, seeded from the real-world fixtures.
#
# usage: fuzz/run_fuzz.sh [SECONDS] [TARGET]     (defaults: 600, dbf_reader_fuzz;
#                                                 or cdx_reader_fuzz, sql_parser_fuzz)
# env:   DORVAK_FUZZ_BUILD  build folder (default: build-fuzz/ in the checkout)
#        DORVAK_SHARED      the shared folder (default: shared/ beside the checkout)
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(dirname "$HERE")
SECONDS_TO_RUN=${1:-600}
TARGET=${2:-dbf_reader_fuzz}
BUILD=${DORVAK_FUZZ_BUILD:-$ROOT/build-fuzz}
SHARED=${DORVAK_SHARED:-$(dirname "$ROOT")/shared}
command -v clang++ >/dev/null || { echo "run_fuzz.sh: clang++ is needed (Debian: clang)" >&2; exit 1; }

if [ ! -f "$BUILD/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DDORVAK_FUZZ=ON -DDORVAK_BUILD_TESTS=OFF -DDORVAK_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD" --target "$TARGET" >/dev/null

# Seeds: for the index reader every fixture index; for the table reader each
# fixture table, cut to 12 kB, with its memo file (8 kB) after it, the first two
# bytes giving the table's length (see dbf_reader_fuzz.cpp).
CORPUS="$BUILD/corpus-$TARGET"
mkdir -p "$CORPUS"
python3 - "$SHARED/fixtures/realworld" "$CORPUS" "$TARGET" <<'PY'
import os, shutil, struct, sys
src, out, target = sys.argv[1:]
if target == 'sql_parser_fuzz':
    seeds = ["SELECT name, COUNT(*) FROM \"c:\\x.dbf\" AS t0 WHERE t0.qty > 1.5 GROUP BY 1",
             "EXECSCRIPT([USE \"x\" EXCLUSIVE] + CHR(13) + [ZAP]) -- done",
             "UPDATE t SET d = {^2024-03-05 14:07:09}, n = .NULL. WHERE .NOT.DELETED() AND x = :\"a -> b\"",
             "/* block */ INSERT INTO t (a, [b]) VALUES ('it''s', .T., 1e3)",
             "CREATE TABLE \"s\" CODEPAGE=1251 ([id] I AUTOINC NEXTVALUE 5 STEP 2 NOT NULL, amount B(2), n N(10,2) NULL)",
             "ALTER TABLE s ALTER [n] N(12,3) ADD COLUMN m M RENAME COLUMN [a] TO [b], DROP [c]",
             "EXECSCRIPT([SET DELETED OFF] + CHR(13) + [USE x] + CHR(13) + [COPY TO y TYPE FOXPLUS AS 866])"]
    for idx, text in enumerate(seeds):
        open(os.path.join(out, 'seed-%d' % idx), 'w').write(text)
    sys.exit(0)
for where, _, names in os.walk(src):
    if target == 'cdx_reader_fuzz':
        for name in names:
            if os.path.splitext(name)[1].lower() in ('.cdx', '.dcx'):
                shutil.copyfile(os.path.join(where, name), os.path.join(out, 'seed-' + name))
        continue
    for name in names:
        stem, ext = os.path.splitext(name)
        if ext.lower() not in ('.dbf', '.dbc'):
            continue
        table = open(os.path.join(where, name), 'rb').read()[:12000]
        memo = b''
        for other in names:
            o_stem, o_ext = os.path.splitext(other)
            if o_stem == stem and o_ext.lower() in ('.fpt', '.dbt', '.dct'):
                memo = open(os.path.join(where, other), 'rb').read()[:8000]
        seed = os.path.join(out, 'seed-' + os.path.relpath(os.path.join(where, name), src).replace('/', '_'))
        open(seed, 'wb').write(struct.pack('<H', len(table)) + table + memo)
PY
exec "$BUILD/bin/$TARGET" -max_total_time="$SECONDS_TO_RUN" -max_len=24000 -timeout=10 -rss_limit_mb=2048 "$CORPUS"
