#!/usr/bin/env bash
# Builds the benchmarks in build-bench (optimised, no tests) and runs them
# in one go, then prints each figure as ours, plain SDL's and the ratio.
#   scripts/bench.sh [--display :N]
# The window figures need an X display: without --display a private Xvfb is
# started on :97. Reports land in build-bench/reports/. Benchmarks report;
# they never fail because a figure misses its goal.
set -euo pipefail
cd "$(dirname "$0")/.."

display=:97
if [ "${1:-}" = "--display" ]; then display=$2; shift 2; fi

# The packages (Google Benchmark among them) come from scripts/setup.sh.
[ -f build-bench/CMakeCache.txt ] ||
  cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSR_BUILD_TESTS=OFF -DSR_BUILD_BENCH=ON >/dev/null
cmake --build build-bench -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))" >/dev/null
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

DISPLAY=$display SDL_VIDEODRIVER=x11 "$bin/process-bench" --benchmark_out="$reports/process.json" \
  --benchmark_out_format=json
"$bin/frame-bench" --benchmark_out="$reports/frame.json" --benchmark_out_format=json
echo
"$bin/bench-table" "$reports/process.json" "$reports/frame.json"
