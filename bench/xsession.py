"""A private X server and a small X client that watches top-level windows.

Shared by the benchmark and the soak. There is no window manager under bare
Xvfb, so whoever sends keys sets the input focus itself, and closing a window
means sending WM_DELETE_WINDOW the way a window manager would.
"""
import os
import select
import subprocess
import time

from Xlib import X, XK, display as xdisplay, error as xerror
from Xlib.ext import xtest
from Xlib.protocol import event as xevent


def now_ns():
    return time.monotonic_ns()


class Xvfb:
    """Xvfb on a display number it picks itself (-displayfd), stopped on exit."""

    def __init__(self, size="1280x1024x24"):
        self.size = size
        self.proc = None
        self.name = None

    def __enter__(self):
        rfd, wfd = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(wfd), "-screen", "0", self.size,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(wfd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(wfd)
        # Read up to the newline, and keep our end open: Xvfb stops listening
        # when its later write to a closed pipe fails.
        self.rfd = rfd
        number = ""
        deadline = time.monotonic() + 20
        while not number.endswith("\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([rfd], [], [], 1)
            if ready:
                chunk = os.read(rfd, 32).decode()
                if not chunk:
                    break
                number += chunk
        number = number.strip()
        if not number:
            self.__exit__(None, None, None)
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number
        return self

    def __exit__(self, *exc):
        if getattr(self, "rfd", None) is not None:
            os.close(self.rfd)
            self.rfd = None
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        return False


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


class Screen:
    """Listens for top-level windows being created, mapped and unmapped."""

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

    def focus(self, win):
        try:
            win.set_input_focus(X.RevertToParent, X.CurrentTime)
            self.d.sync()
        except xerror.XError:
            pass

    def key(self, win, name):
        """Focuses `win` and types the key called `name` (an X keysym name)."""
        self.focus(win)
        code = self.d.keysym_to_keycode(XK.string_to_keysym(name))
        xtest.fake_input(self.d, X.KeyPress, code)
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
