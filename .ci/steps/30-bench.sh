#!/usr/bin/env bash
# Keeps the measurement script working: a short run against a Release build.
# It asserts nothing about the figures; it fails only when the script breaks.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
"$top/tools/install-deps.sh" build test
dir="$top/build-bench"
cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCORVALE_WERROR=ON
cmake --build "$dir" -j "$(nproc)" --target corvale corvale_floor
timeout 600 "$top/bench/measure.py" --build "$dir" --runs 2 --weeks 2
