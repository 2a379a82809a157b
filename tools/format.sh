#!/usr/bin/env bash
# Puts every C++ file in the project's one style (.clang-format), or checks it;
# the check also runs pyflakes over every Python file.
#   tools/format.sh           rewrites the C++ files in place
#   tools/format.sh --check   changes nothing; lists what differs or what pyflakes
#                             finds (unused or undefined names, unused imports)
#                             and fails if anything does
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
case ${1:-} in
  --check)
    status=0
    clang-format --dry-run -Werror "${files[@]}" || status=1
    mapfile -t python < <(git ls-files '*.py')
    pyflakes3 "${python[@]}" || status=1
    exit "$status" ;;
  "") clang-format -i "${files[@]}" ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
