#!/usr/bin/env python3
"""chart_vs_query.py: the time of a -chart run that groups a large table, beside
the time of the same GROUP BY run through -q.

    bench/chart_vs_query.py DORVAK [TABLE] [--runs 5]

TABLE defaults to a 1,000,000-record bench table made by make_bench_dbf.py in a
temporary folder. Both sides start the program afresh (start-up included), with
a private HOME and XDG folders so no settings or running instance interfere,
and read a table already in the page cache (one warm-up run each). The chart
side also draws the bar chart and writes the 600 x 450 PNG. Prints each run,
the medians and their ratio.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def timed(command, env):
    start = time.perf_counter()
    done = subprocess.run(command, env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit("chart_vs_query.py: %s failed (%d): %s" % (command[1], done.returncode, done.stderr.strip()))
    return elapsed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dorvak")
    parser.add_argument("table", nargs="?")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="dorvak-chartbench.")
    try:
        table = args.table
        if not table:
            table = os.path.join(work, "bench.dbf")
            subprocess.run([sys.executable, os.path.join(HERE, "make_bench_dbf.py"), table, "-n", "1000000"],
                           check=True, stdout=subprocess.DEVNULL)
        table = os.path.abspath(table)
        env = dict(os.environ)
        for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            env[name] = os.path.join(work, name.lower())
            os.makedirs(env[name], mode=0o700, exist_ok=True)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(name, None)

        query = ['-q', 'SELECT city, SUM(amount) FROM "%s" GROUP BY city' % table]
        chart = ["-chart", table, "-bar", "-xlabels", "city", "-yvalues", "amount",
                 "-saveto", os.path.join(work, "city.png")]
        sides = {"-q GROUP BY": query, "-chart -bar": chart}
        times = {}
        for label, arguments in sides.items():
            timed([args.dorvak] + arguments, env)  # warm-up: the table into the page cache
            times[label] = [timed([args.dorvak] + arguments, env) for _ in range(args.runs)]
            print("%-12s %s" % (label, " ".join("%.3f" % t for t in times[label])))
        medians = {label: statistics.median(values) for label, values in times.items()}
        for label, median in medians.items():
            print("%-12s median %.3f s" % (label, median))
        print("ratio chart / query: %.2f" % (medians["-chart -bar"] / medians["-q GROUP BY"]))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
