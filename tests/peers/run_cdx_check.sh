#!/bin/sh
# run_cdx_check.sh: builds sample indexes with our writer (cdx_samples) and has the
# independent checker (cdx_check.py, standard library only) compare every tag with
# its table; the real FoxPro indexes are checked as they are too, and a damaged
# copy of one index must be caught. With CDX_WRITES, the tables it changed through
# every kind of write are checked too (it fails itself on a write it should refuse).
#
#   run_cdx_check.sh CDX_SAMPLES FIXTURES_DIR [CDX_WRITES]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ne 2 ] && [ $# -ne 3 ]; then
    echo "usage: run_cdx_check.sh CDX_SAMPLES FIXTURES_DIR [CDX_WRITES]" >&2
    exit 2
fi
python=$(command -v python3 || echo /usr/bin/python3)
out=$(mktemp -d "${TMPDIR:-/tmp}/dorvak-cdx.XXXXXX")
trap 'rm -rf "$out"' EXIT

"$1" "$out/samples" "$2" > "$out/tables.txt"
real="$2/realworld/foxprodb"
# shellcheck disable=SC2046
"$python" "$here/cdx_check.py" $(cat "$out/tables.txt") \
    "$real/contacts.dbf" "$real/calls.dbf" "$real/setup.dbf" "$real/types.dbf" "$real/FOXPRO-DB-TEST.DBC"

if [ $# -eq 3 ]; then
    "$3" "$out/writes" "$2" > "$out/written.txt"
    # shellcheck disable=SC2046
    "$python" "$here/cdx_check.py" -q $(cat "$out/written.txt")
fi

# The checker must notice one changed byte: the last key byte of the first leaf
# of the first tag (ID: header at 1536, first leaf at 2560).
cp "$out/samples/big.dbf" "$out/damaged.dbf"
cp "$out/samples/big.cdx" "$out/damaged.cdx"
"$python" - "$out/damaged.cdx" <<'PY'
import sys
with open(sys.argv[1], "r+b") as fh:
    fh.seek(3071)
    byte = fh.read(1)[0]
    fh.seek(3071)
    fh.write(bytes([byte ^ 0x01]))
PY
if "$python" "$here/cdx_check.py" -q "$out/damaged.dbf" 2> "$out/damaged.txt"; then
    echo "run_cdx_check.sh: cdx_check.py accepted a damaged index" >&2
    exit 1
fi
grep -q "MISMATCH" "$out/damaged.txt"
echo "damaged copy caught: $(cat "$out/damaged.txt")"
