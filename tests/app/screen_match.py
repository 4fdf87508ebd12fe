#!/usr/bin/env python3
"""Finds a small picture on the screen of a virtual X display, for the window road.

    screen_match.py template SHOT.png X Y W H STEP    a template: every STEP-th pixel of a box of a shot, as text
    screen_match.py find FRAMEBUFFER WX WY WW WH TEMPLATE Y XMIN XMAX
                                                      where that template best matches the window's row Y

The display keeps its screen in FRAMEBUFFER (Xvfb -fbdir writes it as an X window dump); WX WY WW WH is the
window's place on that screen. `find` slides the template along the row whose top is Y in window pixels, from
XMIN to XMAX, and prints the left edge of the best place and its mean difference per channel (0 to 255), or
nothing when no place is fully inside the window. Only the standard library is used.
"""

import struct
import sys
import zlib


def read_png(path):
    """The pixels of an 8-bit RGB or RGBA PNG, as rows of (r, g, b)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"{path}: only 8-bit RGB or RGBA")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(row[x * channels:x * channels + 3]) for x in range(width)])
        previous = row
    return rows


def read_xwd(path):
    """The pixels of a 24- or 32-bit X window dump, as a function of (x, y) giving (r, g, b)."""
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask, colours = fields[14], fields[15], fields[16], fields[19]
    if bits_per_pixel != 32:
        raise ValueError(f"{path}: only 32 bits a pixel")
    pixels = header_size + colours * 12
    order = "<I" if byte_order == 0 else ">I"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    shifts = (shift(red_mask), shift(green_mask), shift(blue_mask))

    def pixel(x, y):
        (value,) = struct.unpack_from(order, data, pixels + y * bytes_per_line + x * 4)
        return tuple((value >> s) & 255 for s in shifts)

    return pixel, width, height


def template(shot, x, y, w, h, step):
    rows = read_png(shot)
    print(f"{w} {h}")
    for dy in range(0, h, step):
        for dx in range(0, w, step):
            r, g, b = rows[y + dy][x + dx]
            print(f"{dx} {dy} {r} {g} {b}")


def find(framebuffer, wx, wy, ww, wh, template_file, row, xmin, xmax):
    with open(template_file) as f:
        w, h = map(int, f.readline().split())
        points = [tuple(map(int, line.split())) for line in f if line.strip()]
    pixel, _, _ = read_xwd(framebuffer)
    best = None
    for x in range(max(xmin, 0), min(xmax, ww - w) + 1, 3):
        if row < 0 or row + h > wh:
            break
        total = 0
        for dx, dy, r, g, b in points:
            pr, pg, pb = pixel(wx + x + dx, wy + row + dy)
            total += abs(pr - r) + abs(pg - g) + abs(pb - b)
        score = total / (3 * len(points))
        if best is None or score < best[1]:
            best = (x, score)
    if best:
        print(f"{best[0]} {best[1]:.1f}")


if __name__ == "__main__":
    args = sys.argv[1:]
    if args[:1] == ["template"] and len(args) == 7:
        template(args[1], *map(int, args[2:]))
    elif args[:1] == ["find"] and len(args) == 10:
        find(args[1], *map(int, args[2:6]), args[6], *map(int, args[7:]))
    else:
        sys.exit(__doc__)
