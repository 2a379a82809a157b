#!/usr/bin/env bash
# The code's one style: any file clang-format would change fails CI.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
"$top/tools/install-deps.sh" test
bash "$top/tools/format.sh" --check
