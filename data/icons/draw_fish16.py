#!/usr/bin/env python3
"""Draws the game's 16 x 16 icon, a yellow fish facing right, as a 16-colour PNG.

Run it from anywhere; it rewrites hicolor/16x16/apps/org.corvale.corvale.png
next to itself. Standard library only, so the picture stays reproducible.
"""
import struct
import zlib
from pathlib import Path

# One character per pixel; '.' is the transparent ground.
FISH = """\
................
................
................
......oooo......
.....oYYYYo.....
oo..oYYYYYYo....
oYooYYYYYYYYoo..
oYYYYYYYYYYKYYo.
oYYYYYYYYYYYYYYo
oYYYYYYYYYYYKKKo
oYooYYYYYYYYYYo.
oo..oYYYYYYYYo..
.....oYYYYYoo...
......ooooo.....
................
................
"""

# The classic 16-colour set; index 0 doubles as the transparent ground.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
# Magenta (13) appears nowhere in the fish, so it stands for the ground.
INDEX = {".": 13, "K": 0, "o": 3, "Y": 11}
GROUND = 13


def chunk(kind: bytes, data: bytes) -> bytes:
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def encode(rows: list[str]) -> bytes:
    alpha = bytes(0 if i == GROUND else 255 for i in range(len(PALETTE)))
    # 4 bits a pixel: two pixels a byte, high nibble first; each row opens with filter 0.
    raw = b"".join(
        b"\x00" + bytes(INDEX[row[i]] << 4 | INDEX[row[i + 1]] for i in range(0, len(row), 2))
        for row in rows)
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 4, 3, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
            + chunk(b"tRNS", alpha)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main() -> None:
    rows = FISH.splitlines()
    assert len(rows) == 16 and all(len(r) == 16 for r in rows), "the map must be 16 x 16"
    out = Path(__file__).resolve().parent / "hicolor/16x16/apps/org.corvale.corvale.png"
    out.write_bytes(encode(rows))


if __name__ == "__main__":
    main()
