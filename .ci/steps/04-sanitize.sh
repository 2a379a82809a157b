#!/usr/bin/env bash
# Every tier again under AddressSanitizer and UndefinedBehaviorSanitizer; the
# soak plays this build too.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bash "$top/tools/test.sh" --sanitize
