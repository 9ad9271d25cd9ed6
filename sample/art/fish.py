"""The fish: one unit long, facing +z. A place `t` on the body runs from 0 at the nose to 1 at the root of the tail."""

import dataclasses
import math
import random

from model import Mesh, Model, spline, steps
from paint import circle, colour, cover, gradient, mix, stroke, write_png

NOSE, BODY_LENGTH = 0.5, 0.8
# The skin is the body seen from the side, above a strip for the fins.
SKIN_WIDTH, BODY_ROWS, FIN_ROWS = 384, 192, 32
PIXELS = SKIN_WIDTH / BODY_LENGTH


@dataclasses.dataclass
class Species:
    name: str
    back: list  # heights, from the nose to the tail
    belly: list
    girth: float  # width over height
    fins: list  # (1 on the back or -1 on the belly, first t, last t, heights)
    tail: tuple  # half its height, its length at the fork
    flank: list  # colours, from the back to the belly
    fin_colours: tuple  # root, tip
    spots: str = ""

    def outline(self, t):
        rounding = math.sqrt(1 - (1 - min(t / 0.06, 1)) ** 2)
        return spline(self.back, t) * rounding, -spline(self.belly, t) * rounding


FINLETS = [(side, t, t + 0.035, [0.022, 0.012, 0]) for side in (1, -1) for t in (0.72, 0.77, 0.82, 0.87, 0.92)]
SPECIES = [
    Species("Tuna", [.02, .085, .122, .136, .13, .108, .074, .038, .013],
            [.02, .075, .112, .13, .126, .104, .07, .036, .013],
            0.68, [(1, .28, .5, [.085, .06, .03, .012, .004]), (1, .52, .63, [.15, .06, .015, 0]),
                   (-1, .57, .67, [.13, .05, .012, 0]), (-1, .3, .37, [.055, .025, 0])] + FINLETS, (0.19, 0.055),
            ["0a1c46", "123c82", "2a78b8", "f2cf4a", "c4d6e0", "e4ecf0", "f8f8f4"], ("c8981c", "ffe03c")),
    Species("Dorado", [.075, .128, .13, .118, .102, .082, .06, .036, .016],
            [.025, .075, .096, .1, .092, .076, .056, .034, .016],
            0.46, [(1, .07, .95, [.03, .085, .08, .068, .058, .05, .045, .04, .02]),
                   (-1, .5, .95, [.06, .036, .03, .03, .015]), (-1, .22, .3, [.085, .04, 0])], (0.17, 0.045),
            ["0b5878", "0f9480", "46bc58", "b4d836", "f6dc2c", "fbe85c", "fdf6c0"], ("1258b0", "2cc4dc"), "1670d0"),
    Species("Snapper", [.016, .092, .148, .168, .16, .134, .092, .05, .036],
            [.02, .066, .104, .126, .13, .114, .08, .046, .036],
            0.44, [(1, .26, .82, [.03, .075, .068, .056, .05, .066, .06, .01]), (-1, .62, .8, [.075, .07, .04, .005]),
                   (-1, .31, .41, [.09, .05, 0])], (0.15, 0.12),
            ["9c1c2c", "d4323a", "ee5a50", "f88c78", "fcb8a4", "fddccc", "fff2e8"], ("c8282e", "ff8448"), "9ce4f8"),
]


def z_at(t):
    return NOSE - t * BODY_LENGTH


def body_uv(point, *_):
    _, y, z = point
    return min(max((NOSE - z) / BODY_LENGTH, 0.004), 0.996), (BODY_ROWS / 2 - y * PIXELS) / (BODY_ROWS + FIN_ROWS)


def fin_uv(rays):
    return lambda _, across, along: (0.01 + across * rays / 50,
                                     (BODY_ROWS + 4 + along * (FIN_ROWS - 8)) / (BODY_ROWS + FIN_ROWS))


def shape(fish):
    def ring(t):
        top, bottom = fish.outline(t)
        middle, half = (top + bottom) / 2, (top - bottom) / 2
        return [(math.sin(a) * half * fish.girth, middle + math.cos(a) * half, z_at(t))
                for a in steps(16, 0, math.tau)[:-1]]

    def upright_fin(side, first, last, heights):
        def point(across, out):
            t, height = first + (last - first) * across, spline(heights, across) * out
            root = fish.outline(t)[side < 0] - side * 0.004
            return 0, root + side * height, z_at(t) - height * (0.3 + 0.45 * out)

        return [[point(across, out) for across in steps(2 * len(heights) - 2)] for out in steps(2)]

    def tail(across, out):
        span, fork = fish.tail
        y = across * (fish.back[-1] + (span - fish.back[-1]) * out)
        return 0, y, z_at(0.97) - (fork + 0.02 + (0.2 - fork) * abs(across) ** 1.6) * out ** (1 + 0.4 * abs(across))

    def side_fin(side, across, out):
        top, bottom = fish.outline(0.27)
        reach = out * (0.17 - 0.11 * across)
        return (side * ((top - bottom) / 2 * fish.girth * 0.95 + reach * 0.45),
                -0.012 - 0.025 * across - reach * (0.15 + 0.6 * across), z_at(0.27) - reach)

    mesh = Mesh()
    mesh.grid([ring(step ** 1.5) for step in steps(26)], uv=body_uv, closed=True)
    for fin in fish.fins:
        mesh.grid(upright_fin(*fin), uv=fin_uv((fin[2] - fin[1]) * 50))
    mesh.grid([[tail(across, out) for across in steps(12, -1, 1)] for out in steps(4)], uv=fin_uv(20))
    for side in (-1, 1):
        mesh.grid([[side_fin(side, across, out) for across in steps(3)] for out in steps(2)], uv=fin_uv(6))
    return mesh


def skin(fish):
    chance = random.Random(fish.name)
    spots = [(chance.uniform(100, 370), chance.uniform(35, 110), chance.uniform(1, 2.3))
             for _ in range(70 if fish.spots else 0)]
    flank = list(zip(steps(len(fish.flank) - 1), map(colour, fish.flank)))
    dark, middle = colour("101824"), BODY_ROWS / 2
    eye, mouth = (36, middle - 10), [(0, middle + 1), (18, middle + 7), (33, middle + 14)]

    def fin(x, y):
        pixel = mix(*map(colour, fish.fin_colours), (y - BODY_ROWS) / (FIN_ROWS - 8))
        return mix(pixel, dark, 0.2 * max(math.sin(x * math.tau * 50 / SKIN_WIDTH), 0))

    def scales(x, y):
        top, bottom = fish.outline(x / SKIN_WIDTH)
        pixel = gradient(flank, (top - (middle - y) / PIXELS) / (top - bottom))
        gill = circle(x, y, 42, middle + 2, 52)
        if gill > 0:
            pixel = mix(pixel, dark, 0.09 * ((x / 8 + abs(y / 8 % 1 - 0.5) ** 2 * 2 + y // 8 / 2) % 1 > 0.75))
        for spot in spots:
            if abs(x - spot[0]) < 4:
                pixel = mix(pixel, colour(fish.spots), 0.85 * cover(circle(x, y, *spot)))
        return mix(pixel, dark, 0.4 * math.exp(-gill / 3) * cover(-gill) * cover(abs(y - middle - 5) - 36) * (x > 42))

    def paint(x, y):
        if y > BODY_ROWS:
            return fin(x, y)
        pixel = mix(scales(x, y), dark, 0.8 * cover(stroke(x, y, mouth, 2)))
        for tint, radius in (("101824", 10), ("f8e8b0", 8.6), ("080c14", 5.8)):
            pixel = mix(pixel, colour(tint), cover(circle(x, y, *eye, radius)))
        return mix(pixel, colour("ffffff"), cover(circle(x, y, eye[0] - 2, eye[1] - 2.5, 1.9)))

    return paint


def make(sample):
    folder = sample / "Assets/Fish"
    for fish in SPECIES:
        model = Model()
        spine = model.chain("Spine", [0.3, 0.14, -0.02, -0.18, -0.34])
        model.node("Mouth", spine[0], translation=[0, 0, NOSE - 0.31])
        model.mesh("Body", shape(fish), f"./{fish.name}.mat", skinned=True)
        model.sway("Swim", 0.9, lambda bone, phase: (0.07 + 0.06 * bone) * math.sin(phase - bone * 1.1))
        model.sway("Thrash", 0.45, lambda bone, phase: (0.22 if bone else -0.3) * math.sin(phase - bone * 0.4))
        model.write(folder / f"{fish.name}.gltf")
        write_png(folder / f"{fish.name}.png", SKIN_WIDTH, BODY_ROWS + FIN_ROWS, skin(fish))
