"""The bow of the player's boat, the islands on the horizon, and a furry tail that lies on the deck."""

import math
import random

from model import Mesh, Model, spline, steps
from paint import colour, gradient, mix

MATERIAL = "./Scenery.mat"
HAZE = colour("a4c4dc")


def boat():
    """The stem is at the origin, at the height of the rail."""
    length, mesh = 3, Mesh()

    def half_beam(back):
        return 1.15 * (1 - (1 - back / length) ** 2.4) ** 0.8

    def moulding(section, tint):
        """Runs (inset, height) pairs along both sides."""
        for side in (-1, 1):
            backs = [length * step ** 1.7 for step in steps(14)]
            mesh.grid([[(side * max(half_beam(back) - inset, 0), y, -back) for inset, y in section]
                       for back in backs], tint)

    moulding([(0.3, -1.6), (0, -0.02)], colour("f4f0e6"))
    moulding([(-0.04, -0.04), (-0.03, 0.01), (0.01, 0.03), (0.09, 0.03), (0.13, 0.01), (0.135, -0.03)],
             colour("f8f4ea"))
    moulding([(0.125, -0.02), (0.13, -0.2)], colour("1d6c8f"))

    # The transom and the bottom close the hull, both sides of each, since either may face the eye.
    stern, keel = [], []
    for share in steps(8, -1, 1):
        stern.append(((share * max(half_beam(length) - 0.3, 0), -1.6, -length),
                      (share * half_beam(length), -0.02, -length)))
    for back in [length * step ** 1.7 for step in steps(14)]:
        keel.append([(share * max(half_beam(back) - 0.3, 0), -1.6, -back) for share in steps(8, -1, 1)])
    for rows in ([[low for low, _ in stern], [high for _, high in stern]], keel):
        mesh.grid(rows, colour("f4f0e6"))
        mesh.grid([list(reversed(row)) for row in rows], colour("f4f0e6"))

    chance, plank = random.Random(3), 0.13
    for index in range(-8, 8):
        wood = mix(colour("b0743c"), colour("d09858"), chance.random())
        for first, last, tint in ((0.04, 0.96, wood), (-0.04, 0.04, colour("4a2e1a"))):
            def edge(x):
                return next(back for back in steps(300, 0, length) if half_beam(back) - 0.06 >= abs(x))

            xs = [(index + share) * plank for share in (first, last)]
            mesh.grid([[(x, -0.18, -edge(x)) for x in xs], [(x, -0.18, -length) for x in xs]], tint)

    steel = colour("b8c0c8")
    mesh.lathe([(-0.18, 0.07), (-0.16, 0.04), (0.02, 0.035), (0.04, 0.055), (0.06, 0.05), (0.07, 0)], steel, "y",
               (0, 0, -0.55))
    mesh.lathe([(-0.11, 0), (-0.1, 0.016), (0.1, 0.016), (0.11, 0)], steel, "x", (0, -0.03, -0.55), 6)
    for y in (-0.15, -0.115):
        coil = [(y + 0.018 * math.sin(a), 0.06 + 0.018 * math.cos(a)) for a in steps(6, 0, math.tau)]
        mesh.lathe(coil, colour("e8d8a8"), "y", (0, 0, -0.55))
    return mesh


def islands():
    mesh = Mesh()
    land = [(0, colour("e4d4a4")), (0.1, colour("7c7468")), (0.3, colour("3c7448")), (1, colour("6ca050"))]

    def island(x, z, radius, height, haze):
        def point(out, angle):
            rough = 1 + 0.2 * math.sin(3 * angle + x) + 0.1 * math.sin(7 * angle + z)
            ridges = 1 + out * (0.5 * math.sin(5 * angle + z) + 0.3 * math.sin(13 * out + 2 * angle))
            y = height * math.cos(out * math.pi / 2) ** 1.3 * ridges - 0.5
            return x + math.cos(angle) * out * radius * rough, y, z + math.sin(angle) * out * radius * 0.6

        rings = [[point(out, angle) for angle in steps(24, 0, math.tau)[:-1]] for out in steps(8, 0, 0.999)]
        mesh.grid(rings, lambda p: mix(gradient(land, p[1] / height), HAZE, haze), closed=True)

    for place in ((38, 190, 24, 8, 0.15), (78, 260, 44, 24, 0.35), (-105, 480, 70, 26, 0.65),
                  (-165, 430, 60, 38, 0.55)):
        island(*place)

    foot, red, white = (36, 6.5, 188), colour("e0503c"), colour("ffffff")
    for band in range(5):
        outline = [(y, 1.9 - y * 0.06) for y in (band * 2.4, band * 2.4 + 2.4)]
        mesh.lathe(outline, red if band % 2 else white, "y", foot)
    mesh.lathe([(12, 1.1), (12.1, 1.8), (12.5, 1.8)], colour("34445c"), "y", foot)
    mesh.lathe([(12.5, 0.95), (14, 0.95)], colour("ffe890"), "y", foot)
    mesh.lathe([(14, 1.4), (15.6, 0)], red, "y", foot)
    return mesh


TAIL_BONES = [0, 0.1, 0.2, 0.3]


def tail():
    """Thick in the middle and thin at both ends, along z from the root at 0. The fur's strands follow the
    texture's coordinates, which run round and along it."""
    mesh, length, sides = Mesh(), 0.36, 14
    radii = [0.006, 0.04, 0.052, 0.05, 0.04, 0.026, 0.006]
    rows = []
    for along in steps(18):
        radius = spline(radii, along)
        # The underside is flattened where it lies on the deck.
        rows.append([(radius * math.cos(angle), radius * max(math.sin(angle), -0.7), along * length)
                     for angle in steps(sides, 0, math.tau)])
    mesh.grid(rows, uv=lambda point, across, along: (across, along))
    return mesh


def make(sample):
    for name, mesh in (("Boat", boat()), ("Islands", islands())):
        model = Model()
        model.mesh("Body", mesh, MATERIAL)
        model.write(sample / f"Assets/Scenery/{name}.gltf")
    model = Model()
    model.chain("Tail", TAIL_BONES)
    model.mesh("Body", tail(), "./Tail.mat", skinned=True)
    model.sway("Wag", 2.4, lambda bone, phase: (0.05 + 0.1 * bone) * math.sin(phase - bone * 0.9))
    model.write(sample / "Assets/Scenery/Tail.gltf")
