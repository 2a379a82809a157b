#!/usr/bin/env bash
# What the player's language costs the start-up, in instructions: the game
# from its start to the first box, sitting idle in it, counted by callgrind,
# once for each language given (C is the English), offscreen.
#   bench/language_cost.sh [GAME] [LANGUAGE ...]    (default: build/ui/corvale C de)
# Prints each language's total and what choosing and loading its translations
# took (speakPlayersLanguage). Asserts nothing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$top/build/ui/corvale}
[ $# -gt 0 ] && shift
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(C de)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
for language in "${languages[@]}"; do
  env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    LANGUAGE="$language" valgrind --tool=callgrind --callgrind-out-file="$work/$language.out" \
    "$game" >/dev/null 2>"$work/$language.log" &
  pid=$!
  # Idle in the first box once its CPU time stops growing.
  last=-1
  for _ in $(seq 120); do
    sleep 1
    now=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    [ "$now" = "$last" ] && break
    last=$now
  done
  callgrind_control --dump "$pid" >/dev/null
  sleep 1
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  dump=$(ls "$work/$language.out".* | head -1)
  total=$(sed -n 's/^summary: //p' "$dump")
  load=$(callgrind_annotate --threshold=100 --inclusive=yes "$dump" 2>/dev/null |
         awk '/language.cpp:corvale::ui::speakPlayersLanguage\(\) \[/ {print $1}' | head -1) || true
  echo "LANGUAGE=$language: $total instructions to the first box; choosing and loading the translations: ${load:-0}"
done
