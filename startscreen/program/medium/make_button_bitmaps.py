#!/usr/bin/env python3
"""Writes the eight button bitmaps of the sample medium's "Images" folder.

Usage: make_button_bitmaps.py <folder>
       make_button_bitmaps.py --names      lists the files it writes

Each is a 250 x 32 picture, 24 bits per pixel, with a German caption. Default and
hover pictures differ in their background colour, so that a test reading pixels back
from the screen can tell them apart: every pixel of rows 2 to 7 between columns 6 and
243 shows the plain background. Every picture has the mask colour in its rounded-off
corners: the two buttons that leave that colour transparent show their face there, the
other two draw it.
"""

import struct
import sys
from pathlib import Path

WIDTH, HEIGHT = 250, 32
MASK = (0xC0, 0xC0, 0xC0)

# (background, caption colour) as (red, green, blue): purple and yellow, far from each
# other and from the blue, green, orange and red of the pictures built into the form.
DEFAULT = ((112, 32, 144), (255, 255, 255))
HOVER = ((255, 230, 0), (32, 32, 32))

# (file name stem, caption)
BUTTONS = [
    ("button_vor_inst", "Vor Installation"),
    ("button_addn_inst", "Installieren"),
    ("button_nach_inst", "Nach Installation"),
    ("button_beenden", "Beenden"),
]

# 5 x 7 glyphs, drawn twice their size.
GLYPHS = {
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "c": [".....", ".....", ".###.", "#....", "#....", "#...#", ".###."],
    "d": ["....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####"],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "h": ["#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "i": ["..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."],
    "l": [".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "n": [".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "o": [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "s": [".....", ".....", ".####", "#....", ".###.", "....#", "####."],
    "t": [".#...", ".#...", "####.", ".#...", ".#...", ".#..#", "..##."],
}
SCALE, ADVANCE, TEXT_TOP = 2, 12, 9
CORNER_RADIUS = 5


def caption_pixels(text):
    """The set of (x, y) that the centred caption covers."""
    left = (WIDTH - (len(text) * ADVANCE - (ADVANCE - 5 * SCALE))) // 2
    covered = set()
    for i, ch in enumerate(text):
        for gy, line in enumerate(GLYPHS[ch]):
            for gx, mark in enumerate(line):
                if mark == "#":
                    for dy in range(SCALE):
                        for dx in range(SCALE):
                            covered.add((left + i * ADVANCE + gx * SCALE + dx,
                                         TEXT_TOP + gy * SCALE + dy))
    return covered


def outside_corner(x, y):
    """Whether (x, y) lies beyond the rounded corner of the picture."""
    cx = min(max(x, CORNER_RADIUS), WIDTH - 1 - CORNER_RADIUS)
    cy = min(max(y, CORNER_RADIUS), HEIGHT - 1 - CORNER_RADIUS)
    return (x - cx) ** 2 + (y - cy) ** 2 > CORNER_RADIUS ** 2


def picture(text, colours):
    background, ink = colours
    edge = tuple(c * 3 // 5 for c in background)
    covered = caption_pixels(text)
    rows = []
    for y in range(HEIGHT):
        row = []
        for x in range(WIDTH):
            if outside_corner(x, y):
                row.append(MASK)
            elif (x, y) in covered:
                row.append(ink)
            elif x in (0, WIDTH - 1) or y in (0, HEIGHT - 1):
                row.append(edge)
            else:
                row.append(background)
        rows.append(row)
    return rows


def bmp(rows):
    stride = (len(rows[0]) * 3 + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(rows):  # bottom row first
        line = b"".join(struct.pack("<BBB", b, g, r) for r, g, b in row)
        pixels += line + b"\0" * (stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, len(rows[0]), len(rows), 1, 24, 0,
                       len(pixels), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + bytes(pixels)


def files():
    """(file name, caption, colours) of every bitmap."""
    for stem, text in BUTTONS:
        for suffix, colours in (("default", DEFAULT), ("mouseover", HOVER)):
            yield f"{stem}_{suffix}.bmp", text, colours


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, text, colours in files():
        (folder / name).write_bytes(bmp(picture(text, colours)))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if sys.argv[1] == "--names":
        print("\n".join(name for name, _, _ in files()))
    else:
        main(Path(sys.argv[1]))
