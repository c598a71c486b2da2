"""The Kestrune emblem: a ring around a hovering kestrel, drawn as a diamond
head over two chevrons (the wings and the tail), on a dark disc. The icon,
the preview logo and the intro's logo all draw it from here.

The emblem is a set of strokes in a square 2 units wide centred on the
origin, y down, the ring's outer edge just inside radius 1. Its weights and
the slopes of its chevrons are chosen so that it still reads at 16 x 16
pixels, where its lines fall on whole pixels.
"""
import math

RING_RADIUS = 0.875  # centre line of the ring
RING_HALF = 0.1
STROKE_HALF = 0.08  # head, wings and tail

# The head's outline and its long diagonal: together they fill the diamond.
HEAD = [(0.0, -0.54), (0.12, -0.42), (0.0, -0.3), (-0.12, -0.42), (0.0, -0.54), (0.0, -0.3)]
WINGS = [(-0.5, -0.375), (0.0, 0.125), (0.5, -0.375)]
TAIL = [(-0.25, 0.25), (0.0, 0.5), (0.25, 0.25)]

# Which part a point shows when strokes overlap: the bird over the ring over
# the disc.
PARTS = ('bird', 'ring', 'disc')


def _ring(steps=96):
    return [(RING_RADIUS * math.cos(2 * math.pi * i / steps), RING_RADIUS * math.sin(2 * math.pi * i / steps))
            for i in range(steps + 1)]


def strokes(cx, cy, size):
    """The emblem `size` pixels across, centred on (cx, cy): a list of
    (part, half width, segments), each segment a pair of (x, y) points."""
    scale = size / 2.0
    out = []
    for part, half, line in (('ring', RING_HALF, _ring()), ('bird', STROKE_HALF, HEAD),
                             ('bird', STROKE_HALF, WINGS), ('bird', STROKE_HALF, TAIL)):
        points = [(cx + x * scale, cy + y * scale) for x, y in line]
        out.append((part, half * scale, list(zip(points, points[1:]))))
    return out


def segment_distance(px, py, a, b):
    """Distance from (px, py) to the segment from a to b."""
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    l2 = dx * dx + dy * dy
    t = 0.0 if l2 == 0 else min(1.0, max(0.0, ((px - ax) * dx + (py - ay) * dy) / l2))
    qx, qy = ax + t * dx - px, ay + t * dy - py
    return math.sqrt(qx * qx + qy * qy)


_UNIT_STROKES = strokes(0.0, 0.0, 2.0)
# How far the ring's segments come inside its circle: no point farther than
# this beyond the ring's half width from the circle can touch them.
_RING_SAG = RING_RADIUS * (1 - math.cos(math.pi / 96))


def part_at(x, y):
    """The part of the emblem at (x, y) in its own units, or None. The parts
    are tried in the order they show, the ring's segments only near its
    circle, so that large images are drawn in seconds."""
    radius = math.hypot(x, y)
    for part in PARTS[:2]:
        for stroke_part, half, segments in _UNIT_STROKES:
            if stroke_part != part:
                continue
            if part == 'ring' and abs(radius - RING_RADIUS) > half + _RING_SAG:
                continue
            if any(segment_distance(x, y, a, b) <= half for a, b in segments):
                return part
    return 'disc' if radius < RING_RADIUS else None


def coverage(size, samples=4):
    """The emblem rasterised into a size x size square: rows top first, each
    pixel a dict of part -> the fraction of the pixel it covers."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            counts = {}
            for sy in range(samples):
                for sx in range(samples):
                    u = (x + (sx + 0.5) / samples) / size * 2 - 1
                    v = (y + (sy + 0.5) / samples) / size * 2 - 1
                    part = part_at(u, v)
                    if part:
                        counts[part] = counts.get(part, 0) + 1
            row.append({p: n / samples ** 2 for p, n in counts.items()})
        rows.append(row)
    return rows
