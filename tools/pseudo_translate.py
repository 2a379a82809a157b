#!/usr/bin/env python3
"""Writes a pseudo-translation of the game: every message of a .ts file marked
and lengthened, "Feed" -> "[Ƒééð··]", so that a run of the game in it shows
any text left in English by accident, and what overflows when texts grow by
about 40 %. The numbered places (%1), the access keys (&), line breaks and the
three blanks that part a two-line caption are kept; a message that is only a
figure ("1.20") stays a figure.

  pseudo_translate.py IN.ts OUT.ts
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "åƀçðéƒĝĥîĵķļɱñöþǫŕšţûʋŵẋýžÅƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŦÛƲŴẊÝŽ")
PLACE = re.compile(r"(%[1-9])")
FIGURE = re.compile(r"^[-+0-9.,]*$")
GROWTH = 0.4


def pseudo(source):
    if FIGURE.match(source):
        return source
    body = "".join(piece if PLACE.fullmatch(piece) else piece.translate(ACCENTED)
                   for piece in PLACE.split(source))
    pad = "·" * max(1, math.ceil(GROWTH * len(source)) - 2)
    # The mark closes the message before a trailing line break.
    tail = "\n" if body.endswith("\n") else ""
    return "[" + body[:len(body) - len(tail)] + pad + "]" + tail


def main(source_ts, out_ts):
    tree = ET.parse(source_ts)
    root = tree.getroot()
    root.set("language", "eo")
    for message in root.iter("message"):
        translation = message.find("translation")
        translation.text = pseudo(message.findtext("source"))
        translation.attrib.clear()
    tree.write(out_ts, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(*sys.argv[1:3])
