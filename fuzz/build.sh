#!/usr/bin/env bash
# Builds the conversion fuzzer with clang and libFuzzer, under ASan and UBSan.
#   fuzz/build.sh [OUTDIR]    (default: build-fuzz beside the sources)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/build-fuzz}
mkdir -p "$out"
clang++ -std=c++20 -O1 -g -Wall -Wextra -Werror \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer \
  -I "$top/game" \
  "$top/fuzz/numtext_fuzz.cpp" "$top/game/numtext.cpp" "$top/game/numtext_parse.cpp" "$top/game/words.cpp" \
  -o "$out/numtext_fuzz"
echo "built $out/numtext_fuzz"
