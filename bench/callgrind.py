"""What the two callgrind counters share: running a program under callgrind,
reading a dump's totals and its costliest functions, and holding a ratio to
a bound."""
import glob
import os
import re
import shutil
import subprocess
import tempfile
import time

from measure import ROOT, find_exe
from xsession import Failed, Screen, Session

# The program runs tens of times slower under callgrind.
PATIENCE = 20

# Functions every dump has near its top, whatever the program did: the
# process's entry and main, and the event loops every box and window runs in.
# They say nothing of where the work went.
ROOTS = re.compile(r"0x[0-9a-f]+(?:'\d+)?|\(below main\)|_start|__libc_start_\w+|main|_dl_\w+"
                   r"|Q\w*Application::exec|QDialog::exec|QMessageBox::exec|QEventLoop::\w+"
                   r"|QEventDispatcher\w*::processEvents|g_main_\w+|QWidget::show"
                   r"|QWidget::setVisible|QWidgetPrivate::\w*show\w*|QDialog::setVisible"
                   r"|QWindowSystemInterface::\w+|QXcbConnection::processXcbEvents"
                   r"|QCoreApplication::notifyInternal2|QApplication::notify"
                   r"|QApplicationPrivate::notify_helper|QWidget::event|QDialog::event"
                   r"|QObject::event|\w+::(?:event|eventFilter|notify)")


def command(out, argv, extra=()):
    return ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", *extra, *argv]


def control(pid, *args):
    subprocess.run(["callgrind_control", *args, str(pid)], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def cpu_ticks(pid):
    """User and system time the process has had, in clock ticks."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def wait_idle(pid, what="its first box", quiet_s=1.0, timeout_s=120, slack=0):
    """Until the process has taken no more than `slack` clock ticks of CPU in
    the last quiet_s: `what` drawn, the program waiting for the player. However
    slow the machine, the count then holds the same work. A slack lets a
    blinking cursor be idle."""
    deadline = time.monotonic() + timeout_s
    samples = [(time.monotonic(), cpu_ticks(pid))]
    while time.monotonic() < deadline:
        time.sleep(0.25)
        now, ticks = time.monotonic(), cpu_ticks(pid)
        samples.append((now, ticks))
        # The latest reading at least quiet_s old.
        older = [tk for t, tk in samples if now - t >= quiet_s]
        if older and ticks - older[-1] <= slack:
            return
    raise Failed(f"the program never went idle after {what}")


def take_dump(out, folder, name, kind):
    """Moves the first dump a program asked for (callgrind numbers its dumps,
    the one asked for first being .1; any later one, such as what it writes
    at exit, is thrown away) to FOLDER/NAME.KIND.out, and returns that path."""
    first = out + ".1"
    if not os.path.exists(first):
        raise Failed(f"{name}: callgrind wrote no dump")
    dump = os.path.join(folder, f"{name}.{kind}.out")
    shutil.move(first, dump)
    for p in glob.glob(out + "*"):
        os.remove(p)
    return dump


def instructions(path):
    """{event: total} of one callgrind dump: Ir, and the cache misses if simulated."""
    events = None
    with open(path) as f:
        for line in f:
            if line.startswith("events:"):
                events = line.split()[1:]
            if line.startswith(("totals:", "summary:")) and events:
                return dict(zip(events, map(int, line.split()[1:])))
    raise Failed(f"no totals in {path}")


def costliest(path, count, scale=1):
    """[(instructions, function)] of the `count` costliest functions by
    inclusive cost, leaving out the entry points, the event loops and whatever
    else holds nearly the whole count (what dispatches events and timers);
    the cost is divided by `scale` (the weeks, for a dump of several)."""
    whole = instructions(path)["Ir"]
    out = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", path],
                         check=True, capture_output=True, text=True).stdout
    found = []
    for line in out.splitlines():
        m = re.match(r"^\s*([\d,]+)\s+(?:\([\s\d.]+%\)\s+)?(\S.*?)\s*$", line)
        if not m or ":" not in m.group(2):
            continue
        cost = int(m.group(1).replace(",", ""))
        # "file:function [object]"
        where = m.group(2)
        function = where.split(":", 1)[1].rsplit(" [", 1)[0]
        bare = function if function.startswith("(") else function.split("(", 1)[0]
        bare = bare.split("@", 1)[0]
        if ROOTS.fullmatch(bare) or "'" in function or cost > 0.9 * whole:
            continue
        found.append((cost / scale, function))
        if len(found) == count:
            break
    return found


def report(title, game, floor, bound, top=0, scale=1):
    """Prints game/floor in instructions and, with `top`, where each went;
    returns False when the ratio is above `bound`."""
    g, f = instructions(game)["Ir"] / scale, instructions(floor)["Ir"] / scale
    ratio = g / f
    verdict = ""
    if bound:
        verdict = f", bound {bound:.2f}: " + ("within" if ratio <= bound else "ABOVE")
    print(f"{title}: game {g / 1e6:.2f} M instructions, floor {f / 1e6:.2f} M, "
          f"game/floor {ratio:.2f}{verdict}")
    for name, dump in (("game", game), ("floor", floor)):
        if top:
            print(f"  {name}, costliest by inclusive instructions:")
            for cost, function in costliest(dump, top, scale):
                print(f"    {cost / 1e6:9.2f} M  {function}")
        print(f"  {name}: callgrind_annotate --inclusive=yes {dump}")
    return not bound or ratio <= bound


def add_arguments(ap):
    """The options both counters take."""
    ap.add_argument("--build", default=os.path.join(ROOT, "build-bench"),
                    help="build directory holding ui/corvale and bench/floor/corvale_floor")
    ap.add_argument("--game", help="the game's executable (default: BUILD/ui/corvale)")
    ap.add_argument("--keep", help="folder to keep the two callgrind dumps in")
    ap.add_argument("--top", type=int, default=0,
                    help="print this many costliest functions of each, by inclusive cost")
    ap.add_argument("--bound", type=float, help="fail (exit 3) above this game/floor ratio")
    ap.add_argument("--log", help="where the programs' own output goes (default: discarded)")


def programs(args, floor="corvale_floor"):
    """(game, floor, folder for the dumps, where the programs' output goes);
    Failed, saying what is missing, when valgrind or a program is not there."""
    if shutil.which("valgrind") is None:
        raise Failed("valgrind is not installed: tools/install-deps.sh bench")
    game = find_exe(args.game, args.build, "ui/corvale")
    floor = find_exe(None, args.build, f"bench/floor/{floor}")
    folder = args.keep or tempfile.mkdtemp(prefix="corvale-profile-")
    os.makedirs(folder, exist_ok=True)
    log = open(args.log, "ab") if args.log else subprocess.DEVNULL
    return game, floor, folder, log


def in_session(work):
    """work(screen, env) on a private X session, its result returned: the
    programs run as a desktop would start them, without the accessibility bus."""
    with Session() as session:
        env = session.x11_env(drop=("QT_LINUX_ACCESSIBILITY_ALWAYS_ON",))
        screen = Screen(session.display)
        try:
            return work(screen, env)
        finally:
            screen.close()
