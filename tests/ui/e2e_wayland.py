#!/usr/bin/python3
"""The whole game played by keys, natively on Wayland: the game on weston
(xsession's compositor) with no X display, every key typed on the
compositor's seat as a player's keyboard types it, what the game shows read
over AT-SPI.

    PYTHONPATH=pylib tests/ui/e2e_wayland.py [--scale N] [--pictures DIR] PATH-TO-CORVALE

The start-up boxes are answered with Return and the name prompt with Esc (its
default). In the main window Tab walks to Feed, then to Buy/Sell Fish; in the
trade window to Buy Gold Fish, whose prompt takes typed digits. Its
confirmation is refused with Esc, then taken with its access letter. A sale
of letters and one of more fish than there are are each refused by a box
that Return dismisses; Back returns. The week passes fed, then unfed, whose box Return dismisses, and
Close ends the game with status 0 and nothing said on stderr. --pictures
saves the compositor's output as each window and box first shows.

X11 only, and so in the desktop tier: the frames and places a window manager
gives (ui_openbox), the icon sizes and the main window's place as X reads them
(ui_e2e_xvfb), the keyboard handed between programs (ui_openbox's
weeklyBoxLeavesAnotherProgramItsKeyboard, typed through XTEST into another X
client), the frame asked before mapping (ui_x11frame_xvfb) and Orca (ui_orca_xvfb,
whose keys reach it through X).
"""
import argparse
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

import atspi_view as view  # libatspi finds its bus only when first used
import texts
from world import World
from xsession import STEP, Failed, Seat, Session

WEEK = 5.0


class Player:
    """Types on the seat, reads through AT-SPI, and fails at the first surprise."""

    def __init__(self, seat, game, proc, pictures):
        self.seat, self.game, self.proc, self.pictures = seat, game, proc, pictures
        self.seen = set()

    def until(self, found, what, timeout=STEP):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if self.proc.poll() is not None:
                raise Failed(f"the game ended with status {self.proc.returncode} while "
                             f"waiting: {what}")
            hit = found()
            if hit:
                return hit
            time.sleep(0.05)
        raise Failed(what)

    def shown(self, title, dialog, timeout=STEP):
        """The window or box titled `title` once it is on screen with the keyboard."""
        def ready():
            for w in self.game.windows():
                if w.title == title and w.is_dialog == dialog and w.focused() is not None:
                    return w
            return None
        window = self.until(ready, f"no {'box' if dialog else 'window'} titled {title!r} "
                                   "with the keyboard", timeout)
        if self.pictures and (title, dialog) not in self.seen:
            self.seen.add((title, dialog))
            self.seat.picture().png(os.path.join(self.pictures, f"{len(self.seen):02}.png"))
        return window

    def gone(self, box):
        self.until(lambda: all(w.acc != box.acc for w in self.game.windows()),
                   f"the box {box.title!r} stayed open")

    def key(self, name, shift=False):
        self.seat.key(name, shift)

    def tab_to(self, window, name):
        """Tab until `name` has the focus: the windows' own keyboard order."""
        for _ in range(16):
            if window.focused() == name:
                return
            self.key("Tab")
            self.until(lambda: window.focused() is not None, "the focus left the window")
        raise Failed(f"Tab never reached {name!r} in {window.title!r}")


def check(ok, text):
    if not ok:
        raise Failed(text)
    print("ok:  ", text, flush=True)


def play(p, box_caption):
    for n, text in enumerate(texts.INTRO, 1):
        box = p.shown(box_caption, True)
        check(box.text() == text, f"start-up box {n} says {box.text()!r}")
        p.key("Return")
        p.gone(box)
    prompt = p.shown(texts.NAME_PROMPT, True)
    p.key("Escape")
    p.gone(prompt)

    main = p.shown(texts.DEFAULT_CAPTION, False)
    check(main.title == texts.DEFAULT_CAPTION, "Esc on the name prompt gave the default name")
    p.tab_to(main, "Feed")
    p.key("Return")
    p.until(lambda: main.field("Money") == "99.875", "Return on Feed did not feed the fish")
    check(True, "Return on Feed fed the fish: money 99.875")

    p.tab_to(main, "Buy/Sell Fish")
    p.key("Return")
    trade = p.shown(texts.DEFAULT_CAPTION, False)
    check(texts.TRADE_BUTTONS[0] in trade.buttons and trade.focused() == "Back",
          "Return on Buy/Sell Fish opened the trade window, on Back")
    for answer, money in (("Escape", "99.875"), ("y", "93.875")):
        p.tab_to(trade, texts.TRADE_BUTTONS[0])
        p.key("Return")
        prompt = p.shown(texts.BUY_TITLE, True)
        check(prompt.text() == texts.BUY_PROMPTS[0], f"the buy prompt asks {prompt.text()!r}")
        p.seat.type("5")
        p.key("Return")
        p.gone(prompt)
        confirm = p.shown(texts.CONFIRM_TITLE, True)
        asked = texts.CONFIRM.match(confirm.text())
        check(asked is not None and asked.groups() == ("Buy", "5", "6"),
              f"the confirmation asks {confirm.text()!r}")
        p.key(answer)
        p.gone(confirm)
        trade = p.shown(texts.DEFAULT_CAPTION, False)
        p.until(lambda: trade.field("Money") == money,
                f"{answer} on the confirmation left money {trade.field('Money')}")
        check(True, f"{answer} on the confirmation: money {money}")
    # A sell prompt's answer that is no number, then one too big: a box says
    # why, Return dismisses it, and the trade window has the keyboard again.
    for typed, said in (("abc", texts.not_integer("abc")), ("9", texts.CANNOT_SELL)):
        p.tab_to(trade, texts.TRADE_BUTTONS[5])
        p.key("Return")
        prompt = p.shown(texts.SELL_TITLE, True)
        check(prompt.text() == texts.SELL_PROMPTS[0], f"the sell prompt asks {prompt.text()!r}")
        p.seat.type(typed)
        p.key("Return")
        p.gone(prompt)
        refusal = p.shown(box_caption, True)
        check(refusal.text() == said, f"selling {typed!r}: the box says {refusal.text()!r}")
        p.key("Return")
        p.gone(refusal)
        trade = p.shown(texts.DEFAULT_CAPTION, False)
    check(trade.field("Money") == "93.875", "the refused sales left the money as it was")
    p.tab_to(trade, "Back")
    p.key("Return")
    p.until(lambda: any("Buy/Sell Fish" in w.buttons for w in p.game.windows()),
            "Back did not bring the main window back")

    # The fed week ends quietly; the unfed one kills the fish and says so.
    starved = p.shown(box_caption, True, timeout=2 * WEEK + STEP)
    check(starved.text() == texts.STARVED, f"the unfed week's box says {starved.text()!r}")
    p.key("Return")
    p.gone(starved)
    main = p.shown(texts.DEFAULT_CAPTION, False)
    check(main.field("Week") == "3", f"two weeks on: week {main.field('Week')}")
    p.tab_to(main, "Close")
    p.key("Return")
    try:
        status = p.proc.wait(STEP)
    except subprocess.TimeoutExpired:
        raise Failed("Return on Close did not end the game") from None
    check(status == 0, f"Close ended the game with status {status}")


def suppressed_leaks(err, failed):
    """The game's stderr without LeakSanitizer's table of the leaks it was
    told to let pass (tests/ui/wayland_leaks.supp), which must be there:
    the day Qt's Wayland platform leaks nothing, the suppressions can go."""
    if "suppressions=" not in os.environ.get("LSAN_OPTIONS", ""):
        return err, failed
    table = re.search(r"-+\nSuppressions used:\n.*?\n-+\n", err, re.S)
    if table is None or "QtWaylandClient::" not in table.group(0):
        return err, failed or ("Qt's Wayland platform left no leak for "
                               "tests/ui/wayland_leaks.supp to let pass: it can go")
    print("ok:   the leaks let pass are Qt's Wayland platform's alone", flush=True)
    return err.replace(table.group(0), ""), failed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--pictures", metavar="DIR")
    args = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    game_path = os.path.abspath(args.game)
    size = f"{1024 * args.scale}x{768 * args.scale}x24"
    failed = None
    with Session(size=size, accessibility=True, compositor=True, scale=args.scale) as session, \
            tempfile.TemporaryDirectory(prefix="corvale-wayland-") as tmp:
        world = World(tmp, session)
        seat = Seat(session)
        try:
            # This process reads the tree: it joins the same buses.
            os.environ.update(session.env)
            sanitizers = {k: v for k, v in os.environ.items() if k.startswith(("ASAN", "UBSAN", "LSAN"))}
            env = dict(session.wayland_env(world.env), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       **sanitizers)
            proc = world.spawn([game_path], env=env, log="game.err")
            play(Player(seat, view.Game(proc.pid), proc, args.pictures),
                 texts.box_caption(game_path))
        except (Failed, view.Gone) as e:
            failed = str(e)
        finally:
            world.stop()
            seat.close()
            err = world.log("game.err")
    err, failed = suppressed_leaks(err, failed)
    if failed is None and err.strip():
        failed = "the game said on stderr:\n" + err[-4000:]
    if failed:
        print("FAIL:", failed, file=sys.stderr)
        if err.strip():
            print("game's errors:\n" + err[-4000:], file=sys.stderr)
        return 1
    print("ok: played through by keys natively on Wayland, status 0, stderr empty")
    return 0


if __name__ == "__main__":
    sys.exit(main())
