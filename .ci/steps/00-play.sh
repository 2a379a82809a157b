#!/usr/bin/env bash
# The README's play command, first, so that it proves the build list alone:
# tools/play.sh installs what building needs, builds the game and starts it;
# the start-up dialogue is answered and the main window closed under Xvfb,
# exit status 0. Only what drives it (tools/deps/play-check.txt) is installed
# before.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
"$top/tools/install-deps.sh" play-check
PYTHONPATH="$top/pylib" python3 "$top/tests/ui/e2e_xvfb.py" --title corvale --first-box-within 1800 \
  "$top/tools/play.sh"
