"""Meshes made of grids of points, and glTF files of them. The game turns x round when it loads one."""

import base64
import json
import math
import struct

WHITE = (255, 255, 255)


def steps(count, first=0, last=1):
    """Evenly spaced numbers, both ends included."""
    return [first + (last - first) * index / count for index in range(count + 1)]


def spline(values, at):
    """A smooth curve through evenly spaced values, from 0 to 1."""
    place = min(max(at, 0), 1) * (len(values) - 1)
    index = min(int(place), len(values) - 2)
    a, b, c, d = (values[min(max(index + offset, 0), len(values) - 1)] for offset in (-1, 0, 1, 2))
    t = place - index
    return b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2


class Mesh:
    def __init__(self):
        self.points, self.uvs, self.colours, self.triangles = [], [], [], []

    def grid(self, rows, colour=WHITE, uv=None, closed=False):
        """A smooth surface through rows of points; closed, each row is a ring. `colour` may be a function of
        the point, and `uv` is one of the point and of how far it lies across and along the rows."""
        first, width = len(self.points), len(rows[0])
        for row, along in zip(rows, steps(len(rows) - 1)):
            for point, across in zip(row, steps(width - 1)):
                self.points.append(point)
                self.colours.append(colour(point) if callable(colour) else colour)
                self.uvs.append(uv(point, across, along) if uv else (0, 0))
        for start in range(first, len(self.points) - width, width):
            for column in range(width if closed else width - 1):
                a, b = start + column, start + (column + 1) % width
                self.triangles += [(a, b, a + width), (b, b + width, a + width)]

    def lathe(self, outline, colour, axis="z", centre=(0, 0, 0), sides=10):
        """Turns (place on the axis, radius) pairs round the axis."""
        def point(place, radius, angle):
            u, v = radius * math.cos(angle), radius * math.sin(angle)
            offset = {"x": (place, u, v), "y": (u, place, v), "z": (u, v, place)}[axis]
            return tuple(a + b for a, b in zip(centre, offset))

        angles = steps(sides, 0, math.tau)[:-1]
        self.grid([[point(*pair, angle) for angle in angles] for pair in outline], colour, closed=True)

    def normals(self):
        sums = [(0, 1e-12, 0)] * len(self.points)
        for triangle in self.triangles:
            a, b, c = (self.points[corner] for corner in triangle)
            u, v = [q - p for p, q in zip(a, b)], [q - p for p, q in zip(a, c)]
            face = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
            for corner in triangle:
                sums[corner] = [p + q for p, q in zip(sums[corner], face)]
        return [[part / math.hypot(*normal) for part in normal] for normal in sums]


class Model:
    COMPONENTS = {"B": 5121, "H": 5123, "f": 5126}
    SHAPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}

    def __init__(self):
        self.file = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self.bytes = b""

    def node(self, name, parent=None, **members):
        index = self._add("nodes", {"name": name, **members})
        if parent is None:
            self.file["scenes"][0]["nodes"].append(index)
        else:
            self.file["nodes"][parent].setdefault("children", []).append(index)
        return index

    def chain(self, name, places):
        """Bones at these places on the z axis, each the child of the one before."""
        self.places, self.bones = places, []
        for index, z in enumerate(places):
            parent, offset = (self.bones[-1], z - places[index - 1]) if index else (None, z)
            self.bones.append(self.node(f"{name}{index + 1}", parent, translation=[0, 0, round(offset, 4)]))
        rest = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -z, 1) for z in places]
        self._add("skins", {"joints": self.bones, "inverseBindMatrices": self._data("f", rest)})
        return self.bones

    def skeleton(self, joints):
        """Bones from (name, parent's name or None, place relative to the parent) rows, parents first, and a skin
        of them all. Returns the bones' indices in the skin by name."""
        self.bones, places, order = [], {}, {}
        for name, parent, offset in joints:
            node = self.node(name, self.bones[order[parent]] if parent else None, translation=list(offset))
            places[name] = [a + b for a, b in zip(places[parent], offset)] if parent else list(offset)
            order[name] = len(self.bones)
            self.bones.append(node)
        rest = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1) for x, y, z in places.values()]
        self._add("skins", {"joints": self.bones, "inverseBindMatrices": self._data("f", rest)})
        return order

    def mesh(self, name, mesh, material, parent=None, skinned=False, **members):
        """The material is the path of a .mat file. A skinned mesh follows the chain, or the skeleton when the mesh
        names a bone for each of its points in `mesh.bones`."""
        attributes = {"POSITION": self._data("f", mesh.points, bounded=True), "NORMAL": self._data("f", mesh.normals())}
        if any(map(any, mesh.uvs)):
            attributes["TEXCOORD_0"] = self._data("f", mesh.uvs)
        if set(mesh.colours) != {WHITE}:
            attributes["COLOR_0"] = self._data("B", [(*map(round, c), 255) for c in mesh.colours], normalized=True)
        if skinned:
            if getattr(mesh, "bones", None):
                joints, weights = [(bone, 0, 0, 0) for bone in mesh.bones], [(255, 0, 0, 0)] * len(mesh.bones)
            else:
                joints, weights = zip(*(self._nearest_bones(z) for _, _, z in mesh.points))
            attributes["JOINTS_0"] = self._data("B", joints)
            attributes["WEIGHTS_0"] = self._data("B", weights, normalized=True)
            members["skin"] = 0
        primitive = {"attributes": attributes, "material": self._add("materials", {"name": material}),
                     "indices": self._data("H", [(corner,) for triangle in mesh.triangles for corner in triangle])}
        return self.node(name, parent, mesh=self._add("meshes", {"name": name, "primitives": [primitive]}), **members)

    def sway(self, name, seconds, angle):
        """A looping animation. `angle(bone, phase)` is the turn of the chain's nth bone round y, in radians."""
        times = self._data("f", [(time,) for time in steps(16, 0, seconds)], bounded=True)
        animation = {"name": name, "extras": {"loop": True}, "samplers": [], "channels": []}
        for index, bone in enumerate(self.bones):
            halves = [angle(index, phase) / 2 for phase in steps(16, 0, math.tau)]
            turns = self._data("f", [(0, math.sin(half), 0, math.cos(half)) for half in halves])
            animation["samplers"].append({"input": times, "output": turns})
            animation["channels"].append({"sampler": index, "target": {"node": bone, "path": "rotation"}})
        self._add("animations", animation)

    def write(self, path):
        uri = "data:application/octet-stream;base64," + base64.b64encode(self.bytes).decode()
        members = self.file | {"buffers": [{"byteLength": len(self.bytes), "uri": uri}]}
        path.write_text("{" + ",\n ".join(f'"{name}": {json.dumps(value)}' for name, value in members.items()) + "}\n")

    def _nearest_bones(self, z):
        """A bone has the middle of its own stretch to itself, and shares the ends with its neighbours."""
        place = min(max((z - self.places[0]) / (self.places[1] - self.places[0]) - 0.5, 0), len(self.places) - 1)
        first = min(int(place), len(self.places) - 2)
        share = round((place - first) * 255)
        return (first, first + 1, 0, 0), (255 - share, share, 0, 0)

    def _data(self, code, rows, bounded=False, **members):
        packed = b"".join(struct.pack(f"<{len(row)}{code}", *row) for row in rows)
        view = self._add("bufferViews", {"buffer": 0, "byteOffset": len(self.bytes), "byteLength": len(packed)})
        self.bytes += packed + bytes(-len(packed) % 4)
        if bounded:
            members |= {"min": [min(column) for column in zip(*rows)], "max": [max(column) for column in zip(*rows)]}
        return self._add("accessors", {"bufferView": view, "componentType": self.COMPONENTS[code], "count": len(rows),
                                       "type": self.SHAPES[len(rows[0])], **members})

    def _add(self, kind, entry):
        self.file.setdefault(kind, []).append(entry)
        return len(self.file[kind]) - 1
