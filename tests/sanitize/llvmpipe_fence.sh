#!/usr/bin/env bash
# Why the tests run Mesa's software renderer without rasterizer threads
# (tests/support/TestMain.cpp).  llvmpipe's check that a frame is done reads
# its fence's count without the fence's lock, so the GL thread may free the
# fence while the rasterizer thread that completed the count still holds
# that lock; the thread's unlock then writes into the freed block, and now
# and then the heap breaks ("free(): corrupted unsorted chunks").
# llvmpipe_fence.c draws and waits for frames; llvmpipe_fence_watch.c holds
# each rasterizer thread a moment in its signal, as a preemption would, and
# reports each mutex destroyed while held.  With threads the watch sees
# such fences within a few runs, without them never.  Not part of
# ./run.sh test: it shows the driver's fault, now and then rather than
# every time, and once a Mesa release has mended it the threaded runs
# show nothing either.
#
#   tests/sanitize/llvmpipe_fence.sh [runs (8)] [frames a run (3000)]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${TQ_BUILD_DIR:-$root/build}
runs=${1:-8} frames=${2:-3000}

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 320x240x24 -nolisten tcp -noreset" "$0" "$@"
fi

mkdir -p "$build"
cc -O1 -o "$build/llvmpipe_fence" "$root/tests/sanitize/llvmpipe_fence.c" -lGL -lX11
cc -O2 -shared -fPIC -o "$build/llvmpipe_fence_watch.so" "$root/tests/sanitize/llvmpipe_fence_watch.c" -ldl

# Fences freed while held over the runs with the threads given; a run that
# does not draw all its frames counts as well.
held() {
  local threads=$1 count=0 log="$build/llvmpipe_fence.err"
  for ((i = 0; i < runs; ++i)); do
    if ! LP_NUM_THREADS=$threads LD_PRELOAD="$build/llvmpipe_fence_watch.so" \
      "$build/llvmpipe_fence" "$frames" >/dev/null 2>"$log"; then
      echo "LP_NUM_THREADS=$threads: $(tail -n 1 "$log")" >&2
      count=$((count + 1))
    fi
    count=$((count + $(grep -c "=== HELD-MUTEX-DESTROYED" "$log" || true)))
  done
  echo "$count"
}

threaded=$(held 2)
unthreaded=$(held 0)
echo "llvmpipe_fence: $runs runs of $frames frames; fences freed while held: $threaded with 2 rasterizer threads," \
  "$unthreaded without"
[ "$threaded" -gt 0 ] || echo "llvmpipe_fence: none with threads: this Mesa may have mended its fences"
[ "$unthreaded" -eq 0 ]
