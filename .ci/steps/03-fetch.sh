#!/usr/bin/env bash
# Starts installing, in the background, what the later steps add: the bench's
# list and the other architectures' (tools/deps/bench.txt, cross.txt,
# cross-arm64.txt). The downloads then overlap the sanitizer build and the
# fuzzer, which keep the cores busy; 19-fetched.sh waits for it to end, and
# fails if it failed, before the package step counts the machine's packages.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
state="$top/build-ci/fetch"
rm -rf "$state"
mkdir -p "$state"
(
  status=0
  start=$(date +%s)
  "$top/tools/install-deps.sh" bench cross cross-arm64 >"$state/log" 2>&1 || status=$?
  echo "$(($(date +%s) - start))" >"$state/seconds"
  echo "$status" >"$state/status"
) </dev/null >/dev/null 2>&1 &
echo "fetch: installing tools/deps/bench.txt, cross.txt and cross-arm64.txt in the background"
