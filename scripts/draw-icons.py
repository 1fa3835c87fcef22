#!/usr/bin/env python3
"""Draws the program's toolbar and window icons (32 x 32, 32-bit .ico) into
resources/images. Run again after changing a drawing."""
import math
import os
import struct

SIZE = 32
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'resources', 'images')


class Canvas:
    def __init__(self):
        self.px = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]

    def put(self, x, y, rgba):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = rgba

    def rect(self, x0, y0, x1, y1, rgba):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, rgba)

    def frame(self, x0, y0, x1, y1, rgba, w=1):
        self.rect(x0, y0, x1, y0 + w - 1, rgba)
        self.rect(x0, y1 - w + 1, x1, y1, rgba)
        self.rect(x0, y0, x0 + w - 1, y1, rgba)
        self.rect(x1 - w + 1, y0, x1, y1, rgba)

    def disc(self, cx, cy, r, rgba, inner=-1.0):
        for y in range(SIZE):
            for x in range(SIZE):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if inner < d <= r:
                    self.put(x, y, rgba)

    def line(self, x0, y0, x1, y1, rgba, w=2.0):
        for y in range(SIZE):
            for x in range(SIZE):
                px, py = x + 0.5, y + 0.5
                dx, dy = x1 - x0, y1 - y0
                t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / float(dx * dx + dy * dy)))
                if math.hypot(px - (x0 + t * dx), py - (y0 + t * dy)) <= w / 2:
                    self.put(x, y, rgba)

    def ellipse(self, cx, cy, rx, ry, angle, rgba, w=1.6):
        a = math.radians(angle)
        for y in range(SIZE):
            for x in range(SIZE):
                px, py = x + 0.5 - cx, y + 0.5 - cy
                u = px * math.cos(a) + py * math.sin(a)
                v = -px * math.sin(a) + py * math.cos(a)
                d = math.hypot(u / rx, v / ry)
                if abs(d - 1.0) * min(rx, ry) <= w / 2:
                    self.put(x, y, rgba)

    def ico(self, path):
        pixels = b''.join(struct.pack('<BBBB', b, g, r, a)
                          for row in reversed(self.px) for (r, g, b, a) in row)
        mask = b'\0' * (4 * SIZE)
        header = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
        image = header + pixels + mask
        with open(path, 'wb') as f:
            f.write(struct.pack('<HHH', 0, 1, 1))
            f.write(struct.pack('<BBBBHHII', SIZE, SIZE, 0, 0, 1, 32, len(image), 22))
            f.write(image)


NAVY = (31, 58, 110, 255)
BLUE = (52, 120, 200, 255)
LIGHT = (220, 232, 245, 255)
WHITE = (255, 255, 255, 255)
RED = (200, 40, 40, 255)
GREEN = (40, 150, 60, 255)
GREY = (110, 110, 110, 255)
ORANGE = (230, 113, 18, 255)


def disk():
    c = Canvas()
    c.rect(4, 4, 27, 27, NAVY)
    c.rect(9, 4, 22, 12, LIGHT)
    c.rect(18, 6, 20, 10, NAVY)
    c.rect(8, 17, 23, 27, WHITE)
    c.rect(10, 20, 21, 20, GREY)
    c.rect(10, 23, 21, 23, GREY)
    return c


def close():
    c = Canvas()
    c.disc(16, 16, 13, RED)
    c.line(10, 10, 22, 22, WHITE, 3.2)
    c.line(22, 10, 10, 22, WHITE, 3.2)
    return c


def setting():
    c = Canvas()
    for k in range(8):
        a = math.radians(k * 45)
        c.line(16 + 8 * math.cos(a), 16 + 8 * math.sin(a), 16 + 13 * math.cos(a), 16 + 13 * math.sin(a), GREY, 4.5)
    c.disc(16, 16, 10, GREY)
    c.disc(16, 16, 4, (0, 0, 0, 0))
    return c


def view():
    c = Canvas()
    c.rect(3, 6, 28, 26, WHITE)
    c.frame(3, 6, 28, 26, NAVY, 2)
    c.rect(3, 6, 28, 9, NAVY)
    c.rect(5, 11, 10, 24, LIGHT)
    c.line(14, 17, 25, 17, BLUE, 2.5)
    c.line(21, 13, 25, 17, BLUE, 2.5)
    c.line(21, 21, 25, 17, BLUE, 2.5)
    return c


def validate():
    c = Canvas()
    c.rect(6, 3, 25, 28, WHITE)
    c.frame(6, 3, 25, 28, GREY)
    for y in (8, 12, 16):
        c.rect(9, y, 22, y, GREY)
    c.line(10, 20, 15, 25, GREEN, 3.5)
    c.line(15, 25, 28, 11, GREEN, 3.5)
    return c


def atom():
    c = Canvas()
    for angle in (0, 60, 120):
        c.ellipse(16, 16, 13, 5, angle, BLUE)
    c.disc(16, 16, 3, RED)
    return c


def printer():
    c = Canvas()
    c.rect(9, 3, 22, 12, WHITE)
    c.frame(9, 3, 22, 12, GREY)
    c.rect(3, 11, 28, 22, GREY)
    c.rect(5, 13, 7, 14, GREEN)
    c.rect(9, 18, 22, 28, WHITE)
    c.frame(9, 18, 22, 28, GREY)
    c.rect(11, 21, 20, 21, NAVY)
    c.rect(11, 24, 18, 24, NAVY)
    return c


def formico():
    c = Canvas()
    c.rect(6, 2, 25, 29, WHITE)
    c.frame(6, 2, 25, 29, NAVY, 2)
    c.rect(6, 2, 25, 8, ORANGE)
    for y in (12, 16, 20, 24):
        c.rect(9, y, 22, y, BLUE)
    return c


ICONS = {
    'icon_disk.ico': disk,
    'icon_close.ico': close,
    'icon_setting.ico': setting,
    'icon_view.ico': view,
    'icon_validate.ico': validate,
    'icon_atom.ico': atom,
    'icon_printer.ico': printer,
    'formico.ico': formico,
}

if __name__ == '__main__':
    os.makedirs(OUT, exist_ok=True)
    for name, draw in ICONS.items():
        draw().ico(os.path.join(OUT, name))
