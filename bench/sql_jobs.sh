# sql_jobs.sh: our SQL engine beside the peers, sourced by peers.sh through
# EXTRA_JOBS (bench/run_bench.sh sets it). Uses peers.sh's $D, $OUT, $LAYER,
# $AGG, $FLT and its sql_job/bench functions; DBF_SQL is our dbf_sql tool.
#
# The GROUP BY and LIKE cases print their rows, which peers.sh checks like
# sqlite3's. The writing cases (INTO TABLE, UPDATE, DELETE, PACK) run on a copy
# made by hyperfine's --prepare, outside the timing.
DORVAK_DIR=$(dirname "$(eval echo "$D")")
WORK="$OUT/dorvak-work"
mkdir -p "$WORK"
sql_job agg dorvak sql_agg "$DBF_SQL --print $(q "$DORVAK_DIR") $(q "$AGG")"
sql_job filter dorvak sql_count "$DBF_SQL --print $(q "$DORVAK_DIR") $(q "$FLT")"
PREP="cp $D $(q "$WORK/t.dbf")"
bench agg-into dorvak none - \
  "$DBF_SQL $(q "$WORK") $(q "SELECT city, COUNT(*), SUM(amount) FROM t GROUP BY city INTO TABLE agg")" "$PREP"
bench filter-into dorvak none - \
  "$DBF_SQL $(q "$WORK") $(q "SELECT COUNT(*) FROM t WHERE name LIKE '%abc%' INTO TABLE cnt")" "$PREP"
bench update dorvak none - "$DBF_SQL $(q "$WORK") $(q "UPDATE t SET amount = amount * 1.1")" "$PREP"
bench delete dorvak none - "$DBF_SQL $(q "$WORK") $(q "DELETE FROM t WHERE qty < 10")" "$PREP"
bench pack dorvak none - "$DBF_SQL $(q "$WORK") $(q "PACK t")" "$PREP"
