#!/usr/bin/python3
"""What an assistive technology receives from the running game over AT-SPI,
with no screen reader needed: the text of every field as a reader builds its
line from attribute runs, editing through the prompt and not through the
read-only fields, and the announcement of the Feed button's new caption.

    PYTHONPATH=pylib tests/a11y/atspi_test.py [--wayland] [RUNNER...] PATH-TO-CORVALE

RUNNER is a program the game is started through, with its arguments:
qemu-user for a game built for another architecture.

The game runs on its own Xvfb with a private session bus, accessibility bus
and runtime folder, all ended by process id; with --wayland, natively on a
Wayland compositor (weston) on that Xvfb, with no X display. Exit status 0 when every check
holds; the checks that fail are listed.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
import warnings

import atspi_view as view  # libatspi finds its bus only when first used
from gi.repository import Atspi, GLib
import texts
from world import World
from xsession import STEP, Failed, Session

WEEK = 5.0
BUY_GOLD = texts.TRADE_BUTTONS[0]
# A quantity typed as one run of digits, too long for a line of its box.
LONG = "9" * 240


class Listener:
    """AT-SPI events as a screen reader gets them, read when the loop turns."""

    def __init__(self, kinds):
        self.context = GLib.MainContext.default()
        self.events = []
        self.listener = Atspi.EventListener.new(self.heard)
        for kind in kinds:
            self.listener.register(kind)

    def heard(self, event):
        try:
            role = event.source.get_role()
            name = event.source.get_name()
        except GLib.Error:
            return
        data = event.any_data if isinstance(event.any_data, str) else None
        self.events.append((event.type, role, name, event.detail1, data))

    def turn(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while self.context.iteration(False):
                pass
            time.sleep(0.02)

    def until(self, found, timeout):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self.turn(0.05)
            hit = found()
            if hit:
                return hit
        return None

    def announcements(self):
        """The notifications that came into view, by what they said."""
        return [name for kind, role, name, shown, _ in self.events
                if kind == "object:state-changed:showing" and shown == 1
                and role == Atspi.Role.NOTIFICATION]


class Checks:
    def __init__(self):
        self.failures = []

    def check(self, ok, text):
        print(("ok:   " if ok else "FAIL: ") + text, flush=True)
        if not ok:
            self.failures.append(text)
        return ok


def runs(acc):
    """(start, end) of the attribute run at every offset, both ways a reader
    asks: Orca calls the older of the two, which libatspi calls deprecated."""
    count = Atspi.Text.get_character_count(acc)
    out = []
    for offset in range(max(count, 1)):
        _, start, end = Atspi.Text.get_attribute_run(acc, offset, False)
        with warnings.catch_warnings():
            warnings.simplefilter("ignore", DeprecationWarning)
            _, start2, end2 = Atspi.Text.get_text_attributes(acc, offset)
        out.append(((start, end), (start2, end2)))
    return count, out


def check_text(c, acc, label, want):
    """The field's whole text, and attribute runs that cover all of it."""
    got = Atspi.Text.get_text(acc, 0, -1)
    c.check(got == want, f"{label}: text {got!r}, expected {want!r}")
    count, found = runs(acc)
    whole = (0, count)
    c.check(all(a == whole and b == whole for a, b in found),
            f"{label}: attribute runs {sorted(set(a for a, _ in found))} "
            f"cover {whole} at every offset")


def long_quantity(c, game, window, listen, dialog, dismissed):
    """A long run of digits typed into a buy prompt: the error box reads out the
    whole message, however its lines were broken on screen."""
    window.press("Buy/Sell Fish")
    trade = listen.until(lambda: next((w for w in game.windows() if BUY_GOLD in w.buttons),
                                      None), STEP)
    if trade is None:
        raise Failed("the trade window did not come up")
    trade.press(BUY_GOLD)
    prompt = dialog()
    if prompt is None or not prompt.edits:
        raise Failed("the buy prompt did not come up")
    prompt.set_text(LONG)
    prompt.press("OK")
    dismissed(prompt)
    box = dialog()
    if box is None:
        raise Failed("the long quantity brought no error box")
    check_box(c, box, "error box", texts.not_integer(LONG))
    box.press("OK")
    dismissed(box)
    trade = listen.until(lambda: next((w for w in game.windows() if "Back" in w.buttons), None),
                         STEP)
    if trade is None:
        raise Failed("the trade window did not come back")
    trade.press("Back")


def check_box(c, box, label, want):
    """A box's message is read whole, as it is: wrapping it puts nothing in,
    and no second copy of it is read out."""
    c.check(box.text() == want, f"{label}: text {box.text()!r}, expected {want!r}")
    c.check(box.labels.count(want) == 1, f"{label}: read out once, labels {box.labels!r}")


def play(c, game, listen, proc):
    def dialog():
        return listen.until(lambda: next((w for w in game.windows() if w.is_dialog), None), STEP)

    def dismissed(d):
        return listen.until(lambda: all(w.acc != d.acc for w in game.windows()), STEP)

    for n, text in enumerate(texts.INTRO, 1):
        box = dialog()
        if box is None:
            raise Failed("a start-up box did not come up")
        check_box(c, box, f"start-up box {n}", text)
        box.press("OK")
        dismissed(box)

    # The name prompt: an editable field read whole, changed through AT-SPI.
    prompt = dialog()
    if prompt is None or not prompt.edits:
        raise Failed("the name prompt did not come up")
    edit = prompt.edits[0]
    check_text(c, edit, "name prompt", texts.DEFAULT_NAME)
    states = edit.get_state_set()
    c.check(states.contains(Atspi.StateType.EDITABLE)
            and not states.contains(Atspi.StateType.READ_ONLY),
            "name prompt: editable, not read only")
    Atspi.EditableText.set_text_contents(edit, "Ann Lee")
    Atspi.EditableText.delete_text(edit, 3, 7)
    Atspi.EditableText.insert_text(edit, 0, "Jo ", 3)
    check_text(c, edit, "name prompt after editing", "Jo Ann")
    prompt.press("OK")
    dismissed(prompt)

    def main():
        return listen.until(
            lambda: next((w for w in game.windows() if "Buy/Sell Fish" in w.buttons), None), STEP)

    window = main()
    if window is None:
        raise Failed("the main window did not come up")
    c.check(window.title == texts.caption("Jo Ann"), f"main window caption {window.title!r}")
    long_quantity(c, game, window, listen, dialog, dismissed)
    window = main()
    if window is None:
        raise Failed("the main window did not come back after the trade window")
    for label, want in (("Money", "100"), ("Week", "1"), ("Amount", "2.5"), ("Cost", "0.125")):
        acc = window.fields.get(label)
        if not c.check(acc is not None, f"{label}: a field of that name"):
            continue
        check_text(c, acc, label, want)
        states = acc.get_state_set()
        c.check(states.contains(Atspi.StateType.READ_ONLY)
                and not states.contains(Atspi.StateType.EDITABLE),
                f"{label}: read only, not editable")
        Atspi.EditableText.set_text_contents(acc, "1000000")
        c.check(Atspi.Text.get_text(acc, 0, -1) == want,
                f"{label}: unchanged by an attempt to edit it")

    # Feed: the caption's change is announced, and the money field tells its new text.
    del listen.events[:]
    window.press("Feed")
    heard = listen.until(lambda: listen.announcements() or None, 2.0) or []
    c.check(heard == ["Fed"], f"Feed pressed: announced {heard}, expected ['Fed']")
    inserted = [data for kind, role, name, _, data in listen.events
                if kind == "object:text-changed:insert" and name == "Money"]
    c.check("99.875" in inserted, f"Feed pressed: the money field sent {inserted}")
    fed = main()
    c.check(fed is not None and "Fed" in fed.buttons, "Feed pressed: the button is called Fed")

    # The next week turns the caption back and says so once.
    heard = listen.until(lambda: listen.announcements()[1:] or None, WEEK + STEP) or []
    c.check(heard == ["Feed"], f"a new week: announced {heard}, expected ['Feed']")
    # An unfed week leaves the caption as it is: the starvation box speaks, nothing else.
    box = dialog() if proc.poll() is None else None
    if box is None:
        raise Failed("the unfed week brought no box")
    listen.turn(0.5)
    heard = listen.announcements()
    c.check(heard == ["Fed", "Feed"], f"an unfed week: announced {heard}, nothing new")
    box.press("OK")
    dismissed(box)

    window = main()
    if window is None:
        raise Failed("the main window did not come back")
    try:
        window.press("Close")
    except view.Gone:
        pass
    try:
        status = proc.wait(STEP)
    except subprocess.TimeoutExpired:
        raise Failed("Close did not end the game") from None
    c.check(status == 0, f"the game ended with status {status}")


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    wayland = sys.argv[1:2] == ["--wayland"]
    runner, game_path = sys.argv[1 + wayland:-1], os.path.abspath(sys.argv[-1])
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    c = Checks()
    with Session(accessibility=True, compositor=wayland) as session, \
            tempfile.TemporaryDirectory(prefix="corvale-atspi-") as tmp:
        world = World(tmp, session)
        proc = None
        try:
            # This process reads the tree: it joins the same buses.
            os.environ.update(session.env)
            sanitizers = {k: v for k, v in os.environ.items() if k.startswith(("ASAN", "UBSAN", "LSAN"))}
            env = dict(session.game_env(world.env), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       **sanitizers)
            proc = world.spawn(runner + [game_path], env=env, log="game.err")
            game = view.Game(proc.pid)
            listen = Listener(["object:state-changed:showing", "object:text-changed:insert"])
            play(c, game, listen, proc)
        except (Failed, view.Gone) as e:
            c.check(False, str(e))
        finally:
            world.stop()
            err = world.log("game.err")
        if c.failures and err.strip():
            print("game's errors:\n" + err[-4000:], file=sys.stderr)
    print(f"{'FAIL' if c.failures else 'ok'}: {len(c.failures)} of the checks failed")
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
