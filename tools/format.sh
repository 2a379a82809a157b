#!/usr/bin/env bash
# Puts every C++ file in the project's one style (.clang-format), or checks it.
#   tools/format.sh           rewrites the files in place
#   tools/format.sh --check   changes nothing; lists what differs and fails if anything does
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
case ${1:-} in
  --check) clang-format --dry-run -Werror "${files[@]}" ;;
  "") clang-format -i "${files[@]}" ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
