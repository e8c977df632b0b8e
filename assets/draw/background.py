"""The built-in background: a sky gradient, deep blue at the top left, light sky blue across the
middle and almost white towards the bottom centre."""
import math
import random

from PIL import Image

from canvas import ramp
import encode

WIDTH, HEIGHT = 900, 635

SKY = [
    (0.00, (250, 252, 255)),
    (0.22, (222, 240, 253)),
    (0.48, (150, 206, 246)),
    (0.74, (66, 138, 222)),
    (1.00, (16, 56, 150)),
]


def sky_depth(x, y):
    """0 at the light spot below the bottom centre, 1 at the top-left corner."""
    radial = math.hypot((x - 480) / 1.2, y - 700) / math.hypot(480 / 1.2, 700)
    diagonal = (WIDTH - x) / WIDTH * 0.45 + (HEIGHT - y) / HEIGHT * 0.55
    t = 0.72 * radial + 0.28 * diagonal
    return min(1.0, max(0.0, t)) ** 1.1


def default_background():
    levels = 4096
    table = ramp(SKY, levels)
    noise = random.Random(7)  # a fixed dither keeps the rendering reproducible
    data = []
    for y in range(HEIGHT):
        for x in range(WIDTH):
            r, g, b, _ = table[int(sky_depth(x + 0.5, y + 0.5) * (levels - 1))]
            d = noise.uniform(-1.2, 1.2)
            data.append(tuple(min(255, max(0, round(v + d))) for v in (r, g, b)))
    image = Image.new("RGB", (WIDTH, HEIGHT))
    image.putdata(data)
    return image


OUTPUTS = {
    "default_background.jpg": lambda: encode.jpeg(default_background()),
}
