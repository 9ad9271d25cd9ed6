"""The fixed-point arithmetic in Python's unbounded integers, with each wrap written out.

Prints lines of "operation, six operands, results" for FixedPointModelTest to compare with.
"""
import math
import random


def wrap(value, bits=64):
    return (value + (1 << bits - 1)) % (1 << bits) - (1 << bits - 1)


def w32(value):
    return wrap(value, 32)


def cut(a, b):
    return 0 if b == 0 else abs(a) // abs(b) * (1 if (a < 0) == (b < 0) else -1)


def div(a, b, bits=64):
    a, b = wrap(a, bits), wrap(b, bits)
    half = cut(b, 2) * (1 if (a < 0) == (b < 0) else -1)
    return wrap(cut(wrap(a + half, bits), b), bits)


def root(a):
    return math.isqrt(max(wrap(a), 0))


def dot(a, b):
    return wrap(sum(p * q for p, q in zip(a, b)))


def length(v):
    return w32(root(dot(v, v)))


def minus(a, b):
    return [wrap(p - q) for p, q in zip(a, b)]


def normalize(v, to):
    large = [100 * c for c in v]
    return v if dot(large, large) == 0 else [div(c * to, length(large)) for c in large]


def cross(a, b):
    raw = (wrap(a[i] * b[j] - a[j] * b[i]) for i, j in ((1, 2), (2, 0), (0, 1)))
    return [cut(wrap(c + (500 if c >= 0 else -500)), 1000) for c in raw]


def sincos(nom, den):
    angle = 2 * math.pi * (cut(wrap(nom * 40960000), wrap(den * 62832)) & 4095) / 4096
    return round(math.sin(angle) * 10000), round(math.cos(angle) * 10000)


def acos(nom, den):
    step = min(max(w32(512 + div(512 * nom, den)), 0), 1024)
    return round(math.acos((step - 512) / 512) * 10000)


def order(left, right, straight):
    sign = (wrap(left) > wrap(right)) - (wrap(left) < wrap(right))
    return sign if straight else -sign


def scalars(a, b, c, d, *_):
    return [div(a, b), div(a, b, 32), a + b, a - b, a * b, div(a * c, d), div(a * d, c), w32(a) ^ w32(a >> 32),
            root(a), w32(root(a)), math.isqrt(a % 2**64), div((b - a) * c + a * d, d),
            div((b - a) * c + a * d, d, 32), *sincos(a, b), acos(a, b)]


def factors(a, b, c, d, k, _):
    return [a * d + b * c, b * d, a * d - b * c, b * d, a * c, b * d, a * d, b * c,
            a + b * k, b, a - b * k, b, k * b - a, b, a * k, b, a, b * k, k * b, a,
            div(k * a, b), w32(div(a, b)), w32(cut(a, b)),
            order(a * d, b * c, (b > 0) == (d > 0)), int(order(a, b * k, b > 0) < 0)]


def plane(px, py, ax, ay, k, _):
    p, k = [px, py], w32(k)
    dx, dy = minus(p, [ax, ay])
    s, c = (10000 * term for term in sincos(k * 31416, 1800000))
    return [length(p), root(dx * dx + dy * dy), px * ay - py * ax, w32(px * 49157 + py * 98317),
            *(div(100000 * v, length([100 * px, 100 * py])) for v in p),
            *(p if dot(p, p) <= k * k else [div(v * k, length(p)) for v in p]),
            ax + w32(div(c * dx - s * dy, 10**8)), ay + w32(div(s * dx + c * dy, 10**8))]


def space(*operands):
    a, b = list(operands[:3]), list(operands[3:])
    k, way = w32(b[1]), minus(b, a)
    moved = [p + q for p, q in zip(a, normalize(way, k))] if dot(way, way) > w32(k * k) else b
    s, c = (10000 * term for term in sincos(w32(k * 31416), 1800000))
    turned = [div(c * a[0] + s * a[2], 10**8), 0, div(c * a[2] - s * a[0], 10**8)]
    flat = [v if v[1] == 0 else normalize([v[0], 0, v[2]], 1000) for v in (a, b)]
    degrees = div(acos(dot(*flat), 10**6) * 180 * 10000, 10000 * 31416)
    return [length(a), dot(a, b), *cross(a, b), *normalize(a, k), *moved, *normalize(turned, 1000),
            *(p + div(b[0] * q, b[2]) for p, q in zip(a, way)), *map(abs, a), *(v >> 1 for v in a),
            acos(dot(a, b), w32(length(a) * length(b))),
            degrees if normalize(cross(*flat), 1000)[1] <= 0 else 360 - degrees,
            w32(a[0] * 73856093 ^ a[1] * 19349663 ^ a[2] * 83492791)]


def main():
    dice = random.Random(1)
    extremes = [0] + [wrap(sign * 2**bit + near) for bit in (0, 31, 32, 62, 63) for sign in (1, -1) for near in (-1, 0)]

    def operand(bits):
        return dice.choice(extremes) if dice.random() < bits / 128 else wrap(dice.getrandbits(bits), bits)

    for operation in (scalars, factors, plane, space):
        for bits in (3, 11, 16, 33, 64) * 600:
            operands = [operand(bits) for _ in range(6)]
            print(operation.__name__, *operands, *map(wrap, operation(*operands)))


main()
