"""Sheets of falling rain, one for each strength of shower, and the streak that each drop draws."""

import random

from model import Mesh, Model
from paint import write_png

MATERIAL = "./Rain.mat"
# A sheet's extent in its own space: across, up and ahead of the camera, which stands just behind its origin.
ACROSS, HEIGHT, NEAR, FAR = 7, 5, 0.6, 18
STRENGTHS = (("Light", 260, 0.35), ("Moderate", 600, 0.45), ("Heavy", 1300, 0.6))


def sheet(count, length, seed):
    """Thin upright quads, drawn from both sides, whose v runs from the tail at the top to the head below."""
    chance, mesh = random.Random(seed), Mesh()
    for _ in range(count):
        x, y, z = chance.uniform(-ACROSS, ACROSS), chance.uniform(0, HEIGHT), chance.uniform(NEAR, FAR)
        width = 0.006 + 0.0012 * z
        rows = [[(x - width, y - length * (1 - along), z), (x + width, y - length * (1 - along), z)]
                for along in (1, 0)]
        mesh.grid(rows, uv=lambda point, across, along: (across, along))
    return mesh


def streak(x, y):
    """Bright at the head, at the bottom, and fading towards the tail."""
    across = 1 - abs(x / 8 - 1)
    return 235, 242, 250, round(255 * across * (1 - y / 64) ** 1.5)


def make(sample):
    folder = sample / "Assets/Weather"
    model = Model()
    for seed, (name, count, length) in enumerate(STRENGTHS):
        model.mesh(name, sheet(count, length, seed), MATERIAL)
    model.write(folder / "Rain.gltf")
    write_png(folder / "Rain.png", 16, 64, streak)
