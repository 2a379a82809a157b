#!/usr/bin/python3
"""Plays the game with the keyboard alone while the real Orca screen reader
listens, and checks what Orca says at every step a blind player depends on.

    PYTHONPATH=pylib tests/a11y/orca_test.py PATH-TO-CORVALE [--transcript FILE]

Everything runs in a private world that is taken down again by process id:
its own Xvfb, session bus, accessibility bus, speech-dispatcher (speaking to
its dummy module, so no sound device is needed) and Orca, with their own home,
configuration, data, cache and runtime directories. Orca's every utterance is
copied to a log as it is spoken; the checks read that log.

The path: the five start-up boxes and the name prompt answered with Enter; the
main window's Tab stops in their order; Feed pressed (Fed) and the next week
(Feed again); a week left unfed (the starvation box); Buy/Sell Fish; the trade
window's Tab stops; a purchase of five goldfish through its prompt and its
confirmation; the new money read from the trade window's Money field.

Only one Orca may run per user, so the run refuses to start beside another.
"""
import argparse
import os
import re
import signal
import sys
import tempfile
import time

from Xlib import X, XK
from Xlib.ext import xtest
from world import World, other_orcas
from texts import INTRO
from xsession import STEP, Failed, Screen, Session

MAIN = "Corvale- Mr. Nobody"
NAME = "What is your name?"
STARVED = "You have not fed your fish so they are all DEAD!"
TRADE_BUTTONS = ["Buy Gold Fish", "Buy Rainbow", "Buy Catfish", "Buy Fantail", "Buy Angel Fish",
                 "Sell Gold Fish", "Sell Rainbow", "Sell Catfish", "Sell Fantail",
                 "Sell Angel Fish"]


def value(text):
    """A whole number as spoken: not a longer number, not a shorter one."""
    return r"(?<![\d.])" + re.escape(text) + r"(?![\d]|\.\d)"


def words(text):
    return r"\s+".join(re.escape(w) for w in text.split())


class Speech:
    """What Orca has said, read from its log."""

    # The text in quotes; a typed character's line carries its voice after it.
    LINE = re.compile(r"^SPEECH OUTPUT: '(.*)'( voice=\S+| \{.*\})?$")

    def __init__(self, path):
        self.path = path
        self.lines = []
        self.mark_at = 0
        self.offset = 0
        self.partial = ""
        self.t0 = time.monotonic()
        self.timed = []

    def poll(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                f.seek(self.offset)
                chunk = f.read()
                self.offset = f.tell()
        except FileNotFoundError:
            return
        text = self.partial + chunk
        *done, self.partial = text.split("\n")
        for line in done:
            m = self.LINE.match(line)
            if m:
                said = m.group(1).rstrip()
                if said:
                    self.lines.append(said)
                    self.timed.append((time.monotonic() - self.t0, said))

    def mark(self):
        """What is said from now on is what the next check reads."""
        self.poll()
        self.mark_at = len(self.lines)

    def since(self):
        return " ".join(self.lines[self.mark_at:])

    def expect(self, what, *patterns, timeout=STEP, proc=None):
        """Waits until everything said since the mark matches every pattern."""
        deadline = time.monotonic() + timeout
        while True:
            self.poll()
            said = self.since()
            missing = [p for p in patterns if not re.search(p, said)]
            if not missing:
                self.mark_at = len(self.lines)
                return said
            if proc is not None and proc.poll() is not None:
                raise Failed(f"{what}: the game ended with status {proc.returncode}")
            if time.monotonic() > deadline:
                raise Failed(f"{what}: Orca did not say {missing}; it said: {said!r}")
            time.sleep(0.05)


class Player:
    """Keys go to the game's newest window, as a window manager gives the
    focus to a window that comes up or is left on top; there is none under
    bare Xvfb. Both game windows carry one caption: the trade window is the
    wider one."""

    def __init__(self, screen, game, speech):
        self.x = screen
        self.game = game
        self.speech = speech

    def window(self, title, timeout=STEP):
        deadline = time.monotonic() + timeout
        while True:
            if self.game.poll() is not None:
                raise Failed(f"the game ended with status {self.game.returncode}")
            self.x.drain()
            found = [w for w in self.x.windows_of(self.game.pid) if self.x.title(w) == title]
            if found:
                return found[-1]
            if time.monotonic() > deadline:
                shown = [self.x.title(w) for w in self.x.windows_of(self.game.pid)]
                raise Failed(f"no window titled {title!r}; shown: {shown}")
            time.sleep(0.05)

    def focus(self, title):
        win = self.window(title)
        self.x.focus(win)
        return win

    def key(self, title, name, shift=False):
        self.focus(title)
        d = self.x.d
        codes = [d.keysym_to_keycode(XK.string_to_keysym(name))]
        if shift:
            codes.insert(0, d.keysym_to_keycode(XK.string_to_keysym("Shift_L")))
        for code in codes:
            xtest.fake_input(d, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(d, X.KeyRelease, code)
        d.sync()

    def press(self, title, name, what, *patterns, shift=False, timeout=STEP):
        """A key, and what Orca must say to it."""
        self.speech.mark()
        self.key(title, name, shift)
        return self.speech.expect(what, *patterns, timeout=timeout, proc=self.game)

    def answer(self, title, what, *patterns, key="Return", timeout=STEP):
        """A box comes up and takes the focus: what Orca says of it, then the
        key that closes it, then the window under it gets the focus back."""
        self.speech.mark()
        win = self.window(title, timeout)
        self.x.focus(win)
        said = self.speech.expect(what, *patterns, proc=self.game)
        self.key(title, key)
        self.gone(win)
        return said

    def gone(self, win):
        deadline = time.monotonic() + STEP
        while time.monotonic() < deadline:
            self.x.drain()
            if win.id not in self.x.mapped:
                return
            time.sleep(0.05)
        raise Failed(f"window {self.x.title(win)!r} stayed open")


# The game's texts are matched as they are written; Orca's own words for
# roles and states in any case.
def field(label, text):
    """A read-only field: its label, that it is read only, its whole value."""
    return [r"\b" + words(label) + r"\b", r"(?i:\bread only\b)", value(text)]


def button(caption):
    return [r"\b" + words(caption) + r"\b", r"(?i:\bpush button\b)"]


TABLE = r"(?i:\btable\b)"


def play(p, s, app):
    """p: the player, s: what Orca says, app: the start-up boxes' caption."""
    box = r"\b" + re.escape(app) + r"\b"
    for n, text in enumerate(INTRO, 1):
        p.answer(app, f"start-up box {n}", box, words(text), r"\bOK\b")
    p.answer(NAME, "name prompt", words(NAME), r"Mr\. Nobody\b")

    # The main window comes up on the first stop of its keyboard order.
    s.mark()
    p.focus(MAIN)
    s.expect("main window", words(MAIN), *field("Money", "100"), proc=p.game)
    # The week runs from here: the round of stops and Feed fit in its 5 s.
    started = time.monotonic()
    try:
        p.press(MAIN, "Tab", "Tab to the fish grid", r"\bFish\b", TABLE)
        p.press(MAIN, "Tab", "Tab to Close", *button("Close"))
        p.press(MAIN, "Tab", "Tab to Week", *field("Week", "1"))
        p.press(MAIN, "Tab", "Tab to Buy/Sell Fish", *button("Buy/Sell Fish"))
        p.press(MAIN, "Tab", "Tab to Amount", *field("Amount", "2.5"))
        p.press(MAIN, "Tab", "Tab to Cost", *field("Cost", "0.125"))
        p.press(MAIN, "Tab", "Tab to Feed", *button("Feed"))
        # Said at once, long before anything else could say it.
        p.press(MAIN, "space", "Feed pressed", r"\bFed\b", timeout=2.0)
    except Failed as e:
        raise Failed(f"{e} ({time.monotonic() - started:.1f} s into week 1)") from None
    # The next week turns the caption back, with the focus still on Feed.
    s.mark()
    s.expect("a new week", r"\bFeed\b", timeout=5.0 + 2.0, proc=p.game)
    # Left unfed, the week after ends in the starvation box.
    p.answer(app, "starvation box", box, words(STARVED), r"\bOK\b", timeout=5.0 + STEP)

    # Back on Feed; Shift+Tab walks the stops backwards to Buy/Sell Fish.
    s.mark()
    p.focus(MAIN)
    p.press(MAIN, "Tab", "Shift+Tab to Cost", *field("Cost", "0"), shift=True)
    p.press(MAIN, "Tab", "Shift+Tab to Amount", *field("Amount", "0"), shift=True)
    p.press(MAIN, "Tab", "Shift+Tab to Buy/Sell Fish", *button("Buy/Sell Fish"), shift=True)

    # The trade window opens with the focus on Back; Tab goes round all its stops.
    p.press(MAIN, "Return", "trade window", words(MAIN), *button("Back"))
    p.press(MAIN, "Tab", "Tab to the trade grid", words("Buy/Sell Fish"), TABLE)
    for caption in TRADE_BUTTONS:
        p.press(MAIN, "Tab", f"Tab to {caption}", *button(caption))
    p.press(MAIN, "Tab", "Tab to the trade window's Money", *field("Money", "99.875"))
    p.press(MAIN, "Tab", "Tab round to Back", *button("Back"))
    p.press(MAIN, "Tab", "Tab to the trade grid", TABLE)
    p.press(MAIN, "Tab", "Tab to Buy Gold Fish", *button("Buy Gold Fish"))

    # A purchase: the prompt with its default, the typed quantity, the
    # confirmation with the price, and the money it leaves.
    p.press(MAIN, "Return", "buy prompt", r"\bBuy Fish\b", words("Buy How Many Gold Fish"),
            value("0"))
    p.press("Buy Fish", "5", "typed quantity", value("5"))
    p.key("Buy Fish", "Return")
    p.answer("Information", "confirmation", r"\bInformation\b",
             words("Buy 5 Goldfish this will cost £6 Are you sure?"), *button("Yes"))
    s.mark()
    p.focus(MAIN)
    s.expect("back from the confirmation", *button("Buy Gold Fish"), proc=p.game)
    p.press(MAIN, "Tab", "Shift+Tab to the trade grid", TABLE, shift=True)
    p.press(MAIN, "Tab", "Shift+Tab to Back", *button("Back"), shift=True)
    p.press(MAIN, "Tab", "Shift+Tab to the new money", *field("Money", "93.875"), shift=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("game")
    ap.add_argument("--transcript", help="also write every spoken line to this file")
    args = ap.parse_args()
    game_path = os.path.abspath(args.game)
    if not os.access(game_path, os.X_OK):
        print(f"orca test: not built: {game_path}", file=sys.stderr)
        return 2
    if other_orcas():
        print("orca test: another Orca runs for this user; only one may run at a time",
              file=sys.stderr)
        return 2
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))

    t0 = time.monotonic()
    failure = None
    with Session(accessibility=True) as session, \
            tempfile.TemporaryDirectory(prefix="corvale-orca-") as tmp:
        world = World(tmp, session)
        speech = Speech(world.speech_log)
        screen = None
        game = None
        try:
            world.start_orca()
            speech.expect("Orca start", r"Screen reader on")
            screen = Screen(session.display)
            # Nothing tells the game to be accessible: Orca's start does, as on a desktop.
            game = world.spawn([game_path], env=dict(world.env, QT_QPA_PLATFORM="xcb"),
                               log="game.err")
            base = os.path.basename(game_path).split(".")[0]
            play(Player(screen, game, speech), speech, base[:1] + base[1:].lower())
        except Failed as e:
            failure = str(e)
        finally:
            if screen is not None:
                screen.close()
            world.stop()
            speech.poll()
            errors = {name: world.log(name) for name in ("game.err", "orca.err")}
        transcript = [f"{t:7.2f}  {line}" for t, line in speech.timed]
    if args.transcript:
        with open(args.transcript, "w") as f:
            f.write("\n".join(transcript) + "\n")
    print("\n".join(transcript))
    if session.stragglers:
        print("ended by pid after the run: " + ", ".join(dict.fromkeys(session.stragglers)))
    took = time.monotonic() - t0
    if failure:
        for name, text in errors.items():
            if text.strip():
                print(f"{name}:\n{text[-3000:]}", file=sys.stderr)
        print(f"FAIL: {failure} ({took:.1f} s)", file=sys.stderr)
        return 1
    print(f"ok: Orca said what a player needs at every step ({took:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
