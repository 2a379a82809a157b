#!/usr/bin/env bash
# A minute of random play through the accessibility layer against the
# sanitizer build: crashes, sanitizer reports, negative counts, money that
# moves without a trade or a meal, a Close that does not end the game, or any
# difference from its model of the rules fail it.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
"$top/tools/install-deps.sh" build test
# The tree tools/test.sh --sanitize built: nothing is left to build after it.
"$top/tools/build.sh" build-asan corvale
export PYTHONPATH="$top/pylib"
timeout 900 "$top/tests/soak/soak.py" --strict --seconds 60 --game "$top/build-asan/ui/corvale"
