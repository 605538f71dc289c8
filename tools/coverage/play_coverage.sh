#!/usr/bin/env bash
# The lines of the game's scripts that a played game runs: builds the game
# with gcov's counters (-DTQ_COVERAGE=ON) in its own folder, plays the whole
# game there (tests/game/test_play_whole_game.cpp) and prints a table per
# script file of source/sc-hdr, with the engine's and the scene loader's
# totals below it.
#
#   tools/coverage/play_coverage.sh [build folder] [gtest filter]
#
# The folder defaults to build-coverage, the play to the whole game; another
# filter plays something else on the same counters (for instance
# 'PlayLocations*:PlayLocation*').  Counters left from an earlier run are
# cleared first.  Needs gcovr (Debian: apt-get install gcovr).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-coverage}
filter=${2:-'PlayWholeGame.*'}
jobs=${TQ_COVERAGE_JOBS:-4}

command -v gcovr >/dev/null || { echo "gcovr is missing: apt-get install gcovr" >&2; exit 2; }

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTQ_COVERAGE=ON >/dev/null
cmake --build "$build" -j"$jobs" --target tests_game game_data

find "$build" -name '*.gcda' -delete
# The play starts an X server of its own; sound goes nowhere.
status=0
ALSOFT_DRIVERS=null LP_NUM_THREADS=0 "$build/tests/tests_game" --gtest_filter="$filter" || status=$?

summary="$build/coverage-summary.json"
# The counters of the game's own code: the engine library, the scripts
# (an object library of their own, linked into the engine's) and the
# platform layer; the tests and the build's tools are not counted.
gcovr --root . --object-directory "$build" -j "$jobs" \
  --filter 'source/' --exclude-unreachable-branches --json-summary "$summary" --json-summary-pretty \
  "$build/CMakeFiles/tq_engine.dir" "$build/CMakeFiles/tq_scripts.dir" "$build/CMakeFiles/tq_platform.dir" >/dev/null
python3 tools/coverage/table.py "$summary"
if [ "$status" -ne 0 ]; then
  echo "the play failed (exit $status): the table counts what it ran up to there" >&2
fi
exit "$status"
