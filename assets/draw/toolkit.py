"""Pictures of the toolkit: the button face and the strips of equal cells (delete mark, message
box icons, caption buttons)."""
import math

from canvas import Canvas, minus, strip, union
import encode


def button_face():
    """126 × 32, no alpha: a near-white face, a thin light-grey border and a faint sheen."""
    c = Canvas(126, 32, scale=2)
    c.paint(c.rect((0, 0, 126, 32)), (205, 209, 215))
    c.paint(c.rect((1, 1, 125, 31)), c.linear((0, 1), (0, 31), [
        (0, (255, 255, 255)), (0.5, (248, 249, 251)), (1, (236, 239, 243))]))
    c.paint(c.rect((1, 1, 125, 2)), (255, 255, 255))
    return c.result().convert("RGB")


# Delete mark: a round "x", grey when plain, red under the pointer, darker and one pixel lower
# while pressed. A white ring keeps it apart from the icon it sits on.
DELETE_LOOKS = [
    ((176, 178, 184), (120, 122, 130), 0),
    ((246, 102, 88), (206, 40, 32), 0),
    ((196, 46, 36), (150, 20, 16), 1),
]


def delete_mark(top, bottom, drop):
    c = Canvas(22, 22)
    cy = 11 + drop * 0.6
    ring = c.circle(11, cy, 9.8)
    disc = c.circle(11, cy, 8.6)
    c.shadow(ring, dy=0.6, blur=0.8, opacity=0.35)
    c.paint(ring, (255, 255, 255))
    c.paint(disc, c.linear((0, cy - 8.6), (0, cy + 8.6), [(0, top), (1, bottom)]))
    arm = 3.4
    cross = union(c.stroke([(11 - arm, cy - arm), (11 + arm, cy + arm)], 2.2),
                  c.stroke([(11 - arm, cy + arm), (11 + arm, cy - arm)], 2.2))
    c.paint(cross, (255, 255, 255))
    return c.result()


def _badge(c, mask, top, bottom, edge):
    """A glossy round badge: shadow, gradient body, dark rim, highlight on the upper half."""
    c.shadow(mask, dy=1.0, blur=1.0, opacity=0.35)
    c.paint(mask, c.linear((0, 3), (0, 37), [(0, top), (1, bottom)]))
    c.paint(minus(mask, c.circle(20, 20, 16)), edge, 0.8)
    c.paint(c.ellipse((8, 5, 32, 21)), (255, 255, 255), 0.22)


def error_icon():
    c = Canvas(40, 40)
    _badge(c, c.circle(20, 20, 17), (250, 104, 92), (196, 28, 28), (140, 16, 16))
    arm = 6.5
    c.paint(union(c.stroke([(20 - arm, 20 - arm), (20 + arm, 20 + arm)], 4.2),
                  c.stroke([(20 - arm, 20 + arm), (20 + arm, 20 - arm)], 4.2)), (255, 255, 255))
    return c.result()


def question_icon():
    c = Canvas(40, 40)
    _badge(c, c.circle(20, 20, 17), (96, 172, 250), (26, 96, 204), (16, 62, 150))
    hook = c.arc((20, 15.5), 5.6, 190, 400, 3.8)
    end = (20 + 5.6 * math.cos(math.radians(40)), 15.5 + 5.6 * math.sin(math.radians(40)))
    stem = c.stroke([end, (20, 22.5), (20, 24.5)], 3.8)
    c.paint(union(hook, stem, c.circle(20, 30.5, 2.4)), (255, 255, 255))
    return c.result()


def warning_icon():
    c = Canvas(40, 40)
    corners = [(20, 5), (36, 33.5), (4, 33.5)]
    body = union(c.polygon(corners), c.stroke(corners, 4.0, closed=True))
    c.shadow(body, dy=1.0, blur=1.0, opacity=0.35)
    c.paint(body, c.linear((0, 3), (0, 36), [(0, (255, 222, 84)), (1, (246, 164, 0))]))
    inner = union(c.polygon(corners), c.stroke(corners, 2.4, closed=True))
    c.paint(minus(body, inner), (184, 112, 0), 0.9)
    mark = union(c.stroke([(20, 14), (20, 23.5)], 3.6), c.circle(20, 29, 2.2))
    c.paint(mark, (58, 42, 8))
    return c.result()


def information_icon():
    c = Canvas(40, 40)
    _badge(c, c.circle(20, 20, 17), (80, 160, 246), (20, 86, 196), (12, 56, 140))
    c.paint(union(c.circle(20, 11.8, 2.6), c.stroke([(20, 18), (20, 28.5)], 4.2)),
            (255, 255, 255))
    return c.result()


def shield_icon():
    """The fifth kind: a green shield with a check mark."""
    c = Canvas(40, 40)

    def outline(inset):
        top, left, right = 4 + inset, 7 + inset, 33 - inset
        points = [(left, top + 5), (20, top), (right, top + 5), (right, 19)]
        for i in range(1, 13):  # the two lower sides curve in to the point
            t = i / 12
            points.append((right + (20 - right) * t ** 1.6, 19 + (36 - inset - 19) * t))
        for i in range(1, 12):
            t = 1 - i / 12
            points.append((left + (20 - left) * t ** 1.6, 19 + (36 - inset - 19) * t))
        points.append((left, 19))
        return points

    body = union(c.polygon(outline(0)), c.stroke(outline(0), 1.6, closed=True))
    c.shadow(body, dy=1.0, blur=1.0, opacity=0.35)
    c.paint(body, c.linear((0, 3), (0, 37), [(0, (104, 212, 120)), (1, (26, 136, 60))]))
    c.paint(minus(body, c.polygon(outline(1.2))), (16, 96, 40), 0.85)
    c.paint(c.polygon([(20, 5), (31.5, 9.5), (31.5, 19), (20, 19)]), (255, 255, 255), 0.16)
    c.paint(c.stroke([(13.5, 20), (18, 24.5), (26.5, 14.5)], 3.6), (255, 255, 255))
    return c.result()


# Caption buttons: white glyphs with a soft dark halo, centred in cells as wide as the close
# button, so that the narrower buttons take the middle of a cell. The glyphs sit on whole pixels
# (columns 15..23, rows 5..13) to keep their lines sharp.
def _glyph_cell(draw):
    c = Canvas(39, 19)
    glyph = draw(c)
    c.paint(c.blurred(glyph, 0.9), (0, 0, 0), 0.55)
    c.paint(glyph, (255, 255, 255))
    return c.result()


def _frame(c, x0, y0, x1, y1):
    """A window outline over whole pixels x0..x1, y0..y1, its top edge two pixels thick."""
    return minus(c.rect((x0, y0, x1 + 1, y1 + 1)), c.rect((x0 + 1, y0 + 2, x1, y1)))


CAPTION_GLYPHS = [
    lambda c: union(c.stroke([(15.3, 5.3), (23.7, 13.7)], 1.4),
                    c.stroke([(15.3, 13.7), (23.7, 5.3)], 1.4)),
    lambda c: _frame(c, 15, 5, 23, 13),
    lambda c: union(minus(_frame(c, 17, 5, 23, 11), c.rect((15, 7, 22, 14))),
                    _frame(c, 15, 7, 21, 13)),
    lambda c: c.rect((15, 12, 24, 14)),
    lambda c: c.circle(19.5, 9.5, 2.4),
]


OUTPUTS = {
    "button_face.png": lambda: encode.png(button_face()),
    "delete_mark.png": lambda: encode.png(strip([delete_mark(*look) for look in DELETE_LOOKS])),
    "message_icons.png": lambda: encode.png(strip([
        error_icon(), question_icon(), warning_icon(), information_icon(), shield_icon()])),
    "caption_buttons.png": lambda: encode.png(strip([_glyph_cell(g) for g in CAPTION_GLYPHS])),
}
