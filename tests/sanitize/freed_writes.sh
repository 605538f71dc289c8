#!/usr/bin/env bash
# The tests that match a ctest pattern (the long play of Continue at every
# step of location 5 unless one is given) run with tests/sanitize/
# freed_writes.c preloaded: a write into a freed block by any code of the
# process, OGRE's, Mesa's and OpenAL's (which the sanitizer build does not
# instrument) included, is reported with the stack that freed the block.
# Any report, or an abort of glibc's own heap checks, fails the run; the
# tests' output is in the build folder's Testing/Temporary.  Not part of
# ./run.sh test: location 5's play takes about eleven minutes here.
# (glibc's malloc.check cannot be added: it refuses to size the blocks that
# were allocated before it started, which the watch must size.)
#
#   tests/sanitize/freed_writes.sh ['ctest pattern']
#   TQ_SEED=840457254 TQ_CONTINUE_LINES=200-230 tests/sanitize/freed_writes.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${TQ_BUILD_DIR:-$root/build}
pattern=${1:-continue_everywhere.*Location5}
source "$root/tests/sanitize/scan_run.sh"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" "$0" "$@"
fi

watch="$build/freed_writes.so"
cc -O2 -g -shared -fPIC -o "$watch" "$root/tests/sanitize/freed_writes.c" -ldl -lpthread
# The watch must see the two faults of the probe before its silence means
# anything.
probe="$build/freed_writes_probe"
cc -O0 -o "$probe" "$root/tests/sanitize/freed_writes_probe.c"
seen=$(FREED_WRITES_MB=1 LD_PRELOAD="$watch" "$probe" 2>&1 | grep -c "=== FREED-WRITE" || true)
if [ "$seen" != 2 ]; then
  echo "freed_writes: the watch reported $seen of the probe's 2 writes into freed blocks" >&2
  exit 1
fi
export ALSOFT_DRIVERS=null LP_NUM_THREADS=0
scan_run freed_writes "=== FREED-WRITE|malloc\(\): |free\(\): |double free|corrupted" \
  "a write into freed or foreign heap memory" \
  env LD_PRELOAD="$watch" ctest --test-dir "$build" -R "$pattern" --output-on-failure --timeout 7200
