#!/usr/bin/env bash
# A minute of random play through the accessibility layer against the
# sanitizer build: crashes, sanitizer reports, negative counts, money that
# moves without a trade or a meal, a Close that does not end the game, or any
# difference from its model of the rules fail it.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
"$top/tools/install-deps.sh" build test
dir="$top/build-soak"
if [ -x "$top/build-asan/ui/corvale" ]; then
  dir="$top/build-asan"
else
  cmake -S "$top" -B "$dir" -DCORVALE_SANITIZE=ON -DCORVALE_WERROR=ON
  cmake --build "$dir" -j "$(nproc)" --target corvale
fi
timeout 900 "$top/tests/soak/soak.py" --strict --seconds 60 --game "$dir/ui/corvale"
