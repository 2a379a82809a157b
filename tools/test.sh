#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs every test.
#   tools/test.sh             plain build in build/
#   tools/test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh" build test

dir="$top/build" sanitize=OFF
if [ "${1:-}" = "--sanitize" ]; then dir="$top/build-asan" sanitize=ON; fi

cmake -S "$top" -B "$dir" -DCORVALE_WERROR=ON -DCORVALE_SANITIZE="$sanitize" \
  -DCORVALE_BUILD_TESTS=ON -DCORVALE_BUILD_BENCH=ON
cmake --build "$dir" -j "$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
