#!/usr/bin/env bash
# Redraws docs/screenshot.png from the real game: it runs under Xvfb, the start-up
# dialogue is answered (every message with OK, the name prompt with its default),
# Buy/Sell Fish opens the trade window, the two windows are set side by side and
# the screen is captured. Run it after changing how either window looks.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-pkg"
out="$top/docs/screenshot.png"
"$top/tools/install-deps.sh" build docs
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVALE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target corvale >/dev/null

work=$(mktemp -d)
pids=()
# The game first, then its bus and X server, which it would otherwise report gone.
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1440x720x24 -wr -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM
# A private runtime folder and session bus, as on a desktop.
export XDG_RUNTIME_DIR="$work"
dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" \
  --print-address=4 4>"$work/bus.address" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/bus.address" ] && break; sleep 0.1; done
[ -s "$work/bus.address" ] || { echo "the session bus did not start" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus.address")
export DBUS_SESSION_BUS_ADDRESS

"$build/ui/corvale" &
pids+=($!)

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
press "$(wait_window 'What is your name\?')" Return
main=$(wait_window 'Corvale- Mr. Nobody')
# Buy/Sell Fish, at the middle of the button.
xdotool mousemove --window "$main" 304 324 click 1
trade=$(wait_window 'Corvale- Mr. Nobody' "$main")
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
