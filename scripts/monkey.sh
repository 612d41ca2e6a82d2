#!/usr/bin/env bash
# Long monkey runs: random input into every scene, checked every frame.
#   scripts/monkey.sh [EVENTS] [FIRST_SEED] [JOBS]
# Splits EVENTS (default 500000) into runs of 20000 events with seeds from
# FIRST_SEED (default 1) up, cycling the test advert modes, spread over JOBS
# parallel lanes (default 4). Each lane keeps one data folder, so its first
# run starts fresh and the later ones on a played game. A failed run's whole
# report (seed, event, the events that led there) is kept in
# build/monkey/seed-N.txt; the totals are printed at the end and the exit
# code is 1 when any run failed.
set -uo pipefail
cd "$(dirname "$0")/.."

total=${1:-500000}
first=${2:-1}
jobs=${3:-4}
per_run=20000
game=${SR_BUILD_DIR:-build}/src/sparkle-rooms
out=${SR_BUILD_DIR:-build}/monkey
modes=(fill nofill slow skip)

[ -x "$game" ] || scripts/setup.sh
mkdir -p "$out"
rm -f "$out"/lane-*.log "$out"/seed-*.txt

runs=$(( (total + per_run - 1) / per_run ))
lane() {
  local lane=$1 data
  data=$(mktemp -d "${TMPDIR:-/tmp}/sparkle-rooms-monkey-XXXXXX")
  for ((run = lane; run < runs; run += jobs)); do
    local seed=$((first + run)) events=$per_run
    (( run == runs - 1 )) && events=$((total - run * per_run))
    local mode=${modes[$((seed % ${#modes[@]}))]}
    if report=$("$game" --headless --ads "$mode" --data-dir "$data" --monkey "$seed" "$events" 2>&1); then
      echo "$report" | grep '^monkey:' >> "$out/lane-$lane.log"
    else
      echo "$report" > "$out/seed-$seed.txt"
      echo "monkey: seed $seed ($mode) FAILED: $(grep -m1 '^monkey: seed' <<< "$report" || tail -n1 <<< "$report")" \
        | tee -a "$out/lane-$lane.log"
    fi
  done
  rm -rf "$data"
}
for ((l = 0; l < jobs; ++l)); do lane "$l" & done
wait

cat "$out"/lane-*.log | awk '
  /invariant checks/ { runs++; events += $4; checks += $6
    for (i = 1; i <= NF; i++) {
      if ($i == "levels") levels += $(i - 1)
      if ($i == "cleared),") { c = $(i - 1); sub(/\(/, "", c); cleared += c }
      if ($i == "video") rewards += $(i - 1)
      if ($i == "reached:") for (j = i + 1; j <= NF; j++) scenes[$j] = 1
    } }
  /FAILED/ { failed++ }
  END { list = ""; for (s in scenes) list = list " " s
        printf "monkey: %d runs passed, %d failed; %d events, %d invariant checks, %d levels ended (%d cleared), %d video rewards; scenes reached:%s\n",
               runs, failed, events, checks, levels, cleared, rewards, list; exit failed > 0 }'
