#!/usr/bin/env python3
"""Runs a command on its own Xvfb with a decorating window manager (openbox).

    under_openbox.py [--screen WIDTHxHEIGHT] COMMAND [ARG ...]

The screen is 1280 x 1024 unless given. The command sees DISPLAY, QT_QPA_PLATFORM=xcb and
a D-Bus session bus of its own, and its exit status is ours. Window frames, placement of transient boxes and
the keyboard focus are then the window manager's, as on a player's desktop.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

TIMEOUT = 15.0


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def start_xvfb(size):
    for _ in range(20):
        number = random.randrange(100, 1000)
        if os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", f"{size}x24",
                                   "-nolisten", "tcp"], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + TIMEOUT
        while server.poll() is None and time.monotonic() < deadline:
            try:
                return server, f":{number}", display.Display(f":{number}")
            except Exception:
                time.sleep(0.1)
        if server.poll() is None:
            server.kill()
        server.wait()
    fail("Xvfb did not come up")


def wait_for_window_manager(dpy, wm):
    """openbox announces itself on the root window once it manages the screen."""
    check = dpy.intern_atom("_NET_SUPPORTING_WM_CHECK")
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if wm.poll() is not None:
            fail(f"openbox exited with {wm.returncode}")
        if dpy.screen().root.get_full_property(check, X.AnyPropertyType) is not None:
            return
        time.sleep(0.1)
    fail("openbox did not take the screen")


def main():
    command = sys.argv[1:]
    size = "1280x1024"
    if command[:1] == ["--screen"] and len(command) > 1:
        size, command = command[1], command[2:]
    if not command:
        fail("no command given")
    packages = {"Xvfb": "xvfb", "openbox": "openbox", "xdotool": "xdotool",
                "dbus-run-session": "dbus"}
    for tool, package in packages.items():
        if shutil.which(tool) is None:
            fail(f"{tool} is missing: install the Debian package {package}")
    server, name, dpy = start_xvfb(size)
    wm = None
    try:
        with tempfile.TemporaryDirectory() as home:
            env = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb", HOME=home,
                       XDG_RUNTIME_DIR=home, XDG_CONFIG_HOME=os.path.join(home, "config"))
            env.pop("WAYLAND_DISPLAY", None)
            wm = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            wait_for_window_manager(dpy, wm)
            # A session bus of its own, as on a desktop: Qt's X platform
            # looks for one, and without it D-Bus leaves an allocation behind
            # that a sanitizer build reports.
            status = subprocess.call(["dbus-run-session", "--"] + command, env=env)
    finally:
        if wm is not None and wm.poll() is None:
            wm.terminate()
            wm.wait(timeout=TIMEOUT)
        dpy.close()
        server.terminate()
        server.wait(timeout=TIMEOUT)
    sys.exit(status)


if __name__ == "__main__":
    main()
