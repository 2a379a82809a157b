"""What the soak types into the prompts, and how the game must read it."""
import re

import texts

# Quantities a player means (small, so that trades go through) ...
GOOD = ["0", "1", "2", "3", "5", "10", "25", " 4", "  7", "+3", "007",
        "$A", "0x10", "x1F", "X2", "0X3", "$0"]
# ... and texts a player gets wrong, or means mischief with.
BAD = ["-1", "-5", "$FFFFFFFF", "-2147483648", "2147483647", "2147483648",
       "", " ", "   ", "abc", "A", "1.5", "5 ", "1e3", "-", "+", "$", "0x", "-0x10", "+$A",
       "\u00a35", "\u00e9", "12\u00a3", "9" * 255, "Z" * 255, "1" + " " * 254]

# Names: anything goes, the caption shows it back.
NAMES = ["Ann", "", " ", texts.DEFAULT_NAME, "\u00a35", "O'Neil & Sons", "x" * 255, "\u00c5sa \u00f1"]

_DEC = re.compile(r"[+-]?[0-9]+")
_HEX = re.compile(r"(\$|0x|0X|x|X)([0-9A-Fa-f]+)")


def str_to_int(text):
    """The game's reading of a typed quantity: an int, or None for the conversion error."""
    body = text.lstrip(" ")
    if _DEC.fullmatch(body):
        value = int(body)
        return value if -2**31 <= value < 2**31 else None
    m = _HEX.fullmatch(body)
    if m:
        digits = m.group(2).lstrip("0") or "0"
        if len(digits) > 8:
            return None
        value = int(digits, 16)
        return value - 2**32 if value >= 2**31 else value
    return None


def _selfcheck():
    cases = {"5": 5, " 3": 3, "$A": 10, "x1F": 31, "0x10": 16, "$FFFFFFFF": -1,
             "$80000000": -2**31, "0x000000001": 1, "5 ": None, "": None, "-$A": None,
             "1.5": None, "2147483648": None, "-2147483648": -2**31, "$": None}
    for text, want in cases.items():
        assert str_to_int(text) == want, (text, str_to_int(text), want)


_selfcheck()
