#!/usr/bin/env bash
# Two builds of one benchmark program, run by turns in fresh processes, so
# that both see the same machine: on a machine shared with other work the
# load moves by more between two runs minutes apart than most changes do.
#
#   bench/alternate.sh <before binary> <after binary> <filter> [rounds] [min time]
#
# filter picks one benchmark (--benchmark_filter, e.g. 'DsiLoaderShares/2000$').
# Prints each run's line with the load average of its start, then, for each
# counter, the median over the rounds of the before and the after runs.
set -euo pipefail
before=$1
after=$2
filter=$3
rounds=${4:-8}
minTime=${5:-3}

out=$(mktemp)
trap 'rm -f "$out"' EXIT
for _ in $(seq 1 "$rounds"); do
  for which in before after; do
    binary=$before
    [ "$which" = after ] && binary=$after
    load=$(cut -d' ' -f1 /proc/loadavg)
    line=$("$binary" --benchmark_filter="$filter" --benchmark_min_time="$minTime" 2>/dev/null | grep -E '^BM_' | head -n1)
    echo "$which load $load $line" | tee -a "$out"
  done
done

# Counters are the name=value fields of a line; google-benchmark writes
# values such as 1.5k or 2.3m with a suffix.
awk '
function value(text) {
  if (text ~ /k$/) return substr(text, 1, length(text) - 1) * 1e3;
  if (text ~ /m$/) return substr(text, 1, length(text) - 1) * 1e-3;
  if (text ~ /u$/) return substr(text, 1, length(text) - 1) * 1e-6;
  return text + 0;
}
{
  which = $1;
  loads[which] = loads[which] " " $3;
  for (i = 4; i <= NF; ++i)
    if (split($i, kv, "=") == 2) {
      names[kv[1]] = 1;
      n = ++count[which, kv[1]];
      values[which, kv[1], n] = value(kv[2]);
    }
}
function median(which, name,   n, i, j, t, a) {
  n = count[which, name];
  for (i = 1; i <= n; ++i) a[i] = values[which, name, i];
  for (i = 2; i <= n; ++i) for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t; }
  return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2;
}
END {
  for (name in names)
    printf "median %-12s before %.4g  after %.4g\n", name, median("before", name), median("after", name);
  print "load averages at the starts, before:" loads["before"];
  print "load averages at the starts, after: " loads["after"];
}' "$out"
