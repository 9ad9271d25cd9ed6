"""The pictures of the HUD. They are white, and the scene tints them."""

from paint import circle, cover, write_png
from update_screen import fish_outline


def make(sample):
    def write(name, width, height, distance):
        write_png(sample / f"Assets/Hud/{name}.png", width, height,
                  lambda x, y: (255, 255, 255, 255 * cover(distance(x, y))))

    write("Disc", 24, 24, lambda x, y: circle(x, y, 12, 12, 11.5))
    write("Fish", 96, 48, lambda x, y: fish_outline(x * 2 + 32, y * 2 + 60) / 2)
    # A soft fingertip for scratching the foil off the catch card.
    write("Brush", 32, 32, lambda x, y: circle(x, y, 16, 16, 11) / 5)
