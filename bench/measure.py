#!/usr/bin/python3
"""Start-up time, memory and the cost of a week of the game, measured side by
side with the toolkit's floor (bench/floor) under a private Xvfb.

    PYTHONPATH=pylib bench/measure.py                     # 7 runs of each, 12 weeks a run
    PYTHONPATH=pylib bench/measure.py --runs 2 --weeks 2  # the short run CI keeps alive

Two floors, each doing the visible work of the game's row it is read against:
start-up and memory against the floor's plain shape (one message box, then
the window); the week against its weekly shape (five messages and a prompt,
then one plain message box every 5 s, the clock stopped while it is up), with
the game never fed, so that every week of it ends in the starvation message.
Game and floor take turns, run after run, so whatever else the machine does
falls on both alike.

Prints a table (median and range). Asserts nothing about the figures: it fails
only when it cannot take them.
"""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import time

import texts
from xsession import Failed, Screen, Session, now_ns

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
STARTUP_DIALOGS = len(texts.INTRO) + 1   # the start-up messages and the name prompt
FLOOR_DIALOGS = 1
WEEK_NS = 5_000_000_000
# Where the Buy/Sell Fish button sits in the main window's inner area.
BUY_SELL_AT = (240 + 129 // 2, 296 + 57 // 2)
# Long enough for the main window's first paint after its map, well short of a week.
SETTLE_S = 0.3
# Where the pointer rests through the weeks: the screen's corner, clear of
# both programs' windows and boxes. Left in the middle, it lay inside the
# game's box (centred on the screen) and just outside the floor's, and the
# game alone paid for the pointer entering the box and the window again.
POINTER_REST = (0, 0)


def proc_cpu(pid):
    """{thread id: (ns on a CPU, context switches)} of the process."""
    out = {}
    task = f"/proc/{pid}/task"
    for tid in os.listdir(task):
        try:
            with open(f"{task}/{tid}/schedstat") as f:
                ns = int(f.read().split()[0])
            switches = 0
            with open(f"{task}/{tid}/status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        switches += int(line.split()[1])
            out[tid] = (ns, switches)
        except (FileNotFoundError, ProcessLookupError):
            pass
    return out


def cpu_delta(before, after):
    """(ms, context switches) between two readings; a thread born in between counts whole."""
    ns = sw = 0
    for tid, (n, s) in after.items():
        n0, s0 = before.get(tid, (0, 0))
        ns += n - n0
        sw += s - s0
    return ns / 1e6, sw


def proc_memory(pid):
    """(VmHWM, Pss) in KiB."""
    hwm = pss = None
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                hwm = int(line.split()[1])
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                pss = int(line.split()[1])
    return hwm, pss


class Program:
    """One run of an executable: its start-up dialogue answered with Enter."""

    def __init__(self, screen, argv, dialogs, env, log, patience=1):
        self.s = screen
        self.patience = patience  # how many times longer than usual to wait for a window
        self.argv = argv
        self.dialogs = dialogs
        self.env = env
        self.log = log
        self.proc = None

    def start(self):
        """Returns ns from exec to the first window on screen."""
        t0 = now_ns()
        self.proc = subprocess.Popen(self.argv, env=self.env, stdin=subprocess.DEVNULL,
                                     stdout=self.log, stderr=self.log)
        got = self.s.wait("map", self.proc.pid, 30 * self.patience)
        if not got:
            raise Failed(f"{os.path.basename(self.argv[0])}: no window within {30 * self.patience} s")
        self.first, t = got
        return t - t0

    def answer_dialogue(self):
        """Answers the start-up dialogue; returns (main window, ns when the last box left)."""
        win = self.first
        left = None
        self.gaps = []  # one box gone to the next on screen: what putting up a box costs
        for i in range(self.dialogs):
            left = self.dismiss(win)
            got = self.s.wait("map", self.proc.pid, 10 * self.patience)
            if not got:
                raise Failed("the start-up dialogue stopped")
            win = got[0]
            if i < self.dialogs - 2:
                self.gaps.append((got[1] - left) / 1e6)
        return win, left

    def dismiss(self, win, settle=0.05):
        """Enter on a box until it leaves the screen; returns the ns when it did."""
        for _ in range(5):
            time.sleep(settle)
            self.s.key(win, "Return")
            got = self.s.wait("unmap", None, 2 * self.patience, window=win)
            if got:
                return got[1]
        raise Failed(f"'{self.s.title(win)}' does not answer Enter")

    def stop(self, main=None):
        if self.proc is None or self.proc.poll() is not None:
            return
        if main is not None:
            self.s.close_box(main)
            try:
                self.proc.wait(5)
                return
            except subprocess.TimeoutExpired:
                pass
        self.proc.send_signal(signal.SIGTERM)
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def startup_run(screen, argv, dialogs, env, log, is_game):
    """Start-up time, and memory with every window the player can open."""
    prog = Program(screen, argv, dialogs, env, log)
    main = None
    try:
        startup = prog.start()
        main, _ = prog.answer_dialogue()
        time.sleep(SETTLE_S)
        if is_game:
            open_trade_window(prog, main)
        else:
            time.sleep(0.3)
        hwm, pss = proc_memory(prog.proc.pid)
        return {"startup": startup / 1e6, "hwm": hwm, "pss": pss}
    finally:
        prog.stop(main)


def open_trade_window(prog, main):
    """Presses Buy/Sell Fish, before the first week is out."""
    prog.s.drain()
    for win in prog.s.windows_of(prog.proc.pid):
        if win.id != main.id:
            prog.dismiss(win, settle=0)
    prog.s.click(main, *BUY_SELL_AT)
    if not prog.s.wait("map", prog.proc.pid, 5):
        raise Failed("Buy/Sell Fish did not open the trade window")
    time.sleep(0.3)


def week_run(screen, argv, env, log, weeks):
    """Nobody feeds; each week's box is dismissed with Enter as soon as it maps.

    A week is the time from the previous box's unmap (for the first, the name
    prompt's) to the next box's map. CPU and context switches are counted from
    just after the main window's first paint to the last box's unmap, so they
    hold the weeks and their boxes and nothing of the start-up. The pointer
    rests at POINTER_REST.
    """
    prog = Program(screen, argv, STARTUP_DIALOGS, env, log)
    main = None
    errors = []
    try:
        screen.pointer_to(*POINTER_REST)
        prog.start()
        main, left = prog.answer_dialogue()
        time.sleep(SETTLE_S)
        cpu0 = proc_cpu(prog.proc.pid)
        for _ in range(weeks):
            got = prog.s.wait("map", prog.proc.pid, 2 * WEEK_NS / 1e9)
            if not got:
                raise Failed(f"{os.path.basename(argv[0])}: no weekly message within two weeks")
            box, shown = got
            errors.append((shown - left - WEEK_NS) / 1e6)
            left = prog.dismiss(box, settle=0)
        ms, switches = cpu_delta(cpu0, proc_cpu(prog.proc.pid))
        return {"errors": errors, "cpu": ms / weeks, "switches": switches / weeks,
                "gaps": prog.gaps}
    finally:
        prog.stop(main)


def spread(values, fmt):
    med = statistics.median(values)
    return med, f"{fmt(med)} [{fmt(min(values))} .. {fmt(max(values))}]"


def slope(ys):
    """Least-squares change per week, in the units of ys."""
    n = len(ys)
    if n < 2:
        return 0.0
    mx = (n - 1) / 2
    my = sum(ys) / n
    return sum((i - mx) * (y - my) for i, y in enumerate(ys)) / sum((i - mx) ** 2 for i in range(n))


def ratio(game, floor):
    return f"{game / floor:.2f}" if floor > 0 else "-"


def table(starts, weeks, load):
    gs, fs = starts
    gw, fw = weeks
    n_weeks = len(gw[0]["errors"])
    out = [f"load average: {load[0]} before, {load[1]} after, on {os.cpu_count()} CPUs", "",
           f"| measure ({len(gs)} runs each, in turn) | game: median [range] | floor: median [range] "
           "| game/floor | goal |",
           "|---|---|---|---|---|"]

    def row(label, g, f, fmt, goal):
        gm, gtext = spread(g, fmt)
        fm, ftext = spread(f, fmt)
        out.append(f"| {label} | {gtext} | {ftext} | {ratio(gm, fm)} | {goal} |")

    out.append("| **start-up and memory, against the plain floor (one box, then the window)** | | | | |")
    row("exec to first message on screen (ms)", [r["startup"] for r in gs],
        [r["startup"] for r in fs], lambda v: f"{v:.1f}", "<= 1.10x")
    row("peak RSS, VmHWM (KiB)", [r["hwm"] for r in gs], [r["hwm"] for r in fs],
        lambda v: f"{v:.0f}", "<= 1.15x")
    row("Pss (KiB)", [r["pss"] for r in gs], [r["pss"] for r in fs], lambda v: f"{v:.0f}",
        "<= 1.15x")

    out.append("| **the week, never fed, against the weekly floor (five boxes and a prompt, "
               "then one box every 5 s)** | | | | |")
    row("start-up: one message box gone to the next on screen (ms)",
        [g for r in gw for g in r["gaps"]], [g for r in fw for g in r["gaps"]],
        lambda v: f"{v:.2f}", "")
    gerr = [e for r in gw for e in r["errors"]]
    ferr = [e for r in fw for e in r["errors"]]
    row(f"week length - 5000 ms, {n_weeks} weeks a run (ms)", gerr, ferr, lambda v: f"{v:+.2f}",
        "<= 1.10x")
    row("CPU per week, its box included (ms)", [r["cpu"] for r in gw], [r["cpu"] for r in fw],
        lambda v: f"{v:.2f}", "<= 1.10x")
    row("context switches per week, all threads", [r["switches"] for r in gw],
        [r["switches"] for r in fw], lambda v: f"{v:.1f}", "<= 1.10x")
    gworst, fworst = max(gerr, key=abs), max(ferr, key=abs)
    out.append(f"| worst week error (ms) | {gworst:+.2f} | {fworst:+.2f} | | within 10 |")
    gdrift = statistics.median(slope(r["errors"]) for r in gw)
    fdrift = statistics.median(slope(r["errors"]) for r in fw)
    out.append(f"| drift, median of the runs (ms per week) | {gdrift:+.3f} | {fdrift:+.3f} | | 0 |")
    return "\n".join(out)


def find_exe(arg, build, rel):
    path = arg or os.path.join(build, rel)
    if not os.access(path, os.X_OK):
        raise Failed(f"not built: {path}")
    return os.path.abspath(path)


def loadavg():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build-bench"),
                    help="build directory holding ui/corvale and bench/floor/corvale_floor")
    ap.add_argument("--game", help="the game's executable (default: BUILD/ui/corvale)")
    ap.add_argument("--floor", help="the floor's executable (default: BUILD/bench/floor/corvale_floor)")
    ap.add_argument("--runs", type=int, default=7, help="runs of each program, for each table part")
    ap.add_argument("--weeks", type=int, default=12, help="weeks in each week run")
    ap.add_argument("--log", help="where the programs' own output goes (default: discarded)")
    args = ap.parse_args()
    if args.runs < 1 or args.weeks < 1:
        ap.error("--runs and --weeks must be at least 1")

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        game = find_exe(args.game, args.build, "ui/corvale")
        floor = find_exe(args.floor, args.build, "bench/floor/corvale_floor")
    except Failed as e:
        print(e, file=sys.stderr)
        return 2

    log = open(args.log, "ab") if args.log else subprocess.DEVNULL
    load_before = loadavg()
    # Both programs get the runtime folder and session bus a desktop gives them.
    with Session() as session:
        env = session.x11_env(drop=("QT_LINUX_ACCESSIBILITY_ALWAYS_ON",))
        screen = Screen(session.display)
        try:
            gs, fs, gw, fw = [], [], [], []
            for i in range(args.runs):
                # Who goes first changes every run, so neither always follows the other.
                pairs = [
                    (lambda: gs.append(startup_run(screen, [game], STARTUP_DIALOGS, env, log, True)),
                     lambda: fs.append(startup_run(screen, [floor], FLOOR_DIALOGS, env, log, False))),
                    (lambda: gw.append(week_run(screen, [game], env, log, args.weeks)),
                     lambda: fw.append(week_run(screen, [floor, "--weekly"], env, log, args.weeks))),
                ]
                for first, second in pairs:
                    for step in ((first, second) if i % 2 == 0 else (second, first)):
                        step()
                print(f"run {i + 1}/{args.runs} done", file=sys.stderr, flush=True)
        except Failed as e:
            print(f"measure: {e}", file=sys.stderr)
            return 1
        finally:
            screen.close()
    print(table((gs, fs), (gw, fw), (load_before, loadavg())))
    return 0


if __name__ == "__main__":
    sys.exit(main())
