#!/usr/bin/env bash
# The fuzzers for a bounded time; any broken property or crash fails CI.
# The conversions for 30 s; then ten million whole games on both cores. In
# the fresh root (tools/fresh-check.sh) a million games prove that the tree
# builds and the target runs there; the ten million are this run's to play.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bash "$top/fuzz/run.sh" numtext 30
games=10000000
[ "${CORVALE_FRESH_ROOT:-}" = 1 ] && games=1000000
bash "$top/fuzz/run.sh" game "$games" 2
