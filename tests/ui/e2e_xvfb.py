#!/usr/bin/env python3
"""End-to-end run of the real game on its own Xvfb.

    PYTHONPATH=pylib tests/ui/e2e_xvfb.py PATH-TO-CORVALE [--screenshot DIR]
    PYTHONPATH=pylib tests/ui/e2e_xvfb.py --title corvale --first-box-within 900 tools/play.sh
    PYTHONPATH=pylib tests/ui/e2e_xvfb.py \
        --run-with "$(cmake -DARCH=arm64 -P cmake/cross/emulator.cmake)" ARM64-CORVALE

Answers the five start-up messages and the name prompt with Enter, waits for
the main window titled "Corvale- Mr. Nobody", closes it the way a window
manager does (WM_DELETE_WINDOW) and expects exit status 0. No window manager
runs, so the X input focus is set on every box before a key goes to it.
The game runs with a private session bus and runtime folder, as on a desktop.
A command that builds the game first (tools/play.sh) needs --title, the boxes'
caption, and a longer wait for the first box.
--run-with starts the game through another program, qemu-user for a game built
for another architecture; every step then gets the first box's wait, qemu
being that much slower.
With --screenshot it also opens the trade window and saves the screen there
(needs ImageMagick's import).
"""
import argparse
import os
import shlex
import subprocess
import sys
import time

from Xlib import X, XK, protocol
from Xlib.error import XError
from Xlib.ext import xtest

from xsession import Failed, Session, connect

STEP_TIMEOUT = 15.0
MAIN_TITLE = "Corvale- Mr. Nobody"
NAME_PROMPT = "What is your name?"


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def title(dpy, window):
    try:
        name = window.get_full_property(dpy.intern_atom("_NET_WM_NAME"),
                                        dpy.intern_atom("UTF8_STRING"))
        if name is not None:
            return name.value.decode("utf-8")
        return window.get_wm_name() or ""
    except XError:
        return ""


def shown_windows(dpy):
    """The mapped top-level windows by title; without a WM they are the root's children."""
    found = {}
    for window in dpy.screen().root.query_tree().children:
        try:
            if window.get_attributes().map_state == X.IsViewable:
                found.setdefault(title(dpy, window), window)
        except XError:
            pass
    return found


def wait_for(dpy, game, wanted, timeout=None):
    timeout = timeout or STEP_TIMEOUT
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if game.poll() is not None:
            fail(f"the game exited with {game.returncode} while waiting for {wanted!r}")
        windows = shown_windows(dpy)
        if wanted in windows:
            return windows[wanted]
        time.sleep(0.05)
    fail(f"no window titled {wanted!r}; shown: {sorted(shown_windows(dpy))}")


def press(dpy, window, keysym):
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    dpy.sync()
    time.sleep(0.2)
    code = dpy.keysym_to_keycode(keysym)
    xtest.fake_input(dpy, X.KeyPress, code)
    xtest.fake_input(dpy, X.KeyRelease, code)
    dpy.sync()


def gone(dpy, window):
    deadline = time.monotonic() + STEP_TIMEOUT
    while time.monotonic() < deadline:
        try:
            if window.get_attributes().map_state != X.IsViewable:
                return
        except XError:
            return
        time.sleep(0.05)
    fail(f"window {title(dpy, window)!r} stayed open")


def answer_startup(dpy, game, app_title, first_within):
    enter = XK.string_to_keysym("Return")
    for i in range(5):
        box = wait_for(dpy, game, app_title, first_within if i == 0 else STEP_TIMEOUT)
        press(dpy, box, enter)
        gone(dpy, box)
    prompt = wait_for(dpy, game, NAME_PROMPT)
    press(dpy, prompt, enter)
    gone(dpy, prompt)


def has_fish_icon(dpy, window):
    """_NET_WM_ICON holds width, height and the pixels of each size, one after another."""
    icon = window.get_full_property(dpy.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
    data = list(icon.value) if icon is not None else []
    sizes = []
    while len(data) >= 2:
        width, height = data[0], data[1]
        sizes.append((width, height))
        data = data[2 + width * height:]
    return {(16, 16), (32, 32), (48, 48), (128, 128), (256, 256)} <= set(sizes)


def close_window(dpy, window):
    protocols = dpy.intern_atom("WM_PROTOCOLS")
    delete = dpy.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event)
    dpy.sync()


def main():
    global STEP_TIMEOUT  # --run-with widens every step's wait
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--screenshot", metavar="DIR")
    parser.add_argument("--title", help="the boxes' caption (default: from the program's name)")
    parser.add_argument("--first-box-within", type=float, default=STEP_TIMEOUT, metavar="SECONDS")
    parser.add_argument("--run-with", default="", metavar="COMMAND",
                        help="the program that starts the game, with its arguments")
    args = parser.parse_args()
    if args.run_with:
        STEP_TIMEOUT = max(STEP_TIMEOUT, args.first_box_within)
    game_path = os.path.abspath(args.game)
    base = os.path.basename(game_path).split(".")[0]
    app_title = args.title or base[:1] + base[1:].lower()

    game = None
    try:
        with Session(size="1024x768x24") as session:
            dpy = connect(session.display)
            try:
                game = subprocess.Popen(shlex.split(args.run_with) + [game_path],
                                        env=session.x11_env())
                play(dpy, game, app_title, args, session.display)
            finally:
                if game is not None and game.poll() is None:
                    game.kill()
                    game.wait()
                dpy.close()
    except Failed as e:
        fail(str(e))
    print("ok: start-up answered, main window shown and closed, status 0")


def play(dpy, game, app_title, args, name):
    answer_startup(dpy, game, app_title, args.first_box_within)
    main_window = wait_for(dpy, game, MAIN_TITLE)
    # No frame without a window manager: the inner area is the whole window.
    place = main_window.get_geometry()
    if (place.x, place.y, place.width, place.height) != (257, 105, 427, 524):
        fail(f"main window at {place.x},{place.y} {place.width}x{place.height}")
    if not has_fish_icon(dpy, main_window):
        fail("the main window lacks a size of its icon: 16, 32, 48, 128 and 256 px")
    if args.screenshot:
        take_screenshot(dpy, game, name, main_window, args.screenshot)
    close_window(dpy, main_window)
    try:
        status = game.wait(timeout=STEP_TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("the game did not end after its main window was closed")
    if status != 0:
        fail(f"the game ended with status {status}")


def take_screenshot(dpy, game, name, main_window, folder):
    geometry = main_window.get_geometry()
    x, y = geometry.x + 240 + 60, geometry.y + 296 + 28
    xtest.fake_input(dpy, X.MotionNotify, x=x, y=y)
    xtest.fake_input(dpy, X.ButtonPress, 1)
    xtest.fake_input(dpy, X.ButtonRelease, 1)
    dpy.sync()
    wait_for(dpy, game, MAIN_TITLE)
    time.sleep(1.0)
    os.makedirs(folder, exist_ok=True)
    subprocess.run(["import", "-display", name, "-window", "root",
                    os.path.join(folder, "windows.png")], check=True)


if __name__ == "__main__":
    main()
