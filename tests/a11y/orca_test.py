#!/usr/bin/python3
"""Plays the game with the keyboard alone while the real Orca screen reader
listens, and checks what Orca says at every step a blind player depends on.

    PYTHONPATH=pylib tests/a11y/orca_test.py PATH-TO-CORVALE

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

import texts
from world import World, other_orcas
from xsession import STEP, Failed, Screen, Session

MAIN = texts.DEFAULT_CAPTION   # both windows' caption
BUY_GOLD = texts.TRADE_BUTTONS[0]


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

    def focus(self, title):
        self.x.focus(self.x.window(self.game, title))

    def key(self, title, name, shift=False):
        self.x.key(self.x.window(self.game, title), name, shift)

    def press(self, title, name, what, *patterns, shift=False, timeout=STEP):
        """A key, and what Orca must say to it."""
        self.speech.mark()
        self.key(title, name, shift)
        return self.speech.expect(what, *patterns, timeout=timeout, proc=self.game)

    def answer(self, title, what, *patterns, key="Return", timeout=STEP):
        """A box comes up and takes the focus: what Orca says of it, then the
        key that closes it, then the window under it gets the focus back."""
        self.speech.mark()
        win = self.x.window(self.game, title, timeout)
        self.x.focus(win)
        said = self.speech.expect(what, *patterns, proc=self.game)
        self.x.key(win, key)
        self.x.gone(win)
        return said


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
    for n, text in enumerate(texts.INTRO, 1):
        p.answer(app, f"start-up box {n}", box, words(text), r"\bOK\b")
    p.answer(texts.NAME_PROMPT, "name prompt", words(texts.NAME_PROMPT),
             words(texts.DEFAULT_NAME) + r"\b")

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
    p.answer(app, "starvation box", box, words(texts.STARVED), r"\bOK\b", timeout=5.0 + STEP)

    # Back on Feed; Shift+Tab walks the stops backwards to Buy/Sell Fish.
    s.mark()
    p.focus(MAIN)
    p.press(MAIN, "Tab", "Shift+Tab to Cost", *field("Cost", "0"), shift=True)
    p.press(MAIN, "Tab", "Shift+Tab to Amount", *field("Amount", "0"), shift=True)
    p.press(MAIN, "Tab", "Shift+Tab to Buy/Sell Fish", *button("Buy/Sell Fish"), shift=True)

    # The trade window opens with the focus on Back; Tab goes round all its stops.
    p.press(MAIN, "Return", "trade window", words(MAIN), *button("Back"))
    p.press(MAIN, "Tab", "Tab to the trade grid", words("Buy/Sell Fish"), TABLE)
    for caption in texts.TRADE_BUTTONS:
        p.press(MAIN, "Tab", f"Tab to {caption}", *button(caption))
    p.press(MAIN, "Tab", "Tab to the trade window's Money", *field("Money", "99.875"))
    p.press(MAIN, "Tab", "Tab round to Back", *button("Back"))
    p.press(MAIN, "Tab", "Tab to the trade grid", TABLE)
    p.press(MAIN, "Tab", f"Tab to {BUY_GOLD}", *button(BUY_GOLD))

    # A purchase: the prompt with its default, the typed quantity, the
    # confirmation with the price, and the money it leaves.
    p.press(MAIN, "Return", "buy prompt", r"\b" + words(texts.BUY_TITLE) + r"\b",
            words(texts.BUY_PROMPTS[0]), value("0"))
    p.press(texts.BUY_TITLE, "5", "typed quantity", value("5"))
    p.key(texts.BUY_TITLE, "Return")
    p.answer(texts.CONFIRM_TITLE, "confirmation", r"\b" + words(texts.CONFIRM_TITLE) + r"\b",
             words("Buy 5 Goldfish this will cost £6 Are you sure?"), *button("Yes"))
    s.mark()
    p.focus(MAIN)
    s.expect("back from the confirmation", *button(BUY_GOLD), proc=p.game)
    p.press(MAIN, "Tab", "Shift+Tab to the trade grid", TABLE, shift=True)
    p.press(MAIN, "Tab", "Shift+Tab to Back", *button("Back"), shift=True)
    p.press(MAIN, "Tab", "Shift+Tab to the new money", *field("Money", "93.875"), shift=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("game")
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
            play(Player(screen, game, speech), speech, texts.box_caption(game_path))
        except Failed as e:
            failure = str(e)
        finally:
            if screen is not None:
                screen.close()
            world.stop()
            speech.poll()
            errors = {name: world.log(name) for name in ("game.err", "orca.err")}
        transcript = [f"{t:7.2f}  {line}" for t, line in speech.timed]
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
