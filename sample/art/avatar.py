"""The angler's portrait that the sample's server hands out for the web view and the HUD."""

from paint import circle, colour, cover, mix, write_png

SEA, HAT, BAND, SKIN, EYES, MOUTH, JACKET = map(colour, ("204080", "d6aa48", "962828", "ecc4a0", "1e1e28",
                                                           "964638", "e0c000"))


def box(x, y, left, top, right, bottom):
    return max(left - x, x - right, top - y, y - bottom)


def portrait(x, y):
    layers = [
        (SEA, circle(x, y, 48, 48, 47)),
        (JACKET, max(box(x, y, 0, 68, 96, 96), circle(x, y, 48, 48, 47))),
        (SKIN, circle(x, y, 48, 50, 20)),
        (EYES, min(circle(x, y, 40, 47, 2.5), circle(x, y, 56, 47, 2.5))),
        (MOUTH, box(x, y, 41, 57, 55, 59)),
        (HAT, min(box(x, y, 14, 22, 82, 27), box(x, y, 28, 8, 68, 22))),
        (BAND, box(x, y, 28, 14, 68, 17)),
    ]
    pixel = (0, 0, 0, 0)
    for paint, distance in layers:
        pixel = mix(pixel, (*paint, 255), cover(distance))
    return pixel


def make(sample):
    write_png(sample / "server/notice/avatar.png", 96, 96, portrait)
