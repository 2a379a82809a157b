"""A private desktop session for one run of the game, and an X client that
watches its top-level windows.

Every script that runs the real game (the end-to-end, window-manager, AT-SPI,
screen-reader and soak tests, the benchmark and profile, the package check and
the screenshot) starts its session here, and imports it the same way: this
folder is on PYTHONPATH.

    with Session(window_manager=True) as session:
        subprocess.run([game], env=session.x11_env())

A session is an Xvfb on a display number it picks itself (-displayfd), a
runtime folder of its own (XDG_RUNTIME_DIR), a session bus, and on request a
window manager (openbox) and the accessibility bus. Qt asks for the session
bus at start; where there is none it tries dbus-launch, which a bare machine
lacks, and libdbus leaks on that path. Everything is started in order and
ended by pid in reverse; what was started on demand or daemonized by itself is
found afterwards by the runtime folder in its environment and ended by pid too.

There is no window manager under bare Xvfb, so whoever sends keys sets the
input focus itself, and closing a window means sending WM_DELETE_WINDOW the
way a window manager would.

As a command, it runs one program in a session and gives back its status:

    python3 -m xsession [--window-manager] [--size WxHxD] [--xvfb-arg ARG] -- COMMAND [ARG ...]
"""
import argparse
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display as xdisplay, error as xerror
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

STEP = 15.0   # seconds one part may take to come up

# What a session sets for its programs; the caller's own values would point elsewhere.
FOREIGN = ("DBUS_", "XDG_", "AT_SPI", "WAYLAND", "QT_", "ASAN", "UBSAN")

TOOLS = {"Xvfb": "xvfb", "dbus-daemon": "dbus", "openbox": "openbox",
         "/usr/libexec/at-spi-bus-launcher": "at-spi2-core"}


class Failed(Exception):
    pass


def now_ns():
    return time.monotonic_ns()


def read_line(fd, proc, timeout):
    """One line a child writes on `fd`; "" if it ends or the time runs out first."""
    text, deadline = b"", time.monotonic() + timeout
    while not text.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([fd], [], [], 0.5)
        if ready:
            chunk = os.read(fd, 256)
            if not chunk:
                break
            text += chunk
        elif proc.poll() is not None:
            break
    return text.decode().strip()


def wait_until(ready, what, timeout=STEP):
    deadline = time.monotonic() + timeout
    while not ready():
        if time.monotonic() > deadline:
            raise Failed(f"{what} did not come up")
        time.sleep(0.05)


def connect(name, timeout=10):
    # Xvfb may announce its number a moment before it listens.
    deadline = time.monotonic() + timeout
    while True:
        try:
            return xdisplay.Display(name)
        except xerror.DisplayConnectionError:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.05)


def end(proc):
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    if proc.stdout:
        proc.stdout.close()


class Session:
    def __init__(self, size="1280x1024x24", window_manager=False, accessibility=False,
                 xvfb_args=()):
        self.size = size
        self.window_manager = window_manager
        self.accessibility = accessibility
        self.xvfb_args = list(xvfb_args)
        self.folder = None
        self.display = None
        self.procs = []        # started here, in order
        self.stragglers = []   # found by the runtime folder at the end
        self.env = {}          # what the session gives each program in it

    @property
    def runtime(self):
        return os.path.join(self.folder, "runtime")

    def __enter__(self):
        missing = [f"{tool} (Debian package {package})" for tool, package in self.tools().items()
                   if shutil.which(tool) is None]
        if missing:
            raise Failed("missing: " + ", ".join(missing))
        self.folder = tempfile.mkdtemp(prefix="corvale-session-")  # mode 0700
        os.mkdir(self.runtime, 0o700)
        try:
            self.display = self.start_xvfb()
            self.env = {"DISPLAY": self.display, "XDG_RUNTIME_DIR": self.runtime}
            self.env["DBUS_SESSION_BUS_ADDRESS"] = self.start_bus()
            if self.window_manager:
                self.start_window_manager()
            if self.accessibility:
                self.start_accessibility_bus()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def tools(self):
        wanted = ["Xvfb", "dbus-daemon"]
        wanted += ["openbox"] * self.window_manager
        wanted += ["/usr/libexec/at-spi-bus-launcher"] * self.accessibility
        return {tool: TOOLS[tool] for tool in wanted}

    def clean_env(self):
        """The caller's environment without what another session set, with this one's."""
        env = {k: v for k, v in os.environ.items() if not k.startswith(FOREIGN)}
        env.update(self.env)
        return env

    def x11_env(self, base=None, drop=()):
        """The environment for a program in this session: Qt's X platform, never
        a Wayland compositor the caller happens to have."""
        env = dict(os.environ if base is None else base, QT_QPA_PLATFORM="xcb", **self.env)
        for var in ("WAYLAND_DISPLAY", *drop):
            env.pop(var, None)
        return env

    def spawn(self, argv, env=None, **kw):
        """A program that the session ends by pid, before what it started itself."""
        kw.setdefault("stdin", subprocess.DEVNULL)
        kw.setdefault("stdout", subprocess.DEVNULL)
        kw.setdefault("stderr", subprocess.DEVNULL)
        proc = subprocess.Popen(argv, env=self.clean_env() if env is None else env, **kw)
        self.procs.append(proc)
        return proc

    def path(self, *parts):
        return os.path.join(self.folder, *parts)

    def start_xvfb(self):
        read_end, write_end = os.pipe()
        try:
            server = self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size,
                                 "-nolisten", "tcp", "-noreset", *self.xvfb_args],
                                env=dict(os.environ), pass_fds=(write_end,))
        finally:
            os.close(write_end)
        # Our end stays open while the server runs: Xvfb stops listening when
        # a later write to a closed pipe fails.
        self.xvfb_pipe = read_end
        number = read_line(read_end, server, STEP)
        if not number:
            raise Failed("Xvfb did not start")
        return ":" + number

    def start_bus(self):
        read_end, write_end = os.pipe()
        try:
            # It says it cannot raise its file limit when not privileged: noise.
            bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                              f"--address=unix:path={self.runtime}/bus",
                              f"--print-address={write_end}"], pass_fds=(write_end,))
        finally:
            os.close(write_end)
        try:
            address = read_line(read_end, bus, STEP)
        finally:
            os.close(read_end)
        if not address:
            raise Failed("the session bus did not start")
        return address

    def start_window_manager(self):
        """openbox, with a home of its own; it announces itself on the root
        window once it manages the screen."""
        home = self.path("home")
        os.makedirs(home, exist_ok=True)
        wm = self.spawn(["openbox", "--sm-disable"],
                        env=dict(self.clean_env(), HOME=home,
                                 XDG_CONFIG_HOME=os.path.join(home, ".config")))
        dpy = connect(self.display)
        check = dpy.intern_atom("_NET_SUPPORTING_WM_CHECK")
        root = dpy.screen().root

        def managed():
            if wm.poll() is not None:
                raise Failed(f"openbox exited with {wm.returncode}")
            return root.get_full_property(check, X.AnyPropertyType) is not None
        try:
            wait_until(managed, "openbox")
        finally:
            dpy.close()

    def start_accessibility_bus(self):
        """The accessibility bus that the game and its readers meet on."""
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                   env=dict(self.clean_env(), GSETTINGS_BACKEND="memory"))
        wait_until(lambda: self.name_owned("org.a11y.Bus"), "the accessibility bus")

    def name_owned(self, name):
        r = subprocess.run(["dbus-send", "--session", "--print-reply",
                            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                           env=self.clean_env(), capture_output=True, text=True)
        return "boolean true" in r.stdout

    def ours(self):
        """Every process still running with this session's runtime folder,
        other than the session's own servers."""
        marker = ("XDG_RUNTIME_DIR=" + self.runtime).encode()
        own = {os.getpid()} | {p.pid for p in self.procs}
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) in own:
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as f:
                    if marker in f.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                pass
        return found

    def end_stragglers(self):
        """What the session's programs left running, before the servers they
        would otherwise report gone."""
        for sig in (signal.SIGTERM, signal.SIGKILL):
            for pid in self.ours():
                try:
                    with open(f"/proc/{pid}/comm") as f:
                        self.stragglers.append(f"{f.read().strip()} ({pid})")
                    os.kill(pid, sig)
                except OSError:
                    pass
            deadline = time.monotonic() + 5
            while self.ours() and time.monotonic() < deadline:
                time.sleep(0.1)

    def __exit__(self, *exc):
        if self.folder is not None:
            self.end_stragglers()
        for proc in reversed(self.procs):
            end(proc)
        self.procs = []
        if self.folder is not None:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None
        if getattr(self, "xvfb_pipe", None) is not None:
            os.close(self.xvfb_pipe)
            self.xvfb_pipe = None
        return False


class Screen:
    """Listens for top-level windows being mapped and unmapped, finds them by
    title, and types, clicks and closes them as a player would."""

    def __init__(self, name):
        self.d = connect(name)
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.sync()
        self.pid_atom = self.d.intern_atom("_NET_WM_PID")
        self.name_atom = self.d.intern_atom("_NET_WM_NAME")
        self.utf8 = self.d.intern_atom("UTF8_STRING")
        self.protocols = self.d.intern_atom("WM_PROTOCOLS")
        self.delete = self.d.intern_atom("WM_DELETE_WINDOW")
        self.mapped = {}   # window id -> window, while on screen

    def close(self):
        self.d.close()

    def next_event(self, deadline_ns):
        """(kind, window, time in ns) of the next map or unmap, None at the deadline."""
        while True:
            while self.d.pending_events():
                ev = self.d.next_event()
                t = now_ns()
                if ev.type == X.MapNotify:
                    self.mapped[ev.window.id] = ev.window
                    return "map", ev.window, t
                if ev.type in (X.UnmapNotify, X.DestroyNotify):
                    if self.mapped.pop(ev.window.id, None) is not None:
                        return "unmap", ev.window, t
            left = deadline_ns - now_ns()
            if left <= 0:
                return None
            select.select([self.d.fileno()], [], [], left / 1e9)

    def drain(self):
        """Takes in the events already queued, so `mapped` is up to date."""
        while self.next_event(now_ns()):
            pass

    def wait(self, kind, pid, timeout, window=None):
        """Waits for a map or unmap of one of pid's windows (or of `window`)."""
        deadline = now_ns() + int(timeout * 1e9)
        while True:
            got = self.next_event(deadline)
            if got is None:
                return None
            k, win, t = got
            if k != kind:
                continue
            if window is not None and win.id != window.id:
                continue
            if window is None and self.pid_of(win) != pid:
                continue
            return win, t

    def pid_of(self, win):
        try:
            prop = win.get_full_property(self.pid_atom, X.AnyPropertyType)
        except xerror.XError:
            return None
        return int(prop.value[0]) if prop and len(prop.value) else None

    def title(self, win):
        try:
            prop = win.get_full_property(self.name_atom, self.utf8)
            if prop:
                return prop.value.decode("utf-8", "replace")
            return win.get_wm_name() or ""
        except xerror.XError:
            return ""

    def windows_of(self, pid):
        return [w for w in self.mapped.values() if self.pid_of(w) == pid]

    def titled(self, pid, title):
        """pid's windows on screen with this title, oldest first."""
        self.drain()
        return [w for w in self.windows_of(pid) if self.title(w) == title]

    def window(self, proc, title, timeout=STEP):
        """The newest of proc's windows titled `title`, once there is one."""
        deadline = time.monotonic() + timeout
        while True:
            if proc.poll() is not None:
                raise Failed(f"the game ended with status {proc.returncode} "
                             f"while waiting for {title!r}")
            found = self.titled(proc.pid, title)
            if found:
                return found[-1]
            if time.monotonic() > deadline:
                shown = [self.title(w) for w in self.windows_of(proc.pid)]
                raise Failed(f"no window titled {title!r}; shown: {shown}")
            time.sleep(0.05)

    def gone(self, win, timeout=STEP):
        """Waits until `win` has left the screen."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.drain()
            if win.id not in self.mapped:
                return
            time.sleep(0.05)
        raise Failed(f"window {self.title(win)!r} stayed open")

    def focus(self, win):
        try:
            win.set_input_focus(X.RevertToParent, X.CurrentTime)
            self.d.sync()
        except xerror.XError:
            pass

    def key(self, win, name, shift=False):
        """Focuses `win` and types the key called `name` (an X keysym name),
        with Shift held down if asked."""
        self.focus(win)
        names = ["Shift_L"] * shift + [name]
        codes = [self.d.keysym_to_keycode(XK.string_to_keysym(n)) for n in names]
        for code in codes:
            xtest.fake_input(self.d, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.sync()

    def click(self, win, x, y):
        """A left click at (x, y) inside `win`."""
        try:
            origin = win.translate_coords(self.root, 0, 0)
        except xerror.XError:
            return
        self.focus(win)
        # translate_coords gives the root's origin seen from the window.
        rx, ry = x - origin.x, y - origin.y
        xtest.fake_input(self.d, X.MotionNotify, x=rx, y=ry)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()

    def pointer_to(self, x, y):
        """Moves the pointer to (x, y) on the screen, as the player's hand would."""
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.sync()

    def close_box(self, win):
        """What a window manager sends when the title bar's close box is pressed."""
        msg = xevent.ClientMessage(
            window=win, client_type=self.protocols,
            data=(32, [self.delete, X.CurrentTime, 0, 0, 0]))
        try:
            win.send_event(msg)
            self.d.sync()
        except xerror.XError:
            pass


def run(command, **session):
    """Runs `command` in a session of its own; its exit status is ours."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        with Session(**session) as s:
            return subprocess.call(command, env=s.x11_env())
    except Failed as e:
        print("FAIL:", e, file=sys.stderr)
        return 1


def main(argv=None):
    ap = argparse.ArgumentParser(prog="python3 -m xsession",
                                 description="Runs a command in a private X session.")
    ap.add_argument("--window-manager", action="store_true", help="under openbox")
    ap.add_argument("--size", default="1280x1024x24")
    ap.add_argument("--xvfb-arg", action="append", default=[], metavar="ARG")
    ap.add_argument("command", nargs=argparse.REMAINDER)
    args = ap.parse_args(argv)
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        ap.error("no command given")
    return run(command, size=args.size, window_manager=args.window_manager,
               xvfb_args=args.xvfb_arg)


if __name__ == "__main__":
    sys.exit(main())
