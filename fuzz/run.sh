#!/usr/bin/env bash
# Builds the fuzz tree (tools/build.sh build-fuzz) and runs one of its targets;
# exits non-zero when a property breaks or the code crashes. New inputs go to
# build-fuzz/corpus/TARGET, crashes to build-fuzz/crashes/; the seeds in
# fuzz/seeds are only read.
#   fuzz/run.sh numtext [SECONDS]          the conversions, for SECONDS (default 60)
#   fuzz/run.sh game [RUNS] [WORKERS]      whole games: RUNS executions in all
#                                          (default 10000000), shared by WORKERS
#                                          processes (default 2); prints the count and rate
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-}
out=$top/build-fuzz
"$top/tools/build.sh" build-fuzz >/dev/null
mkdir -p "$out/corpus/$target" "$out/crashes"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
common=(-print_final_stats=1 -artifact_prefix="$out/crashes/")

case $target in
  numtext)
    seconds=${2:-60}
    exec "$out/fuzz/numtext_fuzz" -max_total_time="$seconds" -max_len=300 "${common[@]}" \
      "$out/corpus/numtext" "$top/fuzz/seeds/numtext" ;;
  game)
    runs=${2:-10000000}
    workers=${3:-2}
    # One libFuzzer job a worker, each its share of the runs; the jobs share the
    # corpus directory and write their logs (fuzz-N.log) where they are started.
    # A smaller quarantine and no fill of fresh blocks: a use after free is still
    # caught among the last 16 MB freed, and the runs go a third faster. Five
    # frames of each block's allocation kept, not thirty: every fault is still
    # caught, its report names where the block came from, a crash saved in
    # build-fuzz/crashes/ replays with the whole stack, and the runs go an
    # eighth faster again.
    export ASAN_OPTIONS=$ASAN_OPTIONS:quarantine_size_mb=16:max_malloc_fill_size=0:malloc_context_size=5
    logs=$(mktemp -d)
    trap 'rm -rf "$logs"' EXIT
    start=$(date +%s%N)
    status=0
    (cd "$logs" && "$out/fuzz/game_fuzz" -jobs="$workers" -workers="$workers" \
      -runs=$(((runs + workers - 1) / workers)) -max_len=256 -dict="$top/fuzz/game.dict" \
      "${common[@]}" "$out/corpus/game" "$top/fuzz/seeds/game" >/dev/null 2>&1) || status=$?
    nanoseconds=$(($(date +%s%N) - start))
    for log in "$logs"/fuzz-*.log; do
      if grep -q -e '^rule broken' -e 'ERROR: ' -e '^SUMMARY: ' "$log"; then
        status=1
        echo "== $(basename "$log"):" >&2
        grep -A12 -e '^rule broken' -e 'ERROR: ' "$log" | head -40 >&2
        grep -e '^Test unit written' "$log" >&2 || true
      fi
    done
    # libFuzzer's own count of each job's executions, from its final stats.
    cat "$logs"/fuzz-*.log | awk -v ns="$nanoseconds" -v workers="$workers" '
      /^stat::number_of_executed_units:/ { n += $2 }
      END { printf "game fuzzer: %d executions in %.0f s, %.0f a second, with %d workers\n",
                   n, ns / 1e9, n / (ns / 1e9), workers }'
    exit "$status" ;;
  *) echo "usage: $0 numtext [SECONDS] | game [RUNS] [WORKERS]" >&2; exit 2 ;;
esac
