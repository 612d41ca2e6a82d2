#!/usr/bin/env bash
# Fuzzes every reader of outside input with clang's libFuzzer, ASan and UBSan.
#   scripts/fuzz.sh [--ctest ctest-args...]    every target for a few seconds (CTest)
#   scripts/fuzz.sh TARGET SECONDS [flags...]  one long run; flags go to libFuzzer
#   scripts/fuzz.sh --list                     the targets
# Builds in build-fuzz (clang, -DSR_FUZZ=ON); clang and its fuzzer runtime
# are installed only here. New inputs go to build-fuzz/tests/fuzz/work/TARGET/corpus
# and crashes to .../artifacts; a crash found belongs in tests/fuzz/corpus/TARGET
# with its fix and a regression test in the normal suite.
set -euo pipefail
cd "$(dirname "$0")/.."

export SR_BUILD_DIR=${SR_BUILD_DIR:-build-fuzz}
export SR_CMAKE_ARGS="-DSR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14"
export SR_EXTRA_PACKAGES="clang-14 libclang-rt-14-dev"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
fuzz_dir=$SR_BUILD_DIR/tests/fuzz

if [ "${1:-}" = "--list" ]; then
  for f in tests/fuzz/targets/*.cpp tests/fuzz/targets/*.mjs; do basename "${f%.*}"; done
  exit 0
fi

scripts/setup.sh
if [ $# -eq 0 ] || [ "$1" = "--ctest" ]; then
  [ $# -eq 0 ] || shift
  exec ctest --test-dir "$SR_BUILD_DIR" --output-on-failure -j"$(nproc)" "$@"
fi

target=$1
seconds=${2:?usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer flags...]}
shift 2
work=$fuzz_dir/work/$target
mkdir -p "$work/corpus" "$work/artifacts"
# The art manifest's reader is JavaScript: its fuzzer runs in Node, seeded by the clock.
if [ -f "tests/fuzz/targets/$target.mjs" ]; then
  exec node "tests/fuzz/targets/$target.mjs" -max_total_time="$seconds" -artifact_prefix="$work/artifacts/" "$@" \
    "tests/fuzz/corpus/$target"
fi
if [ ! -x "$fuzz_dir/fuzz_$target" ]; then
  echo "fuzz: no target \"$target\"; scripts/fuzz.sh --list shows them" >&2
  exit 2
fi
dict=()
[ -f "tests/fuzz/dict/$target.dict" ] && dict=(-dict="tests/fuzz/dict/$target.dict")
exec "$fuzz_dir/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "${dict[@]}" "$@" "$work/corpus" "tests/fuzz/corpus/$target"
