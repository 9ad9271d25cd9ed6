"""The angler: a humanoid skeleton and three skinned parts that the game joins on it, facing +z, feet at 0.

The file's +x is the angler's left, since the game turns x round."""

import json
import math

from model import Mesh, Model, steps
from paint import colour

MATERIAL = "./Angler.mat"
JACKET, TROUSERS, BOOTS, SKIN, HAT, BAND = map(colour, ("f0b020", "24304c", "3a2c24", "e8b48c", "f4c838", "2a3a5c"))

# Name, parent, place relative to the parent. The elbows are bent a little, so that they know which way to go.
JOINTS = [("Hips", None, (0, 0.95, 0)), ("Spine", "Hips", (0, 0.1, 0)), ("Chest", "Spine", (0, 0.2, 0)),
          ("Neck", "Chest", (0, 0.2, 0)), ("Head", "Neck", (0, 0.1, 0.01))]
for side, x in (("Left", 1), ("Right", -1)):
    JOINTS += [(f"{side}UpperLeg", "Hips", (0.1 * x, -0.05, 0)),
               (f"{side}LowerLeg", f"{side}UpperLeg", (0, -0.43, 0.02)),
               (f"{side}Foot", f"{side}LowerLeg", (0, -0.42, -0.02)),
               (f"{side}UpperArm", "Chest", (0.19 * x, 0.16, 0)),
               (f"{side}LowerArm", f"{side}UpperArm", (0.05 * x, -0.27, -0.05)),
               (f"{side}Hand", f"{side}LowerArm", (0.01 * x, -0.24, 0.07))]


def places():
    found = {}
    for name, parent, offset in JOINTS:
        found[name] = [a + b for a, b in zip(found[parent], offset)] if parent else list(offset)
    return found


class Part(Mesh):
    """A mesh whose every point hangs from one bone."""

    def __init__(self, order):
        super().__init__()
        self.order, self.bones = order, []

    def tube(self, bone, start, end, radii, tint, sides=10):
        """Rings from start to end, with radii along the way."""
        axis = [b - a for a, b in zip(start, end)]
        length = math.hypot(*axis)
        axis = [a / length for a in axis]
        helper = (1, 0, 0) if abs(axis[0]) < 0.9 else (0, 1, 0)
        u = normalised(cross(axis, helper))
        v = cross(axis, u)
        rows = []
        for radius, share in zip(radii, steps(len(radii) - 1)):
            centre = [a + (b - a) * share for a, b in zip(start, end)]
            rows.append([tuple(c + radius * (math.cos(t) * p + math.sin(t) * q) for c, p, q in zip(centre, u, v))
                         for t in steps(sides, 0, math.tau)[:-1]])
        self.hang(bone, lambda: self.grid(rows, tint, closed=True))

    def ball(self, bone, centre, radius, tint, squash=(1, 1, 1)):
        outline = [(radius * math.sin(a), radius * math.cos(a)) for a in map(math.radians, steps(8, -90, 90))]
        first = len(self.points)
        self.hang(bone, lambda: self.lathe(outline, tint, "y", sides=12))
        self.points[first:] = [tuple(c + p * s for c, p, s in zip(centre, point, squash))
                               for point in self.points[first:]]

    def hang(self, bone, make):
        first = len(self.points)
        make()
        self.bones += [self.order[bone]] * (len(self.points) - first)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalised(a):
    length = math.hypot(*a)
    return tuple(x / length for x in a)


def body(order, at):
    part = Part(order)
    part.tube("Hips", [at["Hips"][0], 0.86, 0], at["Spine"], [0.14, 0.15, 0.15], TROUSERS, 14)
    part.tube("Spine", at["Spine"], at["Chest"], [0.15, 0.155, 0.165], JACKET, 14)
    part.tube("Chest", at["Chest"], at["Neck"], [0.165, 0.17, 0.14, 0.06], JACKET, 14)
    for side in ("Left", "Right"):
        part.tube(f"{side}UpperLeg", at[f"{side}UpperLeg"], at[f"{side}LowerLeg"], [0.08, 0.075, 0.06], TROUSERS)
        part.tube(f"{side}LowerLeg", at[f"{side}LowerLeg"], at[f"{side}Foot"], [0.06, 0.055, 0.05], TROUSERS)
        foot = at[f"{side}Foot"]
        part.tube(f"{side}Foot", [foot[0], 0.05, -0.06], [foot[0], 0.05, 0.17], [0.045, 0.055, 0.05, 0.03], BOOTS)
        part.tube(f"{side}UpperArm", at[f"{side}UpperArm"], at[f"{side}LowerArm"], [0.07, 0.06, 0.05], JACKET)
        part.tube(f"{side}LowerArm", at[f"{side}LowerArm"], at[f"{side}Hand"], [0.05, 0.045, 0.04], JACKET)
    return part


def head_and_hands(order, at):
    part = Part(order)
    part.tube("Neck", at["Neck"], at["Head"], [0.05, 0.05], SKIN)
    part.ball("Head", [a + b for a, b in zip(at["Head"], (0, 0.1, 0.01))], 0.1, SKIN, (0.9, 1.15, 1))
    part.ball("Head", [a + b for a, b in zip(at["Head"], (0, 0.09, 0.1))], 0.022, SKIN)
    for side in ("Left", "Right"):
        hand = at[f"{side}Hand"]
        part.ball(f"{side}Hand", [hand[0], hand[1] - 0.05, hand[2] + 0.01], 0.045, SKIN, (0.8, 1.2, 0.9))
    return part


def hat(order, at):
    part, top = Part(order), at["Head"][1] + 0.2
    part.tube("Head", [0, top - 0.06, 0.01], [0, top + 0.02, 0.01], [0.2, 0.2, 0.1, 0.1, 0.09, 0], HAT, 16)
    part.tube("Head", [0, top - 0.015, 0.01], [0, top + 0.005, 0.01], [0.101, 0.101], BAND, 16)
    return part


def make(sample):
    model, at = Model(), places()
    order = model.skeleton(JOINTS)
    for name, part in (("Body", body(order, at)), ("HeadAndHands", head_and_hands(order, at)), ("Hat", hat(order, at))):
        model.mesh(name, part, MATERIAL, skinned=True)
    folder = sample / "Assets/Angler"
    folder.mkdir(exist_ok=True)
    model.write(folder / "Angler.gltf")
    # Paths from the model's root, which the avatar's roles name.
    parents = {name: parent for name, parent, _ in JOINTS}

    def path(name):
        return f"{path(parents[name])}/{name}" if parents[name] else name
    bones = {name: path(name) for name, _, _ in JOINTS}
    (folder / "Angler.avatar").write_text(json.dumps({"bones": bones}, indent=1) + "\n")
