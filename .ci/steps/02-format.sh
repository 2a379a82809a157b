#!/usr/bin/env bash
# The code's one style: any C++ file clang-format would change, or anything
# pyflakes finds in the Python, fails CI.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
"$top/tools/install-deps.sh" test
bash "$top/tools/format.sh" --check
