#!/usr/bin/env bash
# Builds the benchmarks in build-bench (optimised, no tests) and runs them,
# then prints every figure as min / median / max over its runs, ours next to
# a bare SDL2 program's, with the machine's load and the median's verdict.
#   scripts/bench.sh [--display :N] [--rounds N]
# Each round runs every subject once (the game and the bare program side by
# side), so a busy moment of the machine falls on both; at least 5 rounds.
# The window figures need an X display: without --display a private Xvfb is
# started on :97. Reports land in build-bench/reports/. Benchmarks report;
# they never fail because a figure misses its goal.
set -euo pipefail
cd "$(dirname "$0")/.."

display=:97
rounds=5
while [ $# -gt 0 ]; do
  case $1 in
    --display) display=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    *) echo "usage: scripts/bench.sh [--display :N] [--rounds N]" >&2; exit 2 ;;
  esac
done
if [ "$rounds" -lt 5 ]; then echo "bench: at least 5 rounds" >&2; exit 2; fi

# The bench's own packages on top of the game's: X11 headers and XTEST for
# the screen probe.
SR_BUILD_DIR=build-bench SR_CMAKE_ARGS="-DSR_BUILD_TESTS=OFF -DSR_BUILD_BENCH=ON" \
  SR_EXTRA_PACKAGES="libx11-dev libxtst-dev" scripts/setup.sh >/dev/null
bin=build-bench/bench
reports=build-bench/reports
rm -rf "$reports"
mkdir -p "$reports/scratch"
export SR_BENCH_SCRATCH=$PWD/$reports/scratch

xvfb_pid=
if ! DISPLAY=$display xdpyinfo >/dev/null 2>&1 && ! DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1; then
  Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
fi
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT

DISPLAY=$display SDL_VIDEODRIVER=x11 "$bin/process-bench" "$rounds" "$reports/process.json"
# A first entry to the rooms happens once per process: one process a round.
frames=()
for round in $(seq "$rounds"); do
  "$bin/frame-bench" --benchmark_filter=FirstRoomEntryOurs --benchmark_out="$reports/entry-$round.json" \
    --benchmark_out_format=json >/dev/null
  frames+=("$reports/entry-$round.json")
done
"$bin/frame-bench" --benchmark_filter='RoomRedrawOurs|ClearPresentPlainSdl' --benchmark_enable_random_interleaving=true \
  --benchmark_out="$reports/frame.json" --benchmark_out_format=json >/dev/null
echo
"$bin/bench-table" "$reports/process.json" "${frames[@]}" "$reports/frame.json" | tee "$reports/table.txt"
