#!/usr/bin/env python3
"""Draws the program's icons and bitmaps from simple shapes.

Writes the ICO and BMP files itself, because the common image tools cannot be
told to store 8 and 32 bits per pixel side by side in one icon, with masks.

    python3 make_artwork.py            writes the files beside this script
    python3 make_artwork.py --check    exits 1 when a checked-in file differs

Each picture is a list of (shape, colour) layers, topmost first; colour None
cuts a hole, and a colour may be a gradient. Coordinates are in units of the
picture's height, y downwards: 0..1 both ways for a square picture, and x to
width/height for a wide one, so circles stay round. Pixels are supersampled,
so the edges are smooth at every size.
"""

import math
import os
import struct
import sys


# ---------------------------------------------------------------- shapes

class Circle:
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r2 = cx, cy, r * r

    def __contains__(self, p):
        dx, dy = p[0] - self.cx, p[1] - self.cy
        return dx * dx + dy * dy <= self.r2


class Ellipse:
    def __init__(self, cx, cy, rx, ry):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry

    def __contains__(self, p):
        dx, dy = (p[0] - self.cx) / self.rx, (p[1] - self.cy) / self.ry
        return dx * dx + dy * dy <= 1.0


class Arc:
    """A band between two radii, leaving out the gap from one angle to another
    (degrees, clockwise on screen from the positive x axis; gap under 180)."""

    def __init__(self, cx, cy, r0, r1, gap_from, gap_to):
        self.cx, self.cy, self.r0sq, self.r1sq = cx, cy, r0 * r0, r1 * r1
        self.a = (math.cos(math.radians(gap_from)), math.sin(math.radians(gap_from)))
        self.b = (math.cos(math.radians(gap_to)), math.sin(math.radians(gap_to)))

    def __contains__(self, p):
        dx, dy = p[0] - self.cx, p[1] - self.cy
        d2 = dx * dx + dy * dy
        if d2 < self.r0sq or d2 > self.r1sq:
            return False
        after_from = self.a[0] * dy - self.a[1] * dx >= 0
        before_to = self.b[0] * dy - self.b[1] * dx <= 0
        return not (after_from and before_to)


class Polygon:
    def __init__(self, *points):
        self.points = points

    def __contains__(self, p):
        x, y = p
        inside = False
        pts = self.points
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return inside


class Stroke:
    """A straight line of the given width with round ends."""

    def __init__(self, x0, y0, x1, y1, width):
        self.x0, self.y0, self.dx, self.dy = x0, y0, x1 - x0, y1 - y0
        self.len2 = self.dx * self.dx + self.dy * self.dy
        self.h2 = (width / 2) ** 2

    def __contains__(self, p):
        px, py = p[0] - self.x0, p[1] - self.y0
        t = max(0.0, min(1.0, (px * self.dx + py * self.dy) / self.len2))
        ex, ey = px - t * self.dx, py - t * self.dy
        return ex * ex + ey * ey <= self.h2


class RoundRect:
    def __init__(self, x0, y0, x1, y1, r):
        self.x0, self.y0, self.x1, self.y1, self.r = x0, y0, x1, y1, r

    def __contains__(self, p):
        x, y = p
        if x < self.x0 or x > self.x1 or y < self.y0 or y > self.y1:
            return False
        cx = min(max(x, self.x0 + self.r), self.x1 - self.r)
        cy = min(max(y, self.y0 + self.r), self.y1 - self.r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= self.r * self.r


class Within:
    """A shape clipped to another."""

    def __init__(self, shape, clip):
        self.shape, self.clip = shape, clip

    def __contains__(self, p):
        return p in self.shape and p in self.clip


class Without:
    """A shape with another taken out of it, leaving what lies beneath."""

    def __init__(self, shape, cut):
        self.shape, self.cut = shape, cut

    def __contains__(self, p):
        return p in self.shape and p not in self.cut


class Union:
    """Every point in any of the shapes."""

    def __init__(self, *shapes):
        self.shapes = shapes

    def __contains__(self, p):
        return any(p in shape for shape in self.shapes)


def rect(x0, y0, x1, y1):
    return Polygon((x0, y0), (x1, y0), (x1, y1), (x0, y1))


def star(cx, cy, outer, inner, points, turn=-90):
    """A star of the given points, the first pointing at the angle turn."""
    corners = []
    for i in range(2 * points):
        a = math.radians(turn + 180 * i / points)
        r = outer if i % 2 == 0 else inner
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return Polygon(*corners)


def heart(cx, cy, size):
    """The donation icon's heart, two lobes over a point, scaled by size about
    (cx, cy); at size 1 and (0.5, 0.535) it is the icon's own."""
    lobe_y, lobe_r = cy - 0.165 * size, 0.21 * size
    return Union(Circle(cx - 0.19 * size, lobe_y, lobe_r), Circle(cx + 0.19 * size, lobe_y, lobe_r),
                 Polygon((cx - 0.385 * size, cy - 0.085 * size), (cx + 0.385 * size, cy - 0.085 * size),
                         (cx, cy + 0.375 * size)))


def blend(c0, c1, t):
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


class Linear:
    """A colour running from c0 at one point to c1 at another."""

    def __init__(self, x0, y0, c0, x1, y1, c1):
        self.x0, self.y0, self.c0, self.c1 = x0, y0, c0, c1
        self.dx, self.dy = x1 - x0, y1 - y0
        self.len2 = self.dx * self.dx + self.dy * self.dy

    def __call__(self, p):
        t = ((p[0] - self.x0) * self.dx + (p[1] - self.y0) * self.dy) / self.len2
        return blend(self.c0, self.c1, max(0.0, min(1.0, t)))


class Radial:
    """A colour running from c0 at the centre to c1 at radius r and beyond."""

    def __init__(self, cx, cy, r, c0, c1):
        self.cx, self.cy, self.r, self.c0, self.c1 = cx, cy, r, c0, c1

    def __call__(self, p):
        t = math.hypot(p[0] - self.cx, p[1] - self.cy) / self.r
        return blend(self.c0, self.c1, min(1.0, t))


def arrow_head(cx, cy, radius, angle, size, clockwise=True):
    """A triangle at the given angle on a circle, pointing along it."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)           # outwards
    tx, ty = (-uy, ux) if clockwise else (uy, -ux)  # along the arc
    bx, by = cx + radius * ux, cy + radius * uy
    return Polygon((bx + size * ux, by + size * uy),
                   (bx + size * 1.1 * tx, by + size * 1.1 * ty),
                   (bx - size * ux, by - size * uy))


# ---------------------------------------------------------------- artwork

WHITE = (255, 255, 255)


def setico():
    """The main window: a circular arrow round a node, on a blue tile."""
    return [
        (Circle(0.5, 0.5, 0.11), (60, 200, 80)),
        (arrow_head(0.5, 0.5, 0.28, 300, 0.15), WHITE),
        (Arc(0.5, 0.5, 0.22, 0.34, 300, 350), WHITE),
        (RoundRect(0.04, 0.04, 0.96, 0.96, 0.2), (31, 95, 191)),
    ]


def zmyvmoor():
    """The About dialog: a white "i" on an orange disc."""
    return [
        (Circle(0.5, 0.29, 0.085), WHITE),
        (RoundRect(0.415, 0.43, 0.585, 0.8, 0.04), WHITE),
        (Circle(0.5, 0.5, 0.47), (232, 135, 30)),
    ]


def zdonate():
    """The donation dialog: a red heart with a light gleam."""
    return [
        (Ellipse(0.31, 0.33, 0.07, 0.045), (255, 170, 170)),
        (Circle(0.31, 0.37, 0.21), (214, 40, 52)),
        (Circle(0.69, 0.37, 0.21), (214, 40, 52)),
        (Polygon((0.115, 0.45), (0.885, 0.45), (0.5, 0.91)), (214, 40, 52)),
    ]


def zhelvik():
    """The credits dialog: a person's head and shoulders on a teal disc."""
    disc = Circle(0.5, 0.5, 0.47)
    return [
        (Circle(0.5, 0.37, 0.155), WHITE),
        (Within(Ellipse(0.5, 0.9, 0.31, 0.3), disc), WHITE),
        (disc, (23, 143, 143)),
    ]


def product_picture():
    """Bitmap 100: a green circular arrow round four linked network nodes."""
    nodes = [(0.36, 0.36), (0.64, 0.36), (0.64, 0.64), (0.36, 0.64)]
    link = (90, 90, 100)
    layers = [(Circle(x, y, 0.075), (30, 90, 200)) for x, y in nodes]
    for (x0, y0), (x1, y1) in zip(nodes, nodes[1:] + nodes[:1]):
        layers.append((Stroke(x0, y0, x1, y1, 0.04), link))
    layers.append((Stroke(0.36, 0.36, 0.64, 0.64, 0.04), link))
    layers += [
        (arrow_head(0.5, 0.5, 0.42, 295, 0.12), (40, 170, 60)),
        (Arc(0.5, 0.5, 0.36, 0.48, 295, 345), (40, 170, 60)),
    ]
    return layers


def ardeno():
    """The credits dialog's photograph: a smiling person's head and shoulders,
    in a blue shirt, before a wall lit from the upper left."""
    skin_light, skin, skin_dark = (248, 214, 186), (226, 176, 142), (192, 136, 104)
    hair = Linear(0.38, 0.18, (104, 70, 44), 0.62, 0.5, (42, 27, 19))
    brow, iris, lips = (70, 46, 32), (66, 44, 30), (182, 94, 90)
    eye_white = (238, 234, 230)
    layers = []
    for side in (-1, 1):
        x = 0.5 + side * 0.068
        layers += [
            (Circle(x, 0.452, 0.0125), iris),
            (Ellipse(x, 0.452, 0.03, 0.0135), eye_white),
            (Stroke(x - 0.035, 0.41 - 0.008 * side, x + 0.035, 0.41 + 0.004 * side, 0.014), brow),
        ]
    layers += [
        (Without(Ellipse(0.5, 0.598, 0.052, 0.024), Ellipse(0.5, 0.582, 0.06, 0.022)), lips),
        (Ellipse(0.5, 0.543, 0.032, 0.012), skin_dark),
        (Stroke(0.516, 0.46, 0.522, 0.53, 0.014), (212, 158, 124)),
        # A fringe swept from a parting on the left.
        (Without(Ellipse(0.5, 0.35, 0.192, 0.18), Ellipse(0.545, 0.49, 0.19, 0.2)), hair),
        (Ellipse(0.5, 0.45, 0.165, 0.215), Radial(0.44, 0.4, 0.27, skin_light, (200, 144, 110))),
        (Ellipse(0.333, 0.47, 0.032, 0.055), skin),
        (Ellipse(0.667, 0.47, 0.032, 0.055), skin_dark),
        (Ellipse(0.5, 0.335, 0.2, 0.2), hair),
        # The shirt's collar opens in a V onto the neck.
        (Polygon((0.4, 0.74), (0.5, 0.9), (0.45, 0.935), (0.34, 0.79)), (240, 242, 246)),
        (Polygon((0.6, 0.74), (0.5, 0.9), (0.55, 0.935), (0.66, 0.79)), (214, 220, 230)),
        (Ellipse(0.5, 0.655, 0.09, 0.05), skin_dark),
        (Polygon((0.415, 0.58), (0.585, 0.58), (0.585, 0.8), (0.5, 0.9), (0.415, 0.8)),
         Linear(0.42, 0, skin, 0.6, 0, skin_dark)),
        (Ellipse(0.5, 1.12, 0.56, 0.36), Linear(0.1, 0.8, (84, 128, 192), 0.9, 1.0, (36, 64, 114))),
        (rect(0, 0, 1, 1), Radial(0.25, 0.2, 1.0, (236, 238, 240), (120, 138, 160))),
    ]
    return layers


def flag_my(w):
    """The flag of Malaysia, w wide and 1 high: fourteen red and white stripes
    and a blue canton with a yellow crescent and star."""
    yellow, blue = (255, 204, 0), (1, 0, 102)
    middle = 4 / 14
    return [
        (star(0.56, middle, 0.17, 0.08, 14), yellow),
        (Without(Circle(0.3, middle, 0.225), Circle(0.35, middle, 0.19)), yellow),
        (rect(0, 0, w / 2, 8 / 14), blue),
    ] + malaysian_stripes(w)


def flag_my_small(w):
    """The flag of Malaysia for 14 pixels high, one to a stripe: the crescent
    thickened and set on whole pixels, and the star a little rounder, so that
    neither blurs into the blue."""
    yellow, blue = (255, 204, 0), (1, 0, 102)
    middle = 4 / 14
    return [
        (star(8 / 14, middle, 2.4 / 14, 1.5 / 14, 14), yellow),
        (Without(Circle(4 / 14, middle, 3 / 14), Circle(5.2 / 14, middle, 2.5 / 14)), yellow),
        (rect(0, 0, w / 2, 8 / 14), blue),
    ] + malaysian_stripes(w)


def malaysian_stripes(w):
    """The fourteen red and white stripes, red at the top, w wide and 1 high."""
    return [(rect(0, i / 14, w, (i + 1) / 14), (204, 0, 1) if i % 2 == 0 else WHITE) for i in range(14)]


def flag_en(w):
    """The flag of the United Kingdom, w wide and 1 high: the red cross on a
    white one over the white saltire, with the red saltire counterchanged."""
    red, blue = (200, 16, 46), (1, 33, 105)
    cx, cy = w / 2, 0.5
    layers = [
        (rect(cx - 0.1, 0, cx + 0.1, 1), red),
        (rect(0, 0.4, w, 0.6), red),
        (rect(cx - 1 / 6, 0, cx + 1 / 6, 1), WHITE),
        (rect(0, 1 / 3, w, 2 / 3), WHITE),
    ]
    # Each arm of the red saltire lies on its left, seen from the centre, so
    # the broad white stands above it at the hoist.
    for x, y in ((0, 0), (w, 0), (w, 1), (0, 1)):
        dx, dy = x - cx, y - cy
        length = math.hypot(dx, dy)
        ox, oy = dy / length / 30, -dx / length / 30
        quarter = rect(min(x, cx), min(y, cy), max(x, cx), max(y, cy))
        layers.append((Within(Stroke(cx + ox, cy + oy, x + ox, y + oy, 1 / 15), quarter), red))
    layers += [
        (Stroke(0, 0, w, 1, 0.2), WHITE),
        (Stroke(w, 0, 0, 1, 0.2), WHITE),
        (rect(0, 0, w, 1), blue),
    ]
    return layers


def donation():
    """The donation dialog's picture: a hand holding up a gold coin, on white."""
    skin, edge = (240, 190, 150), (196, 134, 96)
    gold, rim = (246, 196, 48), (196, 140, 20)
    coin = Circle(0.44, 0.36, 0.25)
    layers = [
        # The thumb presses the coin against the fingers from the front.
        (Stroke(0.58, 0.72, 0.5, 0.52, 0.1), skin),
        (Stroke(0.58, 0.72, 0.5, 0.52, 0.135), edge),
    ]
    for y, x0 in ((0.62, 0.3), (0.705, 0.33), (0.79, 0.37), (0.87, 0.43)):
        layers += [
            (Stroke(x0, y, 0.7, y, 0.085), skin),
            (Stroke(x0, y, 0.7, y, 0.115), edge),
        ]
    layers += [
        (Stroke(0.66, 0.75, 0.8, 0.82, 0.26), skin),
        (Stroke(0.66, 0.75, 0.8, 0.82, 0.29), edge),
        (Polygon((0.86, 0.6), (1.05, 0.72), (1.05, 1.05), (0.78, 1.05)), (60, 100, 170)),
        (Ellipse(0.36, 0.26, 0.06, 0.035), (255, 240, 190)),
        (Without(Circle(0.44, 0.36, 0.175), Circle(0.44, 0.36, 0.15)), rim),
        (Circle(0.44, 0.36, 0.215), Radial(0.38, 0.28, 0.3, (255, 226, 120), gold)),
        (coin, rim),
    ]
    return layers


def account():
    """The About dialog's administrator picture: a person's head and shoulders
    in white on a blue disc, a rim of blue kept below them so that the disc
    stays whole on a white dialog."""
    light = (250, 252, 255)
    head = (0.5, 0.385)
    return [
        (Circle(*head, 0.15), light),
        # A ring of blue parts the head from the shoulders.
        (Within(Without(Ellipse(0.5, 0.92, 0.3, 0.3), Circle(*head, 0.19)), Circle(0.5, 0.5, 0.41)), light),
        (Circle(0.5, 0.5, 0.47), Radial(0.36, 0.3, 0.7, (92, 160, 236), (28, 88, 176))),
    ]


def donate():
    """The banner's donate picture: a red heart on a gold coin, on white."""
    gold, rim = (246, 196, 48), (190, 132, 18)
    return [
        (Ellipse(0.38, 0.4, 0.05, 0.03), (255, 180, 180)),
        (heart(0.5, 0.53, 0.56), Linear(0.3, 0.3, (236, 64, 72), 0.66, 0.76, (178, 22, 36))),
        (Without(Circle(0.5, 0.5, 0.4), Circle(0.5, 0.5, 0.36)), rim),
        (Circle(0.5, 0.5, 0.43), Radial(0.38, 0.32, 0.5, (255, 228, 124), gold)),
        (Circle(0.5, 0.5, 0.48), rim),
    ]


# ---------------------------------------------------------------- raster

def render(layers, width, height, samples=None):
    """Returns width*height straight-alpha RGBA pixels, row by row from the top."""
    n = samples or max(4, 192 // max(width, height))
    pixels = []
    for py in range(height):
        for px in range(width):
            r = g = b = covered = 0
            for sy in range(n):
                y = (py + (sy + 0.5) / n) / height
                for sx in range(n):
                    p = ((px + (sx + 0.5) / n) / height, y)
                    for shape, colour in layers:
                        if p in shape:
                            if callable(colour):
                                colour = colour(p)
                            if colour is not None:
                                r += colour[0]
                                g += colour[1]
                                b += colour[2]
                                covered += 1
                            break
            total = n * n
            if covered:
                pixels.append((round(r / covered), round(g / covered), round(b / covered),
                               round(255 * covered / total)))
            else:
                pixels.append((0, 0, 0, 0))
    return pixels


def median_cut(colours, count):
    """A palette of at most count entries for the given colours."""
    unique = sorted(set(colours))
    if len(unique) <= count:
        return unique
    boxes = [unique]
    while len(boxes) < count:
        best = None
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            spans = [max(c[k] for c in box) - min(c[k] for c in box) for k in range(3)]
            span = max(spans)
            if best is None or span > best[0]:
                best = (span, i, spans.index(span))
        if best is None or best[0] == 0:
            break
        _, i, channel = best
        box = sorted(boxes.pop(i), key=lambda c: (c[channel], c))
        half = len(box) // 2
        boxes += [box[:half], box[half:]]
    return sorted(tuple(round(sum(c[k] for c in box) / len(box)) for k in range(3)) for box in boxes)


def nearest(palette, colour):
    return min(range(len(palette)),
               key=lambda i: sum((palette[i][k] - colour[k]) ** 2 for k in range(3)))


VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
       (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
       (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


# ---------------------------------------------------------------- files

def stride(width, bits):
    return (width * bits + 31) // 32 * 4


def pack_rows(rows, width, bits):
    """Packs rows of palette indices (or BGRA tuples at 32 bits) bottom-up."""
    out = bytearray()
    for row in reversed(rows):
        line = bytearray()
        if bits == 32:
            for pixel in row:
                line += bytes(pixel)
        else:
            per_byte = 8 // bits
            for i in range(0, width, per_byte):
                value = 0
                for j in range(per_byte):
                    index = row[i + j] if i + j < width else 0
                    value |= index << (8 - bits * (j + 1))
                line.append(value)
        line += bytes(stride(width, bits) - len(line))
        out += line
    return bytes(out)


def icon_image(rgba, size, bits):
    """One icon image: a BITMAPINFOHEADER, its palette, the colours and the mask."""
    opaque = [a >= 128 for (_, _, _, a) in rgba]
    if bits == 32:
        colours = [(b, g, r, a) if a else (0, 0, 0, 0) for (r, g, b, a) in rgba]
        transparent = [a == 0 for (_, _, _, a) in rgba]
        palette = []
    else:
        if bits == 8:
            palette = median_cut([p[:3] for p, o in zip(rgba, opaque) if o], 256)
        elif bits == 4:
            palette = VGA
        else:
            palette = [(0, 0, 0), (255, 255, 255)]
        palette = palette + [(0, 0, 0)] * ((1 << bits) - len(palette))
        cache = {}
        colours = []
        for p, o in zip(rgba, opaque):
            if not o:
                colours.append(0)
            elif bits == 1:
                colours.append(1 if 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2] >= 128 else 0)
            else:
                if p[:3] not in cache:
                    cache[p[:3]] = nearest(palette, p[:3])
                colours.append(cache[p[:3]])
        transparent = [not o for o in opaque]
    rows = [colours[y * size:(y + 1) * size] for y in range(size)]
    mask = [[1 if t else 0 for t in transparent[y * size:(y + 1) * size]] for y in range(size)]
    xor = pack_rows(rows, size, bits)
    andmask = pack_rows(mask, size, 1)
    header = struct.pack('<IiiHHIIiiII', 40, size, 2 * size, 1, bits, 0, len(xor) + len(andmask), 0, 0, 0, 0)
    quads = b''.join(struct.pack('<BBBB', c[2], c[1], c[0], 0) for c in palette)
    return header + quads + xor + andmask


def ico_file(layers, formats):
    """An ICO file with one image per (size, bits), in the given order."""
    images = []
    renders = {}
    for size, bits in formats:
        if size not in renders:
            renders[size] = render(layers, size, size)
        images.append((size, bits, icon_image(renders[size], size, bits)))
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, bits, data in images:
        colour_count = (1 << bits) if bits < 8 else 0
        out += struct.pack('<BBBBHHII', size % 256, size % 256, colour_count, 0, 1, bits, len(data), offset)
        offset += len(data)
    return out + b''.join(data for _, _, data in images)


def bmp_file(layers, width, height, background=WHITE):
    """A 24-bit BMP file, the picture laid over the background."""
    rgba = render(layers, width, height)
    rows = []
    for y in range(height):
        row = []
        for (r, g, b, a) in rgba[y * width:(y + 1) * width]:
            mix = lambda c, bg: round((c * a + bg * (255 - a)) / 255)
            row.append((mix(b, background[2]), mix(g, background[1]), mix(r, background[0])))
        rows.append(row)
    pixels = b''
    for row in reversed(rows):
        line = b''.join(bytes(p) for p in row)
        pixels += line + bytes(stride(width, 24) - len(line))
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return struct.pack('<2sIHHI', b'BM', 14 + len(header) + len(pixels), 0, 0, 14 + len(header)) + header + pixels


MODERN = [(48, 8), (32, 8), (24, 8), (16, 8), (48, 32), (32, 32), (24, 32), (16, 32)]
LEGACY = [(32, 1), (32, 4), (16, 4)]


def artwork():
    return {
        'setico.ico': lambda: ico_file(setico(), MODERN),
        'zmyvmoor.ico': lambda: ico_file(zmyvmoor(), MODERN),
        'zdonate.ico': lambda: ico_file(zdonate(), MODERN),
        'zhelvik.ico': lambda: ico_file(zhelvik(), MODERN),
        'legacy.ico': lambda: ico_file(setico(), LEGACY),
        'product.bmp': lambda: bmp_file(product_picture(), 42, 42),
        'ardeno.bmp': lambda: bmp_file(ardeno(), 90, 90),
        'flag_my.bmp': lambda: bmp_file(flag_my(44 / 28), 44, 28),
        'flag_en.bmp': lambda: bmp_file(flag_en(44 / 28), 44, 28),
        'donation.bmp': lambda: bmp_file(donation(), 42, 42),
        'account.bmp': lambda: bmp_file(account(), 32, 32),
        'flag_my_small.bmp': lambda: bmp_file(flag_my_small(22 / 14), 22, 14),
        'donate.bmp': lambda: bmp_file(donate(), 32, 32),
    }


def main(argv):
    check = '--check' in argv
    folder = os.path.dirname(os.path.abspath(__file__))
    stale = []
    for name, make in artwork().items():
        data = make()
        path = os.path.join(folder, name)
        if check:
            try:
                with open(path, 'rb') as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                stale.append(name)
        else:
            with open(path, 'wb') as f:
                f.write(data)
    if stale:
        print('not as the generator draws them: ' + ', '.join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
