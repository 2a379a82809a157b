#!/usr/bin/env python3
"""End-to-end run of the real game on its own Xvfb.

    PYTHONPATH=pylib tests/ui/e2e_xvfb.py PATH-TO-CORVALE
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
"""
import argparse
import os
import shlex
import subprocess
import sys
import time

from Xlib import X

import texts
from xsession import STEP, Failed, Screen, Session

ICON_SIZES = {(16, 16), (32, 32), (48, 48), (128, 128), (256, 256)}
# No frame without a window manager: the inner area is the whole window.
MAIN_PLACE = (257, 105, 427, 524)


def answer(screen, game, title, timeout):
    """Enter on the box titled `title`, which must then leave the screen."""
    box = screen.window(game, title, timeout)
    # The box takes keys a moment after it maps.
    time.sleep(0.2)
    screen.key(box, "Return")
    screen.gone(box, timeout)


def icon_sizes(screen, window):
    """_NET_WM_ICON holds width, height and the pixels of each size, one after another."""
    icon = window.get_full_property(screen.d.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
    data = list(icon.value) if icon is not None else []
    sizes = set()
    while len(data) >= 2:
        width, height = data[0], data[1]
        sizes.add((width, height))
        data = data[2 + width * height:]
    return sizes


def play(screen, game, box_caption, first_within, step):
    for i in range(len(texts.INTRO)):
        answer(screen, game, box_caption, first_within if i == 0 else step)
    answer(screen, game, texts.NAME_PROMPT, step)
    main_window = screen.window(game, texts.DEFAULT_CAPTION, step)
    place = main_window.get_geometry()
    if (place.x, place.y, place.width, place.height) != MAIN_PLACE:
        raise Failed(f"main window at {place.x},{place.y} {place.width}x{place.height}")
    missing = ICON_SIZES - icon_sizes(screen, main_window)
    if missing:
        raise Failed(f"the main window's icon lacks the sizes {sorted(missing)}")
    screen.close_box(main_window)
    try:
        status = game.wait(timeout=step)
    except subprocess.TimeoutExpired:
        raise Failed("the game did not end after its main window was closed") from None
    if status != 0:
        raise Failed(f"the game ended with status {status}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--title", help="the boxes' caption (default: from the program's name)")
    parser.add_argument("--first-box-within", type=float, default=STEP, metavar="SECONDS")
    parser.add_argument("--run-with", default="", metavar="COMMAND",
                        help="the program that starts the game, with its arguments")
    args = parser.parse_args()
    step = max(STEP, args.first_box_within) if args.run_with else STEP
    game_path = os.path.abspath(args.game)
    box_caption = args.title or texts.box_caption(game_path)

    game = None
    try:
        with Session(size="1024x768x24") as session:
            screen = Screen(session.display)
            try:
                game = subprocess.Popen(shlex.split(args.run_with) + [game_path],
                                        env=session.x11_env())
                play(screen, game, box_caption, args.first_box_within, step)
            finally:
                if game is not None and game.poll() is None:
                    game.kill()
                    game.wait()
                screen.close()
    except Failed as e:
        print("FAIL:", e, file=sys.stderr)
        return 1
    print("ok: start-up answered, main window shown and closed, status 0")
    return 0


if __name__ == "__main__":
    sys.exit(main())
