#!/usr/bin/env python3
"""Draws resources/Banklogo.bmp, the logo of the made-up bank that the
statement's first page shows: an emblem with a columned building and the
bank's name beside it. Plain Python 3; a 24-bit bottom-up BMP.

    scripts/make-banklogo.py [OUTPUT]
"""
import math
import struct
import sys
from pathlib import Path

WIDTH, HEIGHT = 400, 120
SS = 4  # samples per pixel along each axis, for smooth edges

WHITE, NAVY, GOLD = 0, 1, 2
COLOURS = {WHITE: (255, 255, 255), NAVY: (31, 58, 95), GOLD: (184, 138, 46)}

canvas = bytearray(WIDTH * SS * HEIGHT * SS)


def paint(x0, y0, x1, y1, colour, inside):
    """Sets every sample in the pixel box whose centre satisfies inside(x, y)."""
    sx0, sy0 = max(0, int(x0 * SS)), max(0, int(y0 * SS))
    sx1, sy1 = min(WIDTH * SS, int(math.ceil(x1 * SS))), min(HEIGHT * SS, int(math.ceil(y1 * SS)))
    for sy in range(sy0, sy1):
        y = (sy + 0.5) / SS
        row = sy * WIDTH * SS
        for sx in range(sx0, sx1):
            if inside((sx + 0.5) / SS, y):
                canvas[row + sx] = colour


def rect(x0, y0, x1, y1, colour):
    paint(x0, y0, x1, y1, colour, lambda x, y: True)


def ring(cx, cy, r_in, r_out, colour):
    paint(cx - r_out, cy - r_out, cx + r_out, cy + r_out, colour,
          lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out)


def triangle(a, b, c, colour):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    def inside(x, y):
        d1, d2, d3 = side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)
        return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)

    xs, ys = (a[0], b[0], c[0]), (a[1], b[1], c[1])
    paint(min(xs), min(ys), max(xs), max(ys), colour, inside)


def segment(p, q, r, colour):
    (px, py), (qx, qy) = p, q
    dx, dy = qx - px, qy - py
    length2 = dx * dx + dy * dy or 1e-9

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - px) * dx + (y - py) * dy) / length2))
        ex, ey = px + t * dx - x, py + t * dy - y
        return ex * ex + ey * ey <= r * r

    paint(min(px, qx) - r, min(py, qy) - r, max(px, qx) + r, max(py, qy) + r, colour, inside)


def arc(cx, cy, rx, ry, a0, a1, steps=14):
    """Points of an elliptic arc, angles in degrees counter-clockwise, y down."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy - ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps)))
            for i in range(steps + 1)]


# Capital letters as strokes on a grid six units high; each entry is its width
# and its polylines.
GLYPHS = {
    "A": (4.0, [[(0, 6), (2, 0), (4, 6)], [(0.8, 4), (3.2, 4)]]),
    "B": (3.6, [[(0, 0), (0, 6)],
                [(0, 0), (2.1, 0)] + arc(2.1, 1.5, 1.5, 1.5, 90, -90) + [(0, 3)],
                [(0, 3), (2.0, 3)] + arc(2.0, 4.5, 1.6, 1.5, 90, -90) + [(0, 6)]]),
    "E": (3.4, [[(3.4, 0), (0, 0), (0, 6), (3.4, 6)], [(0, 3), (2.8, 3)]]),
    "G": (4.2, [arc(2.2, 3, 2.2, 3, 45, 360, 24) + [(4.4, 3.2), (2.5, 3.2)]]),
    "I": (0.0, [[(0, 0), (0, 6)]]),
    "K": (3.8, [[(0, 0), (0, 6)], [(3.8, 0), (0, 4)], [(1.3, 2.7), (3.9, 6)]]),
    "L": (3.3, [[(0, 0), (0, 6), (3.3, 6)]]),
    "M": (4.8, [[(0, 6), (0, 0), (2.4, 4.2), (4.8, 0), (4.8, 6)]]),
    "N": (4.0, [[(0, 6), (0, 0), (4, 6), (4, 0)]]),
    "O": (4.4, [arc(2.2, 3, 2.2, 3, 0, 360, 28)]),
    "R": (3.8, [[(0, 6), (0, 0), (2.2, 0)] + arc(2.2, 1.55, 1.55, 1.55, 90, -90) + [(0, 3.1)],
                [(2.0, 3.1), (3.8, 6)]]),
    "S": (3.8, [arc(1.9, 1.5, 1.9, 1.5, 25, 270) + arc(1.9, 4.5, 1.9, 1.5, 90, -155)]),
    "T": (4.0, [[(0, 0), (4, 0)], [(2, 0), (2, 6)]]),
    "V": (4.2, [[(0, 0), (2.1, 6), (4.2, 0)]]),
    "W": (5.6, [[(0, 0), (1.3, 6), (2.8, 1.2), (4.3, 6), (5.6, 0)]]),
    " ": (2.2, []),
}


def text_width(text, unit, gap):
    return sum(GLYPHS[ch][0] * unit for ch in text) + gap * unit * (len(text) - 1)


def draw_text(text, x, top, unit, gap, stroke, colour):
    for ch in text:
        width, lines = GLYPHS[ch]
        for line in lines:
            pts = [(x + px * unit, top + py * unit) for px, py in line]
            for p, q in zip(pts, pts[1:]):
                segment(p, q, stroke / 2, colour)
        x += (width + gap) * unit


def draw_logo():
    # The emblem: a ring around a columned bank building.
    cx, cy = 60, 60
    ring(cx, cy, 45, 52, NAVY)
    triangle((cx, 22), (cx - 30, 38), (cx + 30, 38), NAVY)
    rect(cx - 30, 40, cx + 30, 45, NAVY)
    for left in (-25, -12, 3, 16):
        rect(cx + left + 0.5, 48, cx + left + 8.5, 78, NAVY)
    rect(cx - 31, 80, cx + 31, 85, NAVY)
    rect(cx - 35, 87, cx + 35, 92, GOLD)

    # The name: the large line, a gold rule, the small line.
    x = 130
    draw_text("TALLOWMERE", x, 30, 4.6, 1.3, 4.4, NAVY)
    rule_right = x + text_width("TALLOWMERE", 4.6, 1.3)
    rect(x, 66, rule_right, 69, GOLD)
    small = "SAVINGS BANK"
    unit = 2.55
    gap = (rule_right - x - sum(GLYPHS[ch][0] * unit for ch in small)) / unit / (len(small) - 1)
    draw_text(small, x, 76, unit, gap, 2.6, NAVY)


def write_bmp(path):
    stride = (WIDTH * 3 + 3) // 4 * 4
    rows = []
    for y in range(HEIGHT - 1, -1, -1):  # bottom-up
        row = bytearray()
        for x in range(WIDTH):
            r = g = b = 0
            for sy in range(y * SS, y * SS + SS):
                base = sy * WIDTH * SS + x * SS
                for c in canvas[base:base + SS]:
                    cr, cg, cb = COLOURS[c]
                    r, g, b = r + cr, g + cg, b + cb
            n = SS * SS
            row += bytes((round(b / n), round(g / n), round(r / n)))
        row += bytes(stride - len(row))
        rows.append(bytes(row))
    pixels = b"".join(rows)
    offset = 14 + 40
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 3937, 3937, 0, 0)
    Path(path).write_bytes(header + info + pixels)


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources" / "Banklogo.bmp"
    draw_logo()
    write_bmp(out)
