"""The rod, which lies along +z with its reel on top, and the float."""

import json
import math

from model import Mesh, Model, steps
from paint import colour

MATERIAL = "./Tackle.mat"
LENGTH, GRIP_END, BONES = 2.7, 0.78, 12
# The line's nodes after the tip's guide, which the rod's controller lays out towards the line's end.
LINE_NODES = 16
# Degrees of bend over the whole rod at either end of the bend animation, and the axes it bends about.
LEAST_BEND, MOST_BEND, BEND_AXES = -30, 130, (0.8, -0.42, 0)
CORK, BLANK, GOLD, STEEL, RED, IVORY = map(colour, ("d2a46a", "1a2236", "f0b840", "c8d0d8", "f0442c", "fff8ec"))


def radius_at(z):
    return 0.017 - 0.012 * (z - GRIP_END) / (LENGTH - GRIP_END)


def rod():
    model, mesh = Model(), Mesh()
    places = steps(BONES, GRIP_END - 0.16, LENGTH)
    bones = model.chain("Bend", places[:-1])

    mesh.lathe([(0, 0), (0, 0.028), (0.15, 0.032), (0.3, 0.026)], CORK)
    mesh.lathe([(0.3, 0.024), (0.52, 0.024)], BLANK)
    mesh.lathe([(0.52, 0.026), (0.58, 0.033), (0.7, 0.031), (GRIP_END, 0.023)], CORK)
    for z in (0.3, 0.5, GRIP_END):
        mesh.lathe([(z - 0.012, 0.018), (z - 0.01, 0.029), (z + 0.012, 0.029), (z + 0.014, 0.015)], GOLD)
    mesh.lathe([(z, radius_at(z)) for z in steps(24, GRIP_END, LENGTH)], BLANK, sides=8)

    # The line runs through the objects named "Guide", from the reel to the tip.
    model.node("Guide", translation=[0, 0.12, 0.43])
    for index in (3, 5, 7, 9, 11, 12):
        z, bone = places[index] - 0.01, index - 1
        size = 0.026 - 0.0013 * index
        height = radius_at(z) + size
        mesh.lathe([(z - 0.04, radius_at(z) + 0.002), (z + 0.01, radius_at(z) + 0.002)], RED, sides=8)
        wire = [(z + 0.003 * math.cos(a), size + 0.003 * math.sin(a)) for a in steps(4, 0, math.tau)]
        mesh.lathe(wire, STEEL, centre=(0, height, 0))
        guide = model.node("Guide", bones[bone], translation=[0, round(height, 4), round(z - places[bone], 4)])
    node = guide
    for index in range(LINE_NODES):
        node = model.node(f"Line{index + 1}", node, translation=[0, 0, 0.01])
    # Where the hands hold it, on the corks below and above the reel.
    model.node("GripRear", translation=[0, 0, 0.2])
    model.node("GripFore", translation=[0, 0, 0.64])

    reel = (0, 0.085, 0.41)
    mesh.lathe([(-0.04, 0.046), (0.04, 0.046)], colour("d8f0c0"), "x", reel, 16)
    for side in (-1, 1):
        plate = [(0.038, 0.03), (0.039, 0.064), (0.052, 0.066), (0.06, 0.058), (0.064, 0.04), (0.066, 0)]
        mesh.lathe([(side * x, radius) for x, radius in plate], GOLD, "x", reel, 16)
    model.mesh("Blank", mesh, MATERIAL, skinned=True)

    crank = Mesh()
    crank.lathe([(-0.015, 0), (-0.012, 0.009), (0.085, 0.006)], STEEL, "y", (0.074, 0, 0), 6)
    crank.lathe([(0.07, 0.005), (0.09, 0.008), (0.1, 0.018), (0.122, 0.02), (0.134, 0)], BLANK, "x", (0, 0.08, 0))
    model.mesh("Crank", crank, MATERIAL, translation=reel)

    # The line's material, which the rod's controller takes from here.
    thread = Mesh()
    thread.lathe([(0.4, 0.001), (0.42, 0.001)], IVORY, sides=3)
    model.mesh("yuxian", thread, "./Line.mat", skinned=True)
    return model


def bend():
    """The rod from its least to its most bend, which the animator's "Blend" picks."""
    def angles(bone, share):
        degrees = (LEAST_BEND + (MOST_BEND - LEAST_BEND) * share) * 2 * bone / (BONES * (BONES - 1))
        return [round(axis * degrees, 4) for axis in BEND_AXES]

    tracks, path = [], "Bend1"
    for bone in range(BONES):
        keys = [[share, angles(bone, share)] for share in steps(4)]
        tracks.append({"path": path, "channel": "rotation", "keys": keys})
        path += f"/Bend{bone + 2}"
    return {"length": 1, "tracks": tracks}


def bobber():
    model, mesh = Model(), Mesh()
    for first, last, tint in ((-90, 10, IVORY), (10, 85, RED)):
        angles = map(math.radians, steps(5, first, last))
        mesh.lathe([(1.2 * math.sin(angle), math.cos(angle)) for angle in angles], tint, "y", sides=14)
    mesh.lathe([(1.1, 0.16), (2.6, 0.14), (2.7, 0)], GOLD, "y", sides=6)
    model.mesh("Body", mesh, MATERIAL)
    return model


def make(sample):
    rod().write(sample / "Assets/Tackle/Rod.gltf")
    (sample / "Assets/Tackle/Bend.anim").write_text(json.dumps(bend()) + "\n")
    bobber().write(sample / "Assets/Tackle/Float.gltf")
