#!/usr/bin/python3
"""Counts the instructions a week costs, in the game and in the weekly floor,
with valgrind's callgrind under a private Xvfb.

    PYTHONPATH=pylib bench/profile_week.py                   # 6 weeks of each
    PYTHONPATH=pylib bench/profile_week.py --weeks 4 --keep profiles/ --top 5 --bound 1.25
    callgrind_annotate --inclusive=yes profiles/game.weeks.out | head -60

Counting instructions, not time, makes the figure the same from run to run
however loaded the machine is, so what a change saves shows even when it is
small. Collection is switched on only once the main window has been painted
and off after the last week's message has gone, so the counts hold the weeks
and their messages and nothing of the start-up. The weeks run as in
bench/measure.py: nobody feeds, and every message is dismissed with Enter as
soon as it is on screen.

With --bound, exits 3 when the game's week costs more than that times the floor's.
"""
import argparse
import os
import sys
import time

from callgrind import (PATIENCE, add_arguments, control, in_session, instructions, programs, report,
                       take_dump)
from measure import STARTUP_DIALOGS, WEEK_NS, Program
from xsession import Failed

def profile(screen, name, argv, env, log, weeks, folder, extra):
    out = os.path.join(folder, f"{name}.out")
    cmd = ["valgrind", "--tool=callgrind", "--instr-atstart=no", f"--callgrind-out-file={out}",
           *extra, *argv]
    prog = Program(screen, cmd, STARTUP_DIALOGS, env, log, patience=PATIENCE)
    main = None
    try:
        prog.start()
        main, _ = prog.answer_dialogue()
        time.sleep(3)  # the main window's first paint, slowed down as everything is
        control(prog.proc.pid, "--instr=on")
        for _ in range(weeks):
            got = prog.s.wait("map", prog.proc.pid, 8 * WEEK_NS / 1e9)
            if not got:
                raise Failed(f"{name}: no weekly message")
            prog.dismiss(got[0], settle=0)
        # Until the message's unmap has been handled and the clock restarted.
        time.sleep(1)
        control(prog.proc.pid, "--dump=weeks")
        control(prog.proc.pid, "--instr=off")
    finally:
        prog.stop(main)
    return take_dump(out, folder, name, "weeks")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    add_arguments(ap)
    ap.add_argument("--weeks", type=int, default=6)
    ap.add_argument("--cache-sim", action="store_true",
                    help="count cache misses as well (slower): where time goes that instructions miss")
    args = ap.parse_args()

    def both(screen, env):
        counts = {}
        for name, argv in (("game", [game]), ("floor", [floor, "--weekly"])):
            dump = profile(screen, name, argv, env, log, args.weeks, folder,
                           ["--cache-sim=yes"] if args.cache_sim else [])
            counts[name] = (instructions(dump), dump)
        return counts

    try:
        game, floor, folder, log = programs(args)
        counts = in_session(both)
    except Failed as e:
        print(f"profile: {e}", file=sys.stderr)
        return 1
    game_events, floor_events = counts["game"][0], counts["floor"][0]
    print(f"per week, {args.weeks} weeks:")
    for event in game_events:
        g, f = game_events[event] / args.weeks, floor_events.get(event, 0) / args.weeks
        ratio = f"{g / f:.2f}" if f else "-"
        print(f"  {event:>5}: game {g / 1e6:8.3f} M, weekly floor {f / 1e6:8.3f} M, game/floor {ratio}")
    ok = report("a week, never fed, its box included", counts["game"][1], counts["floor"][1],
                args.bound, args.top, scale=args.weeks)
    if not args.keep:
        print(f"  (the dumps stay in {folder} until you remove it)")
    return 0 if ok else 3

if __name__ == "__main__":
    sys.exit(main())
