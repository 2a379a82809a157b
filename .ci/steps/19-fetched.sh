#!/usr/bin/env bash
# Waits for the installs 03-fetch.sh started, shows what they printed and
# fails if they failed.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
state="$top/build-ci/fetch"
[ -d "$state" ] || { echo "fetched: 03-fetch.sh did not run" >&2; exit 1; }
waited=0
# Bounded: apt waits ten minutes at most for a lock, and its downloads are
# not expected to take longer than the half hour after it.
until [ -f "$state/status" ]; do
  [ "$waited" -lt 2400 ] || { echo "fetched: the installs did not end in 40 minutes" >&2; exit 1; }
  sleep 1
  waited=$((waited + 1))
done
cat "$state/log"
status=$(cat "$state/status")
echo "fetched: the installs ended with status $status after $(cat "$state/seconds") s, $waited s of it waited for here"
exit "$status"
