#!/usr/bin/env bash
# Installs what building and playing need, builds the game and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh" build
# Only the game: the tests and benchmarks need packages a player does not.
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVALE_BUILD_TESTS=OFF -DCORVALE_BUILD_BENCH=OFF
cmake --build "$top/build" -j "$(nproc)" --target corvale
exec "$top/build/ui/corvale"
