#!/usr/bin/python3
"""The game heard in German over AT-SPI, chosen by the locale alone: the
start-up messages, the name prompt and the main window's figures with their
decimal comma, then a purchase, whose confirmation has its figures in the
places German puts them.

    PYTHONPATH=pylib tests/a11y/atspi_german_test.py [--wayland] [RUNNER...] PATH-TO-CORVALE

The game runs on its own Xvfb with a private session bus and accessibility
bus, ended by process id; with --wayland, natively on a Wayland compositor
(weston) on that Xvfb, with no X display. Exit status 0 when every check holds.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

import atspi_view as view  # libatspi finds its bus only when first used
from world import World
from xsession import STEP, Failed, Session

GERMAN = dict(LANGUAGE="de", LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8")

INTRO = [
    "Sie führen ein Fischgeschäft und sollen versuchen, so viel Geld wie möglich zu verdienen.",
    "Das gelingt Ihnen, indem Sie Fische züchten. Es gibt 5 Fischarten: Jede kostet beim Kauf "
    "und beim Füttern unterschiedlich viel, und bei jeder braucht es eine andere Anzahl Fische, "
    "damit die Zucht beginnt.",
    "Ihre Fische sterben, wenn Sie sie nicht jede Woche füttern.",
    "Fische kaufen oder verkaufen können Sie im Fenster „Fischhandel“.",
    "Dieses Spiel stammt von Tovrek.",
]


class Checks:
    def __init__(self):
        self.failures = []

    def check(self, ok, text):
        print(("ok:   " if ok else "FAIL: ") + text, flush=True)
        if not ok:
            self.failures.append(text)
        return ok

    def same(self, got, want, what):
        return self.check(got == want, f"{what}: {got!r}, expected {want!r}")


def play(c, game, proc):
    def poll(found):
        end = time.monotonic() + STEP
        while time.monotonic() < end:
            hit = found()
            if hit:
                return hit
            time.sleep(0.05)
        return None

    def until(found, what):
        hit = poll(found)
        if hit is None:
            raise Failed(what)
        return hit

    def dialog(what):
        return until(lambda: next((w for w in game.windows() if w.is_dialog), None), what)

    def dismissed(box):
        poll(lambda: all(w.acc != box.acc for w in game.windows()))

    def window(button, what):
        return until(lambda: next((w for w in game.windows()
                                   if not w.is_dialog and button in w.buttons), None), what)

    for n, text in enumerate(INTRO, 1):
        box = dialog(f"start-up box {n} did not come up")
        c.same(box.text(), text, f"start-up box {n}")
        c.same(sorted(box.buttons), ["OK"], f"start-up box {n}: its button")
        box.press("OK")
        dismissed(box)

    prompt = dialog("the name prompt did not come up")
    c.same(prompt.title, "Wie heißen Sie?", "name prompt: title")
    c.same(prompt.text(), "Wie heißen Sie?", "name prompt: question")
    c.same(prompt.field("Wie heißen Sie?"), "Herr Niemand", "name prompt: the default name")
    c.check({"OK", "Abbrechen"} <= set(prompt.buttons), f"name prompt: buttons {sorted(prompt.buttons)}")
    prompt.press("OK")
    dismissed(prompt)

    main = window("Fische kaufen/verkaufen", "the main window did not come up")
    c.same(main.title, "Corvale – Herr Niemand", "main window: caption")
    # The figures of a new game, with the German decimal comma.
    for label, want in (("Geld", "100"), ("Woche", "1"), ("Menge", "2,5"), ("Kosten", "0,125")):
        c.same(main.field(label), want, f"main window: {label}")
    c.check({"Füttern", "Schließen"} <= set(main.buttons), f"main window: buttons {sorted(main.buttons)}")
    heads, cells = main.grid("Fische")
    c.same(heads, ["Art", "Brut", "Jungfische", "Alttiere"], "main window: the grid's headers")
    c.same([row[0] for row in cells], ["Gold", "Regenb.", "Wels", "Schleier", "Skalar"],
           "main window: the grid's kinds")

    # A purchase: three goldfish at 1,20 £ cost 3,6 £.
    main.press("Fische kaufen/verkaufen")
    trade = window("Goldfische kaufen", "the trade window did not come up")
    heads, cells = trade.grid("Fischhandel")
    c.same(heads[4:], ["Preis", "Zuchtanzahl"], "trade window: the price headers")
    c.same([row[4] for row in cells], ["1,20", "1,50", "2,50", "2,25", "4,50"],
           "trade window: the prices")
    trade.press("Goldfische kaufen")
    prompt = dialog("the buy prompt did not come up")
    c.same(prompt.title, "Fische kaufen", "buy prompt: title")
    c.same(prompt.text(), "Wie viele Goldfische möchten Sie kaufen?", "buy prompt: question")
    prompt.set_text("3")
    prompt.press("OK")
    dismissed(prompt)
    confirm = dialog("the purchase was not put to the player")
    c.same(confirm.title, "Information", "confirmation: title")
    c.same(confirm.text(), "Möchten Sie wirklich Goldfische kaufen: 3 Stück für 3,6 £?",
           "confirmation: its figures in their places")
    c.same(sorted(confirm.buttons), ["Ja", "Nein"], "confirmation: its buttons")
    confirm.press("Ja")
    dismissed(confirm)
    trade = window("Zurück", "the trade window did not come back")
    c.same(trade.field("Geld"), "96,4", "trade window: the money after the purchase")
    trade.press("Zurück")

    main = window("Fische kaufen/verkaufen", "the main window did not come back")
    try:
        main.press("Schließen")
    except view.Gone:
        pass
    try:
        status = proc.wait(STEP)
    except subprocess.TimeoutExpired:
        raise Failed("Schließen did not end the game") from None
    c.same(status, 0, "the game's exit status")


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    wayland = sys.argv[1:2] == ["--wayland"]
    runner, game_path = sys.argv[1 + wayland:-1], os.path.abspath(sys.argv[-1])
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    c = Checks()
    with Session(accessibility=True, compositor=wayland) as session, \
            tempfile.TemporaryDirectory(prefix="corvale-atspi-de-") as tmp:
        world = World(tmp, session)
        proc = None
        try:
            os.environ.update(session.env)
            sanitizers = {k: v for k, v in os.environ.items() if k.startswith(("ASAN", "UBSAN", "LSAN"))}
            env = dict(session.game_env(world.env), QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       **GERMAN, **sanitizers)
            proc = world.spawn(runner + [game_path], env=env, log="game.err")
            play(c, view.Game(proc.pid), proc)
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
