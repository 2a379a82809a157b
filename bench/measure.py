#!/usr/bin/python3
"""Start-up time, memory, idle cost and the week clock of the game, measured
side by side with the toolkit's floor (bench/floor) under a private Xvfb.

    bench/measure.py                      # 7 runs each, 60 s idle, 10 weeks
    bench/measure.py --runs 2 --idle 5 --weeks 2   # the short run CI keeps alive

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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import Screen, Xvfb, now_ns  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tools"))
from private_session import PrivateSession  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME_DIALOGS = 6      # five start-up messages and the name prompt
FLOOR_DIALOGS = 1
WEEK_NS = 5_000_000_000
# Where the Buy/Sell Fish button sits in the main window's inner area.
BUY_SELL_AT = (240 + 129 // 2, 296 + 57 // 2)


class Failed(Exception):
    pass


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

    def __init__(self, screen, exe, dialogs, env, log):
        self.s = screen
        self.exe = exe
        self.dialogs = dialogs
        self.env = env
        self.log = log
        self.proc = None

    def start(self):
        """Returns ns from exec to the first window on screen."""
        t0 = now_ns()
        self.proc = subprocess.Popen([self.exe], env=self.env, stdin=subprocess.DEVNULL,
                                     stdout=self.log, stderr=self.log)
        got = self.s.wait("map", self.proc.pid, 30)
        if not got:
            raise Failed(f"{os.path.basename(self.exe)}: no window within 30 s")
        self.first, t = got
        return t - t0

    def answer_dialogue(self):
        """Answers the start-up dialogue; returns (main window, ns when the last box left)."""
        win = self.first
        left = None
        self.gaps = []  # one box gone to the next on screen: what putting up a box costs
        for i in range(self.dialogs):
            left = self.dismiss(win)
            got = self.s.wait("map", self.proc.pid, 10)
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
            got = self.s.wait("unmap", None, 2, window=win)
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


def one_run(screen, exe, dialogs, env, log, idle, is_game):
    prog = Program(screen, exe, dialogs, env, log)
    main = None
    try:
        startup = prog.start()
        main, _ = prog.answer_dialogue()
        time.sleep(0.2)
        cpu0 = proc_cpu(prog.proc.pid)
        end = now_ns() + int(idle * 1e9)
        # Blocked on the X connection, not polling: wakes only when the
        # program puts up a window (the game's first starvation box).
        box = prog.s.wait("map", prog.proc.pid, idle)
        boxed = proc_cpu(prog.proc.pid) if box else None
        left = end - now_ns()
        if left > 0:
            time.sleep(left / 1e9)
        cpu1 = proc_cpu(prog.proc.pid)
        if is_game:
            open_trade_window(prog, main)
        else:
            time.sleep(0.3)
        hwm, pss = proc_memory(prog.proc.pid)
        ms, switches = cpu_delta(cpu0, cpu1)
        out = {"startup": startup / 1e6, "hwm": hwm, "pss": pss, "cpu": ms, "wakeups": switches,
               "gaps": prog.gaps}
        if boxed:
            out["after_box"] = cpu_delta(boxed, cpu1) + ((end - box[1]) / 1e9,)
        return out
    finally:
        prog.stop(main)


def open_trade_window(prog, main):
    """Dismisses whatever box the idle left open, then presses Buy/Sell Fish."""
    prog.s.drain()
    for win in prog.s.windows_of(prog.proc.pid):
        if win.id != main.id:
            prog.dismiss(win, settle=0)
    prog.s.click(main, *BUY_SELL_AT)
    if not prog.s.wait("map", prog.proc.pid, 5):
        raise Failed("Buy/Sell Fish did not open the trade window")
    time.sleep(0.3)


def clock_run(screen, exe, env, log, weeks):
    """Never feeds; each starvation box is dismissed at once. Week errors in ms."""
    prog = Program(screen, exe, GAME_DIALOGS, env, log)
    main = None
    errors = []
    try:
        prog.start()
        main, left = prog.answer_dialogue()
        cpu0 = proc_cpu(prog.proc.pid)
        t_start = now_ns()
        for _ in range(weeks):
            got = prog.s.wait("map", prog.proc.pid, 2 * WEEK_NS / 1e9)
            if not got:
                raise Failed("no starvation message within two weeks")
            box, shown = got
            errors.append((shown - left - WEEK_NS) / 1e6)
            left = prog.dismiss(box, settle=0)
        ms, switches = cpu_delta(cpu0, proc_cpu(prog.proc.pid))
        span = (now_ns() - t_start) / 1e9
        return errors, ms, switches, span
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


def table(game, floor, idle, clock):
    rows = [
        ("exec to first message on screen (ms)", "startup", lambda v: f"{v:.1f}", "<= 1.10x"),
        ("peak RSS, VmHWM (KiB)", "hwm", lambda v: f"{v:.0f}", "<= 1.15x"),
        ("Pss (KiB)", "pss", lambda v: f"{v:.0f}", "<= 1.15x"),
        (f"CPU over {idle:g} s idle (ms)", "cpu", lambda v: f"{v:.2f}", "<= 1.2x"),
        (f"context switches over {idle:g} s idle", "wakeups", lambda v: f"{v:.0f}", "<= 1.2x"),
    ]
    out = [f"| measure ({len(game)} runs each) | game: median [range] | floor: median [range] | game/floor | goal |",
           "|---|---|---|---|---|"]
    for label, key, fmt, goal in rows:
        gm, gs = spread([r[key] for r in game], fmt)
        fm, fs = spread([r[key] for r in floor], fmt)
        ratio = f"{gm / fm:.2f}" if fm else "-"
        out.append(f"| {label} | {gs} | {fs} | {ratio} | {goal} |")
    quiet = [r["after_box"] for r in game if "after_box" in r]
    if quiet:
        _, cs = spread([q[0] for q in quiet], lambda v: f"{v:.2f}")
        _, ws = spread([q[1] for q in quiet], lambda v: f"{v:.0f}")
        secs = statistics.median(q[2] for q in quiet)
        out.append(f"| of which after the first starvation box was up (~{secs:.0f} s, clock stopped): "
                   f"CPU (ms) / context switches | {cs} / {ws} | | | |")
    errors, cpu, switches, span = clock
    gaps = [g for r in game for g in r["gaps"]]
    if gaps:
        _, gs = spread(gaps, lambda v: f"{v:.2f}")
        out.append(f"| start-up: one message box gone to the next on screen (ms) | {gs} | | | |")
    if errors:
        _, es = spread(errors, lambda v: f"{v:+.2f}")
        worst = max(errors, key=abs)
        out.append(f"| week length - 5000 ms, {len(errors)} weeks (ms) | {es} | | | within 10 |")
        out.append(f"| worst week error (ms) | {worst:+.2f} | | | within 10 |")
        out.append(f"| drift (ms per week) | {slope(errors):+.3f} | | | 0 |")
        per = 60 / span
        fcpu = statistics.median(r["cpu"] for r in floor) * 60 / idle
        fsw = statistics.median(r["wakeups"] for r in floor) * 60 / idle
        out.append(f"| per minute of weeks, one starvation box a week dismissed at once: CPU (ms) "
                   f"/ context switches ({span:.0f} s measured; floor: its idle per minute) | "
                   f"{cpu * per:.1f} / {switches * per:.0f} | {fcpu:.2f} / {fsw:.0f} | "
                   f"{cpu * per / fcpu if fcpu else 0:.0f} / {switches * per / fsw if fsw else 0:.0f} | |")
    return "\n".join(out)


def find_exe(arg, build, rel):
    path = arg or os.path.join(build, rel)
    if not os.access(path, os.X_OK):
        raise Failed(f"not built: {path}")
    return os.path.abspath(path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build-bench"),
                    help="build directory holding ui/corvale and bench/floor/corvale_floor")
    ap.add_argument("--game", help="the game's executable (default: BUILD/ui/corvale)")
    ap.add_argument("--floor", help="the floor's executable (default: BUILD/bench/floor/corvale_floor)")
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--idle", type=float, default=60.0, help="seconds of idle per run")
    ap.add_argument("--weeks", type=int, default=10, help="weeks for the clock")
    ap.add_argument("--log", help="where the programs' own output goes (default: discarded)")
    args = ap.parse_args()

    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        game = find_exe(args.game, args.build, "ui/corvale")
        floor = find_exe(args.floor, args.build, "bench/floor/corvale_floor")
    except Failed as e:
        print(e, file=sys.stderr)
        return 2

    log = open(args.log, "ab") if args.log else subprocess.DEVNULL
    # Both programs get the runtime folder and session bus a desktop gives them.
    with Xvfb() as x, PrivateSession() as session:
        env = dict(os.environ, DISPLAY=x.name, QT_QPA_PLATFORM="xcb", **session.env)
        for var in ("WAYLAND_DISPLAY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
            env.pop(var, None)
        screen = Screen(x.name)
        try:
            games, floors = [], []
            for i in range(args.runs):
                # Interleaved, so that whatever else the machine does falls on both alike.
                for exe, dialogs, is_game, into in ((game, GAME_DIALOGS, True, games),
                                                    (floor, FLOOR_DIALOGS, False, floors)):
                    into.append(one_run(screen, exe, dialogs, env, log, args.idle, is_game))
                print(f"run {i + 1}/{args.runs} done", file=sys.stderr, flush=True)
            clock = clock_run(screen, game, env, log, args.weeks)
        except Failed as e:
            print(f"measure: {e}", file=sys.stderr)
            return 1
        finally:
            screen.close()
    print(f"load average at the end: {open('/proc/loadavg').read().split()[0]} "
          f"on {os.cpu_count()} CPUs")
    print(table(games, floors, args.idle, clock))
    return 0


if __name__ == "__main__":
    sys.exit(main())
