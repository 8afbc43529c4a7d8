#!/usr/bin/env python3
"""Draws the twelve pictures of the start form as 24-bit BMP files.

Every picture has its own colours, so that a picture on screen can be told from the others.
The background's last pixel column and row are red: the window cuts them off, and a screen
that shows red there shows too much. On the close button and the before-installing button
the corners are the mask colour, which the button leaves transparent.

Run it in this folder: python3 make_pictures.py
The build takes the names of the pictures from:  python3 make_pictures.py --names
"""
import struct
import sys

MASK = (0xC0, 0xC0, 0xC0)
DPI200 = 7874  # pixels per metre
DPI300 = 11811

# A 5 x 7 font with just the letters the captions need.
FONT = {
    ' ': ['00000'] * 7,
    'B': ['11110', '10001', '10001', '11110', '10001', '10001', '11110'],
    'I': ['01110', '00100', '00100', '00100', '00100', '00100', '01110'],
    'N': ['10001', '11001', '10101', '10011', '10001', '10001', '10001'],
    'V': ['10001', '10001', '10001', '10001', '10001', '01010', '00100'],
    'W': ['10001', '10001', '10001', '10101', '10101', '10101', '01010'],
    'a': ['00000', '00000', '01110', '00001', '01111', '10001', '01111'],
    'c': ['00000', '00000', '01110', '10000', '10000', '10001', '01110'],
    'd': ['00001', '00001', '01101', '10011', '10001', '10011', '01101'],
    'e': ['00000', '00000', '01110', '10001', '11111', '10000', '01110'],
    'h': ['10000', '10000', '10110', '11001', '10001', '10001', '10001'],
    'i': ['00100', '00000', '01100', '00100', '00100', '00100', '01110'],
    'k': ['10000', '10000', '10010', '10100', '11000', '10100', '10010'],
    'l': ['01100', '00100', '00100', '00100', '00100', '00100', '01110'],
    'm': ['00000', '00000', '11010', '10101', '10101', '10001', '10001'],
    'n': ['00000', '00000', '10110', '11001', '10001', '10001', '10001'],
    'o': ['00000', '00000', '01110', '10001', '10001', '10001', '01110'],
    'r': ['00000', '00000', '10110', '11001', '10000', '10000', '10000'],
    's': ['00000', '00000', '01111', '10000', '01110', '00001', '11110'],
    't': ['01000', '01000', '11100', '01000', '01000', '01001', '00110'],
}


def advance(scale):
    return 5 * scale + max(1, scale // 2)


class Image:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]  # top row first

    def fill(self, left, top, width, height, colour):
        for y in range(max(top, 0), min(top + height, self.height)):
            for x in range(max(left, 0), min(left + width, self.width)):
                self.pixels[y][x] = colour

    def text(self, left, top, caption, colour, scale):
        for index, char in enumerate(caption):
            for row, bits in enumerate(FONT[char]):
                for col, bit in enumerate(bits):
                    if bit == '1':
                        self.fill(left + index * advance(scale) + col * scale,
                                  top + row * scale, scale, scale, colour)

    def centred_text(self, caption, colour, scale, shift=0):
        width = len(caption) * advance(scale) - advance(scale) + 5 * scale
        self.text((self.width - width) // 2 + shift, (self.height - 7 * scale) // 2 + shift,
                  caption, colour, scale)

    def bmp(self, resolution):
        row_size = (self.width * 3 + 3) // 4 * 4
        image_size = row_size * self.height
        data = bytearray()
        data += struct.pack('<2sIHHI', b'BM', 54 + image_size, 0, 0, 54)
        data += struct.pack('<IiiHHIIiiII', 40, self.width, self.height, 1, 24, 0, image_size,
                            resolution, resolution, 0, 0)
        for row in reversed(self.pixels):
            line = bytearray()
            for r, g, b in row:
                line += bytes((b, g, r))
            data += line + bytes(row_size - len(line))
        return bytes(data)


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
