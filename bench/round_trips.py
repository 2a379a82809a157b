#!/usr/bin/python3
"""Counts the X requests and round trips a week makes, in the game and in the
weekly floor, through xtrace standing as their display under a private Xvfb.

    PYTHONPATH=pylib bench/round_trips.py                     # 6 weeks of each
    PYTHONPATH=pylib bench/round_trips.py --weeks 4 --top 8 --bound 8 --keep talk/
    grep -c Request talk/game.weeks.txt

A round trip is a wait for the server: the client has sent requests that have
a reply (an atom, a property, a geometry, the focus, an XSync) and none of it
can go on until they are answered. Each wakes both processes, and costs a
context switch or more whatever the instructions. Requests sent together
before the first of their replies comes back are one round trip. Like the
instruction counts, these do not move with the machine's load; what adds one
to a week, in the floor as in the game, is the order in which a box's first
paint and its taking the keyboard come: drawn once, or its button drawn again
with the focus on it. So a program's count is its leanest week: one more
wait for every box moves that too, and such a race never lowers it.

The weeks run as in bench/measure.py: nobody feeds, every message is
dismissed with Enter as soon as it is on screen, and the pointer rests in the
screen's corner, clear of both programs' windows. Only what each program says
from just after its main window's first paint to the last week's message gone
is counted, on all its connections.

With --bound, exits 3 when the game's leanest week makes more round trips than that.
"""
import argparse
import collections
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from measure import POINTER_REST, ROOT, SETTLE_S, STARTUP_DIALOGS, WEEK_NS, Program, find_exe
from xsession import Failed, Screen, Session

# "000:<:002a: 20: Request(16): InternAtom ..." is a request, "000:>:002a:32:
# Reply to InternAtom: ..." its reply (or "unexpected Reply", for a request
# xtrace cannot name, or an error): the connection, then the sequence number.
REQUEST = re.compile(r"^(\d+):<:([0-9a-f]+):\s*\d+: (?:([\w-]+)-)?Request\((\d+)(?:,(\d+))?\): (\w+)")
ANSWER = re.compile(r"^(\d+):>:([0-9a-f]+):\s*(?:\d+: )?(?:Reply to |unexpected Reply|Error)")


def parse(lines):
    """[(connection, sequence, request's name or None for an answer)] in order."""
    out = []
    for line in lines:
        if m := REQUEST.match(line):
            conn, seq, ext, major, minor, name = m.groups()
            if name == "UNKNOWN":
                name = f"{ext or 'core'}({major},{minor})" if minor else f"core({major})"
            out.append((conn, seq, name))
        elif m := ANSWER.match(line):
            out.append((m.group(1), m.group(2), None))
    return out


class Talk:
    """What one program said in the part of the trace counted."""

    def __init__(self, weeks):
        self.requests = 0
        self.round_trips = 0
        self.weekly = [0] * weeks             # round trips ended in each week
        self.names = collections.Counter()    # requests by name
        self.waited = collections.Counter()   # requests answered with a reply, by name


def count(weeks):
    """A Talk of xtrace's lines, in the order it saw them, a list of lines for each week."""
    talk = Talk(len(weeks))
    asked = {}         # (connection, sequence) of a request not answered yet -> its name
    outstanding = collections.Counter()   # answers a connection still waits for
    parsed = [(week, *said) for week, lines in enumerate(weeks) for said in parse(lines)]
    answered = {(conn, seq) for _, conn, seq, name in parsed if name is None}
    for week, conn, seq, name in parsed:
        if name is not None:
            talk.requests += 1
            talk.names[name] += 1
            if (conn, seq) in answered:
                asked[(conn, seq)] = name
                outstanding[conn] += 1
        elif (conn, seq) in asked:
            talk.waited[asked.pop((conn, seq))] += 1
            outstanding[conn] -= 1
            if outstanding[conn] == 0:
                talk.round_trips += 1
                talk.weekly[week] += 1
    return talk


def free_display():
    """A display number nobody uses, held by its lock file as an X server would."""
    for n in range(200, 400):
        lock = f"/tmp/.X{n}-lock"
        if os.path.exists(f"/tmp/.X11-unix/X{n}"):
            continue
        try:
            fd = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        os.write(fd, f"{os.getpid():10d}\n".encode())
        os.close(fd)
        return n, lock
    raise Failed("no free display number for xtrace")


class Tap:
    """xtrace between one program and the session's X server: a display of
    its own that passes everything on and writes each request and reply to
    `out` as it goes."""

    def __init__(self, session, out):
        self.session, self.out = session, out

    def __enter__(self):
        self.number, self.lock = free_display()
        self.proc = subprocess.Popen(
            ["xtrace", "--nocopyauthentication", "--keeprunning", "-d", self.session.display,
             "-D", f":{self.number}", "-o", self.out],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while not os.path.exists(f"/tmp/.X11-unix/X{self.number}"):
            if self.proc.poll() is not None or time.monotonic() > deadline:
                self.__exit__()
                raise Failed("xtrace did not start")
            time.sleep(0.05)
        return self

    @property
    def display(self):
        return f":{self.number}"

    def offset(self):
        return os.path.getsize(self.out) if os.path.exists(self.out) else 0

    def __exit__(self, *exc):
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        for path in (self.lock, f"/tmp/.X11-unix/X{self.number}"):
            try:
                os.remove(path)
            except OSError:
                pass
        return False


def weeks_talk(session, screen, argv, weeks, folder, name, log, pointer):
    """The part of a program's trace that holds its weeks, kept in `folder`;
    the pointer moved to `pointer` first, unless that is None."""
    whole = os.path.join(folder, f"{name}.txt")
    env = session.x11_env(drop=("QT_LINUX_ACCESSIBILITY_ALWAYS_ON",))
    with Tap(session, whole) as tap:
        env["DISPLAY"] = tap.display
        prog = Program(screen, argv, STARTUP_DIALOGS, env, log, patience=2)
        main = None
        try:
            if pointer:
                screen.pointer_to(*pointer)
            prog.start()
            main, _ = prog.answer_dialogue()
            time.sleep(SETTLE_S)
            # Where each week begins and ends, the program idle: a week holds
            # one message, from its making to what its going uncovered drawn
            # again and the clock restarted.
            marks = [tap.offset()]
            for _ in range(weeks):
                got = prog.s.wait("map", prog.proc.pid, 2 * WEEK_NS / 1e9)
                if not got:
                    raise Failed(f"{name}: no weekly message within two weeks")
                prog.dismiss(got[0], settle=0)
                time.sleep(SETTLE_S)
                marks.append(tap.offset())
        finally:
            prog.stop(main)
    with open(whole, "rb") as f:
        f.seek(marks[0])
        text = f.read(marks[-1] - marks[0])
    os.remove(whole)
    with open(os.path.join(folder, f"{name}.weeks.txt"), "wb") as f:
        f.write(text)
    parts = [text[a - marks[0]:b - marks[0]].decode("utf-8", "replace").splitlines()
             for a, b in zip(marks, marks[1:])]
    return count(parts)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build-bench"),
                    help="build directory holding ui/corvale and bench/floor/corvale_floor")
    ap.add_argument("--game", help="the game's executable (default: BUILD/ui/corvale)")
    ap.add_argument("--weeks", type=int, default=6)
    ap.add_argument("--keep", help="folder to keep the two traces of the weeks in")
    ap.add_argument("--top", type=int, default=0,
                    help="print the requests each side makes most, and those it waits for")
    ap.add_argument("--bound", type=float,
                    help="fail (exit 3) when the game's leanest week makes more round trips than this")
    ap.add_argument("--pointer-middle", action="store_true",
                    help="leave the pointer in the middle of the screen, where the X server puts it")
    ap.add_argument("--log", help="where the programs' own output goes (default: discarded)")
    args = ap.parse_args()
    if args.weeks < 1:
        ap.error("--weeks must be at least 1")
    try:
        if shutil.which("xtrace") is None:
            raise Failed("xtrace is not installed: tools/install-deps.sh bench")
        game = find_exe(args.game, args.build, "ui/corvale")
        floor = find_exe(None, args.build, "bench/floor/corvale_floor")
        folder = args.keep or tempfile.mkdtemp(prefix="corvale-talk-")
        os.makedirs(folder, exist_ok=True)
        log = open(args.log, "ab") if args.log else subprocess.DEVNULL
        talks = {}
        with Session() as session:
            screen = Screen(session.display)
            try:
                for name, argv in (("game", [game]), ("floor", [floor, "--weekly"])):
                    talks[name] = weeks_talk(session, screen, argv, args.weeks, folder, name, log,
                                             None if args.pointer_middle else POINTER_REST)
            finally:
                screen.close()
    except Failed as e:
        print(f"round_trips: {e}", file=sys.stderr)
        return 1
    g, f = talks["game"], talks["floor"]
    n = args.weeks
    within = args.bound is None or min(g.weekly) <= args.bound
    verdict = ""
    if args.bound is not None:
        verdict = f", bound {args.bound:g}: " + ("within" if within else "ABOVE")
    print(f"X round trips a week, the leanest of {n}: game {min(g.weekly)}, weekly floor "
          f"{min(f.weekly)}, game/floor {min(g.weekly) / max(min(f.weekly), 1):.2f}{verdict}")
    for name, talk in talks.items():
        print(f"  {name}: each week {' '.join(map(str, talk.weekly))} "
              f"(mean {statistics.mean(talk.weekly):.2f}); {talk.requests / n:.1f} requests a week")
        if args.top:
            sent = ", ".join(f"{k} {v / n:g}" for k, v in talk.names.most_common(args.top))
            waited = ", ".join(f"{k} {v / n:g}" for k, v in talk.waited.most_common(args.top))
            print(f"  {name}, requests a week: {sent}")
            print(f"  {name}, answered a week: {waited or 'none'}")
        print(f"  {name}: {os.path.join(folder, name + '.weeks.txt')}")
    return 0 if within else 3


if __name__ == "__main__":
    sys.exit(main())
