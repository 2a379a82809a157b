#!/usr/bin/env bash
# Keeps the measurement script working: a short run against a Release build.
# It asserts nothing about the figures; it fails only when the script breaks.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
"$top/tools/install-deps.sh" build test
"$top/tools/build.sh" build-bench corvale corvale_floor
export PYTHONPATH="$top/pylib"
timeout 600 "$top/bench/measure.py" --build "$top/build-bench" --runs 2 --weeks 2
