"""The start-up messages as the game shows them, in order: what every
accessibility test expects a player to be told before the name prompt."""

INTRO = [
    "You are incharge of a fish shop you must attempt to make as much money as you can.",
    "You must do this by breeding fish. There are 5 types of fish all cost different amounts "
    "to buy, cost different amounts to feed and it takes different numbers of fish to start "
    "breeding",
    "Your fish will die if you do not feed them evey week.",
    "You may buy or sell fish in the Buy/Sell fish page.",
    "This game was made by Tovrek.",
]
