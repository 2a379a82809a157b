#!/usr/bin/env bash
# The conversion fuzzer for a short, bounded time: any broken property or crash fails CI.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bash "$top/fuzz/run.sh" 30 "$top/build-fuzz"
