#!/usr/bin/env bash
# Builds and runs the engine's tests in a copy of the repository from which
# the game is gone: src/state, the game layers and the application removed,
# their rows left out of src/layers.txt, the game's assets removed, and only
# the engine's tests (tests/platform) and their helpers kept. The engine stands on its own if
# this passes.
#   scripts/engine-alone.sh [folder]   (default: a new temporary folder)
set -euo pipefail
cd "$(dirname "$0")/.."

copy=${1:-$(mktemp -d "${TMPDIR:-/tmp}/sparkle-engine-XXXXXX")}
mkdir -p "$copy"
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$copy"
cd "$copy"

game_layers=(state promo frontend room scenes app)
for layer in "${game_layers[@]}"; do rm -rf "src/$layer"; done
find tests -mindepth 1 -maxdepth 1 -type d ! -name platform ! -name support ! -name layers \
  -exec rm -rf {} +
# The game's art and benchmarks go too; the engine's tests bring their own.
rm -rf tests/support/game bench assets

# The table keeps the packages, the engine's layers and the engine's tests.
pattern="^layer +($(IFS='|'; echo "${game_layers[*]}"))( |$)|^layer +tests(/(art|layouts|window|fuzz|support/game))?( |$)"
grep -Ev "$pattern" src/layers.txt > src/layers.engine && mv src/layers.engine src/layers.txt

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${SR_JOBS:-8}"
ctest --test-dir build --output-on-failure -j"$(nproc)"
echo "engine-alone: the engine's tests pass without the game ($copy)"
