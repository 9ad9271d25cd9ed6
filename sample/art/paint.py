"""Colours, shapes as distances from their edges, and PNG files."""

import math
import struct
import zlib


def colour(text):
    return tuple(bytes.fromhex(text))


def mix(a, b, share):
    share = min(max(share, 0), 1)
    return tuple(x + (y - x) * share for x, y in zip(a, b))


def gradient(stops, at):
    for (start, a), (end, b) in zip(stops, stops[1:]):
        if at <= end:
            return mix(a, b, (at - start) / (end - start))
    return stops[-1][1]


def cover(distance):
    """How much of a pixel a shape covers, by the distance to its edge; negative is inside."""
    return min(max(0.5 - distance, 0), 1)


def circle(x, y, cx, cy, radius):
    return math.hypot(x - cx, y - cy) - radius


def stroke(x, y, points, width):
    def segment(a, b):
        dx, dy = b[0] - a[0], b[1] - a[1]
        along = min(max(((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy), 0), 1)
        return math.hypot(x - a[0] - dx * along, y - a[1] - dy * along)

    return min(map(segment, points, points[1:])) - width / 2


def write_png(path, width, height, paint):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    rows = (bytes(round(c) for x in range(width) for c in paint(x + 0.5, y + 0.5)) for y in range(height))
    kind = 6 if len(paint(0.5, 0.5)) == 4 else 2
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, kind, 0, 0, 0))
                     + chunk(b"IDAT", zlib.compress(b"".join(b"\0" + row for row in rows), 9)) + chunk(b"IEND", b""))
