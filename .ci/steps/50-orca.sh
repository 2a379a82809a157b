#!/usr/bin/env bash
# The game played with the keyboard alone while the real Orca screen reader
# listens: what Orca says at every start-up box, the name prompt, each Tab
# stop of both windows, Feed and Fed, the starvation box and a purchase must
# be what a blind player needs to hear. It starts its own X server, session
# and accessibility buses, speech-dispatcher and Orca, and ends them by pid.
# Only one Orca may run per user, so nothing else here starts one.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
"$top/tools/install-deps.sh" build test
dir="$top/build"
[ -f "$dir/CMakeCache.txt" ] || cmake -S "$top" -B "$dir" -DCORVALE_WERROR=ON
cmake --build "$dir" -j2 --target corvale
# Debian's python3, which has python3-xlib and the AT-SPI bindings.
timeout 300 /usr/bin/python3 "$top/tests/a11y/orca_test.py" "$dir/ui/corvale"
