"""The launcher's emblem at any size: four tiles on a blue rounded square, one of them in the
orange of the grid's highlight.

The 48-pixel drawing is the window icon; the same design at every size Explorer and the taskbar
ask for makes the icon group of tavo.exe. Boxes are laid out on a 48-pixel grid and scaled, with
their edges put on whole pixels, so the small sizes keep crisp tiles instead of blurred ones;
at 48 pixels every edge already lies on a whole pixel and the drawing is the window icon's.
"""
from canvas import Canvas, intersect, minus
import encode

# Sizes of the program's icon group; the largest is kept as PNG, as Windows expects of 256.
GROUP_SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
PNG_FROM = 256


def emblem(size):
    s = size / 48
    # The supersampled canvas stays near 512 pixels a side so the gradients stay quick.
    c = Canvas(size, size, scale=8 if size <= 64 else 4)

    def box(x0, y0, x1, y1):
        return tuple(round(v * s) for v in (x0, y0, x1, y1))

    # The dark rim is one pixel in the small icons and a little heavier in the large one.
    rim = 1 if size <= 64 else 2
    x0, y0, x1, y1 = box(3, 2, 45, 44)
    body = c.rect((x0, y0, x1, y1), radius=9 * s)
    c.shadow(body, dy=1.5 * s, blur=1.5 * s, opacity=0.4)
    c.paint(body, c.linear((x0, y0), (x1, y1), [(0, (64, 190, 255)), (0.55, (30, 120, 230)),
                                                (1, (20, 70, 180))]))
    c.paint(intersect(body, c.ellipse((-6 * s, -30 * s, 54 * s, 22 * s))), (255, 255, 255), 0.16)
    inner = c.rect((x0 + rim, y0 + rim, x1 - rim, y1 - rim), radius=9 * s - rim)
    c.paint(minus(body, inner), (10, 45, 120), 0.55)
    white, pale = (255, 255, 255), (222, 234, 250)
    for x, y, top, bottom in [(9, 8, white, pale), (26, 8, (255, 178, 70), (245, 118, 0)),
                              (9, 25, white, pale), (26, 25, white, pale)]:
        tx0, ty0, tx1, ty1 = box(x, y, x + 13, y + 13)
        tile = c.rect((tx0, ty0, tx1, ty1), radius=3 * s)
        c.shadow(tile, dy=0.8 * s, blur=0.8 * s, opacity=0.3, colour=(0, 20, 60))
        c.paint(tile, c.linear((0, ty0), (0, ty1), [(0, top), (1, bottom)]))
    return c.result()


def icon_group():
    """An icon file of every size in GROUP_SIZES, 32-bit DIBs with masks, PNG from PNG_FROM."""
    images = []
    for size in GROUP_SIZES:
        picture = emblem(size)
        data = encode.png(picture) if size >= PNG_FROM else encode.ico_dib(picture)
        images.append(((size, size), data))
    return encode.icon_file(images)


OUTPUTS = {
    "program_icon_set.ico": icon_group,
}
