"""What the accessibility tests add to a private session (xsession.Session
with its accessibility bus): a home, configuration, data and cache folder of
their own, logs, and for the screen-reader test speech-dispatcher and Orca.
What it starts it ends by process id; what they start on demand or daemonize
by themselves the session finds by its runtime folder and ends by pid.
"""
import os
import subprocess

from xsession import end, wait_until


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

    def __init__(self, tmp, session):
        self.tmp = tmp
        self.procs = []
        for name in ("home", "config", "data", "cache", "orca"):
            os.mkdir(self.path(name), 0o700)
        self.env = session.clean_env()
        self.env.update(HOME=self.path("home"), XDG_CONFIG_HOME=self.path("config"),
                        XDG_DATA_HOME=self.path("data"), XDG_CACHE_HOME=self.path("cache"),
                        GSETTINGS_BACKEND="memory", LC_ALL="C.UTF-8", LANG="C.UTF-8")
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

    def start_orca(self):
        """speech-dispatcher, then Orca; the caller waits for Orca's first words."""
        conf = self.path("config", "speech-dispatcher")
        os.mkdir(conf)
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        with open(self.path("home", ".libao"), "w") as f:
            f.write(LIBAO_CONF)
        self.spawn(["speech-dispatcher", "--run-single", "--timeout", "0"], log="speechd.err")
        sock = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        wait_until(lambda: os.path.exists(sock), "speech-dispatcher")

        with open(self.path("orca", "orca-customizations.py"), "w") as f:
            f.write(ORCA_CUSTOMIZATIONS.format(log=self.speech_log))
        # NO_AT_BRIDGE: Orca's own windows stay out of the tree it reads.
        self.spawn(["orca", "-u", self.path("orca")], env=dict(self.env, NO_AT_BRIDGE="1"),
                   log="orca.err")

    def stop(self):
        for proc in reversed(self.procs):
            end(proc)
        self.procs = []
