#!/usr/bin/env python3
"""Runs a command on its own Xvfb with a decorating window manager (openbox).

    PYTHONPATH=pylib tests/ui/under_openbox.py [--screen WIDTHxHEIGHT] COMMAND [ARG ...]

The screen is 1280 x 1024 unless given. The command sees DISPLAY,
QT_QPA_PLATFORM=xcb, a runtime folder and a D-Bus session bus of its own, and
its exit status is ours. Window frames, placement of transient boxes and the
keyboard focus are then the window manager's, as on a player's desktop.
"""
import sys

import xsession

if __name__ == "__main__":
    command, size = sys.argv[1:], "1280x1024"
    if command[:1] == ["--screen"] and len(command) > 1:
        size, command = command[1], command[2:]
    if not command:
        sys.exit("under_openbox.py: no command given")
    sys.exit(xsession.run(command, size=size + "x24", window_manager=True))
