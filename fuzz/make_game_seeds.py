#!/usr/bin/env python3
"""Writes the game fuzzer's seeds: the rules tests' scenarios as inputs.

    fuzz/make_game_seeds.py [OUTDIR]     (default: fuzz/seeds/game)

Each seed is laid out as game_fuzz.cpp reads it through FuzzedDataProvider:
numbers are taken from the end of the input, one byte for a small choice,
the last byte first; typed texts from the front, each ended by a backslash
and one other byte. `GAME_FUZZ_TRACE=1 build-fuzz/fuzz/game_fuzz SEED`
plays a seed and shows its steps.
"""
import argparse
import os

FEED, WEEK, BACK = 0, 1, 2
KINDS = ["Gold", "Rainbow", "Cat", "Fantail", "Angel"]
YES, NO, CLOSE = 0, 1, 2
INT_MAX = 2**31 - 1


class Seed:
    def __init__(self):
        self.front = bytearray()
        self.back = bytearray()  # in the order they are read

    def small(self, value):
        self.back.append(value)
        return self

    def wide(self, value, size):
        # Read most significant first, each from the end: so written last first.
        self.back += value.to_bytes(size, "big")
        return self

    def text(self, typed):
        self.front += typed.encode("latin-1").replace(b"\\", b"\\\\") + b"\\."
        return self

    def data(self):
        return bytes(self.front) + bytes(reversed(self.back))

    # The start: a new game, or a state a game might reach.
    def new_game(self):
        return self.small(0)

    def state(self, stock=None, money=None, week=1, fed=False, money_near_cost=None):
        """stock: {(kind, age): count}; money: None (100), pounds and pence,
        or money_near_cost: a number of doubles away from the food cost."""
        self.small(1)
        stock = stock or {}
        for kind in KINDS:
            for age in ("baby", "young", "adult"):
                count = stock.get((kind, age), 0)
                if count == 0:
                    self.small(0)
                elif count < 256:
                    self.small(1).small(count)
                elif count > INT_MAX - 256:
                    self.small(2).small(INT_MAX - count)
                else:
                    self.small(3).wide(count, 4)
        if money_near_cost is not None:
            self.small(3).small(money_near_cost + 3)
        elif money is None:
            self.small(0)
        elif money < 10**9:
            self.small(1).wide(round(money * 100), 4)
        else:
            self.small(2).wide(int(money) - 10**9, 5).small(round(money % 1 * 100))
        if week == 1:
            self.small(0)
        elif week > INT_MAX - 4:
            self.small(1).small(INT_MAX - week)
        else:
            self.small(2).wide(week + 2**31, 4)
        return self.small(1 if fed else 0)

    # The steps.
    def feed(self):
        return self.small(FEED)

    def week(self):
        return self.small(WEEK)

    def back_to_main(self):
        return self.small(BACK)

    def trade(self, buying, kind, typed, *answers, weeks_in_prompt=0):
        """typed: the text, or None for Cancel. answers: for each box after
        the prompt, (confirmation answer or None for a message, weeks inside)."""
        self.small((3 if buying else 8) + KINDS.index(kind))
        self.small(weeks_in_prompt + 5 if weeks_in_prompt else 0)
        if typed is None:
            self.small(0)
        else:
            self.small(1).small(0).text(typed)
        for answer, weeks in answers:
            self.small(weeks + 5 if weeks else 0)
            if answer is not None:
                self.small(answer)
        return self

    def buy(self, kind, typed, *answers, **weeks):
        return self.trade(True, kind, typed, *answers, **weeks)

    def sell(self, kind, typed, *answers, **weeks):
        return self.trade(False, kind, typed, *answers, **weeks)


CONFIRM_YES = (YES, 0)
MESSAGE = (None, 0)


def seeds():
    yield "buy_five_goldfish", Seed().new_game().buy("Gold", "5", CONFIRM_YES)
    yield "sell_two_of_five_angels", Seed().state({("Angel", "adult"): 5}).sell(
        "Angel", "2", CONFIRM_YES)
    fed_weeks = Seed().new_game()
    for _ in range(7):
        fed_weeks.feed().week()
    yield "five_babies_fed_every_week", fed_weeks
    yield "an_unfed_week", Seed().new_game().week().feed()
    yield "bought_after_feeding", Seed().new_game().feed().buy("Gold", "3", CONFIRM_YES).week().feed()
    yield "feed_twice", Seed().new_game().feed().feed().week()
    yield "cancel_trades_zero", Seed().state({("Gold", "adult"): 5}).buy(
        "Gold", None, CONFIRM_YES).sell("Gold", None, CONFIRM_YES).back_to_main()
    yield "only_yes_changes", Seed().state({("Cat", "adult"): 4}).buy(
        "Cat", "3", (NO, 0)).sell("Cat", "3", (CLOSE, 0))
    yield "refusals", Seed().state({("Rainbow", "adult"): 3}).buy("Gold", "84", MESSAGE).buy(
        "Angel", "2147483647", MESSAGE).sell("Rainbow", "4", MESSAGE).buy(
        "Gold", "-5", MESSAGE).buy("Angel", "$FFFFFFFF", MESSAGE).sell("Rainbow", "$80000000", MESSAGE)
    hex_seed = Seed().new_game()
    for typed in ["$A", "x1F", "0x10", "   7"]:
        hex_seed.buy("Rainbow", typed, CONFIRM_YES)
    yield "hexadecimal", hex_seed
    junk = Seed().state({("Gold", "adult"): 5})
    for typed in ["five", "", "1.5", "5 ", "+$5", "0x", "\t5"]:
        junk.buy("Gold", typed).sell("Gold", typed)
    yield "not_numbers", junk
    yield "no_room", Seed().state({("Gold", "adult"): INT_MAX}, money=5e10).buy(
        "Gold", "1", MESSAGE).buy("Gold", "0", CONFIRM_YES).buy("Gold", "2147483647", MESSAGE)
    yield "room_fills_in_the_box", Seed().state(
        {("Gold", "adult"): INT_MAX - 10, ("Gold", "young"): 8}, fed=True).buy(
        "Gold", "5", (YES, 1), MESSAGE)
    yield "sale_after_a_fed_week_in_the_box", Seed().state(
        {("Gold", "adult"): 5, ("Gold", "young"): 4}, fed=True).sell("Gold", "2", (YES, 1))
    yield "sale_after_starving_in_the_box", Seed().state({("Angel", "adult"): 5}).sell(
        "Angel", "2", (YES, 1), MESSAGE).sell("Angel", "0", (NO, 2))
    yield "week_wraps", Seed().state({("Gold", "baby"): 5}, week=INT_MAX, fed=True).week().week()
    yield "money_just_the_food_cost", Seed().state(
        {("Angel", "adult"): 7}, money_near_cost=0).feed().back_to_main()
    yield "money_a_double_short", Seed().state(
        {("Angel", "adult"): 7}, money_near_cost=-1).feed().sell("Angel", "1", CONFIRM_YES).feed()
    yield "full_stock_breeds", Seed().state(
        {(k, a): INT_MAX - 1 for k in KINDS for a in ("baby", "young", "adult")},
        money=5e10, fed=True).week().feed().week()
    yield "billions_buy_the_most", Seed().state(money=2e10).buy(
        "Angel", "2147483647", CONFIRM_YES).back_to_main().feed().sell(
        "Angel", "2147483647", CONFIRM_YES)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("outdir", nargs="?", help="where the seeds go (default: fuzz/seeds/game)",
                    default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds", "game"))
    out = ap.parse_args().outdir
    os.makedirs(out, exist_ok=True)
    for name, seed in seeds():
        with open(os.path.join(out, name), "wb") as f:
            f.write(seed.data())


if __name__ == "__main__":
    main()
