"""The game's own words as a player meets them: its start-up messages, its
prompts, its boxes' and windows' captions and messages, and what its trade
window shows. Every script that plays the game takes them from here (this
folder is on PYTHONPATH, as for xsession), so a text the game changes is
changed here once."""
import os
import re

# The start-up messages, in order, before the name prompt.
INTRO = [
    "You are incharge of a fish shop you must attempt to make as much money as you can.",
    "You must do this by breeding fish. There are 5 types of fish all cost different amounts "
    "to buy, cost different amounts to feed and it takes different numbers of fish to start "
    "breeding",
    "Your fish will die if you do not feed them evey week.",
    "You may buy or sell fish in the Buy/Sell fish page.",
    "This game was made by Tovrek.",
]

# The name prompt: its caption and its question are the same words.
NAME_PROMPT = "What is your name?"
DEFAULT_NAME = "Mr. Nobody"


def caption(name):
    """Both windows' caption once the player has given `name`."""
    return "Corvale- " + name


DEFAULT_CAPTION = caption(DEFAULT_NAME)


def box_caption(program):
    """The message boxes' caption: the program's file name up to its first
    dot, all but its first letter in lower case (corvale for corvale)."""
    base = os.path.basename(program).split(".")[0]
    return base[:1] + base[1:].lower()


# The weekly messages.
STARVED = "You have not fed your fish so they are all DEAD!"
CANNOT_FEED = ("You Can not afford to feed you fish! You should sell some fish so you can "
               "afford to feed them. If you dont feed your fish they will all DIE!")

# The trade window: its rows, their prices and breeding numbers as shown, its buttons.
KINDS = ["Gold", "Rainbow", "Cat", "Fantail", "Angel"]
PRICES = ["1.20", "1.50", "2.50", "2.25", "4.50"]
BREEDS = ["2", "4", "6", "8", "10"]
TRADE_BUTTONS = ["Buy Gold Fish", "Buy Rainbow", "Buy Catfish", "Buy Fantail", "Buy Angel Fish",
                 "Sell Gold Fish", "Sell Rainbow", "Sell Catfish", "Sell Fantail",
                 "Sell Angel Fish"]

# A trade's prompts (captions, then each kind's question, in the rows' order)
# and its confirmation box's caption.
BUY_TITLE = "Buy Fish"
SELL_TITLE = "Sell Fish"
BUY_PROMPTS = ["Buy How Many Gold Fish", "Buy How Many Rainbow Fish", "Buy How Many Catfish",
               "Buy How Many Fantail Fish", "Buy How Many Angel Fish"]
SELL_PROMPTS = ["Sell How Many Gold Fish", "Sell How Many Rainbow Fish", "Sell How Many Catfish",
                "Sell How Many Fantail Fish", "Sell How Many Angel Fish"]
CONFIRM_TITLE = "Information"
# A confirmation's verb, quantity and amount: "Buy 5 Goldfish this will cost £6 Are you sure?".
CONFIRM = re.compile(r"^(Buy|Sell) (-?\d+) .*? (?:cost|make you) \u00a3(\S+) ", re.S)

# A trade's refusals.
CANNOT_BUY = "You Cannot afford to buy this number of fish"
CANNOT_SELL = "You do not have this number of fish to sell!"
NO_ROOM = "You do not have room for this number of fish!"
NEGATIVE_BUY = "You can not buy a negative number of fish"
NEGATIVE_SELL = "You can not sell a negative number of fish"


def not_integer(typed):
    """The error box's message when `typed` is not a whole number."""
    return f"'{typed}' is not a valid integer value."


# The same message, with what was typed as its group.
NOT_INTEGER = re.compile(r"^'(.*)' is not a valid integer value\.$", re.S)
