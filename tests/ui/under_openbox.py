#!/usr/bin/env python3
"""Runs a command on its own Xvfb with a decorating window manager (openbox).

    PYTHONPATH=pylib tests/ui/under_openbox.py COMMAND [ARG ...]

The screen is 1280 x 1024. The command sees DISPLAY, QT_QPA_PLATFORM=xcb, a
runtime folder and a D-Bus session bus of its own, and its exit status is
ours. Window frames, placement of transient boxes and the keyboard focus are
then the window manager's, as on a player's desktop.
"""
import sys

import xsession

if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("under_openbox.py: no command given")
    sys.exit(xsession.run(sys.argv[1:], window_manager=True))
