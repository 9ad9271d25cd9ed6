"""The pictures and the sound of the update screen."""

import math
import random

from paint import circle, colour, cover, gradient, mix, stroke, write_png
from sounds import write_wav

HORIZON = 720
SUN_X = 250
SKY = [(0, colour("0b1d3a")), (330, colour("1d4370")), (540, colour("6f6b93")), (650, colour("e58f72")),
       (HORIZON, colour("ffcd85"))]
SEA = [(HORIZON, colour("4f7c96")), (800, colour("215a7a")), (1000, colour("0e3554")), (1280, colour("071b30"))]
SILHOUETTE = colour("0a1c30")
ROD = [(492 - 104 * t, 786 - 126 * t + 52 * t * t) for t in (step / 8 for step in range(9))]
chance = random.Random(7)
STARS = [(chance.uniform(0, 720), chance.uniform(0, 470), chance.uniform(0.5, 1.4)) for _ in range(70)]


def sky(x, y):
    pixel = gradient(SKY, y)
    for star_x, star_y, radius in STARS:
        if abs(y - star_y) < 2:
            pixel = mix(pixel, colour("ffffff"), cover(circle(x, y, star_x, star_y, radius)) * (0.8 - y / 620))
    sun = circle(x, y, SUN_X, HORIZON - 16, 58)
    pixel = mix(pixel, colour("ffd996"), 0.75 * math.exp(-max(sun, 0) / 70))
    pixel = mix(pixel, colour("fff4d2"), cover(sun))
    for centre, spread, height, tint in ((700, 130, 66, "69627f"), (560, 70, 26, "575a7a"), (10, 80, 38, "62607e")):
        hill = height * math.exp(-((x - centre) / spread) ** 2) * (1 + 0.1 * math.sin(x / 17)) - 2
        pixel = mix(pixel, colour(tint), cover(HORIZON - hill - y))
    return pixel


def sea(x, y):
    depth = y - HORIZON
    pixel = gradient(SEA, y)
    row = math.sqrt(depth) * 5.2
    swell = math.sin(row + 0.9 * math.sin(x / (22 + depth * 0.2) + row * 0.37))
    pixel = mix(pixel, colour("8fc4d6"), max(swell, 0) ** 6 * 0.11 * math.exp(-depth / 260))
    reach = (52 + depth * 0.25) * (0.75 + 0.3 * math.sin(row * 0.41))
    glitter = math.exp(-((x - SUN_X) / reach) ** 4) * min(max(swell * 2.5 + 0.6, 0), 1)
    return mix(pixel, colour("ffdc9c"), glitter * math.exp(-depth / 120))


def angler(x, y):
    hull = max(circle(x, y, 520, 700, 142), 806 - ((x - 528) / 30) ** 2 - y, y - 830)
    body = min(stroke(x, y, [(520, 806), (516, 776)], 24), circle(x, y, 513, 753, 10),
               stroke(x, y, [(497, 748), (529, 745)], 4), stroke(x, y, [(514, 776), (498, 788), (487, 780)], 8))
    return min(hull, body, stroke(x, y, ROD, 2.4))


def backdrop(x, y):
    pixel = sky(x, y) if y < HORIZON else sea(x, y)
    if 370 < x < 640 and 690 < y < 880:
        shadow = math.exp(-((x - 520) / 66) ** 4 - ((y - 832) / 15) ** 2)
        pixel = mix(pixel, SILHOUETTE, 0.55 * shadow)
        pixel = mix(pixel, colour("ffe9c4"), 0.6 * cover(stroke(x, y, [ROD[-1], (384, 842)], 0.8)))
        pixel = mix(pixel, colour("ff7a59"), cover(circle(x, y, 384, 844, 3.5)))
        pixel = mix(pixel, SILHOUETTE, cover(angler(x, y)))
    return pixel


def fish_outline(x, y):
    body = max(circle(x, y, 146, 148, 76), circle(x, y, 146, 68, 76))
    tail = max(x - 96 + 1.4 * abs(y - 108), -circle(x, y, 8, 108, 54), 40 - x)
    gill = max(abs(circle(x, y, 200, 108, 38)) - 2, x - 180, abs(y - 108) - 20)
    return max(min(body, tail), -circle(x, y, 186, 102, 5), -gill)


def emblem(x, y):
    ring = abs(circle(x, y, 128, 128, 118)) - 4
    waves = min(max(abs(y - level - 5 * math.sin(x / 9.5)) - 3.5, abs(x - 128) - half)
                for level, half in ((174, 74), (198, 48)))
    tint = colour("8fdcea") if waves < 2 else colour("ffd88f")
    return (*tint, 255 * cover(min(ring, fish_outline(x, y), waves)))


def rounded(x, y):
    return 255, 255, 255, 255 * cover(math.hypot(max(abs(x - 32) - 4, 0), max(abs(y - 32) - 4, 0)) - 28)


def surf(rate, seconds):
    """Two waves of softened noise, quiet at both ends so that the loop has no seam."""
    samples, low = [], 0
    for index in range(rate * seconds):
        swell = math.sin(2 * math.pi * index / (rate * seconds)) ** 2
        low += (chance.uniform(-1, 1) - low) * (0.04 + 0.2 * swell)
        samples.append(low * (1200 + 5000 * swell) / 32767)
    return samples


def make(sample):
    folder = sample / "package/UpdateScreen"
    write_png(folder / "Backdrop.png", 720, 1280, backdrop)
    write_png(folder / "Emblem.png", 256, 256, emblem)
    write_png(folder / "Rounded.png", 64, 64, rounded)
    write_wav(folder / "Surf.wav", surf(8000, 8), 8000)
