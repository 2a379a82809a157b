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
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

from callgrind import PATIENCE, command, control, report
from measure import ROOT, STARTUP_DIALOGS, FLOOR_DIALOGS, Program, find_exe
from xsession import Failed, Screen, Session



def cpu_ticks(pid):
    """User and system time the process has had, in clock ticks."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def wait_idle(pid, quiet_s=1.0, timeout_s=120):
    """Until the process has taken no CPU for quiet_s: the box drawn, the
    program waiting for the player. However slow the machine, the count then
    holds the same work."""
    deadline = time.monotonic() + timeout_s
    last, since = cpu_ticks(pid), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.25)
        now = cpu_ticks(pid)
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet_s:
            return
    raise Failed("the program never went idle after its first box")


def profile(screen, name, argv, dialogs, env, log, folder):
    out = os.path.join(folder, f"{name}.out")
    prog = Program(screen, command(out, argv), dialogs, env, log, patience=PATIENCE)
    try:
        prog.start()
        wait_idle(prog.proc.pid)
        control(prog.proc.pid, "--dump=start")
    finally:
        prog.stop()
    # callgrind numbers its dumps: the one asked for above is the first.
    first = out + ".1"
    if not os.path.exists(first):
        raise Failed(f"{name}: callgrind wrote no dump")
    dump = os.path.join(folder, f"{name}.start.out")
    shutil.move(first, dump)
    for p in glob.glob(out + "*"):
        os.remove(p)
    return dump


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build-bench"),
                    help="build directory holding ui/corvale and bench/floor/corvale_floor")
    ap.add_argument("--game", help="the game's executable (default: BUILD/ui/corvale)")
    ap.add_argument("--keep", help="folder to keep the two callgrind dumps in")
    ap.add_argument("--top", type=int, default=0,
                    help="print this many costliest functions of each, by inclusive cost")
    ap.add_argument("--bound", type=float, help="fail (exit 3) above this game/floor ratio")
    ap.add_argument("--log", help="where the programs' own output goes (default: discarded)")
    args = ap.parse_args()
    if shutil.which("valgrind") is None:
        print("valgrind is not installed: tools/install-deps.sh bench", file=sys.stderr)
        return 2
    try:
        game = find_exe(args.game, args.build, "ui/corvale")
        floor = find_exe(None, args.build, "bench/floor/corvale_floor")
    except Failed as e:
        print(e, file=sys.stderr)
        return 2

    folder = args.keep or tempfile.mkdtemp(prefix="corvale-profile-")
    os.makedirs(folder, exist_ok=True)
    log = open(args.log, "ab") if args.log else subprocess.DEVNULL
    with Session() as session:
        env = session.x11_env(drop=("QT_LINUX_ACCESSIBILITY_ALWAYS_ON",))
        screen = Screen(session.display)
        try:
            dumps = {name: profile(screen, name, argv, dialogs, env, log, folder)
                     for name, argv, dialogs in (("game", [game], STARTUP_DIALOGS),
                                                 ("floor", [floor], FLOOR_DIALOGS))}
        except Failed as e:
            print(f"profile: {e}", file=sys.stderr)
            return 1
        finally:
            screen.close()
    ok = report("start-up, exec to the first box drawn", dumps["game"], dumps["floor"],
                args.bound, args.top)
    if not args.keep:
        print(f"  (the dumps stay in {folder} until you remove it)")
    return 0 if ok else 3


if __name__ == "__main__":
    sys.exit(main())
