#!/usr/bin/env bash
# Runs one fuzzer for a bounded time: first over every committed seed, then searching from them.
# New inputs go to a scratch folder; a crash input is kept there and named in the output, to be
# added to the seeds once its cause is fixed.
set -euo pipefail
fuzzer=$1
seeds=$2
seconds=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$fuzzer" -runs=0 "$seeds" >/dev/null 2>&1 || { "$fuzzer" -runs=0 "$seeds"; exit 1; }
"$fuzzer" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -artifact_prefix="$PWD/" \
    -print_final_stats=1 "$scratch" "$seeds" 2>"$scratch/log" \
    || { tail -n 40 "$scratch/log"; exit 1; }
grep -E "stat::number_of_executed_units" "$scratch/log" || true
echo "$(basename "$fuzzer"): 1 passed, 0 failed"
