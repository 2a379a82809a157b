#!/usr/bin/env bash
# Installs what building and playing need, builds the game and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh" build
# Only the game, in a tree of its own: the tests and benchmarks need packages a
# player does not, and the test tree keeps its own options.
"$top/tools/build.sh" build-play corvale
exec "$top/build-play/ui/corvale"
