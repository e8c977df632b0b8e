"""Weather pictures, 100 × 100 with alpha, shown over the sky of the main window.

Numbering follows the launcher's table of weather words: x overcast, 1 thunder with rain,
2 snow, 3 thunderstorm, 4 light rain, 5 cloudy, 6 sun with cloud, 7 sun with rain, 8 sunny.
"""
import math

from canvas import Canvas, minus, union
import encode

WHITE_CLOUD = ((255, 255, 255), (214, 224, 238), (150, 166, 190))
LIGHT_CLOUD = ((236, 240, 246), (184, 194, 208), (124, 136, 156))
GREY_CLOUD = ((196, 202, 212), (136, 144, 158), (92, 100, 116))
DARK_CLOUD = ((150, 156, 170), (84, 90, 106), (52, 56, 70))
RAIN = ((176, 228, 255), (24, 96, 196))


def cloud_mask(c, box, inset=0.0):
    """A cumulus: a flat-bottomed pill with three bumps, fitted to `box`."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    base = c.rect((x0 + inset, y0 + 0.55 * h + inset, x1 - inset, y1 - inset),
                  radius=max(0.0, 0.225 * h - inset))
    bumps = [c.circle(x0 + fx * w, y0 + fy * h, fr * h - inset)
             for fx, fy, fr in [(0.28, 0.6, 0.28), (0.56, 0.42, 0.42), (0.8, 0.62, 0.26)]]
    return union(base, *bumps)


def cloud(c, box, tones):
    top, bottom, rim = tones
    body = cloud_mask(c, box)
    c.shadow(body, dy=2.0, blur=2.0, opacity=0.28, colour=(10, 30, 70))
    c.paint(body, c.linear((0, box[1]), (0, box[3]), [(0, top), (0.45, top), (1, bottom)]))
    c.paint(minus(body, cloud_mask(c, box, 1.0)), rim, 0.7)


def sun(c, cx, cy, r, rays=True):
    if rays:
        spikes = []
        for i in range(12):
            a = math.radians(i * 30 - 90)
            inner, outer = r + 4, r + (14 if i % 2 == 0 else 9)
            spikes.append(c.stroke([(cx + inner * math.cos(a), cy + inner * math.sin(a)),
                                    (cx + outer * math.cos(a), cy + outer * math.sin(a))], 3.2))
        ray_mask = union(*spikes)
        c.shadow(ray_mask, dy=0.8, blur=1.0, opacity=0.18, colour=(120, 60, 0))
        c.paint(ray_mask, c.radial((cx, cy), r + 14, [(0, (255, 214, 70)), (1, (255, 150, 20))]))
    disc = c.circle(cx, cy, r)
    c.paint(c.circle(cx, cy, r + 3), (255, 220, 90), 0.35)
    c.shadow(disc, dy=1.0, blur=1.2, opacity=0.25, colour=(140, 70, 0))
    c.paint(disc, c.radial((cx - r * 0.3, cy - r * 0.35), r * 1.4,
                           [(0, (255, 246, 170)), (0.5, (255, 206, 60)), (1, (250, 140, 10))]))
    c.paint(minus(disc, c.circle(cx, cy, r - 1)), (220, 110, 0), 0.6)


def drops(c, starts, length=9.0, width=2.8, colours=RAIN):
    """Slanted streaks, pale with a deep blue rim so that they read on any sky."""
    def streaks(w):
        return union(*[c.stroke([(x, y), (x - length * 0.35, y + length)], w) for x, y in starts])
    fill, rim = colours
    outer = streaks(width + 1.6)
    c.shadow(outer, dy=0.8, blur=0.8, opacity=0.25, colour=(0, 30, 80))
    c.paint(outer, rim)
    c.paint(streaks(width), fill)


def snowflakes(c, centres, r=6.0):
    arms = []
    for cx, cy in centres:
        for k in range(3):
            a = math.radians(90 + 60 * k)
            dx, dy = r * math.cos(a), r * math.sin(a)
            arms.append(c.stroke([(cx - dx, cy - dy), (cx + dx, cy + dy)], 2.0))
            for sign in (-1, 1):  # little branches near both tips
                tx, ty = cx + sign * dx * 0.62, cy + sign * dy * 0.62
                for turn in (-50, 50):
                    b = a + math.radians(turn) + (0 if sign > 0 else math.pi)
                    arms.append(c.stroke([(tx, ty), (tx + 2.6 * math.cos(b),
                                                     ty + 2.6 * math.sin(b))], 1.5))
    flakes = union(*arms)
    c.paint(c.blurred(flakes, 0.9), (40, 90, 170), 0.9)
    c.paint(flakes, (255, 255, 255))


def bolt(c, x, y, size=1.0):
    shape = [(x + 4 * size, y), (x + 14 * size, y), (x + 8 * size, y + 11 * size),
             (x + 15 * size, y + 11 * size), (x - 1 * size, y + 32 * size),
             (x + 4 * size, y + 16 * size), (x - 3 * size, y + 16 * size)]
    mask = union(c.polygon(shape), c.stroke(shape, 1.2, closed=True))
    c.shadow(mask, dy=1.0, blur=1.0, opacity=0.35, colour=(80, 40, 0))
    c.paint(mask, c.linear((0, y), (0, y + 32 * size), [(0, (255, 238, 110)), (1, (255, 168, 0))]))
    c.paint(minus(mask, c.polygon(shape)), (200, 110, 0))


def picture(draw):
    c = Canvas(100, 100, scale=4)
    draw(c)
    return c.result()


def sunny(c):
    sun(c, 50, 50, 21)


def sun_with_cloud(c):
    sun(c, 38, 38, 17)
    cloud(c, (26, 46, 94, 86), WHITE_CLOUD)


def sun_with_rain(c):
    sun(c, 34, 34, 14)
    cloud(c, (20, 34, 90, 72), WHITE_CLOUD)
    drops(c, [(36, 76), (50, 80), (64, 76), (78, 80)])


def cloudy(c):
    cloud(c, (40, 18, 94, 54), LIGHT_CLOUD)
    cloud(c, (6, 36, 82, 82), WHITE_CLOUD)


def overcast(c):
    cloud(c, (38, 16, 96, 54), DARK_CLOUD)
    cloud(c, (4, 34, 84, 82), GREY_CLOUD)


def light_rain(c):
    cloud(c, (10, 16, 90, 64), LIGHT_CLOUD)
    drops(c, [(34, 72), (52, 76), (70, 72)], length=8, width=2.4)


def snow(c):
    cloud(c, (10, 12, 90, 60), LIGHT_CLOUD)
    snowflakes(c, [(30, 74), (52, 86), (72, 72)])


def thunder_rain(c):
    cloud(c, (10, 12, 90, 60), GREY_CLOUD)
    bolt(c, 46, 56)
    drops(c, [(30, 68), (24, 84), (72, 68), (80, 84)])


def thunderstorm(c):
    cloud(c, (38, 8, 96, 46), DARK_CLOUD)
    cloud(c, (4, 22, 82, 66), DARK_CLOUD)
    bolt(c, 38, 58, 1.05)
    drops(c, [(22, 72), (28, 88), (64, 70), (74, 86), (88, 70)], length=10, width=3.0)


WEATHER = {"x": overcast, "1": thunder_rain, "2": snow, "3": thunderstorm, "4": light_rain,
           "5": cloudy, "6": sun_with_cloud, "7": sun_with_rain, "8": sunny}

OUTPUTS = {f"weather/{name}.png": (lambda draw=draw: encode.png(picture(draw)))
           for name, draw in WEATHER.items()}
