#!/usr/bin/env bash
# CPU use and frame rate of the game idling at its main menu, and whether
# its frame-rate cap (the display's 60 Hz) is what limits it.
#
#   bench/menu_cpu.sh <game binary> <game folder> [runs] [seconds] [vsync] [nice] [screen]
#
# vsync is the option "VSync" the run starts with: Yes (the default option)
# or No.  nice is the niceness the game and its X server run at (default 0).
# screen is the X server's screen (default 1024x768, where the windowed game
# opens at 800x600; at 800x600 it opens at 640x480, whose frames cost about
# two thirds as much).
# On a machine busy with other work a static menu frame (about 20-35 ms of
# CPU time across the game's threads under llvmpipe) does not get the CPU
# for 60 frames a second, so the load, not the cap, sets the rate and the
# cap goes unmeasured; a negative nice (as root, e.g. -10) gives the game
# precedence over the builds, as a player's machine gives the game in front.
#
# Each run starts the game on a private Xvfb in a fresh copy of the game
# folder (its own user folder and lock), waits until the logo screens have
# given way to the menu, then over the sampling window reads:
#  - the game's and the X server's user and system time (/proc/<pid>/stat);
#  - the frame rate from the "-info" title once a second (OGRE's rate of the
#    last second), averaged over the window;
#  - how long the game's threads were ready to run but waited for a CPU
#    (/proc/<pid>/task/*/schedstat): the share of the machine's load.
# From these: CPU milliseconds per frame (what a frame costs, whatever the
# load) and a verdict per run: "capped" when the rate is the cap's, "over"
# when it is faster, "held back by the load" when the game waited for a CPU.
# Prints one line per run and the medians.  Needs xvfb and xdotool.
set -euo pipefail
binary=$(realpath "$1")
folder=$(realpath "$2")
runs=${3:-5}
seconds=${4:-20}
vsync=${5:-Yes}
niceness=${6:-0}
screen=${7:-1024x768}
settle=15
cap=60

ticks=$(getconf CLK_TCK)
cpu_time() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Nanoseconds the process's threads ran and waited for a CPU, summed.
sched_times() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{r += $1; w += $2} END {printf "%.0f %.0f\n", r, w}'; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
spread() { sort -n | awk 'NR == 1 {lo = $1} {hi = $1} END {printf "%s-%s", lo, hi}'; }

cpus=()
servers=()
rates=()
costs=()
waits=()
for run in $(seq 1 "$runs"); do
  work=$(mktemp -d /tmp/tq-menu-cpu-XXXXXX)
  cp -r "$folder" "$work/game"
  display=$((200 + RANDOM % 500))
  while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
  nice -n "$niceness" Xvfb ":$display" -screen 0 "${screen}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  sleep 0.5
  options="$work/data/Harbolt Studios/Ostravelle Vindals - Tolvane Quirn"
  mkdir -p "$options"
  printf '[Options]\nVSync=%s\n' "$vsync" >"$options/options.ini"
  (cd "$work/game" && DISPLAY=":$display" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work" \
    ALSOFT_DRIVERS=null LP_NUM_THREADS=2 TQ_MESSAGEBOX_ANSWER=ok \
    exec nice -n "$niceness" "$binary" -info >"$work/out.txt" 2>"$work/err.txt") &
  game=$!
  sleep "$settle"
  before=$(cpu_time "$game")
  serverBefore=$(cpu_time "$xvfb")
  read -r ranBefore waitedBefore < <(sched_times "$game")
  samples=()
  for _ in $(seq 1 "$seconds"); do
    sleep 1
    title=$(DISPLAY=":$display" xdotool search --name "FPS" getwindowname 2>/dev/null | head -n1 || true)
    fps=$(sed -n 's/.*FPS: \([0-9.]*\).*/\1/p' <<<"$title")
    [ -n "$fps" ] && samples+=("$fps")
  done
  after=$(cpu_time "$game")
  serverAfter=$(cpu_time "$xvfb")
  read -r ranAfter waitedAfter < <(sched_times "$game")
  fps=$(printf '%s\n' "${samples[@]:-0}" | awk '{s += $1} END {printf "%.1f", NR ? s / NR : 0}')
  cpu=$(awk -v a="$after" -v b="$before" -v t="$ticks" -v s="$seconds" 'BEGIN {printf "%.1f", 100 * (a - b) / t / s}')
  server=$(awk -v a="$serverAfter" -v b="$serverBefore" -v t="$ticks" -v s="$seconds" 'BEGIN {printf "%.1f", 100 * (a - b) / t / s}')
  cost=$(awk -v c="$cpu" -v f="$fps" 'BEGIN {printf "%.1f", (f > 0 ? 10 * c / f : 0)}')
  wait=$(awk -v a="$waitedAfter" -v b="$waitedBefore" -v s="$seconds" 'BEGIN {printf "%.0f", (a - b) / 1e6 / s}')
  verdict=$(awk -v f="$fps" -v c="$cap" -v w="$wait" 'BEGIN {
    if (f > c * 1.05) print "over the cap";
    else if (f >= c * 0.95) print "capped";
    else if (w > 100) print "held back by the load";
    else print "below the cap"}')
  echo "run $run (VSync=$vsync, nice $niceness, screen $screen): game ${cpu} % of one core, X server ${server} %, ${fps} frames a second," \
    "${cost} ms CPU a frame, waited ${wait} ms a second for a CPU: ${verdict}"
  cpus+=("$cpu")
  servers+=("$server")
  rates+=("$fps")
  costs+=("$cost")
  waits+=("$wait")
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
done
echo "median (VSync=$vsync, nice $niceness, screen $screen): game $(printf '%s\n' "${cpus[@]}" | median) % of one core" \
  "($(printf '%s\n' "${cpus[@]}" | spread)), X server $(printf '%s\n' "${servers[@]}" | median) %," \
  "$(printf '%s\n' "${rates[@]}" | median) frames a second ($(printf '%s\n' "${rates[@]}" | spread))," \
  "$(printf '%s\n' "${costs[@]}" | median) ms CPU a frame ($(printf '%s\n' "${costs[@]}" | spread))," \
  "waited $(printf '%s\n' "${waits[@]}" | median) ms a second for a CPU; load $(cut -d' ' -f1-3 /proc/loadavg)"
