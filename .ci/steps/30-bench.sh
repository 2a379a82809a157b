#!/usr/bin/env bash
# The benchmark gate. Counts, with callgrind, the instructions start-up costs
# (exec to the first box drawn) against the plain floor, those of the whole
# start (exec through the start-up dialogue to the main window up and idle)
# against the whole-start floor, and those a week costs against the weekly
# floor, in the same run, and fails when start-up is above 1.10x its floor,
# the whole start above 1.20x or the week above 1.25x. Instruction counts do
# not move with the machine's load. The bounds sit above the goals (1.05x,
# 1.10x, 1.15x), so that a Qt or font update does not fail it, and well below
# what a face looked up per caption or an icon drawn per box costs. Each
# side's costliest functions are printed, so that a failure says where to
# look. Beside the instructions, the X round trips a week makes, counted
# through xtrace, fail above 16.5 a week: the game makes 16 (the weekly floor
# 15 to 15.5), and one more wait for the X server for every box, an XSync
# say, makes 17. Like the instructions, the count does not move with the
# machine's load. Then a short timed run keeps bench/measure.py working; it
# asserts nothing of the figures.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
"$top/tools/install-deps.sh" build test bench
"$top/tools/build.sh" build-bench corvale corvale_floor corvale_floor_whole
export PYTHONPATH="$top/pylib"
build="$top/build-bench"
dumps="$build/profiles"
rm -rf "$dumps"
status=0
timeout 600 "$top/bench/profile_start.py" --build "$build" --keep "$dumps" --top 5 --bound 1.10 ||
  status=1
timeout 600 "$top/bench/profile_whole.py" --build "$build" --keep "$dumps" --top 5 --bound 1.20 ||
  status=1
timeout 900 "$top/bench/profile_week.py" --build "$build" --weeks 4 --keep "$dumps" --top 5 \
  --bound 1.25 || status=1
timeout 300 "$top/bench/round_trips.py" --build "$build" --weeks 8 --keep "$dumps" --top 8 \
  --bound 16.5 || status=1
timeout 600 "$top/bench/measure.py" --build "$build" --runs 2 --weeks 2 || status=1
exit "$status"
