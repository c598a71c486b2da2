#!/usr/bin/env python3
"""Draws the host's Windows resources: the 140 x 70 preview logo (24-bit BMP)
and the program icon (32 x 32 and 16 x 16, 16 colours). Standard library
only; run from anywhere:  python3 tools/make_host_art.py  [output folder]"""
import math
import os
import struct
import sys

# The 16-colour palette of the icon, as (r, g, b): the classic VGA set.
VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
       (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
       (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def kestrel(x, y, size):
    """Coverage test for the mark: a stylised falcon wing over a ring, in a
    square of the given size; returns 'wing', 'ring' or None."""
    cx, cy = size / 2.0, size / 2.0
    dx, dy = (x + 0.5 - cx) / size, (y + 0.5 - cy) / size
    r = math.hypot(dx, dy)
    # The wing: a swept crescent from lower left to upper right.
    u, v = dx + dy * 0.35, dy
    inner = math.hypot(u + 0.10, v - 0.22)
    outer = math.hypot(u + 0.02, v - 0.12)
    if outer < 0.36 and inner > 0.33 and v < 0.24:
        return 'wing'
    if 0.40 <= r <= 0.47:
        return 'ring'
    return None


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


def logo_pixels(width=140, height=70):
    """Rows top first of (r, g, b): a night-blue gradient, the mark on the
    left, the name in amber block letters, a thin glowing bar under it."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            t = y / (height - 1)
            r, g, b = int(8 + 10 * t), int(14 + 18 * t), int(40 + 50 * t)
            part = kestrel(x - 2, y - 11, 48) if 2 <= x < 50 and 11 <= y < 59 else None
            if part == 'wing':
                r, g, b = 250, 190, 70
            elif part == 'ring':
                r, g, b = 120, 170, 230
            row.append((r, g, b))
        rows.append(row)
    # Name: 8 letters of 5 cells at 2 px per cell with 1 px gaps.
    x0, y0, cell = 52, 22, 2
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
                            rows[y][x] = (255, 214, 120)
    for x in range(52, 139):
        glow = 1.0 - abs(x - 95) / 44.0
        rows[42][x] = (int(120 + 135 * glow), int(80 + 120 * glow), 40)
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


def icon_image(size):
    """A 4-bit icon image (BITMAPINFOHEADER, palette, XOR and AND masks)."""
    index = {'wing': 11, 'ring': 14}
    pixels = [[index.get(kestrel(x, y, size), None) for x in range(size)] for y in range(size)]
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


def write_ico(path, sizes):
    images = [icon_image(s) for s in sizes]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        out += struct.pack('<BBBBHHII', size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    with open(path, 'wb') as f:
        f.write(out + b''.join(images))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'assets')
    write_bmp24(os.path.join(target, 'preview_logo.bmp'), logo_pixels())
    write_ico(os.path.join(target, 'kestrune.ico'), [32, 16])


if __name__ == '__main__':
    main()
