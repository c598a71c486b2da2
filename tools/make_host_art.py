#!/usr/bin/env python3
"""Draws the host's Windows resources: the 140 x 70 preview logo (24-bit BMP)
and the program icon, both with the emblem that assets/emblem.py defines.
The icon holds 16, 24, 32, 48 and 256 pixel images of 32 bits with alpha
(the 256 one PNG-compressed) and 32 and 16 pixel ones of 16 colours.
Standard library only; run from anywhere:
  python3 tools/make_host_art.py  [output folder]"""
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'assets'))
import emblem  # noqa: E402

# The 16-colour palette of the icon, as (r, g, b): the classic VGA set.
VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
       (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
       (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


# Big block letters for "KESTRUNE": 5 x 7 cells each.
FONT = {
    'K': ["X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"],
    'E': ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"],
    'S': [".XXXX", "X....", "X....", ".XXX.", "....X", "....X", "XXXX."],
    'T': ["XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."],
    'R': ["XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"],
    'U': ["X...X", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."],
    'N': ["X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"],
}


# The emblem's colours in the preview logo, and its place: a 46-pixel
# square whose top-left corner is at (2, 12).
LOGO_COLOURS = {'bird': (236, 246, 255), 'ring': (120, 200, 255), 'disc': (10, 22, 84)}
LOGO_EMBLEM = (2, 12, 46)


def logo_pixels(width=140, height=70):
    """Rows top first of (r, g, b): a night-blue gradient, the emblem on the
    left, the name in ice-white block letters, a thin glowing bar under it."""
    rows = []
    for y in range(height):
        t = y / (height - 1)
        rows.append([(int(8 + 10 * t), int(14 + 18 * t), int(40 + 50 * t))] * width)
    left, top, size = LOGO_EMBLEM
    for ey, line in enumerate(emblem.coverage(size)):
        row = rows[top + ey]
        for ex, parts in enumerate(line):
            under = row[left + ex]
            rest = 1.0 - sum(parts.values())
            row[left + ex] = tuple(round(under[c] * rest + sum(LOGO_COLOURS[p][c] * f for p, f in parts.items()))
                                   for c in range(3))
    # Name: 8 letters of 5 cells at 2 px per cell with 1 px gaps.
    x0, y0, cell = 51, 24, 2
    for i, letter in enumerate("KESTRUNE"):
        for cy, line in enumerate(FONT[letter]):
            for cx, c in enumerate(line):
                if c != 'X':
                    continue
                for py in range(cell):
                    for px in range(cell):
                        x = x0 + i * (5 * cell + 1) + cx * cell + px
                        y = y0 + cy * cell + py
                        if x < width:
                            rows[y][x] = (226, 240, 255)
    for x in range(51, 138):
        glow = 1.0 - abs(x - 94) / 44.0
        rows[44][x] = (int(40 + 120 * glow), int(90 + 130 * glow), int(170 + 85 * glow))
    return rows


def write_bmp24(path, rows):
    height, width = len(rows), len(rows[0])
    stride = (width * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b'\0' * (stride - len(line))
        data += line
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'BM' + struct.pack('<IHHI', 14 + len(header) + len(data), 0, 0, 14 + len(header)))
        f.write(header + data)


# The emblem's colours in the icon, as indices into VGA: white bird, cyan
# ring, navy disc.
ICON_INDEX = {'bird': 15, 'ring': 14, 'disc': 4}


def icon_part(parts):
    """The one part a pixel of the icon shows: the bird where it covers half
    the pixel, else the ring where it does, else the disc where the emblem
    covers half the pixel; None leaves the pixel transparent."""
    for part in ('bird', 'ring'):
        if parts.get(part, 0.0) >= 0.5:
            return part
    return 'disc' if sum(parts.values()) >= 0.5 else None


def icon_image(size):
    """A 4-bit icon image (BITMAPINFOHEADER, palette, XOR and AND masks)."""
    pixels = [[ICON_INDEX.get(icon_part(parts)) for parts in line] for line in emblem.coverage(size, 8)]
    xor_stride = ((size * 4 + 31) // 32) * 4
    and_stride = ((size + 31) // 32) * 4
    xor, mask = bytearray(), bytearray()
    for row in reversed(pixels):
        line = bytearray(xor_stride)
        bits = bytearray(and_stride)
        for x, p in enumerate(row):
            value = p if p is not None else 0
            line[x // 2] |= value << (4 if x % 2 == 0 else 0)
            if p is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        xor += line
        mask += bits
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    palette = b''.join(bytes((b, g, r, 0)) for r, g, b in VGA)
    return header + palette + xor + mask


def rgba_pixels(size):
    """Rows top first of (r, g, b, a): the emblem in the preview logo's
    colours, each pixel the mix of the parts that cover it and as opaque as
    they cover it together, so that its edges are smooth on any background."""
    samples = 4 if size > 64 else 8
    rows = []
    for line in emblem.coverage(size, samples):
        row = []
        for parts in line:
            covered = sum(parts.values())
            if covered == 0:
                row.append((0, 0, 0, 0))
                continue
            colour = tuple(round(sum(LOGO_COLOURS[p][c] * f for p, f in parts.items()) / covered) for c in range(3))
            row.append(colour + (round(255 * covered),))
        rows.append(row)
    return rows


def rgba_image(size):
    """A 32-bit icon image: BITMAPINFOHEADER, BGRA rows and the AND mask,
    which marks the fully transparent pixels for programs that ignore alpha."""
    pixels = rgba_pixels(size)
    and_stride = ((size + 31) // 32) * 4
    colour, mask = bytearray(), bytearray()
    for row in reversed(pixels):
        bits = bytearray(and_stride)
        for x, (r, g, b, a) in enumerate(row):
            colour += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return header + colour + mask


def png_chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


def png_image(size):
    """A 32-bit icon image as a PNG file (8-bit RGBA, no interlace)."""
    raw = bytearray()
    for row in rgba_pixels(size):
        raw += b'\0'  # filter: none
        for pixel in row:
            raw += bytes(pixel)
    header = struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + png_chunk(b'IHDR', header) + png_chunk(b'IDAT', zlib.compress(bytes(raw), 9)) +
            png_chunk(b'IEND', b''))


# The icon's images, as (size, bits per pixel): 32-bit ones, largest first,
# then the 16-colour ones.
ICON_IMAGES = [(256, 32), (48, 32), (32, 32), (24, 32), (16, 32), (32, 4), (16, 4)]


def write_ico(path, images):
    """An .ico file of the (size, bits per pixel) images; a size of 256 is
    stored PNG-compressed and written as 0 in the directory, as the format
    has it."""
    data = [png_image(s) if s == 256 else rgba_image(s) if bits == 32 else icon_image(s) for s, bits in images]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for (size, bits), image in zip(images, data):
        side = size % 256
        out += struct.pack('<BBBBHHII', side, side, 16 if bits == 4 else 0, 0, 1, bits, len(image), offset)
        offset += len(image)
    with open(path, 'wb') as f:
        f.write(out + b''.join(data))


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', 'assets')
    write_bmp24(os.path.join(target, 'preview_logo.bmp'), logo_pixels())
    write_ico(os.path.join(target, 'kestrune.ico'), ICON_IMAGES)


if __name__ == '__main__':
    main()
