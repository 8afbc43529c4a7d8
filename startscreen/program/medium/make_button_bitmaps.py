#!/usr/bin/env python3
"""Writes the button bitmaps of the sample medium's "Images" folder: a default and a hover
bitmap for each button.

Usage: make_button_bitmaps.py <folder>
       make_button_bitmaps.py --names      lists the files it writes

Each is a 250 x 32 picture, 24 bits per pixel, with a German caption. Default and
hover pictures differ in their background colour, so that a test reading pixels back
from the screen can tell them apart: every pixel of rows 2 to 7 between columns 6 and
243 shows the plain background. Every picture has the mask colour in its rounded-off
corners: the buttons that leave that colour transparent show their face there, the others
draw it. The font and the file format are those of startscreen/pictures/bitmaps.py.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # nothing cached in the source tree
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "pictures"))
import bitmaps  # noqa: E402  (found through the path above)

WIDTH, HEIGHT = 250, 32
RESOLUTION = 2835  # pixels per metre: 72 dots per inch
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

# The shared font, drawn twice its size.
SCALE, ADVANCE, TEXT_TOP = 2, 12, 9
CORNER_RADIUS = 5


def caption_pixels(text):
    """The set of (x, y) that the centred caption covers."""
    left = (WIDTH - bitmaps.text_width(text, SCALE, ADVANCE)) // 2
    return bitmaps.text_pixels(text, left, TEXT_TOP, SCALE, ADVANCE)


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


def files():
    """(file name, caption, colours) of every bitmap."""
    for stem, text in BUTTONS:
        for suffix, colours in (("default", DEFAULT), ("mouseover", HOVER)):
            yield f"{stem}_{suffix}.bmp", text, colours


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, text, colours in files():
        (folder / name).write_bytes(bitmaps.bmp_file(picture(text, colours), RESOLUTION))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if sys.argv[1] == "--names":
        print("\n".join(name for name, _, _ in files()))
    else:
        main(Path(sys.argv[1]))
