#!/usr/bin/env python3
"""Writes the program's icon as raw resource data: three images and their group.

windres numbers the images of an ICON statement itself, so the images go into the
.rc as RT_ICON resources with fixed IDs and the group as an RT_GROUP_ICON that
names them. Run it from anywhere; it writes next to itself. The output is committed.

The artwork: an installation disc with a green arrow pointing down onto it. The images
are stored in the BMP format of startscreen/pictures/bitmaps.py.
"""

import math
import struct
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True  # nothing cached in the source tree
sys.path.insert(0, str(HERE.parents[1] / "pictures"))
import bitmaps  # noqa: E402  (found through the path above)

# The 16 colours of the standard palette, as (red, green, blue).
PALETTE16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, GREEN, NAVY, SILVER, GRAY, LIME, AQUA, WHITE = 0, 2, 4, 7, 8, 10, 14, 15
PALETTE2 = [(0, 0, 0), (255, 255, 255)]

# (image ID, size in pixels, bits per pixel), in the group's order.
IMAGES = [(30001, 32, 1), (30002, 32, 4), (30003, 16, 4)]
GROUP_ID = 1


def in_arrow(u, v):
    """The arrow in unit coordinates: a shaft above a head pointing down."""
    shaft = 0.60 <= u <= 0.84 and 0.40 <= v <= 0.70
    head = 0.70 <= v <= 0.99 and abs(u - 0.72) <= (0.99 - v) * 0.85
    return shaft or head


def part(x, y, n):
    """Which part of the artwork pixel (x, y) of an n x n image shows, or None."""
    u, v = (x + 0.5) / n, (y + 0.5) / n
    if in_arrow(u, v):
        edge = any(not in_arrow(u + du / n, v + dv / n)
                   for du, dv in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        return "arrow_edge" if edge else "arrow"
    r = math.hypot(u - 0.5, v - 0.5)
    outer = 0.5 - 1.0 / n
    if r > outer or r < 0.08:
        return None
    if r > outer - max(0.04, 1.2 / n) or r < 0.12:  # a closed ring also at 16 x 16
        return "rim"
    if r < 0.18:
        return "hub"
    # A light sheen across the upper left of the disc.
    if -0.6 < math.atan2(v - 0.5, u - 0.5) + 2.2 < 0.6:
        return "sheen"
    return "disc"


COLOURS = {
    # Two colours: a black arrow on a white disc.
    1: {"arrow_edge": 0, "arrow": 0, "rim": 0, "hub": 1, "sheen": 1, "disc": 1},
    4: {"arrow_edge": GREEN, "arrow": LIME, "rim": NAVY, "hub": GRAY,
        "sheen": WHITE, "disc": SILVER},
}


def image(n, bits):
    colours = COLOURS[bits]
    xor_rows, and_rows = [], []
    for y in range(n):
        xor_row, and_row = [], []
        for x in range(n):
            p = part(x, y, n)
            if p is None:
                xor_row.append(0)
                and_row.append(1)
                continue
            xor_row.append(colours[p])
            and_row.append(0)
        xor_rows.append(xor_row)
        and_rows.append(and_row)
    palette = PALETTE2 if bits == 1 else PALETTE16
    pixels = bitmaps.pixel_rows(xor_rows, bits) + bitmaps.pixel_rows(and_rows, 1)
    # The height counts the colour image and the mask together.
    header = bitmaps.info_header(n, 2 * n, bits, len(pixels))
    return header + bitmaps.colour_table(palette) + pixels


def group(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    for image_id, n, bits, data in images:
        out += struct.pack("<BBBBHHIH", n, n, 1 << bits, 0, 1, bits, len(data), image_id)
    return out


def main():
    built = []
    for image_id, n, bits in IMAGES:
        data = image(n, bits)
        (HERE / f"icon_{image_id}.bin").write_bytes(data)
        built.append((image_id, n, bits, data))
    (HERE / f"icon_group_{GROUP_ID}.bin").write_bytes(group(built))


if __name__ == "__main__":
    main()
