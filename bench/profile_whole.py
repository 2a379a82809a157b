#!/usr/bin/python3
"""Counts the instructions the whole start costs, in the game and in the
whole-start floor, with valgrind's callgrind under a private Xvfb.

    PYTHONPATH=pylib bench/profile_whole.py
    PYTHONPATH=pylib bench/profile_whole.py --keep profiles/ --top 5 --bound 1.20
    callgrind_annotate --inclusive=yes profiles/game.whole.out | head -60

The whole start is everything a player waits through before the game can be
played: from exec through the five start-up messages and the name prompt to
the main window on screen, drawn, and the program waiting for the player.
The floor (bench/floor/whole.cpp) puts up as many boxes of the same lengths
and a prompt, then a window with a table of six rows by four columns, four
read-only figures and three buttons. Each box is answered with Enter once the
program has gone idle under it, so the count holds every box drawn whole, and
is the same however loaded the machine is.

With --bound, exits 3 when the game costs more than that times the floor.
"""
import argparse
import os
import sys

from callgrind import (PATIENCE, add_arguments, command, control, in_session, programs, report,
                       take_dump, wait_idle)
from measure import STARTUP_DIALOGS, WEEK_NS, Program
from xsession import Failed, now_ns

# The game's week clock starts as its main window is shown: the count must be
# taken before the first week's box, with room to spare for callgrind's pace.
WEEK_ROOM_NS = WEEK_NS - 1_000_000_000
# The clock ticks of CPU a second a blinking cursor takes under callgrind,
# which the prompt (and a window whose focus is in a field) never stops taking.
BLINK = 2


def answer(prog, name):
    """Each box of the start-up dialogue answered once it is drawn and idle;
    returns (main window, ns when the name prompt left)."""
    win, left = prog.first, None
    for i in range(STARTUP_DIALOGS):
        wait_idle(prog.proc.pid, f"box {i + 1} of the start", slack=BLINK)
        left = prog.dismiss(win)
        got = prog.s.wait("map", prog.proc.pid, 10 * PATIENCE)
        if not got:
            raise Failed(f"{name}: the start-up dialogue stopped after box {i + 1}")
        win = got[0]
    return win, left


def profile(screen, name, argv, env, log, folder):
    out = os.path.join(folder, f"{name}.out")
    prog = Program(screen, command(out, argv), STARTUP_DIALOGS, env, log, patience=PATIENCE)
    main = None
    try:
        prog.start()
        main, left = answer(prog, name)
        wait_idle(prog.proc.pid, "its main window", slack=BLINK)
        control(prog.proc.pid, "--dump=whole")
        if now_ns() - left > WEEK_ROOM_NS:
            raise Failed(f"{name}: its main window went idle too late, the first week was near")
        if prog.s.wait("map", prog.proc.pid, 0):
            raise Failed(f"{name}: another window came up after the main window")
    finally:
        prog.stop(main)
    return take_dump(out, folder, name, "whole")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    add_arguments(ap)
    args = ap.parse_args()
    try:
        game, floor, folder, log = programs(args, "corvale_floor_whole")
        dumps = in_session(lambda screen, env: {
            name: profile(screen, name, [exe], env, log, folder)
            for name, exe in (("game", game), ("floor", floor))})
    except Failed as e:
        print(f"profile: {e}", file=sys.stderr)
        return 1
    ok = report("the whole start, exec through the start-up dialogue to the main window idle",
                dumps["game"], dumps["floor"], args.bound, args.top)
    if not args.keep:
        print(f"  (the dumps stay in {folder} until you remove it)")
    return 0 if ok else 3


if __name__ == "__main__":
    sys.exit(main())
