#!/usr/bin/env bash
# The README's test command: every tier on the plain build.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bash "$top/tools/test.sh"
