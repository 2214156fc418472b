#!/usr/bin/env bash
# Runs the monkey on every game with many seeds, on all cores, and adds up the frames played.
# Usage: scripts/monkey.sh BUILD_FOLDER [FIRST_SEED [LAST_SEED [FRAMES_A_RUN]]]
set -euo pipefail

monkey=$1/kavrin_monkey
games=$("$monkey" 2>/dev/null || true)
for seed in $(seq "${2:-1}" "${3:-16}"); do
    for game in $games; do
        echo "$game $seed ${4:-50000}"
    done
done |
    xargs -L 1 -P "$(nproc)" bash -c 'timeout 900 "$@" || { echo "FAILED: $*" >&2; exit 1; }' - "$monkey" |
    awk '{ frames += $3 } END { print frames " frames in " NR " clean runs" }'
