#!/usr/bin/env bash
# Builds and runs the conversion fuzzer for SECONDS (default 60); exits non-zero
# when a property breaks or the code crashes. New inputs go to OUTDIR/corpus,
# the seeds in fuzz/seeds are only read.
#   fuzz/run.sh [SECONDS] [OUTDIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
out=${2:-$top/build-fuzz}
"$top/fuzz/build.sh" "$out"
mkdir -p "$out/corpus" "$out/crashes"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
"$out/numtext_fuzz" -max_total_time="$seconds" -max_len=300 -print_final_stats=1 \
  -artifact_prefix="$out/crashes/" "$out/corpus" "$top/fuzz/seeds"
