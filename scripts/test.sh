#!/usr/bin/env bash
# Sets up, builds and runs every test.
#   scripts/test.sh [--sanitize | --fuzz | --package] [ctest arguments...]
# --sanitize builds into build-sanitize with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the whole suite there; leaks inside
# system libraries are suppressed by tests/sanitizer/lsan.supp, a leak in our
# own code fails.
set -euo pipefail
cd "$(dirname "$0")/.."

# --package builds the Debian package (scripts/package.sh), installs it, plays
# the installed game, removes it and checks nothing is left behind.
if [ "${1:-}" = "--package" ]; then
  scripts/package.sh
  exec tests/package/install_test.sh build-package/sparkle-rooms_*.deb
fi

# --fuzz runs every fuzz target for a few seconds (scripts/fuzz.sh).
if [ "${1:-}" = "--fuzz" ]; then
  shift
  exec scripts/fuzz.sh --ctest "$@"
fi

if [ "${1:-}" = "--sanitize" ]; then
  shift
  export SR_BUILD_DIR=${SR_BUILD_DIR:-build-sanitize}
  export SR_CMAKE_ARGS="-DSR_SANITIZE=ON"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
  export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
fi

scripts/setup.sh
build_dir=${SR_BUILD_DIR:-build}
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)" "$@"
