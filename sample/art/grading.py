"""The look-up strip that grades the battle: 16 slices of 16 by 16, blue choosing the slice."""

SIDE = 16


def grade(r, g, b):
    """Warmer light, cooler shade, a gentle S-curve and a little more colour."""
    def curve(x):
        return x * x * (3 - 2 * x) * 0.35 + x * 0.65

    luma = 0.2125 * r + 0.7154 * g + 0.0721 * b
    r, g, b = (luma + (c - luma) * 1.12 for c in (r, g, b))
    shade = 1 - luma
    r, g, b = r * 1.04 - 0.015 * shade, g * 1.01, b * 0.95 + 0.03 * shade
    return tuple(min(max(curve(min(max(c, 0), 1)), 0), 1) for c in (r, g, b))


def make(root):
    from paint import write_png

    def paint(x, y):
        column, row = int(x), int(y)
        red, green, blue = column % SIDE / (SIDE - 1), (SIDE - 1 - row) / (SIDE - 1), column // SIDE / (SIDE - 1)
        return tuple(c * 255 for c in grade(red, green, blue))

    write_png(root / "package/Rendering/Lut.png", SIDE * SIDE, SIDE, paint)
