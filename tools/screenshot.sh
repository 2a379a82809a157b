#!/usr/bin/env bash
# Redraws docs/screenshot.png from the real game as a desktop shows it: it runs
# under Xvfb with a window manager (openbox), which draws each window's frame,
# title and icon; the start-up dialogue is answered (every message with OK, the
# name prompt with its default), Buy/Sell Fish opens the trade window, the two
# windows are set side by side, frames included, and the screen is captured.
# Run it after changing how either window looks.
#   tools/screenshot.sh        docs/screenshot.png, in English
#   tools/screenshot.sh LL     build-pkg/screenshot-LL.png, in language LL (de, fr, ...),
#                              to look at a translation
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-pkg"
language=${1:-C}
[ "$language" != --in-session ] || language=${2:-C}
out="$top/docs/screenshot.png"
[ "$language" = C ] || out="$build/screenshot-$language.png"
# The rest runs again inside a private session: a screen of its own, with a
# runtime folder, session bus and window manager as on a desktop.
if [ "${1:-}" != --in-session ]; then
  "$top/tools/install-deps.sh" build docs
  "$top/tools/build.sh" build-pkg corvale >/dev/null
  export PYTHONPATH="$top/pylib${PYTHONPATH:+:$PYTHONPATH}"
  # Debian's python3, which has python3-xlib, whatever python3 comes first on PATH.
  exec /usr/bin/python3 -m xsession --window-manager --size 1440x720x24 --xvfb-arg=-wr -- \
    "$0" --in-session "$language"
fi
export LANGUAGE=$language

work=$(mktemp -d)
"$build/ui/corvale" &
game=$!
# The game first, then the session's bus and X server, which it would otherwise report gone.
trap 'kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; rm -rf "$work"' EXIT

# The boxes', the name prompt's and the windows' captions, from the texts the
# tests take them from, in the translation's words where one is asked for.
mapfile -t caption < <(/usr/bin/python3 - "$build/ui/corvale" "$language" \
  "$top/translations/corvale_$language.ts" <<'END'
import os, sys, texts
import xml.etree.ElementTree as ET
words = {}
if sys.argv[2] != "C" and os.path.exists(sys.argv[3]):
    for message in ET.parse(sys.argv[3]).iter("message"):
        words.setdefault(message.findtext("source"), message.findtext("translation"))
said = lambda text: words.get(text) or text
print(texts.box_caption(sys.argv[1]), said(texts.NAME_PROMPT),
      said("Corvale- %1").replace("%1", said(texts.DEFAULT_NAME)), sep="\n")
END
)
# The first visible window titled exactly $1 that is not in the rest of the arguments.
wait_window() {
  local title=$1 pattern id
  pattern=$(sed 's/[][\.*^$?+(){}|]/\\&/g' <<<"$1")
  shift
  for _ in $(seq 200); do
    for id in $(xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null); do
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

for _ in 1 2 3 4 5; do press "$(wait_window "${caption[0]}")" Return; done
press "$(wait_window "${caption[1]}")" Return
main=$(wait_window "${caption[2]}")
# Buy/Sell Fish, at the middle of the button.
xdotool mousemove --window "$main" 304 324 click 1
trade=$(wait_window "${caption[2]}" "$main")
xdotool mousemove 0 0

# Each window's outer frame, as NAME_X, NAME_Y, NAME_WIDTH and NAME_HEIGHT:
# the window's own area and the frame the window manager drew round it.
frame() {
  local name=$1 id=$2 left right top bottom X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  IFS=', ' read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //')
  eval "${name}_X=$((X - left)) ${name}_Y=$((Y - top))"
  eval "${name}_WIDTH=$((WIDTH + left + right)) ${name}_HEIGHT=$((HEIGHT + top + bottom))"
}
# Moves window $2 until its frame's corner stands at ($3, $4); the window
# manager reads a move by the window's gravity, so the first may be off by the frame.
place() {
  local name=$1 id=$2 x=$3 y=$4 fx fy X Y
  for _ in 1 2 3; do
    frame "$name" "$id"
    fx=${name}_X fy=${name}_Y
    [ "${!fx}" -eq "$x" ] && [ "${!fy}" -eq "$y" ] && return
    eval "$(xdotool getwindowgeometry --shell "$id" | grep -E '^(X|Y)=')"
    xdotool windowmove --sync "$id" $((X + x - ${!fx})) $((Y + y - ${!fy}))
    sleep 0.2
  done
  frame "$name" "$id"
}

gap=12
place main "$main" "$gap" "$gap"
place trade "$trade" $((main_X + main_WIDTH + gap)) "$gap"
# The trade window active, as a player who has just opened it sees it; then
# both repainted after the moves.
xdotool windowactivate --sync "$trade"
sleep 1
width=$((trade_X + trade_WIDTH + gap))
height=$((gap + (main_HEIGHT > trade_HEIGHT ? main_HEIGHT : trade_HEIGHT) + gap))
import -window root -crop "${width}x${height}+0+0" +repage "$work/shot.png"
mkdir -p "$(dirname "$out")"
convert "$work/shot.png" -strip "$out"
echo "wrote $out (${width}x${height})"
