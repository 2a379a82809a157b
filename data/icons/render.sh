#!/usr/bin/env bash
# Redraws the larger PNG icons from the scalable one; run it after editing the SVG
# and commit the PNGs it writes. The 16x16 icon is drawn by hand for the windows.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
id=org.corvale.corvale
command -v rsvg-convert >/dev/null || "$here/../../tools/install-deps.sh" docs
for size in 48 128; do
  out="$here/hicolor/${size}x${size}/apps/$id.png"
  mkdir -p "$(dirname "$out")"
  rsvg-convert -w "$size" -h "$size" "$here/hicolor/scalable/apps/$id.svg" -o "$out"
done
