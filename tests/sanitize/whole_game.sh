#!/usr/bin/env bash
# The whole game played through (tests/game/test_play_whole_game.cpp: the
# new game, every location's walkthrough, the ending and the main menu) on
# the g++ build made with AddressSanitizer and UndefinedBehaviorSanitizer
# (-DTQ_SANITIZE=ON) in its own folder, build-asan unless
# TQ_SANITIZE_BUILD_DIR names another.  Any sanitizer report stops the play
# and fails the run; its output is in the folder's Testing/Temporary.  Not
# part of ./run.sh test: the build alone takes as long as the debug one, the
# play about nine minutes on two cores.
#
#   tests/sanitize/whole_game.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${TQ_SANITIZE_BUILD_DIR:-$root/build-asan}
source "$root/tests/sanitize/scan_run.sh"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" "$0" "$@"
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTQ_SANITIZE=ON >/dev/null
cmake --build "$build" --target tests_game -j"$(nproc)"
export ALSOFT_DRIVERS=null LP_NUM_THREADS=0
# Leaks are not looked for: at exit Mesa's GL modules still hold what they
# allocated (see tests/sanitize/run.sh).  Each program adds the
# allocation-mismatch option of source/SanitizerOptions.cpp.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
scan_run whole_game "AddressSanitizer|runtime error:" "the sanitizers reported a fault" \
  ctest --test-dir "$build" -R "game_test_play_whole_game" --output-on-failure --timeout 3600
