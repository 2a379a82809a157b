#!/usr/bin/env bash
# The whole set-up once more on a brand-new Debian 12 root, where nothing was
# installed by hand: the test command, the play command and CI itself.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
if [ "${CORVALE_FRESH_ROOT:-}" = 1 ]; then
  echo "fresh root: already inside one, not making another"
  exit 0
fi
bash "$top/tools/fresh-check.sh"
