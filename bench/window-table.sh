#!/usr/bin/env bash
# The window's CPU and pace in every configuration, as one table: the window
# alone, with the chart open (--chart), with its Table page (--table) and
# with a listener on the accessibility bus (--a11y-listener), each at
# k = 1000, 100, 10 and 1. Each configuration runs --runs times (default 2)
# through bench/window-bench.sh; the table gives the medians of the window's
# CPU per real second (% of a core, from /proc/PID/stat) and of its pace (the
# stationary clock's gain as a share of k), and the stalls in all the runs.
#
#   bench/window-table.sh [--runs N] [--seconds S] [--factors K,K...] [--configs C,C...]
#                         [--pin CPUS] [--pin-desktop CPUS] [--vs BENCH_WINDOW] [--keep DIR]
#
# --configs picks among alone, chart, table and listener. --pin and
# --pin-desktop go to window-bench.sh: the window on some processors, its X
# server and bus on others (default 2 and 3). With --vs, a second
# bench_window (another build's, the one before a change) runs in turn with
# this build's, configuration by configuration, and its table follows.
# BENCH_WINDOW names this build's (default build/bench/bench_window).
# --keep keeps every run's output in DIR.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
runs=2
seconds=10
factors=1000,100,10,1
configs=alone,chart,table,listener
pin=2
pin_desktop=3
other=""
keep=""
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift ;;
    --seconds) seconds=$2; shift ;;
    --factors) factors=$2; shift ;;
    --configs) configs=$2; shift ;;
    --pin) pin=$2; shift ;;
    --pin-desktop) pin_desktop=$2; shift ;;
    --vs) other=$2; shift ;;
    --keep) keep=$2; shift ;;
    *) sed -n '2,20p' "$0" >&2; exit 2 ;;
  esac
  shift
done
this=${BENCH_WINDOW:-$here/build/bench/bench_window}
out=${keep:-$(mktemp -d)}
mkdir -p "$out"
[ -n "$keep" ] || trap 'rm -rf "$out"' EXIT

flags_of() {
  case $1 in
    alone) ;;
    chart) echo --chart ;;
    table) echo --table ;;
    listener) echo --a11y-listener ;;
    *) echo "window-table: no configuration '$1'" >&2; exit 2 ;;
  esac
}

# One run of a configuration with one program; its output in a file.
run_one() {
  local program=$1 name=$2 config=$3 n=$4
  # shellcheck disable=SC2046
  BENCH_WINDOW=$program "$here/bench/window-bench.sh" $(flags_of "$config") --pin "$pin" \
    --pin-desktop "$pin_desktop" --seconds "$seconds" --factors "$factors" --idle-seconds 0 \
    >"$out/$name.$config.$n.txt" 2>&1 || echo "window-table: $name $config run $n failed" >&2
}

IFS=, read -r -a config_list <<<"$configs"
for n in $(seq "$runs"); do
  for config in "${config_list[@]}"; do
    run_one "$this" this "$config" "$n"
    [ -z "$other" ] || run_one "$other" other "$config" "$n"
  done
done

# The table of one program: a row per configuration, a column per factor.
table() {
  local name=$1
  echo "$name: CPU % of a core / pace as share of k (medians of $runs runs of ${seconds} s); stalls"
  for config in "${config_list[@]}"; do
    cat "$out/$name.$config."*.txt | awk -v config="$config" -v factors="$factors" '
      function median(list,    n, a, i, j, t) {
        n = split(list, a, " ")
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] + 0 < a[i] + 0) { t = a[i]; a[i] = a[j]; a[j] = t }
        return n == 0 ? "-" : (n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2)
      }
      /^result / {
        for (i = 2; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
        cpu[v["k"]] = cpu[v["k"]] " " v["cpu"]; pace[v["k"]] = pace[v["k"]] " " v["pace"]; stalls[v["k"]] += v["stalls"]
      }
      END {
        line = sprintf("%-9s", config)
        n = split(factors, k, ",")
        for (i = 1; i <= n; i++)
          line = line sprintf(" | k=%-4s %6.2f%% %.5f %d", k[i], median(cpu[k[i]]), median(pace[k[i]]), stalls[k[i]])
        print line
      }'
  done
}
table this
[ -z "$other" ] || table other
