#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs the tests.
#   tools/test.sh             every tier, plain build in build/
#   tools/test.sh --sanitize  every tier, AddressSanitizer + UBSan build in build-asan/
#   tools/test.sh --fast      the rules and widgets tiers only (no X server, no compositor), after
#                             an edit: installs nothing, builds what changed
# The flags combine. The tiers are CTest labels: `ctest --test-dir build -L desktop`.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tree=build fast=""
for arg in "$@"; do
  case $arg in
    --sanitize) tree=build-asan ;;
    --fast) fast=1 ;;
    *) echo "usage: $0 [--fast] [--sanitize]" >&2; exit 2 ;;
  esac
done
[ -n "$fast" ] || "$top/tools/install-deps.sh" build test
"$top/tools/build.sh" "$tree"
labels=()
[ -z "$fast" ] || labels=(-L '^(rules|widgets)$')
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$top/$tree" --output-on-failure -j "$(nproc)" "${labels[@]}"
