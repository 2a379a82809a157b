"""What a desktop session gives every program started in it: a runtime folder
of its own (XDG_RUNTIME_DIR) and a session bus (DBUS_SESSION_BUS_ADDRESS).

Qt asks for the session bus at start. Where there is none it tries to launch
one through dbus-launch, which a bare machine lacks, and libdbus leaks on that
path; so every real run of the game in the tests, the soak, the benchmark and
the package check gets both, as it would on a desktop.

    with PrivateSession() as session:
        subprocess.run([game], env=session.x11_env(":1"))

The bus daemon is started here and ended by its pid; the folder is removed.
"""
import os
import select
import shutil
import subprocess
import tempfile
import time


class PrivateSession:
    def __init__(self, timeout=20):
        self.timeout = timeout
        self.folder = None
        self.bus = None
        self.env = {}

    def __enter__(self):
        self.folder = tempfile.mkdtemp(prefix="corvale-session-")  # mode 0700
        read_end, write_end = os.pipe()
        try:
            self.bus = subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                 f"--address=unix:path={self.folder}/bus", f"--print-address={write_end}"],
                pass_fds=[write_end], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                # It says it cannot raise its file limit when not privileged: noise.
                stderr=subprocess.DEVNULL)
        finally:
            os.close(write_end)
        try:
            address = self._read_line(read_end)
        finally:
            os.close(read_end)
        if not address:
            self.__exit__(None, None, None)
            raise RuntimeError("the session bus did not start")
        self.env = {"XDG_RUNTIME_DIR": self.folder, "DBUS_SESSION_BUS_ADDRESS": address}
        return self

    def x11_env(self, display, drop=()):
        """The environment for a program on X display `display` in this session:
        Qt's X platform, never a Wayland compositor the caller happens to have."""
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", **self.env)
        for var in ("WAYLAND_DISPLAY", *drop):
            env.pop(var, None)
        return env

    def _read_line(self, fd):
        text, deadline = b"", time.monotonic() + self.timeout
        while not text.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([fd], [], [], 0.5)
            if ready:
                chunk = os.read(fd, 256)
                if not chunk:
                    break
                text += chunk
            elif self.bus.poll() is not None:
                break
        return text.decode().strip()

    def __exit__(self, *exc):
        if self.bus is not None and self.bus.poll() is None:
            self.bus.terminate()
            try:
                self.bus.wait(5)
            except subprocess.TimeoutExpired:
                self.bus.kill()
                self.bus.wait()
        if self.folder is not None:
            shutil.rmtree(self.folder, ignore_errors=True)
        return False
