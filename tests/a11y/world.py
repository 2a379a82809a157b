"""A private desktop session for the accessibility tests.

Its own session bus and accessibility bus and, for the screen-reader test, its
own speech-dispatcher and Orca, with their own home, configuration, data,
cache and runtime folders. Everything it starts is ended by process id; what
was started on demand or daemonized on its own is found afterwards by this
session's runtime folder in its environment, and ended by pid too.
"""
import os
import signal
import subprocess
import time

STEP = 15.0   # seconds one part may take to come up


class Failed(Exception):
    pass


# Orca loads this from its preferences folder: every utterance goes to a file
# the moment it is spoken (Orca's own debug file is flushed only at exit).
# Of the keys, only typed letters and digits are echoed, as a player hears
# them; Tab, Return and Shift would only stand between the game's lines.
ORCA_CUSTOMIZATIONS = """\
import logging
import orca.settings
for _name in ("enableModifierKeys", "enableFunctionKeys", "enableActionKeys",
              "enableNavigationKeys", "enableDiacriticalKeys"):
    setattr(orca.settings, _name, False)
_handler = logging.FileHandler({log!r}, encoding="utf-8")
_handler.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(_handler)
"""

# speech-dispatcher's dummy module answers at once; a real synthesizer with no
# sound device to open would leave Orca waiting after its first utterance. The
# module's sound goes to libao's null driver: with no device at all,
# speech-dispatcher gives up as it starts.
SPEECHD_CONF = """\
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "libao"
"""
LIBAO_CONF = "default_driver=null\n"


def other_orcas():
    """Orca runs once per user; a second one ends at start, so this says who is there."""
    r = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                       capture_output=True, text=True)
    return r.stdout.split()


class World:
    """Started in order, ended by pid in reverse."""

    def __init__(self, tmp):
        self.tmp = tmp
        self.procs = []
        self.stragglers = []
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("DBUS_", "XDG_", "AT_SPI", "WAYLAND", "QT_", "ASAN",
                                         "UBSAN"))}
        for name in ("home", "config", "data", "cache", "runtime", "orca"):
            os.mkdir(self.path(name), 0o700)
        self.env.update(HOME=self.path("home"), XDG_CONFIG_HOME=self.path("config"),
                        XDG_DATA_HOME=self.path("data"), XDG_CACHE_HOME=self.path("cache"),
                        XDG_RUNTIME_DIR=self.path("runtime"), GSETTINGS_BACKEND="memory",
                        LC_ALL="C.UTF-8", LANG="C.UTF-8")
        self.speech_log = self.path("speech.log")

    def path(self, *parts):
        return os.path.join(self.tmp, *parts)

    def spawn(self, argv, env=None, log=None, **kw):
        err = open(self.path(log), "w") if log else subprocess.DEVNULL
        kw.setdefault("stdout", err)
        try:
            proc = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL,
                                    stderr=err, **kw)
        finally:
            if log:
                err.close()
        self.procs.append(proc)
        return proc

    def log(self, name):
        try:
            with open(self.path(name), errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def start_buses(self, display):
        """The session bus, and the accessibility bus the game and Orca meet on."""
        self.env["DISPLAY"] = display
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                          "--address=unix:path=" + self.path("runtime", "bus")],
                         stdout=subprocess.PIPE, text=True, log="dbus.err")
        address = bus.stdout.readline().strip()
        if not address:
            raise Failed("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                   log="at-spi.err")
        self.wait(lambda: self.name_owned("org.a11y.Bus"), "the accessibility bus")

    def start_orca(self):
        """speech-dispatcher, then Orca; the caller waits for Orca's first words."""
        conf = self.path("config", "speech-dispatcher")
        os.mkdir(conf)
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        with open(self.path("home", ".libao"), "w") as f:
            f.write(LIBAO_CONF)
        self.spawn(["speech-dispatcher", "--run-single", "--timeout", "0"], log="speechd.err")
        sock = self.path("runtime", "speech-dispatcher", "speechd.sock")
        self.wait(lambda: os.path.exists(sock), "speech-dispatcher")

        with open(self.path("orca", "orca-customizations.py"), "w") as f:
            f.write(ORCA_CUSTOMIZATIONS.format(log=self.speech_log))
        # NO_AT_BRIDGE: Orca's own windows stay out of the tree it reads.
        self.spawn(["orca", "-u", self.path("orca")], env=dict(self.env, NO_AT_BRIDGE="1"),
                   log="orca.err")

    def wait(self, ready, what, timeout=STEP):
        deadline = time.monotonic() + timeout
        while not ready():
            if time.monotonic() > deadline:
                raise Failed(f"{what} did not come up")
            time.sleep(0.05)

    def name_owned(self, name):
        r = subprocess.run(["dbus-send", "--session", "--print-reply",
                            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                           env=self.env, capture_output=True, text=True)
        return "boolean true" in r.stdout

    def ours(self):
        """Every process still running with this session's runtime folder."""
        marker = ("XDG_RUNTIME_DIR=" + self.env["XDG_RUNTIME_DIR"]).encode()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as f:
                    if marker in f.read().split(b"\0"):
                        found.append(int(entry))
            except OSError:
                pass
        return found

    def stop(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
            if proc.stdout:
                proc.stdout.close()
        for sig in (signal.SIGTERM, signal.SIGKILL):
            left = self.ours()
            for pid in left:
                try:
                    with open(f"/proc/{pid}/comm") as f:
                        self.stragglers.append(f"{f.read().strip()} ({pid})")
                    os.kill(pid, sig)
                except (OSError, ProcessLookupError):
                    pass
            deadline = time.monotonic() + 5
            while self.ours() and time.monotonic() < deadline:
                time.sleep(0.1)
