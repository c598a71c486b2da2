#!/usr/bin/env python3
"""Draws the logo intro's three pictures and writes them as colour JPEGs.

    logo1.jpg  512 x 256  the KESTRUNE lettering beside the emblem of
                          emblem.py, bright on black
    smoke.jpg  128 x 128  a soft grey puff that fades to black at the edges
    shine.jpg  128 x 128  a pale glow, brightest along the middle rows

Only the standard library draws; cjpeg (libjpeg-turbo) encodes the PPM
images it writes. Run from anywhere:  python3 assets/make_pictures.py
"""
import math
import os
import random
import subprocess
import sys
import tempfile

import emblem

HERE = os.path.dirname(os.path.abspath(__file__))


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def write_jpeg(name, width, height, rgb):
    """rgb: list of rows, each a list of (r, g, b) floats in 0..1."""
    body = bytearray()
    for row in rgb:
        for r, g, b in row:
            body += bytes((round(clamp(r) * 255), round(clamp(g) * 255), round(clamp(b) * 255)))
    header = b"P6\n%d %d\n255\n" % (width, height)
    with tempfile.TemporaryDirectory() as tmp:
        ppm = os.path.join(tmp, name + ".ppm")
        with open(ppm, "wb") as f:
            f.write(header + body)
        out = os.path.join(HERE, name + ".jpg")
        subprocess.run(["cjpeg", "-quality", "92", "-optimize", "-outfile", out, ppm], check=True)
    print("wrote", os.path.relpath(out))


# ---------------------------------------------------------------- lettering
# Each glyph is a list of polylines in a box 0..W wide and 0..1 high, y down.
def arc(cx, cy, rx, ry, a0, a1, steps=14):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


GLYPHS = {
    "K": (0.62, [[(0, 0), (0, 1)], [(0.6, 0), (0.0, 0.58)], [(0.2, 0.4), (0.62, 1)]]),
    "E": (0.52, [[(0.52, 0), (0, 0), (0, 1), (0.52, 1)], [(0, 0.5), (0.42, 0.5)]]),
    "S": (0.58, [arc(0.29, 0.25, 0.27, 0.25, -20, -270) + arc(0.29, 0.75, 0.27, 0.25, -90, 160)]),
    "T": (0.6, [[(0, 0), (0.6, 0)], [(0.3, 0), (0.3, 1)]]),
    "R": (0.58, [[(0, 1), (0, 0), (0.3, 0)] + arc(0.3, 0.26, 0.26, 0.26, -90, 90) + [(0.3, 0.52), (0, 0.52)],
                 [(0.26, 0.52), (0.58, 1)]]),
    "U": (0.6, [[(0, 0), (0, 0.7)] + arc(0.3, 0.7, 0.3, 0.3, 180, 0) + [(0.6, 0)]]),
    "N": (0.62, [[(0, 1), (0, 0), (0.62, 1), (0.62, 0)]]),
}


def segments_for(text, x0, y0, size, gap):
    segs = []
    x = x0
    for ch in text:
        w, lines = GLYPHS[ch]
        for line in lines:
            pts = [(x + px * size, y0 + py * size) for px, py in line]
            segs += list(zip(pts, pts[1:]))
        x += (w + gap) * size
    return segs, x - gap * size


# The intro shows the 512 x 256 logo on a quad 2.5 times as wide as it is
# high: each pixel appears this many times as wide as it is high. The logo
# is laid out in pixels and its strokes are measured as they appear, so that
# the emblem shows round and every stroke keeps its weight on screen.
LOGO_STRETCH = 1.25


def logo():
    W, H = 512, 256
    size, gap = 54.0, 0.22
    _, text_right = segments_for("KESTRUNE", 0, 0, size, gap)
    text_x = W - 22 - text_right
    segs, _ = segments_for("KESTRUNE", text_x, (H - size) / 2 - 4, size, gap)
    # Thin rule under the lettering.
    cy = H / 2
    rule = [((text_x, cy + 44), (W - 22, cy + 44))]
    shown = [(segs, 4.2), (rule, 1.2)]
    strokes = [([((ax * LOGO_STRETCH, ay), (bx * LOGO_STRETCH, by)) for (ax, ay), (bx, by) in group], half)
               for group, half in shown]
    # The emblem, as far from the left edge as the lettering is from the
    # right; its disc stays black.
    mark_size = 132.0
    mark_x = (22 + mark_size / LOGO_STRETCH / 2) * LOGO_STRETCH
    strokes += [(segments, half) for _, half, segments in emblem.strokes(mark_x, cy, mark_size)]

    rows = []
    for y in range(H):
        row = []
        for x in range(W):
            px, py = (x + 0.5) * LOGO_STRETCH, y + 0.5
            core = glow = 0.0
            for group, half in strokes:
                d = min((emblem.segment_distance(px, py, a, b) for a, b in group
                         if min(a[0], b[0]) - 24 < px < max(a[0], b[0]) + 24
                         and min(a[1], b[1]) - 24 < py < max(a[1], b[1]) + 24), default=99.0)
                core = max(core, 1.0 - smoothstep(half - 0.8, half + 0.8, d))
                glow = max(glow, math.exp(-max(0.0, d - half) / 7.0) * 0.45)
            # Ice-white core, blue halo, a little warmer towards the bottom.
            v = y / H
            r = core * (0.86 + 0.14 * v) + glow * 0.10
            g = core * (0.93 + 0.05 * v) + glow * 0.35
            b = core * 1.00 + glow * 0.85
            row.append((r, g, b))
        rows.append(row)
    write_jpeg("logo1", W, H, rows)


# ---------------------------------------------------------------- smoke
def value_noise(seed, cells):
    rnd = random.Random(seed)
    grid = [[rnd.random() for _ in range(cells + 1)] for _ in range(cells + 1)]

    def at(u, v):  # u, v in 0..1
        x, y = u * cells, v * cells
        i, j = min(int(x), cells - 1), min(int(y), cells - 1)
        fx, fy = smoothstep(0, 1, x - i), smoothstep(0, 1, y - j)
        top = grid[j][i] * (1 - fx) + grid[j][i + 1] * fx
        bottom = grid[j + 1][i] * (1 - fx) + grid[j + 1][i + 1] * fx
        return top * (1 - fy) + bottom * fy
    return at


def smoke():
    N = 128
    octaves = [(value_noise(7 + k, 4 << k), 0.5 ** k) for k in range(4)]
    rows = []
    for y in range(N):
        row = []
        for x in range(N):
            u, v = (x + 0.5) / N, (y + 0.5) / N
            r = math.hypot(u - 0.5, v - 0.5) * 2  # 0 centre, 1 at the edge's middle
            n = sum(f(u, v) * w for f, w in octaves) / sum(w for _, w in octaves)
            puff = (1 - smoothstep(0.15, 0.95, r + (n - 0.5) * 0.35)) * (0.55 + 0.45 * n)
            g = 0.85 * puff
            row.append((g, g, g * 1.02))
        rows.append(row)
    write_jpeg("smoke", N, N, rows)


# ---------------------------------------------------------------- shine
def shine():
    N = 128
    flicker = value_noise(31, 6)
    rows = []
    for y in range(N):
        row = []
        for x in range(N):
            s, t = (x + 0.5) / N, (y + 0.5) / N
            # Brightest on the middle rows, falling off towards top and
            # bottom; a slow ripple across the columns keeps the moving bar alive.
            profile = math.exp(-((t - 0.5) / 0.2) ** 2)
            streak = 0.8 + 0.2 * flicker(s, t * 0.25)
            i = profile * streak
            row.append((0.80 * i + 0.2 * i * i, 0.88 * i + 0.12 * i * i, i))
        rows.append(row)
    write_jpeg("shine", N, N, rows)


if __name__ == "__main__":
    which = sys.argv[1:] or ["logo1", "smoke", "shine"]
    for name in which:
        {"logo1": logo, "smoke": smoke, "shine": shine}[name]()
