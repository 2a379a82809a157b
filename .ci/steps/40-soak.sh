#!/usr/bin/env bash
# A minute of random play through the accessibility layer against the
# sanitizer build: crashes, sanitizer reports, negative counts, money that
# moves without a trade or a meal, or a Close that does not end the game fail it.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
"$top/tools/install-deps.sh"
dir="$top/build-soak"
if [ -x "$top/build-asan/ui/corvale" ]; then
  dir="$top/build-asan"
else
  cmake -S "$top" -B "$dir" -DCORVALE_SANITIZE=ON -DCORVALE_WERROR=ON
  cmake --build "$dir" -j "$(nproc)" --target corvale
fi
timeout 900 "$top/tests/soak/soak.py" --seconds 60 --game "$dir/ui/corvale"
