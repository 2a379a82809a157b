#!/usr/bin/python3
"""Counts the instructions start-up costs, in the game and in the plain floor,
with valgrind's callgrind under a private Xvfb.

    PYTHONPATH=pylib bench/profile_start.py
    PYTHONPATH=pylib bench/profile_start.py --keep profiles/ --top 5 --bound 1.10
    callgrind_annotate --inclusive=yes profiles/game.start.out | head -60

Start-up is what bench/measure.py times: from exec to the first message box on
screen, seen by an X client on the root window's map events. Here the count
runs from exec until that box is mapped and drawn, the program waiting for the
player; then the count is taken and the program stopped. Instructions, not
time, so the figure is the same however loaded the machine is.

With --bound, exits 3 when the game costs more than that times the floor.
"""
import argparse
import os
import sys

from callgrind import (PATIENCE, add_arguments, command, control, in_session, programs, report,
                       take_dump, wait_idle)
from measure import STARTUP_DIALOGS, FLOOR_DIALOGS, Program
from xsession import Failed


def profile(screen, name, argv, dialogs, env, log, folder):
    out = os.path.join(folder, f"{name}.out")
    prog = Program(screen, command(out, argv), dialogs, env, log, patience=PATIENCE)
    try:
        prog.start()
        wait_idle(prog.proc.pid)
        control(prog.proc.pid, "--dump=start")
    finally:
        prog.stop()
    return take_dump(out, folder, name, "start")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    add_arguments(ap)
    args = ap.parse_args()
    try:
        game, floor, folder, log = programs(args)
        dumps = in_session(lambda screen, env: {
            name: profile(screen, name, argv, dialogs, env, log, folder)
            for name, argv, dialogs in (("game", [game], STARTUP_DIALOGS),
                                        ("floor", [floor], FLOOR_DIALOGS))})
    except Failed as e:
        print(f"profile: {e}", file=sys.stderr)
        return 1
    ok = report("start-up, exec to the first box drawn", dumps["game"], dumps["floor"],
                args.bound, args.top)
    if not args.keep:
        print(f"  (the dumps stay in {folder} until you remove it)")
    return 0 if ok else 3


if __name__ == "__main__":
    sys.exit(main())
