#!/usr/bin/env bash
# Installs what the game needs on Debian 12, builds it, and then either starts
# the game on the bundled sample data or runs the whole test suite.
#
#   ./run.sh game [switches...]   build and play (e.g. ./run.sh game -log -info)
#   ./run.sh test                 build and run every test
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-game}
shift || true

packages=(cmake g++ make ninja-build pkg-config ccache
  libogre-1.12-dev ogre-1.12-tools libois-dev libtinyxml-dev zlib1g-dev
  libopenal-dev libvorbis-dev libx11-dev libgtest-dev libbenchmark-dev
  libjpeg-dev libxrender-dev libfreetype-dev
  xvfb xauth xdotool libgl1-mesa-dri fonts-dejavu-core clang libclang-rt-14-dev)

install_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Ninja rather than make for both builds: make's recursive rules start a
# cmake process for every step's dependency scan and progress line, a fifth
# of the CPU time of the game's build from nothing and about 7 % of the
# tests' build.  A folder that make built is configured afresh (its objects
# come back from ccache; the player's profiles and saves live elsewhere).
use_ninja() {
  if [ -f "$1/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$1/CMakeCache.txt"; then
    rm -rf "$1/CMakeCache.txt" "$1/CMakeFiles"
  fi
}

# The tests' build keeps line tables only (-g1): backtraces and a failing
# check's place, without the variables' descriptions that make a third of
# the compile time here and most of the objects' size.  For a debugger,
# configure the folder with -DCMAKE_CXX_FLAGS_DEBUG=-g.
build() {
  use_ninja build
  cmake -G Ninja -S . -B build -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 "$@" >/dev/null
  cmake --build build -j"$(nproc)"
}

# The game alone, optimised, in a folder of its own: no test is compiled
# before the first window.  -O1 compiles in about half the time of -O3 and
# gives the frame most of the speed (the scripts, whose time is not the
# frame's, at -O0); the engine is compiled in unity batches like the
# scripts, as this folder is built once.
build_game() {
  use_ninja build-game
  cmake -G Ninja -S . -B build-game -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
    -DTQ_BUILD_TESTS=OFF -DTQ_UNITY_ENGINE=ON >/dev/null
  cmake --build build-game -j"$(nproc)"
}

# Runs a command on the present X display, or on a private Xvfb when none.
# -noreset: by default the server resets when its last client leaves, and a
# client that connects during the reset is refused (ECONNRESET); between
# tests that happens often enough to fail one now and then.
with_display() {
  if [ -n "${DISPLAY:-}" ]; then
    "$@"
  else
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp -noreset" "$@"
  fi
}

install_packages
case "$mode" in
  game)
    build_game
    cd build-game/game
    with_display ../bin/tolvane_quirn "$@"
    ;;
  test)
    # Batched as the game's own build is (build_game), so that names kept
    # to one source that meet in a batch of the game's build fail here too.
    build -DTQ_UNITY_ENGINE=ON
    # No sound card; Mesa's software renderer without threads of its own
    # (their fences break the heap now and then: tests/support/TestMain.cpp).
    export ALSOFT_DRIVERS=null LP_NUM_THREADS=0
    # No blind retries: a test that needs one says so itself (its REPEAT
    # property).  Tests labelled "long" (a whole game played through) are
    # left out; the README gives their command.
    with_display ctest --test-dir build --output-on-failure --label-exclude long -j"$(nproc)"
    tests/fuzz/run.sh
    # The game's start-up and a change of scene under the sanitizers, linked
    # from the fuzz build's sanitized engine.
    tests/sanitize/run.sh
    ;;
  *)
    echo "usage: $0 game|test" >&2
    exit 2
    ;;
esac
