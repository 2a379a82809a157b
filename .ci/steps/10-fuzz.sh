#!/usr/bin/env bash
# The fuzzers for a bounded time; any broken property or crash fails CI.
# The conversions for 30 s; then ten million whole games on two workers.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bash "$top/fuzz/run.sh" numtext 30
bash "$top/fuzz/run.sh" game 10000000 2
