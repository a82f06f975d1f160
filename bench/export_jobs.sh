# export_jobs.sh: our exporters and the CSV import beside the peers' CSV export,
# sourced by peers.sh through EXTRA_JOBS (bench/run_bench.sh sets it). Uses
# peers.sh's $D, $OUT and its bench/q functions; DBF_EXPORT is our dbf_export.
#
# The CSV case writes what peers.sh checks for the other tools (UTF-8, a names
# row, deleted records left out); the workbooks and the import are timed only.
# The CSV is appended to a file removed before each run: an appending export
# writes no byte order mark, which the checker would take for part of the
# first column's name.
EWORK="$OUT/dorvak-export"
mkdir -p "$EWORK"
CSV="$OUT/export__dorvak.csv"
bench export dorvak csv "$CSV" "$DBF_EXPORT $D $(q "$CSV") --names --utf8 --od --append" "rm -f $(q "$CSV")"
bench export-xlsx dorvak none - "$DBF_EXPORT $D $(q "$EWORK/t.xlsx")"
bench export-xls dorvak none - "$DBF_EXPORT $D $(q "$EWORK/t.xls")"
# The import reads the system ANSI code page, so it gets an ANSI export (made
# once, untimed) whose names and types rows give the new table its fields. The
# delimiter is ";": type texts such as Numeric(12,2) hold commas and are never
# quoted.
ANSI_CSV="$EWORK/ansi.csv"
if "$DBF_EXPORT" "$DBF" "$ANSI_CSV" --delimiter ';' --names --types --od 2>/dev/null; then
  bench import-csv dorvak none - \
    "$DBF_EXPORT --import-csv $(q "$ANSI_CSV") $(q "$EWORK/back.dbf") --delimiter ';' --names --types" \
    "rm -f $(q "$EWORK/back.dbf") $(q "$EWORK/back.fpt")"
fi
