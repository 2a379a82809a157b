#!/usr/bin/python3
"""Plays the game at random for a bounded time, as a screen-reader user would:
AT-SPI presses and typed answers, real Enter and Esc keys, close boxes, all
while the week clock runs. After every action it reads what a player sees
(both grids, the money, the week) and checks it.

    PYTHONPATH=pylib tests/soak/soak.py       # 5 minutes, the sanitizer build in build-asan
    PYTHONPATH=pylib tests/soak/soak.py --seconds 60 --seed 7 --game path/to/corvale

Every run prints its seed; --seed makes the same random choices again, to
follow up a failure (the clock's weeks may still fall elsewhere).

Passes when the game never crashes, the sanitizers stay silent, no count shown
is negative, the money moves only by confirmed trades and paid food, and a
final Close ends the game with status 0. What else it sees differ from the
rules (texts, quantities read, captions) it lists as mismatches, which fail
the run only with --strict.
"""
import argparse
import os
import random
import re
import signal
import subprocess
import sys
import time

import answers
import atspi_view as view
import texts
from xsession import Screen, Session

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Every message a box of the game may hold, but the conversion error's.
MESSAGES = {*texts.INTRO, texts.STARVED, texts.CANNOT_FEED, texts.CANNOT_BUY, texts.CANNOT_SELL,
            texts.NO_ROOM, texts.NEGATIVE_BUY, texts.NEGATIVE_SELL}


def same_money(a, b):
    return abs(a - b) <= 1e-9 * max(1.0, abs(a), abs(b))


class Soak:
    def __init__(self, game, screen, proc, rng, deadline):
        self.g = game
        self.x = screen
        self.proc = proc
        self.rng = rng
        self.deadline = deadline
        self.faults = []              # the pass criteria broken
        self.mismatches = []          # what the player sees differs from the rules
        self.actions = 0
        self.dialogs = 0
        self.first_week = None
        self.last_week = None
        self.money = 100.0            # what the game must hold, by our own book
        self.shown = {}               # window kind -> money text last read there
        self.pending = None           # quantity we typed, awaiting its answer
        self.name = None
        self.booked = 0.0             # what the last answer put in the book
        self.booked_sale = 0.0        # the proceeds of a sale just answered Yes

    # -- what the player sees -------------------------------------------------

    def fault(self, text):
        if text not in self.faults:
            print(f"FAULT: {text}", flush=True)
        self.faults.append(text)

    def mismatch(self, text):
        if text not in self.mismatches:
            print(f"MISMATCH: {text}", flush=True)
        self.mismatches.append(text)

    def look(self):
        """Windows on screen: (main, trade, dialogs, newest last)."""
        main = trade = None
        dialogs = []
        for w in self.g.windows():
            if w.is_dialog:
                dialogs.append(w)
            elif "Buy/Sell Fish" in w.buttons:
                main = w
            elif "Back" in w.buttons:
                trade = w
        return main, trade, dialogs

    def check(self, main, trade, money_moved_by=()):
        """Reads both windows' figures and holds them to the rules."""
        for kind, w, grid in (("main", main, "Fish"), ("trade", trade, "Buy/Sell Fish")):
            if w is None:
                continue
            heads, cells = w.grid(grid)
            for r, row in enumerate(cells):
                if row[0] != texts.KINDS[r]:
                    self.mismatch(f"{kind} grid row {r + 1} is labelled {row[0]!r}")
                for c in (1, 2, 3):
                    if not re.fullmatch(r"-?\d+", row[c] or ""):
                        self.fault(f"{kind} grid shows {row[c]!r} for a count")
                    elif int(row[c]) < 0:
                        self.fault(f"{kind} grid shows a negative count {row[c]} ({row[0]}, {heads[c]})")
                if kind == "trade" and (row[4], row[5]) != (texts.PRICES[r], texts.BREEDS[r]):
                    self.mismatch(f"trade grid price/breed of {row[0]}: {row[4]!r} {row[5]!r}")
            self.check_money(kind, w.field("Money"), money_moved_by if kind == "main" else ())
        if main is not None:
            self.check_week(main.field("Week"))
            title = texts.caption(self.name or "")
            for w in (main, trade):
                if w is not None and self.name is not None and w.title != title:
                    self.mismatch(f"caption {w.title!r}, expected {title!r}")

    def check_money(self, kind, text, food_costs):
        try:
            value = float(text)
        except ValueError:
            self.fault(f"{kind} money box shows {text!r}")
            return
        if self.shown.get(kind) == text:
            return
        self.shown[kind] = text
        if same_money(value, self.money):
            return
        for cost in food_costs:
            if same_money(value, self.money - cost):
                self.money = value
                return
        self.fault(f"{kind} money box moved to {text} while the book says {self.money!r}")
        self.money = value  # one fault, not a cascade of them

    def check_week(self, text):
        if not re.fullmatch(r"\d+", text):
            self.mismatch(f"week box shows {text!r}")
            return
        week = int(text)
        if self.last_week is not None and week < self.last_week:
            self.mismatch(f"week went back from {self.last_week} to {week}")
        if self.first_week is None:
            self.first_week = week
        self.last_week = week

    # -- acting -----------------------------------------------------------------

    def xwindow(self, title):
        """The newest X window of the game with this title (keys and close boxes go there)."""
        found = self.x.titled(self.proc.pid, title)
        return found[-1] if found else None

    def key(self, dialog, name):
        win = self.xwindow(dialog.title)
        if win is None:
            self.fault(f"no X window for '{dialog.title}'")
            return
        self.x.key(win, name)

    def close_box(self, title, pick=lambda wins: wins[-1]):
        wins = self.x.titled(self.proc.pid, title)
        if wins:
            self.x.close_box(pick(wins))

    def settle(self, before, timeout=3.0):
        """Waits until the dialog we answered has left the screen."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if not any(w.is_dialog and w.acc == before.acc for w in self.g.windows()):
                return True
            time.sleep(0.05)
        return False

    def answer(self, d):
        """Answers the newest dialog the way a player might; checks what it says."""
        self.dialogs += 1
        self.actions += 1
        self.booked = 0.0
        just_sold, self.booked_sale = self.booked_sale, 0.0
        if d.role.value_nick == "dialog" and d.edits:
            how = self.answer_prompt(d)
        elif "Yes" in d.buttons:
            how = self.answer_confirm(d)
        else:
            how = self.answer_message(d, just_sold)
        if not self.settle(d):
            # One more try the plain way before calling it a fault; a yes
            # that did not land is taken back from the book.
            self.money -= self.booked
            self.key(d, "Escape")
            if not self.settle(d):
                self.fault(f"'{d.title}' did not close on {how}")

    def answer_message(self, d, just_sold):
        text = d.text()
        if text == texts.CANNOT_SELL and just_sold:
            # A week passed under the confirmation and took the fish: the sale
            # is tested again on Yes and refused, so nothing was paid.
            self.money -= just_sold
        if self.pending is not None:
            typed, q = self.pending
            self.pending = None
            m = texts.NOT_INTEGER.match(text)
            if m:
                if q is not None:
                    self.mismatch(f"{typed!r} read as not a number; it is {q}")
                elif m.group(1) != typed:
                    self.mismatch(f"error quotes {m.group(1)!r}, typed {typed!r}")
            elif text in (texts.CANNOT_BUY, texts.CANNOT_SELL):
                if q is None:
                    self.mismatch(f"{typed!r} priced although it is not a number")
                elif q < 0:
                    self.mismatch(f"{typed!r} priced although it is negative")
            elif text == texts.NO_ROOM:
                if q is None or q <= 0:
                    self.mismatch(f"typed {typed!r} (the quantity {q}), refused for want of room")
            elif text in (texts.NEGATIVE_BUY, texts.NEGATIVE_SELL):
                if q is None or q >= 0:
                    self.mismatch(f"typed {typed!r} (the quantity {q}), refused as negative")
            elif text not in (texts.STARVED, texts.CANNOT_FEED):
                self.mismatch(f"typed {typed!r} (the quantity {q}), answered {text!r} where the "
                              "rules ask for a confirmation, a refusal or the conversion error")
                return self.dismiss(d)
        if text not in MESSAGES and not texts.NOT_INTEGER.match(text):
            self.mismatch(f"unknown message {text!r}")
        return self.dismiss(d)

    def dismiss(self, d):
        how = self.rng.choice(["OK", "OK", "Return", "Escape", "close box"])
        self.leave(d, how, ("OK",))
        return how

    def leave(self, d, how, buttons):
        """Presses one of the box's buttons, its close box, or a key."""
        if how in buttons:
            d.press(how)
        elif how == "close box":
            self.close_box(d.title)
        else:
            self.key(d, how)

    def answer_prompt(self, d):
        prompt = d.text()
        if prompt == texts.NAME_PROMPT:
            typed = self.rng.choice(answers.NAMES)
        else:
            typed = self.rng.choice(answers.GOOD if self.rng.random() < 0.6 else answers.BAD)
        how = self.rng.choice(["OK"] * 3 + ["Return"] * 2 + ["Cancel", "Escape", "close box"])
        if how in ("OK", "Return"):
            got = d.set_text(typed)
            if got != typed[:255]:
                self.mismatch(f"prompt holds {got!r} after typing {typed!r}")
            result = got
        else:
            result = texts.DEFAULT_NAME if prompt == texts.NAME_PROMPT else "0"
        if prompt == texts.NAME_PROMPT:
            self.name = result
        else:
            self.pending = (result, answers.str_to_int(result))
        self.leave(d, how, ("OK", "Cancel"))
        return how

    def answer_confirm(self, d):
        text = d.text()
        m = texts.CONFIRM.match(text)
        if not m:
            self.mismatch(f"confirmation reads {text!r}")
            d.press("No")
            return "No"
        verb, quantity, amount = m.group(1), int(m.group(2)), float(m.group(3))
        if self.pending is not None:
            typed, q = self.pending
            if q != quantity:
                self.mismatch(f"typed {typed!r} but asked to {verb} {quantity}")
            self.pending = None
        # A negative quantity is refused before it is priced, so it is never
        # confirmed; if one ever is, say no to it and report it.
        if quantity < 0:
            self.mismatch(f"asked to confirm {verb} {quantity}")
        options = ["Yes"] * 3 + ["Return", "No", "Escape", "close box"] if quantity >= 0 else \
            ["No", "Escape", "close box"]
        how = self.rng.choice(options)
        if how in ("Yes", "Return"):
            self.booked = -amount if verb == "Buy" else amount
            self.money += self.booked
            if verb == "Sell":
                self.booked_sale = amount
        self.leave(d, how, ("Yes", "No"))
        return how

    def act(self, main, trade):
        """One move on a window: a button, or the trade window's close box."""
        feed = "Fed" if "Fed" in main.buttons else "Feed"
        if trade is None:
            # Watching the weeks go by is a move too: without it no week would pass.
            choices = [("main", feed)] * 2 + [("main", "Buy/Sell Fish")] + [("none", "wait")] * 2
        else:
            choices = [("trade", b) for b in texts.TRADE_BUTTONS] + [("trade", "Back")] * 6 + \
                [("trade", "close box"), ("main", feed), ("main", "Buy/Sell Fish")]
        where, what = self.rng.choice(choices)
        self.actions += 1
        if what == "wait":
            time.sleep(self.rng.uniform(0.5, 7.0))
            return ()
        if what == "close box":
            # Both windows carry the same caption; the trade window is the wider one.
            self.close_box(trade.title, pick=lambda ws: max(ws, key=lambda w: w.get_geometry().width))
            self.pause()
            return ()
        if what == feed:
            costs = {float(main.field("Cost"))}
            main.press(feed)
            self.pause()
            main2, _, _ = self.look()
            if main2 is not None:
                costs.add(float(main2.field("Cost")))
            return tuple(costs)
        (main if where == "main" else trade).press(what)
        self.pause()
        return ()

    def pause(self):
        # A press lands a moment later (the button animates); give it that and a little more.
        time.sleep(self.rng.choice([0.15, 0.25, 0.4]))

    def run(self):
        while time.monotonic() < self.deadline:
            if self.proc.poll() is not None:
                self.fault(f"the game ended by itself, status {self.proc.returncode}")
                return
            try:
                self.step()
            except view.Gone as e:
                # Windows come and go under our feet; only a silent game is a fault.
                if not self.g.alive():
                    raise
                print(f"soak: (moved on: {e})", flush=True)

    def step(self):
        """Answers the newest dialog, or makes one move; then reads and checks."""
        main, trade, dialogs = self.look()
        if dialogs:
            self.answer(dialogs[-1])
            main, trade, dialogs = self.look()
            if not dialogs:
                self.check(main, trade)
            return
        if main is None:
            time.sleep(0.1)
            return
        moved = self.act(main, trade)
        main, trade, dialogs = self.look()
        if not dialogs:
            self.check(main, trade, moved)

    def finish(self):
        """Stops the clock, answers what is open, presses Close: the game must end with 0."""
        for _ in range(50):
            main, trade, dialogs = self.look()
            if dialogs:
                self.answer(dialogs[-1])
                continue
            if main is None:
                time.sleep(0.1)
                continue
            if trade is None:
                main.press("Buy/Sell Fish")
                time.sleep(0.5)
                continue
            self.check(main, trade)
            main.press("Close")
            self.actions += 1
            break
        else:
            self.fault("could not reach a quiet moment to press Close")
            return
        try:
            status = self.proc.wait(60)
        except subprocess.TimeoutExpired:
            self.fault("Close did not end the game within 60 s")
            return
        if status != 0:
            self.fault(f"the game ended with status {status} after Close")


def sanitizer_reports(logdir):
    out = []
    for name in sorted(os.listdir(logdir)):
        with open(os.path.join(logdir, name), errors="replace") as f:
            text = f.read()
        if text.strip():
            out.append(f"{name}:\n" + "\n".join(text.splitlines()[:30]))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--seconds", type=float, default=300)
    ap.add_argument("--seed", type=int)
    ap.add_argument("--strict", action="store_true",
                    help="fail on mismatches with the rules too, not only on faults")
    ap.add_argument("--game", default=os.path.join(ROOT, "build-asan", "ui", "corvale"))
    args = ap.parse_args()

    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 31)
    print(f"soak: seed {seed}, {args.seconds:g} s, {args.game}", flush=True)
    if not os.access(args.game, os.X_OK):
        print(f"soak: not built: {args.game}", file=sys.stderr)
        return 2
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    # Whatever happens, the whole run ends: the soak's time plus room to start and stop.
    signal.signal(signal.SIGALRM, lambda *_: sys.exit("soak: over its time limit"))
    signal.alarm(int(args.seconds) + 240)

    with Session(accessibility=True) as session:
        logdir = session.path("sanitizers")
        os.mkdir(logdir)
        # This process reads the tree: it joins the same buses.
        os.environ.update(session.env)
        env = session.x11_env(session.clean_env())
        env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8",
                   ASAN_OPTIONS=f"log_path={logdir}/asan:detect_leaks=1:halt_on_error=1",
                   UBSAN_OPTIONS=f"log_path={logdir}/ubsan:print_stacktrace=1:halt_on_error=1")
        screen = Screen(session.display)
        proc = subprocess.Popen([args.game], env=env, stdin=subprocess.DEVNULL)
        soak = None
        try:
            game = view.Game(proc.pid)
            soak = Soak(game, screen, proc, random.Random(seed), time.monotonic() + args.seconds)
            soak.run()
            if proc.poll() is None:
                soak.finish()
        except view.Gone as e:
            (soak.fault if soak else print)(f"the game stopped answering: {e}")
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
            screen.close()
        reports = sanitizer_reports(logdir)
    faults = (soak.faults if soak else ["the game never came up"]) + [f"sanitizer: {r}" for r in reports]
    if proc.returncode is not None and proc.returncode < 0:
        faults.append(f"the game died of signal {-proc.returncode}")
    mismatches = soak.mismatches if soak else []
    weeks = (soak.last_week - soak.first_week) if soak and soak.last_week is not None else 0
    print(f"soak: seed {seed}: {soak.actions if soak else 0} actions sent, {weeks} weeks passed, "
          f"{soak.dialogs if soak else 0} dialogs answered, {len(set(faults))} faults found, "
          f"{len(set(mismatches))} kinds of mismatch with the rules ({len(mismatches)} times)")
    for f in dict.fromkeys(faults):
        print(f"  fault: {f}")
    for m in dict.fromkeys(mismatches):
        print(f"  mismatch: {m}")
    return 1 if faults or (args.strict and mismatches) else 0

if __name__ == "__main__":
    sys.exit(main())
