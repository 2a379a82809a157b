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
window manager (openbox), a Wayland compositor (weston) and the accessibility
bus. Qt asks for the session
bus at start; where there is none it tries dbus-launch, which a bare machine
lacks, and libdbus leaks on that path. Everything is started in order and
ended by pid in reverse; what was started on demand or daemonized by itself is
found afterwards by the runtime folder in its environment and ended by pid too.

There is no window manager under bare Xvfb, so whoever sends keys sets the
input focus itself, and closing a window means sending WM_DELETE_WINDOW the
way a window manager would.

With a compositor (Session(compositor=True)), weston runs on the Xvfb with its
X11 backend, its one output an X window that fills the screen, and the game
runs natively on Wayland with no X display at all (wayland_env). weston's
headless backend has no seat; this one does: keys and clicks sent to the X
server through XTEST reach its clients as a real keyboard's and pointer's
(Seat), and the X window's pixels are the output's.

As a command, it runs one program in a session and gives back its status:

    python3 -m xsession [--window-manager | --compositor [--scale N]] [--size WxHxD]
                        [--xvfb-arg ARG] -- COMMAND [ARG ...]
"""
import argparse
import os
import select
import shutil
import signal
import subprocess
import struct
import sys
import tempfile
import time
import zlib

from Xlib import X, XK, display as xdisplay, error as xerror
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

STEP = 15.0   # seconds one part may take to come up

# What a session sets for its programs; the caller's own values would point elsewhere.
FOREIGN = ("DBUS_", "XDG_", "AT_SPI", "WAYLAND", "QT_", "ASAN", "UBSAN", "LSAN")

TOOLS = {"Xvfb": "xvfb", "dbus-daemon": "dbus", "openbox": "openbox",
         "/usr/libexec/at-spi-bus-launcher": "at-spi2-core", "weston": "weston"}

# The compositor without what stands between a test and the windows: no idle
# blanking (after five idle minutes weston stops repainting), no fades (its
# close fade drops keys for about a second after a box goes), no panel, and
# no on-screen keyboard over the windows whenever a text field has the focus.
WESTON_INI = """\
[core]
idle-time=0
[input-method]
path=
[shell]
close-animation=none
startup-animation=none
focus-animation=none
panel-position=none
"""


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
                 xvfb_args=(), compositor=False, scale=1):
        self.size = size
        self.window_manager = window_manager
        self.compositor = compositor
        self.scale = scale
        self.wayland_display = None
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
            if self.compositor:
                self.start_compositor()
            if self.accessibility:
                self.start_accessibility_bus()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def tools(self):
        wanted = ["Xvfb", "dbus-daemon"]
        wanted += ["openbox"] * self.window_manager
        wanted += ["weston"] * self.compositor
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

    def wayland_env(self, base=None, drop=()):
        """The environment for a program natively on this session's compositor:
        Qt's Wayland platform and no X display to fall back on."""
        env = dict(os.environ if base is None else base, **self.env,
                   QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=self.wayland_display)
        for var in ("DISPLAY", *drop):
            env.pop(var, None)
        return env

    def game_env(self, base=None, drop=()):
        """The environment for the game: on the compositor where there is one, else on X."""
        return (self.wayland_env if self.compositor else self.x11_env)(base, drop)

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

    def start_compositor(self):
        """weston on the Xvfb, its output the whole screen at the session's scale."""
        with open(self.path("weston.ini"), "w") as f:
            f.write(WESTON_INI)
        width, height = (int(n) // self.scale for n in self.size.split("x")[:2])
        self.wayland_display = "wayland-corvale"
        weston = self.spawn(["weston", "--backend=x11-backend.so", "--use-pixman",
                             f"--width={width}", f"--height={height}", f"--scale={self.scale}",
                             f"--socket={self.wayland_display}", "--idle-time=0",
                             "--config=" + self.path("weston.ini"),
                             "--log=" + self.path("weston.log")],
                            env=dict(self.clean_env(), HOME=self.path()))
        dpy = connect(self.display)
        root = dpy.screen().root

        # Up once its shell has drawn the desktop's ground: the output is
        # black until then, and a picture taken before would show it still.
        def shown():
            if weston.poll() is not None:
                raise Failed(f"weston exited with {weston.returncode}")
            if not os.path.exists(os.path.join(self.runtime, self.wayland_display)):
                return False
            output = [w for w in root.query_tree().children
                      if w.get_attributes().map_state == X.IsViewable]
            if not output:
                return False
            box = output[0].get_geometry()
            centre = output[0].get_image(box.width // 2, box.height // 2, 1, 1, X.ZPixmap,
                                         0xFFFFFFFF)
            return any(centre.data[:3])
        try:
            wait_until(shown, "weston")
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
        press(self.d, name, shift)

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


def press(d, name, shift=False):
    """Types the key called `name` (an X keysym name) through XTEST, with
    Shift held down if asked, to whatever has the X input focus."""
    names = ["Shift_L"] * shift + [name]
    codes = [d.keysym_to_keycode(XK.string_to_keysym(n)) for n in names]
    for code in codes:
        xtest.fake_input(d, X.KeyPress, code)
    for code in reversed(codes):
        xtest.fake_input(d, X.KeyRelease, code)
    d.sync()


class Picture:
    """What the compositor's output shows: rows of (red, green, blue)."""

    def __init__(self, width, height, bgrx):
        self.width, self.height, self.data = width, height, bgrx

    def pixel(self, x, y):
        i = 4 * (y * self.width + x)
        b, g, r = self.data[i:i + 3]
        return r, g, b

    def png(self, path):
        """Writes the picture as a PNG (8-bit RGB), to look at."""
        rows = b"".join(b"\0" + bytes(c for x in range(self.width) for c in self.pixel(x, y))
                        for y in range(self.height))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body)))
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n"
                    + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


class Seat:
    """The compositor's keyboard and pointer, and its output's pixels,
    reached through the X server it shows its output on: keys and clicks go
    to the Wayland window the compositor gives them to, as a player's do."""

    def __init__(self, session):
        self.d = connect(session.display)
        root = self.d.screen().root
        self.output = next(w for w in root.query_tree().children
                           if w.get_attributes().map_state == X.IsViewable)
        self.output.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.d.sync()

    def close(self):
        self.d.close()

    def key(self, name, shift=False):
        press(self.d, name, shift)

    def type(self, text):
        """Types `text`, one key a character (letters, digits, space and dot)."""
        names = {" ": "space", ".": "period"}
        for ch in text:
            press(self.d, names.get(ch, ch.lower()), shift=ch.isupper())

    def point(self, x, y):
        """The pointer to (x, y) of the output, in its pixels."""
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.sync()

    def click(self, x, y):
        """A left click at (x, y) of the output, in its pixels."""
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()

    def drag(self, start, end, steps=10):
        """The left button held from `start` to `end`, (x, y) of the output,
        moved in steps as a hand moves it."""
        (x0, y0), (x1, y1) = start, end
        self.point(x0, y0)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        self.d.sync()
        # The program asks the compositor to move its window once it has
        # the press: a hand that moves on at once is gone by then.
        time.sleep(0.3)
        for i in range(1, steps + 1):
            time.sleep(0.03)
            self.point(x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()

    def picture(self):
        box = self.output.get_geometry()
        image = self.output.get_image(0, 0, box.width, box.height, X.ZPixmap, 0xFFFFFFFF)
        return Picture(box.width, box.height, image.data)


def run(command, **session):
    """Runs `command` in a session of its own; its exit status is ours."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        with Session(**session) as s:
            return subprocess.call(command, env=s.game_env())
    except Failed as e:
        print("FAIL:", e, file=sys.stderr)
        return 1


def main(argv=None):
    ap = argparse.ArgumentParser(prog="python3 -m xsession",
                                 description="Runs a command in a private X session.")
    ap.add_argument("--window-manager", action="store_true", help="under openbox")
    ap.add_argument("--compositor", action="store_true", help="natively on weston")
    ap.add_argument("--scale", type=int, default=1, help="the compositor's output scale")
    ap.add_argument("--size", default="1280x1024x24")
    ap.add_argument("--xvfb-arg", action="append", default=[], metavar="ARG")
    ap.add_argument("command", nargs=argparse.REMAINDER)
    args = ap.parse_args(argv)
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        ap.error("no command given")
    return run(command, size=args.size, window_manager=args.window_manager,
               xvfb_args=args.xvfb_arg, compositor=args.compositor, scale=args.scale)


if __name__ == "__main__":
    sys.exit(main())
