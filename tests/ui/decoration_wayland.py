#!/usr/bin/python3
"""What a box's decoration offers natively on Wayland, read from the
compositor's pixels: the game's boxes a close box alone, which closes them,
and a title bar that moves them; and Qt's own decoration, on a dialog that asks for no more, still minimise
and maximise too.

    PYTHONPATH=pylib:tests/a11y tests/ui/decoration_wayland.py [--scale N] \\
        PATH-TO-CORVALE PATH-TO-QT_DECORATION

weston (xsession's compositor) draws no decorations: Qt's Wayland platform
draws each window's, or the game its boxes' own (ui/desktop/titlebar.h).
A window is found on the output as what changed since the empty desktop;
the glyphs on the right of its title bar are counted as runs of columns
inked against the bar's ground. The day Qt's decoration shows the dialog
(qt_decoration.cpp) one glyph, Qt honours the flags, and the boxes' own
title bar can go: the check says so.
"""
import argparse
import os
import signal
import subprocess
import sys
import tempfile
import time

import atspi_view as view  # libatspi finds its bus only when first used
import texts
from world import World
from xsession import STEP, Failed, Seat, Session


def changed(before, after):
    """The bounding box (left, top, right, bottom) of what differs, or None."""
    w, h = after.width, after.height
    rows = [y for y in range(h) if before.data[4 * w * y:4 * w * (y + 1)]
            != after.data[4 * w * y:4 * w * (y + 1)]]
    if not rows:
        return None
    top, bottom = rows[0], rows[-1]
    cols = [x for x in range(w)
            if any(before.pixel(x, y) != after.pixel(x, y) for y in range(top, bottom + 1, 4))]
    return cols[0], top, cols[-1], bottom


def settled(seat):
    """The output once two pictures in a row are the same."""
    last = seat.picture()
    for _ in range(50):
        time.sleep(0.1)
        picture = seat.picture()
        if picture.data == last.data:
            return picture
        last = picture
    raise Failed("the output never settled")


def window_on(seat, empty, what):
    """The new window's box on the output once it has stopped changing."""
    deadline, last = time.monotonic() + STEP, None
    while time.monotonic() < deadline:
        picture = seat.picture()
        box = changed(empty, picture)
        if box is not None and last is not None and picture.data == last.data:
            return picture, box
        last = picture
        time.sleep(0.1)
    raise Failed(f"{what} did not come on the output")


def glyphs(picture, box, scale):
    """(left, right) of each glyph on the right of the box's title bar."""
    left, top, right, _ = box
    ys = range(top + 5 * scale, top + 24 * scale)
    xs = range(right - 90 * scale, right - 3 * scale)
    ground = max(((picture.pixel(x, y), 1) for x in xs for y in ys),
                 key=lambda c: sum(1 for x in xs[::3] for y in ys[::3]
                                   if picture.pixel(x, y) == c[0]))[0]

    def inked(x):
        return any(sum(abs(a - b) for a, b in zip(picture.pixel(x, y), ground)) > 90 for y in ys)
    runs, gap = [], 2 * scale
    for x in xs:
        if inked(x):
            if runs and x - runs[-1][1] <= gap:
                runs[-1][1] = x
            else:
                runs.append([x, x])
    return [tuple(r) for r in runs]


def check(ok, text):
    if not ok:
        raise Failed(text)
    print("ok:  ", text, flush=True)


def qts_own(session, seat, empty, helper, scale):
    proc = session.spawn([helper], env=session.wayland_env())
    try:
        picture, box = window_on(seat, empty, "Qt's own decoration")
        found = glyphs(picture, box, scale)
        if len(found) == 1:
            raise Failed("Qt's own decoration now draws a close box alone on a dialog that asks "
                         "for no more: Qt honours the flags, and the boxes' own title bar "
                         "(ui/desktop/titlebar.h) can go")
        check(len(found) == 3, f"Qt's own decoration draws {len(found)} glyphs, expected 3 "
                               "(minimise, maximise, close) on a dialog that asks for a close "
                               "box alone")
    finally:
        proc.kill()
        proc.wait()


def games_boxes(world, session, seat, empty, game_path, scale):
    env = dict(session.wayland_env(world.env), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = world.spawn([game_path], env=env, log="game.err")
    game = view.Game(proc.pid)

    def dialog(title):
        end = time.monotonic() + STEP
        while time.monotonic() < end:
            found = [w for w in game.windows() if w.is_dialog and w.title == title]
            if found:
                return found[0]
            time.sleep(0.05)
        raise Failed(f"no box titled {title!r}")

    def close_by_its_glyph(what, title, drag=False):
        box = dialog(title)
        picture, place = window_on(seat, empty, what)
        if drag:
            left, top = place[0] + 40 * scale, place[1] + 12 * scale
            seat.drag((left, top), (left - 30 * scale, top - 40 * scale))
            seat.point(0, 0)
            moved = settled(seat)
            was, place = place, changed(empty, moved)
            check(place is not None and (was[0] - place[0], was[1] - place[1]) ==
                  (30 * scale, 40 * scale), f"{what}: dragged by its title bar from {was[:2]} "
                                            f"to {place and place[:2]}")
            picture = moved
        found = glyphs(picture, place, scale)
        check(len(found) == 1,
              f"{what}: its title bar shows {len(found)} glyph(s), expected 1, its close box")
        seat.click((found[0][0] + found[0][1]) // 2, place[1] + 14 * scale)
        seat.point(0, 0)
        end = time.monotonic() + STEP
        while any(w.acc == box.acc for w in game.windows()):
            if time.monotonic() > end:
                raise Failed(f"{what}: a click on its close box left it open")
            time.sleep(0.05)
        check(True, f"{what}: a click on its close box closed it")

    caption = texts.box_caption(game_path)
    close_by_its_glyph("the first start-up box", caption, drag=True)
    for _ in texts.INTRO[1:]:
        box = dialog(caption)
        seat.key("Return")
        end = time.monotonic() + STEP
        while any(w.acc == box.acc for w in game.windows()) and time.monotonic() < end:
            time.sleep(0.05)
    close_by_its_glyph("the name prompt", texts.NAME_PROMPT)
    end = time.monotonic() + STEP
    while not any(w.title == texts.DEFAULT_CAPTION for w in game.windows()):
        if time.monotonic() > end:
            raise Failed("the prompt's close box did not give the default name")
        time.sleep(0.05)
    check(True, "the prompt's close box gave the default name")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("qt_decoration")
    parser.add_argument("--scale", type=int, default=1)
    args = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    size = f"{1024 * args.scale}x{768 * args.scale}x24"
    try:
        with Session(size=size, accessibility=True, compositor=True, scale=args.scale) as session, \
                tempfile.TemporaryDirectory(prefix="corvale-decoration-") as tmp:
            world = World(tmp, session)
            os.environ.update(session.env)
            seat = Seat(session)
            try:
                seat.point(0, 0)  # out of the way, drawn the same in every picture
                empty = settled(seat)
                qts_own(session, seat, empty, os.path.abspath(args.qt_decoration), args.scale)
                empty = settled(seat)
                games_boxes(world, session, seat, empty, os.path.abspath(args.game), args.scale)
            finally:
                world.stop()
                seat.close()
    except (Failed, view.Gone, subprocess.SubprocessError) as e:
        print("FAIL:", e, file=sys.stderr)
        return 1
    print(f"ok: at scale {args.scale}, the boxes offer a close box alone, Qt's decoration more")
    return 0


if __name__ == "__main__":
    sys.exit(main())
