"""The 5 x 7 font and the BMP format that the start screen's picture scripts share.

The start form's pictures (make_pictures.py here), the sample medium's button bitmaps
(program/medium/make_button_bitmaps.py) and the program's icon
(program/resources/make_icons.py) are drawn by scripts of their own; what they have in
common lives here. The scripts elsewhere import it by its path, and write no bytecode into
the source tree.
"""
import struct

GLYPH_WIDTH, GLYPH_HEIGHT = 5, 7

# Just the letters the captions need, top row first.
FONT = {
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "c": [".....", ".....", ".###.", "#....", "#....", "#...#", ".###."],
    "d": ["....#", "....#", ".##.#", "#..##", "#...#", "#..##", ".##.#"],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "h": ["#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "i": ["..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."],
    "k": ["#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."],
    "l": [".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "m": [".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#"],
    "n": [".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "o": [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "s": [".....", ".....", ".####", "#....", ".###.", "....#", "####."],
    "t": [".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."],
}


def text_width(text, scale, advance):
    """The pixels that `text` spans, its dots `scale` pixels square, a glyph every `advance`."""
    return len(text) * advance - advance + GLYPH_WIDTH * scale


def text_pixels(text, left, top, scale, advance):
    """The set of pixels (x, y) that `text` covers with its top left corner at (left, top)."""
    covered = set()
    for index, char in enumerate(text):
        for row, line in enumerate(FONT[char]):
            for col, dot in enumerate(line):
                if dot == "#":
                    x, y = left + index * advance + col * scale, top + row * scale
                    covered.update((x + dx, y + dy) for dy in range(scale) for dx in range(scale))
    return covered


def row_size(width, bits):
    """The bytes of one row of pixels: rows are padded to a multiple of four bytes."""
    return (width * bits + 31) // 32 * 4


def pixel_rows(rows, bits):
    """Rows given top row first, stored bottom row first as the format wants them: at 24 bits
    each pixel a (red, green, blue), at fewer bits a palette index."""
    out = bytearray()
    for row in reversed(rows):
        line = bytearray()
        if bits == 24:
            for r, g, b in row:
                line += bytes((b, g, r))
        else:
            acc, count = 0, 0
            for value in row:
                acc, count = (acc << bits) | value, count + bits
                if count == 8:
                    line.append(acc)
                    acc, count = 0, 0
            if count:
                line.append(acc << (8 - count))
        out += line + bytes(row_size(len(row), bits) - len(line))
    return bytes(out)


def info_header(width, height, bits, image_size, resolution=0):
    """The 40-byte info header of uncompressed pixels; the resolution in pixels per metre."""
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size,
                       resolution, resolution, 0, 0)


def colour_table(colours):
    """A palette of (red, green, blue) as the format stores it."""
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)


def bmp_file(rows, resolution):
    """A complete 24-bit BMP file of rows of (red, green, blue), given top row first."""
    pixels = pixel_rows(rows, 24)
    info = info_header(len(rows[0]), len(rows), 24, len(pixels), resolution)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels
