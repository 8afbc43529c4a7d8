#!/usr/bin/env python3
"""Draws the pictures of the start form as 24-bit BMP files.

Every picture has its own colours, so that a picture on screen can be told from the others.
The background's last pixel column and row are red: the window cuts them off, and a screen
that shows red there shows too much. On the close button and the before-installing button
the corners are the mask colour, which the button leaves transparent.

Run it in this folder: python3 make_pictures.py
The build takes the names of the pictures from:  python3 make_pictures.py --names
The font and the file format are those of bitmaps.py.
"""
import sys

sys.dont_write_bytecode = True  # nothing cached in the source tree
import bitmaps  # noqa: E402  (beside this script)

MASK = (0xC0, 0xC0, 0xC0)
DPI200 = 7874  # pixels per metre
DPI300 = 11811


def advance(scale):
    return bitmaps.GLYPH_WIDTH * scale + max(1, scale // 2)


class Image:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]  # top row first

    def fill(self, left, top, width, height, colour):
        for y in range(max(top, 0), min(top + height, self.height)):
            for x in range(max(left, 0), min(left + width, self.width)):
                self.pixels[y][x] = colour

    def text(self, left, top, caption, colour, scale):
        for x, y in bitmaps.text_pixels(caption, left, top, scale, advance(scale)):
            if 0 <= x < self.width and 0 <= y < self.height:
                self.pixels[y][x] = colour

    def centred_text(self, caption, colour, scale, shift=0):
        width = bitmaps.text_width(caption, scale, advance(scale))
        height = bitmaps.GLYPH_HEIGHT * scale
        self.text((self.width - width) // 2 + shift, (self.height - height) // 2 + shift,
                  caption, colour, scale)

    def bmp(self, resolution):
        return bitmaps.bmp_file(self.pixels, resolution)


def shade(colour, factor):
    return tuple(min(255, int(c * factor)) for c in colour)


def background():
    image = Image(640, 480, (0, 0, 0))
    for y in range(480):  # dark blue, lighter towards the bottom
        image.fill(0, y, 640, 1, (10, 30 + y // 8, 70 + y // 5))
    image.fill(0, 0, 640, 110, (235, 240, 250))
    image.fill(0, 110, 640, 4, (250, 180, 30))
    image.text(40, 30, 'Willkommen', (10, 40, 110), 5)
    image.text(40, 200, 'Installation', (235, 240, 250), 3)
    image.fill(639, 0, 1, 480, (255, 0, 0))
    image.fill(0, 479, 640, 1, (255, 0, 0))
    return image


def button(caption, face, text, shift=0, masked=False):
    image = Image(250, 32, shade(face, 0.6))
    image.fill(1, 1, 248, 30, face)
    image.centred_text(caption, text, 2, shift)
    if masked:  # rounded corners: the button's face shows through them
        for y, width in enumerate((4, 2, 1, 1)):
            for x0 in (0, 250 - width):
                image.fill(x0, y, width, 1, MASK)
                image.fill(x0, 31 - y, width, 1, MASK)
    return image


def button_set(caption, face, disabled_face, masked):
    white, grey = (255, 255, 255), (215, 215, 215)
    return {
        'normal': button(caption, face, white, masked=masked),
        'pressed': button(caption, shade(face, 0.65), white, shift=1, masked=masked),
        'disabled': button(caption, disabled_face, grey, masked=masked),
    }


def pictures():
    """(name, image, resolution) of every picture, in the order the form lists them."""
    yield 'background', background(), DPI200
    sets = [
        ('vor_inst', 'Vor der Installation', (30, 90, 200), (120, 130, 160), True),
        ('inst', 'Installieren', (30, 150, 60), (125, 150, 125), False),
        ('nach_inst', 'Nach der Installation', (210, 120, 20), (165, 145, 120), False),
        ('beenden', 'Beenden', (190, 30, 40), None, True),
    ]
    for name, caption, face, disabled_face, masked in sets:
        images = button_set(caption, face, disabled_face or face, masked)
        for role in ('normal', 'disabled', 'pressed'):
            if role == 'disabled' and disabled_face is None:
                continue  # the close button is never disabled
            resolution = DPI200 if (name, role) == ('inst', 'disabled') else DPI300
            yield f'{name}_{role}', images[role], resolution


def main():
    if sys.argv[1:] == ['--names']:
        # Drawing is cheap enough to list the names by the same walk that draws them.
        print('\n'.join(name for name, _, _ in pictures()))
        return
    for name, image, resolution in pictures():
        with open(f'{name}.bmp', 'wb') as file:
            file.write(image.bmp(resolution))


if __name__ == '__main__':
    main()
