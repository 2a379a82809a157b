#!/usr/bin/env bash
# Redraws docs/screenshot.png from the real game: it runs under Xvfb, the start-up
# dialogue is answered (every message with OK, the name prompt with its default),
# Buy/Sell Fish opens the trade window, the two windows are set side by side and
# the screen is captured. Run it after changing how either window looks.
#   tools/screenshot.sh        docs/screenshot.png, in English
#   tools/screenshot.sh LL     build-pkg/screenshot-LL.png, in language LL (de, fr, ...),
#                              under the window manager, to look at a translation
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-pkg"
language=${1:-C}
[ "$language" != --in-session ] || language=${2:-C}
out="$top/docs/screenshot.png"
[ "$language" = C ] || out="$build/screenshot-$language.png"
# The rest runs again inside a private session: a screen of its own, with a
# runtime folder and session bus as on a desktop.
if [ "${1:-}" != --in-session ]; then
  "$top/tools/install-deps.sh" build docs
  "$top/tools/build.sh" build-pkg corvale >/dev/null
  export PYTHONPATH="$top/pylib${PYTHONPATH:+:$PYTHONPATH}"
  manager=()
  [ "$language" = C ] || manager=(--window-manager)
  # Debian's python3, which has python3-xlib, whatever python3 comes first on PATH.
  exec /usr/bin/python3 -m xsession "${manager[@]}" --size 1440x720x24 --xvfb-arg=-wr -- \
    "$0" --in-session "$language"
fi
export LANGUAGE=$language
# A window's title in the game's language: the English, or its translation.
title() {
  [ "$language" = C ] && { echo "$1"; return; }
  /usr/bin/python3 - "$top/translations/corvale_$language.ts" "$1" <<'END'
import sys, xml.etree.ElementTree as ET
for message in ET.parse(sys.argv[1]).iter("message"):
    if message.findtext("source") == sys.argv[2]:
        print(message.findtext("translation"))
        break
else:
    print(sys.argv[2])
END
}

work=$(mktemp -d)
"$build/ui/corvale" &
game=$!
# The game first, then the session's bus and X server, which it would otherwise report gone.
trap 'kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; rm -rf "$work"' EXIT

# The first visible window titled exactly $1 that is not in the rest of the arguments.
wait_window() {
  local title=$1 id
  shift
  for _ in $(seq 200); do
    for id in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
      [[ " $* " == *" $id "* ]] || { echo "$id"; return; }
    done
    sleep 0.05
  done
  echo "no window titled '$title' appeared" >&2
  return 1
}
wait_gone() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.05
  done
  echo "window $1 did not close" >&2
  return 1
}
press() { xdotool windowfocus --sync "$1" key "$2"; wait_gone "$1"; }

for _ in 1 2 3 4 5; do press "$(wait_window corvale)" Return; done
ask=$(title 'What is your name?')
caption=$(title 'Corvale- %1')
caption=${caption/\%1/$(title 'Mr. Nobody')}
press "$(wait_window "${ask//\?/\\?}")" Return
main=$(wait_window "$caption")
# Buy/Sell Fish, at the middle of the button.
xdotool mousemove --window "$main" 304 324 click 1
trade=$(wait_window "$caption" "$main")
xdotool mousemove 0 0

gap=12
eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/main_/')"
eval "$(xdotool getwindowgeometry --shell "$trade" | sed 's/^/trade_/')"
xdotool windowmove --sync "$main" "$gap" "$gap"
xdotool windowmove --sync "$trade" $((gap + main_WIDTH + gap)) "$gap"
sleep 1  # let both windows repaint after the move
width=$((gap + main_WIDTH + gap + trade_WIDTH + gap))
height=$((gap + (main_HEIGHT > trade_HEIGHT ? main_HEIGHT : trade_HEIGHT) + gap))
import -window root -crop "${width}x${height}+0+0" +repage "$work/shot.png"
mkdir -p "$(dirname "$out")"
convert "$work/shot.png" -strip "$out"
echo "wrote $out (${width}x${height})"
